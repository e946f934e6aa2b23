// The trigger of the shotgun set, on the weapon's "trigger". Each frame it
// is held (its collider's hold step, or tool button 1) it does nothing while
// a finger is on the action, the safety or a loose shell, or the fire
// button is up, and is paced by `fireRate`. A pump gun keeps trying while
// held, so it fires again as soon as a button or a jerk has cycled the
// action; a semi-automatic one (`SemiAuto`) tries once a pull, the
// SPAS-type model (`spas`) only with the gate closed and the action fully
// forward. The first step of a pull follows its try with one dry click for
// every reason a shot cannot go off.
//
// A shot: the sound at a pitch drawn each time, the flash and smoke, the
// model's recoil on "MasterParent", the per-shot feedback, the count; after
// two tubes' worth of shots the last shell makes the barrel smoke.
#pragma once

#include <array>
#include <memory>

#include "engine/particles.h"
#include "weapon_kit/bullets_no.h"
#include "weapon_kit/held_trigger.h"
#include "weapon_kit/seen_rounds.h"

class shotguntrigger : public mech::HeldTrigger<shotguntrigger, bulletsNo> {
  ENG_COMPONENT(shotguntrigger)
 public:
  // ---- process-wide ----
  static inline bool Shooted = false;  // a shot since the last back stroke: its hull is in the chamber

  // ---- set on the template ----
  bool SemiAuto = false;
  bool spas = false;        // needs the gate closed and the action forward; starts with the gate closed
  bool Winchester = false;  // the lever-action model; starts with the gate open
  bool Oroz = false;        // while set, semi-automatic fire never goes off
  bool Transp = false;      // the tube's last shells are seen
  bool lockFree = false;    // no safety: enabling the trigger takes the safeties off
  std::shared_ptr<eng::AudioClip> LockedReleased;

  // ---- state ----
  int bulFired = 0;  // shots since the last barrel smoke

  void BulletsOn() { tube_.showAll(true); }
  void BulletsOff() { tube_.showAll(false); }
  void ShellsAnim() { mech::emit(caure_.get(), 1); }
  void BulletsAnim() { mech::emit(meci_.get(), 1); }

  // ---- hooks of the trigger ----
  // The clicks follow the try, so a pull that fires also clicks for the
  // chamber it has just emptied.
  static constexpr bool kClicksAfterTheTry = true;
  static constexpr bool kIdleOnlyAfterAPull = true;
  static bool fingerOnAPart();
  // Nothing chambered, the gate open (or the action not forward on the
  // SPAS-type model), back with shells, no shells, the safety on.
  std::array<bool, 5> unmetConditions() const;
  mech::FireMode fireMode() const;
  bool mayFire() const;
  void shot();
  void released();

  void OnEnable() override;
  void Start() override;
  static eng::OpTable MakeOps();

  mech::Recoil recoilClip() const;

 private:
  void placeRain();
  eng::Routine dropHint();

  mech::SeenRounds tube_;
  eng::Ref<eng::ParticleSystem> caure_, meci_, smoke_;
};
