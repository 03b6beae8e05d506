#include "toolkit/platform.h"

#include <QTimer>

namespace tk {

namespace {
class Ticker final : public platform::Timer {
public:
    explicit Ticker(std::function<void()> tick)
    {
        timer_.setTimerType(Qt::PreciseTimer); // a coarse timer may be off by 5% of its interval
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    }
    void start(int milliseconds) override { timer_.start(milliseconds); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};
} // namespace

std::unique_ptr<platform::Timer> platform::makeTimer(std::function<void()> tick)
{
    return std::make_unique<Ticker>(std::move(tick));
}

} // namespace tk
