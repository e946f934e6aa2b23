/*
 * Opens and closes a loading gate from two sources, a swipe measured between touch down and touch
 * up and the named operations, which both end in open() and close(). Those start the gate's clip
 * and sound at once, while motionEnds() settles the shared closed flag when the motion is over. A
 * request is turned away while busy() holds. The release button goes in with a touch or button 4
 * on a closed gate, and comes out again through buttonReturns() or motionEnds().
 */
#include "mechanism/shotgun/sp_clip_button.h"

#include "engine/input.h"
#include "mechanism/shotgun/drag_object.h"
#include "mechanism/shotgun/shotguntrigger.h"
#include "shell/main_init.h"
#include "weapon_kit/bullets_no.h"
#include "weapon_kit/feed.h"
#include "weapon_kit/phone_shake.h"
#include "weapon_kit/swipe.h"

namespace {
constexpr double kMotion = 0.15;
// Shorter than kMotion on purpose of the test in buttonReturns(): 0.05 s after a swipe has opened
// the gate, animRun is still up, since it falls only at 0.15 s.
constexpr double kButtonReturns = 0.05;
}  // namespace

eng::OpTable sp_clip_button::MakeOps() {
  return {{"OnTouchDown", &sp_clip_button::OnTouchDown},
          {"OnTouchUp", &sp_clip_button::OnTouchUp},
          {"CallMouseUp", &sp_clip_button::CallMouseUp},
          {"SarzerF", &sp_clip_button::SarzerF},
          {"SarzerGore", &sp_clip_button::SarzerGore},
          {"SarzerDole", &sp_clip_button::SarzerDole},
          {"PozReklamu", &sp_clip_button::PozReklamu},
          {"GateOpen", &sp_clip_button::GateOpen},
          {"GateClosed", &sp_clip_button::GateClosed},
          {"clip_r", &sp_clip_button::clip_r},
          {"clip_l", &sp_clip_button::clip_l}};
}

void sp_clip_button::Start() {
  // The flag is process-wide and keeps the last weapon's value, so it is set here to match a gate
  // that starts closed.
  sp_clip = true;
  anim_ = look_.on<eng::Animation>(&gameObject(), "clip");
  aud_ = look_.on<eng::AudioSource>(&gameObject(), "clip");
  if (clipButton) buttonAnim_ = mech::quiet<eng::Animation>("clip_button");
}

bool sp_clip_button::busy() const { return animRun || DragObject::animRun; }

bool sp_clip_button::buttonModel() const { return clipButton && eng::Find("clip_button"); }

void sp_clip_button::clip_r() {
  mech::playClip(look_.need(buttonAnim_, "clip player on clip_button"), "clipButAn", 0, 1, true);
}

void sp_clip_button::clip_l() {
  mech::playClip(look_.need(buttonAnim_, "clip player on clip_button"), "clipButAn", 1, -1, true);
}

// ---- the finger ----

void sp_clip_button::OnTouchDown() {
  if (naKlik) {
    eng::Log::info("             POZVAN NA DUGME SARZERA     ");
    return;
  }
  if (buttonModel() && sp_clip) {
    clip_r();
    dugmeKlik = true;
  }
  pressPoint = eng::Input::pointerPosition();
}

// Up or left closes, down or right opens; at most one of the four holds.
void sp_clip_button::CallMouseUp() {
  if (OnClick) {
    OnClick = false;
    return;
  }
  const glm::vec2 v = mech::swipeVector(pressPoint, eng::Input::pointerPosition());
  // The bounds keep the directions apart for a vector of length 1: |x| below 0.85 means |y| above
  // 0.52, outside the 0.5 allowed to left and right. A diagonal such as (0.86, 0.51) matches none.
  const bool up = v.y > 0 && -0.85f < v.x && v.x < 0.85f;
  const bool down = v.y < 0 && -0.85f < v.x && v.x < 0.85f;
  const bool right = v.x > 0 && -0.5f < v.y && v.y < 0.5f;
  const bool left = v.x < 0 && -0.5f < v.y && v.y < 0.5f;
  for (const auto& [held, closes] : {std::pair{up, true}, {down, false}, {right, false}, {left, true}}) {
    if (!held) {
      StartRoutine("ButtonReturns", buttonReturns());
      continue;
    }
    if (closes == sp_clip)
      mech::oneShot(aud_.get(), cant);
    else if (closes)
      close();
    else if (open())
      animRun = true;
  }
}

void sp_clip_button::SarzerF() {
  OnClick = true;
  // Tested before the flag is touched: close() and open() would refuse as well, but sp_clip would
  // still flip without a motion.
  if (busy()) return;
  if (buttonModel() && sp_clip) {
    clip_r();
    dugmeKlik = true;
    eng::Log::info("clip_r");
  }
  if (sp_clip) {
    open();
    sp_clip = false;
  } else {
    close();
    // Set after close(), which refuses when the flag already says closed.
    sp_clip = true;
  }
}

// ---- the motions ----

void sp_clip_button::SarzerGore() { close(); }
void sp_clip_button::SarzerDole() { open(); }

bool sp_clip_button::close() {
  if (busy() || sp_clip) return false;
  GateClosed();
  animRun = true;
  mech::oneShot(aud_.get(), clip_in);
  StartRoutine("MotionEnds", motionEnds(true));
  return true;
}

// The result lets the swipe raise animRun only for an opening that began; raised after a refusal,
// it would have no motionEnds() to lower it.
bool sp_clip_button::open() {
  if (busy()) return false;
  StartRoutine("MotionEnds", motionEnds(false));
  GateOpen();
  PozReklamu();
  mech::oneShot(aud_.get(), clip_out);
  mech::dropShakeHint("ShakePhone");
  return true;
}

eng::Routine sp_clip_button::motionEnds(bool closed) {
  co_await eng::Seconds(kMotion);
  sp_clip = closed;
  animRun = false;
  if (closed && dugmeKlik) {
    dugmeKlik = false;
    if (clipButton) clip_l();
  }
}

eng::Routine sp_clip_button::buttonReturns() {
  co_await eng::Seconds(kButtonReturns);
  if (!clipButton || animRun) co_return;
  clip_l();
  eng::Log::info("clip_L");
}

// Four tubes' worth of shots since the last one ask for an interstitial.
void sp_clip_button::PozReklamu() {
  // ownPacing is tested first, so a weapon with its own count neither reads nor clears the shotgun
  // set's shots.
  if (ownPacing || !mech::interstitialDue(shotguntrigger::P, bulletsNo::max_bullets)) return;
  main_init::SarzerReklama();
  shotguntrigger::P = 0;
}
