#pragma once
// Each strength of the computer's play in one row, weakest first, which is also their order in
// the menus: its word in the record's notation, fixed in every language, and its caption.
#include "rules/strength.h"
#include "toolkit/words.h"

#include <array>
#include <string_view>

namespace rules {

struct StrengthRow {
    Strength strength;
    std::string_view word; // in the record's notation
    tk::Message caption;   // in the menus; "&" before its access key
};

inline constexpr std::array<StrengthRow, strengthCount> strengths{{
    // TRANSLATORS: the computer's levels of play, as desktop games name them, weakest first; the
    // access key ("&") must differ from the colours' in the same menu
    {Strength::beginner, "beginner", tk::msg("Begi&nner")},
    {Strength::easy, "easy", tk::msg("&Easy")},
    {Strength::medium, "medium", tk::msg("&Medium")},
    {Strength::hard, "hard", tk::msg("&Hard")},
    {Strength::expert, "expert", tk::msg("E&xpert")},
}};

constexpr bool rowsInOrder()
{
    for (int i = 0; i < strengthCount; ++i)
        if (static_cast<int>(strengths[i].strength) != i)
            return false;
    return true;
}
static_assert(rowsInOrder(), "each strength's row stands at its strength's place, none missing");

constexpr const StrengthRow& rowOf(Strength strength) { return strengths[static_cast<int>(strength)]; }

} // namespace rules
