/*
 * Works one lever through the shared mech touch rules and keeps its mode in static flags of this
 * class, while the hammer state, orozS::cocked, is shared with other classes. A move writes the
 * mode flags and gives its sound and haptic pulse at once; done changes at the end of the frame,
 * in DoneTrue or DoneFalse. The guards in lockedOff, LockedOn and FullAuto read done, so a move
 * that needs the new state has to come after that.
 */
#include "mechanism/swipe_horiz_mg.h"

#include "engine/input.h"
#include "mechanism/mguntrigger.h"
#include "mechanism/oroz_s.h"
#include "mechanism/panel_up_mg.h"
#include "mechanism/swipe.h"
#include "mechanism/swipe_horiz.h"
#include "shell/mirror.h"

eng::OpTable swipeHoriz_MG::MakeOps() {
  return {{"OnTouchDown", &swipeHoriz_MG::OnTouchDown}, {"OnTouchUp", &swipeHoriz_MG::OnTouchUp},
          {"LockState", &swipeHoriz_MG::LockState},     {"lockedOff", &swipeHoriz_MG::lockedOff},
          {"LockedOn", &swipeHoriz_MG::LockedOn},       {"FullAuto", &swipeHoriz_MG::FullAuto}};
}

void swipeHoriz_MG::Start() {
  // The flags are static and outlive the object, so a new lever must set them itself. With
  // lockFree false it starts locked, with both firing flags off.
  locked = !lockFree;
  auto_ = fAutob = lockFree;
  prstDole = done = OnClick = false;
}

void swipeHoriz_MG::OnEnable() {
  anim_ = mech::quiet<eng::Animation>("lock");
  aud_ = mech::quiet<eng::AudioSource>("lock");
  if (!vertical) invert = !mirror::mirorBool;
}

void swipeHoriz_MG::OnDisable() { prstDole = false; }
void swipeHoriz_MG::OnDestroy() { prstDole = false; }

void swipeHoriz_MG::OnTouchDown() { mech::leverPress(*this); }

void swipeHoriz_MG::OnTouchUp() { mech::leverRelease(*this, kVerticalBound); }

bool swipeHoriz_MG::hammerHoldsIt() {
  auto* t = mech::quiet<mguntrigger>("trigger");
  return t && t->M1911 && !orozS::cocked;
}

void swipeHoriz_MG::refuse() { mech::oneShot(look_.need(aud_, "sound source on lock"), lockedsnd); }

void swipeHoriz_MG::haptics() { eng::SendMessage(look_.object("clip"), "HapticsOn", 86); }

// One of the two sprites shows at a time: "PanelDown" for open, "PanelUp" for closed.
void swipeHoriz_MG::cover(bool open) {
  PanelUp_MG::panelOpen = open;
  mech::showSprite(eng::Find("PanelDown"), open);
  mech::showSprite(eng::Find("PanelUp"), !open);
}

void swipeHoriz_MG::lockedOff() {
  auto* t = mech::quiet<mguntrigger>("trigger");
  bool m1911 = t && t->M1911;
  if (m1911) eng::Log::info(" M1911    1");
  if (hammerHoldsIt()) {
    refuse();
    return;
  }
  if (m1911) eng::Log::info(" M1911    2");
  if (done) return;
  mech::playClip(look_.need(anim_, "clip player on lock"), "locked_auto", 0, 1, true);
  if (m1911) eng::Log::info(" M1911    3");
  mech::oneShot(aud_.get(), off);
  locked = false;
  auto_ = true;
  StartRoutine("DoneTrue", DoneTrue());
  haptics();
  if (openPanel) cover(true);
  if (zoomLock) StartRoutine("PromeniPos", moveOnZoom(movePosOnZoom, movePosOnZoom43));
  eng::Log::info(" promena stanja    1");
}

void swipeHoriz_MG::LockedOn() {
  if (hammerHoldsIt()) {
    refuse();
    return;
  }
  // done is true only after a move to the first firing position has settled, so a second LockedOn
  // in safe does nothing, without clip, sound or pulse.
  if (!done) return;
  mech::playClip(look_.need(anim_, "clip player on lock"), "locked_auto", 1, -1, true);
  mech::oneShot(aud_.get(), on);
  locked = true;
  auto_ = false;
  StartRoutine("DoneFalse", DoneFalse());
  haptics();
  if (openPanel) cover(false);
  eng::Log::info(" promena stanja    2");
}

void swipeHoriz_MG::FullAuto() {
  auto* t = mech::quiet<mguntrigger>("trigger");
  if ((t && t->M1911) || !done) return;
  toFull();
  if (openPanel) cover(false);
  eng::Log::info("      promena stanja    fullAuto");
}

void swipeHoriz_MG::toFull() {
  mech::playClip(look_.need(anim_, "clip player on lock"), "semi_auto");
  mech::oneShot(aud_.get(), on);
  locked = auto_ = false;
  fAutob = true;
  // Full automatic leaves done false, so a further FullAuto stops at its guard.
  StartRoutine("DoneFalse", DoneFalse());
  haptics();
}

void swipeHoriz_MG::fullToSemi() {
  mech::playClip(look_.need(anim_, "clip player on lock"), "fullauto_semi");
  mech::oneShot(aud_.get(), on);
  locked = fAutob = false;
  auto_ = true;
  StartRoutine("DoneTrue", DoneTrue());
  haptics();
}

void swipeHoriz_MG::LockState() {
  OnClick = true;
  if (hammerHoldsIt()) {
    eng::Log::info(" DE COCKED ");
    refuse();
  } else if (locked) {
    lockedOff();
  } else {
    LockedOn();
  }
}

eng::Routine swipeHoriz_MG::DoneTrue() {
  co_await eng::EndOfFrame();
  done = true;
  if (openPanel) cover(true);
}

eng::Routine swipeHoriz_MG::DoneFalse() {
  auto* t = mech::quiet<mguntrigger>("trigger");
  // Lowers a cocked hammer, but only on a two-position lever whose trigger has Oroz set; an
  // M1911-style one stays cocked. Clearing cocked keeps the next call from sending the messages
  // again.
  if (t && !t->M1911 && t->Oroz && orozS::cocked && !threeStates) {
    eng::SendMessage(look_.object("Oroz"), "orozFwdSlow");
    eng::SendMessage(look_.object("trigger"), "triggerOdPola");
    orozS::cocked = false;
  }
  co_await eng::EndOfFrame();
  done = false;
  // toFull does not touch the cover itself, so when it is called directly the cover closes here,
  // at the end of the frame.
  if (openPanel) cover(false);
}
