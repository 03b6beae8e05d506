#include "window/form1.h"

#include <random>

using tk::RGB;

namespace {
constexpr int labelFont = 23;                        // pixels
} // namespace

Form1::Form1()
    : tk::Form({.Caption = gameTitle, .ClientWidth = 384, .ClientHeight = 408, .BackColor = RGB(255, 255, 255)}),
      Players(*this, "Players", 2,
              {.Left = 80, .Top = 200, .Width = 81, .Height = 33, .BackColor = RGB(255, 192, 192),
               .Caption = "2 Players?", .Visible = true}),
      PlayerScore(*this, "PlayerScore", 0,
                  {.Left = 176, .Top = 8, .Width = 201, .Height = 33, .BackColor = designFill,
                   .Caption = "Player 1: 0", .Visible = false, .FontPixels = labelFont}),
      Turn(*this, "Turn",
           {.Left = 176, .Top = 264, .Width = 201, .Height = 33, .BackColor = designFill,
            .Caption = "Blue's Turn", .Visible = false, .FontPixels = labelFont}),
      Ball(*this, "Ball", 0, {.Left = 62, .Top = 4, .Width = 25, .Height = 25, .BackColor = designFill}),
      Vert(*this, "Vert", 0, {.X1 = 10, .Y1 = 90, .X2 = 70, .Y2 = 10}),
      Horiz(*this, "Horiz", 0, {.X1 = 72, .Y1 = 10, .X2 = 172, .Y2 = 10}),
      Depth(*this, "Depth", 0, {.X1 = 10, .Y1 = 90, .X2 = 10, .Y2 = 390, .BorderColor = RGB(128, 128, 128)}),
      // The halo's stroke starts where the ball's outline ends, the ring's where the halo's does.
      Cursor(*this, "Cursor", {.Width = 32, .Height = 32, .BackStyle = 0, .BorderWidth = 2}),
      CursorHalo(*this, "CursorHalo",
                 {.Width = 28, .Height = 28, .BackStyle = 0, .BorderColor = RGB(255, 255, 255), .BorderWidth = 2}),
      Pace(*this, "Pace", {.Interval = 500, .Enabled = false}),
      seed((std::uint64_t(std::random_device{}()) << 32) | std::random_device{}())
{
    Players.Click([this](int index) { Players_Click(index); });
    HandlesKeys(boardKeys());
}
