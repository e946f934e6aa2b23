// What the AK's trigger reads of its other parts.
#include "weapon_sets/parts.h"

namespace sets {

bool ak::fingerOnParts() { return ak_reload_script::pDole || ak_lock::pDole || ak_clip_button::pDole; }

}  // namespace sets
