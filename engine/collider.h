// 3D touch colliders and trigger zones.
//
// A box collider takes touches unless it is a trigger zone. Trigger contact
// is computed on each physics step from the current transforms (parts are
// moved by a finger, by code or by clips; there are no 3D bodies): a pair
// touches when the two boxes overlap and at least one is a trigger. The
// enabled components of both objects get OnTriggerEnter / OnTriggerStay /
// OnTriggerExit with the other collider: exits first, then enters, then
// stays; within a pair the trigger zone's object first (of two zones, the
// one that woke first).
//
// A collider that is disabled, on an inactive object or destroyed takes part
// in nothing while it is off: a pair it was in ends without an exit on
// either side, and if the two still overlap when it is back on, both get a
// new enter.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/slot_list.h"
#include "engine/touch.h"

namespace eng {

// A box in the world: a centre and three half-edge vectors (the box under
// the object's full transform, rotation and non-uniform scale included).
struct WorldBox {
  glm::vec3 center{0.f};
  std::array<glm::vec3, 3> edges{};    // the local axes under the transform
  std::array<glm::vec3, 3> half{};     // half edges
  std::array<glm::vec3, 3> normals{};  // face normals (not unit length)
  bool valid = false;                  // false for a transform that flattens it to nothing
};
bool overlaps(const WorldBox& a, const WorldBox& b);

class Collider : public Component {
 public:
  ~Collider() override;
  bool isTrigger = false;
  // On: enabled, on an active object, not marked for destruction.
  bool on() const;
  // Where the ray enters it, as a distance along the ray.
  virtual bool raycast(const Ray& ray, float& distance) const = 0;
  virtual WorldBox worldBox() const = 0;
  uint64_t serial() const { return serial_; }
  void Awake() override;

 private:
  friend class ColliderModule;
  uint64_t serial_ = 0;
  size_t slot_ = 0;  // its place in the module's list
};

class BoxCollider : public Collider {
  ENG_COMPONENT(BoxCollider)
 public:
  BoxCollider() = default;
  BoxCollider(glm::vec3 center_, glm::vec3 size_, bool trigger = false) : center(center_), size(size_) {
    isTrigger = trigger;
  }
  glm::vec3 center{0.f};  // in the object's local space
  glm::vec3 size{1.f};
  glm::vec3 worldCenter() const;
  bool raycast(const Ray& ray, float& distance) const override;
  WorldBox worldBox() const override;

 private:
  bool certainlyMissed(const Ray& ray) const;
  const glm::mat4& inverse(bool& ok) const;
  mutable glm::mat4 inverse_{1.f};
  mutable uint64_t inverseVersion_ = ~0ull;
  mutable bool inverseOk_ = false;
};

// Keeps the colliders: answers touch rays and steps trigger contact.
class ColliderModule : public Module, public TouchSource {
 public:
  ColliderModule();
  ~ColliderModule() override;
  void add(Collider* c);
  void remove(Collider* c);
  bool nearestHit(const Ray& ray, TouchHit& out) const override;
  void physicsStep(double dt) override;

 private:
  struct Pair {
    Ref<Collider> a, b;
    uint64_t key;
  };
  SlotList<Collider, &Collider::slot_> colliders_;  // in the order they woke
  std::vector<Pair> pairs_;
  uint64_t nextSerial_ = 1;
};

}  // namespace eng
