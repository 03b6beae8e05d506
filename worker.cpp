// The page's worker program: the computer's moves, worked out off the page's main thread.
#include "toolkit/application.h"
#include "window/move_job.h"

int main() { return tk::ServeJobs(&move_job::work); }
