#pragma once
// For platforms whose questions run inside an event (a modal loop, an awaited dialog): tasks
// asked for by platform::later wait until control is back in the loop that asked for them.
#include <functional>
#include <vector>

namespace tk::detail {

class LaterQueue {
public:
    // wake asks the platform to call runReady soon, from its event loop.
    explicit LaterQueue(std::function<void()> wake) : wake_(std::move(wake)) {}

    void add(std::function<void()> task);
    void runReady();

    // Around a question: tasks asked for before it wait until it is answered.
    void enterModal() { ++nesting_; }
    void leaveModal();

private:
    struct Task {
        int nesting;
        std::function<void()> run;
    };
    std::function<void()> wake_;
    std::vector<Task> tasks_;
    int nesting_ = 0;
};

} // namespace tk::detail
