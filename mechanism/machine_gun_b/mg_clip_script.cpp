/*
 * Toggles the ammunition box of set B: SarzerF checks the cover and then calls takeOut or putIn,
 * which move the box, its sounds and the round count together. The static clip says whether the
 * box is in, and OnTouchUp ends the press that SarzerF marks in prstDole. Either of two trigger
 * classes may be firing the gun, so the shot counts of both are looked at and reset here.
 */
#include "mechanism/machine_gun_b/mg_clip_script.h"

#include "mechanism/machine_gun_b/mg_bullets_no.h"
#include "mechanism/machine_gun_b/mg_gatlingtrigger.h"
#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "mechanism/machine_gun_b/mg_mguntrigger.h"
#include "mechanism/machine_gun_b/reload_script.h"
#include "mechanism/main/panel_up.h"
#include "shell/main_init.h"
#include "weapon_kit/feed.h"
#include "weapon_kit/tilt.h"

namespace {

// The jolt of a box put in: down a degree and back.
constexpr mech::TiltStep kInsertJolt[] = {{.wait = 0.5, .angle = -1, .rate = 0.05f},
                                          {.wait = 0.08, .angle = 0, .rate = 0.04f}};

}  // namespace

eng::OpTable mg_clip_script::MakeOps() {
  return {{"OnTouchDown", &mg_clip_script::OnTouchDown},
          {"OnTouchUp", &mg_clip_script::OnTouchUp},
          {"SarzerF", &mg_clip_script::SarzerF},
          {"Shake", &mg_clip_script::Shake},
          {"MagOn", &mg_clip_script::MagOn}};
}

void mg_clip_script::Start() {
  // Without a feed cover the flag is set to open, or SarzerF would refuse each press.
  if (!plocica) PanelUp::panelOpen = true;
  prstDole = false;
  animator_ = look_.component<eng::Animator>("clip");
  aud_ = look_.on<eng::AudioSource>(&gameObject(), "the box");
  clip = false;
  if (clipButton) anim2_ = look_.component<eng::Animation>("clip_button");
}

eng::Animation* mg_clip_script::releaseButton() {
  // The button is searched for by name at each call, because the animation kept since Start does
  // not tell whether the button can still be found.
  return clipButton && eng::Find("clip_button") ? anim2_.get() : nullptr;
}

// With no counter to be found the static count is written directly, so the number of rounds stays
// right for the code that reads it.
void mg_clip_script::setCount(int n) {
  if (auto* counter = look_.component<mg_bulletsNo>("gui_bullets"))
    counter->set_bulets(n);
  else
    mg_bulletsNo::Bullets = n;
}

void mg_clip_script::OnTouchUp() {
  prstDole = false;
  // Runs the release button's clip from 1 at speed -1, the reverse of the 0 and 1 used in takeOut,
  // and only when the press left the box out.
  if (!clip) mech::playClip(releaseButton(), "clipButAn", 1, -1);
}

void mg_clip_script::SarzerF() {
  prstDole = true;
  if (!PanelUp::panelOpen) {
    mech::oneShot(aud_.get(), off);
    return;
  }
  if (clip)
    takeOut();
  else
    putIn();
}

void mg_clip_script::takeOut() {
  clip = false;
  eng::Object* trigger = look_.object("trigger");
  // The rounds are hidden while the box drops, and MagOn shows them again 0.6 seconds later.
  if (Transp) {
    eng::SendMessage(trigger, mg_mguntrigger::kRoundsHidden);
    StartRoutine("MagOn");
  }
  mech::playState(animator_.get(), "clip_down");
  const int capacity = mg_bulletsNo::max_bullets;
  // Either trigger's shots can make the interstitial due, and both counts are then cleared so that
  // the other does not ask again at the next removal.
  if (mech::interstitialDue(mg_gatlingtrigger::P, capacity) ||
      mech::interstitialDue(mg_mguntrigger::P, capacity)) {
    main_init::SarzerReklama();
    mg_gatlingtrigger::P = mg_mguntrigger::P = 0;
  }
  // A rotary gun loses its charge here unless noReload is set, so the test at the end finds
  // nothing chambered and the count stays 0.
  if (gatling) {
    eng::SendMessage(trigger, mg_gatlingtrigger::kRedraw);
    setCount(0);
    if (!noReload) mg_gizmo::OnceReloaded = false;
  }
  mech::oneShot(aud_.get(), clip_out);
  mech::playClip(releaseButton(), "clipButAn", 0, 1, true);
  mg_gizmo::reloaded = false;
  // Only a chambered round stays.
  setCount(0);
  // A charged gun with 57 rounds goes to 0 and then to 1; an uncharged one ends at 0. OnceReloaded
  // itself is kept, so the round left can still be fired.
  if (mg_gizmo::OnceReloaded) {
    setCount(1);
    mech::showSprite(eng::Find("MetakR2"), true);
  }
}

void mg_clip_script::putIn() {
  clip = true;
  mech::playState(animator_.get(), "clip_up");
  mech::oneShot(aud_.get(), clip_in);
  if (!noReload) reload_script::OnceReloaded = false;
  if (!gatling) StartRoutine("Shake");
  // takeOut leaves 0, or 1 for a chambered round, and the new count is worked out from that and
  // the capacity.
  setCount(mech::refilled(mg_bulletsNo::Bullets, mg_bulletsNo::max_bullets));
}

eng::Routine mg_clip_script::Shake() { return mech::jolt<mg_shakeRotate>(kInsertJolt); }

eng::Routine mg_clip_script::MagOn() {
  co_await eng::Seconds(0.6);
  eng::SendMessage(look_.object("trigger"), mg_mguntrigger::kRoundsShown);
}
