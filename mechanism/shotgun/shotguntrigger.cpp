#include "mechanism/shotgun/shotguntrigger.h"

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/random.h"
#include "mechanism/main/swipe_horiz.h"
#include "mechanism/shotgun/drag_object.h"
#include "mechanism/shotgun/gizmo_shotgun.h"
#include "mechanism/shotgun/sp_clip_button.h"
#include "mechanism/shotgun/swipe_lock_shotgun.h"
#include "shell/main_init.h"
#include "weapon_kit/bullets_no.h"
#include "weapon_kit/phone_shake.h"
#include "weapon_kit/shot_feedback.h"

namespace {

bool unlimited() { return main_init::_unlimitAmmo; }
int count() { return bulletsNo::Bullets; }

// Where the scene's rain stands for the model and the screen's shape.
struct RainPlace {
  float yaw;
  glm::vec3 at;
};
constexpr RainPlace kLeverRainWide{.yaw = 33.5f, .at = {3.85f, -0.69f, -15.4f}};
constexpr RainPlace kLeverRainNarrow{.yaw = 195.4f, .at = {9.67f, -0.35f, -30.f}};
constexpr RainPlace kRainWide{.yaw = 217.1f, .at = {11.6f, -0.76f, -24.13f}};
constexpr RainPlace kRainNarrow{.yaw = 340.f, .at = {-4.85f, -0.42f, -12.64f}};
constexpr double kWideAspect = 1.55;
constexpr glm::vec3 kBarrelRainAt{-30, 30, 30};

}  // namespace

eng::OpTable shotguntrigger::MakeOps() {
  return {{"OnTouchOver", &shotguntrigger::OnTouchOver},
          {"OnTouchUp", &shotguntrigger::OnTouchUp},
          {"Pucaj", &shotguntrigger::Pucaj},
          {"BulletsOn", &shotguntrigger::BulletsOn},
          {"BulletsOff", &shotguntrigger::BulletsOff},
          {"trigger_back", &shotguntrigger::trigger_back},
          {"trigger_fwd", &shotguntrigger::trigger_fwd},
          {"ShellsAnim", &shotguntrigger::ShellsAnim},
          {"BulletsAnim", &shotguntrigger::BulletsAnim}};
}

// ---- creation ----

void shotguntrigger::OnEnable() {
  placeRain();
  if (lockFree) {
    swipeHoriz::locked = false;
    // The shotgun's own safety is what its shot reads.
    swipeLockShotgun::locked = false;
  }
  anim_ = look_.on<eng::Animation>(&gameObject(), "trigger");
  aud_ = look_.on<eng::AudioSource>(&gameObject(), "trigger");
  recoil_ = look_.component<eng::Animation>("MasterParent");
  caure_ = look_.component<eng::ParticleSystem>("Caure");
  meci_ = look_.component<eng::ParticleSystem>("Meci");
  smoke_ = look_.component<eng::ParticleSystem>("Smoke");
}

void shotguntrigger::Start() {
  main_init::ShowTipsOnStart = false;
  bulFired = P = 0;
  Shooted = opalio_cekaj = false;
  mech::showSprite(look_.object("Caura"), false);
  if (Transp) tube_.find(look_);
  placeRain();
  if (Winchester)
    sp_clip_button::sp_clip = false;
  else if (spas)
    sp_clip_button::sp_clip = true;
}

// The scene's rain, where it has one.
void shotguntrigger::placeRain() {
  if (eng::Object* barrel = eng::Find("BureRain")) barrel->setPosition(kBarrelRainAt);
  eng::Object* rain = eng::Find("RainGO");
  eng::Camera* cam = eng::Camera::main();
  if (!rain || !cam) return;
  const bool wide = screenAspect() >= kWideAspect;
  const RainPlace& p =
      Winchester ? (wide ? kLeverRainWide : kLeverRainNarrow) : (wide ? kRainWide : kRainNarrow);
  rain->setLocalEulerAngles({0, p.yaw, 0});
  rain->setLocalPosition(p.at);
}

