#include "toolkit/form.h"
#include "toolkit/dialogs.h"
#include "toolkit/form_window.h"
#include "toolkit/native.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QMouseEvent>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tk {

namespace detail {

void misuse(const std::string& what)
{
    std::fprintf(stderr, "korvelle: %s\n", what.c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

QRect toQRect(const Bounds& b) { return QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1)); }

QColor toQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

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
} // namespace

void keepSizeSafe(QWidget& window) { window.installEventFilter(new NormalStateKeeper(&window)); }

FormWindow::FormWindow(Form& form, const FormDesign& design) : form_(&form)
{
    setWindowTitle(QString::fromStdString(design.Caption));
    setFixedSize(design.ClientWidth, design.ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(design.BackColor));
    setPalette(palette);
    setAutoFillBackground(true);
    keepSizeSafe(*this);
}

void FormWindow::enter(Drawn& element) { stack_.insert(stack_.begin(), &element); }

void FormWindow::leave(Drawn& element) { std::erase(stack_, &element); }

void FormWindow::toFront(Drawn& element)
{
    std::erase(stack_, &element);
    stack_.push_back(&element);
    if (element.Visible())
        update(toQRect(element.bounds()));
}

void FormWindow::toBack(Drawn& element)
{
    std::erase(stack_, &element);
    stack_.insert(stack_.begin(), &element);
    if (element.Visible())
        update(toQRect(element.bounds()));
}

void FormWindow::retire()
{
    form_ = nullptr;
    stack_.clear();
    hide();
    deleteLater();
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QPainter qt(this);
    qt.setRenderHint(QPainter::Antialiasing);
    Painter painter(qt);
    const QRect dirty = event->rect();
    for (const Drawn* element : stack_)
        if (element->Visible() && dirty.intersects(toQRect(element->bounds())))
            element->paint(painter);
}

namespace {
// Beyond the range of a float the conversion itself is undefined; such a place is infinitely far.
float toSingle(double v)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::isfinite(v) && std::abs(v) > std::numeric_limits<float>::max())
        return v > 0 ? infinity : -infinity;
    return static_cast<float>(v);
}
} // namespace

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    if (!form_ || Ended())
        return;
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
    form_->Form_MouseDown(button, shift, toSingle(at.x()), toSingle(at.y()));
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (form_)
        End();
}

} // namespace detail

Form::Form(FormDesign design) : design_(std::move(design)) {}

Form::~Form()
{
    // The controls are members of the derived form and are already gone.
    delete window_;
}

void Form::Show()
{
    if (!window_) {
        window_ = new detail::FormWindow(*this, design_);
        for (detail::Designed* control : controls_)
            control->build(*window_);
        Form_Load();
    }
    window_->show();
}

void Form::Unload()
{
    if (!window_)
        return;
    for (detail::Designed* control : controls_)
        control->drop();
    std::exchange(window_, nullptr)->retire();
}

QWidget* native(const Form& form) { return form.window(); }

} // namespace tk
