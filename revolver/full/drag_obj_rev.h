// The drag loaders of the full revolver set: a cartridge and a moon clip.
#pragma once

#include "engine/engine.h"

class DragObjRev : public eng::Component {
  ENG_COMPONENT(DragObjRev)
 public:
  static inline bool prstDole = false;  // a finger or tool button 5 or 6 is on a loader
  static inline bool animRun = false;   // a load runs

  // Names other parts send.
  static constexpr const char* kRound = "metakdummy";
  static constexpr const char* kRefusedAtGate = "IdleAnimMetak";
};
