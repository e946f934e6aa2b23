/*
 * One count, activeTargets, ties the two classes together: the manager's routines add to it when
 * they choose a holder, and each target takes one off in goDown. Generation is the main loop and
 * Retry a single second attempt; each starts the other as it ends. A target goes down by its timer
 * without scoring, or through onDestroyed, which scores first.
 */
#include "range/rotating_targets.h"

#include "engine/animator.h"
#include "range/level_manager_script.h"

namespace {

// The test is made before the count goes up, so at 3 one more rises and makes 4.
constexpr int kMostUp = 3;  // another rises while no more than this many are up
constexpr double kRetryWait = 0.5;
// Seconds between the start of "GoDown" and the hiding of the holder.
constexpr double kLowering = 0.75;

RotatingTargetManager* manager() {
  LevelManagerScript* range = LevelManagerScript::Instance.get();
  return range ? range->gameObject().GetComponent<RotatingTargetManager>() : nullptr;
}

}  // namespace

const ArcadeTarget::Rules& RotatingTargetScript::rules() const {
  static const Rules kRules{.coloured = true, .scales = {1.4f, 1.2f, 1}, .anyHitDestroys = false};
  return kRules;
}

// Holders are used again and again, so the time up and the hit points are drawn anew at each
// enabling.
void RotatingTargetScript::OnEnable() {
  randomTimeBeforeDeactivation = eng::Random::between(4.f, 7.f);
  rollHitPoints();
  StartRoutine("TimedRemoval", TimedRemoval());
}

eng::Routine RotatingTargetScript::TimedRemoval() {
  co_await eng::Seconds(randomTimeBeforeDeactivation);
  goDown();
}

void RotatingTargetScript::onDestroyed() {
  scoreAndBurst();
  goDown();
}

// The holder goes down and is hidden when it is down, which ends the
// target's routines. A target hit while it goes down counts down again.
void RotatingTargetScript::goDown() {
  if (RotatingTargetManager* m = manager()) --m->activeTargets;
  eng::Object* holder = gameObject().parent();
  // The animator sits on the holder, the target's parent, not on the target itself.
  if (auto* animator = holder ? holder->GetComponent<eng::Animator>() : nullptr)
    animator->play("GoDown", 0.0);
  StartRoutine("Removal", Removal());
}

eng::Routine RotatingTargetScript::Removal() {
  co_await eng::Seconds(kLowering);
  if (eng::Object* holder = gameObject().parent()) holder->SetActive(false);
}

void RotatingTargetManager::GenerateTargets() {
  activeTargets = 0;
  targetsLength = static_cast<int>(targets.size());
  StartRoutine("Generation", Generation());
}

eng::Routine RotatingTargetManager::Generation() {
  for (;;) {
    if (activeTargets <= kMostUp) {
      ++activeTargets;
      targetControl = anyOf(targets.size());
      eng::Object* holder = poolObject(targetControl);
      // The random pick may fall on a holder that is already up. Generation then gives way to
      // Retry and returns at once, so that two loops do not run side by side.
      if (holder && holder->activeSelf()) {
        co_await eng::Seconds(kRetryWait);
        StartRoutine("Retry", Retry());
        co_return;
      }
      if (holder) holder->SetActive(true);
    }
    co_await eng::Seconds(spawnTime);
  }
}

eng::Routine RotatingTargetManager::Retry() {
  targetControl = anyOf(targets.size());
  if (eng::Object* holder = poolObject(targetControl); holder && !holder->activeSelf())
    holder->SetActive(true);
  co_await eng::Seconds(spawnTime);
  StartRoutine("Generation", Generation());
}
