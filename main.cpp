#include "toolkit/application.h"
#include "window/form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    tk::Application toolkit(argc, argv);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/korvelle-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    Form1 form;
    form.Show();
    return toolkit.Run();
}
