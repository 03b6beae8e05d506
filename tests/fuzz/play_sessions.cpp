// A fuzz target: each input is a session of play sent to a real Form1 through the toolkit —
// presses anywhere with any button, clicks on the player-count buttons and on every menu item,
// keys, answers to "Play again?", and the clock moved on for the computer's moves — checked
// after every event against a model of the game kept here, apart from the program's own code:
// its balls, labels, turn, menus' checks and record. The engine is asked for real, at each
// strength, with a small budget. tests/fuzz/deliver.h says which way the events go.
#include "board/geometry.h"
#include "tests/fuzz/deliver.h"
#include "tests/oracles.h"
#include "toolkit/dialogs.h"
#include "window/form1.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

[[noreturn]] void broken(const std::string& what)
{
    std::fprintf(stderr, "play session: %s\n", what.c_str());
    std::abort();
}

void expect(bool holds, const char* what)
{
    if (!holds)
        broken(what);
}

// For a report that takes words to build: built only when it is needed, since the checks run
// after every event of every session.
template <class Describe> void expectThat(bool holds, Describe describe)
{
    if (!holds)
        broken(describe());
}

// Each player's words as the window shows them, made once: the checks run after every event.
struct Words {
    std::string mark, turn, scoreBefore;
};
const std::array<Words, 4> words = [] {
    std::array<Words, 4> made;
    for (int s = 0; s < 4; ++s) {
        const std::string name = oracle::players[s].name;
        made[s] = {oracle::players[s].initial, name + "'s Turn", name + ": "};
    }
    return made;
}();
const std::string noMark;

constexpr int pace = 500;      // milliseconds from a change of the game to the computer's move
// The items the menus offer, in this order: the commands, the seats, the strengths, help, the
// aids (Initials, Last Move, Lines) and the zoom.
constexpr int firstSeat = 5, firstStrength = firstSeat + 4, firstHelp = firstStrength + rules::strengthCount;
constexpr int firstAid = firstHelp + 2, firstZoom = firstAid + 3, menuItems = firstZoom + 3;
constexpr int zoomSteps[] = {100, 125, 150, 200, 250, 300};

// A strength's effort with a small budget, so that thousands of sessions run a second.
computer::Effort smallEffort(rules::Strength strength)
{
    computer::Effort effort = computer::effortOf(strength);
    effort.playouts = std::min<std::int64_t>(effort.playouts, 8);
    effort.exactFree = std::min(effort.exactFree, 4);
    return effort;
}

// The board as an event found it: the moves on it and whose each cell is.
struct Board {
    int claims;
    std::array<int, 64> owner;
};

struct Model {
    struct Move {
        int cell;
        bool byComputer;
    };
    int players = 0; // 0: no board yet
    int claims = 0;  // the moves on the board
    std::array<int, 64> owner;
    std::vector<Move> moves; // those on the board, then those Undo took back, for Redo
    int cursor = 0; // the keyboard's cursor: where it is, and whether it shows
    bool cursorShown = false;
    Model() { owner.fill(-1); }

    void play(int cell, bool byComputer)
    {
        moves.resize(claims);
        moves.push_back({cell, byComputer});
        owner[cell] = claims++ % players;
    }
    void setTo(int played) // the board after the first `played` moves
    {
        owner.fill(-1);
        for (int move = 0; move < played; ++move)
            owner[moves[move].cell] = move % players;
        claims = played;
    }
};

// The cell one key moves the cursor to: level, row and column, each held within 0 to 3.
int steppedTo(int cell, std::int16_t code)
{
    int l = cell / 16, r = cell / 4 % 4, c = cell % 4;
    l += code == tk::vbKeyPageDown ? 1 : code == tk::vbKeyPageUp ? -1 : 0;
    r += code == tk::vbKeyDown ? 1 : code == tk::vbKeyUp ? -1 : 0;
    c += code == tk::vbKeyRight ? 1 : code == tk::vbKeyLeft ? -1 : 0;
    const auto hold = [](int v) { return v < 0 ? 0 : v > 3 ? 3 : v; };
    return 16 * hold(l) + 4 * hold(r) + hold(c);
}

