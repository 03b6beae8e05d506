#pragma once
// The Qt side of a form: a top-level widget that paints its shapes and lines in stacking
// order and hands presses to the form. Only the toolkit and tests include this header.
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QPainter>
#include <QWidget>

#include <vector>

namespace tk::detail {

class Painter {
public:
    explicit Painter(QPainter& painter) : qt(painter) {}
    QPainter& qt;
};

QRect toQRect(const Bounds& bounds);
QColor toQColor(Color color);

// Makes maximise and full screen safe for a fixed-size top-level window. Where the window
// system asks, they are undone at once. On Wayland, Qt's own decoration offers maximise even
// on a fixed-size window, and a frame at the fixed size after it is a protocol error that
// ends the program; there the window may grow instead, its content keeping its place at the
// top left, and the decoration's restore button brings it back to its size.
void keepSizeSafe(QWidget& window);

class FormWindow final : public QWidget {
public:
    FormWindow(Form& form, const FormDesign& design);

    // The stacking list, drawn first to last: a new element enters at the back.
    void enter(Drawn& element);
    void leave(Drawn& element);
    void toFront(Drawn& element);
    void toBack(Drawn& element);
    const std::vector<Drawn*>& stack() const { return stack_; }

    // Hides the window now and deletes it once control is back in the event loop, since an
    // unload can come from inside one of this window's own event handlers.
    void retire();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Form* form_;
    std::vector<Drawn*> stack_;
};

} // namespace tk::detail
