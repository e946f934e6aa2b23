// What the assault rifle's trigger reads of its silencer.
#include "weapon_sets/as/as_silencer.h"
#include "weapon_sets/parts.h"

namespace sets {

bool as::canFire() { return !as_silencer::sil_anim_on; }
bool as::silenced() { return as_silencer::silencer_on; }

}  // namespace sets
