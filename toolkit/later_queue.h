#pragma once
// Tasks for later: a task asked for in an event runs once control is back in the event loop,
// and one asked for before a question, whose loop runs inside an event, waits until the
// question is answered. A task may destroy the window whose event asked for it.
#include <functional>
#include <memory>
#include <vector>

namespace tk::detail {

class LaterQueue {
public:
    // wake asks the platform to call runReady soon, from its event loop.
    explicit LaterQueue(std::function<void()> wake) : wake_(std::move(wake)) {}

    void add(std::function<void()> task);
    // A task that runs only while no question is open, whenever it was asked for.
    void addOutsideQuestions(std::function<void()> task);
    // Destroys the object when a task asked for now would run; what still waits goes with the queue.
    void dispose(void* object, void (*destroy)(void*));
    void runReady();
    ~LaterQueue();

    // Around a question: tasks asked for before it wait until it is answered.
    void enterModal() { ++nesting_; }
    void leaveModal();
    bool modal() const { return nesting_ > 0; }

private:
    struct Task {
        int nesting;
        std::function<void()> run;
    };
    struct Disposal {
        int nesting;
        void* object;
        void (*destroy)(void*);
    };
    void disposeReady();
    std::function<void()> wake_;
    std::vector<Task> tasks_;
    std::vector<Disposal> disposals_; // apart from the tasks: a board's worth a session, unwrapped
    int nesting_ = 0;
};

// The program's one queue, woken through the platform's event loop (platform::post, which has
// it call platform::runPosted); questions bracket themselves in its enterModal and leaveModal.
LaterQueue& deferred();
void later(std::function<void()> task);

// Frees a platform object once control is back in the event loop: it may be the one whose
// event is running now.
template <class T> void freeLater(std::unique_ptr<T> object)
{
    deferred().dispose(object.release(), [](void* held) { delete static_cast<T*>(held); });
}

} // namespace tk::detail
