/*
 * Adds the tool button's strokes to the dragged handle and ties it to the set's round counter. A
 * finger's drag stops and disables the state machine; a stroke enables it again at normal speed
 * before it plays its state.
 */
#include "mechanism/machine_gun_b/mg_gizmo.h"

#include "mechanism/machine_gun_b/mg_bullets_no.h"

eng::OpTable mg_gizmo::MakeOps() {
  return {{"OnTouchDown", &mg_gizmo::OnTouchDown},
          {"OnTouchDrag", &mg_gizmo::OnTouchDrag},
          {"OnTouchUp", &mg_gizmo::OnTouchUp},
          {"ReloadBack", &mg_gizmo::ReloadBack},
          {"ReloadFwd", &mg_gizmo::ReloadFwd}};
}

int mg_gizmo::count() { return mg_bulletsNo::Bullets; }

void mg_gizmo::decrement() { mech::countDown<mg_bulletsNo>(look_); }

// The finger moves the handle, not the bolt's state machine.
void mg_gizmo::grab() {
  if (eng::Animator* a = repetA_.get()) {
    a->setSpeed(0);
    a->setEnabled(false);
  }
}

void mg_gizmo::stroke(const char* state) {
  if (eng::Animator* a = look_.need(repetA_, "state machine on rel_button")) {
    a->setEnabled(true);
    a->setSpeed(1);
    a->play(state);
  }
}

void mg_gizmo::ReloadBack() {
  stroke("rel_part_back");
  mech::oneShot(aud_.get(), Gun_Reload_Back);
  mech::tiltTo<mg_shakeRotate>(1.1f, 0.03f);
  if (count() <= 0) return;
  reloaded = true;
  throwOutIfCharged();
  // The rounds are counted again because throwing out a live one may have taken the last; only a
  // round still left lets this stroke charge the gun.
  if (count() > 0) OnceReloaded = true;
}

void mg_gizmo::ReloadFwd() {
  stroke("rel_part_fwd");
  OnTouchUp();
}
