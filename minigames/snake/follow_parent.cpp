#include "minigames/snake/follow_parent.h"

#include <glm/glm.hpp>

#include "minigames/snake/snake_control.h"

void FollowParent::Start() {
  eng::Object* container = gameObject().parent();
  int at = gameObject().siblingIndex();
  if (container && at > 0) leader = container->child(static_cast<size_t>(at - 1));
}

void FollowParent::Update() {
  eng::Object* ahead = leader.get();
  if (!ahead) return;
  glm::vec3 to = gameObject().position() - ahead->position();
  float length = glm::length(to);
  // A segment made on the spot of the part ahead has no way to trail: it stays there.
  glm::vec3 along = length > 1e-6f ? to / length : glm::vec3(0.f);
  gameObject().setPosition(ahead->position() + along * SnakeControl::offset);
}