struct Session {
    Form1 form;
    Model model;
    int answer = tk::vbYes;
    int asked = 0, ended = 0, notes = 0;
    bool marks = false; // the window's own, kept across its games
    // The last move's ring and the lines as the session set them, kept across the window's games;
    // until then they follow the game: shown while the computer holds a seat in play.
    std::optional<bool> lastMoveChosen, linesChosen;
    std::array<bool, 4> seats{}; // the computer's, kept across the window's games
    int strength = int(rules::firstStrength);
    bool hintAsked = false;
    std::string prompt;
    const std::vector<std::array<int, 4>>& lines;

    explicit Session(const std::vector<std::array<int, 4>>& lines) : lines(lines)
    {
        deliver::answerWith([this](const std::string& p, const std::string& title) {
            if (title != "Korvelle") { // How to Play or About: the computer waits meanwhile
                expect(title == "How to Play" || title == "About Korvelle", "a note's title");
                ++notes;
                const int shown = ballsShown();
                deliver::advance(3 * pace);
                expect(ballsShown() == shown, "the computer moved while a box was open");
                return true;
            }
            ++asked;
            prompt = p;
            return answer == tk::vbYes;
        });
        tk::OnEnd([this] { ++ended; });
        form.opponent().seed = 1;
        form.opponent().effortOf = smallEffort;
        form.Show();
    }
    ~Session()
    {
        deliver::answerWith(nullptr);
        tk::OnEnd(nullptr);
    }

    int ballsShown() const
    {
        int shown = 0;
        for (int cell = 0; form.boardReady() && cell < 64; ++cell)
            shown += form.Ball(cell).Visible();
        return shown;
    }

    bool everySeatComputer() const
    {
        for (int slot = 0; slot < model.players; ++slot)
            if (!seats[slot])
                return false;
        return true;
    }
    bool computerToMove() const { return model.players && seats[model.claims % model.players] && model.claims < 64; }
    bool computerSeated() const
    {
        for (int slot = 0; slot < model.players; ++slot)
            if (seats[slot])
                return true;
        return false;
    }
    bool lastMoveShown() const { return lastMoveChosen.value_or(computerSeated()); }
    bool linesShown() const { return linesChosen.value_or(computerSeated()); }

    std::array<int, 4> recount() const
    {
        std::array<int, 4> score{};
        for (const auto& line : lines) {
            const int who = model.owner[line[0]];
            if (who >= 0 && model.owner[line[1]] == who && model.owner[line[2]] == who && model.owner[line[3]] == who)
                ++score[who];
        }
        return score;
    }

    std::string result(const std::array<int, 4>& score) const
    {
        for (int s = 0; s < 4; ++s) {
            int beaten = 0;
            for (int o = 0; o < 4; ++o)
                beaten += o != s && score[s] > score[o];
            if (beaten == 3)
                return std::string(oracle::players[s].name) + " won.";
        }
        return "It was a tie.";
    }

    void press(float x, float y, std::int16_t button, std::int16_t shift)
    {
        const Board before{model.claims, model.owner};
        const int askedBefore = asked;
        const std::optional<int> expected = oracle::cellAt(x, y);
        deliver::press(form, x, y, button, shift);

        if (!model.players || computerToMove()) {
            expect(asked == askedBefore, "a press before the board, or on the computer's turn, asked a question");
            return;
        }
        model.cursorShown = false; // a press hides it, where it is
        claimed(before, askedBefore, expected);
    }

    void key(std::int16_t code, std::int16_t shift, bool repeat)
    {
        const Board before{model.claims, model.owner};
        const int askedBefore = asked;
        deliver::key(form, code, shift, repeat);
        const bool claimKey = code == tk::vbKeyReturn || code == tk::vbKeySpace;
        if (!model.players || (shift & tk::vbCtrlMask) || (claimKey && repeat) || (claimKey && computerToMove())) {
            expect(asked == askedBefore, "a key that is not the game's asked a question");
            return; // and the checks find nothing changed
        }
        if (!model.cursorShown) {
            model.cursorShown = true;
            return;
        }
        if (!claimKey) {
            model.cursor = steppedTo(model.cursor, code);
            return;
        }
        claimed(before, askedBefore, model.cursor);
    }

