#pragma once
// The main window. By feature: its design (design.cpp), the setting up of a game, from the buttons
// or from a record (setup.cpp), moves by mouse (play.cpp) and by keyboard (keys.cpp), the game's
// commands (commands.cpp), the menus' wiring (menus.cpp), help (help.cpp) and the game kept for the
// page's session (kept.cpp). Each command changes the record and the balls, then hands what it did
// to present (present.cpp), the one procedure that brings what is seen and heard up to date. The
// computer's side is window/opponent.h's, told the game by present.
#include "board/geometry.h"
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
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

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
    // The aids, shown where the View menu asks or the computer holds a seat: a stroke through
    // each completed line (Index: the line's place in rules::lines), and the last move's ring, a
    // black ring inside its ball with a white one within it.
    tk::ControlArray<tk::Line> Stroke;
    tk::Sole<tk::Shape> LastMove;
    tk::Sole<tk::Shape> LastMoveHalo;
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
    // The menus: the game's commands, the view (the aids shown, then the zoom), the computer's
    // seats and strength, and help.
    tk::Sole<tk::Menu> GameMenu, NewGameItem, UndoItem, RedoItem, HintItem, QuitItem;
    tk::Sole<tk::Menu> ViewMenu, InitialsItem, LastMoveItem, LinesItem;
    tk::Sole<tk::Menu> ZoomSeparator, ZoomInItem, ZoomOutItem, ActualSizeItem;
    // The Computer menu in two groups, each under its heading: the seats it plays, its strength.
    tk::Sole<tk::Menu> ComputerMenu, SeatsHeading, BlueItem, RedItem, GreenItem, YellowItem;
    tk::Sole<tk::Menu> StrengthSeparator, StrengthHeading;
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
    bool boardReady() const { return Ball.Count() == board::cells; }
    // What the window holds beside its controls, for tests and the fuzzer to read.
    const rules::GameValues& values() const { return *this; }
    const rules::Record& record() const { return record_; }
    int cursorCell() const { return cursorCell_; }
    Opponent& opponent() { return opponent_; }
    tk::Sole<tk::Menu>& seatItem(int slot)
    {
        tk::Sole<tk::Menu>* items[] = {&BlueItem, &RedItem, &GreenItem, &YellowItem};
        return *items[slot];
    }
    tk::Menu& strengthItem(rules::Strength of) { return StrengthItem(static_cast<int>(of)); }
    // Whether the last move's ring and the strokes through completed lines (L) show now.
    bool lastMoveShown() const { return lastMoveChosen_.value_or(computerSeated()); }
    bool linesShown() const { return linesChosen_.value_or(computerSeated()); }
    // The keys the board takes (arrows, page keys, Enter, Space, M, L), so that a page leaves them to it.
    static tk::Keys boardKeys();
    // Where the game values part from what they stand for, or nothing while they agree: the
    // number of players and the turn are the record's, and each move of the record is its
    // player's ball. present checks it after every command in builds that check (debug builds,
    // and those that switch it on, as the play-session fuzzer does), naming the command's line.
    std::string disagreement() const;
    static bool checksAgreement;

private:
    // What a command did, for present to show: what is heard (a claim its sentence, Undo its
    // "taken back", a restored game nothing), and what became of the moves on the board: the same
    // (the scores and the end stand), changed (the scores are recounted and a full board asks
    // "Play again?"), or a board set out (recounted, and a full one asks in an event of its own,
    // once the window is on screen).
    enum class Moves { same, changed, setOut };
    struct Change {
        std::vector<std::string> heard;
        Moves moves = Moves::same;
    };

    // Setting up (setup.cpp): a board of a player count, with no move on it and nothing shown.
    void setOut(int players);
    void loadballs();
    void loadlines();
    void loadscore();
    void loadStrokes();

    // The one procedure (present.cpp), and its steps in the order it takes them.
    // The command's place, for the check's line (std::source_location is not in every compiler here).
    void present(const Change& change, const char* commandFile = __builtin_FILE(), int commandLine = __builtin_LINE());
    // Each item checked, and offered, as the record, the view and who is to move now stand.
    void showMenus(Opponent::Mover toMove);
    void showMarks();
    void showLastMove();
    void showLines();
    void showCursor();
    void centre(std::initializer_list<tk::Shape*> rings, int cell); // round the cell's ball
    void showTurn();
    Opponent::Mover mover() const; // who is to move, as the computer is told
    void countLines();
    void checkend();
    // Whether the player to move is the computer's; a press or a claim key then does nothing.
    bool computerToMove() const;
    bool boardFull() const;
    // Whether the computer holds a seat in this game (any seat, before a board), which the aids
    // follow until a player sets them.
    bool computerSeated() const;

    // A move, by press, key or the computer (play.cpp): the cell is claimed for the player to move,
    // unless it is taken; what could be redone is forgotten.
    bool claim(int cell);

    // The commands (commands.cpp) and the menus that give them (menus.cpp).
    void loadMenus();
    void newGame();
    void undo();
    void redo();
    void hint() { opponent_.hint(); }
    void showHint(int cell); // the cursor on the cell, said aloud
    void seat(int slot, bool computer);
    void choose(rules::Strength strength);
    void showInitials(bool shown);
    void chooseLastMove(bool shown);
    void chooseLines(bool shown);
    void howToPlay();
    void about();

    // The game kept for the page's session (kept.cpp): written after every change, forgotten
    // once the game is over or left for a new one, and read again as the window loads.
    void keep();
    void forget();
    // The kept game's record, and the aids a player set in it, as this window takes it up.
    std::optional<rules::Record> keptRecord();

    rules::Record record_; // this game's moves, and the computer's seats and strength
    int cursorCell_ = 0;
    bool cursorShown_ = false;
    bool moreContrast_ = tk::PrefersMoreContrast(); // as the system last asked
    bool marksShown_ = moreContrast_;               // kept across games, until the program ends
    // The last move's ring and the lines as a player set them, kept across games; until then,
    // none: they follow the game.
    std::optional<bool> lastMoveChosen_, linesChosen_;
    Opponent opponent_{record_, Pace, Thinker, [this](int cell) { claim(cell); }, [this](int cell) { showHint(cell); }};
};

inline constexpr const char* gameTitle = "Korvelle"; // a name, the same in every language
// The player-count buttons' captions, for 2, 3 and 4 players.
inline constexpr tk::Message playerCounts[] = {
    // TRANSLATORS: the buttons that choose the number of players, 81 × 33 pixels each: keep it
    // short ("2 jugadores"), or break it into two lines with \n; ./dev captions checks that it fits.
    tk::msg("2 Players?"), tk::msg("3 Players?"), tk::msg("4 Players?")};
