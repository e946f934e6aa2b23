// What the two triggers of machine-gun set B (the belt trigger
// `mg_gatlingtrigger` and the box trigger `mg_mguntrigger`) read alike: the
// parts whose finger stops them, and the fire mode of the set's two
// selectors.
#pragma once

#include "weapon_kit/held_trigger.h"

namespace set_b {

// A finger on a handle, the bolt, the box, either selector or the gun.
bool fingerOnAPart();
// The three-position selector on semi-automatic: one shot a hold; either
// selector's firing position, or a trigger made to fire without one: every
// step of the hold.
mech::FireMode fireMode(bool lockFree);
// Either trigger made afresh starts both counts of shots since the last
// interstitial: the box compares both when it is taken out.
void resetShotCounts();

}  // namespace set_b
