#pragma once
// Playing alone, the computer's side: told after every change who is to move, it times the
// computer's moves and asks the engine for them and for hints through the form's worker, one job
// at a time, for the game the form's record holds, which it reads and never writes; each result is
// checked against the game as it stands when it comes back, and a cell that still fits is handed
// back to the form. It knows nothing else of the form.
#include "computer/engine.h"
#include "rules/record.h"
#include "toolkit/control_array.h"
#include "toolkit/timer.h"
#include "toolkit/worker.h"
#include "window/move_job.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Opponent {
public:
    // Who is to move: no one before a board is set out or once it is full.
    enum class Mover { none, person, computer };
    using CellTaken = std::function<void(int cell)>;

    // The game's record, the form's timer and worker, and what to do with the computer's move and
    // with a hint.
    Opponent(const rules::Record& game, tk::Sole<tk::Timer>& pace, tk::Sole<tk::Worker>& thinker, CellTaken play,
             CellTaken showHint);

    // As the form loads: its timer and its worker are new, no job is out, and no game is told.
    void load();
    // A board is set out: the game it starts gets a seed of its own.
    void seedGame();
    // The game has changed: who is to move now, and whether the moves on the board changed. When
    // they did, or the mover is another, the computer's next move falls due one pause from now, or
    // none does; a change of strength, or of a seat not to move, times nothing afresh.
    void follow(Mover mover, bool moved);
    // The strongest's move for the person to move, handed back once it comes, if it still fits.
    void hint();

    rules::Strength strength() const { return game_.strength; }
    // The run's seed: from the system's random source, or a test's. Each game's seed is made
    // from it and the game's number in the run.
    std::uint64_t seed;
    std::uint64_t gameSeed() const { return gameSeed_; }
    // What the engine may spend on a move at a strength; tests spend less.
    computer::Effort (*effortOf)(rules::Strength) = computer::effortOf;

private:
    enum class Purpose { move, hint };
    struct Out {
        Purpose purpose;
        std::string job;
    };
    void paceTimer();
    void done(const std::string& result);
    void ask(Purpose purpose);
    // Whether a job for this purpose has a place in the game as it stands, and which job it is.
    bool fits(Purpose purpose) const;
    move_job::Job jobFor(Purpose purpose) const;

    const rules::Record& game_;
    tk::Sole<tk::Timer>& pace_;
    tk::Sole<tk::Worker>& thinker_;
    CellTaken play_, showHint_;
    Mover mover_ = Mover::none;
    std::uint64_t games_ = 0;
    std::uint64_t gameSeed_ = 0;
    std::optional<Out> out_;  // the job the worker is doing
    bool hintWanted_ = false; // asked for while the worker was busy with a job since outdated
};
