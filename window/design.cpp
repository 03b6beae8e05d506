#include "rules/palette.h"
#include "window/form1.h"

namespace {
constexpr int labelFont = 23;                        // pixels
} // namespace

Form1::Form1()
    : tk::Form({.Caption = gameTitle, .ClientWidth = 384, .ClientHeight = 408, .BackColor = tk::WindowBackground}),
      Players(*this, "Players", 2,
              {.Left = 80, .Top = 200, .Width = 81, .Height = 33, .BackColor = palette::buttonDesign,
               .Caption = "2 Players?", .Visible = true}),
      PlayerScore(*this, "PlayerScore", 0,
                  {.Left = 176, .Top = 8, .Width = 201, .Height = 33, .BackColor = palette::unplayed,
                   .Caption = "Player 1: 0", .Visible = false, .FontPixels = labelFont}),
      Turn(*this, "Turn",
           {.Left = 176, .Top = 264, .Width = 201, .Height = 33, .BackColor = palette::unplayed,
            .Caption = "Blue's Turn", .Visible = false, .FontPixels = labelFont}),
      Ball(*this, "Ball", 0, {.Left = 62, .Top = 4, .Width = 25, .Height = 25, .BackColor = palette::unplayed}),
      Vert(*this, "Vert", 0, {.X1 = 10, .Y1 = 90, .X2 = 70, .Y2 = 10}),
      Horiz(*this, "Horiz", 0, {.X1 = 72, .Y1 = 10, .X2 = 172, .Y2 = 10}),
      Depth(*this, "Depth", 0, {.X1 = 10, .Y1 = 90, .X2 = 10, .Y2 = 390, .BorderColor = palette::edge}),
      // The halo's stroke starts where the ball's outline ends, the ring's where the halo's does.
      Cursor(*this, "Cursor", {.Width = 32, .Height = 32, .BackStyle = 0, .BorderWidth = 2}),
      CursorHalo(*this, "CursorHalo",
                 {.Width = 28, .Height = 28, .BackStyle = 0, .BorderColor = tk::WindowBackground, .BorderWidth = 2}),
      Pace(*this, "Pace", {.Interval = 500, .Enabled = false}),
      Thinker(*this, "Thinker", {.Does = &move_job::work}),
      AskAgain(*this, "AskAgain", {.Interval = 1, .Enabled = false}),
      GameMenu(*this, "GameMenu", {.Caption = "&Game"}),
      NewGameItem(*this, "NewGameItem", {.Caption = "&New Game", .Level = 1, .Shortcut = {tk::vbCtrlMask, 'N'}}),
      UndoItem(*this, "UndoItem", {.Caption = "&Undo", .Level = 1, .Shortcut = {tk::vbCtrlMask, 'Z'}}),
      RedoItem(*this, "RedoItem",
               {.Caption = "&Redo", .Level = 1, .Shortcut = {tk::vbCtrlMask | tk::vbShiftMask, 'Z'}, .Role = tk::MenuRole::redo}),
      HintItem(*this, "HintItem", {.Caption = "&Hint", .Level = 1, .Shortcut = {0, 'H'}}),
      QuitItem(*this, "QuitItem",
               {.Caption = "&Quit", .Level = 1, .Shortcut = {tk::vbCtrlMask, 'Q'}, .Role = tk::MenuRole::quit}),
      ComputerMenu(*this, "ComputerMenu", {.Caption = "&Computer"}),
      BlueItem(*this, "BlueItem", {.Caption = "&Blue", .Level = 1, .Kind = tk::MenuKind::check}),
      RedItem(*this, "RedItem", {.Caption = "&Red", .Level = 1, .Kind = tk::MenuKind::check}),
      GreenItem(*this, "GreenItem", {.Caption = "&Green", .Level = 1, .Kind = tk::MenuKind::check}),
      YellowItem(*this, "YellowItem", {.Caption = "&Yellow", .Level = 1, .Kind = tk::MenuKind::check}),
      EasyItem(*this, "EasyItem", {.Caption = "&Easy", .Level = 1, .Kind = tk::MenuKind::choice}),
      MediumItem(*this, "MediumItem",
                 {.Caption = "&Medium", .Level = 1, .Kind = tk::MenuKind::choice, .Checked = true}),
      HardItem(*this, "HardItem", {.Caption = "&Hard", .Level = 1, .Kind = tk::MenuKind::choice}),
      HelpMenu(*this, "HelpMenu", {.Caption = "&Help"}),
      HowToPlayItem(*this, "HowToPlayItem", {.Caption = "How to &Play", .Level = 1, .Shortcut = {0, tk::vbKeyF1}}),
      AboutItem(*this, "AboutItem", {.Caption = "&About Korvelle", .Level = 1})
{
    Players.Click([this](int index) { Players_Click(index); });
    HandlesKeys(boardKeys());
}
