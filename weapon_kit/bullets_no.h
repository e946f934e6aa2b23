// The round counter of the modular and shotgun sets and of the simplified
// controller, on "gui_bullets" (the design is RoundCounter's). Its count is
// also what the revolvers' hints read, so it lives in the kit. An empty
// count clears the main set's chamber flag unless the slide handle on
// "rel_button" stays where it is released; with `newWeapons` it shows the
// simplified controller's count instead.
#pragma once

#include "weapon_kit/round_counter.h"
#include "weapon_kit/shared_flags.h"

class bulletsNo : public mech::RoundCounter<bulletsNo, mech::shared::handleChambered> {
  ENG_COMPONENT(bulletsNo)
 public:
  bool newWeapons = false;

  void Start() override;
  void Update() override;

 private:
  eng::Ref<eng::Object> repetir_;
};
