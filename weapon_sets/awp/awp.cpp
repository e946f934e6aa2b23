// What the bolt-action sniper's magazine does beyond the design of its set.
#include "weapon_sets/parts.h"

namespace sets {

bool awp::keepsChamberedRound() { return awp_reload::awp_Once_Reloaded && !awp_trigger::awp_clicked; }

}  // namespace sets
