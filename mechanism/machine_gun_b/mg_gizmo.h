// The charging handle of machine-gun set B. Its chamber flag is declared
// here for the set's round counter, which clears it; the handle itself
// belongs to that set.
#pragma once

#include "engine/engine.h"

class mg_gizmo : public eng::Component {
  ENG_COMPONENT(mg_gizmo)
 public:
  static inline bool OnceReloaded = false;  // a round is chambered
};
