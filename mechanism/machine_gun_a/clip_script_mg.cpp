/*
 * Works the belt box from two inputs that meet in the same pair of methods: a swipe goes from
 * OnTouchDown through CallMouseUp, and the tool button goes through SarzerF. SarzerGore puts the
 * box in and SarzerDole, by way of SpustiRedenik, takes it out. The box's state is the static
 * clip, which the trigger and the charging handle read, while the round count and the charge flags
 * belong to bulletsNo_MG and gizmo_MG and are changed here as the box moves.
 */
#include "mechanism/machine_gun_a/clip_script_mg.h"

#include "engine/input.h"
#include "mechanism/machine_gun_a/bullets_no_mg.h"
#include "mechanism/machine_gun_a/gatlingtrigger.h"
#include "mechanism/machine_gun_a/gizmo_mg.h"
#include "mechanism/machine_gun_a/panel_up_mg.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/swipe.h"
#include "weapon_kit/tilt.h"

namespace {

// The jolt of a box put in: a little down and back.
constexpr mech::TiltStep kInsertJolt[] = {{.wait = 0.4, .angle = -0.7f, .rate = 0.08f},
                                          {.wait = 0.12, .angle = 0, .rate = 0.05f}};
constexpr double kJoltSettles = 0.35;

bool coverOpen() { return PanelUp_MG::panelOpen; }

}  // namespace

eng::OpTable clip_script_MG::MakeOps() {
  return {{"OnTouchDown", &clip_script_MG::OnTouchDown}, {"OnTouchUp", &clip_script_MG::OnTouchUp},
          {"CallMouseUp", &clip_script_MG::CallMouseUp}, {"SarzerF", &clip_script_MG::SarzerF},
          {"SarzerGore", &clip_script_MG::SarzerGore},   {"SarzerDole", &clip_script_MG::SarzerDole},
          {"HapticsOn", &clip_script_MG::HapticsOn},     {"Shake", &clip_script_MG::Shake}};
}

eng::OpUses clip_script_MG::MakeUses() { return {.messages = {{"trigger", gatlingtrigger::kRedraw}}}; }

void clip_script_MG::Start() {
  scripta_ = mech::quiet<shakeRotate>("MasterParent");
  // A weapon without a feed cover counts as open, so that the coverOpen() tests in this class let
  // its box through.
  if (!plocica) PanelUp_MG::panelOpen = true;
  prstDole = false;
  animator_ = look_.component<eng::Animator>("clip");
  aud_ = look_.component<eng::AudioSource>("clip");
  clip = false;
}

void clip_script_MG::OnTouchDown() {
  if (naKlik)
    eng::Log::info("             POZVAN NA DUGME SARZERA     ");
  else
    firstPressPos = eng::Input::pointerPosition();
  prstDole = true;
}

void clip_script_MG::CallMouseUp() {
  prstDole = false;
  // SarzerF has already moved the box, so this release only uses up the mark. prstDole is cleared
  // before this return because the trigger counts it as a finger on a part.
  if (OnClick) {
    OnClick = false;
    return;
  }
  secondPressPos = eng::Input::pointerPosition();
  currentSwipe = mech::swipeVector(firstPressPos, secondPressPos);
  if (!coverOpen()) {
    mech::oneShot(aud_.get(), off);
    return;
  }
  // Both bounds are exclusive, and a swipe outside them is ignored without a sound: (0.8, 0.6)
  // moves nothing, while (0.6, 0.8) counts as up.
  const bool vertical = -0.7f < currentSwipe.x && currentSwipe.x < 0.7f;
  if (currentSwipe.y > 0 && vertical) {
    if (clip)
      mech::oneShot(aud_.get(), off);
    else
      SarzerGore();
  } else if (currentSwipe.y < 0 && vertical) {
    if (clip)
      SarzerDole();
    else
      mech::oneShot(aud_.get(), off);
  }
}

void clip_script_MG::SarzerF() {
  OnClick = true;
  if (clip)
    SarzerDole();
  else
    SarzerGore();
}

void clip_script_MG::SarzerGore() {
  // CallMouseUp has tested the cover already, but SarzerF and the operation table reach this
  // method without that test.
  if (!coverOpen()) {
    mech::oneShot(aud_.get(), off);
    return;
  }
  clip = true;
  mech::playState(animator_.get(), "clip_up");
  mech::oneShot(aud_.get(), clip_in);
  if (!gatling) StartRoutine("Shake");
  // No extra round for the chamber: an empty gun gets the belt, any other count stays.
  if (bulletsNo_MG::Bullets == 0)
    if (auto* counter = look_.component<bulletsNo_MG>("gui_bullets"))
      counter->set_bulets(bulletsNo_MG::max_bullets);
}

bool clip_script_MG::removalRefused() const {
  // With the cover open, a charged gun holding 10 rounds refuses and one holding 11 gives up its
  // belt; an uncharged gun gives it up at any count.
  return !coverOpen() || (gizmo_MG::OnceReloaded && bulletsNo_MG::Bullets <= 10);
}

void clip_script_MG::SarzerDole() {
  if (removalRefused()) {
    mech::oneShot(aud_.get(), off);
    return;
  }
  SpustiRedenik();
}

void clip_script_MG::SpustiRedenik() {
  clip = false;
  mech::playState(animator_.get(), "clip_down");
  // The charge is cleared ahead of the test below, so a rotary gun's count always goes to 0.
  // Another gun that is charged with 40 rounds skips that test and keeps 40, which SarzerGore then
  // leaves alone when a box goes back in.
  if (gatling) {
    eng::SendMessage(look_.object("trigger"), gatlingtrigger::kRedraw);
    gizmo_MG::OnceReloaded = false;
  }
  // A round in the chamber keeps the belt's count; otherwise it comes out empty.
  if (!gizmo_MG::OnceReloaded)
    if (auto* counter = look_.component<bulletsNo_MG>("gui_bullets")) counter->set_bulets(0);
  mech::oneShot(aud_.get(), clip_out);
  // Both flags fall only at the end, since the count test above still needs the old charge.
  gizmo_MG::reloaded = gizmo_MG::OnceReloaded = false;
}

eng::Routine clip_script_MG::Shake() { return mech::jolt<shakeRotate>(kInsertJolt, scripta_, kJoltSettles); }