    void type(char32_t character, std::int16_t shift)
    {
        deliver::type(form, character, shift);
        if (!model.players || (shift & tk::vbCtrlMask))
            return;
        if (character == U'm' || character == U'M')
            marks = !marks;
        if (character == U'l' || character == U'L')
            linesChosen = !linesShown();
    }

    // After a move at the expected cell, or at none: what the form did, into the model.
    void claimed(const Board& before, int askedBefore, std::optional<int> expected)
    {
        if (asked != askedBefore) { // the board filled: find the last cell from the model
            int last = -1;
            for (int cell = 0; cell < 64; ++cell)
                last = before.owner[cell] < 0 ? cell : last;
            expect(before.claims == 63 && last >= 0, "a question before the board was full");
            expect(expected == last, "the last press claimed another cell");
            model.play(last, false);
            ended_();
            return;
        }
        int claimed = -1;
        for (int cell = 0; cell < 64; ++cell)
            if (before.owner[cell] < 0 && form.Ball(cell).Visible()) {
                expect(claimed < 0, "one press claimed two cells");
                claimed = cell;
            }
        const bool free = expected && before.owner[*expected] < 0;
        expect(claimed == (free ? *expected : -1), "the press claimed the wrong cell");
        if (claimed >= 0)
            model.play(claimed, false);
    }

    // The board is full and the question asked: its text, then the answer's outcome.
    void ended_()
    {
        const auto score = recount();
        expectThat(prompt == result(score) + "\nPlay again?", [&] { return "the question's text: " + prompt; });
        if (answer == tk::vbYes)
            model = Model();
        else
            expect(ended == 1, "No did not end the program");
    }

    // What the computer did while the events were handled and the clock moved: each move the record
    // gained is the computer's, on its own seat's turn, at a free cell (check finds its ball); a
    // hint shows the cursor on a free cell.
    void computerMoves(int askedBefore)
    {
        if (ended || !model.players)
            return;
        if (asked != askedBefore) { // its move filled the board
            expect(computerToMove() && model.claims == 63, "the computer's move asked a question before the board was full");
            int last = -1;
            for (int cell = 0; cell < 64; ++cell)
                last = model.owner[cell] < 0 ? cell : last;
            model.play(last, true);
            ended_();
            return;
        }
        const rules::Record& record = form.record();
        while (model.claims < record.played) {
            const int cell = record.moves[model.claims].cell;
            expectThat(computerToMove(), [&] { return "a move at cell " + std::to_string(cell) + " for a person's seat"; });
            expect(model.owner[cell] < 0, "the computer claimed a taken cell");
            model.play(cell, true);
        }
        if (hintAsked && form.Cursor().Visible() && (!model.cursorShown || form.cursorCell() != model.cursor)) {
            expect(!computerToMove() && model.owner[form.cursorCell()] < 0, "a hint on a taken cell or the computer's turn");
            model.cursor = form.cursorCell();
            model.cursorShown = true;
            hintAsked = false;
        }
    }

    // A menu item clicked: the Game menu's commands, the computer's seats and strengths, help, zoom.
    void menu(int which)
    {
        if (!form.Loaded())
            return;
        std::array<tk::Menu*, menuItems> items{&form.NewGameItem(), &form.UndoItem(), &form.RedoItem(),
                                               &form.HintItem(), &form.QuitItem()};
        for (int slot = 0; slot < 4; ++slot)
            items[firstSeat + slot] = &form.seatItem(slot)();
        for (int each = 0; each < rules::strengthCount; ++each)
            items[firstStrength + each] = &form.StrengthItem(each);
        items[firstHelp] = &form.HowToPlayItem();
        items[firstHelp + 1] = &form.AboutItem();
        items[firstAid] = &form.InitialsItem();
        items[firstAid + 1] = &form.LastMoveItem();
        items[firstAid + 2] = &form.LinesItem();
        items[firstZoom] = &form.ZoomInItem();
        items[firstZoom + 1] = &form.ZoomOutItem();
        items[firstZoom + 2] = &form.ActualSizeItem();
        const int askedBefore = asked;
        if (!deliver::click(*items[which]))
            return;
        if (which == 0) {
            model = Model();
        } else if (which == 1) {
            undo();
        } else if (which == 2) {
            redo(askedBefore);
        } else if (which == 3) {
            hintAsked = hintAsked || (model.players && !computerToMove());
        } else if (which == 4) {
            expect(ended == 1, "Quit did not end the program");
        } else if (which < firstStrength) {
            seats[which - firstSeat] = !seats[which - firstSeat];
        } else if (which < firstHelp) {
            strength = which - firstStrength;
        } else if (which >= firstZoom) {
            // The game's places stay logical: the checks after every event see nothing of it.
            expect(std::find(std::begin(zoomSteps), std::end(zoomSteps), form.Zoom()) != std::end(zoomSteps), "a zoom off its steps");
            expect(which != firstZoom + 2 || form.Zoom() == 100, "Actual Size left a zoom");
        } else if (which >= firstAid && model.players) { // the aids are the board's
            if (which == firstAid)
                marks = !marks;
            else if (which == firstAid + 1)
                lastMoveChosen = !lastMoveShown();
            else
                linesChosen = !linesShown();
        }
    }

