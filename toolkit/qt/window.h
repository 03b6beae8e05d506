#pragma once
// The Qt side of a form's window. Only toolkit/qt/ includes this header.
#include "toolkit/platform.h"
#include "toolkit/qt/announcer.h"

#include <QColor>
#include <QWidget>

#include <cmath>

class QMenuBar;

namespace tk::qt {

inline QColor toQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Makes maximise and full screen safe for a fixed-size top-level window. Where the window
// system asks, they are undone at once. On Wayland, Qt's own decoration offers maximise even
// on a fixed-size window, and a frame at the fixed size after it is a protocol error that
// ends the program; there the window may grow instead, its content keeping its place at the
// top left, and the decoration's restore button brings it back to its size.
void keepSizeSafe(QWidget& window);

// A text control's widget, which its window tells of a new zoom.
class Zoomed {
public:
    virtual void zoomTo(double factor) = 0;

protected:
    ~Zoomed() = default;
};

class Window final : public QWidget, public platform::Window {
public:
    Window(const platform::WindowSpec& spec, platform::WindowEvents& events);
    ~Window() override;

    void show() override;
    void hide() override { QWidget::hide(); }
    void invalidate(const platform::Bounds& area) override;
    void focus() override { setFocus(Qt::OtherFocusReason); }
    void announce(const std::string& text) override;
    void backColor(Color ground) override;
    void zoom(double factor) override;
    double largestZoom() override;
    // The menu bar above the client area, if the window has one, and where the client area starts.
    QMenuBar* menuBar() const { return bar_; }
    int clientTop();
    // A title was put on the bar or changed its words: the bar's height follows them.
    void menuTitlesChanged();
    // The bar takes the colours of the appearance shown, or the desktop's.
    void colorMenuBar();
    // Widget pixels per logical pixel of the client area.
    double zoomFactor() const { return zoom_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend QAccessibleInterface* accessibleWindow(const QString& classname, QObject* object);
    platform::WindowEvents& events_;
    Announcer announcer_{*this};
    void fitMenuBar();
    void fitToZoom();

    const int clientWidth_, clientHeight_; // logical
    double zoom_;
    QMenuBar* bar_ = nullptr;
    int clientTop_ = 0;
    bool barOutOfFit_ = false;
};

// A logical place of the client area in the window's widget pixels at its zoom, whole: each
// edge rounded, so that neighbours still meet.
inline int zoomed(double logical, double zoom) { return static_cast<int>(std::lround(logical * zoom)); }

} // namespace tk::qt
