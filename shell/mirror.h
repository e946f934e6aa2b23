// The mirrored-view camera. Its process-wide flag is the mirrored view in
// force: set from settings flag 3 by the gun view, cleared by the menu, read
// by the gun view's particle placement and the weapons' levers.
#pragma once

#include "engine/engine.h"

class mirror : public eng::Component {
  ENG_COMPONENT(mirror)
 public:
  static inline int mir = 1;  // horizontal scale of the projection: 1 normal, -1 mirrored
  static inline bool mirorBool = false;
};
