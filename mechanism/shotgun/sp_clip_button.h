// The loading gate of the shotgun set's magazine tube. Its flag is the
// kit's, so that the pump shotgun of its own control set can read it; the
// gate itself belongs to that set.
#pragma once

#include "engine/engine.h"
#include "weapon_kit/shared_flags.h"

class sp_clip_button : public eng::Component {
  ENG_COMPONENT(sp_clip_button)
 public:
  static inline bool& sp_clip = mech::shared::gateClosed;  // the gate is closed
};
