#include "toolkit/application.h"
#include "window/form1.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char** argv)
{
    tk::Application toolkit(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.korvelle.Korvelle")); // the Wayland app id
    Form1 form;
    form.Show();
    // Decoding the icon costs a few milliseconds: do it once the window is on its way.
    QTimer::singleShot(0, [] {
        QIcon icon;
        for (int size : {16, 32, 48, 64}) // the sizes window managers use
            icon.addFile(QStringLiteral(":/korvelle-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
    });
    return toolkit.Run();
}
