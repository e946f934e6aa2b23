/*
 * Moves the magazine between three positions, out, half in and seated, by vertical swipes, the
 * tool button or a shake of the device. Each move plays its animation and sound and sets three
 * flags, of which one is true at a time; seating it fills the gun and tilts the weapon, and taking
 * it out leaves at most one round. The flags change only at the end of the frame, so code running
 * after a move in the same frame still sees the old position. With `ImaShake` the magazine waits
 * half in for the next gesture; without it, a timer seats it.
 */
#include "mechanism/main/clip_script.h"

#include <string>

#include "engine/input.h"
#include "mechanism/main/gizmo.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/panel_up.h"
#include "shell/main_init.h"
#include "shell/orient.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/bullets_no.h"
#include "weapon_kit/feed.h"

namespace {

constexpr const char* kShakeHint = "ShakePhone";

bool unlimited() { return main_init::_unlimitAmmo; }

void destroyShakeHint() { mech::dropShakeHint(kShakeHint); }

// A tap without movement has length 0; returning zero avoids the division and matches neither
// swipe direction.
glm::vec2 normalizedOrZero(glm::vec2 v) {
  float len = glm::length(v);
  return len > 0 ? v / len : glm::vec2(0);
}

}  // namespace

eng::OpTable clip_script::MakeOps() {
  return {{"OnTouchDown", &clip_script::OnTouchDown},
          {"OnTouchUp", &clip_script::OnTouchUp},
          {"CallMouseUp", &clip_script::CallMouseUp},
          {"SarzerF", &clip_script::SarzerF},
          {kHaptics, &clip_script::HapticsOn},
          {"SarzerGoreDoPola", &clip_script::SarzerGoreDoPola},
          {"SarzerDoKraja", &clip_script::SarzerDoKraja},
          {"SarzerDole", &clip_script::SarzerDole},
          {"PozReklamu", &clip_script::PozReklamu},
          {"clip_r", &clip_script::clip_r},
          {"clip_l", &clip_script::clip_l},
          {"Shake", &clip_script::Shake},
          {"MagOn", &clip_script::MagOn}};
}

eng::OpUses clip_script::MakeUses() {
  return {.messages = {{"trigger", mguntrigger::kRoundsHidden}, {"trigger", mguntrigger::kRoundsShown}}};
}

// ---- creation ----

void clip_script::unlimitedRule() {
  if (unlimited() && bulletsNo::Bullets == 0) setCount(1);
}

void clip_script::OnEnable() {
  scripta_ = mech::quiet<shakeRotate>("MasterParent");
  StartRoutine("DestroyShake", DestroyShake());
  unlimitedRule();
}

void clip_script::Start() {
  shake_.setThreshold(orient::mobilePhone ? kPhoneShake : kTabletShake);
  unlimitedRule();
  shake_.start();
  clipDole = true;
  clipSredina = clipGore = false;
  prstDole = false;
  // The flag is static, so without this a value left closed by another weapon would carry over.
  if (!plocica) PanelUp::panelOpen = true;
  animator_ = look_.component<eng::Animator>("clip");
  aud_ = look_.component<eng::AudioSource>("clip");
  if (clipButton) anim2_ = look_.component<eng::Animation>("clip_button");
}

// A weapon left while a finger is on the magazine must not keep the next trigger from firing.
void clip_script::OnDisable() { prstDole = false; }
void clip_script::OnDestroy() { prstDole = false; }

// ---- the three positions ----

eng::Routine clip_script::setFlag(bool* flag, bool value) {
  co_await eng::EndOfFrame();
  *flag = value;
}

void clip_script::toOut() {
  StartRoutine("clipGoreFalse", setFlag(&clipGore, false));
  StartRoutine("clipSredinaFalse", setFlag(&clipSredina, false));
  StartRoutine("clipDoleTrue", setFlag(&clipDole, true));
}

void clip_script::toHalf() {
  StartRoutine("clipGoreFalse", setFlag(&clipGore, false));
  StartRoutine("clipSredinaTrue", setFlag(&clipSredina, true));
  StartRoutine("clipDoleFalse", setFlag(&clipDole, false));
}

void clip_script::toSeated() {
  StartRoutine("clipGoreTrue", setFlag(&clipGore, true));
  StartRoutine("clipSredinaFalse", setFlag(&clipSredina, false));
  StartRoutine("clipDoleFalse", setFlag(&clipDole, false));
}

