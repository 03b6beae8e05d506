#include "rules/palette.h"
#include "rules/strengths.h"
#include "window/form1.h"

namespace {
constexpr int labelFont = 23;                        // pixels

// The computer's strengths, a choice of one, as their table lists them.
std::vector<tk::MenuDesign> strengthItems()
{
    std::vector<tk::MenuDesign> items;
    for (const rules::StrengthRow& row : rules::strengths)
        items.push_back({.Caption = tk::tr(row.caption), .Level = 1, .Kind = tk::MenuKind::choice,
                         .Checked = row.strength == rules::firstStrength});
    return items;
}
} // namespace

Form1::Form1()
    : tk::Form({.Caption = gameTitle, .ClientWidth = 384, .ClientHeight = 408, .BackColor = tk::WindowBackground}),
      Players(*this, "Players", 2,
              {.Left = 80, .Top = 200, .Width = 81, .Height = 33, .BackColor = palette::buttonDesign,
               .Caption = tk::tr(playerCounts[0]), .Visible = true}),
      PlayerScore(*this, "PlayerScore", 0,
                  {.Left = 176, .Top = 8, .Width = 201, .Height = 33, .BackColor = palette::unplayed,
                   // TRANSLATORS: the score label's design-time caption, hidden until a game sets it
                   .Caption = tk::tr("Player 1: 0"), .Visible = false, .FontPixels = labelFont}),
      Turn(*this, "Turn",
           {.Left = 176, .Top = 264, .Width = 201, .Height = 33, .BackColor = palette::unplayed,
            .Caption = tk::tr(rules::players[0].turnText), .Visible = false, .FontPixels = labelFont}),
      Ball(*this, "Ball", 0,
           {.Left = 62, .Top = 4, .Width = board::ballSize, .Height = board::ballSize, .BackColor = palette::unplayed}),
      Vert(*this, "Vert", 0, {.X1 = 10, .Y1 = 90, .X2 = 70, .Y2 = 10}),
      Horiz(*this, "Horiz", 0, {.X1 = 72, .Y1 = 10, .X2 = 172, .Y2 = 10}),
      Depth(*this, "Depth", 0, {.X1 = 10, .Y1 = 90, .X2 = 10, .Y2 = 390, .BorderColor = palette::edge,
                                .BorderRole = tk::Role::edges}),
      // Three pixels wide, apart from the grid's one; each in its owner's darker shade as designed.
      Stroke(*this, "Stroke", 0, {.BorderRole = tk::Role::lines, .BorderWidth = 3}),
      // Inside the ball, so that most of it keeps its owner's colour and its initial shows within:
      // painted as the last move's ring with the cursor's halo inside it, in every appearance.
      LastMove(*this, "LastMove",
               {.Width = 17, .Height = 17, .BackStyle = 0, .BorderColor = palette::lastMove,
                .BorderRole = tk::Role::lastMove, .BorderWidth = 2}),
      LastMoveHalo(*this, "LastMoveHalo",
                   {.Width = 13, .Height = 13, .BackStyle = 0, .BorderColor = palette::lastMoveHalo,
                    .BorderRole = tk::Role::cursorHalo, .BorderWidth = 2}),
      // The halo's stroke starts where the ball's outline ends, the ring's where the halo's does.
      Cursor(*this, "Cursor", {.Width = 32, .Height = 32, .BackStyle = 0, .BorderRole = tk::Role::cursor, .BorderWidth = 2}),
      CursorHalo(*this, "CursorHalo",
                 {.Width = 28, .Height = 28, .BackStyle = 0, .BorderColor = tk::WindowBackground,
                  .BorderRole = tk::Role::cursorHalo, .BorderWidth = 2}),
      Pace(*this, "Pace", {.Interval = 500, .Enabled = false}),
      Thinker(*this, "Thinker", {.Does = &move_job::work}),
      AskAgain(*this, "AskAgain", {.Interval = 1, .Enabled = false}),
      // TRANSLATORS: a menu or an item of one; "&" stands before its access key, which must
      // differ from every other of the same menu (and the menus' own, from each other).
      GameMenu(*this, "GameMenu", {.Caption = tk::tr("&Game")}),
      NewGameItem(*this, "NewGameItem", {.Caption = tk::tr("&New Game"), .Level = 1, .Shortcut = {tk::vbCtrlMask, 'N'}}),
      UndoItem(*this, "UndoItem", {.Caption = tk::tr("&Undo"), .Level = 1, .Shortcut = {tk::vbCtrlMask, 'Z'}}),
      RedoItem(*this, "RedoItem",
               // TRANSLATORS: the menu item that plays again what Undo took back, as desktop games name it
               {.Caption = tk::tr("&Redo"), .Level = 1, .Shortcut = {tk::vbCtrlMask | tk::vbShiftMask, 'Z'}, .Role = tk::MenuRole::redo}),
      // TRANSLATORS: the menu item that shows the cell the strongest player would take, as desktop games name it
      HintItem(*this, "HintItem", {.Caption = tk::tr("&Hint"), .Level = 1, .Shortcut = {0, 'H'}}),
      QuitItem(*this, "QuitItem",
               {.Caption = tk::tr("&Quit"), .Level = 1, .Shortcut = {tk::vbCtrlMask, 'Q'}, .Role = tk::MenuRole::quit}),
      ViewMenu(*this, "ViewMenu", {.Caption = tk::tr("&View")}),
      // TRANSLATORS: check items of the View menu: each claimed ball's initial shown, the last move
      // marked, and a stroke through every completed line
      InitialsItem(*this, "InitialsItem", {.Caption = tk::tr("I&nitials"), .Level = 1, .Shortcut = {0, 'M'}, .Kind = tk::MenuKind::check}),
      LastMoveItem(*this, "LastMoveItem", {.Caption = tk::tr("Last &Move"), .Level = 1, .Kind = tk::MenuKind::check}),
      LinesItem(*this, "LinesItem", {.Caption = tk::tr("&Lines"), .Level = 1, .Shortcut = {0, 'L'}, .Kind = tk::MenuKind::check}),
      // The zoom's group, after the aids': left off the page with its items, as the browser zooms.
      ZoomSeparator(*this, "ZoomSeparator", {.Level = 1, .Kind = tk::MenuKind::separator, .Role = tk::MenuRole::zoom}),
      // TRANSLATORS: the whole window drawn larger, smaller, and at its own size again, as
      // desktop programs name these
      ZoomInItem(*this, "ZoomInItem",
                 {.Caption = tk::tr("Zoom &In"), .Level = 1, .Shortcut = {tk::vbCtrlMask, tk::vbKeyPlus}, .Role = tk::MenuRole::zoom}),
      ZoomOutItem(*this, "ZoomOutItem",
                  {.Caption = tk::tr("Zoom &Out"), .Level = 1, .Shortcut = {tk::vbCtrlMask, tk::vbKeyMinus}, .Role = tk::MenuRole::zoom}),
      ActualSizeItem(*this, "ActualSizeItem",
                     {.Caption = tk::tr("&Actual Size"), .Level = 1, .Shortcut = {tk::vbCtrlMask, '0'}, .Role = tk::MenuRole::zoom}),
      ComputerMenu(*this, "ComputerMenu", {.Caption = tk::tr("&Computer")}),
      // TRANSLATORS: the heading over the check items of the colours the computer plays
      SeatsHeading(*this, "SeatsHeading", {.Caption = tk::tr("Computer Plays"), .Level = 1, .Kind = tk::MenuKind::heading}),
      // TRANSLATORS: check items: the computer plays this colour
      BlueItem(*this, "BlueItem", {.Caption = tk::tr("&Blue"), .Level = 1, .Kind = tk::MenuKind::check}),
      RedItem(*this, "RedItem", {.Caption = tk::tr("&Red"), .Level = 1, .Kind = tk::MenuKind::check}),
      GreenItem(*this, "GreenItem", {.Caption = tk::tr("&Green"), .Level = 1, .Kind = tk::MenuKind::check}),
      YellowItem(*this, "YellowItem", {.Caption = tk::tr("&Yellow"), .Level = 1, .Kind = tk::MenuKind::check}),
      StrengthSeparator(*this, "StrengthSeparator", {.Caption = {}, .Level = 1, .Kind = tk::MenuKind::separator}),
      // TRANSLATORS: the heading over the computer's levels of play
      StrengthHeading(*this, "StrengthHeading", {.Caption = tk::tr("Strength"), .Level = 1, .Kind = tk::MenuKind::heading}),
      StrengthItem(*this, "StrengthItem", strengthItems()),
      HelpMenu(*this, "HelpMenu", {.Caption = tk::tr("&Help")}),
      HowToPlayItem(*this, "HowToPlayItem", {.Caption = tk::tr("How to &Play"), .Level = 1, .Shortcut = {0, tk::vbKeyF1}}),
      AboutItem(*this, "AboutItem", {.Caption = tk::tr("&About Korvelle"), .Level = 1})
{
    Players.Click([this](int index) { Players_Click(index); });
    HandlesKeys(boardKeys());
}
