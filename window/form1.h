#pragma once
// The main window. By feature: its design (design.cpp), the setting up of a game (setup.cpp),
// moves by mouse (play.cpp) and by keyboard (keys.cpp), the game's commands and its replay
// (commands.cpp), the menus' wiring (menus.cpp), help (help.cpp) and the game kept for the page's
// session (kept.cpp); the computer's pace and its jobs for the engine are window/opponent.h's.
#include "computer/engine.h"
#include "rules/game.h"
#include "rules/record.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"
#include "toolkit/words.h"
#include "toolkit/worker.h"
#include "window/opponent.h"

#include <cstdint>

class Form1 final : public tk::Form, private rules::GameValues {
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
    // "Play again?" asked once more, as an event of its own, of a full board taken up from the
    // page's session.
    tk::Sole<tk::Timer> AskAgain;
    // The menus: the game's commands, the view, the computer's seats and strength, and help.
    tk::Sole<tk::Menu> GameMenu, NewGameItem, UndoItem, RedoItem, HintItem, QuitItem;
    tk::Sole<tk::Menu> ViewMenu, ZoomInItem, ZoomOutItem, ActualSizeItem;
    tk::Sole<tk::Menu> ComputerMenu, BlueItem, RedItem, GreenItem, YellowItem;
    tk::MenuArray StrengthItem; // Index: the strength, weakest first
    tk::Sole<tk::Menu> HelpMenu, HowToPlayItem, AboutItem;

    void Form_Load() override;
    void Players_Click(int Index);
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift, bool Repeat) override;
    void Form_KeyPress(char32_t Character, std::int16_t Shift) override;
    void Form_AppearanceChanged() override;

    // Recounts the lines from the balls into the scores; a full board then ends the game.
    void combos();
    // Sets out the game a record holds on a board of its player count, as if its moves had been
    // made, without a word said; the computer's seats and strength become the record's.
    void replay(const rules::Record& record);

    // The board exists once a player count has been chosen in this window.
    bool boardReady() const { return Ball.Count() == 64; }
    // What the window holds beside its controls, for tests and the fuzzer to read.
    const rules::GameValues& values() const { return *this; }
    const rules::Record& record() const { return record_; }
    int cursorCell() const { return cursorCell_; }
    Opponent& opponent() { return opponent_; }
    tk::Sole<tk::Menu>& seatItem(int slot);
    tk::Menu& strengthItem(rules::Strength of) { return StrengthItem(static_cast<int>(of)); }
    // The keys the board takes (arrows, page keys, Enter, Space, M), so that a page leaves them to it.
    static tk::Keys boardKeys();

private:
    friend class Opponent;

    void loadballs();
    void loadlines();
    void loadscore();
    void countLines();
    void checkend();
    // A move, by press, key or the computer: the cell is claimed for the player to move, unless
    // it is taken; what could be redone is forgotten.
    void claim(int cell);
    void showTurn();
    void placeCursor(int cell);
    void showMarks(bool shown);
    void markBall(int cell);

    // The commands (commands.cpp) and the menus that give them (menus.cpp).
    void loadMenus();
    void showChoices(); // the seats and strength checked as the record holds them
    void newGame();
    void undo();
    void redo();
    void hint() { opponent_.hint(); }
    void showHint(int cell); // the cursor on the cell, said aloud
    void howToPlay();
    void about();

    // The game kept for the page's session (kept.cpp): written after every change, forgotten
    // once the game is over or left for a new one, and taken up again as the window loads.
    void keep();
    void forget();
    void takeUpKept();

    rules::Record record_; // this game's moves, and the computer's seats and strength
    int cursorCell_ = 0;
    bool moreContrast_ = tk::PrefersMoreContrast(); // as the system last asked
    bool marksShown_ = moreContrast_;               // kept across games, until the program ends
    Opponent opponent_{*this};
};

inline constexpr const char* gameTitle = "Korvelle"; // a name, the same in every language
// The player-count buttons' captions, for 2, 3 and 4 players.
inline constexpr tk::Message playerCounts[] = {
    // TRANSLATORS: the buttons that choose the number of players, 81 × 33 pixels each: keep it
    // short ("2 jugadores"), or break it into two lines with \n; ./dev captions checks that it fits.
    tk::msg("2 Players?"), tk::msg("3 Players?"), tk::msg("4 Players?")};
