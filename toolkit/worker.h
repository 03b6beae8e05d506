#pragma once
#include "toolkit/plain.h"

#include <functional>
#include <memory>
#include <string>

namespace tk {

namespace detail {
class FormWindow;
} // namespace detail
namespace platform {
class Worker;
} // namespace platform

struct WorkerDesign {
    Work Does = nullptr;
};

// A control of the form's design with no face that does one job at a time away from the events:
// Run hands it a job, and its Done event brings the result back from the event loop, never
// inside Run. The page does the job in a Web Worker, a program of its own (ServeJobs, in
// toolkit/application.h); the other platforms do it on the event loop's thread. A result waits
// while a question is open, and is dropped once the form unloads or after End. Running a job
// before the last one is done, or with nothing to do, ends the program with a report.
class Worker final {
public:
    using Design = WorkerDesign;
    Worker(detail::FormWindow& window, const Design& design);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    void Run(const std::string& job);
    // From Run until the Done event.
    bool Busy() const { return busy_; }
    void OnDone(std::function<void(const std::string& result)> handler) { handler_ = std::move(handler); }

private:
    void finished(std::string result);

    detail::FormWindow& window_;
    Work does_;
    bool busy_ = false;
    bool running_ = false; // inside Run: a result that comes now is delivered later
    // Gone with this worker: a result that comes later sees it through a weak copy.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::function<void(const std::string&)> handler_;
    std::unique_ptr<platform::Worker> platformWorker_;
};

} // namespace tk
