#include "toolkit/win32/win32.h"

#include <map>

namespace tk {

namespace {
class Ticker;
std::map<UINT_PTR, Ticker*> running; // by the thread timer's id

class Ticker final : public platform::Timer {
public:
    explicit Ticker(std::function<void()> tick) : tick_(std::move(tick)) {}
    ~Ticker() override { stop(); }
    void start(int milliseconds) override
    {
        stop();
        id_ = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), fire);
        if (!id_)
            platform::fatal(platform::startFailure, "cannot start a timer: Windows has none left");
        running[id_] = this;
    }
    void stop() override
    {
        if (!id_)
            return;
        KillTimer(nullptr, id_);
        running.erase(id_);
        id_ = 0;
    }

private:
    // A WM_TIMER already in the queue when its timer was killed finds no timer and does nothing.
    static void CALLBACK fire(HWND, UINT, UINT_PTR id, DWORD)
    {
        const auto found = running.find(id);
        if (found == running.end())
            return;
        const std::function<void()> tick = found->second->tick_;
        tick();
    }

    std::function<void()> tick_;
    UINT_PTR id_ = 0;
};
} // namespace

std::unique_ptr<platform::Timer> platform::makeTimer(std::function<void()> tick)
{
    return std::make_unique<Ticker>(std::move(tick));
}

} // namespace tk
