/*
 * Steps the selector for tool button 3 and drives the dust cover. The press is routed by the
 * shared flags locked, auto_ and fAutob, so the step taken decides what the next press does.
 */
#include "mechanism/main/swipe_horiz.h"

#include "mechanism/main/panel_up.h"

eng::OpTable swipeHoriz::MakeOps() {
  return {{"OnTouchDown", &swipeHoriz::OnTouchDown}, {"OnTouchUp", &swipeHoriz::OnTouchUp},
          {"LockState", &swipeHoriz::LockState},     {"lockedOff", &swipeHoriz::lockedOff},
          {"LockedOn", &swipeHoriz::LockedOn},       {"FullAuto", &swipeHoriz::FullAuto}};
}

eng::OpUses swipeHoriz::MakeUses() {
  eng::OpUses uses{.messages = LeverHammer::sends()};
  uses.messages.emplace_back("PanelUp", PanelUp::kSound);
  return uses;
}

void swipeHoriz::cover(bool open, bool withSound) {
  // Compared before show(), so the sound goes out only when the cover changes state; opening an
  // open cover is silent.
  if (withSound && PanelUp::panelOpen != open)
    if (eng::Object* panel = look_.object("PanelUp")) eng::SendMessage(panel, PanelUp::kSound);
  PanelUp::show(open);
}

void swipeHoriz::LockState() {
  OnClick = true;
  if (!threeStates) {
    buttonTwoPositions();
    return;
  }
  if (locked) {
    lockedOff();
  } else if (auto_) {
    FullAuto();
  } else if (fAutob) {
    if (done) return;
    mech::playClip(clipPlayer(), "fullauto_locked");
    mech::oneShot(soundSource(), on);
    locked = true;
    auto_ = fAutob = false;
  } else {
    refuse();
  }
}
