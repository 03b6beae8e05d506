/*
 * Gives a job to the platform's worker and brings its result back to the handler, one at a time.
 * Run passes the job on, and the result arrives in finished(), which either queues itself for
 * later or clears busy_ and calls the handler. Callbacks hold a weak copy of alive_, so one that
 * outlasts the Worker does nothing.
 */
#include "toolkit/worker.h"
#include "toolkit/fatal.h"
#include "toolkit/form_window.h"
#include "toolkit/later_queue.h"
#include "toolkit/platform.h"

#include <utility>

namespace tk {

Worker::Worker(detail::FormWindow& window, const Design& design) : window_(window), does_(design.Does)
{
    platformWorker_ = platform::makeWorker(design.Does, [this, alive = std::weak_ptr<bool>(alive_)](std::string result) {
        if (!alive.expired())
            finished(std::move(result));
    });
}

Worker::~Worker()
{
    // Freed once control is back in the event loop: the Done event may unload the form.
    detail::freeLater(std::move(platformWorker_));
}

void Worker::Run(const std::string& job)
{
    if (!does_)
        detail::misuse("a worker with nothing to do is given a job");
    if (busy_)
        detail::misuse("a worker is given a job before it has done the last one");
    busy_ = true;
    running_ = true;
    platformWorker_->run(job);
    running_ = false;
}

void Worker::finished(std::string result)
{
    // A worker from workHere answers inside run(), while running_ is still true, so its result is
    // queued here first. The queued call makes the same test again, and busy_ stays true
    // meanwhile.
    if (running_ || detail::deferred().modal()) {
        detail::deferred().addOutsideQuestions([this, alive = std::weak_ptr<bool>(alive_), result = std::move(result)] {
            if (!alive.expired())
                finished(result);
        });
        return;
    }
    // Cleared before the handler is called, so that the handler can Run the next job.
    busy_ = false;
    if (!handler_ || !window_.takesInput())
        return; // after End the result is dropped
    const std::function<void(const std::string&)> handler = handler_; // the handler may unload the form, and this worker
    handler(result);
}

namespace {
class WorkHere final : public platform::Worker {
public:
    WorkHere(Work does, platform::WorkDone done) : does_(does), done_(std::move(done)) {}
    void run(const std::string& job) override { done_(does_(job)); }

private:
    Work does_;
    platform::WorkDone done_;
};
} // namespace

std::unique_ptr<platform::Worker> platform::workHere(Work does, WorkDone done)
{
    return std::make_unique<WorkHere>(does, std::move(done));
}

} // namespace tk
