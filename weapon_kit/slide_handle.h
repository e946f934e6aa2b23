// What the round counter `bulletsNo` reads of the main set's slide handle
// (`gizmo` derives from it): whether the handle stays where it is let go,
// in which case an empty count leaves its chamber flag alone.
#pragma once

#include "engine/engine.h"

namespace mech {

class SlideHandle : public eng::Component {
 public:
  // The handle stays where it is released, with no return animation; the
  // release position decides the chamber flag.
  bool staysWhereReleased = false;
};

}  // namespace mech
