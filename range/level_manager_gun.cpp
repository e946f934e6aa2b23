// The controller's side of the round's gun: reloads and the clip count, the
// recoil kick, rapid fire and the aim mark.
#include "range/gun_script.h"
#include "range/level_manager_script.h"
#include "range/motion.h"

void LevelManagerScript::ReloadWeapon() {
  if (!gun) return;
  playNoAmmoAudio = true;
  canFire = false;
  if (reloadButton) reloadButton->interactable = false;
  GunScript* gs = gunScript.get();
  if (!gs || !gun->activeSelf()) return;
  gs->goDown = true;
  gs->reloading = true;
  gs->ReloadW();
}

void LevelManagerScript::ReloadFinished() {
  if (!precission)
    clipSize = staticClipSize;
  else if (numberOfBullets > 0)
    clipSize = std::min(numberOfBullets, staticClipSize);
  // A round that has ended stays ended: its last reload gives no more shots.
  canFire = !precission || numberOfBullets > 0;
  if (GunScript* gs = gunScript.get()) gs->reloading = false;
  UpdateBulletDisplay();
  if (reloadButton) reloadButton->interactable = true;
}

void LevelManagerScript::UpdateBulletDisplay() {
  if (bulletDisplay) bulletDisplay->text = std::to_string(clipSize) + " / " + std::to_string(staticClipSize);
}

void LevelManagerScript::EnableRafal() {
  playButtonSound();
  if (!rafal && !onlyRafal) return;
  if (!rafalFireToggle) return;
  if (onlyRafal) rafalFireToggle->setIsOn(true);
  hasRafal = rafalFireToggle->isOn();
  if (fireButton) fireButton->setEnabled(!rafalFireToggle->isOn());
}

// One burst at a time: a press while the last burst still waits out its
// pause goes on with that burst, so taps never fire faster than the rate.
void LevelManagerScript::StartRafal() {
  if (!hasRafal) return;
  fireRafal = true;
  if (!burst_.running()) burst_ = StartRoutine("Rafal", Rafal());
}

void LevelManagerScript::StopRafal() {
  if (hasRafal) fireRafal = false;
}

eng::Routine LevelManagerScript::Rafal() {
  while (fireRafal) {
    FireBullet();
    co_await eng::Seconds(fireRate);
  }
}

void LevelManagerScript::recoilKick() {
  eng::Object* g = gun.get();
  if (!g) return;
  const float kick = eng::Random::between(0.5f, 1.f) * recoil;
  g->translate({0, kick, 0}, true);
  StartRoutine("AfterRecoil", AfterRecoil(kick));
}

// Each kick settles on its own over three frame ends, the last with a shake
// as wide as a tenth of the target's scale.
eng::Routine LevelManagerScript::AfterRecoil(float yRecoilAmount) {
  const float off = precisionTarget ? precisionTarget->localScale().x / 10 : 0.f;
  for (int step = 0; step < 3; ++step) {
    co_await eng::EndOfFrame();
    eng::Object* g = gun.get();
    if (!g) co_return;
    glm::vec3 d{0, -yRecoilAmount / 3, 0};
    if (step == 2) d += glm::vec3(eng::Random::between(-off, off), eng::Random::between(-off, off), 0);
    g->translate(d, true);
  }
}

void LevelManagerScript::moveAim() {
  eng::Object* a = aim.get();
  eng::Object* to = aimPos.get();
  if (!a || !to) return;
  glm::vec3 p = a->position(), goal = to->position();
  a->setPosition({p.x + (goal.x - p.x) / 2, p.y + (goal.y - p.y) / 2, 0});
}
