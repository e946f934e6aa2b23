/*
 * Moves a two-position lever between safe and fire, by swipe or by LockState. leave and apply
 * write locked and auto_ at once and done 0.1 s later through settle; LockState acts only when
 * locked and done show a settled lever. The zoom move is the one defined with swipeHoriz.
 */
#include "mechanism/swipe_lock_shotgun.h"

#include "engine/input.h"
#include "mechanism/swipe.h"
#include "mechanism/swipe_horiz.h"
#include "shell/mirror.h"

eng::OpTable swipeLockShotgun::MakeOps() {
  return {{"OnTouchDown", &swipeLockShotgun::OnTouchDown},
          {"OnTouchUp", &swipeLockShotgun::OnTouchUp},
          {"LockState", &swipeLockShotgun::LockState}};
}

void swipeLockShotgun::Start() {
  locked = !lockFree;
  auto_ = lockFree;
  prstDole = done = false;
}

void swipeLockShotgun::OnEnable() {
  anim_ = mech::quiet<eng::Animation>("lock");
  aud_ = mech::quiet<eng::AudioSource>("lock");
  if (!vertical) invert = !mirror::mirorBool;
}

void swipeLockShotgun::OnDisable() { prstDole = false; }
void swipeLockShotgun::OnDestroy() { prstDole = false; }

void swipeLockShotgun::OnTouchDown() {
  // OnClick still set by an earlier LockState makes this press another LockState, not the start of
  // a swipe; OnTouchUp then skips the swipe test and clears it.
  if (OnClick)
    LockState();
  else
    firstPressPos = eng::Input::pointerPosition();
  prstDole = true;
}

void swipeLockShotgun::OnTouchUp() {
  prstDole = false;
  if (!OnClick) {
    secondPressPos = eng::Input::pointerPosition();
    currentSwipe = mech::swipeVector(firstPressPos, secondPressPos);
    mech::twoPositionRule(
        *this, currentSwipe, kVerticalBound, true, [] { eng::Log::info("  DESNO   "); },
        [] { eng::Log::info("  LEVO   "); });
  }
  OnClick = false;
}

void swipeLockShotgun::leave() {
  mech::playClip(look_.need(anim_, "clip player on lock"), "locked_auto", 0, 1, true);
  mech::oneShot(aud_.get(), on);
  locked = false;
  auto_ = true;
  StartRoutine("DoneTrue", settle(true));
}

void swipeLockShotgun::apply() {
  mech::playClip(look_.need(anim_, "clip player on lock"), "locked_auto", 1, -1, true);
  mech::oneShot(aud_.get(), on);
  locked = true;
  auto_ = false;
  StartRoutine("DoneFalse", settle(false));
}

void swipeLockShotgun::LockState() {
  OnClick = true;
  // After a settled move locked and done are opposites. For 0.1 s after leave both are false,
  // after apply both are true, and a call does nothing.
  if (locked && !done) {
    leave();
    if (zoomLock) StartRoutine("PromeniPos", moveOnZoom(movePosOnZoom, movePosOnZoom43));
  } else if (!locked && done) {
    apply();
  }
}

eng::Routine swipeLockShotgun::settle(bool value) {
  co_await eng::Seconds(0.1);
  done = value;
}
