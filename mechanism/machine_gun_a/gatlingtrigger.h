// The trigger of machine-gun set A's belt-fed guns, on "trigger" (the design
// is BeltTrigger's): it fires only with the handle charged, a belt in, the
// feed cover closed and the lever in its first firing position, every step
// of the hold a shot; the full-automatic position of a three-position lever
// never fires. Its shot's pitch wavers a little, every second shot of a
// burst is followed by the sound of falling cases, and the last round of a
// belt always smokes the barrel.
#pragma once

#include <array>

#include "mechanism/machine_gun_a/bullets_no_mg.h"
#include "weapon_kit/belt_trigger.h"

class gatlingtrigger : public mech::BeltTrigger<gatlingtrigger, bulletsNo_MG> {
  ENG_COMPONENT(gatlingtrigger)
 public:
  bool MG3 = false, MG4 = false;  // the model, which chooses the recoil
  bool pozZvukCaure = true;       // the next pending case sound is heard

  // ---- hooks of the trigger ----
  static bool fingerOnAPart();
  // Not charged, no belt, no rounds, on safe, the cover open.
  std::array<bool, 5> unmetConditions() const;
  mech::FireMode fireMode() const;
  bool mayFire() const;
  void shotSound();
  void counted() {}
  mech::Recoil recoilClip() const;
  void shellSound();
  void lastRoundOut() { smokeBarrel(); }
  static bool& beltIn();
  static void uncharge();
  void released() { pozZvukCaure = true; }

  void Start() override;

 private:
  eng::Routine ShellsSnd();
};
