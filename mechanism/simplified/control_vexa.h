// The simplified magazine-weapon controller. Its round count and magazine
// size are the kit's, so that the round counter `bulletsNo` can show them;
// the controller itself belongs to that set.
#pragma once

#include "engine/engine.h"
#include "weapon_kit/shared_flags.h"

class ControlVexa : public eng::Component {
  ENG_COMPONENT(ControlVexa)
 public:
  static inline int& brojmetkova = mech::shared::controllerRounds;  // rounds in the weapon
  static inline int& GuiNum = mech::shared::controllerMagazine;     // its magazine size
};
