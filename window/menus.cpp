// The menus' wiring: the command each item gives, and the computer's seats and strength checked
// as the record holds them.
#include "toolkit/dialogs.h"
#include "window/form1.h"

namespace {
constexpr computer::Strength strengths[] = {computer::Strength::easy, computer::Strength::medium, computer::Strength::hard};
} // namespace

tk::Sole<tk::Menu>& Form1::seatItem(int slot)
{
    tk::Sole<tk::Menu>* items[] = {&BlueItem, &RedItem, &GreenItem, &YellowItem};
    return *items[slot];
}

tk::Sole<tk::Menu>& Form1::strengthItem(computer::Strength of)
{
    tk::Sole<tk::Menu>* items[] = {&EasyItem, &MediumItem, &HardItem};
    return *items[static_cast<int>(of)];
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
    for (computer::Strength each : strengths)
        strengthItem(each)().OnClick([this, each] {
            opponent_.choose(each);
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
    for (computer::Strength each : strengths)
        strengthItem(each)().Checked(each == record_.strength);
}
