// What the universal trigger's hammer does to the levers of the modular set
// and of machine-gun set A (their Selector's Hammer). Where "trigger"
// carries no universal trigger its options count as clear: the hammer never
// holds the lever and nothing is lowered.
#pragma once

#include <vector>

#include "engine/ops.h"
#include "weapon_kit/part_kit.h"

struct LeverHammer {
  // The trigger's `M1911` option: its hammer, while down, holds the lever.
  static bool m1911();
  static bool holdsLever();
  // Applying a two-position safety lowers a cocked visible hammer, unless
  // it is of the M1911 kind.
  static void lowerForSafety(mech::Lookups& look);
  // What lowering it sends, for the levers' declarations.
  static std::vector<eng::MessageUse> sends();
};
