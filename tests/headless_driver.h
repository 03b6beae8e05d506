#pragma once
// Shared by the tests on the headless platform: the game played as a person would, with no
// window system beneath it.
#include "board/geometry.h"
#include "toolkit/headless/headless.h"
#include "window/form1.h"

#include <cstdint>
#include <memory>

namespace driver {

// A window with the player count chosen, as the player sees it, and nothing in the record.
inline std::unique_ptr<Form1> startedGame(int players = 2)
{
    auto form = std::make_unique<Form1>();
    form->Show();
    tk::headless::click(form->Players(players));
    tk::headless::runPosted();
    tk::headless::clear();
    return form;
}

// A press at the middle of a cell, where a player would press to claim it.
inline void pressCell(const Form1& form, int cell, std::int16_t button = tk::vbLeftButton)
{
    const board::Point middle = board::cellMiddle(cell);
    tk::headless::press(form, float(middle.x), float(middle.y), button);
}

} // namespace driver
