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
constexpr std::int16_t foreignchord = tk::vbCtrlMask | tk::vbAltMask | tk::vbMetaMask;

constexpr std::pair<std::int16_t, board::Step> stepkeys[] = {
    {tk::vbKeyLeft, board::Step::left}, {tk::vbKeyRight, board::Step::right},
    {tk::vbKeyUp, board::Step::rear},   {tk::vbKeyDown, board::Step::front},
    {tk::vbKeyPageUp, board::Step::up}, {tk::vbKeyPageDown, board::Step::down},
};
constexpr std::int16_t claimkeys[] = {tk::vbKeyReturn, tk::vbKeySpace};
constexpr std::u32string_view markkeys = U"mM"; // show or hide the marks

std::optional<board::Step> stepfor(std::int16_t key)
{
    for (const auto& [code, step] : stepkeys)
        if (code == key)
            return step;
    return std::nullopt;
}
} // namespace

tk::Keys Form1::boardkeys()
{
    tk::Keys keys{{std::begin(claimkeys), std::end(claimkeys)}, std::u32string(markkeys)};
    for (const auto& [code, step] : stepkeys)
        keys.codes.push_back(code);
    return keys;
}

void Form1::Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift, bool Repeat)
{
    if (!boardready() || (Shift & foreignchord))
        return; // before the board exists, keys work the buttons
    const bool claimkey = std::find(std::begin(claimkeys), std::end(claimkeys), KeyCode) != std::end(claimkeys);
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
    if (boardready() && !(Shift & foreignchord) && markkeys.find(Character) != markkeys.npos)
        showmarks(!marksshown);
}

void Form1::showmarks(bool shown)
{
    marksshown = shown;
    for (int cell = 0; cell < board::cells; ++cell)
        if (const std::optional<int> owner = rules::ownerof(Ball, cell))
            Ball(cell).Caption(shown ? std::string(rules::players[*owner].initial) : std::string());
}
