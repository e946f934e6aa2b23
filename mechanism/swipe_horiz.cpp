/*
 * Turns touches and the "LockState" operation into moves of one lever. Presses and releases are
 * handed to mech::leverPress and mech::leverRelease with this object, while LockState picks the
 * move from the flags itself. A move starts its clip and sound and writes the mode flags at once;
 * done follows 0.07 s later from a routine, and the guards of the moves read it. The mode flags
 * are static, so Start sets them afresh.
 */
#include "mechanism/swipe_horiz.h"

#include "engine/input.h"
#include "mechanism/mguntrigger.h"
#include "mechanism/oroz_s.h"
#include "mechanism/panel_up.h"
#include "mechanism/swipe.h"
#include "shell/main_init.h"
#include "shell/mirror.h"

// The holder is looked up after the wait, so one that goes away meanwhile is simply not found. An
// aspect of 1.78 takes the wide place, 1.5 the narrow one.
eng::Routine moveOnZoom(glm::vec3 wide, glm::vec3 narrow) {
  co_await eng::Seconds(0.15);
  eng::Object* holder = eng::Find("MasterParent_drag");
  if (!holder) co_return;
  holder->setPosition(screenAspect() >= 1.55 ? wide : narrow);
}

eng::OpTable swipeHoriz::MakeOps() {
  return {{"OnTouchDown", &swipeHoriz::OnTouchDown}, {"OnTouchUp", &swipeHoriz::OnTouchUp},
          {"LockState", &swipeHoriz::LockState},     {"lockedOff", &swipeHoriz::lockedOff},
          {"LockedOn", &swipeHoriz::LockedOn},       {"FullAuto", &swipeHoriz::FullAuto}};
}

void swipeHoriz::Start() {
  locked = !lockFree;
  auto_ = lockFree;
  fAutob = lockFree;
  prstDole = false;
  done = false;
  OnClick = false;
}

void swipeHoriz::OnEnable() {
  anim_ = mech::quiet<eng::Animation>("lock");
  aud_ = mech::quiet<eng::AudioSource>("lock");
  // A horizontal lever follows the mirror setting each time it is enabled, whatever the template
  // set; a vertical one keeps the template's value.
  if (!vertical) invert = !mirror::mirorBool;
}

// A lever left while a finger is on it must not keep the next trigger from firing.
void swipeHoriz::OnDisable() { prstDole = false; }
void swipeHoriz::OnDestroy() { prstDole = false; }

// ---- touches ----

void swipeHoriz::OnTouchDown() { mech::leverPress(*this); }

void swipeHoriz::OnTouchUp() { mech::leverRelease(*this, kVerticalBound); }

// ---- the moves ----

bool swipeHoriz::hammerHoldsIt() {
  auto* t = mech::quiet<mguntrigger>("trigger");
  return t && t->M1911 && !orozS::cocked;
}

void swipeHoriz::refuse() { mech::oneShot(look_.need(aud_, "sound source on lock"), lockedsnd); }

void swipeHoriz::cover(bool open, bool withSound) {
  if (withSound && PanelUp::panelOpen != open)
    if (eng::Object* panel = look_.object("PanelUp")) eng::SendMessage(panel, "PanelSnd");
  PanelUp::show(open);
}

void swipeHoriz::lockedOff() {
  if (hammerHoldsIt()) {
    refuse();
    return;
  }
  if (done) return;
  mech::playClip(look_.need(anim_, "clip player on lock"), "locked_auto", 0, 1, true);
  mech::oneShot(aud_.get(), off);
  locked = false;
  auto_ = true;
  StartRoutine("DoneTrue", DoneTrue());
  if (openPanel) cover(true, true);
  if (zoomLock) StartRoutine("PromeniPos", moveOnZoom(movePosOnZoom, movePosOnZoom43));
}

void swipeHoriz::LockedOn() {
  if (hammerHoldsIt()) {
    refuse();
    return;
  }
  // Needs a settled lever: within 0.07 s of lockedOff, done is still false and the call does
  // nothing.
  if (!done) return;
  mech::playClip(look_.need(anim_, "clip player on lock"), "locked_auto", 1, -1, true);
  mech::oneShot(aud_.get(), on);
  locked = true;
  auto_ = false;
  StartRoutine("DoneFalse", DoneFalse());
  if (openPanel) cover(false, true);
}

void swipeHoriz::FullAuto() {
  auto* t = mech::quiet<mguntrigger>("trigger");
  if ((t && t->M1911) || !done) return;
  toFull();
  if (openPanel) cover(false, true);
}

void swipeHoriz::toFull() {
  mech::playClip(look_.need(anim_, "clip player on lock"), "semi_auto");
  mech::oneShot(aud_.get(), on);
  locked = auto_ = false;
  fAutob = true;
  // done goes false here although the lever is off safe: on three positions it is true only in
  // semi-automatic.
  StartRoutine("DoneFalse", DoneFalse());
}

void swipeHoriz::fullToSemi() {
  mech::playClip(look_.need(anim_, "clip player on lock"), "fullauto_semi");
  mech::oneShot(aud_.get(), on);
  locked = fAutob = false;
  auto_ = true;
  StartRoutine("DoneTrue", DoneTrue());
}

void swipeHoriz::LockState() {
  OnClick = true;
  if (!threeStates) {
    if (hammerHoldsIt())
      refuse();
    else if (locked)
      lockedOff();
    else
      LockedOn();
    return;
  }
  if (locked) {
    lockedOff();
  } else if (auto_) {
    FullAuto();
  } else if (fAutob) {
    // In full automatic done falls 0.07 s after toFull; until then a press is ignored.
    if (done) return;
    mech::playClip(look_.need(anim_, "clip player on lock"), "fullauto_locked");
    mech::oneShot(aud_.get(), on);
    locked = true;
    auto_ = fAutob = false;
  } else {
    refuse();
  }
}

// ---- settling ----

eng::Routine swipeHoriz::DoneTrue() {
  co_await eng::Seconds(kSettle);
  done = true;
  if (openPanel) PanelUp::show(true);
}

void swipeHoriz::decock() {
  auto* t = mech::quiet<mguntrigger>("trigger");
  // Only a two-position lever lowers the hammer, and only one that is cocked and not M1911-style.
  // Clearing cocked below keeps a repeat from sending the messages again.
  if (!t || t->M1911 || !t->Oroz || !orozS::cocked || threeStates) return;
  eng::SendMessage(look_.object("Oroz"), "orozFwdSlow");
  eng::SendMessage(look_.object("trigger"), "triggerOdPola");
  orozS::cocked = false;
}

eng::Routine swipeHoriz::DoneFalse() {
  decock();
  co_await eng::Seconds(kSettle);
  done = false;
  if (openPanel) PanelUp::show(false);
}
