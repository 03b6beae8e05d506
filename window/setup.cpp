// Setting up a game: the player-count buttons as the window loads, a board of the count chosen,
// and a record's game set out on one (a game the page kept, or a test's).
#include "board/geometry.h"
#include "rules/lines.h"
#include "rules/scoring.h"
#include "window/form1.h"

#include <string>

void Form1::Form_Load()
{
    turn = 0;
    // No board and no moves; the computer's seats and strength stay from game to game.
    record_ = {.players = 0, .computer = record_.computer, .strength = record_.strength, .moves = {}, .played = 0};
    opponent_.load();
    AskAgain().OnTimer([this] {
        AskAgain().Enabled(false);
        checkend();
    });
    loadMenus();
    for (int i = 2; i <= 4; ++i) {
        if (i > 2)
            Players.Load(i);
        Players(i).Visible(true);
        Players(i).Top(200);
        Players(i).Left(100 * i - 150);
        Players(i).Caption(tk::tr(playerCounts[i - 2]));
        Players(i).BackColor(rules::playerColor(i - 1)); // the last player who joins
    }
    if (const std::optional<rules::Record> kept = keptRecord())
        replay(*kept);
    else
        present({});
}

void Form1::Players_Click(int Index)
{
    setOut(Index);
    present({.heard = {}, .moves = Moves::setOut});
}

void Form1::replay(const rules::Record& record)
{
    record_.computer = record.computer;
    record_.strength = record.strength;
    if (record.players) {
        setOut(record.players);
        for (int move = 0; move < record.played; ++move)
            rules::claimcell(Ball, *this, record.moves[move].cell);
        record_ = record;
    }
    present({.heard = {}, .moves = Moves::setOut});
}

void Form1::setOut(int players)
{
    numplayers = static_cast<std::int16_t>(players);
    for (int i = 2; i <= 4; ++i)
        Players(i).Visible(false);
    loadballs();
    loadlines();
    loadscore();
    loadStrokes();
    Turn().Visible(true);
    cursorCell_ = 0; // each game's cursor starts, hidden, on the first cell
    cursorShown_ = false;
    // Over the balls and the strokes: the last move's ring, then the cursor.
    for (tk::Shape* ring : {&LastMoveHalo(), &LastMove(), &Cursor(), &CursorHalo()})
        ring->ZOrder(0);
    SetFocus(); // the buttons that had it are gone: keys now reach the board
    record_.players = players;
    record_.moves.clear();
    record_.played = 0;
    opponent_.seedGame(); // a computer playing Blue moves first
}

void Form1::loadballs()
{
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r <= 3; ++r)
            for (int L = 0; L <= 3; ++L) {
                const int i = board::cellIndex(L, r, c);
                if (i > 0)
                    Ball.Load(i);
                const board::Point box = board::ballBox(L, r, c);
                Ball(i).Left(box.x);
                Ball(i).Top(box.y);
                Ball(i).Visible(false);
                Ball(i).ZOrder(0);
            }
}

namespace {
void place(tk::Line& line, board::Segment segment)
{
    line.X1(segment.from.x);
    line.X2(segment.to.x);
    line.Y1(segment.from.y);
    line.Y2(segment.to.y);
}
} // namespace

void Form1::loadlines()
{
    for (int k = 0; k <= 4; ++k)
        for (int L = 0; L <= 3; ++L) {
            // Five lines to each of four layers: k = 4 on L = 3 is the last, 19.
            const int i = k + 5 * L;
            if (i > 0)
                Vert.Load(i);
            place(Vert(i), board::vertLine(L, k));
            Vert(i).ZOrder(1); // while hidden, so that the line is painted once
            Vert(i).Visible(true);
            if (i > 0)
                Horiz.Load(i);
            place(Horiz(i), board::horizLine(L, k));
            Horiz(i).ZOrder(1);
            Horiz(i).Visible(true);
        }
    for (int a = 0; a <= 1; ++a)
        for (int b = 0; b <= 1; ++b) {
            const int i = 2 * a + b;
            if (i > 0)
                Depth.Load(i);
            place(Depth(i), board::depthLine(a, b));
            if (a == 0)
                Depth(i).ZOrder(0); // the front edges are drawn over the balls
            Depth(i).Visible(true);
        }
}

// A hidden stroke through each line's balls, over the balls and the cube's front edges.
void Form1::loadStrokes()
{
    for (int line = 0; line < rules::lineCount; ++line) {
        if (line > 0)
            Stroke.Load(line);
        const auto& cells = rules::lines[line];
        place(Stroke(line), {board::ballMiddle(cells.front()), board::ballMiddle(cells.back())});
        Stroke(line).ZOrder(0);
    }
}

void Form1::loadscore()
{
    for (int i = 0; i < rules::slotCount; ++i) {
        if (i > 0)
            PlayerScore.Load(i);
        PlayerScore(i).Top(8 + 32 * i);
        PlayerScore(i).Left(176);
        if (numplayers > i)
            PlayerScore(i).Visible(true);
        PlayerScore(i).BackColor(rules::playerColor(i));
        PlayerScore(i).Caption(rules::scoreCaption(i, 0));
    }
}
