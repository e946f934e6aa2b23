/*
 * Moves the hammer and keeps orozS::cocked, the flag Pucaj tests before firing. LockState is the
 * one operation here that changes both; the three move operations only play a state, two of them
 * with a sound, so whoever sends them must set the flag too.
 */
#include "mechanism/main/oroz_s.h"

#include "mechanism/main/clip_script.h"
#include "mechanism/main/mguntrigger.h"

eng::OpTable orozS::MakeOps() {
  return {{"OnTouchDown", &orozS::OnTouchDown},
          {"LockState", &orozS::LockState},
          {kBack, &orozS::orozBack},
          {kBackSlow, &orozS::orozBackSlow},
          {kFwdSlow, &orozS::orozFwdSlow}};
}

eng::OpUses orozS::MakeUses() {
  return {.messages = {{"clip", clip_script::kHaptics},
                       {"trigger", mguntrigger::kHalfPull},
                       {"trigger", mguntrigger::kHalfRelease}}};
}

void orozS::Start() {
  if (triger_hammer) okidacGO_ = look_.object("trigger");
  orozA_ = look_.on<eng::Animator>(&gameObject(), "the hammer");
  orozSnd_ = look_.on<eng::AudioSource>(&gameObject(), "the hammer");
  auto* t = look_.component<mguntrigger>("trigger");
  // Resets a flag left by an earlier hammer; it starts cocked only beside an M1911 trigger.
  cocked = t && t->M1911;
}

void orozS::orozBack() {
  mech::playState(orozA_.get(), "orozBack");
  mech::oneShot(orozSnd_.get(), cock);
}

void orozS::orozBackSlow() { mech::playState(orozA_.get(), "orozBackSlow"); }

void orozS::orozFwdSlow() {
  mech::playState(orozA_.get(), "orozFwdSlow");
  mech::oneShot(orozSnd_.get(), cock);
}

void orozS::LockState() {
  if (mguntrigger::zadnjiMetak) {
    mech::oneShot(orozSnd_.get(), cock);  // the slide holds the hammer
    return;
  }
  // The clip name is also the operation name on the trigger, so one value chosen here serves as
  // the message below.
  std::string_view triggerClip;
  if (cocked) {
    orozFwdSlow();
    if (eng::Object* clip = look_.object("clip")) eng::SendMessage(clip, clip_script::kHaptics, 26);
    triggerClip = mguntrigger::kHalfRelease;
  } else {
    orozBack();
    if (eng::Object* clip = look_.object("clip")) eng::SendMessage(clip, clip_script::kHaptics, 20);
    triggerClip = mguntrigger::kHalfPull;
  }
  if (triger_hammer && okidacGO_) eng::SendMessage(okidacGO_.get(), triggerClip);
  // Flipped last, since the branch above chooses the move by the old value.
  cocked = !cocked;
}
