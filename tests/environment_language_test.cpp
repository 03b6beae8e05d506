// The Linux program's language, as its environment names it (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, each run's own, set by CTest): the window on Qt shows the player-count buttons and the
// Game menu in the language expected.
// Usage: environment_language_test "2 PLAYERS CAPTION" "GAME MENU CAPTION"
#include "toolkit/qt/test_hooks.h"
#include "window/form1.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: environment_language_test \"2 PLAYERS CAPTION\" \"GAME MENU CAPTION\"\n", stderr);
        return 2;
    }
    const QString players = QString::fromUtf8(argv[1]), menu = QString::fromUtf8(argv[2]);
    int none = 1;
    char* nothing[] = {argv[0], nullptr};
    QApplication application(none, nothing);
    const auto form = std::make_unique<Form1>();
    form->Show();
    QWidget* window = tk::qtWidget(*form);
    QStringList buttons;
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        buttons << button->text();
    const QMenuBar* bar = window->findChild<QMenuBar*>();
    const QString first = bar && !bar->actions().isEmpty() ? bar->actions().first()->text() : QString();
    const bool shown = buttons.contains(players) && first == menu;
    std::printf("%s: the buttons %s, the first menu \"%s\"; expected \"%s\" and \"%s\"\n", shown ? "PASS" : "FAIL",
                qPrintable(buttons.join(QStringLiteral(", "))), qPrintable(first), qPrintable(players), qPrintable(menu));
    return shown ? 0 : 1;
}
