/*
 * Switches the hammer between drawn back and let forward on each press, and turns its model toward
 * the matching angle every frame. backtrig1 says where the model should go, while cock tells the
 * trigger and the forward speed whether the hammer counts as cocked; the trigger pull writes
 * backtrig1 too, so Update serves both.
 */
#include "revolver/simplified/backtriger_vexa.h"

#include <glm/gtc/quaternion.hpp>

#include "revolver/cylinder_angle.h"
#include "revolver/simplified/chamber3d_vexa.h"
#include "revolver/simplified/guncontrol_vexa.h"
#include "revolver/simplified/lock_sc_vexa.h"

namespace {

constexpr float kCockedAngle = 50;
constexpr float kBack = 0.4f;  // of the way a frame, drawn back
// Forward: cocked with the cylinder out, cocked with it in, not cocked.
constexpr float kForwardOpen = 0.9f, kForwardClosed = 0.19f, kForwardDown = 1;
constexpr float kLetDownPitch = 0.7f;
constexpr double kUncocked = 0.5;

}  // namespace

eng::OpTable backtrigerVexa::MakeOps() {
  return {{"OnTouchDown", &backtrigerVexa::OnTouchDown}, {"OnTouchUp", &backtrigerVexa::OnTouchUp}};
}

void backtrigerVexa::Start() { prstDole = backtrig1 = false; }

void backtrigerVexa::OnTouchDown() {
  prstDole = true;
  chamber3dVexa::spinTap = false;
  eng::AudioSource* s = BTrigerAudio.get();
  if (!backtrig1) {
    if (s) {
      s->setPitch(1);
      s->play();
    }
    backtrig1 = cock = true;
    // This is the turn a trigger pull would make; with cock set, pullSequence skips its own, so
    // the cylinder moves one chamber and not two.
    if (!lockSCVexa::locktrig)
      guncontrolVexa::metakid = revolver::angle::backOneChamber(guncontrolVexa::metakid);
    return;
  }
  if (s) {
    s->setPitch(cock ? kLetDownPitch : 1);
    s->play();
  }
  StartRoutine("WaitCock", WaitCock());
  backtrig1 = false;
}

eng::Routine backtrigerVexa::WaitCock() {
  co_await eng::Seconds(kUncocked);
  cock = false;
}

void backtrigerVexa::Update() {
  if (guncontrolVexa::fireend) return;
  float target = 0, rate = kForwardDown;
  if (backtrig1) {
    target = kCockedAngle;
    rate = kBack;
  } else if (cock) {
    rate = lockSCVexa::locktrig ? kForwardOpen : kForwardClosed;
  }
  const glm::quat to = glm::angleAxis(glm::radians(target), glm::vec3(0, 0, 1));
  // The rate is a share of the remaining way per frame, not a speed: drawn back from 0 at 0.4, the
  // angle goes 20, 32, 39.2 and on toward 50. A rate of 1 arrives in one frame.
  gameObject().setRotation(glm::slerp(gameObject().rotation(), to, rate));
}
