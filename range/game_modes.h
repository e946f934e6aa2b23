// The range's game modes (GameModeSelection::GameMode): the precision
// mode's scored levels and the six arcade target modes, in the order the
// weapon menu's mode buttons show them, each with its name and the hint the
// menu gives while it is chosen.
#pragma once

#include <string_view>

namespace range {

enum GameMode : int {
  kSlidingTargets = 1,
  kBalloons = 2,
  kZombies = 3,
  kPopUpTargets = 4,
  kPrecision = 5,
  kDucks = 6,
  kMoles = 7,
};

struct GameModeRow {
  int mode;
  const char* name;  // on its button and on the round screen
  const char* hint;  // under the weapon cards
};

inline constexpr GameModeRow kGameModes[] = {
    {.mode = kPrecision, .name = "PRECISION", .hint = "TAP THE WEAPON TO PLAY ITS LEVELS"},
    {.mode = kSlidingTargets, .name = "SLIDING", .hint = "TAP THE WEAPON TO SHOOT SLIDING TARGETS"},
    {.mode = kBalloons, .name = "BALLOONS", .hint = "TAP THE WEAPON TO SHOOT BALLOONS"},
    {.mode = kZombies, .name = "ZOMBIES", .hint = "TAP THE WEAPON TO STOP THE ZOMBIES"},
    {.mode = kPopUpTargets, .name = "POP-UP", .hint = "TAP THE WEAPON TO SHOOT POP-UP TARGETS"},
    {.mode = kDucks, .name = "DUCKS", .hint = "TAP THE WEAPON TO SHOOT DUCKS"},
    {.mode = kMoles, .name = "MOLES", .hint = "TAP THE WEAPON TO WHACK THE MOLES"},
};

// The row of a mode, or null for a number that is no mode.
inline const GameModeRow* gameModeRow(int mode) {
  for (const GameModeRow& row : kGameModes)
    if (row.mode == mode) return &row;
  return nullptr;
}

}  // namespace range
