// The feed cover of machine-gun set A. Its process-wide flag is declared
// here for the set's lever, which opens and closes it; the cover itself
// belongs to that set.
#pragma once

#include "engine/engine.h"

class PanelUp_MG : public eng::Component {
  ENG_COMPONENT(PanelUp_MG)
 public:
  static inline bool panelOpen = false;
};
