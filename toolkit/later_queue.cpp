#include "toolkit/later_queue.h"
#include "toolkit/platform.h"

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

void LaterQueue::runReady()
{
    std::vector<Task> waiting;
    while (!tasks_.empty()) { // tasks that the tasks ask for run in this same pass
        for (Task& next : std::exchange(tasks_, {}))
            if (next.nesting >= nesting_)
                next.run();
            else
                waiting.push_back(std::move(next)); // asked outside the question now open
    }
    tasks_ = std::move(waiting);
}

void LaterQueue::leaveModal()
{
    --nesting_;
    if (!tasks_.empty())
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
