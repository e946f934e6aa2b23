// The round counter of machine-gun set A, on "gui_bullets" (the design is
// RoundCounter's): it finds the counter text every frame, and an empty
// count clears the set's chamber flag.
#pragma once

#include "mechanism/machine_gun_a/gizmo_mg.h"
#include "weapon_kit/round_counter.h"

class bulletsNo_MG : public mech::RoundCounter<bulletsNo_MG, gizmo_MG::OnceReloaded> {
  ENG_COMPONENT(bulletsNo_MG)
 public:
  void Update() override {
    show(mech::counterText());
    clearChamberWhenEmpty();
  }
};
