/*
 * Moves a gun by the stick and runs its reloads as a chain of routines. OnEnable hides the gun
 * and, after a short wait, asks the controller for a first reload. ReloadW starts Lower and
 * ReloadSounds side by side; Lower clears goDown when it is finished, ReloadSounds waits for that
 * and starts Raise, and Raise reports to the controller and clears reloading. While reloading is
 * set, Update leaves the gun to these routines.
 */
#include "range/gun_script.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/input.h"
#include "range/level_manager_script.h"
#include "range/motion.h"

namespace {

// Where a gun may stand in the main camera's view, by its tag.
struct Clamp {
  const char* tag;
  glm::vec2 x, y;
};
constexpr Clamp kClamps[] = {
    {.tag = "Sniper", .x = {0.3f, 0.6f}, .y = {-0.25f, 0.5f}},
    {.tag = "PrecisionGun", .x = {0.f, 1.f}, .y = {-0.4f, 0.35f}},
};
constexpr Clamp kOtherGuns{.tag = "", .x = {0.f, 1.f}, .y = {-0.25f, 0.375f}};

constexpr double kOpeningReloadDelay = 0.25;
constexpr double kReloadSoundsDelay = 0.4;
constexpr double kBoltSoundsDelay = 0.5;
constexpr float kAimedStickSpeed = 0.3f;
constexpr float kStickSpeed = 0.075f;
constexpr float kRaiseFactor = 1.5f;

LevelManagerScript* controller() { return LevelManagerScript::Instance.get(); }

}  // namespace

void GunScript::OnEnable() {
  startReloadFinished = false;
  playReloadSound = false;
  const Clamp* clamp = &kOtherGuns;
  for (const Clamp& c : kClamps)
    if (gameObject().compareTag(c.tag)) clamp = &c;
  gunClampPosX = clamp->x;
  gunClampPosY = clamp->y;

  LevelManagerScript* r = controller();
  aim = r ? r->aim.get() : nullptr;
  // Read before the gun is moved down to yHidePos, since the raised place is worked out from it:
  // with the target at height 0 and the gun at -1, defaultPos.y falls between -0.8 and -0.3.
  glm::vec3 own = gameObject().position();
  glm::vec3 target = r && r->precisionTarget ? r->precisionTarget->position() : glm::vec3(0.f);
  defaultPos = {target.x + eng::Random::between(-0.4f, 0.4f) + own.x,
                target.y + eng::Random::between(0.2f, 0.7f) + own.y};
  reloading = true;
  goDown = false;
  gameObject().setPosition({own.x, yHidePos, 0});
  StartRoutine("OpeningReload", OpeningReload());
}

eng::Routine GunScript::OpeningReload() {
  co_await eng::Seconds(kOpeningReloadDelay);
  if (LevelManagerScript* r = controller()) r->ReloadWeapon();
}

void GunScript::Update() {
  if (reloading) return;
  eng::Object& o = gameObject();
  const float dt = eng::Time::deltaTime();
  const glm::vec2 stick(eng::Input::axis("Horizontal"), eng::Input::axis("Vertical"));
  glm::vec3 p = o.position();
  if (eng::Object* a = aim.get(); a && a->activeInHierarchy()) {
    glm::vec2 d = stick * dt * kAimedStickSpeed;
    // With an active aim the gun follows the aim's x, and the stick moves it only up and down.
    p = {a->position().x, p.y + d.y, 0};
  } else {
    glm::vec2 d = stick * std::min(1.f, dt * kStickSpeed);
    p = {p.x + d.x, p.y + d.y, 0};
  }
  if (eng::Camera* cam = eng::Camera::main()) {
    // The limits are viewport ranges, so the point is converted, clamped and converted back;
    // without a main camera it stays unclamped.
    glm::vec3 v = cam->worldToViewportPoint(p);
    v.x = std::clamp(v.x, gunClampPosX.x, gunClampPosX.y);
    v.y = std::clamp(v.y, gunClampPosY.x, gunClampPosY.y);
    p = cam->viewportToWorldPoint(v);
  }
  o.setPosition(p);
  tmpypos = p.y;
}

void GunScript::ReloadW() {
  rsLength = static_cast<int>(reloadSounds.size());
  tmpypos = gameObject().position().y;
  StartRoutine("Lower", Lower());
  StartRoutine("ReloadSounds", ReloadSounds());
}

