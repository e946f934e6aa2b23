// The charging handle of machine-gun set A. Its chamber flag is declared
// here for the set's round counter, which clears it; the handle itself
// belongs to that set.
#pragma once

#include "engine/engine.h"

class gizmo_MG : public eng::Component {
  ENG_COMPONENT(gizmo_MG)
 public:
  static inline bool OnceReloaded = false;  // a round is chambered
};
