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
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tk {

namespace qt {

namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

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
            // Minimising is not among them and stays possible. Setting the state again sends
            // another change event, which finds neither flag and stops there.
            constexpr Qt::WindowStates refused = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (window->windowState() & refused)
                window->setWindowState(window->windowState() & ~refused);
        }
        return false;
    }
};

// Bounds leave out right and bottom, while QRect's corner points are both inside: left 0 and right
// 10 give pixels 0 to 9, a width of 10.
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

// 0 stands for a key without a code; keyPressEvent then sends no keyDown, though the key's text
// may still come as keyPress.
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

// Qt asks this for any object's interface; null for one that is not a Window leaves it to Qt's
// other factories.
QAccessibleInterface* accessibleWindow(const QString&, QObject* object)
{
    auto* window = dynamic_cast<Window*>(object);
    return window ? Announcer::windowInterface(*window, window->announcer_) : nullptr;
}

void keepSizeSafe(QWidget& window) { window.installEventFilter(new NormalStateKeeper(&window)); }

Window::Window(const platform::WindowSpec& spec, platform::WindowEvents& events)
    : events_(events), clientWidth_(spec.width), clientHeight_(spec.height), zoom_(spec.zoom)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleWindow), true);
    (void)factoryInstalled;
    setWindowTitle(QString::fromStdString(spec.title));
    fitToZoom();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(spec.back));
    setPalette(palette);
    setAutoFillBackground(true);
    if (spec.menuBar) {
        readMenuBarIconsWhenDrawn();
        bar_ = new QMenuBar(this);
        bar_->setGeometry(0, 0, width(), 0);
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

void Window::invalidate(const platform::Bounds& area)
{
    if (zoom_ == 1) {
        update(toQRect(area).translated(0, clientTop()));
        return;
    }
    const auto low = [this](int v) { return static_cast<int>(std::floor(v * zoom_)); };
    const auto high = [this](int v) { return static_cast<int>(std::ceil(v * zoom_)); };
    const int top = clientTop();
    update(QRect(QPoint(low(area.left), low(area.top) + top), QPoint(high(area.right) - 1, high(area.bottom) - 1 + top)));
}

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
    fitToZoom();
}

// The client area at its zoom, and the frame round it; the bar keeps its height.
void Window::fitToZoom()
{
    const int width = zoomed(clientWidth_, zoom_);
    if (bar_)
        bar_->setGeometry(0, 0, width, clientTop_);
    setFixedSize(width, zoomed(clientHeight_, zoom_) + clientTop_);
    if (isVisible() && onWayland()) // as keepSizeSafe leaves a shown window there
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Window::zoom(double factor)
{
    zoom_ = factor;
    fitToZoom();
    for (QObject* child : children())
        if (auto* text = dynamic_cast<Zoomed*>(child))
            text->zoomTo(factor);
    update();
}

double Window::largestZoom()
{
    const QScreen* on = screen();
    if (!on)
        return 1;
    // The frame a window manager put round the window, once it is shown; none before.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    const QSize room = on->availableGeometry().size() - frame - QSize(0, clientTop());
    return std::max(1.0, std::min(double(room.width()) / clientWidth_, double(room.height()) / clientHeight_));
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
    painter.scale(zoom_, zoom_);
    Canvas canvas(painter, zoom_);
    const QRect dirty = event->rect().translated(0, -clientTop());
    const auto low = [this](int v) { return static_cast<int>(std::floor(v / zoom_)); };
    const auto high = [this](int v) { return static_cast<int>(std::ceil(v / zoom_)); };
    events_.paint(canvas, {low(dirty.left()), low(dirty.top()), high(dirty.right() + 1), high(dirty.bottom() + 1)});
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
    const QPointF at = event->position() - QPointF(0, clientTop());
    if (zoom_ == 1) {
        events_.mouseDown(button, shiftOf(event->modifiers()), toSingle(at.x()), toSingle(at.y()));
        return;
    }
    // In whole logical pixels, rounded, as Qt reports presses on a scaled screen: a pixel means
    // the same cell zoomed as at that density.
    const auto logical = [this](double v) { return toSingle(std::floor(v / zoom_ + 0.5)); };
    events_.mouseDown(button, shiftOf(event->modifiers()), logical(at.x()), logical(at.y()));
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const std::int16_t shift = shiftOf(event->modifiers());
    if (const std::int16_t code = codeOf(event->key()))
        events_.keyDown(code, shift, event->isAutoRepeat());
    // Whole code points, so a character outside the basic plane comes once, not as two surrogates.
    // Control characters are dropped: Return gives keyDown alone, Space both keyDown and keyPress.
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
    // Hidden, not closed, so no closeEvent reports back to the forms; exit only makes the event
    // loop return once control is back in it.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(status);
}

} // namespace platform

} // namespace tk
