/*
 * Opens and closes the latch by setting locktrig, the static flag the trigger, hammer, loaders and
 * rod of this set all read, and plays the clips of the latch kind chosen on the template. Each
 * opening also counts toward the advertisement.
 */
#include "revolver/simplified/lock_sc_vexa.h"

#include "engine/log.h"
#include "shell/main_init.h"

namespace {

constexpr int kOpenings = 5, kShots = 24;
constexpr double kHintAfter = 0.5;

}  // namespace

eng::OpTable lockSCVexa::MakeOps() {
  return {{"OnTouchDown", &lockSCVexa::OnTouchDown},
          {"OnTouchUp", &lockSCVexa::OnTouchUp},
          {"LockState", &lockSCVexa::LockState},
          {"reklamaStart", &lockSCVexa::reklamaStart},
          {kHintRoutine, &lockSCVexa::NeedHelp}};
}

void lockSCVexa::opening() {
  startOpening();
  turnOpen();
  if (lockColt) {
    locktrig = true;
    latchState("lockstart");
  }
  if (lockSlide) {
    locktrig = true;
    latchState("lockstart");
    cylinderState("chamberstop");
  }
  if (lockRotate) {
    locktrig = true;
    cylinderState("chamberstop");
    latchState("lockrotate");
  }
  reklamaStart();
}

void lockSCVexa::closing() {
  startClosing();
  turnClosed();
  if (lockColt) {
    eng::Log::info("false coltlock");
    latchState("lockstop");
    locktrig = false;
  }
  if (lockSlide) {
    latchState("lockstop");
    locktrig = false;
  }
  if (lockRotate) {
    cylinderState("chamberstop");
    latchState("lockrotatestop");
    locktrig = false;
  }
}

void lockSCVexa::Update() {
  // Follows locktrig alone, so closing by a touch on the cylinder moves it too, and a cylinder
  // state played by opening or closing gives way to this one. A Colt latch is left out.
  if (!lockColt) cylinderState(locktrig ? "chamberstart" : "chamberstop");
}

void lockSCVexa::reklamaStart() {
  ++reklama;
  // Both counts must be reached, and they are checked only at an opening: a fifth opening after 10
  // shots shows nothing, and the first opening with 24 shots or more does. Then both start again
  // from 0.
  if (reklama < kOpenings || BULLETSFORCOM < kShots) return;
  reklama = BULLETSFORCOM = 0;
  eng::Log::info("REKLAMA @ BURE");
  main_init::SarzerReklama();
}

eng::Routine lockSCVexa::NeedHelp() {
  // Checked before the wait, so an opening with no rounds loaded does not use up the single hint.
  if (guncontrolVexa::metakint <= 0 || stopHelp) co_return;
  co_await eng::Seconds(kHintAfter);
  player = eng::Find("EmptObj");
  if (eng::Object* holder = player.get()) {
    // At the holder's local position taken as a world position, kept there.
    if (eng::Object* hand = eng::Instantiate("HelpMe", holder->localPosition(), glm::quat(1, 0, 0, 0)))
      hand->setParent(holder, true);
  }
  stopHelp = true;
}
