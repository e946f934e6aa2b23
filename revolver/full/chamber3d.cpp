/*
 * Turns touches on the cylinder into angle changes, chosen by the latch, the kind of action and
 * the hammer's position. A press can turn one gate position, arm a spin or close the cylinder; a
 * release can start the swipe spin, a routine that runs only while spinTap stays set. Both ends of
 * a single action's touch start the delayed gate check, which records its result in Popunjeno.
 */
#include "revolver/full/chamber3d.h"

#include "engine/animator.h"
#include "engine/input.h"
#include "revolver/full/backtriger.h"
#include "revolver/full/lock_sc.h"
#include "revolver/full/trigerscript.h"

namespace {

constexpr float kOpenGatePitch = 1.3f;
constexpr double kCheckAfter = 0.02;
constexpr int kSingleActionLimit = 13;
constexpr double kSingleActionStep = 0.09;
// A swipe spins a single action when it points down and not mostly sideways.
constexpr float kSideways = 0.9f;

}  // namespace

eng::OpTable chamber3d::MakeOps() {
  return {{"OnTouchDown", &chamber3d::OnTouchDown},
          {"OnTouchUp", &chamber3d::OnTouchUp},
          {kGateCheck, &chamber3d::ProveriMesto},
          {"vib", &chamber3d::vib}};
}

void chamber3d::Start() {
  prstDole = spinTap = Popunjeno = false;
  rotateFloat = 0.3f;
}

bool chamber3d::holdsStill() { return trigerscript::RecoilOn; }
bool chamber3d::fastSpin() { return backtriger::backtrig1; }

void chamber3d::closeLatch() { lockSC::locktrig = false; }

void chamber3d::turnBackOneGate() {
  guncontrol::metakid = revolver::angle::backOneGatePosition(guncontrol::metakid);
  if (Spin2) Spin2->play();
}

void chamber3d::OnTouchDown() {
  if (singleShot) firstPressPos = eng::Input::pointerPosition();
  prstDole = true;
  if (!lockSC::locktrig) {
    if (!singleShot) {
      tapClosed();
    } else {
      // The swipe spin needs spinTap set, so on a closed single action one press arms it for the
      // swipe that follows, and the next press stops a spin still running.
      spinTap = !spinTap;
      if (backtriger::halfcock)
        turnBackOneGate();
      else if (Off)
        Off->play();
    }
  } else if (singleShot) {
    if (backtriger::halfcock) {
      turnBackOneGate();
    } else if (backtriger::cock) {
      if (Spin1) Spin1->play();
      spinTap = true;
    } else if (BurenceZat) {
      BurenceZat->setPitch(kOpenGatePitch);
      BurenceZat->play();
    }
  } else {
    mech::playState(look_.component<eng::Animator>("chamber"), "chamberBack");
    closeCylinder();
    if (lockSC::rotate) {
      lockSC::rotate = false;
      mech::playState(look_.component<eng::Animator>("otvarac"), "lockrotatestop");
    }
  }
  StartRoutine("check", check());
}

void chamber3d::OnTouchUp() {
  prstDole = false;
  if (!singleShot) return;
  secondPressPos = eng::Input::pointerPosition();
  const glm::vec2 d = secondPressPos - firstPressPos;
  // A release without movement has no direction to normalize; the zero vector used instead fails
  // the downward test. A move of (-30, -40) gives (-0.6, -0.8) and passes.
  currentSwipe = glm::length(d) > 0 ? glm::normalize(d) : glm::vec2(0);
  // Screen y grows upward: a swipe down has a negative y.
  if (currentSwipe.y < 0 && currentSwipe.x > -kSideways && currentSwipe.x < kSideways)
    StartRoutine("dragbarell2", dragbarell2());
  StartRoutine("check", check());
}

eng::Routine chamber3d::dragbarell2() {
  rotateFloat = 0.3f;
  const bool half = backtriger::halfcock, full = backtriger::backtrig1;
  if (!half && !full) co_return;
  // Starting at 1 to 5 and ending at 13 gives 13 down to 9 turns, about 1.17 to 0.81 s. Clearing
  // spinTap, as a hammer press does, ends the spin before its next turn.
  for (int b = eng::Random::intInclusive(1, 5); b <= kSingleActionLimit && spinTap; ++b) {
    if (Spin1 && !Spin1->isPlaying()) Spin1->play();
    int& a = guncontrol::metakid;
    a = half ? revolver::angle::backOneGatePosition(a) : revolver::angle::backOneChamber(a);
    co_await eng::Seconds(kSingleActionStep);
    if (b == kSingleActionLimit) {
      spinTap = false;
      StartRoutine("check", check());
    }
  }
}

eng::Routine chamber3d::check() {
  co_await eng::Seconds(kCheckAfter);
  // Off a gate position chamberAtGate gives 0, which bulletState would read as chamber 6, so
  // Popunjeno keeps its last value instead.
  if (const int n = revolver::angle::chamberAtGate(guncontrol::metakid))
    Popunjeno = guncontrol::bulletState(n) != revolver::kEmpty;
}