eng::Routine GunScript::Lower() {
  eng::Object& o = gameObject();
  while (o.position().y > yHidePos && goDown) {
    glm::vec3 p = o.position();
    // The speed is scaled to the whole drop, so its height does not matter: at hideSpeed 2 a drop
    // takes about half a second. The gun moves only while goDown is set, which ReloadW does not do
    // itself.
    float step = (tmpypos - yHidePos) * eng::Time::deltaTime() * hideSpeed;
    o.setPosition(range::moveTowards(p, {p.x, yHidePos, 0}, step));
    co_await eng::NextFrame();
  }
  co_await eng::NextFrame();
  goDown = false;
}

eng::AudioSource* GunScript::reloadSource() const {
  LevelManagerScript* r = controller();
  return r ? r->gunReloadSrc.get() : nullptr;
}

// Each clip of reloadSounds in turn on the round screen's source, each
// waited for, after a first wait.
eng::Routine GunScript::playInOrder(double firstWait) {
  co_await eng::Seconds(firstWait);
  for (const auto& clip : reloadSounds) {
    if (eng::AudioSource* src = reloadSource(); src && clip) src->playOneShot(clip);
    // The clip's length is waited for even when there is no source to play it; an empty entry adds
    // no time.
    co_await eng::Seconds(clip ? clip->length : 0);
  }
}

eng::Routine GunScript::ReloadSounds() {
  // The first reload after enabling is silent and only sets the flag; later ones play the list, or
  // gunReload when the list is empty.
  if (!playReloadSound) {
    playReloadSound = true;
  } else if (!reloadSounds.empty()) {
    co_await StartRoutine(playInOrder(kReloadSoundsDelay));
  } else if (gunReload) {
    if (eng::AudioSource* src = reloadSource()) src->playOneShot(gunReload);
    co_await eng::Seconds(gunReload->length);
  }
  while (goDown) co_await eng::NextFrame();
  // Reached once both the sounds and the lowering are over, whichever takes longer.
  StartRoutine("Raise", Raise());
}

eng::Routine GunScript::Raise() {
  WeaponUpSound();
  eng::Object& o = gameObject();
  for (;;) {
    glm::vec3 p = o.position();
    // Half as fast again as the lowering: about two thirds of a second at hideSpeed 1.
    float step = (defaultPos.y - yHidePos) * eng::Time::deltaTime() * hideSpeed * kRaiseFactor;
    o.setPosition(range::moveTowards(p, {defaultPos.x, defaultPos.y, 0}, step));
    if (o.position().y >= defaultPos.y) break;
    co_await eng::NextFrame();
  }
  if (LevelManagerScript* r = controller()) r->ReloadFinished();
  reloading = false;
  startReloadFinished = true;
}

void GunScript::WeaponUpSound() {
  LevelManagerScript* r = controller();
  auto* src = gameObject().GetComponent<eng::AudioSource>();
  if (r && src && r->weaponUpSound) src->playOneShot(r->weaponUpSound);
}

void GunScript::PlaySniperReloadSound() { StartRoutine("SniperReload", SniperReload()); }

// The bolt between two shots of a sniper rifle; the shot has stopped firing.
eng::Routine GunScript::SniperReload() {
  if (reloadSounds.empty()) {
    if (eng::AudioSource* src = reloadSource(); src && gunReload) src->playOneShot(gunReload);
    co_await eng::Seconds(gunReload ? gunReload->length : 0);
  } else {
    co_await StartRoutine(playInOrder(kBoltSoundsDelay));
  }
  co_await eng::EndOfFrame();
  // Firing comes back only after the first wait and the clips: clips of 0.3 and 0.4 s after the
  // 0.5 s wait hold it for about 1.2 s. This routine does not set reloading, so it does not stop
  // the stick.
  if (LevelManagerScript* r = controller()) r->canFire = true;
}

eng::OpTable GunScript::MakeOps() {
  return {{"ReloadW", &GunScript::ReloadW},
          {"WeaponUpSound", &GunScript::WeaponUpSound},
          {"PlaySniperReloadSound", &GunScript::PlaySniperReloadSound},
          {"SniperReload", &GunScript::SniperReload}};
}
