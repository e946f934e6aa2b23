/*
 * Opens and closes the weapon's latch in the way its kind flag asks: colt, slide, rotating or
 * single action. Both directions set locktrig, which the controller, the loaders and the ejector
 * rod read to decide whether they may work, and then play that kind's animations. Opening also
 * checks the shots counted by guncontrol to time the interstitial. NeedHelp separately shows a
 * hand while chambers are occupied, until its limit is reached.
 */
#include "revolver/full/lock_sc.h"

#include "engine/log.h"
#include "shell/main_init.h"

namespace {

constexpr int kColtShots = 20, kShots = 24;  // shots before an opening asks for an interstitial
constexpr int kHints = 3;
constexpr double kHintAfter = 0.5, kGateHintShown = 0.4;
constexpr float kGateHintScale = 2, kHintScale = 1.2f;

}  // namespace

eng::OpTable lockSC::MakeOps() {
  return {{"OnTouchDown", &lockSC::OnTouchDown},
          {"OnTouchUp", &lockSC::OnTouchUp},
          {"LockState", &lockSC::LockState},
          {kHintRoutine, &lockSC::NeedHelp}};
}

void lockSC::Start() {
  rotate = false;
  P = 0;
  takeParts();
  play(BurenceZat);
  if (lockSingle)
    latchState("locksingleBack");
  else if (!lockColt)
    cylinderState("chamberstop");
}

void lockSC::opening() {
  startOpening();
  // The count is zeroed only when the interstitial is asked for: a slide latch opened after 23
  // shots asks for nothing, and the next opening after one more shot does.
  if (guncontrol::NoOfShots >= (lockColt ? kColtShots : kShots)) {
    main_init::SarzerReklama();
    guncontrol::NoOfShots = 0;
  }
  if (!lockSingle) turnOpen();
  // The kinds are tested separately here and as a chain in closing, which comes to the same while
  // one kind flag is set.
  if (lockColt) {
    locktrig = true;
    cylinderState("chamberstart");
    latchState("lockcolt");
    eng::Log::info("coltlock");
  }
  if (lockSlide) {
    locktrig = true;
    cylinderState("chamberstop");
    latchState("lockstart");
    eng::Log::info("slidelock");
  }
  if (lockRotate) {
    locktrig = true;
    cylinderState("chamberstart");
    latchState("lockrotate");
    rotate = true;
    eng::Log::info("Burence spusteno");
  }
  if (lockSingle) {
    locktrig = true;
    latchState("locksingle");
    eng::Log::info("!! locksingle  !!");
  }
}

void lockSC::closing() {
  startClosing();
  if (!lockSingle) turnClosed();
  if (lockColt) {
    locktrig = false;
    cylinderState("chamberBack");
    latchState("lockcoltidle");
    eng::Log::info(" INVERSE ANIM ");
  } else if (lockSlide) {
    locktrig = false;
    latchState("lockstop");
    eng::Log::info("lockstop lockstop lockstop  2");
  } else if (lockRotate) {
    locktrig = false;
    cylinderState("chamberstop");
    latchState("lockrotatestop");
    rotate = false;
    eng::Log::info("Burence podignuto");
  } else if (lockSingle) {
    locktrig = false;
    latchState("locksingleBack");
    eng::Log::info("locksingleBack");
  }
}

eng::Routine lockSC::NeedHelp() {
  // With no chamber occupied there is nothing to throw out, so the call ends without using up one
  // of the hints.
  if (guncontrol::metakint <= 0 || stopHelp) co_return;
  co_await eng::Seconds(kHintAfter);
  player = eng::Find("EmptObj");
  if (eng::Object* holder = player.get()) {
    eng::Object* hand = eng::Instantiate(lockSingle ? "HelpMeS" : "HelpMe", holder->position(),
                                         glm::quat(1, 0, 0, 0), holder);
    if (hand) {
      hand->setRotation(glm::quat(1, 0, 0, 0));
      hand->setLocalPosition({helpPosition.x, helpPosition.y, 0});
      hand->setLocalScale(glm::vec3(lockSingle ? kGateHintScale : kHintScale));
    }
    if (lockSingle) {
      if (eng::Object* gate = eng::Find("touch_to_empty-chamber"))
        mech::playState(gate->GetComponent<eng::Animator>(), "HelpEmpty");
      // While this is up, guncontrol::NeedHelp shows no hand of its own.
      guncontrol::helpAnimRun = true;
      co_await eng::Seconds(kGateHintShown);
      guncontrol::helpAnimRun = false;
    }
  }
  // The third completed call sets stopHelp, and later calls return at once.
  if (++P >= kHints) stopHelp = true;
}
