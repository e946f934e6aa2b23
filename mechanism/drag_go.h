// The detachable silencer of the modular part set. Its process-wide flag
// tells the universal trigger that the silencer is fitted.
#pragma once

#include "engine/engine.h"

class dragGO : public eng::Component {
  ENG_COMPONENT(dragGO)
 public:
  static inline bool silencer_on = false;  // fitted
  static inline bool animRun = false;      // a fitting or removal motion runs
};
