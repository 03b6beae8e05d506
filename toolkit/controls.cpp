#include "toolkit/controls.h"
#include "toolkit/access.h"
#include "toolkit/fatal.h"
#include "toolkit/device_pixels.h"
#include "toolkit/form_window.h"
#include "toolkit/later_queue.h"
#include "toolkit/picture.h"
#include "toolkit/platform.h"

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

int whole(float v) { return static_cast<int>(std::lround(v)); }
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
    window_.update(*this);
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
    window_.update(before);
    window_.update(*this);
}

// ---- Shape

Shape::Shape(detail::FormWindow& window, const Design& design) : Drawn(window, design.Visible), now_(design) {}

void Shape::Left(float left) { set(now_.Left, left); }
void Shape::Top(float top) { set(now_.Top, top); }
void Shape::BackColor(Color color) { set(now_.BackColor, color); }

void Shape::Caption(const std::string& caption) { set(caption_, caption); }

Bounds Shape::bounds() const
{
    // A margin on each side for the antialiased outline, which is centred on the box's edge pixels.
    const int margin = 1 + now_.BorderWidth / 2;
    const int left = edge(std::floor(now_.Left)) - margin;
    const int top = edge(std::floor(now_.Top)) - margin;
    return {left, top, left + edge(std::ceil(now_.Width)) + 2 * margin, top + edge(std::ceil(now_.Height)) + 2 * margin};
}

void Shape::paint(platform::Canvas& canvas) const { detail::paintShape(canvas, now_, caption_); }

// ---- Line

namespace {
void checkLineWidth(int width)
{
    if (width < 1)
        detail::misuse("line has BorderWidth " + std::to_string(width) + ": at least 1 pixel");
}
} // namespace

Line::Line(detail::FormWindow& window, const Design& design) : Drawn(window, design.Visible), now_(design)
{
    checkLineWidth(design.BorderWidth);
}

void Line::X1(float x) { set(now_.X1, x); }
void Line::Y1(float y) { set(now_.Y1, y); }
void Line::X2(float x) { set(now_.X2, x); }
void Line::Y2(float y) { set(now_.Y2, y); }
void Line::BorderColor(Color color) { set(now_.BorderColor, color); }

void Line::BorderWidth(int width)
{
    checkLineWidth(width);
    set(now_.BorderWidth, width);
}

Bounds Line::bounds() const
{
    // The pixels a one-pixel line covers, a pixel more each side for its snapping and
    // antialiasing, and half of any further width each side, round ends included.
    const int beyond = 1 + now_.BorderWidth / 2;
    const auto low = [&](float a, float b) { return edge(std::floor(std::min(a, b))) - beyond; };
    const auto high = [&](float a, float b) { return edge(std::ceil(std::max(a, b))) + 1 + beyond; };
    return {low(now_.X1, now_.X2), low(now_.Y1, now_.Y2), high(now_.X1, now_.X2), high(now_.Y1, now_.Y2)};
}

void Line::paint(platform::Canvas& canvas) const { detail::paintLine(canvas, now_); }

namespace detail {

void paintShape(platform::Canvas& canvas, const ShapeDesign& shape, const std::string& caption)
{
    // A caption's letters stand 14 pixels high in a box of 25, readable at a scale of 1.
    constexpr double captionShare = 14.0 / 25;
    const double scale = canvas.scale();
    const platform::DeviceBox box = ellipseBox(shape.Left, shape.Top, shape.Width, shape.Height, scale);
    canvas.ellipse(box, shape.BorderWidth * scale, shape.BackStyle ? std::optional(shape.BackColor) : std::nullopt,
                   shown(shape.BorderColor, shape.BorderRole));
    if (!caption.empty())
        canvas.text(box, caption, std::min(shape.Width, shape.Height) * captionShare * scale, shown(WindowText, Role::labelText));
}

void paintLine(platform::Canvas& canvas, const LineDesign& line)
{
    platform::DeviceLine snapped = snapLine(line.X1, line.Y1, line.X2, line.Y2, line.BorderWidth, canvas.scale());
    // A wide line ends round: a stroke through the middles of balls then ends alike at any
    // slant, inside the last ball, where a square end's corners would poke out on a diagonal.
    snapped.roundEnds = line.BorderWidth > 1;
    canvas.line(snapped, shown(line.BorderColor, line.BorderRole));
}

} // namespace detail

// ---- Labels and buttons

TextControl::TextControl(detail::FormWindow& window, bool button, const TextControlDesign& design)
    : window_(window), now_(design),
      platformText_(platform::makeText(
          window.platformWindow(), {button ? platform::TextKind::button : platform::TextKind::label,
                                    design.FontPixels > 0 ? design.FontPixels : TextControlDesign::defaultFontPixels}))
{
    platformText_->place(whole(design.Left), whole(design.Top), whole(design.Width), whole(design.Height));
    platformText_->caption(design.Caption);
    platformText_->backColor(design.BackColor, detail::bevelShade(design.BackColor));
    platformText_->visible(design.Visible);
}

TextControl::~TextControl()
{
    // Hidden now, gone once control is back in the event loop: a control may be dropped inside
    // one of its own events (a click that unloads the form).
    platformText_->visible(false);
    detail::freeLater(std::move(platformText_));
}

void TextControl::Visible(bool visible)
{
    if (visible == now_.Visible)
        return;
    now_.Visible = visible;
    platformText_->visible(visible);
}

void TextControl::Left(float left) { move(now_.Left, left); }

void TextControl::Top(float top) { move(now_.Top, top); }

// A platform's control sits on whole pixels: a move within one changes nothing there.
void TextControl::move(float& edge, float to)
{
    const int from = whole(edge);
    edge = to;
    if (whole(to) != from)
        platformText_->place(whole(now_.Left), whole(now_.Top), whole(now_.Width), whole(now_.Height));
}

void TextControl::Caption(const std::string& caption)
{
    if (caption == now_.Caption)
        return; // the score captions are rewritten after every claim, mostly unchanged
    now_.Caption = caption;
    platformText_->caption(caption);
}

void TextControl::BackColor(Color color)
{
    if (color == now_.BackColor)
        return;
    now_.BackColor = color;
    platformText_->backColor(color, detail::bevelShade(color));
}

Label::Label(detail::FormWindow& window, const Design& design) : TextControl(window, false, design) {}

CommandButton::CommandButton(detail::FormWindow& window, const Design& design) : TextControl(window, true, design) {}

void CommandButton::OnClick(std::function<void()> handler)
{
    detail::Access::text(*this).onClick([&window = detail::Access::window(*this), handler = std::move(handler)] {
        if (window.takesInput())
            handler();
    });
}

} // namespace tk
