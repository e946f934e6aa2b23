/*
 * Each hammer press goes through DodajMoon, which moves the angle shared with the controller, sets
 * the static cock flags the cylinder reads, and plays the animation and sound. Single action
 * cycles through half cock, full cock and down; double action cocks at once. The release matters
 * only to the plain double action, where PrstGore starts a timed routine that shows the hammer
 * falling back.
 */
#include "revolver/full/backtriger.h"

#include "engine/animator.h"
#include "revolver/cylinder_angle.h"
#include "revolver/full/chamber3d.h"
#include "revolver/full/guncontrol.h"
#include "revolver/full/lock_sc.h"

namespace {

constexpr double kFallsBack = 0.06;  // the plain double action's hammer, after the release

void sound(const eng::Ref<eng::AudioSource>& s) {
  if (!s) return;
  s->setPitch(1);
  s->play();
}

}  // namespace

eng::OpTable backtriger::MakeOps() {
  return {{"OnTouchDown", &backtriger::OnTouchDown},
          {"OnTouchUp", &backtriger::OnTouchUp},
          {"DodajMoon", &backtriger::DodajMoon},
          {"PrstGore", &backtriger::PrstGore}};
}

void backtriger::Start() {
  prstDole = backtrig1 = cock = halfcock = false;
  anim_ = gameObject().GetComponent<eng::Animator>();
}

void backtriger::trigger(const char* state) {
  mech::playState(look_.component<eng::Animator>("okidac"), state);
}

void backtriger::DodajMoon() {
  prstDole = true;
  chamber3d::spinTap = false;
  int& angle = guncontrol::metakid;
  if (singleShot) {
    singleAction();
  } else {
    mech::playState(anim_.get(), "orozCock");
    // With the cylinder swung out the hammer moves alone and the angle stays. Otherwise 60 wraps
    // back to 360.
    if (!lockSC::locktrig) angle = revolver::angle::backOneChamber(angle);
    trigger("triggerDoPola");
  }
  if (plainDoubleAction()) mech::showSprite(look_.object("Indicator"), true);
  // A single action that has just reached full cock has backtrig1 set and has played its own
  // sound, so it stops here.
  if (backtrig1) return;
  if (!cock) {
    sound(BTrigerAudio);
    if (!singleShot) cock = true;
  } else if (Colt) {
    mech::playState(anim_.get(), "orozDecock");
    cock = false;
    if (BTrigerAudioRel) BTrigerAudioRel->play();
    eng::Log::info("!! ZVUK 2");
    backtrig1 = false;
    trigger("triggerOdPola");
  }
}

void backtriger::singleAction() {
  int& angle = guncontrol::metakid;
  if (halfcock) {
    mech::playState(anim_.get(), "orozCock");
    sound(BTrigerAudioRel);
    cock = true;
    halfcock = false;
    backtrig1 = true;
    trigger("triggerDoKraja");
    // From a gate angle of 30 this wraps to 360: chamber 2 at the gate gives way to chamber 6
    // under the hammer.
    angle = revolver::angle::fullCock(angle);
    eng::Log::info("!! full cock !!");
  } else if (cock) {
    cock = halfcock = backtrig1 = false;
    mech::playState(anim_.get(), "orozDecock");
    sound(BTrigerAudio);
    trigger("triggerback");
  } else {
    mech::playState(anim_.get(), "orozHalfCock");
    halfcock = true;
    sound(BTrigerAudio);
    trigger("triggerDoPola");
    angle = revolver::angle::halfCock(angle);
    eng::Log::info("!! halfcock !!");
  }
}

void backtriger::PrstGore() {
  if (plainDoubleAction()) StartRoutine("DeCock", DeCock());
  prstDole = false;
}

eng::Routine backtriger::DeCock() {
  co_await eng::Seconds(kFallsBack);
  // Read after the wait: if cock was cleared during those 0.06 s, the fall and its sound are
  // skipped.
  if (!cock) co_return;
  mech::playState(anim_.get(), "orozDecock");
  if (BTrigerAudioRel) BTrigerAudioRel->play();
  backtrig1 = false;
}
