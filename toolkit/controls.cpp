#include "toolkit/controls.h"
#include "toolkit/form_window.h"
#include "toolkit/native.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace tk {

using detail::Bounds;

namespace {
// A whole-pixel edge of a repaint rectangle from a floored or ceiled position. Converting a
// float beyond int's range is undefined, so far-off places stop at a distance no screen
// reaches, and NaN, which has no place, counts as 0.
int edge(float whole)
{
    constexpr float farAway = 1 << 24;
    if (std::isnan(whole))
        return 0;
    return static_cast<int>(std::clamp(whole, -farAway, farAway));
}
} // namespace

Drawn::Drawn(detail::FormWindow& window, bool visible) : window_(window), visible_(visible)
{
    window_.enter(*this);
}

Drawn::~Drawn() { window_.leave(*this); }

void Drawn::Visible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    window_.update(detail::toQRect(bounds()));
}

void Drawn::ZOrder(int position)
{
    if (position == 0)
        window_.toFront(*this);
    else
        window_.toBack(*this);
}

void Drawn::repaint(const Bounds& before)
{
    if (!visible_)
        return;
    window_.update(detail::toQRect(before));
    window_.update(detail::toQRect(bounds()));
}

// ---- Shape

Shape::Shape(detail::FormWindow& window, const Design& design) : Drawn(window, design.Visible), now_(design) {}

void Shape::Left(float left) { change([&] { now_.Left = left; }); }
void Shape::Top(float top) { change([&] { now_.Top = top; }); }
void Shape::BackColor(Color color) { change([&] { now_.BackColor = color; }); }

Bounds Shape::bounds() const
{
    // One pixel of margin on each side for the antialiased outline.
    const int left = edge(std::floor(now_.Left)) - 1;
    const int top = edge(std::floor(now_.Top)) - 1;
    return {left, top, left + edge(std::ceil(now_.Width)) + 2, top + edge(std::ceil(now_.Height)) + 2};
}

void Shape::paint(detail::Painter& painter) const
{
    QPainter& qt = painter.qt;
    qt.setPen(QPen(detail::toQColor(now_.BorderColor), 1));
    qt.setBrush(detail::toQColor(now_.BackColor));
    // Pixel centres: a box of 25 pixels is outlined on its first and last pixel.
    qt.drawEllipse(QRectF(now_.Left + 0.5, now_.Top + 0.5, now_.Width - 1, now_.Height - 1));
}

// ---- Line

Line::Line(detail::FormWindow& window, const Design& design) : Drawn(window, design.Visible), now_(design) {}

void Line::X1(float x) { change([&] { now_.X1 = x; }); }
void Line::Y1(float y) { change([&] { now_.Y1 = y; }); }
void Line::X2(float x) { change([&] { now_.X2 = x; }); }
void Line::Y2(float y) { change([&] { now_.Y2 = y; }); }

Bounds Line::bounds() const
{
    const auto low = [](float a, float b) { return edge(std::floor(std::min(a, b))) - 1; };
    const auto high = [](float a, float b) { return edge(std::ceil(std::max(a, b))) + 2; };
    return {low(now_.X1, now_.X2), low(now_.Y1, now_.Y2), high(now_.X1, now_.X2), high(now_.Y1, now_.Y2)};
}

void Line::paint(detail::Painter& painter) const
{
    // A whole number of device pixels wide, its middle snapped so that it covers whole device
    // pixels: at a scale of 1.25 or 1.5 a one-pixel line at a pixel's middle would be smeared
    // grey over two or three device pixels.
    QPainter& qt = painter.qt;
    const qreal scale = qt.device()->devicePixelRatioF();
    const qreal width = std::max<qreal>(1, std::round(scale));
    const auto snap = [&](float v) { return (std::round((v + 0.5) * scale - width / 2) + width / 2) / scale; };
    qt.setPen(QPen(detail::toQColor(now_.BorderColor), width / scale, Qt::SolidLine, Qt::SquareCap));
    qt.drawLine(QPointF(snap(now_.X1), snap(now_.Y1)), QPointF(snap(now_.X2), snap(now_.Y2)));
}

// ---- Labels and buttons

