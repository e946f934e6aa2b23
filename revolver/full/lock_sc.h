// The cylinder latch of the full revolver set.
#pragma once

#include "engine/engine.h"

class lockSC : public eng::Component {
  ENG_COMPONENT(lockSC)
 public:
  // ---- process-wide, cleared when a latch is made ----
  static inline bool locktrig = false;  // open: the cylinder swung out, or the loading gate open
  static inline bool rotate = false;    // a rotating latch is open
  static inline bool prstDole = false;  // a finger is on the latch
};
