// The device kind: whether the game runs on a phone (natural orientation
// portrait) or a tablet. Both are false until the first decision, which the
// magazine's shake gesture reads as a tablet.
#pragma once

#include "engine/engine.h"

class orient : public eng::Component {
  ENG_COMPONENT(orient)
 public:
  static inline bool mobilePhone = false;
  static inline bool tablet = false;
};
