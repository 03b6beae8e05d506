#include "toolkit/qt/window.h"
#include "toolkit/qt/canvas.h"
#include "toolkit/qt/appearance.h"
#include "toolkit/qt/menu_bar_style.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <limits>
#include <utility>

namespace tk {

namespace qt {

namespace {

class NormalStateKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (onWayland()) {
            // After the window's own show, which may fix its size again (a message box does).
            if (event->type() == QEvent::Show)
                QTimer::singleShot(0, window, [window] { window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); });
        } else if (event->type() == QEvent::WindowStateChange) {
            constexpr Qt::WindowStates refused = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (window->windowState() & refused)
                window->setWindowState(window->windowState() & ~refused);
        }
        return false;
    }

private:
    static bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
};

QRect toQRect(const platform::Bounds& b) { return QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1)); }

// Beyond the range of a float the conversion itself is undefined; such a place is infinitely far.
float toSingle(double v)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::isfinite(v) && std::abs(v) > std::numeric_limits<float>::max())
        return v > 0 ? infinity : -infinity;
    return static_cast<float>(v);
}

std::int16_t shiftOf(Qt::KeyboardModifiers keys)
{
    return (keys & Qt::ShiftModifier ? vbShiftMask : 0) | (keys & Qt::ControlModifier ? vbCtrlMask : 0) |
           (keys & Qt::AltModifier ? vbAltMask : 0) | (keys & Qt::MetaModifier ? vbMetaMask : 0);
}

std::int16_t codeOf(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    default: return 0;
    }
}

} // namespace

QAccessibleInterface* accessibleWindow(const QString&, QObject* object)
{
    auto* window = dynamic_cast<Window*>(object);
    return window ? Announcer::windowInterface(*window, window->announcer_) : nullptr;
}

void keepSizeSafe(QWidget& window) { window.installEventFilter(new NormalStateKeeper(&window)); }

Window::Window(const platform::WindowSpec& spec, platform::WindowEvents& events)
    : events_(events), clientHeight_(spec.height)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleWindow), true);
    (void)factoryInstalled;
    setWindowTitle(QString::fromStdString(spec.title));
    setFixedSize(spec.width, spec.height);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(spec.back));
    setPalette(palette);
    setAutoFillBackground(true);
    if (spec.menuBar) {
        readMenuBarIconsWhenDrawn();
        bar_ = new QMenuBar(this);
        bar_->setGeometry(0, 0, spec.width, 0);
        barOutOfFit_ = true;
        colorMenuBar();
    }
    setFocusPolicy(Qt::ClickFocus); // not a stop of Tab's, which visits the buttons
    keepSizeSafe(*this);
}

Window::~Window()
{
    // The window's interface counts the announcer among its children: it goes first.
    if (QAccessibleInterface* own = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(own));
}

void Window::show()
{
    if (barOutOfFit_)
        fitMenuBar();
    QWidget::show();
}

void Window::invalidate(const platform::Bounds& area) { update(toQRect(area).translated(0, clientTop())); }

int Window::clientTop()
{
    if (barOutOfFit_)
        fitMenuBar();
    return clientTop_;
}

void Window::menuTitlesChanged()
{
    barOutOfFit_ = true;
    if (isVisible())
        fitMenuBar();
}

// The bar is as high as its highest title needs, in whatever font and script: a bar lower than
// its titles shows them all in its extension. The window grows by it, and what it holds moves
// with the client area.
void Window::fitMenuBar()
{
    barOutOfFit_ = false;
    const int height = bar_->sizeHint().height();
    const int by = height - clientTop_;
    if (by == 0)
        return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != bar_ && !child->isWindow())
            child->move(child->x(), child->y() + by);
    clientTop_ = height;
    bar_->setGeometry(0, 0, width(), height);
    setFixedSize(width(), clientHeight_ + height);
}

// In the appearance's own colours, where it has them. Otherwise the bar stands on the window's
// own ground while the desktop's words read on it, as they do on a light desktop; a dark
// desktop's light words stand on its own dark ground. Its menus and the message boxes are
// windows of their own, on the same colours.
void Window::colorMenuBar()
{
    if (!bar_)
        return;
    if (const std::optional<QPalette> chrome = chromePalette()) {
        bar_->setPalette(*chrome);
        return;
    }
    const QPalette desktop = QApplication::palette(bar_);
    QPalette own;
    own.setColor(QPalette::Window, isDark(desktop) ? desktop.color(QPalette::Window) : palette().color(QPalette::Window));
    bar_->setPalette(own);
}

void Window::backColor(Color ground)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(ground));
    setPalette(palette);
    colorMenuBar();
}

bool Window::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange: colorMenuBar(); break;
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        if (!bar_)
            break;
        // Once the bar itself has taken the new font or style, which may come after this.
        barOutOfFit_ = true;
        QTimer::singleShot(0, this, [this] { fitMenuBar(); });
        break;
    default: break;
    }
    return handled;
}

void Window::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, clientTop());
    Canvas canvas(painter);
    const QRect dirty = event->rect().translated(0, -clientTop());
    events_.paint(canvas, {dirty.left(), dirty.top(), dirty.right() + 1, dirty.bottom() + 1});
}

void Window::mousePressEvent(QMouseEvent* event)
{
    std::int16_t button = 0;
    switch (event->button()) {
    case Qt::LeftButton: button = vbLeftButton; break;
    case Qt::RightButton: button = vbRightButton; break;
    case Qt::MiddleButton: button = vbMiddleButton; break;
    default: break;
    }
    const QPointF at = event->position();
    events_.mouseDown(button, shiftOf(event->modifiers()), toSingle(at.x()), toSingle(at.y() - clientTop()));
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const std::int16_t shift = shiftOf(event->modifiers());
    if (const std::int16_t code = codeOf(event->key()))
        events_.keyDown(code, shift, event->isAutoRepeat());
    for (const char32_t character : event->text().toUcs4())
        if (character >= U' ' && character != U'\x7f')
            events_.keyPress(character, shift);
}

void Window::announce(const std::string& text) { announcer_.announce(QString::fromStdString(text)); }

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    events_.close();
}

} // namespace qt

namespace platform {

std::unique_ptr<Window> makeWindow(const WindowSpec& spec, WindowEvents& events)
{
    return std::make_unique<qt::Window>(spec, events);
}

std::vector<std::string> preferredLanguages() { return {}; } // the environment's, as gettext reads it


void post() { QTimer::singleShot(0, qApp, &runPosted); }

// A job is done on the event loop's thread, as it is given: the desktop's engine is quick enough.
std::unique_ptr<Worker> makeWorker(Work does, WorkDone done) { return workHere(does, std::move(done)); }

void quit(int status)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(status);
}

} // namespace platform

} // namespace tk
