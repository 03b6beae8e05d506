#pragma once
// What a form's window and a guide's pictures paint with on Win32: GDI+ into a back buffer. Only
// toolkit/win32/ includes this header.
#include "toolkit/win32/win32.h"

#include <optional>
#include <string>

namespace tk::win32 {

inline Gdiplus::Color toGdiplus(Color c) { return Gdiplus::Color(255, RedOf(c), GreenOf(c), BlueOf(c)); }

// Draws in device pixels; the numbers it is given are logical.
class Canvas final : public platform::Canvas {
public:
    Canvas(Gdiplus::Graphics& graphics, double scale) : g_(graphics), scale_(scale) {}

    double scale() const override { return scale_; }

    void ellipse(const platform::DeviceBox& box, double pen, std::optional<Color> fill, Color outline) override
    {
        const Gdiplus::RectF rect(real(box.left), real(box.top), real(box.width), real(box.height));
        if (fill) {
            Gdiplus::SolidBrush brush(toGdiplus(*fill));
            g_.FillEllipse(&brush, rect);
        }
        Gdiplus::Pen outlinePen(toGdiplus(outline), real(pen));
        g_.DrawEllipse(&outlinePen, rect);
    }

    void text(const platform::DeviceBox& box, const std::string& text, double pixels, Color color) override
    {
        const std::wstring wide = widen(text);
        const Gdiplus::FontFamily family(captionFace(wide));
        const Gdiplus::Font font(&family, real(pixels), Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
        Gdiplus::StringFormat centred;
        centred.SetAlignment(Gdiplus::StringAlignmentCenter);
        centred.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        const Gdiplus::SolidBrush brush(toGdiplus(color));
        g_.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
        g_.DrawString(wide.c_str(), static_cast<INT>(wide.size()), &font,
                      Gdiplus::RectF(real(box.left), real(box.top), real(box.width), real(box.height)), &centred, &brush);
    }

    void line(const platform::DeviceLine& pixels, Color color) override
    {
        Gdiplus::Pen pen(toGdiplus(color), real(pixels.width));
        const Gdiplus::LineCap ends = pixels.roundEnds ? Gdiplus::LineCapRound : Gdiplus::LineCapSquare;
        pen.SetStartCap(ends);
        pen.SetEndCap(ends);
        g_.DrawLine(&pen, real(pixels.x1), real(pixels.y1), real(pixels.x2), real(pixels.y2));
    }

private:
    static Gdiplus::REAL real(double v) { return static_cast<Gdiplus::REAL>(v); }
    Gdiplus::Graphics& g_;
    double scale_;
};

// Paints into the device context's rectangle through a back buffer of its size: GDI+ draws into
// the buffer's memory as an image, where it antialiases everywhere (Wine's GDI+ too); drawing on
// a device context it may fall back to aliased GDI. The buffer starts in the back colour, and the
// painting's numbers are device pixels from the rectangle's top left.
template <class Paint> void paintBuffered(HDC screen, const RECT& r, Color back, Paint paint)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pixels = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap)
        return;
    startGdiplus();
    {
        Gdiplus::Bitmap image(w, h, 4 * w, PixelFormat32bppPARGB, static_cast<BYTE*>(pixels));
        Gdiplus::Graphics g(&image);
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        g.Clear(toGdiplus(back));
        // GDI+ puts pixel centres on whole numbers; the canvas's numbers have them at half pixels.
        g.TranslateTransform(-0.5f, -0.5f);
        paint(g);
    }
    const HDC buffer = CreateCompatibleDC(screen);
    const HGDIOBJ before = SelectObject(buffer, bitmap);
    BitBlt(screen, r.left, r.top, w, h, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, before);
    DeleteDC(buffer);
    DeleteObject(bitmap);
}

} // namespace tk::win32
