// The screw-on silencer of the assault rifle's own control set. Its flag is
// the kit's, so that the universal trigger can clear it when it is made: a
// silencer left on an earlier weapon never carries over.
#pragma once

#include "engine/engine.h"
#include "weapon_kit/shared_flags.h"

class as_silencer : public eng::Component {
  ENG_COMPONENT(as_silencer)
 public:
  static inline bool& silencer_on = mech::shared::assaultSilencerOn;  // the silencer is screwed on
};
