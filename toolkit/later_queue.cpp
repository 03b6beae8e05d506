#include "toolkit/later_queue.h"
#include "toolkit/platform.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace tk::detail {

void LaterQueue::add(std::function<void()> task)
{
    tasks_.push_back({nesting_, std::move(task)});
    wake_();
}

void LaterQueue::addOutsideQuestions(std::function<void()> task)
{
    tasks_.push_back({0, std::move(task)});
    wake_();
}

void LaterQueue::dispose(void* object, void (*destroy)(void*))
{
    disposals_.push_back({nesting_, object, destroy});
    wake_();
}

void LaterQueue::runReady()
{
    std::vector<Task> waiting;
    disposeReady(); // a window's controls go before the window
    while (!tasks_.empty()) { // tasks that the tasks ask for run in this same pass
        for (Task& next : std::exchange(tasks_, {}))
            if (next.nesting >= nesting_)
                next.run();
            else
                waiting.push_back(std::move(next)); // asked outside the question now open
        disposeReady(); // what those tasks let go of
    }
    tasks_ = std::move(waiting);
}

// Those disposed of outside the question now open wait for it to be answered.
void LaterQueue::disposeReady()
{
    const auto ready = [this](const Disposal& each) { return each.nesting >= nesting_; };
    if (std::none_of(disposals_.begin(), disposals_.end(), ready))
        return;
    const std::vector<Disposal> all = std::exchange(disposals_, {});
    std::copy_if(all.begin(), all.end(), std::back_inserter(disposals_), std::not_fn(ready));
    for (const Disposal& each : all)
        if (ready(each))
            each.destroy(each.object);
}

LaterQueue::~LaterQueue()
{
    for (const Disposal& each : disposals_)
        each.destroy(each.object);
}

void LaterQueue::leaveModal()
{
    --nesting_;
    if (!tasks_.empty() || !disposals_.empty())
        wake_();
}

LaterQueue& deferred()
{
    static LaterQueue queue([] { platform::post(); });
    return queue;
}

void later(std::function<void()> task) { deferred().add(std::move(task)); }

} // namespace tk::detail

void tk::platform::runPosted() { detail::deferred().runReady(); }
