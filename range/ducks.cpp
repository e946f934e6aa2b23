/*
 * Throws pooled ducks and shrinks them in flight. Launch switches a duck off and on, so that
 * DuckScript::OnEnable rolls its hit points and starts Shrink for the new throw.
 */
#include "range/ducks.h"

#include <algorithm>

#include "engine/rigidbody2d.h"

namespace {
constexpr double kShrinkAfter = 0.25;
constexpr glm::vec3 kFarScale{1.25f, 1.25f, 0};
constexpr float kShrinkRate = 0.75f;  // of what is left, a second
}  // namespace

const ArcadeTarget::Rules& DuckScript::rules() const {
  static const Rules kRules{.coloured = false, .scales = {3, 2.5f, 2}, .anyHitDestroys = true};
  return kRules;
}

void DuckScript::OnEnable() {
  scaleDown = false;
  rollHitPoints();
  StartRoutine("Shrink", Shrink());
}

eng::Routine DuckScript::Shrink() {
  co_await eng::Seconds(kShrinkAfter);
  scaleDown = true;
  eng::Object& o = gameObject();
  for (;;) {
    // A frame of 0.02 s closes 1.5% of the gap, so scale 3 goes to about 2.97; the cap at 1 keeps
    // a long frame from passing the far scale.
    const float t = std::min(1.f, kShrinkRate * eng::Time::deltaTime());
    o.setLocalScale(o.localScale() + (kFarScale - o.localScale()) * t);
    co_await eng::NextFrame();
  }
}

void DuckManager::OnEnable() {
  ducksLength = static_cast<int>(ducks.size());
  duckPosLength = static_cast<int>(duckPos.size());
}

void DuckManager::GenerateDucks() { StartRoutine("Launch", Launch()); }

eng::Routine DuckManager::Launch() {
  for (;;) {
    duckPosCtrl = anyOf(duckPos.size());
    eng::Object* from = duckPosLength > 0 ? duckPos[static_cast<size_t>(duckPosCtrl)].get() : nullptr;
    eng::Object* way = from ? from->child(0) : nullptr;
    if (eng::Object* duck = poolObject(duckCtl); duck && way) {
      duck->SetActive(false);
      duck->SetActive(true);
      duck->setPosition(from->position());
      // The impulse is 0.3 to 0.6 of the way to the child: 10 units give 3 to 6.
      const float r = eng::Random::between(0.3f, 0.6f);
      if (auto* body = duck->GetComponent<eng::Rigidbody2D>())
        body->addImpulse(r * glm::vec2(way->position() - from->position()));
    }
    // Moves on even when nothing was thrown, so one empty place does not hold up the rest.
    if (++duckCtl >= ducksLength) duckCtl = 0;
    co_await eng::Seconds(spawnTime);
  }
}
