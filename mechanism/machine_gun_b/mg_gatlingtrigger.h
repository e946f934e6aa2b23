// The trigger of machine-gun set B's belt-fed guns, on "trigger" (the design
// is BeltTrigger's): it fires with either handle charged and the safety off;
// on the selector's semi-automatic one attempt a hold, otherwise a shot every
// step while a selector is in a firing position. Every shot is followed by
// the sound of falling cases; the last round of a belt asks for an
// interstitial after four belts' worth of shots, and smokes the barrel only
// after two belts' worth since the last smoke.
#pragma once

#include <array>

#include "mechanism/machine_gun_b/mg_bullets_no.h"
#include "weapon_kit/belt_trigger.h"

class mg_gatlingtrigger : public mech::BeltTrigger<mg_gatlingtrigger, mg_bulletsNo> {
  ENG_COMPONENT(mg_gatlingtrigger)
 public:
  bool MG5 = false, MG8 = false;  // the model, which chooses the recoil
  int bulFired = 0;               // shots since creation or the last barrel smoke

  // ---- hooks of the trigger ----
  static bool fingerOnAPart();
  // Not charged, no belt, no rounds, a selector on safe.
  std::array<bool, 4> unmetConditions() const;
  mech::FireMode fireMode() const;
  bool mayFire() const;
  void shotSound() { mech::oneShot(sound(), GunShot); }
  void counted() { ++bulFired; }
  mech::Recoil recoilClip() const;
  void shellSound() { casesFall(); }
  void lastRoundOut();
  static bool& beltIn();
  static void uncharge();
  void smoked() { bulFired = 0; }

  void Start() override;

 private:
  eng::Routine PozReklamu();
};
