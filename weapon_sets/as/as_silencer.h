// The screw-on silencer of the assault rifle's own control set. Its flag is
// declared here for the universal trigger, which clears it when it is made,
// so that a silencer left on an earlier weapon never carries over.
#pragma once

#include "engine/engine.h"

class as_silencer : public eng::Component {
  ENG_COMPONENT(as_silencer)
 public:
  static inline bool silencer_on = false;  // the silencer is screwed on
};
