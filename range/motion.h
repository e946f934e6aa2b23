// Moving toward a point by at most a distance, never past it, as the range's
// gun, target, clouds and aim mark move each frame.
#pragma once

#include <glm/glm.hpp>

namespace range {

inline glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
  glm::vec3 d = to - from;
  float len = glm::length(d);
  if (len <= maxStep || len == 0.f) return to;
  return from + d / len * maxStep;
}

}  // namespace range
