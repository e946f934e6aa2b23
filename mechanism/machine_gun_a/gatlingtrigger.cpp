/*
 * Supplies the set's answers to the hooks of BeltTrigger: whether a finger is on another part,
 * what stands in the way of a shot, and how a shot sounds and kicks. The answers come from the
 * static flags of the handle, box, lever and cover, so those parts steer the trigger without
 * calling it.
 */
#include "mechanism/machine_gun_a/gatlingtrigger.h"

#include "engine/random.h"
#include "mechanism/machine_gun_a/clip_script_mg.h"
#include "mechanism/machine_gun_a/gizmo_mg.h"
#include "mechanism/machine_gun_a/panel_up_mg.h"
#include "mechanism/machine_gun_a/swipe_horiz_mg.h"

void gatlingtrigger::Start() {
  BeltTrigger::Start();
  pozZvukCaure = true;
}

bool gatlingtrigger::fingerOnAPart() {
  return gizmo_MG::prstDole || clip_script_MG::prstDole || swipeHoriz_MG::prstDole;
}

std::array<bool, 5> gatlingtrigger::unmetConditions() const {
  return {!gizmo_MG::OnceReloaded, !clip_script_MG::clip, count() == 0, swipeHoriz_MG::locked,
          PanelUp_MG::panelOpen};
}

// Only the lever's first firing position fires, every step of the hold.
mech::FireMode gatlingtrigger::fireMode() const {
  return swipeHoriz_MG::auto_ ? mech::FireMode::Automatic : mech::FireMode::None;
}

// The box is not asked for here; when clip_script_MG takes it out it also clears OnceReloaded,
// which already fails this test.
bool gatlingtrigger::mayFire() const {
  return gizmo_MG::OnceReloaded && count() >= 1 && !swipeHoriz_MG::locked && !PanelUp_MG::panelOpen;
}

void gatlingtrigger::shotSound() {
  eng::AudioSource* s = sound();
  mech::setPitch(s, eng::Random::between(0.95f, 1.05f));
  mech::setVolume(s, 1);
  mech::oneShot(s, GunShot);
}

mech::Recoil gatlingtrigger::recoilClip() const {
  if (MG4) return {"mg4recoil", 2};
  if (MG3) return {"mg3recoil", 1};
  return {"recoil", 1};
}

void gatlingtrigger::shellSound() { StartRoutine("ShellsSnd", ShellsSnd()); }

// In a burst every second shot is followed by the cases falling; the first
// to end after a release is heard.
eng::Routine gatlingtrigger::ShellsSnd() {
  // The flag is read after the wait, not at the shot. In an unbroken burst the first, third and
  // fifth routine to get here play the sound, and the second and fourth only set the flag again.
  co_await eng::Seconds(0.87);
  if (pozZvukCaure) {
    mech::oneShot(aud_.get(), Shells_falls);
    pozZvukCaure = false;
  } else {
    pozZvukCaure = true;
  }
}

// This is the box's own flag by reference, so a write through it is seen by clip_script_MG and by
// gizmo_MG::mayCharge.
bool& gatlingtrigger::beltIn() { return clip_script_MG::clip; }

void gatlingtrigger::uncharge() { gizmo_MG::OnceReloaded = false; }
