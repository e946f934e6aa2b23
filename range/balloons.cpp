/*
 * Lets balloons go one after another from a pool. Each round of the routine waits, takes the next
 * pool object, puts it at a random spawn point and gives it a slight upward pull.
 */
#include "range/balloons.h"

#include "engine/rigidbody2d.h"

namespace {
// The scale of the downward pull: negative, so that a balloon rises.
constexpr float kLeastRise = -0.005f, kMostRise = -0.02f;
}  // namespace

const ArcadeTarget::Rules& BallonTargetScript::rules() const {
  static const Rules kRules{.coloured = true, .scales = {3, 2, 1.5f}, .anyHitDestroys = false};
  return kRules;
}

void BalloonSpawner::SpawnBalloons() {
  waitTime = 0.1f;
  balloonLength = static_cast<int>(ballons.size());
  StartRoutine("LetGo", LetGo());
}

eng::Routine BalloonSpawner::LetGo() {
  // Runs until the routine is stopped, as Clear() does. The first wait is 0.1 seconds, later ones
  // 0.5 to 2.
  for (;;) {
    co_await eng::Seconds(waitTime);
    if (ballonsUsed >= balloonLength) ballonsUsed = 0;
    if (eng::Object* b = poolObject(ballonsUsed);
        b && static_cast<int>(ballooonSpawnPositions.size()) >= kSpawnPoints) {
      // Switching off and on enables a balloon anew even if it was still in view when its turn
      // came round.
      b->SetActive(false);
      b->SetActive(true);
      b->setPosition(
          ballooonSpawnPositions[static_cast<size_t>(eng::Random::intInclusive(0, kSpawnPoints - 1))]);
      if (auto* body = b->GetComponent<eng::Rigidbody2D>())
        body->setGravityScale(eng::Random::between(kMostRise, kLeastRise));
    }
    ++ballonsUsed;
    waitTime = eng::Random::between(0.5f, 2.f);
  }
}
