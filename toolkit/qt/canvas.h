/*
 * Draws ellipses, lines and centred text, given in device pixels, through a QPainter that works in
 * logical ones. Measures are divided by scale_ and the painter's own scaling multiplies them back:
 * at pixel ratio 2 and zoom 1.5, 30 device pixels become 10 logical.
 */
#pragma once
// What a form's window and a guide's pictures paint with on Qt. Only toolkit/qt/ includes this header.
#include "toolkit/platform.h"
#include "toolkit/qt/window.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tk::qt {

class Canvas final : public platform::Canvas {
public:
    // The zoom is only divided out here, so the painter must already apply it. The painter must
    // also be active and outlive the Canvas.
    explicit Canvas(QPainter& painter, double zoom = 1) : qt_(painter), scale_(painter.device()->devicePixelRatioF() * zoom) {}

    // The painter works in logical pixels and scales them to the device itself, zoomed.
    double scale() const override { return scale_; }

    void ellipse(const platform::DeviceBox& box, double pen, std::optional<Color> fill, Color outline) override
    {
        qt_.setPen(QPen(toQColor(outline), pen / scale_));
        // The painter keeps its brush between calls, so an unfilled ellipse has to clear it.
        qt_.setBrush(fill ? QBrush(toQColor(*fill)) : QBrush(Qt::NoBrush));
        qt_.drawEllipse(logical(box));
    }

    void line(const platform::DeviceLine& pixels, Color color) override
    {
        qt_.setPen(QPen(toQColor(color), pixels.width / scale_, Qt::SolidLine, pixels.roundEnds ? Qt::RoundCap : Qt::SquareCap));
        qt_.drawLine(QPointF(pixels.x1 / scale_, pixels.y1 / scale_), QPointF(pixels.x2 / scale_, pixels.y2 / scale_));
    }

    void text(const platform::DeviceBox& box, const std::string& text, double pixels, Color color) override
    {
        QFont font;
        // Qt wants a whole size above 0: at scale 2, 25 pixels round to 13, and 0.6 becomes 1.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels / scale_))));
        font.setBold(true);
        qt_.setFont(font);
        qt_.setPen(toQColor(color));
        qt_.drawText(logical(box), Qt::AlignCenter, QString::fromStdString(text));
    }

private:
    QRectF logical(const platform::DeviceBox& box) const
    {
        return {box.left / scale_, box.top / scale_, box.width / scale_, box.height / scale_};
    }

    QPainter& qt_;
    const double scale_;
};

} // namespace tk::qt
