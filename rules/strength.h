#pragma once
// How well the computer plays, weakest first. A plain enumeration, so that the engine's table of
// efforts (computer/) and the rules' table of words and captions (rules/strengths.h) are keyed by
// the same values without either knowing the other.
namespace rules {

enum class Strength { beginner, easy, medium, hard, expert };
inline constexpr int strengthCount = 5;
// The strength a first game is played at: winnable, but not given.
inline constexpr Strength firstStrength = Strength::easy;
// The strongest, whose move a hint shows.
inline constexpr Strength strongest = Strength::expert;

} // namespace rules
