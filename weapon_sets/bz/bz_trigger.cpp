/*
 * Turns a press on the trigger into at most one rocket launch. OnTouchOver passes the first
 * accepted frame of a press to Pucaj, which starts Launch if bz_bullet has armed a rocket; Launch
 * then starts both the laying of the next rocket and Explode. bz_bullet::bz_loaded carries the
 * armed state between the two classes, and bz_clicked blocks another launch until OnTouchUp clears
 * it.
 */
#include "weapon_sets/bz/bz_trigger.h"

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/time.h"
#include "engine/ui_graphics.h"
#include "shell/main_init.h"
#include "weapon_kit/round_counter.h"
#include "weapon_kit/shot_feedback.h"
#include "weapon_sets/parts.h"

namespace {

constexpr double kLeaves = 0.16;    // from the press to the rocket leaving the tube
constexpr double kFlame = 0.22;     // from then to its flame
constexpr double kExplodes = 1.3;   // from then to the explosion
constexpr double kAdAfter = 1.1;    // from the explosion to the interstitial
constexpr double kViewLasts = 3;    // the explosion view, after the explosion or the interstitial
constexpr double kNewRocket = 3.1;  // from the launch to the check for a new rocket
constexpr int kLaunchesBetweenAds = 4;

const sets::LoosePlace& rocketPlace() { return sets::bz::dragRound.place; }

}  // namespace

void bz_trigger::showCount(bool loaded) {
  if (eng::Text* t = mech::counterTextOrLog()) t->text = loaded ? "1/1" : "0/1";
}

void bz_trigger::OnEnable() {
  if (main_init::_unlimitAmmo)
    showCount(true);
  else if (fired)
    showCount(false);
}

void bz_trigger::Start() {
  main_init::ShowTipsOnStart = false;
  P = 0;
  fired = false;
  clips_ = look_.on<eng::Animation>(&gameObject(), kObject);
  source_ = look_.on<eng::AudioSource>(&gameObject(), kObject);
  recoil_ = look_.component<eng::Animation>("MasterParent");
  sets::layLoose(rocketPlace(), bz_011_bulletB);
  showCount(false);
}

void bz_trigger::playOwn(const char* clip, double from, float speed) {
  mech::playClip(clips_.get(), clip, from, speed);
}

void bz_trigger::OnTouchOver() {
  if (!eng::Input::buttonHeld("Fire1")) return;
  const double now = eng::Time::time();
  if (now <= nextFire) return;
  // The time moves on even while pressed is set, so a long hold keeps renewing it. A hold frame
  // taken at 10.00 s sets about 10.15 s, and a new press at 10.10 s is passed over until then.
  nextFire = now + fireRate;
  if (pressed) return;
  pressed = true;
  playOwn("bz_trigger_pull_up");
  mech::oneShot(source_.get(), Locked);
  Pucaj();
}

void bz_trigger::OnTouchUp() {
  pressed = false;
  playOwn("bz_trigger_pull_off");
  if (!bz_clicked) return;
  bz_clicked = false;
  showCount(false);
}

void bz_trigger::Pucaj() {
  if (opalio_cekaj) return;
  opalio_cekaj = true;
  if (bz_bullet::bz_loaded) {
    // bz_clicked still stands here if a new rocket was armed before the release that follows a
    // launch; the call then gets a click instead of a second launch.
    if (bz_clicked)
      mech::oneShot(source_.get(), Locked);
    else
      StartRoutine("Launch", Launch());
  }
  opalio_cekaj = false;
}

eng::Routine bz_trigger::Launch() {
  bz_clicked = true;
  // Cleared before the wait, so another Pucaj within the 0.16 s finds no armed rocket.
  bz_bullet::bz_loaded = false;
  mech::playClip(look_.need(recoil_, "clip player on MasterParent"), "bazooka_recoil", 0, 1, true);
  co_await eng::Seconds(kLeaves);
  eng::Object* rocket = look_.object(rocketPlace().copy);
  mech::playClip(look_.on<eng::Animation>(rocket, rocketPlace().copy), "bz_bullet_launch");
  mech::playParticles(look_.child(gameObject().parent(), "eff_pucaj"));
  mech::shotFeedback();
  // Counted before Explode starts, since Explode compares P with the limit.
  ++P;
  fired = true;
  mech::oneShot(source_.get(), GunShot);
  StartRoutine("NewRocket", sets::layIfGone(rocketPlace(), bz_011_bulletB, kNewRocket));
  StartRoutine("Explode", Explode());
}

// The explosion's effect is the first child of the second camera; the
// rocket's flame is the rocket's first child.
eng::Routine bz_trigger::Explode() {
  const eng::Ref<eng::Object> view = look_.child(gameObject().parent(), kCamera);
  const eng::Ref<eng::Object> blast = view && view->childCount() ? view->child(0) : nullptr;
  if (view && !blast) look_.missing("explosion under 'Camera'");
  if (blast) blast->SetActive(true);
  co_await eng::Seconds(kFlame);
  // Looked up afresh, as the copy may have been removed during the wait.
  if (eng::Object* rocket = look_.object(rocketPlace().copy)) {
    if (eng::Object* flame = rocket->child(0)) flame->SetActive(true);
  }
  // 1.3 - 0.22 leaves 1.08 s, which keeps the explosion 1.3 s after Explode began.
  co_await eng::Seconds(kExplodes - kFlame);
  mech::oneShot(source_.get(), Explosion);
  const eng::Ref<eng::Camera> camera = look_.on<eng::Camera>(view.get(), kCamera);
  mech::setEnabled(camera.get(), true);
  if (blast) {
    blast->SetActive(true);
    mech::playParticles(blast.get());
  }
  if (P >= kLaunchesBetweenAds) {
    co_await eng::Seconds(kAdAfter);
    main_init::SarzerReklama();
    P = 0;
  }
  co_await eng::Seconds(kViewLasts);
  // Without the interstitial this comes 4.3 s after the rocket left, later than the 3.1 s check
  // that lays the next one.
  mech::setEnabled(camera.get(), false);
}
