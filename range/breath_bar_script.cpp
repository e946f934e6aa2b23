/*
 * Sways the round's gun: OnEnable takes the gun from the range controller and sets the sway's
 * range by its tag, MoveAim draws a point near the gun, and the Sway routine eases the gun toward
 * that point frame by frame.
 */
#include "range/breath_bar_script.h"

#include <algorithm>

#include "range/gun_script.h"
#include "range/level_manager_script.h"

namespace {
constexpr float kSniperSway = 0.25f;
constexpr float kOtherSway = 0.75f;
constexpr float kSwaySeconds = 2;
constexpr float kSwayPace = 0.2f;
}  // namespace

void BreathBarScript::OnEnable() {
  LevelManagerScript* r = LevelManagerScript::Instance.get();
  aimTransform = r ? r->gun.get() : nullptr;
  const float range = aimTransform && aimTransform->compareTag("Sniper") ? kSniperSway : kOtherSway;
  minMove = -range;
  maxMove = range;
}

void BreathBarScript::MoveAim() {
  eng::Object* g = aimTransform.get();
  if (!g) return;
  if (auto* gun = g->GetComponent<GunScript>(); gun && gun->reloading) return;
  // Sway counts this up to 2 seconds, so it has to start again from 0.
  timeToMove = 0;
  glm::vec3 p = g->position();
  nextPos = {p.x + eng::Random::between(minMove, maxMove), p.y + eng::Random::between(minMove, maxMove)};
  StartRoutine("Sway", Sway());
}

eng::Routine BreathBarScript::Sway() {
  while (timeToMove < kSwaySeconds) {
    eng::Object* g = aimTransform.get();
    if (!g) co_return;
    const float dt = eng::Time::deltaTime();
    timeToMove += dt;
    glm::vec3 p = g->position();
    // A fifth of the remaining way a second: about a third of it is covered in 2 seconds.
    float f = std::min(1.f, dt * kSwayPace);
    g->setPosition({p.x + (nextPos.x - p.x) * f, p.y + (nextPos.y - p.y) * f, 0});
    if (g->position().x == nextPos.x) co_return;
    co_await eng::NextFrame();
  }
}
