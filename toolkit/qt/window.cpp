#include "toolkit/qt/window.h"
#include "toolkit/form_window.h"
#include "toolkit/qt/native.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <limits>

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

class Canvas final : public platform::Canvas {
public:
    explicit Canvas(QPainter& painter) : qt_(painter) {}

    void ellipse(float left, float top, float width, float height, Color fill, Color outline) override
    {
        qt_.setPen(QPen(toQColor(outline), 1));
        qt_.setBrush(toQColor(fill));
        // Pixel centres: a box of 25 pixels is outlined on its first and last pixel.
        qt_.drawEllipse(QRectF(left + 0.5, top + 0.5, width - 1, height - 1));
    }

    void line(float x1, float y1, float x2, float y2, Color color) override
    {
        const qreal scale = qt_.device()->devicePixelRatioF();
        const platform::DeviceLine pixels = platform::snapLine(x1, y1, x2, y2, scale);
        qt_.setPen(QPen(toQColor(color), pixels.width / scale, Qt::SolidLine, Qt::SquareCap));
        qt_.drawLine(QPointF(pixels.x1 / scale, pixels.y1 / scale), QPointF(pixels.x2 / scale, pixels.y2 / scale));
    }

private:
    QPainter& qt_;
};

} // namespace

void keepSizeSafe(QWidget& window) { window.installEventFilter(new NormalStateKeeper(&window)); }

Window::Window(const FormDesign& design, platform::WindowEvents& events) : events_(events)
{
    setWindowTitle(QString::fromStdString(design.Caption));
    setFixedSize(design.ClientWidth, design.ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(design.BackColor));
    setPalette(palette);
    setAutoFillBackground(true);
    keepSizeSafe(*this);
}

void Window::invalidate(const platform::Bounds& area) { update(toQRect(area)); }

void Window::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Canvas canvas(painter);
    const QRect dirty = event->rect();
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
    const Qt::KeyboardModifiers keys = event->modifiers();
    const std::int16_t shift = (keys & Qt::ShiftModifier ? vbShiftMask : 0) |
                               (keys & Qt::ControlModifier ? vbCtrlMask : 0) |
                               (keys & Qt::AltModifier ? vbAltMask : 0);
    const QPointF at = event->position();
    events_.mouseDown(button, shift, toSingle(at.x()), toSingle(at.y()));
}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    events_.close();
}

} // namespace qt

namespace platform {

std::unique_ptr<Window> makeWindow(const FormDesign& design, WindowEvents& events)
{
    return std::make_unique<qt::Window>(design, events);
}

void later(std::function<void()> task)
{
    // Qt's deferred deletion waits for the loop that was running, not a nested one.
    auto* carrier = new QObject;
    QObject::connect(carrier, &QObject::destroyed, [task = std::move(task)] { task(); });
    carrier->deleteLater();
}

void quit(int status)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(status);
}

} // namespace platform

QWidget* native(const Form& form)
{
    return form.window() ? static_cast<qt::Window*>(&form.window()->native()) : nullptr;
}

} // namespace tk
