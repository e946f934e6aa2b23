// The range's scored levels: one record per level, three tables of them (a
// table per range weapon class), and the limits the range holds them to.
#pragma once

#include <cstdint>
#include <vector>

struct PrecisionLevel {
  int32_t targetDistance = 0;  // metres; places and scales the target
  int32_t numberOfAmmo = 0;    // shots in the round
  float reqScore = 0;          // total needed to pass, a whole number in the level file
  float breathMultiplier = 0;  // speed of the breath sway, 1 for every level of the file
  bool useTimer = false;       // the round has a countdown
  int32_t time = 0;            // the countdown's seconds
};

namespace range {

// The range weapon classes of the cards, and their tables' sizes.
enum LevelClass : int { kPistol = 1, kRifle = 2, kSniper = 3 };
inline constexpr int kPistolLevels = 50;
inline constexpr int kRifleLevels = 50;
inline constexpr int kSniperLevels = 30;
inline constexpr int kMostLevels = 50;  // rows of the level list

// Rows of shots on the results panel: a level may not ask for more shots.
inline constexpr int kResultRows = 12;

struct LevelTables {
  std::vector<PrecisionLevel> pistol, rifle, sniper;
};

inline int levelCountOf(int levelClass) { return levelClass == kSniper ? kSniperLevels : kPistolLevels; }

}  // namespace range
