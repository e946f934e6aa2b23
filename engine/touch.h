// What a touch ray can hit. The 3D touch colliders and the 2D physics shapes
// both answer through this, so the pointer needs one query for both.
#pragma once

#include <glm/glm.hpp>

namespace eng {

class Object;

struct Ray {
  glm::vec3 origin{0.f};
  glm::vec3 direction{0.f, 0.f, 1.f};  // unit length
};

struct TouchHit {
  Object* object = nullptr;
  float distance = 0;  // along the ray
};

class TouchSource {
 public:
  virtual ~TouchSource() = default;
  // The nearest enabled, touchable (not trigger-zone) collider on an active
  // object that the ray enters; false when there is none.
  virtual bool nearestHit(const Ray& ray, TouchHit& out) const = 0;
};

}  // namespace eng