    void undo()
    {
        if (!model.players || model.claims == 0)
            return;
        int to = model.claims - 1;
        if (!everySeatComputer()) // back to the last person's move, if there is one
            while (to >= 0 && model.moves[to].byComputer)
                --to;
        if (to < 0)
            return;
        model.setTo(to);
    }

    void redo(int askedBefore)
    {
        if (!model.players || model.claims == int(model.moves.size()))
            return;
        int to = model.claims + 1;
        while (!everySeatComputer() && to < int(model.moves.size()) && model.moves[to].byComputer)
            ++to;
        model.setTo(to);
        if (asked != askedBefore) {
            expect(model.claims == 64, "Redo asked a question before the board was full");
            ended_();
        }
    }

    void click(int players)
    {
        if (!form.Loaded() || form.boardReady() || !form.Players(players).Visible())
            return; // only buttons that are shown can be clicked
        deliver::click(form.Players(players));
        model = Model();
        model.players = players;
        hintAsked = false;
    }

    void check()
    {
        if (ended)
            return;
        expect(form.Loaded(), "the window is gone");
        for (int slot = 0; slot < 4; ++slot)
            expect(form.seatItem(slot)().Checked() == seats[slot], "a seat's check");
        for (int each = 0; each < rules::strengthCount; ++each)
            expect(form.StrengthItem(each).Checked() == (each == strength), "a strength's check");
        const rules::Record& record = form.record();
        expect(record.players == model.players && record.computer == seats && int(record.strength) == strength,
               "the record's players, seats or strength");
        if (!model.players) {
            expect(!form.boardReady() && form.Ball.Count() == 1, "a board before any choice");
            expect(!form.UndoItem().Enabled() && !form.RedoItem().Enabled() && !form.HintItem().Enabled(),
                   "a command offered before a board");
            expect(form.values().turn == 0, "turn before a game");
            for (int i = 2; i <= 4; ++i)
                expect(form.Players(i).Visible(), "a player-count button is hidden");
            return;
        }
        expect(form.values().numplayers == model.players, "numplayers");
        expect(record.played == model.claims && record.moves.size() == model.moves.size(), "the record's length");
        for (std::size_t move = 0; move < model.moves.size(); ++move)
            expectThat(record.moves[move].cell == model.moves[move].cell && record.moves[move].byComputer == model.moves[move].byComputer,
                       [&] { return "the record's move " + std::to_string(move); });
        expect(form.Turn().Caption() == words[model.claims % model.players].turn, "the turn's caption");
        expect(form.Cursor().Visible() == model.cursorShown && form.CursorHalo().Visible() == model.cursorShown,
               "the cursor's showing");
        const board::Point ringed = board::ballBox(model.cursor / 16, model.cursor / 4 % 4, model.cursor % 4);
        expectThat(form.Cursor().Left() == ringed.x - 3.5f && form.Cursor().Top() == ringed.y - 3.5f,
                   [&] { return "the cursor is not at cell " + std::to_string(model.cursor); });
        expect(form.values().turn >= 0 && form.values().turn < model.players, "turn out of range");
        expect(form.values().turn == model.claims % model.players, "turn out of order");
        std::array<int, 4> owned{};
        for (int cell = 0; cell < 64; ++cell) {
            const int who = model.owner[cell];
            const tk::Shape& ball = form.Ball(cell);
            expectThat(ball.Visible() == (who >= 0), [&] { return "cell " + std::to_string(cell) + " claimed wrongly"; });
            expectThat(ball.Caption() == (who >= 0 && marks ? words[who].mark : noMark),
                       [&] { return "cell " + std::to_string(cell) + " mark"; });
            if (who >= 0) {
                expectThat(ball.BackColor() == oracle::players[who].color, [&] { return "cell " + std::to_string(cell) + " colour"; });
                ++owned[who];
            }
        }
        for (int s = 1; s < 4; ++s)
            expect(owned[s] <= owned[s - 1] && owned[s] >= (s < model.players ? owned[0] - 1 : 0),
                   "cells owned out of the order of play");
        aids();
        if (model.claims == 0)
            return; // nothing has been counted yet
        const auto score = recount();
        int sum = 0;
        for (int s = 0; s < 4; ++s) {
            expectThat(form.values().score[s] == score[s], [&] { return "score of " + std::string(oracle::players[s].name); });
            expectThat(form.PlayerScore(s).Caption() == words[s].scoreBefore + std::to_string(score[s]),
                       [&] { return "caption of " + std::string(oracle::players[s].name); });
            sum += form.values().score[s];
        }
        expect(sum <= 76, "more than 76 lines");
    }

