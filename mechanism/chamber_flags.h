// The chamber flags of the machine-gun handles and the count of the
// simplified controller, which the round counters read and clear. The rest
// of each class belongs to its own part set.
#pragma once

#include "engine/engine.h"

class gizmo_MG : public eng::Component {
  ENG_COMPONENT(gizmo_MG)
 public:
  static inline bool OnceReloaded = false;  // a round is chambered
};

class mg_gizmo : public eng::Component {
  ENG_COMPONENT(mg_gizmo)
 public:
  static inline bool OnceReloaded = false;
};

class ControlVexa : public eng::Component {
  ENG_COMPONENT(ControlVexa)
 public:
  static inline int brojmetkova = 0;  // rounds in the weapon
  static inline int GuiNum = 0;       // its magazine size
};
