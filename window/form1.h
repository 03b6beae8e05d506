#pragma once
// The main window: its design, the setting up of a game and the moves made with the mouse.
#include "rules/game.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"

#include <cstdint>

class Form1 final : public tk::Form, public rules::GameValues {
public:
    Form1();

    // The design-time controls, one element of each array and the turn label.
    tk::ControlArray<tk::CommandButton> Players;
    tk::ControlArray<tk::Label> PlayerScore;
    tk::Sole<tk::Label> Turn;
    tk::ControlArray<tk::Shape> Ball;
    tk::ControlArray<tk::Line> Vert;
    tk::ControlArray<tk::Line> Horiz;
    tk::ControlArray<tk::Line> Depth;

    void Form_Load() override;
    void Players_Click(int Index);
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;

    void loadballs();
    void loadlines();
    void loadscore();
    void combos();
    void checkend();

    // The board exists once a player count has been chosen in this window.
    bool boardready() const { return Ball.Count() == 64; }
};

inline constexpr const char* gametitle = "Korvelle";
