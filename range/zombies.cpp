/*
 * Send takes the pool's zombies in order, picks the three points at random and passes them to
 * InitializeZombie, which resets the zombie and starts Walk. Walk has two legs, and the zombie
 * grows only on the second. It ends by hiding the zombie without a score, while onDestroyed scores
 * before hiding it.
 */
#include "range/zombies.h"

#include "range/motion.h"

namespace {
// A zombie that starts on the lowest line is nearer: it starts larger.
constexpr float kNearLine = -1;
constexpr float kNearScale = 1.25f;
// Scale gained a second for each unit of speed: at speed 1, growing from 1 to 2 takes about 2.9 s.
constexpr float kScalingPerSpeed = 0.35f;
}  // namespace

const ArcadeTarget::Rules& ZombieScript::rules() const {
  static const Rules kRules{.coloured = true, .scales = {0, 0, 0}, .anyHitDestroys = false};
  return kRules;
}

void ZombieScript::InitializeZombie(float offPos_x, float offPos_y, float startPos_x, float startPos_y,
                                    float endPos_x, float endPos_y, float speed_, float maxScale_) {
  // The pool may hand over a zombie that is still walking; its old walk must end before the new
  // points are set.
  StopAllRoutines();
  gameObject().setPosition({offPos_x, offPos_y, 0});
  startPos = {startPos_x, startPos_y};
  endPos = {endPos_x, endPos_y};
  speed = speed_;
  maxScale = {maxScale_, maxScale_};
  rollHitPoints();
  // An exact comparison: only a start height of exactly -1 gets the larger scale.
  scale = startPos_y == kNearLine ? kNearScale : 1;
  scalingSpeed = kScalingPerSpeed * speed;
  gameObject().setLocalScale({scale, scale, 0});
  StartRoutine("Walk", Walk());
}

eng::Routine ZombieScript::Walk() {
  eng::Object& o = gameObject();
  // Arrival is judged by x alone and by exact equality, so the last step has to land on the
  // point's x, not pass it.
  while (o.position().x != startPos.x) {
    range::stepToward(o, startPos, speed);
    co_await eng::NextFrame();
  }
  while (o.position().x != endPos.x) {
    range::stepToward(o, endPos, speed);
    glm::vec3 s = o.localScale();
    o.setLocalScale(range::moveTowards({s.x, s.y, 0}, {maxScale.x, maxScale.y, 0},
                                       scalingSpeed * eng::Time::deltaTime()));
    co_await eng::NextFrame();
  }
  StopAllRoutines();
  o.SetActive(false);
}

void ZombieScript::onDestroyed() {
  StopAllRoutines();
  scoreAndBurst();
  gameObject().SetActive(false);
}

// The list sizes are taken once, here, and Send goes by them. The first zombie comes after 0.1 s,
// later ones after a random wait.
void ZombieSpawner::SpawnZombies() {
  waitTime = 0.1f;
  zombiesLength = static_cast<int>(zombies.size());
  offLength = static_cast<int>(zombieOffPos.size());
  startLength = static_cast<int>(zombieStartPos.size());
  endLength = static_cast<int>(zombieEndPos.size());
  StartRoutine("Send", Send());
}

eng::Routine ZombieSpawner::Send() {
  for (;;) {
    co_await eng::Seconds(waitTime);
    // A pool of 5 goes 0 to 4 and then 0 again, whether or not that zombie is still out.
    if (zombiesUsed >= zombiesLength) zombiesUsed = 0;
    eng::Object* z = poolObject(zombiesUsed);
    // A random point can be picked only from a list that has one.
    if (z && offLength > 0 && startLength > 0 && endLength > 0) {
      z->SetActive(true);
      const glm::vec2 off = zombieOffPos[static_cast<size_t>(anyOf(zombieOffPos.size()))];
      const glm::vec2 start = zombieStartPos[static_cast<size_t>(anyOf(zombieStartPos.size()))];
      const glm::vec2 end = zombieEndPos[static_cast<size_t>(anyOf(zombieEndPos.size()))];
      if (auto* zombie = z->GetComponent<ZombieScript>())
        zombie->InitializeZombie(off.x, off.y, start.x, start.y, end.x, end.y, zombieSpeed, maxScale);
    }
    ++zombiesUsed;
    waitTime = eng::Random::between(0.1f, 2.5f);
  }
}
