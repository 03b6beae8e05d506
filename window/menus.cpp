// The menus' wiring: the command each item gives.
#include "toolkit/dialogs.h"
#include "rules/strengths.h"
#include "window/form1.h"

// Titles, headings and separators get no handler. The check items hand on Checked as it stands at
// the click, not at the wiring.
void Form1::loadMenus()
{
    NewGameItem().OnClick([this] { newGame(); });
    UndoItem().OnClick([this] { undo(); });
    RedoItem().OnClick([this] { redo(); });
    HintItem().OnClick([this] { hint(); });
    QuitItem().OnClick([] { tk::End(); });
    InitialsItem().OnClick([this] { showInitials(InitialsItem().Checked()); });
    LastMoveItem().OnClick([this] { chooseLastMove(LastMoveItem().Checked()); });
    LinesItem().OnClick([this] { chooseLines(LinesItem().Checked()); });
    ZoomInItem().OnClick([this] { ZoomIn(); });
    ZoomOutItem().OnClick([this] { ZoomOut(); });
    ActualSizeItem().OnClick([this] { ActualSize(); });
    for (int slot = 0; slot < rules::slotCount; ++slot) {
        tk::Menu& item = seatItem(slot)();
        // slot is copied because the loop goes on changing it; item refers to the form's own
        // control, which outlasts the loop.
        item.OnClick([this, slot, &item] { seat(slot, item.Checked()); });
    }
    // The index serves as a row of rules::strengths because strengthItems built the items from
    // that table, in its order.
    StrengthItem.Click([this](int index) { choose(rules::strengths[index].strength); });
    HowToPlayItem().OnClick([this] { howToPlay(); });
    AboutItem().OnClick([this] { about(); });
}
