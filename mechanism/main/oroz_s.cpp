#include "mechanism/main/oroz_s.h"

#include "mechanism/main/mguntrigger.h"

eng::OpTable orozS::MakeOps() {
  return {{"OnTouchDown", &orozS::OnTouchDown},
          {"LockState", &orozS::LockState},
          {"orozBack", &orozS::orozBack},
          {"orozBackSlow", &orozS::orozBackSlow},
          {"orozFwdSlow", &orozS::orozFwdSlow}};
}

void orozS::Start() {
  if (triger_hammer) okidacGO_ = look_.object("trigger");
  Sarzer_ = eng::Find("clip");
  orozA_ = look_.on<eng::Animator>(&gameObject(), "the hammer");
  orozSnd_ = look_.on<eng::AudioSource>(&gameObject(), "the hammer");
  auto* trigger = eng::Find("trigger");
  auto* t = trigger ? trigger->GetComponent<mguntrigger>() : nullptr;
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
  const char* triggerClip;
  if (cocked) {
    orozFwdSlow();
    if (eng::Object* clip = eng::Find("clip")) eng::SendMessage(clip, "HapticsOn", 26);
    triggerClip = "triggerOdPola";
  } else {
    orozBack();
    if (eng::Object* clip = eng::Find("clip")) eng::SendMessage(clip, "HapticsOn", 20);
    triggerClip = "triggerDoPola";
  }
  if (triger_hammer && okidacGO_) eng::SendMessage(okidacGO_.get(), triggerClip);
  cocked = !cocked;
}
