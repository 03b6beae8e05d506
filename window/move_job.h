#pragma once
// The computer's move as a worker's job (tk::Worker), in one line of text: a position, the effort
// to spend and a seed; its result names the cell chosen. The window writes the job and reads the
// result; the work between them runs where the toolkit puts it, on the page in a worker program
// that links this file and the engine alone.
#include "computer/engine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace move_job {

struct Job {
    computer::Position position;
    computer::Effort effort;
    std::uint64_t seed = 0;
};

std::string write(const Job& job);
// The job a text writes, if it is one.
std::optional<Job> read(const std::string& text);

// The work: the job read and the engine asked. The result names the cell chosen, or says why
// there is none: the text is no job, or the engine refused the position.
std::string work(const std::string& job);
// The cell a result names, if it names one.
std::optional<int> cellOf(const std::string& result);

} // namespace move_job
