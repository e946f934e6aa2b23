// The game-mode state: lives for the whole process.
#pragma once

#include "engine/engine.h"

class GameModeSelection : public eng::Component {
  ENG_COMPONENT(GameModeSelection)
 public:
  // A rewarded video was asked for to unlock a carousel weapon (not the range bonus).
  static inline bool unlockWeapon = false;
};
