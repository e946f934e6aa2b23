/*
 * Charges the gun in two ways: by dragging the handle, where ChargingHandle does the work and
 * calls the hooks here, and by the tool button, where ReloadBackReflect and ReloadFwdReflect play
 * the bolt clips as a pair. Both share OnceReloaded, the flag that the trigger, the belt box and
 * the round counter use as the charge.
 */
#include "mechanism/machine_gun_a/gizmo_mg.h"

#include "mechanism/machine_gun_a/bullets_no_mg.h"
#include "mechanism/machine_gun_a/clip_script_mg.h"
#include "mechanism/machine_gun_a/panel_up_mg.h"

eng::OpTable gizmo_MG::MakeOps() {
  return {{"OnTouchDown", &gizmo_MG::OnTouchDown},
          {"OnTouchDrag", &gizmo_MG::OnTouchDrag},
          {"OnTouchUp", &gizmo_MG::OnTouchUp},
          {"ReloadBack", &gizmo_MG::ReloadBack},
          {"ReloadFwd", &gizmo_MG::ReloadFwd},
          {"ReloadBackReflect", &gizmo_MG::ReloadBackReflect},
          {"ReloadFwdReflect", &gizmo_MG::ReloadFwdReflect}};
}

int gizmo_MG::count() { return bulletsNo_MG::Bullets; }

void gizmo_MG::decrement() { mech::countDown<bulletsNo_MG>(look_); }

bool gizmo_MG::mayCharge() { return !PanelUp_MG::panelOpen && clip_script_MG::clip; }

eng::AudioSource* gizmo_MG::findSound() { return look_.component<eng::AudioSource>("rel_button"); }

void gizmo_MG::OnEnable() {
  ChargingHandle::OnEnable();
  relAnim_ = look_.component<eng::Animation>("rel_button");
  follower_ = mech::quiet<shakeRotate>("MasterParent");
}

void gizmo_MG::Start() {
  ChargingHandle::Start();
  eng::Object* weapon = &gameObject();
  // Climbs five parents and stops early at the top of the tree; a shorter chain ends in null and
  // gives a scale of 0, which the test below turns into 1.
  for (int k = 0; k < 5 && weapon; ++k) weapon = weapon->parent();
  Skala = weapon ? weapon->localScale().x : 0.f;
  // A divisor of nothing would put the handle at infinity, where no zone is ever reached.
  if (Skala == 0.f) {
    eng::Log::warning("gizmo_MG on '" + name() + "': no scale to divide the drag by; 1 is used");
    Skala = 1;
  }
}

// The handle moves with the finger, not with its own state machine, and the
// weapon follows the tilt the strokes write.
void gizmo_MG::grab() {
  mech::setEnabled(follower_.get(), true);
  if (eng::Animator* bolt = repetA_.get()) bolt->setSpeed(0);
  mech::setEnabled(own(), false);
}

// Its own state machine takes it home again.
void gizmo_MG::letGo() { mech::setEnabled(own(), true); }

void gizmo_MG::ReloadBackReflect() {
  // The handle's state machine stays off from the press to the release; ReloadFwdReflect turns it
  // on again.
  mech::setEnabled(own(), false);
  mech::setEnabled(follower_.get(), true);
  // This has to come before the charge is set below, so that it answers to a gun that was already
  // charged and not to the present pull.
  if (OnceReloaded && count() > 0) showChambered(true);
  mech::playClip(look_.need(relAnim_, "clip player on rel_button"), "rel_part_back2");
  mech::oneShot(aud_.get(), Gun_Reload_Back);
  eng::Log::info("Ova anim radi RR");
  mech::tiltTo<shakeRotate>(0.88f, 0.016f);
  // With 30 rounds and the cover open, reloaded becomes true but OnceReloaded keeps its value;
  // with no rounds neither flag changes.
  if (count() > 0) {
    reloaded = true;
    if (mayCharge()) OnceReloaded = true;
  }
}

void gizmo_MG::ReloadFwdReflect() {
  mech::playClip(look_.need(relAnim_, "clip player on rel_button"), "rel_part_fwd2");
  mech::oneShot(aud_.get(), Gun_Reload_Fwd);
  eng::Log::info("   POZVAN ZVUK         0   !!!!");
  reloaded = false;
  mech::tiltTo<shakeRotate>(0, 0.055f);
  // A second chance to charge: if the cover was open at the press but is closed by the release,
  // the gun is charged here. The flag is only raised, so a failed test does not undo an earlier
  // charge.
  if (count() > 0 && mayCharge()) OnceReloaded = true;
  mech::setEnabled(own(), true);
}
