/*
 * Builds the labels and buttons a window shows and keeps each at the window's zoom. makeText
 * creates a Qt widget as a child of the window and wraps it in a Text object, through which the
 * toolkit then sets its place, caption, colours and click handler. A widget stores its box in
 * logical pixels; placing it or zooming the window recomputes its real geometry from that box, and
 * its painting scales by the same factor. Both the window and the Text object may delete the
 * widget, so a guarded pointer tells the Text object when it has already gone.
 */
#include "toolkit/qt/text.h"
#include "toolkit/qt/window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace tk {

namespace qt {

namespace {

// A pixel size, not the desktop's font: the captions must fit their fixed boxes whatever
// font size the desktop asks for.
QFont fontOf(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    return font;
}

// A text control's widget keeps its logical place and sits at its window's zoom, which its
// paint scales by, as a screen of that density would.
template <class Widget> class ZoomedWidget : public Widget, public Zoomed {
public:
    // The parent has to be a qt::Window: fit() casts parentWidget() to one unchecked.
    explicit ZoomedWidget(qt::Window* window) : Widget(window), zoom_(window->zoomFactor()) {}
    void place(const QRect& logical)
    {
        box_ = logical;
        fit();
    }
    // Works from the stored box, so repeated zooms add up no rounding. The update is needed when
    // the new factor rounds to the same size, as no resize would then cause a repaint.
    void zoomTo(double factor) override
    {
        zoom_ = factor;
        fit();
        this->update();
    }

protected:
    double zoom() const { return zoom_; }
    QRect logicalRect() const { return {QPoint(), box_.size()}; }

private:
    void fit()
    {
        auto* window = static_cast<qt::Window*>(this->parentWidget());
        const auto at = [&](int v) { return zoomed(v, zoom_); };
        // Edges are scaled, not sizes, so boxes that touch logically still touch when zoomed. At
        // zoom 1.5, left 10 and width 20 give edges 15 and 45; QRect's corner is inclusive, so the
        // last column is 44. The menu bar's height is added unscaled, since the bar doesn't zoom.
        this->setGeometry(QRect(QPoint(at(box_.left()), at(box_.top()) + window->clientTop()),
                                QPoint(at(box_.left() + box_.width()) - 1, at(box_.top() + box_.height()) - 1 + window->clientTop())));
    }

    QRect box_;
    double zoom_;
};

class ZoomedLabel final : public ZoomedWidget<QLabel> {
public:
    using ZoomedWidget::ZoomedWidget;

protected:
    // At its own size, the label's own; zoomed, its frame a whole number of pixels wide and its
    // text drawn at the zoom.
    void paintEvent(QPaintEvent* event) override
    {
        if (zoom() == 1) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        // A line of 1 is 2 pixels at zoom 1.5 and 1 at 1.2. It is drawn before the painter is
        // scaled, or it would be enlarged twice.
        const int frame = std::max(1, static_cast<int>(std::lround(lineWidth() * zoom())));
        qDrawPlainRect(&painter, rect(), palette().color(QPalette::WindowText), frame);
        painter.scale(zoom(), zoom());
        style()->drawItemText(&painter, logicalRect().adjusted(lineWidth(), lineWidth(), -lineWidth(), -lineWidth()),
                              static_cast<int>(alignment()) | Qt::TextForceLeftToRight, palette(), isEnabled(), text(),
                              foregroundRole());
    }
};

class Text : public platform::Text {
public:
    explicit Text(QWidget* widget) : qt(widget) {}
    ~Text() override
    {
        // Unless its window took it first, or the program is past its application.
        if (qt && QCoreApplication::instance())
            delete qt.data();
    }
    void visible(bool shown) override { qt->setVisible(shown); }
    // Labels keep this and drop the handler; only Button overrides it.
    void onClick(std::function<void()>) override {}

    // Becomes null when the window deletes its children, which spares the destructor a second
    // delete.
    QPointer<QWidget> qt;
};

class Label final : public Text {
public:
    explicit Label(ZoomedLabel* label) : Text(label), label_(label)
    {
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setAutoFillBackground(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents); // presses belong to the form
    }
    void place(int left, int top, int width, int height) override { label_->place({left, top, width, height}); }
    void caption(const std::string& text) override { label_->setText(QString::fromStdString(text)); }
    void backColor(Color color, Color) override
    {
        QPalette palette = label_->palette();
        palette.setColor(QPalette::Window, toQColor(color));
        palette.setColor(QPalette::WindowText, toQColor(WindowText));
        label_->setPalette(palette);
    }

private:
    ZoomedLabel* label_;
};

// A push button whose whole face is its back colour, with a bevelled edge and a focus frame.
class FaceButton final : public ZoomedWidget<QPushButton> {
public:
    using ZoomedWidget::ZoomedWidget;
    // Plain members that Qt doesn't watch, so whoever sets them must call update().
    QColor face, shade;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter qt(this);
        qt.scale(zoom(), zoom());
        const QRect box = logicalRect();
        qt.fillRect(box, face);
        const bool down = isDown();
        qt.setPen(toQColor(WindowText));
        qt.drawRect(box.adjusted(0, 0, -1, -1));
        // Light comes from the top left; pressed, the two colours swap and the face looks sunken.
        // The lines of one colour stop short of the other's: in a box 100 wide the top one runs
        // from 1 to 97, leaving column 98 to the right edge.
        qt.setPen(down ? shade : toQColor(ButtonHighlight));
        qt.drawLine(1, 1, box.width() - 3, 1);
        qt.drawLine(1, 1, 1, box.height() - 3);
        qt.setPen(down ? toQColor(ButtonHighlight) : shade);
        qt.drawLine(1, box.height() - 2, box.width() - 2, box.height() - 2);
        qt.drawLine(box.width() - 2, 1, box.width() - 2, box.height() - 2);
        qt.setPen(toQColor(WindowText));
        qt.drawText(box.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, text());
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            // Set after initFrom, which fills in the widget's zoomed rectangle, while this painter
            // works in logical pixels.
            option.rect = box.adjusted(4, 4, -4, -4);
            option.backgroundColor = face;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &qt, this);
        }
    }
};

class Button final : public Text {
public:
    explicit Button(FaceButton* button) : Text(button), button_(button) {}
    void place(int left, int top, int width, int height) override { button_->place({left, top, width, height}); }
    void caption(const std::string& text) override { button_->setText(QString::fromStdString(text)); }
    void backColor(Color color, Color shade) override
    {
        button_->face = toQColor(color);
        button_->shade = toQColor(shade);
        button_->update();
    }
    void onClick(std::function<void()> handler) override
    {
        // Drops the earlier handler, or a click would run both.
        QObject::disconnect(button_, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(button_, &QPushButton::clicked, button_, [handler = std::move(handler)] { handler(); });
    }

private:
    FaceButton* button_;
};

} // namespace

// Valid only for a text made by makeText below, as the cast is unchecked.
QWidget* widgetOf(platform::Text& text) { return static_cast<Text&>(text).qt.data(); }

} // namespace qt

namespace platform {

std::unique_ptr<Text> makeText(Window& window, const TextSpec& spec)
{
    auto& parent = static_cast<qt::Window&>(window);
    std::unique_ptr<qt::Text> text;
    if (spec.kind == TextKind::label)
        text = std::make_unique<qt::Label>(new qt::ZoomedLabel(&parent));
    else
        text = std::make_unique<qt::Button>(new qt::FaceButton(&parent));
    // In logical pixels whatever the zoom, because painting scales the text.
    text->qt->setFont(qt::fontOf(spec.fontPixels));
    return text;
}

} // namespace platform

} // namespace tk
