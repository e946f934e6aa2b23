/*
 * Carries a trigger pull from the touch to the end of the recoil. Pucaj picks the clips and sounds
 * at once from the hammer's static flags and starts triggerWait, which does the timed part: turn
 * the cylinder, drop the hammer, raise metakminustrig, hold RecoilOn, then clear the hammer.
 * OnTouchUp only undoes the look of the pull and does not stop a triggerWait under way.
 */
#include "revolver/full/trigerscript.h"

#include "engine/animator.h"
#include "engine/particles.h"
#include "revolver/cylinder_angle.h"
#include "revolver/full/backtriger.h"
#include "revolver/full/chamber3d.h"
#include "revolver/full/drag_obj_rev.h"
#include "revolver/full/guncontrol.h"
#include "revolver/full/gunempty.h"
#include "revolver/full/lock_sc.h"
#include "weapon_kit/shot_feedback.h"

namespace revolver {

void muzzleEffect(eng::Component& receiver, mech::Lookups& look) {
  mech::playParticles(look.child(receiver.gameObject().parent(), "eff_pucaj"));
  mech::shotFeedback();
}

}  // namespace revolver

namespace {

// The pull sequence, from the pull.
constexpr double kHammerFalls = 0.05;
constexpr double kSingleActionFall = 0.06;
// Counted from the pull, the request comes at 0.05 + 0.015 = 0.065 s, or at 0.05 + 0.06 + 0.015 =
// 0.125 s when a cocked single action adds its own fall.
constexpr double kFireRequest = 0.015;  // after the fall
constexpr double kRecoil = 0.15;
constexpr float kQuietDryShot = 0.35f, kReleaseVolume = 0.3f;
const glm::vec3 kIndicatorPulled{0, 0.05f, 0};

}  // namespace

eng::OpTable trigerscript::MakeOps() {
  return {{"OnTouchDown", &trigerscript::OnTouchDown},
          {"OnTouchOver", &trigerscript::OnTouchOver},
          {"OnTouchUp", &trigerscript::OnTouchUp},
          {"Pucaj", &trigerscript::Pucaj},
          {kShotReceiver, &trigerscript::eff}};
}

eng::OpUses trigerscript::MakeUses() { return {.messages = {{guncontrol::kObject, guncontrol::kHint}}}; }

// The flags are static, so one answer covers the whole gun; a new part that takes touches has to
// be added here to count.
bool trigerscript::fingerOnPart() {
  return DragObjRev::prstDole || chamber3d::prstDole || backtriger::prstDole || lockSC::prstDole ||
         gunempty::prstDole;
}

void trigerscript::Start() {
  pressed = false;
  RecoilOn = false;
  takeTriggerAnimator();
}

void trigerscript::eff() {
  if (gameObject().GetComponent<SW_629_eff>()) return;
  revolver::muzzleEffect(*this, look_);
}

void trigerscript::OnTouchDown() {
  if (!chamber3d::prstDole) Pucaj();
}

void trigerscript::dryShot(float volume) {
  if (!TrigerAudioDryShot) return;
  TrigerAudioDryShot->setVolume(volume);
  TrigerAudioDryShot->play();
}

void trigerscript::Pucaj() {
  pressed = true;
  chamber3d::spinTap = false;
  StartRoutine("triggerWait", triggerWait());
  if (plainDoubleAction()) mech::showSprite(look_.object("Indicator"), true);
  if (SingleShot) {
    // Half-cock is tested before cock and wins over it: the trigger makes a short move and clicks
    // quietly.
    if (backtriger::halfcock) {
      dryShot(kQuietDryShot);
      clip("triggerMalo");
      mech::playState(look_.component<eng::Animator>("Oroz"), "orozHalfCockMalo");
    } else if (!backtriger::cock) {
      clip("triggerdecock");
      dryShot(kQuietDryShot);
    } else {
      // At full cock the loud click sounds here only while the latch is open; with it closed, the
      // sound is left to the controller's answer to the fire request.
      clip("triggeranim");
      if (lockSC::locktrig) dryShot(1);
    }
    // The single action leaves after this message, so the Colt clip and TrigerAudioCock below
    // belong to the double action.
    eng::SendMessage(guncontrol::kObject, guncontrol::kHint, {}, eng::Receiver::Optional);
    return;
  }
  if (backtriger::cock) {
    clip("triggerDoKraja");
  } else {
    clip("triggeranim");
    if (Colt) mech::playState(look_.component<eng::Animator>("Oroz"), "orozCock");
  }
  if (TrigerAudioCock) TrigerAudioCock->play();
}

eng::Routine trigerscript::triggerWait() {
  if (!SingleShot && !backtriger::cock && !lockSC::locktrig) {
    if (!backtriger::backtrig1)
      guncontrol::metakid = revolver::angle::pullTurn(guncontrol::metakid, guncontrol::bulletnumber);
    backtriger::cock = false;
  }
  if (plainDoubleAction())
    if (eng::Object* ind = look_.object("CockInd")) ind->setLocalPosition(kIndicatorPulled);
  co_await eng::Seconds(kHammerFalls);
  if (Colt) mech::playState(look_.component<eng::Animator>("Oroz"), "orozDecockF");
  // Only a fully cocked single action takes this branch. It loses its cock at 0.11 s, before the
  // fire request, while a cocked double action keeps it until the recoil is over.
  if (SingleShot && backtriger::cock && backtriger::backtrig1 && !backtriger::halfcock) {
    mech::playState(look_.component<eng::Animator>("Oroz"), "orozDecockF");
    co_await eng::Seconds(kSingleActionFall);
    backtriger::cock = false;
  }
  co_await eng::Seconds(kFireRequest);
  // Raised on every path, half-cocked or with the latch open too; this routine refuses nothing
  // itself.
  guncontrol::metakminustrig = true;
  RecoilOn = true;
  co_await eng::Seconds(kRecoil);
  // Reached 0.215 s after the pull, or 0.275 s for a cocked single action. Half-cock is not
  // cleared here.
  RecoilOn = backtriger::backtrig1 = backtriger::cock = false;
}

void trigerscript::OnTouchUp() {
  // Half-cock is read again at the release, not remembered from the pull.
  if (backtriger::halfcock) {
    clip("triggerMaloBack");
    mech::playState(look_.component<eng::Animator>("Oroz"), "orozHalfCockMaloBack");
  } else {
    clip("triggeriddle");
  }
  if (TrigerAudioRelease) {
    TrigerAudioRelease->setVolume(kReleaseVolume);
    TrigerAudioRelease->play();
  }
  pressed = false;
  if (plainDoubleAction()) {
    mech::showSprite(look_.object("Indicator"), false);
    if (eng::Object* ind = look_.object("CockInd")) ind->setLocalPosition(glm::vec3(0));
  }
}
