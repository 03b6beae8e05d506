#include "window/opponent.h"
#include "window/position.h"

#include <random>
#include <utility>

namespace {

constexpr std::uint64_t hintSeed = 0; // fixed: a position's hint is the same every time

// A game's seed: the run's and the game's number stirred together (splitmix64's finish), so
// that neighbouring games' seeds share nothing.
std::uint64_t stirred(std::uint64_t seed, std::uint64_t game)
{
    std::uint64_t z = seed + game * 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

// A run's seed from the system's random source, opened once: opening it costs more than the draw.
std::uint64_t freshSeed()
{
    static std::random_device source;
    return (std::uint64_t(source()) << 32) | source();
}

} // namespace

Opponent::Opponent(const rules::Record& game, tk::Sole<tk::Timer>& pace, tk::Sole<tk::Worker>& thinker, CellTaken play,
                   CellTaken showHint)
    : seed(freshSeed()), game_(game), pace_(pace), thinker_(thinker), play_(std::move(play)), showHint_(std::move(showHint))
{
}

void Opponent::load()
{
    out_.reset();
    hintWanted_ = false;
    mover_ = Mover::none;
    pace_().OnTimer([this] { paceTimer(); });
    thinker_().OnDone([this](const std::string& result) { done(result); });
}

void Opponent::seedGame()
{
    gameSeed_ = stirred(seed, ++games_);
}

void Opponent::follow(Mover mover, bool moved)
{
    if (!moved && mover == mover_)
        return;
    mover_ = mover;
    hintWanted_ = false;
    pace_().Enabled(false); // a move that falls due counts its pause from now
    pace_().Enabled(mover_ == Mover::computer);
}

void Opponent::hint()
{
    if (!fits(Purpose::hint))
        return;
    if (out_)
        hintWanted_ = true; // asked once the worker is free
    else
        ask(Purpose::hint);
}

void Opponent::paceTimer()
{
    pace_().Enabled(false);
    if (fits(Purpose::move) && !out_) // with a job out, its result, outdated, has the move asked for
        ask(Purpose::move);
}

void Opponent::ask(Purpose purpose)
{
    out_ = Out{purpose, move_job::write(jobFor(purpose))};
    thinker_().Run(out_->job);
}

bool Opponent::fits(Purpose purpose) const
{
    return mover_ == (purpose == Purpose::move ? Mover::computer : Mover::person);
}

move_job::Job Opponent::jobFor(Purpose purpose) const
{
    if (purpose == Purpose::move)
        return {positionOf(game_), effortOf(game_.strength), gameSeed_};
    return {positionOf(game_), effortOf(rules::strongest), hintSeed};
}

void Opponent::done(const std::string& result)
{
    if (!out_)
        return;
    const Out job = *std::exchange(out_, std::nullopt);
    if (fits(job.purpose) && job.job == move_job::write(jobFor(job.purpose))) {
        hintWanted_ = false;
        const std::optional<int> cell = move_job::cellOf(result);
        if (!cell)
            return; // no move: as when the engine refuses a position, nothing is claimed or shown
        (job.purpose == Purpose::move ? play_ : showHint_)(*cell); // the last thing: a move may end the game
        return;
    }
    // Outdated: the game has changed since it was asked for. What matters now is asked afresh.
    if (fits(Purpose::move) && !pace_().Enabled())
        ask(Purpose::move); // its pause has passed while the job was out
    else if (std::exchange(hintWanted_, false) && fits(Purpose::hint))
        ask(Purpose::hint);
}
