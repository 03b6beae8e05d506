#pragma once
// The main window: its design, the setting up of a game and the moves made with the mouse or
// the keyboard.
#include "computer/engine.h"
#include "rules/game.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"
#include "toolkit/words.h"
#include "toolkit/worker.h"
#include "window/opponent.h"

#include <cstdint>
#include <vector>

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
    // The keyboard's cursor: a black ring round a cell's ball, a white one inside it that keeps
    // it apart from the ball's own outline. Hidden until a key asks for it.
    tk::Sole<tk::Shape> Cursor;
    tk::Sole<tk::Shape> CursorHalo;
    // The computer's pace: its move is asked for one tick after the move before it.
    tk::Sole<tk::Timer> Pace;
    // The engine's moves and hints, worked out away from the events (on the page, off its thread).
    tk::Sole<tk::Worker> Thinker;
    // The menus: the game's commands, the computer's seats and strength, and help.
    tk::Sole<tk::Menu> GameMenu, NewGameItem, UndoItem, HintItem, QuitItem;
    tk::Sole<tk::Menu> ComputerMenu, BlueItem, RedItem, GreenItem, YellowItem, EasyItem, MediumItem, HardItem;
    tk::Sole<tk::Menu> HelpMenu, HowToPlayItem, AboutItem;

    void Form_Load() override;
    void Players_Click(int Index);
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift, bool Repeat) override;
    void Form_KeyPress(char32_t Character, std::int16_t Shift) override;

    void loadballs();
    void loadlines();
    void loadscore();
    void combos();
    void checkend();
    // A move, by press or key: the cell is claimed for the player to move, unless it is taken.
    void claim(int cell);
    void placeCursor(int cell);
    void showMarks(bool shown);
    // The keys the board takes (arrows, page keys, Enter, Space, M), so that a page leaves them to it.
    static tk::Keys boardKeys();

    // Playing alone: the computer's side (window/opponent.h), and the commands of the menus.
    void newGame();
    void undo();
    void hint() { opponent.hint(); }
    void showHint(int cell); // the cursor on the cell, said aloud
    void howToPlay();
    void about();
    void loadMenus(); // their handlers, and the choices kept from the last game
    tk::Sole<tk::Menu>& seatItem(int slot);
    tk::Sole<tk::Menu>& strengthItem(computer::Strength of);

    int cursorCell = 0;
    bool marksShown = tk::PrefersMoreContrast(); // kept across games, until the program ends
    Opponent opponent{*this};                    // as marksShown

    // This game's moves in order, and whether a person made each, for Undo.
    struct Move {
        int cell, slot;
        bool byPerson;
    };
    std::vector<Move> moves;

    // The board exists once a player count has been chosen in this window.
    bool boardReady() const { return Ball.Count() == 64; }
};

inline constexpr const char* gameTitle = "Korvelle"; // a name, the same in every language
// The player-count buttons' captions, for 2, 3 and 4 players.
inline constexpr tk::Message playerCounts[] = {
    // TRANSLATORS: the buttons that choose the number of players, 81 × 33 pixels each: keep it
    // short ("2 jugadores"), or break it into two lines with \n; ./dev captions checks that it fits.
    tk::msg("2 Players?"), tk::msg("3 Players?"), tk::msg("4 Players?")};
// The labels' fill until a move colours them: one step off Blue, no player's colour.
inline constexpr tk::Color designFill = tk::RGB(128, 255, 255);
