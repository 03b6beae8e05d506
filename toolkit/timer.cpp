#include "toolkit/timer.h"
#include "toolkit/fatal.h"
#include "toolkit/form_window.h"
#include "toolkit/later_queue.h"
#include "toolkit/platform.h"

#include <string>

namespace tk {

namespace {
void checkInterval(int milliseconds)
{
    if (milliseconds < 0 || milliseconds > Timer::maxInterval)
        detail::misuse("timer interval " + std::to_string(milliseconds) + " is not in 0 to " +
                       std::to_string(Timer::maxInterval));
}
} // namespace

Timer::Timer(detail::FormWindow& window, const Design& design)
    : window_(window), now_(design), platformTimer_(platform::makeTimer([this] { tick(); }))
{
    checkInterval(design.Interval);
    restart();
}

Timer::~Timer()
{
    // Stopped now, freed once control is back in the event loop: a tick may unload the form.
    platformTimer_->stop();
    detail::freeLater(std::move(platformTimer_));
}

void Timer::Enabled(bool enabled)
{
    if (enabled == now_.Enabled)
        return;
    now_.Enabled = enabled;
    restart();
}

void Timer::Interval(int milliseconds)
{
    checkInterval(milliseconds);
    now_.Interval = milliseconds;
    restart();
}

void Timer::restart()
{
    if (now_.Enabled && now_.Interval > 0)
        platformTimer_->start(now_.Interval);
    else
        platformTimer_->stop();
}

void Timer::tick()
{
    if (!handler_ || !window_.takesInput() || detail::deferred().modal())
        return;
    const std::function<void()> handler = handler_; // the handler may unload the form, and this timer
    handler();
}

} // namespace tk