// ---- the pull ----

void shotguntrigger::OnTouchOver() {
  if (gizmoShotgun::prstDole || swipeLockShotgun::prstDole || DragObject::prstDole ||
      !eng::Input::buttonHeld("Fire1"))
    return;
  const double now = eng::Time::time();
  if (now <= nextFire) return;
  nextFire = now + fireRate;
  if (!SemiAuto) {
    Pucaj();
  } else if (!opalio_single_ne_pucaj_vise && !Oroz &&
             (!spas || (sp_clip_button::sp_clip && gizmoShotgun::skrozDesno))) {
    Pucaj();
    opalio_single_ne_pucaj_vise = true;
  }
  if (!pressed) {
    pressed = true;
    mech::playClip(anim_.get(), "trigger_back");
    clicks();
  }
}

// One dry click for each reason the gun cannot fire now; several at once
// sound as one louder click.
void shotguntrigger::clicks() {
  const bool reasons[] = {
      !gizmoShotgun::OnceReloaded, !sp_clip_button::sp_clip || (spas && !gizmoShotgun::skrozDesno),
      gizmoShotgun::reloaded,      count() == 0,
      swipeLockShotgun::locked,
  };
  for (bool reason : reasons)
    if (reason) mech::oneShot(aud_.get(), Locked);
}

void shotguntrigger::OnTouchUp() {
  mech::oneShot(aud_.get(), LockedReleased);
  if (pressed) {
    mech::playClip(anim_.get(), "trigger_idle");
    pressed = false;
  }
  opalio_single_ne_pucaj_vise = false;
}

// ---- the shot ----

bool shotguntrigger::fires() const {
  return gizmoShotgun::OnceReloaded && !gizmoShotgun::reloaded && !gizmoShotgun::MaxLeftPos && count() >= 1 &&
         !swipeLockShotgun::locked;
}

void shotguntrigger::Pucaj() {
  if (opalio_cekaj || !fires()) return;
  opalio_cekaj = true;
  mech::playClip(anim_.get(), "trigger_back");
  eng::AudioSource* sound = look_.need(aud_, "sound source on the trigger");
  mech::setPitch(sound, eng::Random::between(0.95f, 1.04f));
  mech::setVolume(sound, 1);
  mech::oneShot(sound, GunShot);
  mech::playParticles(look_.child(gameObject().parent(), "eff_pucaj"));
  mech::emit(smoke_.get(), 14);
  ++P;
  Shooted = true;

  const Recoil r = recoil();
  mech::playClip(look_.need(recoil_, "clip player on MasterParent"), r.clip, 0, r.speed);
  if (Winchester) mech::setPitch(sound, 1.3f);
  mech::shotFeedback();

  ++bulFired;
  gizmoShotgun::OnceReloaded = false;
  StartRoutine("DropHint", dropHint());
  if (count() == 1 && bulFired > 2 * bulletsNo::max_bullets && !unlimited()) {
    mech::playParticles(look_.child(gameObject().parent(), "smoke"));
    bulFired = 0;
  }
  if (!unlimited()) {
    if (count() <= 1) bulletsNo::Bullets = 0;
    decrement();
  }
  opalio_cekaj = false;
}

shotguntrigger::Recoil shotguntrigger::recoil() const {
  if (spas) return {"spasrecoil", 0.7f};
  if (Winchester) return {"Winchester_recoil", 1};
  return {"recoil", 1};
}

void shotguntrigger::decrement() {
  if (auto* counter = look_.component<bulletsNo>("gui_bullets"))
    counter->dec_bulets();
  else
    bulletsNo::Bullets = mech::decremented(bulletsNo::Bullets);
}

eng::Routine shotguntrigger::dropHint() {
  co_await eng::Seconds(0.5);
  mech::dropShakeHint("ShakeShotgun");
}
