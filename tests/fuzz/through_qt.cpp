// Play sessions through Qt's offscreen platform: real mouse events to a real window.
#include "tests/fuzz/deliver.h"
#include "toolkit/dialogs.h"
#include "toolkit/qt/test_hooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace deliver {

// Turns a session's steps into Qt events sent directly to the form's widget, so their handlers
// have run when each call returns. This must run first, as widgets need a QApplication. Menu
// clicks and the passing of time are not delivered, and return false to say so.
void start()
{
    // QApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "play_sessions";
    static char* argv[] = {name, nullptr};
    // Set before the application is built, since Qt picks its platform then; the 1 replaces a
    // value already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QApplication(argc, argv);
}

namespace {
Qt::KeyboardModifiers modifiers(std::int16_t shift)
{
    return (shift & tk::vbShiftMask ? Qt::ShiftModifier : Qt::NoModifier) |
           (shift & tk::vbCtrlMask ? Qt::ControlModifier : Qt::NoModifier);
}
} // namespace

void press(const Form1& form, float x, float y, std::int16_t button, std::int16_t shift)
{
    const Qt::MouseButton qtButton = button == tk::vbLeftButton    ? Qt::LeftButton
                                     : button == tk::vbRightButton  ? Qt::RightButton
                                     : button == tk::vbMiddleButton ? Qt::MiddleButton
                                                                    : Qt::BackButton;
    // The form's coordinates start at its client area, the widget's at its own corner: with an
    // origin of (0, 20), a press at (5, 5) lands at (5, 25).
    const QPointF at = QPointF(x, y) + tk::qtClientOrigin(form);
    QMouseEvent event(QEvent::MouseButtonPress, at, at, qtButton, qtButton, modifiers(shift));
    QApplication::sendEvent(tk::qtWidget(form), &event);
}

void click(const tk::CommandButton& button) { static_cast<QAbstractButton*>(tk::qtWidget(button))->click(); }

bool click(const tk::Menu&) { return false; }

bool advance(int) { return false; }

void answerWith(std::function<bool(const std::string& prompt, const std::string& title)> answerer)
{
    if (!answerer) {
        tk::AnswerMsgBoxWith(nullptr);
        return;
    }
    // The answerer is copied into the callback, which outlives this call. It is asked even for a
    // box with only OK, where its answer changes nothing.
    tk::AnswerMsgBoxWith([answerer](const std::string& prompt, int buttons, const std::string& title) {
        std::string shown = prompt;
        std::replace(shown.begin(), shown.end(), '\r', '\n');
        const bool yes = answerer(shown, title);
        return buttons == tk::vbOKOnly ? int(tk::vbOK) : yes ? int(tk::vbYes) : int(tk::vbNo);
    });
}

void key(const Form1& form, std::int16_t code, std::int16_t shift, bool repeat)
{
    const int qtKey = code == tk::vbKeyReturn     ? Qt::Key_Return
                      : code == tk::vbKeySpace    ? Qt::Key_Space
                      : code == tk::vbKeyPageUp   ? Qt::Key_PageUp
                      : code == tk::vbKeyPageDown ? Qt::Key_PageDown
                      : code == tk::vbKeyLeft     ? Qt::Key_Left
                      : code == tk::vbKeyUp       ? Qt::Key_Up
                      : code == tk::vbKeyRight    ? Qt::Key_Right
                                                  : Qt::Key_Down;
    const QString text = code == tk::vbKeyReturn ? "\r" : code == tk::vbKeySpace ? " " : "";
    QKeyEvent event(QEvent::KeyPress, qtKey, modifiers(shift), text, repeat);
    QApplication::sendEvent(tk::qtWidget(form), &event);
}

void type(const Form1& form, char32_t character, std::int16_t shift)
{
    const QString text = QString::fromUcs4(&character, 1);
    // Only M gets its key code; other characters are told apart by their text.
    QKeyEvent event(QEvent::KeyPress, character == U'm' || character == U'M' ? Qt::Key_M : Qt::Key_unknown,
                    modifiers(shift), text);
    QApplication::sendEvent(tk::qtWidget(form), &event);
}

void returnToTheEventLoop()
{
    QCoreApplication::sendPostedEvents();
    // Outside a running event loop, the plain call above leaves deferred deletions waiting, so
    // they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace deliver
