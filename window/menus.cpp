// The menus' wiring: the command each item gives, and the computer's seats and strength checked
// as the record holds them.
#include "toolkit/dialogs.h"
#include "rules/strengths.h"
#include "window/form1.h"

tk::Sole<tk::Menu>& Form1::seatItem(int slot)
{
    tk::Sole<tk::Menu>* items[] = {&BlueItem, &RedItem, &GreenItem, &YellowItem};
    return *items[slot];
}

void Form1::loadMenus()
{
    NewGameItem().OnClick([this] { newGame(); });
    UndoItem().OnClick([this] { undo(); });
    RedoItem().OnClick([this] { redo(); });
    HintItem().OnClick([this] { hint(); });
    QuitItem().OnClick([] { tk::End(); });
    ZoomInItem().OnClick([this] { ZoomIn(); });
    ZoomOutItem().OnClick([this] { ZoomOut(); });
    ActualSizeItem().OnClick([this] { ActualSize(); });
    for (int slot = 0; slot < rules::slotCount; ++slot) {
        tk::Menu& item = seatItem(slot)();
        item.OnClick([this, slot, &item] {
            opponent_.seat(slot, item.Checked());
            keep();
        });
    }
    StrengthItem.Click([this](int index) {
        opponent_.choose(rules::strengths[index].strength);
        keep();
    });
    HowToPlayItem().OnClick([this] { howToPlay(); });
    AboutItem().OnClick([this] { about(); });
    showChoices();
}

void Form1::showChoices()
{
    for (int slot = 0; slot < rules::slotCount; ++slot)
        seatItem(slot)().Checked(record_.computer[slot]);
    for (const rules::StrengthRow& row : rules::strengths)
        strengthItem(row.strength).Checked(row.strength == record_.strength);
}
