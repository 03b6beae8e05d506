// The yardsticks for start-up time and memory: a bare Qt window the size of the game's; with
// the argument "button", the same window with one captioned push button; with "menus", that
// window under a plain menu bar of the game's four menus and twenty-six items: the View menu's
// two groups and the Computer menu's, the Computer menu's under their headings, with a separator
// between each menu's groups.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.setFixedSize(384, 408);
    const bool menus = argc > 1 && std::strcmp(argv[1], "menus") == 0;
    int top = 0;
    if (menus) {
        auto* bar = new QMenuBar(&window);
        QMenu* game = bar->addMenu("&Game");
        for (const char* item : {"&New Game", "&Undo", "&Redo", "&Hint", "&Quit"})
            game->addAction(item);
        QMenu* view = bar->addMenu("&View");
        for (const char* item : {"I&nitials", "Last &Move", "&Lines"})
            view->addAction(item)->setCheckable(true);
        view->addSeparator();
        for (const char* item : {"Zoom &In", "Zoom &Out", "&Actual Size"})
            view->addAction(item);
        QMenu* computer = bar->addMenu("&Computer");
        computer->addAction("Computer Plays")->setEnabled(false);
        for (const char* item : {"&Blue", "&Red", "&Green", "&Yellow"})
            computer->addAction(item)->setCheckable(true);
        computer->addSeparator();
        computer->addAction("Strength")->setEnabled(false);
        for (const char* item : {"Begi&nner", "&Easy", "&Medium", "&Hard", "E&xpert"})
            computer->addAction(item)->setCheckable(true);
        QMenu* help = bar->addMenu("&Help");
        for (const char* item : {"How to &Play", "&About"})
            help->addAction(item);
        top = bar->sizeHint().height();
        bar->setGeometry(0, 0, 384, top);
        window.setFixedSize(384, 408 + top);
    }
    if (menus || (argc > 1 && std::strcmp(argv[1], "button") == 0))
        (new QPushButton("2 Players?", &window))->setGeometry(50, 200 + top, 81, 33);
    window.show();
    return app.exec();
}
