#pragma once
#include "toolkit/appearance.h"
#include "toolkit/color.h"
#include "toolkit/plain.h"

#include <functional>
#include <memory>
#include <string>

namespace tk {

namespace detail {
class FormWindow;
struct Access;
using platform::Bounds;
} // namespace detail
namespace platform {
class Canvas;
class Text;
} // namespace platform

// A shape or a line: painted by its form, in the form's stacking order.
class Drawn {
public:
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn&) = delete;
    virtual ~Drawn(); // Shape and Line hide first, so that their place is repainted

    bool Visible() const { return visible_; }
    void Visible(bool visible);
    // 0 puts the element in front of every other drawn element, 1 behind them.
    void ZOrder(int position);

    virtual detail::Bounds bounds() const = 0;
    virtual void paint(platform::Canvas& canvas) const = 0;

protected:
    Drawn(detail::FormWindow& window, bool visible);
    // Runs a change of geometry or colour and repaints what it touched.
    template <class Change> void change(Change apply)
    {
        if (!visible_) { // nothing shown to repaint: a hidden element is placed freely
            apply();
            return;
        }
        const detail::Bounds before = bounds();
        apply();
        repaint(before);
    }
    // Sets one property; a value it already has changes nothing and repaints nothing.
    template <class Value> void set(Value& property, Value value)
    {
        if (property != value)
            change([&] { property = value; });
    }

private:
    friend class detail::FormWindow; // which keeps the stacking order in the links below
    void repaint(const detail::Bounds& before);
    detail::FormWindow& window_;
    bool visible_;
    Drawn* below_ = nullptr; // the neighbours in the stacking order
    Drawn* above_ = nullptr;
};

struct ShapeDesign {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    Color BackColor = WindowBackground;
    int BackStyle = 1; // 1: filled with BackColor; 0: transparent
    Color BorderColor = WindowText;
    Role BorderRole = Role::ballOutline; // what the outline shows in another appearance
    int BorderWidth = 1; // pixels
    bool Visible = false;
};

// A circle inscribed in its box, with a fill, an outline and, when it has one, a caption: a
// letter or two in bold black, centred.
class Shape final : public Drawn {
public:
    using Design = ShapeDesign;
    Shape(detail::FormWindow& window, const Design& design);
    ~Shape() override { Visible(false); }

    float Left() const { return now_.Left; }
    void Left(float left);
    float Top() const { return now_.Top; }
    void Top(float top);
    float Width() const { return now_.Width; }
    float Height() const { return now_.Height; }
    Color BackColor() const { return now_.BackColor; }
    void BackColor(Color color);
    Color BorderColor() const { return now_.BorderColor; }
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& caption);
    const Design& design() const { return now_; } // as it stands now

    detail::Bounds bounds() const override;
    void paint(platform::Canvas& canvas) const override;

private:
    Design now_;
    std::string caption_;
};

struct LineDesign {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Color BorderColor = WindowText;
    Role BorderRole = Role::grid; // what the line shows in another appearance
    int BorderWidth = 1;          // pixels, at least 1
    bool Visible = false;
};

// A solid line between two end points, centred on the pixels a one-pixel line would cover.
class Line final : public Drawn {
public:
    using Design = LineDesign;
    Line(detail::FormWindow& window, const Design& design);
    ~Line() override { Visible(false); }

    float X1() const { return now_.X1; }
    void X1(float x);
    float Y1() const { return now_.Y1; }
    void Y1(float y);
    float X2() const { return now_.X2; }
    void X2(float x);
    float Y2() const { return now_.Y2; }
    void Y2(float y);
    Color BorderColor() const { return now_.BorderColor; }
    const Design& design() const { return now_; } // as it stands now
    void BorderColor(Color color);
    int BorderWidth() const { return now_.BorderWidth; }
    void BorderWidth(int width);

    detail::Bounds bounds() const override;
    void paint(platform::Canvas& canvas) const override;

private:
    Design now_;
};

struct TextControlDesign {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    Color BackColor = WindowBackground;
    std::string Caption;
    bool Visible = false;
    int FontPixels = 0; // 0: the toolkit's default sans-serif (DejaVu Sans on Linux) at this size:
    static constexpr int defaultFontPixels = 13;
};

// A control with a caption that is a real control of the window: a label or a push button.
class TextControl {
public:
    TextControl(const TextControl&) = delete;
    TextControl& operator=(const TextControl&) = delete;
    virtual ~TextControl();

    bool Visible() const { return now_.Visible; }
    void Visible(bool visible);
    float Left() const { return now_.Left; }
    void Left(float left);
    float Top() const { return now_.Top; }
    void Top(float top);
    float Width() const { return now_.Width; }
    float Height() const { return now_.Height; }
    const std::string& Caption() const { return now_.Caption; }
    void Caption(const std::string& caption);
    Color BackColor() const { return now_.BackColor; }
    void BackColor(Color color);

protected:
    TextControl(detail::FormWindow& window, bool button, const TextControlDesign& design);

private:
    void move(float& edge, float to);

    detail::FormWindow& window_;
    TextControlDesign now_;
    std::unique_ptr<platform::Text> platformText_;
    friend struct detail::Access;
};

// A text label: opaque back colour, centred text, a single-line border.
class Label final : public TextControl {
public:
    using Design = TextControlDesign;
    Label(detail::FormWindow& window, const Design& design);
};

// A push button in graphical style: its face is painted in its back colour. A click reaches
// its handler as a press reaches the form: while the form is loaded and the program runs.
class CommandButton final : public TextControl {
public:
    using Design = TextControlDesign;
    CommandButton(detail::FormWindow& window, const Design& design);
    void OnClick(std::function<void()> handler);
};

} // namespace tk
