/*
 * Turns swipes and the tool button into opening, closing or refusing the feed cover, and keeps the
 * result in the static panelOpen, which the handle, belt box and trigger test. open(), close() and
 * refuse() only set the pitch of the cover's sound; LockState and OnTouchUp play it once
 * afterwards. Each close also starts ClosePanel, which sounds the latch and shakes the weapon
 * after a delay.
 */
#include "mechanism/machine_gun_a/panel_up_mg.h"

#include "engine/input.h"
#include "mechanism/machine_gun_a/bullets_no_mg.h"
#include "mechanism/machine_gun_a/gatlingtrigger.h"
#include "shell/main_init.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/feed.h"
#include "weapon_kit/swipe.h"
#include "weapon_kit/tilt.h"

namespace {

// The shake of a close, after its latch sounds: up a degree and back.
constexpr mech::TiltStep kCloseShake[] = {{.wait = 0.05, .angle = 1, .rate = 0.05f},
                                          {.wait = 0.12, .angle = 0, .rate = 0.04f}};
// A shake the cover's clips may start: down a degree and back.
constexpr mech::TiltStep kShake[] = {{.wait = 0.4, .angle = -1, .rate = 0.05f},
                                     {.wait = 0.08, .angle = 0, .rate = 0.04f}};
constexpr double kShakeSettles = 0.35;

// The pitch of the cover's sound tells what it did.
constexpr float kOpens = 0.96f, kCloses = 1.1f, kRefuses = 1.8f;

}  // namespace

eng::OpTable PanelUp_MG::MakeOps() {
  return {{"OnTouchDown", &PanelUp_MG::OnTouchDown},
          {"OnTouchUp", &PanelUp_MG::OnTouchUp},
          {"LockState", &PanelUp_MG::LockState},
          {"ClosePanel", &PanelUp_MG::ClosePanel},
          {"Shake", &PanelUp_MG::Shake}};
}

void PanelUp_MG::Start() {
  scripta_ = mech::quiet<shakeRotate>("MasterParent");
  aud_ = look_.component<eng::AudioSource>("PanelDown");
  mech::setPitch(aud_.get(), 1.3f);
  // The cover starts closed whatever the static flag held from an earlier weapon.
  OnClick = panelOpen = false;
  anim_ = look_.on<eng::Animation>(&gameObject(), "the feed cover");
  mech::playClip(anim_.get(), "panelClosed");
  mech::oneShot(aud_.get(), on);
  // ClosePanel uses scripta_ before its first wait, so that must be found by now; buttAud_ is
  // needed only 0.55 seconds later and can be looked up on the next line.
  StartRoutine("ClosePanel", ClosePanel());
  buttAud_ = look_.on<eng::AudioSource>(&gameObject(), "the feed cover");
}

void PanelUp_MG::open(Way way) {
  mech::playClip(anim_.get(), "panelOpen");
  mech::setPitch(buttAud_.get(), kOpens);
  panelOpen = true;
  // When no interstitial is due the shot count is left as it is, so shots go on adding up from one
  // opening to the next; it returns to 0 only after the request below.
  if (!mech::interstitialDue(gatlingtrigger::P, bulletsNo_MG::max_bullets)) return;
  main_init::SarzerReklama();
  eng::Log::info(way == Way::Button       ? "SarzerReklama Pozvana OnClick  panelOpen "
                 : way == Way::SwipeRight ? "SarzerReklama Pozvana swipe right  panelOpen "
                                          : "SarzerReklama Pozvana swipe upwards  panelOpen ");
  gatlingtrigger::P = 0;
}

void PanelUp_MG::close() {
  mech::playClip(anim_.get(), "panelClosed");
  mech::setPitch(buttAud_.get(), kCloses);
  panelOpen = false;
  StartRoutine("ClosePanel", ClosePanel());
}

void PanelUp_MG::refuse() { mech::setPitch(buttAud_.get(), kRefuses); }

void PanelUp_MG::LockState() {
  // Tells the release that follows to read no swipe; without it OnTouchUp would measure from an
  // old firstPressPos and could move the cover a second time.
  OnClick = true;
  if (panelOpen) {
    close();
    eng::Log::info("panelClosed");
  } else {
    eng::Log::info("panelOpen");
    open(Way::Button);
  }
  if (eng::AudioSource* s = buttAud_.get()) s->play();
}

void PanelUp_MG::OnTouchDown() {
  // A mark still standing from the button makes this press toggle the cover again instead of
  // starting a swipe.
  if (OnClick)
    LockState();
  else
    firstPressPos = eng::Input::pointerPosition();
}

void PanelUp_MG::OnTouchUp() {
  if (!OnClick) {
    secondPressPos = eng::Input::pointerPosition();
    currentSwipe = mech::swipeVector(firstPressPos, secondPressPos);
    // The direction is fixed here, but panelOpen is read anew by each test. If a swipe passes both
    // the right and the down test, a closed cover opens at the first and closes at the second.
    const glm::vec2 v = currentSwipe;
    // Each test sees what the one before it left: a diagonal swipe may open
    // the cover and close it again.
    if (mech::swipedRight(v)) panelOpen ? refuse() : open(Way::SwipeRight);
    if (mech::swipedLeft(v)) panelOpen ? close() : refuse();
    if (mech::swipedDown(v, 0.87f)) panelOpen ? close() : refuse();
    if (mech::swipedUp(v, 0.87f)) panelOpen ? refuse() : open(Way::SwipeUp);
    // One play serves all four tests, so the pitch heard is the one set last.
    if (eng::AudioSource* s = buttAud_.get()) s->play();
  }
  OnClick = false;
}

eng::Routine PanelUp_MG::ClosePanel() {
  // The follower has to be enabled for the weapon to show the tilt that the jolt writes.
  mech::setEnabled(scripta_.get(), true);
  co_await eng::Seconds(0.55);
  // This lowers the pitch for the latch on the same source that plays the cover's movement; the
  // next open, close or refusal sets its own pitch again.
  mech::setPitch(buttAud_.get(), 0.8f);
  mech::oneShot(buttAud_.get(), on2);
  StartRoutine(mech::jolt<shakeRotate>(kCloseShake, scripta_, kShakeSettles));
}

eng::Routine PanelUp_MG::Shake() { return mech::jolt<shakeRotate>(kShake, scripta_, kShakeSettles); }
