/*
 * Runs one cloud's trip. Move picks the tint, sprite, size and side, then starts Trip, which
 * carries the cloud across, switches it off and asks the manager for the next.
 */
#include "range/clouds_script.h"

#include "engine/renderer.h"
#include "range/cloud_manager_script.h"
#include "range/level_manager_script.h"
#include "range/motion.h"

namespace {
constexpr int kSpritesUsed = 3;
}

void CloudsScript::Move() {
  CloudManagerScript* m = manager.get();
  if (!m) return;
  LevelManagerScript* r = LevelManagerScript::Instance.get();
  const int levelID = r ? r->precisionLevelID : 0;
  // Levels below 10 take the bridge colour, 10 to 19 the road colour, the rest the desert colour.
  myColor = levelID < 10 ? m->bridgeColor : levelID < 20 ? m->roadColor : m->desertColor;
  if (auto* sr = gameObject().GetComponent<eng::SpriteRenderer>()) {
    sr->setColor(myColor);
    const int n = std::min(kSpritesUsed, static_cast<int>(m->cloudSprites.size()));
    if (n > 0) sr->setSprite(m->cloudSprites[static_cast<size_t>(eng::Random::intBelow(0, n))]);
  }
  tmpScale = eng::Random::between(1.f, 1.5f);
  gameObject().setLocalScale({tmpScale, tmpScale, 1});
  sideControl = eng::Random::intInclusive(0, 1);
  StartRoutine("Trip", Trip());
}

eng::Routine CloudsScript::Trip() {
  eng::Object& o = gameObject();
  const bool fromRight = sideControl == 1;
  const glm::vec3 from = fromRight ? rightPosition : leftPosition;
  const glm::vec3 to = fromRight ? leftPosition : rightPosition;
  glm::vec3 start{from.x + eng::Random::between(-3.f, 3.f), from.y, 0};
  const float goalX = to.x + eng::Random::between(-3.f, 3.f);
  // The trip takes roughly 30 to 40 seconds: 20 units at a divisor of 40 give 0.5 units a second.
  const float speed = (fromRight ? glm::distance(leftPosition, start) : glm::distance(start, rightPosition)) /
                      eng::Random::between(30.f, 40.f);
  o.setPosition(start);
  float scale = fromRight ? 0.f : tmpScale;
  o.setLocalScale({scale, scale, 1});
  while (o.position().y != to.y) {
    const float dt = eng::Time::deltaTime();
    o.setPosition(range::moveTowards(o.position(), {goalX, to.y, 0}, speed * dt));
    float goalScale = fromRight ? tmpScale : 0.f;
    float s = o.localScale().x;
    // The scale changes by a third of the distance flown, so a change of 1.5 is done after 4.5
    // units.
    float ds = speed * dt / 3;
    s = s < goalScale ? std::min(goalScale, s + ds) : std::max(goalScale, s - ds);
    o.setLocalScale({s, s, 1});
    co_await eng::NextFrame();
  }
  o.SetActive(false);
  if (CloudManagerScript* m = manager.get()) {
    // Counted down first, or GenerateCloud would refuse at three drifting clouds; the second call,
    // made one time in three, can add another.
    --m->activeClouds;
    m->GenerateCloud();
    if (eng::Random::intInclusive(0, 2) == 0) m->GenerateCloud();
  }
}
