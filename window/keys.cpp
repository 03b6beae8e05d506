#include "board/cursor.h"
#include "rules/spoken.h"
#include "window/form1.h"

#include <optional>
#include <string>

namespace {
// Chords with these are the desktop's or the browser's, not the game's.
constexpr std::int16_t foreignchord = tk::vbCtrlMask | tk::vbAltMask | tk::vbMetaMask;

std::optional<board::Step> stepfor(std::int16_t key)
{
    switch (key) {
    case tk::vbKeyLeft: return board::Step::left;
    case tk::vbKeyRight: return board::Step::right;
    case tk::vbKeyUp: return board::Step::rear;
    case tk::vbKeyDown: return board::Step::front;
    case tk::vbKeyPageUp: return board::Step::up;
    case tk::vbKeyPageDown: return board::Step::down;
    default: return std::nullopt;
    }
}
} // namespace

void Form1::Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift, bool Repeat)
{
    if (!boardready() || (Shift & foreignchord))
        return; // before the board exists, keys work the buttons
    const bool claimkey = KeyCode == tk::vbKeyReturn || KeyCode == tk::vbKeySpace;
    const std::optional<board::Step> step = stepfor(KeyCode);
    if (!(claimkey && !Repeat) && !step)
        return; // a held Enter must not run on into the question a last claim asks
    if (!Cursor().Visible()) {
        // The first key only shows where the cursor is.
        Cursor().Visible(true);
        CursorHalo().Visible(true);
    } else if (step) {
        placecursor(board::stepped(cursorcell, *step));
    } else {
        claim(cursorcell);
        return;
    }
    Announce(rules::cellstate(Ball, cursorcell)); // at an edge too: where it stays
}

void Form1::placecursor(int cell)
{
    cursorcell = cell;
    const board::Point ball = board::ballbox(board::levelof(cell), board::rowof(cell), board::colof(cell));
    const float size = Ball(cell).Width();
    const auto centre = [&](tk::Shape& ring) {
        ring.Left(ball.x - (ring.Width() - size) / 2);
        ring.Top(ball.y - (ring.Height() - size) / 2);
    };
    centre(Cursor());
    centre(CursorHalo());
}

void Form1::Form_KeyPress(char32_t Character, std::int16_t Shift)
{
    if (boardready() && !(Shift & foreignchord) && (Character == U'm' || Character == U'M'))
        showmarks(!marksshown);
}

void Form1::showmarks(bool shown)
{
    marksshown = shown;
    for (int cell = 0; cell < board::cells; ++cell)
        if (const std::optional<int> owner = rules::ownerof(Ball, cell))
            Ball(cell).Caption(shown ? std::string(rules::players[*owner].initial) : std::string());
}
