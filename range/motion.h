// Moving toward a point by at most a distance, never past it, as the range's
// gun, target, clouds and aim mark move each frame.
#pragma once

#include <glm/glm.hpp>

#include "engine/engine.h"

namespace range {

inline glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
  glm::vec3 d = to - from;
  float len = glm::length(d);
  if (len <= maxStep || len == 0.f) return to;
  return from + d / len * maxStep;
}

// One frame's move of an object toward a point of the plane at a speed (units
// a second), at depth 0.
inline void stepToward(eng::Object& o, glm::vec2 goal, float speed) {
  glm::vec3 p = o.position();
  o.setPosition(moveTowards({p.x, p.y, 0}, {goal.x, goal.y, 0}, speed * eng::Time::deltaTime()));
}

}  // namespace range
