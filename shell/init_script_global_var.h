// The menu scene's globals: per-shot feedback, the stored shot total, the
// leaderboard player's labels.
#pragma once

#include "engine/engine.h"

class _initScript_globalVar : public eng::Component {
  ENG_COMPONENT(_initScript_globalVar)
 public:
  // A new weapon became available by the launch-day count; read by nothing.
  static inline bool novoOruzje = false;
};