struct TextControl::Widget {
    explicit Widget(QWidget* widget) : qt(widget) {}
    virtual ~Widget()
    {
        // Deleted from the event loop: the control may go inside one of its own events.
        if (qt) {
            qt->hide();
            qt->deleteLater();
        }
    }
    virtual void setCaption(const QString& caption) = 0;
    virtual void setBackColor(const QColor& color) = 0;
    QPointer<QWidget> qt;
};

namespace {

// A pixel size, not the desktop's font: the captions must fit their fixed boxes whatever
// font size the desktop asks for.
QFont fontOf(const TextControlDesign& design)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(design.FontPixels > 0 ? design.FontPixels : TextControlDesign::defaultFontPixels);
    font.setWeight(QFont::Normal);
    return font;
}

struct LabelWidget final : TextControl::Widget {
    explicit LabelWidget(QLabel* label) : Widget(label), label(label)
    {
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setAutoFillBackground(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents); // presses belong to the form
    }
    void setCaption(const QString& caption) override { label->setText(caption); }
    void setBackColor(const QColor& color) override
    {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    QLabel* label;
};

// A push button whose whole face is its back colour, with a bevelled edge and a focus frame.
class FaceButton final : public QPushButton {
public:
    using QPushButton::QPushButton;
    QColor face;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter qt(this);
        const QRect box = rect();
        qt.fillRect(box, face);
        const bool down = isDown();
        qt.setPen(Qt::black);
        qt.drawRect(box.adjusted(0, 0, -1, -1));
        qt.setPen(down ? face.darker(160) : Qt::white);
        qt.drawLine(1, 1, box.width() - 3, 1);
        qt.drawLine(1, 1, 1, box.height() - 3);
        qt.setPen(down ? Qt::white : face.darker(160));
        qt.drawLine(1, box.height() - 2, box.width() - 2, box.height() - 2);
        qt.drawLine(box.width() - 2, 1, box.width() - 2, box.height() - 2);
        qt.setPen(Qt::black);
        qt.drawText(box.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, text());
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = box.adjusted(4, 4, -4, -4);
            option.backgroundColor = face;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &qt, this);
        }
    }
};

struct ButtonWidget final : TextControl::Widget {
    explicit ButtonWidget(FaceButton* button) : Widget(button), button(button) {}
    void setCaption(const QString& caption) override { button->setText(caption); }
    void setBackColor(const QColor& color) override
    {
        button->face = color;
        button->update();
    }
    FaceButton* button;
};

} // namespace

TextControl::TextControl(std::unique_ptr<Widget> widget, const TextControlDesign& design)
    : now_(design), widget_(std::move(widget))
{
    QWidget& qt = *widget_->qt;
    qt.setFont(fontOf(design));
    qt.setGeometry(std::lround(design.Left), std::lround(design.Top), std::lround(design.Width),
                   std::lround(design.Height));
    widget_->setCaption(QString::fromStdString(design.Caption));
    widget_->setBackColor(detail::toQColor(design.BackColor));
    qt.setVisible(design.Visible);
}

TextControl::~TextControl() = default;

void TextControl::Visible(bool visible)
{
    now_.Visible = visible;
    widget_->qt->setVisible(visible);
}

void TextControl::Left(float left)
{
    now_.Left = left;
    widget_->qt->move(std::lround(left), widget_->qt->y());
}

void TextControl::Top(float top)
{
    now_.Top = top;
    widget_->qt->move(widget_->qt->x(), std::lround(top));
}

void TextControl::Caption(const std::string& caption)
{
    if (caption == now_.Caption)
        return; // the score captions are rewritten after every claim, mostly unchanged
    now_.Caption = caption;
    widget_->setCaption(QString::fromStdString(caption));
}

void TextControl::BackColor(Color color)
{
    if (color == now_.BackColor)
        return;
    now_.BackColor = color;
    widget_->setBackColor(detail::toQColor(color));
}

Label::Label(detail::FormWindow& window, const Design& design)
    : TextControl(std::make_unique<LabelWidget>(new QLabel(&window)), design)
{
}

CommandButton::CommandButton(detail::FormWindow& window, const Design& design)
    : TextControl(std::make_unique<ButtonWidget>(new FaceButton(&window)), design)
{
}

void CommandButton::OnClick(std::function<void()> handler)
{
    auto* button = static_cast<QPushButton*>(widget().qt.data());
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(button, &QPushButton::clicked, button, [handler = std::move(handler)] { handler(); });
}

QWidget* native(const TextControl& control) { return control.widget().qt.data(); }

} // namespace tk
