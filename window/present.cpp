// The one way from a change of the game to what a player sees and hears. Every command changes
// the record and the balls, then calls present, which brings the rest up to date from them in one
// order, the same after every command: the menus, the balls' marks, the last move's ring, the
// completed lines' strokes, the keyboard's cursor, what is heard, the turn, the kept game and
// the computer's turn; then, when the moves changed, combos, which rewrites the scores and calls
// checkend last, since a finished game may reload the window there.
#include "rules/palette.h"
#include "rules/players.h"
#include "rules/scoring.h"
#include "rules/spoken.h"
#include "rules/strengths.h"
#include "toolkit/dialogs.h"
#include "toolkit/fatal.h"
#include "window/form1.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#ifdef NDEBUG
bool Form1::checksAgreement = false;
#else
bool Form1::checksAgreement = true;
#endif

void Form1::present(const Change& change, const char* commandFile, int commandLine)
{
    const Opponent::Mover toMove = mover();
    showMenus(toMove);
    if (boardReady()) {
        showMarks();
        showLastMove();
        showLines();
        showCursor();
    }
    for (const std::string& sentence : change.heard)
        Announce(sentence);
    if (boardReady())
        showTurn();
    keep();
    opponent_.follow(toMove, change.moves != Moves::same);
    if (checksAgreement)
        if (const std::string wrong = disagreement(); !wrong.empty()) {
            const std::string_view file = commandFile;
            const std::size_t ours = file.rfind("window/");
            tk::detail::misuse("the command at " + std::string(ours == file.npos ? file : file.substr(ours)) + ":" +
                               std::to_string(commandLine) + " left " + wrong);
        }
    if (!boardReady() || change.moves == Moves::same)
        return;
    if (change.moves == Moves::setOut) {
        countLines();
        AskAgain().Enabled(boardFull());
        return;
    }
    combos(); // the last step: nothing may follow it
}

void Form1::showMenus(Opponent::Mover toMove)
{
    // The commands that would do nothing now are not offered.
    const bool ready = boardReady();
    UndoItem().Enabled(ready && record_.undoneTo() != record_.played);
    RedoItem().Enabled(ready && record_.redoneTo() != record_.played);
    HintItem().Enabled(toMove == Opponent::Mover::person);
    // The aids are the board's, as its keys are; each check says what is shown.
    for (tk::Sole<tk::Menu>* aid : {&InitialsItem, &LastMoveItem, &LinesItem})
        (*aid)().Enabled(ready);
    InitialsItem().Checked(marksShown_);
    LastMoveItem().Checked(lastMoveShown());
    LinesItem().Checked(linesShown());
    for (int slot = 0; slot < rules::slotCount; ++slot)
        seatItem(slot)().Checked(record_.computer[slot]);
    for (const rules::StrengthRow& row : rules::strengths)
        strengthItem(row.strength).Checked(row.strength == record_.strength);
}

void Form1::showMarks()
{
    std::array<std::string, rules::slotCount> initials;
    if (marksShown_)
        for (int slot = 0; slot < rules::slotCount; ++slot)
            initials[slot] = tk::tr(rules::players[slot].initial);
    for (int cell = 0; cell < board::cells; ++cell) {
        tk::Shape& ball = Ball(cell);
        if (!marksShown_ && ball.Caption().empty())
            continue; // the common case, kept cheap: no marks, none shown
        const std::optional<int> owner = marksShown_ ? rules::ownerOf(Ball, cell) : std::nullopt;
        ball.Caption(owner ? initials[*owner] : std::string());
    }
}

void Form1::showLastMove()
{
    const bool shown = lastMoveShown() && record_.played > 0;
    if (shown)
        centre({&LastMove(), &LastMoveHalo()}, record_.moves[record_.played - 1].cell);
    LastMove().Visible(shown);
    LastMoveHalo().Visible(shown);
}

void Form1::showLines()
{
    if (!linesShown()) {
        for (int line = 0; line < rules::lineCount; ++line)
            Stroke(line).Visible(false);
        return;
    }
    const std::array<int, rules::lineCount> owners = rules::lineOwners(Ball);
    for (int line = 0; line < rules::lineCount; ++line) {
        tk::Line& stroke = Stroke(line);
        if (owners[line] >= 0)
            stroke.BorderColor(rules::players[owners[line]].lineColor);
        stroke.Visible(owners[line] >= 0);
    }
}

void Form1::showCursor()
{
    centre({&Cursor(), &CursorHalo()}, cursorCell_);
    Cursor().Visible(cursorShown_);
    CursorHalo().Visible(cursorShown_);
}

void Form1::centre(std::initializer_list<tk::Shape*> rings, int cell)
{
    const board::Point ball = board::ballBox(board::levelOf(cell), board::rowOf(cell), board::colOf(cell));
    const float size = Ball(cell).Width();
    for (tk::Shape* ring : rings) {
        const float left = ball.x - (ring->Width() - size) / 2, top = ball.y - (ring->Height() - size) / 2;
        if (ring->Left() == left && ring->Top() == top)
            continue; // a ring in its place is not repainted
        // Moved while hidden: repainted where it was and where it is, not across and then down.
        const bool shown = ring->Visible();
        ring->Visible(false);
        ring->Left(left);
        ring->Top(top);
        ring->Visible(shown);
    }
}

void Form1::showTurn()
{
    // Before the first move the label keeps its design's fill, as when the board first appeared.
    Turn().BackColor(record_.played ? rules::playerColor(record_.turn()) : palette::unplayed);
    Turn().Caption(tk::tr(rules::players[record_.turn()].turnText));
}

Opponent::Mover Form1::mover() const
{
    using Mover = Opponent::Mover;
    if (!boardReady() || boardFull())
        return Mover::none;
    return record_.computer[record_.turn()] ? Mover::computer : Mover::person;
}

bool Form1::computerToMove() const { return mover() == Opponent::Mover::computer; }

bool Form1::computerSeated() const
{
    const int seats = record_.players ? record_.players : rules::slotCount;
    return std::any_of(record_.computer.begin(), record_.computer.begin() + seats, [](bool seat) { return seat; });
}

bool Form1::boardFull() const { return rules::claimedCells(Ball) == board::cells; }

void Form1::combos()
{
    countLines();
    checkend();
}

void Form1::countLines()
{
    score = rules::countLines(Ball);
    for (int slot = 0; slot < rules::slotCount; ++slot)
        PlayerScore(slot).Caption(rules::scoreCaption(slot, score[slot]));
}

void Form1::checkend()
{
    if (!boardFull())
        return;
    const bool again = tk::MsgBox(rules::endPrompt(score), tk::vbYesNo, gameTitle) == tk::vbYes;
    forget(); // answered: a reload of the page no longer brings this game back
    if (again) {
        Unload();
        Show();
    } else {
        tk::End();
    }
}

std::string Form1::disagreement() const
{
    if (!boardReady())
        return record_.players ? "a record of a game with no board" : std::string();
    if (numplayers != record_.players)
        return "numplayers is " + std::to_string(numplayers) + ", the record's players " + std::to_string(record_.players);
    if (turn != record_.turn())
        return "turn is " + std::to_string(turn) + ", the record's " + std::to_string(record_.turn());
    for (int move = 0; move < record_.played; ++move) {
        const int cell = record_.moves[move].cell;
        if (rules::ownerOf(Ball, cell) != record_.slotOf(move))
            return "move " + std::to_string(move) + "'s cell " + std::to_string(cell) + " is not its player's ball";
    }
    return {};
}
