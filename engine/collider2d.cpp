/*
 * Turns the settings of 2D colliders into convex pieces, cached once in the object's plane and
 * once in the world. Setters raise a shape revision, and a cache is rebuilt at the next read after
 * that revision, or for the world pieces the transform version, has changed. Bounds and point
 * tests both go through the world pieces.
 */
#include "engine/collider2d.h"

#include "engine/physics2d.h"

namespace eng {

namespace {

// Keeps only the x and y parts of the transform. An object turned 60 degrees about its y axis
// therefore gets a shape half as wide.
Affine2 planeOf(const Object& o) {
  const glm::mat4& m = o.localToWorld();
  return {glm::mat2(glm::vec2(m[0]), glm::vec2(m[1])), glm::vec2(m[3])};
}

}  // namespace

// The id comes from a call through physics_, so physics_ must stay declared before id_ in the
// class.
Collider2D::Collider2D() : physics_(&E().need<Physics2D>()), id_(physics_->add(this)) {}

Collider2D::~Collider2D() { physics_->remove(this); }

void Collider2D::setOffset(glm::vec2 o) {
  offset_ = o;
  shapeChanged();
}

void Collider2D::setTrigger(bool on) {
  // Setting the same value again must not cut off contacts that are going on.
  if (trigger_ == on) return;
  // The other kind of contact starts afresh: the old one ends now.
  physics_->leave(*this);
  trigger_ = on;
  shapeChanged();
}

void Collider2D::setMaterial(const PhysicsMaterial2D& m) {
  material_ = m;
  shapeChanged();
}

void Collider2D::OnDisable() { physics_->leave(*this); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return object() ? object()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

const std::vector<Convex2D>& Collider2D::ownShapes() const {
  // The cached revision starts at 0 and the shape's at 1, so the first read always builds.
  if (localRev_ != shapeRev_) {
    local_.clear();
    localShapes(local_);
    localRev_ = shapeRev_;
  }
  return local_;
}

const std::vector<Convex2D>& Collider2D::worldShapes() const {
  uint64_t v = gameObject().transformVersion();
  if (worldVersion_ != v || worldRev_ != shapeRev_) {
    world_.clear();
    Affine2 plane = planeOf(gameObject());
    for (const Convex2D& p : ownShapes()) {
      Convex2D q = mapped(p, plane);
      // Pieces that are no longer usable after the transform are dropped, so the world list can be
      // empty while the local one is not.
      if (usable(q)) world_.push_back(q);
    }
    lo_ = glm::vec2(std::numeric_limits<float>::max());
    hi_ = -lo_;
    for (const Convex2D& p : world_) extendBounds(p, lo_, hi_);
    // With no pieces the limits would stay inside out at the extreme float values; they shrink to
    // the offset's point instead.
    if (world_.empty()) lo_ = hi_ = plane.apply(offset_);
    worldVersion_ = v;
    worldRev_ = shapeRev_;
  }
  return world_;
}

Bounds2D Collider2D::bounds() const {
  // Called to refresh lo_ and hi_, which are stale until then.
  worldShapes();
  return {(lo_ + hi_) * 0.5f, (hi_ - lo_) * 0.5f};
}

bool Collider2D::overlapPoint(glm::vec2 p) const {
  for (const Convex2D& shape : worldShapes())
    if (contains(shape, p)) return true;
  return false;
}

void BoxCollider2D::localShapes(std::vector<Convex2D>& out) const {
  glm::vec2 h = size_ * 0.5f, c = offset();
  glm::vec2 corners[4] = {c + glm::vec2(-h.x, -h.y), c + glm::vec2(h.x, -h.y), c + glm::vec2(h.x, h.y),
                          c + glm::vec2(-h.x, h.y)};
  out.push_back(Convex2D::polygon(corners, 4));
}

void CircleCollider2D::localShapes(std::vector<Convex2D>& out) const {
  out.push_back(Convex2D::circle(offset(), radius_));
}

void PolygonCollider2D::localShapes(std::vector<Convex2D>& out) const {
  std::vector<glm::vec2> pts;
  pts.reserve(points_.size());
  for (glm::vec2 p : points_) pts.push_back(p + offset());
  // Pieces already found stay in the list. The result is cached, so the warning comes once per
  // rebuild, not at each query.
  if (!splitConvex(pts, out))
    Log::warning("PolygonCollider2D on '" + name() +
                 "': the outline crosses itself; only part of it is solid");
}

void EdgeCollider2D::localShapes(std::vector<Convex2D>& out) const {
  // Writing i + 1 on the left keeps an empty list from wrapping the unsigned size; fewer than two
  // points give no segment.
  for (size_t i = 0; i + 1 < points_.size(); ++i)
    out.push_back(Convex2D::segment(points_[i] + offset(), points_[i + 1] + offset()));
}

}  // namespace eng
