/*
 * Carries out one shot of the box-magazine gun and answers the questions HeldTrigger asks before
 * it. The handle's charge, the box and the selectors are static flags of other classes, read
 * afresh at each check. A shot plays its effects first, then handles the last round and un-charges
 * the handle, and takes the round off the count at the end; two short routines finish the bolt and
 * the case effects.
 */
#include "mechanism/machine_gun_b/mg_mguntrigger.h"

#include <string>

#include "mechanism/machine_gun_b/mg_clip_script.h"
#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "mechanism/machine_gun_b/set_b_levers.h"
#include "mechanism/machine_gun_b/set_b_triggers.h"

eng::OpTable mg_mguntrigger::MakeOps() {
  return {{"OnTouchOver", &mg_mguntrigger::OnTouchOver},
          {"OnTouchUp", &mg_mguntrigger::OnTouchUp},
          {"Pucaj", &mg_mguntrigger::Pucaj},
          {"trigger_back", &mg_mguntrigger::trigger_back},
          {"trigger_fwd", &mg_mguntrigger::trigger_fwd},
          {kRoundsShown, &mg_mguntrigger::BulletsOn},
          {kRoundsHidden, &mg_mguntrigger::BulletsOff},
          {"BulletsAnim", &mg_mguntrigger::BulletsAnim}};
}

void mg_mguntrigger::OnEnable() {
  HeldTrigger::OnEnable();
  // Clearing `semi` matters as much as clearing the locks: the fire mode tests it before
  // `lockFree`, so a flag left by another weapon would give single shots.
  if (lockFree) mg_swipeHoriz::locked = kalasLock::semi = kalasLock::locked = false;
  cauraEff_ = look_.component<eng::ParticleSystem>("Caure");
  metakEff_ = look_.component<eng::ParticleSystem>("Meci");
  smokeEff_ = look_.component<eng::ParticleSystem>("Smoke");
  smokeC_ = look_.component<eng::ParticleSystem>("SmokeC");
  anim2_ = look_.component<eng::Animation>("rel_panel");
}

void mg_mguntrigger::Start() {
  HeldTrigger::Start();
  bulFired = 0;
  set_b::resetShotCounts();
  if (Transp) metakIn_.find(look_);
}

bool mg_mguntrigger::fingerOnAPart() { return set_b::fingerOnAPart(); }

// Each selector is an entry of its own here, although mayFire() is stopped only by both together.
std::array<bool, 5> mg_mguntrigger::unmetConditions() const {
  return {!mg_gizmo::OnceReloaded, !mg_clip_script::clip, count() == 0, mg_swipeHoriz::locked,
          kalasLock::locked};
}

mech::FireMode mg_mguntrigger::fireMode() const { return set_b::fireMode(lockFree); }

// Either selector alone on safe does not stop a shot; both do.
bool mg_mguntrigger::mayFire() const {
  return mg_gizmo::OnceReloaded && count() >= 1 && !(mg_swipeHoriz::locked && kalasLock::locked);
}

void mg_mguntrigger::shot() {
  // Taken before anything changes the counter: the tests below mean the rounds before this shot,
  // so 1 is the last round.
  const int before = count();
  mech::playClip(anim_.get(), "trigger_back");
  mech::oneShot(sound(), GunShot);
  playAtMuzzle("eff_pucaj");
  mech::emit(smokeEff_.get(), 2);
  mech::emit(smokeC_.get(), 2);
  ++P;
  if (MG12) {
    recoil({"mg12recoil", 1}, false);
    mech::setPitch(aud_.get(), 1.3f);
  } else {
    recoil({"recoil", 1}, false);
  }
  mech::shotFeedback();
  casesFall();
  mech::showSprite(cauraGO_.get(), true);
  StartRoutine("WaitShells", WaitShells());
  StartRoutine("WaitSprite", WaitSprite());
  mech::playClip(look_.need(anim2_, "clip player on rel_panel"), "rel_panel", 0, 3.3f, true);

  ++bulFired;
  if (before == 1) {
    if (Transp && !mg_clip_script::clip) BulletsOn();
    // Checked only on the last round. With a magazine of 30, a gun emptied at 45 shots keeps its
    // count, and one emptied at 60 or more smokes and starts again from 0.
    if (bulFired >= 2 * mg_bulletsNo::max_bullets) {
      playAtMuzzle("smoke");
      bulFired = 0;
    }
  }
  if (Transp) metakIn_.hideFor(before);
  // The last round leaves the gun empty and its handle un-charged, also
  // with unlimited rounds.
  if (before <= 1) {
    mg_gizmo::OnceReloaded = false;
    if (mg_bulletsNo* c = counter_.get())
      c->set_bulets(0);
    else
      mg_bulletsNo::Bullets = 0;
  }
  decrement();
}

// The bolt clip started by shot() runs forward for 0.033 + 0.028 = 0.061 s, then is played
// backwards from its end; the case leaves in between.
eng::Routine mg_mguntrigger::WaitShells() {
  co_await eng::Seconds(0.033);
  mech::emit(cauraEff_.get(), 1);
  co_await eng::Seconds(0.028);
  mech::playClip(anim2_.get(), "rel_panel", 1, -2.5f, true);
}

eng::Routine mg_mguntrigger::WaitSprite() {
  mech::showSprite(cauraGO_.get(), false);
  co_await eng::Seconds(0.08);
}

void mg_mguntrigger::showRounds(bool on) { metakIn_.showAll(on); }