void clip_script::setCount(int n) {
  if (auto* counter = look_.component<bulletsNo>("gui_bullets"))
    counter->set_bulets(n);
  else
    bulletsNo::Bullets = n;
}

// Also false when the weapon has no such handle, which makes SarzerDole() keep the chambered
// round.
bool clip_script::handleStaysWhereReleased() {
  auto* g = look_.component<gizmo>("rel_button");
  return g && g->staysWhereReleased;
}

// ---- gestures and the button ----

bool clip_script::clipButtonHere() { return clipButton && eng::Find("clip_button"); }

void clip_script::OnTouchDown() {
  if (!naKlik) {
    if (clipButtonHere() && clipGore) {
      clip_r();
      dugmeKlik = true;
    }
    firstPressPos = eng::Input::pointerPosition();
  }
  prstDole = true;
}

void clip_script::CallMouseUp() {
  prstDole = false;
  // SarzerF() has already made the move, so the release must not be read as a swipe as well.
  if (OnClick) {
    OnClick = false;
  } else {
    secondPressPos = eng::Input::pointerPosition();
    currentSwipe = normalizedOrZero(secondPressPos - firstPressPos);
    bool vertical = -0.7f < currentSwipe.x && currentSwipe.x < 0.7f;
    if (currentSwipe.y > 0 && vertical) {
      if (clipDole)
        SarzerGoreDoPola();
      else if (clipSredina)
        SarzerDoKraja();
    } else if (currentSwipe.y < 0 && vertical) {
      if (clipGore || clipSredina) SarzerDole();
    }
  }
  // The release button comes back only if this same press pushed it in.
  if (dugmeKlik) {
    dugmeKlik = false;
    if (clipButtonHere()) clip_l();
  }
}

void clip_script::SarzerF() {
  OnClick = true;
  if (clipButtonHere() && clipGore) {
    clip_r();
    dugmeKlik = true;
  }
  // The position is read once before any move, so one press makes one step of the round: out, half
  // in, seated, out.
  bool half = clipSredina, out = clipDole, seated = clipGore;
  if (half)
    SarzerDoKraja();
  else if (out)
    SarzerGoreDoPola();
  else if (seated)
    SarzerDole();
}

void clip_script::clip_r() {
  mech::playClip(look_.need(anim2_, "clip player on clip_button"), "clipButAn", 0, 1, true);
}

void clip_script::clip_l() {
  mech::playClip(look_.need(anim2_, "clip player on clip_button"), "clipButAn", 1, -1, true);
}

// ---- the moves ----

void clip_script::SarzerGoreDoPola() {
  if (!clipDole) return;
  mech::playState(animator_.get(), "clip_up");
  mech::oneShot(aud_.get(), clip_in);
  // `brojac` is how many more times the shake hint may be scheduled; at 0 the magazine still goes
  // half in, without a hint.
  if (brojac > 0 && ImaShake) {
    --brojac;
    StartRoutine("InstShakeAnim", InstShakeAnim());
  }
  toHalf();
  if (!ImaShake) StartRoutine("PodigniSarzer", PodigniSarzer());
}

// The 0.35 s lets the upward move play before the magazine is seated.
eng::Routine clip_script::PodigniSarzer() {
  co_await eng::Seconds(0.35);
  SarzerDoKraja();
}

void clip_script::SarzerDoKraja() {
  // Stops a hint still waiting to appear; DestroyShake() then removes one that is already showing.
  StopRoutine("InstShakeAnim");
  StartRoutine("DestroyShake", DestroyShake());
  if (clipSredina) {
    toSeated();
    // Only weapons that stop half in have this second stroke; for the others "clip_up" is the
    // whole movement.
    if (ImaShake) mech::playState(animator_.get(), "clip_up_full");
    mech::oneShot(aud_.get(), clip_in_full);
    mech::setEnabled(look_.need(scripta_, "tilt follower on MasterParent"), true);
    StartRoutine("Shake");
  }
  int filled = mech::refilled(bulletsNo::Bullets, bulletsNo::max_bullets);
  if (filled != bulletsNo::Bullets) setCount(filled);
}

