/*
 * Carries a target from dressing through hits to its end. dress() sets the hit points and value,
 * ReduceHP() counts hits down, and the last one leads through onDestroyed() to the score and the
 * burst. Derived kinds steer this through rules(), ownChild() and onDestroyed().
 */
#include "range/arcade_target.h"

#include "engine/colors.h"
#include "engine/renderer.h"
#include "engine/rigidbody2d.h"
#include "range/level_manager_script.h"

namespace {

constexpr double kBurstSeconds = 1.2;

}  // namespace

void ArcadeTarget::colourFor(int hitPoints) {
  if (!rules().coloured) return;
  auto* r = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!r) return;
  static const eng::Color kByHitPoints[] = {eng::colors::yellow, eng::colors::magenta, eng::colors::red};
  if (hitPoints >= 1 && hitPoints <= 3) r->setColor(kByHitPoints[hitPoints - 1]);
}

void ArcadeTarget::rollHitPoints() { dress(eng::Random::intInclusive(1, 3)); }

void ArcadeTarget::dress(int hitPoints, int points) {
  HP = hitPoints;
  colourFor(HP);
  const auto& scales = rules().scales;
  // A scale of 0 in the rules leaves the object's size alone.
  if (HP >= 1 && HP <= 3 && scales[static_cast<size_t>(HP - 1)] > 0) {
    const float s = scales[static_cast<size_t>(HP - 1)];
    gameObject().setLocalScale({s, s, 0});
  }
  // With no points given, a target of 2 hit points is worth 2.
  value = points > 0 ? points : HP;
  // Shown again, it starts at rest: its last flight's speed stays behind.
  if (auto* body = gameObject().GetComponent<eng::Rigidbody2D>()) {
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
  }
  eng::Object& o = gameObject();
  for (size_t i = 0; i < o.childCount(); ++i)
    if (!ownChild(*o.child(i))) eng::Destroy(o.child(i));
}

// By the hit points it had: from 3 it turns magenta, from 2 yellow, from 1
// it is destroyed; with none left a hit does nothing.
void ArcadeTarget::ReduceHP() {
  const int before = HP;
  if (before <= 0) return;
  --HP;
  if (rules().anyHitDestroys || before == 1) {
    // Cleared before the end is handled, so a further hit on the same target finds no hit points
    // and cannot score again.
    HP = 0;
    onDestroyed();
    return;
  }
  colourFor(before == 3 ? 2 : 1);
}

void ArcadeTarget::onDestroyed() {
  // Hiding leaves the object in place, so its position still serves for the burst.
  gameObject().SetActive(false);
  scoreAndBurst();
}

void ArcadeTarget::scoreAndBurst() {
  LevelManagerScript* range = LevelManagerScript::Instance.get();
  if (!range) return;
  range->ChangeComboAndScore(1, value);
  if (range->particles.empty()) return;
  if (eng::Object* burst =
          eng::E().instantiate(range->particles, gameObject().position(), glm::quat(1, 0, 0, 0)))
    eng::Destroy(burst, kBurstSeconds);
}