    // What the menus offer, and the aids over the board, each as a mask: the strokes shown are the
    // model's completed lines, the ring is round its last move, and each View item's check says so.
    void aids()
    {
        const bool undoable = model.claims > 0 && (everySeatComputer() || [&] {
                                  for (int move = 0; move < model.claims; ++move)
                                      if (!model.moves[move].byComputer)
                                          return true;
                                  return false;
                              }());
        expect(form.UndoItem().Enabled() == undoable, "Undo offered or not as it would do something");
        expect(form.RedoItem().Enabled() == (model.claims < int(model.moves.size())), "Redo offered or not");
        expect(form.HintItem().Enabled() == (!computerToMove() && model.claims < 64), "Hint offered or not");
        expect(form.InitialsItem().Checked() == marks && form.LastMoveItem().Checked() == lastMoveShown() &&
                   form.LinesItem().Checked() == linesShown(),
               "a View item's check");

        const Lines drawn = strokesShown(), expected = linesShown() ? completed() : Lines();
        expectThat(drawn == expected, [&] { return "strokes shown " + drawn.to_string() + ", lines completed " + expected.to_string(); });
        const bool ringed = lastMoveShown() && model.claims > 0;
        expect(form.LastMove().Visible() == ringed && form.LastMoveHalo().Visible() == ringed, "the last move's ring shown");
        if (ringed) {
            const oracle::Corner ball = oracle::ballCorner(model.moves[model.claims - 1].cell);
            const tk::Shape& ring = form.LastMove();
            expect(ring.Left() + (ring.Width() - 1) / 2 == ball.x + 12 && ring.Top() + (ring.Height() - 1) / 2 == ball.y + 12,
                   "the last move's ring is round another cell");
        }
    }

