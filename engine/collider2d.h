// The 2D colliders: a box, a circle, a polygon and an edge line, each in the
// plane of its object, with an offset, a trigger flag and a surface material.
//
// A collider with a Rigidbody2D on its object or an ancestor is part of that
// body, shaped relative to it; one with none stands still where its transform
// puts it, and follows when code moves it. Shapes follow the whole world
// transform: parents' scale, non-uniform scale, mirroring and rotation.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/shape2d.h"

class b2Body;
class b2Fixture;

namespace eng {

class Physics2D;
class Rigidbody2D;

// Mixed between two touching colliders: friction by the geometric mean,
// bounciness by the larger of the two.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.f;
};

struct Bounds2D {
  glm::vec2 center{0.f};
  glm::vec2 extents{0.f};  // half the size
  glm::vec2 min() const { return center - extents; }
  glm::vec2 max() const { return center + extents; }
  glm::vec2 size() const { return extents * 2.f; }
};

struct ContactPoint2D {
  glm::vec2 point{0.f};
  glm::vec2 normal{0.f};  // from the other collider towards this one
};

// What a collision step gets. Valid for the duration of the call.
struct Collision2D {
  Collider2D* collider = nullptr;     // the other collider
  Collider2D* ownCollider = nullptr;  // this side's collider
  Object* gameObject = nullptr;       // the other collider's object
  Rigidbody2D* rigidbody = nullptr;   // the other collider's body, if it has one
  glm::vec2 relativeVelocity{
      0.f};  // this side's velocity less the other's, at the contact, before the impact
  std::vector<ContactPoint2D> contacts;  // empty on exit
};

class Collider2D : public Component {
  ENG_COMPONENT(Collider2D)
 public:
  Collider2D();
  ~Collider2D() override;

  glm::vec2 offset() const { return offset_; }
  void setOffset(glm::vec2 o);
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool on);
  const PhysicsMaterial2D& material() const { return material_; }
  void setMaterial(const PhysicsMaterial2D& m);
  void setFriction(float f) { setMaterial({f, material_.bounciness}); }
  void setBounciness(float b) { setMaterial({material_.friction, b}); }

  // Where the shape is now in the world, from the current transform.
  Bounds2D bounds() const;
  bool overlapPoint(glm::vec2 worldPoint) const;
  Rigidbody2D* attachedRigidbody() const;
  uint64_t creationOrder() const { return id_; }

  void OnDisable() override;

 protected:
  // The shape in the object's own plane, offset included.
  virtual void localShapes(std::vector<Convex2D>& out) const = 0;
  // Subclasses call this whenever their shape's numbers change.
  void shapeChanged() { ++shapeRev_; }

 private:
  friend class Physics2D;
  const std::vector<Convex2D>& worldShapes() const;
  const std::vector<Convex2D>& ownShapes() const;

  Physics2D* physics_;
  size_t slot_ = 0;  // its place in the world's list
  uint64_t id_;
  glm::vec2 offset_{0.f};
  bool trigger_ = false;
  PhysicsMaterial2D material_;
  uint32_t shapeRev_ = 1;

  // In the physics world (set at the step after it is switched on).
  bool joined_ = false;
  Rigidbody2D* owner_ = nullptr;                      // the body it belongs to, as of the last step
  std::vector<std::pair<uint64_t, uint64_t>> pairs_;  // the keys of its contact pairs
  uint64_t ownersSeen_ = 0;
  Rigidbody2D* host_ = nullptr;  // the body its fixtures are on; null: its own standing body
  b2Body* ownBody_ = nullptr;
  Pose2 ownPose_;
  std::vector<b2Fixture*> fixtures_;
  bool built_ = false;
  Affine2 builtRel_;
  uint32_t builtRev_ = 0;

  mutable std::vector<Convex2D> local_;
  mutable uint32_t localRev_ = 0;
  mutable std::vector<Convex2D> world_;
  mutable uint64_t worldVersion_ = 0;
  mutable uint32_t worldRev_ = 0;
  mutable glm::vec2 lo_{0.f}, hi_{0.f};
};

class BoxCollider2D final : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)
 public:
  glm::vec2 size() const { return size_; }
  void setSize(glm::vec2 s) {
    size_ = s;
    shapeChanged();
  }

 protected:
  void localShapes(std::vector<Convex2D>& out) const override;

 private:
  glm::vec2 size_{1.f, 1.f};
};

class CircleCollider2D final : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)
 public:
  float radius() const { return radius_; }
  void setRadius(float r) {
    radius_ = r;
    shapeChanged();
  }

 protected:
  void localShapes(std::vector<Convex2D>& out) const override;

 private:
  float radius_ = 0.5f;
};

// The colliders shaped by a list of points in the object's plane.
class OutlineCollider2D : public Collider2D {
 public:
  const std::vector<glm::vec2>& points() const { return points_; }
  void setPoints(std::vector<glm::vec2> pts) {
    points_ = std::move(pts);
    shapeChanged();
  }

 protected:
  explicit OutlineCollider2D(std::vector<glm::vec2> pts = {}) : points_(std::move(pts)) {}
  std::vector<glm::vec2> points_;
};

// A closed outline, convex or not; an outline that crosses itself keeps the
// part that could be split into convex shapes, and a warning is logged.
class PolygonCollider2D final : public OutlineCollider2D {
  ENG_COMPONENT(PolygonCollider2D)
 protected:
  void localShapes(std::vector<Convex2D>& out) const override;
};

// An open line through the points; solid from both sides, never containing a point.
class EdgeCollider2D final : public OutlineCollider2D {
  ENG_COMPONENT(EdgeCollider2D)
 public:
  EdgeCollider2D() : OutlineCollider2D({{-0.5f, 0.f}, {0.5f, 0.f}}) {}

 protected:
  void localShapes(std::vector<Convex2D>& out) const override;
};

}  // namespace eng
