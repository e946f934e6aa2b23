// The trigger of machine-gun set B's box-magazine guns, on "trigger" (the
// design is HeldTrigger's): no hammer, no slide lock. It fires with the
// dragged handle charged and not both selectors on safe; on the selector's
// semi-automatic one shot a hold, otherwise a shot every step while a
// selector is in a firing position (or always, with `lockFree`). The bolt
// "rel_panel" cycles with each shot, cases fall after every shot, and a
// see-through magazine shows its last four rounds ("MetakT1".."MetakT4").
#pragma once

#include <array>
#include <string_view>

#include "engine/particles.h"
#include "mechanism/machine_gun_b/mg_bullets_no.h"
#include "weapon_kit/held_trigger.h"
#include "weapon_kit/seen_rounds.h"

class mg_mguntrigger : public mech::HeldTrigger<mg_mguntrigger, mg_bulletsNo> {
  ENG_COMPONENT(mg_mguntrigger)
 public:
  // ---- set on the template ----
  bool lockFree = false;  // fires without a selector in a firing position
  bool MG12 = false;      // its own recoil and a higher shot
  bool m60 = false, MG4 = false, MG7 = false, MG10 = false, MG11 = false;  // models that change nothing
  bool Transp = false;                                                     // a see-through magazine

  // ---- state ----
  int bulFired = 0;  // shots since creation or the last barrel smoke

  void BulletsOn() { showRounds(true); }
  void BulletsOff() { showRounds(false); }
  void BulletsAnim() { mech::emit(metakEff_.get(), 1); }

  // ---- hooks of the trigger ----
  static bool fingerOnAPart();
  // Not charged, no magazine, no rounds, the safety on, the selector on safe.
  std::array<bool, 5> unmetConditions() const;
  mech::FireMode fireMode() const;
  bool mayFire() const;
  void shot();

  void OnEnable() override;
  void Start() override;
  // What the magazine sends to "trigger" as it comes out, and 0.6 s later.
  static constexpr std::string_view kRoundsHidden = "BulletsOff", kRoundsShown = "BulletsOn";
  static eng::OpTable MakeOps();

 private:
  void showRounds(bool on);
  eng::Routine WaitShells();
  eng::Routine WaitSprite();

  mech::SeenRounds metakIn_;
  eng::Ref<eng::ParticleSystem> cauraEff_, metakEff_, smokeEff_, smokeC_;
  eng::Ref<eng::Animation> anim2_;
};
