/*
 * Animates a picture growing and rising over several frames, then removes it. Enabling the
 * component starts a routine that waits for the shared animation to finish and then destroys its
 * own object.
 */
#include "minigames/stick_bridge/pop_bonus.h"

#include "minigames/frame/motion.h"

namespace {

constexpr float kStartScale = 0.2f;
constexpr float kFullScale = 0.5f;
constexpr float kGrowPerSecond = 0.5f;
constexpr float kRise = 1;  // world units, at one a second

}  // namespace

namespace minigames {

eng::Routine popUp(eng::Ref<eng::Object> o, glm::vec3 pos) {
  eng::Object& pop = o.require("pop");
  pop.setPosition(pos);
  pop.setLocalScale(glm::vec3(kStartScale));
  pop.SetActive(true);
  const glm::vec3 fullSize(kFullScale), top = pos + glm::vec3(0, kRise, 0);
  // The object may be gone after a frame's wait, so the reference is tested again before each use.
  // The scale starts equal on all axes, which lets x stand for the whole.
  while (o && o->localScale().x < kFullScale) {
    float dt = eng::Time::deltaTime();
    o->setLocalScale(minigames::moveTowards(o->localScale(), fullSize, kGrowPerSecond * dt));
    o->setPosition(minigames::moveTowards(o->position(), top, kRise * dt));
    co_await eng::NextFrame();
  }
}

}  // namespace minigames

void PopBonus::OnEnable() { StartRoutine(Pop()); }

eng::Routine PopBonus::Pop() {
  co_await StartRoutine(minigames::popUp(&gameObject(), gameObject().position()));
  // Waiting for the end of the frame lets the full-size picture be drawn once before it goes.
  co_await eng::EndOfFrame();
  eng::Destroy(&gameObject());
}
