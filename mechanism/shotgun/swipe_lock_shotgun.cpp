/*
 * Turns swipes and button presses on the safety into moves between its two positions, using the
 * shared lever's rule and its leave() and apply() steps.
 */
#include "mechanism/shotgun/swipe_lock_shotgun.h"

eng::OpTable swipeLockShotgun::MakeOps() {
  return {{"OnTouchDown", &swipeLockShotgun::OnTouchDown},
          {"OnTouchUp", &swipeLockShotgun::OnTouchUp},
          {"LockState", &swipeLockShotgun::LockState}};
}

void swipeLockShotgun::classify(glm::vec2 v) {
  mech::twoPositionRule(
      *this, v, kVerticalBound, true, [] { eng::Log::info("  DESNO   "); },
      [] { eng::Log::info("  LEVO   "); });
}

void swipeLockShotgun::LockState() {
  OnClick = true;
  // Acts only when locked and done differ; while they agree, the press changes no position.
  if (locked && !done) {
    leave();
    if (zoomLock) StartRoutine("PromeniPos", mech::moveOnZoom(look_, movePosOnZoom, movePosOnZoom43));
  } else if (!locked && done) {
    apply();
  }
}
