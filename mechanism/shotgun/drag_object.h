// The drag-in cartridge loader of the shotgun set. Its running flag is the
// kit's, so that the revolver ejector can wait for a load; the loader
// itself belongs to that set.
#pragma once

#include "engine/engine.h"
#include "weapon_kit/shared_flags.h"

class DragObject : public eng::Component {
  ENG_COMPONENT(DragObject)
 public:
  static inline bool& animRun = mech::shared::loaderRunning;  // a cartridge is being loaded
};
