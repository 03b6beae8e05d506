// The yardstick for start-up time and memory: a bare Qt window the size of the game's, and,
// with the argument "button", the same window with one captioned push button.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.setFixedSize(384, 408);
    if (argc > 1 && std::strcmp(argv[1], "button") == 0)
        (new QPushButton("2 Players?", &window))->setGeometry(50, 200, 81, 33);
    window.show();
    return app.exec();
}