    // Each of the model's lines by a bit, in the order of `lines`, set where one player holds it all.
    using Lines = std::bitset<76>;
    Lines completed() const
    {
        Lines mask;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& line = lines[i];
            const int who = model.owner[line[0]];
            if (who >= 0 && model.owner[line[1]] == who && model.owner[line[2]] == who && model.owner[line[3]] == who)
                mask.set(i);
        }
        return mask;
    }

    // The window's strokes shown, by the bit of the model's line each runs through: found once, by
    // its ends on the middles of the line's end balls.
    Lines strokesShown()
    {
        if (strokeLine.empty()) {
            const auto middle = [](int cell) {
                const oracle::Corner ball = oracle::ballCorner(cell);
                return std::pair<float, float>(ball.x + 12.f, ball.y + 12.f);
            };
            for (int stroke = 0; stroke < 76; ++stroke) {
                const tk::Line& drawn = form.Stroke(stroke);
                const std::pair<float, float> from{drawn.X1(), drawn.Y1()}, to{drawn.X2(), drawn.Y2()};
                int found = -1;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const auto a = middle(lines[i].front()), b = middle(lines[i].back());
                    if ((from == a && to == b) || (from == b && to == a))
                        found = int(i);
                }
                expectThat(found >= 0, [&] { return "stroke " + std::to_string(stroke) + " runs through no line"; });
                strokeLine.push_back(found);
            }
        }
        Lines mask;
        for (int stroke = 0; stroke < 76; ++stroke)
            if (form.Stroke(stroke).Visible())
                mask.set(strokeLine[stroke]);
        return mask;
    }
    std::vector<int> strokeLine; // each stroke's line in `lines`

    // The window's record replayed in a window of its own shows the model's board.
    void replayed() const
    {
        if (ended || !model.players || !form.Loaded())
            return;
        Form1 again;
        again.Show();
        again.replay(form.record());
        for (int cell = 0; cell < 64; ++cell) {
            const int who = model.owner[cell];
            expectThat(again.Ball(cell).Visible() == (who >= 0) && (who < 0 || again.Ball(cell).BackColor() == oracle::players[who].color),
                       [&] { return "the replayed record's cell " + std::to_string(cell); });
        }
        expect(again.Turn().Caption() == form.Turn().Caption() && again.Turn().BackColor() == form.Turn().BackColor(),
               "the replayed record's turn");
        again.Unload();
    }
};

float floatAt(const uint8_t* data)
{
    float v;
    std::memcpy(&v, data, sizeof v);
    return v;
}

// Any button, the back button for every other one.
const std::int16_t buttons[] = {tk::vbLeftButton, tk::vbRightButton, tk::vbMiddleButton, 0};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The window checks its game values against the record and the balls after every command.
    static const bool started = (deliver::start(), Form1::checksAgreement = true, true);
    (void)started;
    static const std::vector<std::array<int, 4>> lines = oracle::straightLines();
    if (lines.size() != 76)
        broken("the model's lines");

    {
        Session session(lines);
        size_t at = 0;
        const auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
        while (at < size && !session.ended) {
            const uint8_t op = next();
            const std::int16_t button = buttons[op >> 4 & 3];
            const std::int16_t keys = op >> 6; // Shift, Ctrl, or both
            const int askedBefore = session.asked;
            switch (op % 9) {
            case 0: { // a press on a cell's middle
                const int cell = next() % 64;
                const board::Point middle = board::cellMiddle(cell);
                session.press(float(middle.x), float(middle.y), button, keys);
                break;
            }
            case 1: { // anywhere at all, NaN and infinities included
                if (size - at < 8) { // the input ends here, and the session with it
                    at = size;
                    break;
                }
                const float x = floatAt(data + at), y = floatAt(data + at + 4);
                at += 8;
                session.press(x, y, button, keys);
                break;
            }
            case 2: { // a whole pixel in and around the window
                const int x = int(next()) * 2 - 60, y = int(next()) * 2 - 40;
                session.press(float(x), float(y), button, keys);
                break;
            }
            case 3:
                session.click(2 + next() % 3);
                break;
            case 4:
                session.answer = next() & 1 ? tk::vbYes : tk::vbNo;
                break;
            case 5: { // a key the board takes, held or not
                static constexpr std::int16_t codes[] = {tk::vbKeyReturn, tk::vbKeySpace,  tk::vbKeyPageUp,
                                                         tk::vbKeyPageDown, tk::vbKeyLeft, tk::vbKeyUp,
                                                         tk::vbKeyRight,  tk::vbKeyDown};
                const uint8_t which = next();
                session.key(codes[which % 8], keys, (which & 8) != 0);
                break;
            }
            case 6: // a character typed: m, M, l, L, or another
                session.type(U"mMx lL"[next() % 6], keys);
                break;
            case 7:
                session.menu(next() % menuItems);
                break;
            case 8: // the clock moved on, at most one pause: the computer makes one move at most
                deliver::advance(1 + next() * 2 % pace);
                session.computerMoves(askedBefore);
                break;
            }
            const int askedNow = session.asked;
            deliver::returnToTheEventLoop();
            session.computerMoves(askedNow); // a hint's or a move's result, handed on there
            session.check();
        }
        session.replayed();
    }
    deliver::returnToTheEventLoop();
    return 0;
}
