/*
 * Runs timers by way of the page: each one takes a fresh number, enters itself in a map under it
 * and passes the number to the page's script, which starts and stops the ticking. The page hands
 * that number to korvelle_tick, and a number no longer in the map is ignored.
 */
#include "toolkit/platform.h"

#include <emscripten.h>

#include <map>

namespace tk {

namespace {
EM_JS(void, startTicks, (int id, int milliseconds), { Module.korvelle.startTimer(id, milliseconds); });
EM_JS(void, stopTicks, (int id), { Module.korvelle.stopTimer(id); });

class Ticker;
std::map<int, Ticker*> timers; // by their numbers in page.js
int lastId = 0;

class Ticker final : public platform::Timer {
public:
    explicit Ticker(std::function<void()> tick) : tick(std::move(tick)), id_(++lastId) { timers[id_] = this; }
    ~Ticker() override
    {
        stopTicks(id_);
        timers.erase(id_);
    }
    void start(int milliseconds) override { startTicks(id_, milliseconds); }
    void stop() override { stopTicks(id_); }

    std::function<void()> tick;

private:
    int id_;
};
} // namespace

std::unique_ptr<platform::Timer> platform::makeTimer(std::function<void()> tick)
{
    return std::make_unique<Ticker>(std::move(tick));
}

} // namespace tk

// The page calls this only while no call into the program awaits a question.
extern "C" EMSCRIPTEN_KEEPALIVE void korvelle_tick(int id)
{
    const auto found = tk::timers.find(id);
    if (found == tk::timers.end())
        return;
    // A copy, since the handler may destroy this timer and with it the function being run.
    const std::function<void()> tick = found->second->tick;
    tick();
}
