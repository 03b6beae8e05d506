// Runs the real program on Qt's offscreen platform and leaves it in the way its argument
// names, as a person would: the window's close button, or an answer to "Play again?". The
// toolkit's End runs for real; the exit status tells how the program ended.
#include "board/geometry.h"
#include "toolkit/qt/test_hooks.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "leave_probe: %s\n", why);
    std::exit(2);
}

// A close request made through Qt (QWindow::close). A window manager's close button sends
// WM_DELETE_WINDOW instead, which the end-to-end test sends on a real X server.
void closeButton(QWidget* widget) { widget->windowHandle()->close(); }

void play(Form1& form, int cells)
{
    for (int cell = 0; cell < cells; ++cell) {
        const board::Point middle = board::cellMiddle(cell);
        QTest::mouseClick(tk::qtWidget(form), Qt::LeftButton, {}, QPoint(middle.x, middle.y) + tk::qtClientOrigin(form));
    }
}

// Once "Play again?" is up, hands it to the answer.
void whenAsked(std::function<void(QMessageBox&)> answer)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            if (box->text() != "It was a tie.\nPlay again?" || box->windowTitle() != "Korvelle")
                fail("the question is not the one expected");
            answer(*box);
        }
    });
    poll->start(10);
}

void press(QMessageBox& box, QMessageBox::StandardButton which) { box.button(which)->click(); }

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const std::string_view how = argc > 1 ? argv[1] : "";
    Form1 form;
    form.Show();
    // A full two-player game of cells in order ends level by level in a tie.
    const auto startGame = [&] { static_cast<QAbstractButton*>(tk::qtWidget(form.Players(2)))->click(); };

    QTimer::singleShot(0, [&] {
        if (how == "close-before-setup") {
            closeButton(tk::qtWidget(form));
        } else if (how == "close-mid-game") {
            startGame();
            play(form, 10);
            closeButton(tk::qtWidget(form));
        } else if (how == "close-while-asking") {
            startGame();
            whenAsked([&](QMessageBox&) { closeButton(tk::qtWidget(form)); });
            play(form, 64);
        } else if (how == "yes-then-close") {
            startGame();
            QWidget* first = tk::qtWidget(form);
            whenAsked([](QMessageBox& box) { press(box, QMessageBox::Yes); });
            play(form, 64);
            if (tk::qtWidget(form) == first || !tk::qtWidget(form)->isVisible() || form.boardReady())
                fail("Yes did not bring back a fresh window");
            closeButton(tk::qtWidget(form));
        } else if (how == "enter") {
            startGame();
            whenAsked([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
            play(form, 64);
            if (!form.Loaded() || form.boardReady())
                fail("Enter did not start a new game");
            closeButton(tk::qtWidget(form));
        } else if (how == "no") {
            startGame();
            whenAsked([](QMessageBox& box) { press(box, QMessageBox::No); });
            play(form, 64);
        } else if (how == "escape") {
            startGame();
            whenAsked([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
            play(form, 64);
        } else if (how == "close-the-question") {
            startGame();
            whenAsked([](QMessageBox& box) { closeButton(&box); });
            play(form, 64);
        } else {
            fail("no such way to leave");
        }
    });
    // A hang is a failure too.
    QTimer::singleShot(15000, [] { fail("the program did not end"); });
    return QApplication::exec();
}
