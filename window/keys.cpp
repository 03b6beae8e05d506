#include "board/cursor.h"
#include "rules/spoken.h"
#include "window/form1.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {
// Chords with these are the desktop's or the browser's, not the game's.
constexpr std::int16_t foreignChord = tk::vbCtrlMask | tk::vbAltMask | tk::vbMetaMask;

constexpr std::pair<std::int16_t, board::Step> stepKeys[] = {
    {tk::vbKeyLeft, board::Step::left}, {tk::vbKeyRight, board::Step::right},
    {tk::vbKeyUp, board::Step::rear},   {tk::vbKeyDown, board::Step::front},
    {tk::vbKeyPageUp, board::Step::up}, {tk::vbKeyPageDown, board::Step::down},
};
constexpr std::int16_t claimKeys[] = {tk::vbKeyReturn, tk::vbKeySpace};
constexpr std::u32string_view markKeys = U"mM"; // show or hide the marks

std::optional<board::Step> stepFor(std::int16_t key)
{
    for (const auto& [code, step] : stepKeys)
        if (code == key)
            return step;
    return std::nullopt;
}
} // namespace

// Built from the same tables the handlers read, so a key added to one of them is also kept from
// the page.
tk::Keys Form1::boardKeys()
{
    tk::Keys keys{{std::begin(claimKeys), std::end(claimKeys)}, std::u32string(markKeys)};
    for (const auto& [code, step] : stepKeys)
        keys.codes.push_back(code);
    return keys;
}

void Form1::Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift, bool Repeat)
{
    if (!boardReady() || (Shift & foreignChord))
        return; // before the board exists, keys work the buttons
    const bool claimKey = std::find(std::begin(claimKeys), std::end(claimKeys), KeyCode) != std::end(claimKeys);
    const std::optional<board::Step> step = stepFor(KeyCode);
    // A step key goes on working while held; a claim key counts only on its first press.
    if (!(claimKey && !Repeat) && !step)
        return; // a held Enter must not run on into the question a last claim asks
    // While opponent_.toMove() holds, a claim key is dropped before it can even show the cursor,
    // but step keys still move it.
    if (claimKey && opponent_.toMove())
        return;
    if (!Cursor().Visible()) {
        // The first key only shows where the cursor is.
        Cursor().Visible(true);
        CursorHalo().Visible(true);
    } else if (step) {
        placeCursor(board::stepped(cursorCell_, *step));
    } else {
        claim(cursorCell_);
        // Leaves before the cell's state is announced, which is for showing or moving the cursor.
        return;
    }
    Announce(rules::cellState(Ball, cursorCell_)); // at an edge too: where it stays
}

void Form1::placeCursor(int cell)
{
    cursorCell_ = cell;
    const board::Point ball = board::ballBox(board::levelOf(cell), board::rowOf(cell), board::colOf(cell));
    const float size = Ball(cell).Width();
    const auto centre = [&](tk::Shape& ring) {
        // Half the difference in size goes on each side, so ring and ball share a centre. With the
        // design's sizes, the ring of 32 starts (32 - 25) / 2 = 3.5 before the ball, and the halo
        // of 28 starts 1.5 before it.
        ring.Left(ball.x - (ring.Width() - size) / 2);
        ring.Top(ball.y - (ring.Height() - size) / 2);
    };
    centre(Cursor());
    centre(CursorHalo());
}

void Form1::Form_KeyPress(char32_t Character, std::int16_t Shift)
{
    if (boardReady() && !(Shift & foreignChord) && markKeys.find(Character) != markKeys.npos)
        showMarks(!marksShown_);
}

// High contrast shows the marks as it comes; they stay as it goes, and M turns them over.
void Form1::Form_AppearanceChanged()
{
    const bool came = tk::PrefersMoreContrast() && !moreContrast_;
    moreContrast_ = tk::PrefersMoreContrast();
    if (!came)
        return;
    if (boardReady())
        showMarks(true);
    else
        marksShown_ = true;
}

// Goes through the whole board, but changes only claimed balls; hiding the marks empties their
// captions.
void Form1::showMarks(bool shown)
{
    marksShown_ = shown;
    for (int cell = 0; cell < board::cells; ++cell)
        if (const std::optional<int> owner = rules::ownerOf(Ball, cell))
            Ball(cell).Caption(shown ? tk::tr(rules::players[*owner].initial) : std::string());
}

// Marks a single ball, and must come after its cell is claimed, since the owner is read from the
// ball itself.
void Form1::markBall(int cell)
{
    if (!marksShown_)
        return;
    if (const std::optional<int> owner = rules::ownerOf(Ball, cell))
        Ball(cell).Caption(tk::tr(rules::players[*owner].initial));
}