void clip_script::SarzerDole() {
  StopRoutine("InstShakeAnim");
  StartRoutine("DestroyShake", DestroyShake());
  // Copied before toOut(), so the choice of animation below does not depend on when the flags
  // change.
  bool wasSeated = clipGore, wasHalf = clipSredina;
  toOut();
  if (Transp) {
    // The rounds vanish as the magazine leaves, and MagOn() brings them back 0.6 s later.
    if (eng::Object* trigger = look_.object("trigger")) eng::SendMessage(trigger, mguntrigger::kRoundsHidden);
    StartRoutine("MagOn");
  }
  if (wasSeated)
    mech::playState(animator_.get(), "clip_down");
  else if (wasHalf)
    mech::playState(animator_.get(), ImaShake ? "clip_down_half" : "clip_down");
  else
    eng::Log::info("             else   clip_down");
  if (releaseBolt) {
    if (objToMove) objToMove->setLocalPosition(glm::vec3(0));
    mguntrigger::zadnjiMetak = false;
  }
  if (eng::Object* top = metakSarzer.get(); top && !top->activeSelf()) {
    top->SetActive(true);
    eng::Log::info("ACTIVATED          !!!");
  }
  PozReklamu();
  mech::oneShot(aud_.get(), clip_out);
  gizmo::reloaded = false;
  // A charged gun keeps the chambered round: 18 rounds become 1. If its handle stays where it is
  // released, the count is 0 and the sprite "MetakR2" is shown instead. An un-charged gun drops to
  // 0, or to 1 with unlimited rounds.
  if (gizmo::OnceReloaded) {
    bool stays = handleStaysWhereReleased();
    setCount(stays ? 0 : 1);
    if (stays) mech::showSprite(eng::Find("MetakR2"), true);
  } else {
    setCount(unlimited() ? 1 : 0);
  }
  destroyShakeHint();
}

// The shot count is cleared only when an interstitial is asked for, so shots add up over several
// magazines.
void clip_script::PozReklamu() {
  if (!mech::interstitialDue(mguntrigger::P, bulletsNo::max_bullets)) return;
  main_init::SarzerReklama();
  mguntrigger::P = 0;
}

eng::Routine clip_script::MagOn() {
  co_await eng::Seconds(0.6);
  if (eng::Object* trigger = look_.object("trigger")) eng::SendMessage(trigger, mguntrigger::kRoundsShown);
}

// ---- the shake ----

void clip_script::Update() {
  // One shake gives several jerks, so after the first the rest are ignored for 0.5 s. The pause
  // starts in any position, although only a magazine half in is seated by it.
  if (!shake_.jerked() || !shakeMoze) return;
  shakeMoze = false;
  StartRoutine("ShakeOk", ShakeOk());
  if (clipSredina) SarzerDoKraja();
}

eng::Routine clip_script::ShakeOk() {
  co_await eng::Seconds(0.5);
  shakeMoze = true;
}

eng::Routine clip_script::Shake() {
  shakeRotate* tilt = look_.need(scripta_, "tilt follower on MasterParent");
  mech::setEnabled(tilt, true);
  co_await eng::Seconds(0.015);
  if (releaseBolt) {
    if (objToMove) objToMove->setLocalPosition(glm::vec3(0));
    mguntrigger::zadnjiMetak = false;
  }
  auto* t = look_.component<mguntrigger>("trigger");
  if (t && t->stechkin) {
    co_await eng::Seconds(0.5);
    eng::Log::info(" #stechkin  pauza  ");
  }
  co_await eng::Seconds(0.07);
  shakeRotate::rotate = -2.3f;
  shakeRotate::rotateFloat = 0.12f;
  co_await eng::Seconds(0.14);
  shakeRotate::rotate = 0;
  shakeRotate::rotateFloat = 0.09f;
  co_await eng::Seconds(0.35);
  mech::setEnabled(scripta_.get(), false);
}

eng::Routine clip_script::InstShakeAnim() {
  // A player who seats the magazine within this second never sees the hint, because both
  // SarzerDoKraja() and SarzerDole() stop the routine.
  co_await eng::Seconds(1);
  mech::showShakeHint(look_, kShakeHint);
}

// Removes the hint twice, 0.5 s and 0.9 s after the start, so one that appears between the two
// passes goes as well.
eng::Routine clip_script::DestroyShake() {
  co_await eng::Seconds(0.5);
  destroyShakeHint();
  co_await eng::Seconds(0.4);
  destroyShakeHint();
}
