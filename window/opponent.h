#pragma once
// Playing alone, the computer's side: the seats it plays and its strength (held in the form's
// record), the pace of its moves, and the moves and hints asked of the engine through the form's
// worker, one job at a time, each result checked against the game as it stands when it comes back.
#include "computer/engine.h"
#include "rules/players.h"
#include "window/move_job.h"

#include <cstdint>
#include <optional>
#include <string>

class Form1;

class Opponent {
public:
    explicit Opponent(Form1& form);

    // As the form loads: its timer and its worker are new, and no job is out.
    void load();
    // A board is set out: a game with a seed of its own; a computer playing Blue moves first.
    void newGame();

    bool seated(int slot) const;
    void seat(int slot, bool computer);
    rules::Strength strength() const;
    void choose(rules::Strength strength);
    // Whether the player to move is the computer's; their presses and claim keys do nothing.
    bool toMove() const;
    // The game has changed: the computer's next move falls due one pause from now, or none does.
    void followTurn();
    // The strongest's move for the player to move, shown by the form once it comes, if it still fits.
    void hint();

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

    Form1& form_;
    std::uint64_t games_ = 0;
    std::uint64_t gameSeed_ = 0;
    std::optional<Out> out_;  // the job the worker is doing
    bool hintWanted_ = false; // asked for while the worker was busy with a job since outdated
};
