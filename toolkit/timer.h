#pragma once
#include <functional>
#include <memory>

namespace tk {

namespace detail {
class FormWindow;
} // namespace detail
namespace platform {
class Timer;
} // namespace platform

struct TimerDesign {
    int Interval = 0; // milliseconds, 0 to 65535; 0 keeps the timer from ticking
    bool Enabled = true;
};

// A control of the form's design with no face: while Enabled and its Interval is not 0, its
// Timer event comes every Interval milliseconds, from the event loop. A tick that falls while a
// question is open, after the form unloads or after End is skipped: the next one comes on time.
class Timer final {
public:
    using Design = TimerDesign;
    Timer(detail::FormWindow& window, const Design& design);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    bool Enabled() const { return now_.Enabled; }
    void Enabled(bool enabled);
    int Interval() const { return now_.Interval; }
    // Outside 0 to 65535 it ends the program with a report. A change counts afresh from now.
    void Interval(int milliseconds);
    void OnTimer(std::function<void()> handler) { handler_ = std::move(handler); }

    static constexpr int maxInterval = 65535;

private:
    void restart();
    void tick();

    detail::FormWindow& window_;
    Design now_;
    std::function<void()> handler_;
    std::unique_ptr<platform::Timer> platformTimer_;
};

} // namespace tk
