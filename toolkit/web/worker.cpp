#include "toolkit/platform.h"

#include <emscripten.h>

#include <map>
#include <string>
#include <utility>

namespace tk {

namespace {
// The page's worker, one for every Worker control, does the jobs; the work it does is its own.
EM_JS(void, makeJobs, (int id), { Module.korvelle.makeWorker(id); });
EM_JS(void, giveJob, (int id, const char* job), { Module.korvelle.runJob(id, UTF8ToString(job)); });
EM_JS(void, dropJobs, (int id), { Module.korvelle.dropWorker(id); });

class PageWorker;
std::map<int, PageWorker*> workers; // by their numbers in page.js
int lastId = 0;

class PageWorker final : public platform::Worker {
public:
    explicit PageWorker(platform::WorkDone done) : done(std::move(done)), id_(++lastId)
    {
        workers[id_] = this;
        makeJobs(id_);
    }
    ~PageWorker() override
    {
        dropJobs(id_);
        workers.erase(id_);
    }
    void run(const std::string& job) override { giveJob(id_, job.c_str()); }

    platform::WorkDone done;

private:
    int id_;
};
} // namespace

std::unique_ptr<platform::Worker> platform::makeWorker(Work, WorkDone done)
{
    return std::make_unique<PageWorker>(std::move(done));
}

} // namespace tk

// The page calls these only while no call into the program awaits a question.
extern "C" EMSCRIPTEN_KEEPALIVE void korvelle_done(int id, const char* result)
{
    const auto found = tk::workers.find(id);
    if (found == tk::workers.end())
        return;
    const tk::platform::WorkDone done = found->second->done; // the result may unload its form
    done(result);
}

extern "C" EMSCRIPTEN_KEEPALIVE void korvelle_worker_failed(const char* why)
{
    tk::platform::fatal(tk::platform::startFailure, std::string("cannot start its worker: ") + why);
}
