#pragma once
// What the tournament's figures are judged against: each target with the rates it is judged on
// and their intervals, met or not, on the point estimates.
#include "bench/tournament/ratings.h"
#include "bench/tournament/standing.h"

#include <array>
#include <string>
#include <vector>

namespace tournament {

struct Verdict {
    std::string target, result;
    const char* met; // "yes", "no", "reported" or "not run"
};

std::vector<Verdict> judge(const std::vector<Standing>& standings, const std::vector<Rating>& ratings,
                           const std::array<std::vector<double>, kindCount>& secondsByKind);

} // namespace tournament
