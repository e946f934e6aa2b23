/*
 * Raises hidden moles in random waves and lowers them again. The manager picks a mole, activates
 * it and calls GoUp, whose routine hides it at the end. That active state is what tells Waves
 * which moles are free.
 */
#include "range/moles.h"

#include "range/motion.h"

const ArcadeTarget::Rules& MoleScript::rules() const {
  static const Rules kRules{.coloured = false, .scales = {0, 0, 0}, .anyHitDestroys = false};
  return kRules;
}

void MoleScript::Awake() {
  // Both points are stored before the mole first moves. The child travels with its parent, so
  // reading it during the rise would give a goal that keeps moving away.
  if (eng::Object* up = gameObject().child(0)) upPos = glm::vec2(up->position());
  initialPos = glm::vec2(gameObject().position());
}

void MoleScript::OnEnable() {
  gameObject().setPosition({initialPos.x, initialPos.y, 0});
  dress(1, kPoints);
}

void MoleScript::GoUp(float waitTime) { StartRoutine("UpAndDown", UpAndDown(waitTime)); }

eng::Routine MoleScript::UpAndDown(float waitTime) {
  eng::Object& o = gameObject();
  while (o.position().y < upPos.y) {
    range::stepToward(o, upPos, moveSpeed);
    co_await eng::NextFrame();
  }
  co_await eng::Seconds(waitTime);
  while (o.position().y > initialPos.y) {
    range::stepToward(o, initialPos, moveSpeed);
    co_await eng::NextFrame();
  }
  o.SetActive(false);
}

void MoleScript::onDestroyed() {
  // Ends the rise or descent under way, so the old routine cannot move or hide the mole in a later
  // wave.
  StopAllRoutines();
  scoreAndBurst();
  gameObject().SetActive(false);
}

void MoleManager::OnEnable() {
  molesLength = static_cast<int>(moles.size());
  for (const auto& m : moles) {
    eng::Object* mole = m.get();
    if (!mole) continue;
    if (auto* script = mole->GetComponent<MoleScript>()) script->moveSpeed = moveSpeed;
    mole->SetActive(false);
  }
}

void MoleManager::GenerateMoles() { StartRoutine("Waves", Waves()); }

// A wave never brings up a mole that is up: with every mole up it waits,
// frame by frame, for one to go down.
eng::Routine MoleManager::Waves() {
  for (;;) {
    moleSpawnTime = eng::Random::between(minSpawnTime, maxSpawnTime);
    moleWaitTime = eng::Random::between(minMoleWaitTime, maxMoleWaitTime);
    numberOfMoles = eng::Random::intBelow(minMoles, maxMoles);
    i = 0;
    while (i < numberOfMoles && molesLength > 0) {
      moleCtrl = anyOf(moles.size());
      eng::Object* mole = poolObject(moleCtrl);
      if (mole && !mole->activeSelf()) {
        ++i;
        mole->SetActive(true);
        if (auto* script = mole->GetComponent<MoleScript>()) script->GoUp(moleWaitTime);
      }
      // One random pick a frame, whether or not it found a free mole, so a wave's moles appear on
      // different frames.
      co_await eng::NextFrame();
    }
    co_await eng::Seconds(moleSpawnTime);
  }
}
