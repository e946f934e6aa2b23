/*
 * Shows and hides four round sprites by number, through references that find() must fill first.
 */
#include "weapon_kit/seen_rounds.h"

#include <string>

namespace mech {

void SeenRounds::find(Lookups& look) {
  for (int k = 1; k <= kSeen; ++k)
    sprites_[static_cast<size_t>(k - 1)] = look.object("MetakT" + std::to_string(k));
}

void SeenRounds::hideFor(int count) {
  switch (count) {
    case 2:
      show(2, false), show(1, false);
      break;
    case 3:
      show(3, false);
      break;
    case 4:
      show(4, false);
      break;
    // Counts below 2 or above 4 leave the sprites as they are.
    default:
      break;
  }
}

void SeenRounds::showAll(bool on) {
  for (int k = 1; k <= kSeen; ++k) show(k, on);
}

}  // namespace mech
