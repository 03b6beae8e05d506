// The board's keys: the cursor's steps, the claim of its cell, and the initials and the lines
// shown or hidden.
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
constexpr std::u32string_view markKeys = U"mM", lineKeys = U"lL"; // show or hide the initials, the lines

std::optional<board::Step> stepFor(std::int16_t key)
{
    for (const auto& [code, step] : stepKeys)
        if (code == key)
            return step;
    return std::nullopt;
}
} // namespace

tk::Keys Form1::boardKeys()
{
    tk::Keys keys{{std::begin(claimKeys), std::end(claimKeys)}, std::u32string(markKeys) + std::u32string(lineKeys)};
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
    if (!(claimKey && !Repeat) && !step)
        return; // a held Enter must not run on into the question a last claim asks
    if (claimKey && computerToMove())
        return;
    if (cursorShown_ && claimKey) {
        claim(cursorCell_);
        return;
    }
    if (cursorShown_)
        cursorCell_ = board::stepped(cursorCell_, *step);
    cursorShown_ = true; // the first key only shows where the cursor is
    present({.heard = {rules::cellState(Ball, cursorCell_)}}); // at an edge too: where it stays
}

void Form1::Form_KeyPress(char32_t Character, std::int16_t Shift)
{
    if (!boardReady() || (Shift & foreignChord))
        return;
    if (markKeys.find(Character) != markKeys.npos)
        showInitials(!marksShown_);
    else if (lineKeys.find(Character) != lineKeys.npos)
        chooseLines(!linesShown());
}

// High contrast shows the initials as it comes; they stay as it goes, and M turns them over.
void Form1::Form_AppearanceChanged()
{
    const bool came = tk::PrefersMoreContrast() && !moreContrast_;
    moreContrast_ = tk::PrefersMoreContrast();
    if (came)
        showInitials(true);
}
