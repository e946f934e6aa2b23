// The ejector rod of the full revolver set.
#pragma once

#include "engine/engine.h"

class gunempty : public eng::Component {
  ENG_COMPONENT(gunempty)
 public:
  static inline bool prstDole = false;  // a finger or tool button 2 is on the rod
};
