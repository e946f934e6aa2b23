// The round counter of machine-gun set B, on "gui_bullets" (the design is
// RoundCounter's): it finds the counter text when made and each time it is
// enabled, and an empty count clears the set's chamber flag.
#pragma once

#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "weapon_kit/round_counter.h"

class mg_bulletsNo : public mech::RoundCounter<mg_bulletsNo, mg_gizmo::OnceReloaded> {
  ENG_COMPONENT(mg_bulletsNo)
 public:
  void OnEnable() override { text_ = mech::counterText(); }
  void Update() override {
    show(text_.get());
    clearChamberWhenEmpty();
  }
};
