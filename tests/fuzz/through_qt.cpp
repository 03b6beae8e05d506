// Play sessions through Qt's offscreen platform: real mouse events to a real window.
#include "tests/fuzz/deliver.h"
#include "toolkit/qt/native.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>

namespace deliver {

void start()
{
    static int argc = 1;
    static char name[] = "play_sessions";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QApplication(argc, argv);
}

void press(const Form1& form, float x, float y, std::int16_t button, std::int16_t shift)
{
    const Qt::MouseButton qtButton = button == tk::vbLeftButton    ? Qt::LeftButton
                                     : button == tk::vbRightButton  ? Qt::RightButton
                                     : button == tk::vbMiddleButton ? Qt::MiddleButton
                                                                    : Qt::BackButton;
    const Qt::KeyboardModifiers keys = (shift & tk::vbShiftMask ? Qt::ShiftModifier : Qt::NoModifier) |
                                       (shift & tk::vbCtrlMask ? Qt::ControlModifier : Qt::NoModifier);
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), qtButton, qtButton, keys);
    QApplication::sendEvent(tk::native(form), &event);
}

void click(const tk::CommandButton& button) { static_cast<QAbstractButton*>(tk::native(button))->click(); }

void returnToTheEventLoop()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace deliver
