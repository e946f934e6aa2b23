/*
 * Decides when the shotgun may fire and carries out the shot, on top of HeldTrigger. It reads the
 * chamber flags of gizmoShotgun, the safety and the loading gate, and a shot writes back: it
 * empties the chamber and sets Shooted, so the next back stroke throws out a hull and readies
 * another shell. The count goes down last, after the checks that need its old value.
 */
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
#include "weapon_kit/phone_shake.h"
#include "weapon_kit/shot_feedback.h"

namespace {

bool unlimited() { return main_init::_unlimitAmmo; }

// Where the scene's rain stands for the model and the screen's shape.
struct RainPlace {
  float yaw;
  glm::vec3 at;
};
constexpr RainPlace kLeverRainWide{.yaw = 33.5f, .at = {3.85f, -0.69f, -15.4f}};
constexpr RainPlace kLeverRainNarrow{.yaw = 195.4f, .at = {9.67f, -0.35f, -30.f}};
constexpr RainPlace kRainWide{.yaw = 217.1f, .at = {11.6f, -0.76f, -24.13f}};
constexpr RainPlace kRainNarrow{.yaw = 340.f, .at = {-4.85f, -0.42f, -12.64f}};
// A 16:9 screen (1.78) takes the wide place, a 4:3 one (1.33) the narrow.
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
  HeldTrigger::OnEnable();
  placeRain();
  if (lockFree) {
    swipeHoriz::locked = false;
    // The shotgun's own safety is what its shot reads.
    swipeLockShotgun::locked = false;
  }
  caure_ = look_.component<eng::ParticleSystem>("Caure");
  meci_ = look_.component<eng::ParticleSystem>("Meci");
  smoke_ = look_.component<eng::ParticleSystem>("Smoke");
}

void shotguntrigger::Start() {
  HeldTrigger::Start();
  bulFired = 0;
  Shooted = false;
  if (Transp) tube_.find(look_);
  placeRain();
  // The loader accepts shells only while sp_clip is false, so a Winchester can be loaded at once,
  // while the spas model starts ready to fire and must have its gate changed first. Other models
  // keep the value they find.
  if (Winchester)
    sp_clip_button::sp_clip = false;
  else if (spas)
    sp_clip_button::sp_clip = true;
}

// The scene's rain, where it has one.
void shotguntrigger::placeRain() {
  if (eng::Object* barrel = eng::Find("BureRain")) barrel->setPosition(kBarrelRainAt);
  eng::Object* rain = eng::Find("RainGO");
  if (!rain || !eng::Camera::main()) return;
  const bool wide = screenAspect() >= kWideAspect;
  const RainPlace& p =
      Winchester ? (wide ? kLeverRainWide : kLeverRainNarrow) : (wide ? kRainWide : kRainNarrow);
  rain->setLocalEulerAngles({0, p.yaw, 0});
  rain->setLocalPosition(p.at);
}

// ---- the pull ----

bool shotguntrigger::fingerOnAPart() {
  return gizmoShotgun::prstDole || swipeLockShotgun::prstDole || DragObject::prstDole;
}

// A pump gun keeps trying while held; a semi-automatic one once a pull,
// the SPAS-type model only with its gate closed and its action forward.
mech::FireMode shotguntrigger::fireMode() const {
  if (!SemiAuto) return mech::FireMode::Automatic;
  // Only semi-automatic models get this far; for a pump neither Oroz nor the gate changes the
  // mode.
  if (Oroz || (spas && !(sp_clip_button::sp_clip && gizmoShotgun::skrozDesno))) return mech::FireMode::None;
  return mech::FireMode::Single;
}

std::array<bool, 5> shotguntrigger::unmetConditions() const {
  // True means the condition is not met. The gate counts here but not in mayFire, so a change to
  // one list does not carry over to the other.
  return {!gizmoShotgun::OnceReloaded, !sp_clip_button::sp_clip || (spas && !gizmoShotgun::skrozDesno),
          gizmoShotgun::reloaded, count() == 0, swipeLockShotgun::locked};
}

void shotguntrigger::released() { mech::oneShot(aud_.get(), LockedReleased); }

// ---- the shot ----

bool shotguntrigger::mayFire() const {
  // reloaded and MaxLeftPos keep a shell already readied by the back stroke from being fired
  // before the action closes.
  return gizmoShotgun::OnceReloaded && !gizmoShotgun::reloaded && !gizmoShotgun::MaxLeftPos && count() >= 1 &&
         !swipeLockShotgun::locked;
}

void shotguntrigger::shot() {
  mech::playClip(anim_.get(), "trigger_back");
  eng::AudioSource* s = sound();
  // A slightly different pitch for each shot, set before the sound starts. The Winchester's 1.3
  // further down is therefore replaced at its next shot.
  mech::setPitch(s, eng::Random::between(0.95f, 1.04f));
  mech::setVolume(s, 1);
  mech::oneShot(s, GunShot);
  playAtMuzzle("eff_pucaj");
  mech::emit(smoke_.get(), 14);
  // Read by the handle's interstitial check, which sets it back to zero.
  ++P;
  Shooted = true;
  recoil(recoilClip(), false);
  if (Winchester) mech::setPitch(s, 1.3f);
  mech::shotFeedback();

  ++bulFired;
  gizmoShotgun::OnceReloaded = false;
  StartRoutine("DropHint", dropHint());
  // The count still includes the shell being fired, so 1 means the last one. With a capacity of 5
  // the smoke needs at least 11 shots since it last appeared.
  if (count() == 1 && bulFired > 2 * bulletsNo::max_bullets && !unlimited()) {
    playAtMuzzle("smoke");
    bulFired = 0;
  }
  if (!unlimited()) {
    if (count() <= 1) bulletsNo::Bullets = 0;
    decrement();
  }
}

mech::Recoil shotguntrigger::recoilClip() const {
  // Tested first, so a model with both flags set takes this clip.
  if (spas) return {"spasrecoil", 0.7f};
  if (Winchester) return {"Winchester_recoil", 1};
  return {"recoil", 1};
}

eng::Routine shotguntrigger::dropHint() {
  co_await eng::Seconds(0.5);
  mech::dropShakeHint("ShakeShotgun");
}
