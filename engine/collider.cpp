/*
 * Answers touch rays and works out trigger contact for box colliders. Awake registers a collider
 * with the module, which gives it a serial number that later names its pairs. A touch goes from
 * nearestHit to the raycast of the colliders that can take it. A physics step builds world boxes,
 * tests each live zone against the others and compares the overlapping pairs with the last step's
 * to choose exit, enter or stay. Both paths read the current transform, so moving an object needs
 * no notice to the module.
 */
#include "engine/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/input.h"

namespace eng {

// ---- boxes ----

bool overlaps(const WorldBox& a, const WorldBox& b) {
  if (!a.valid || !b.valid) return false;
  glm::vec3 d = b.center - a.center;
  // Both sides of the test grow with the length of n, so the axes need not be unit vectors. For
  // two unit boxes whose centres are 1 apart along x, the distance 1 is not above 0.5 + 0.5: boxes
  // that just touch overlap.
  auto separates = [&](const glm::vec3& n) {
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
      ra += std::abs(glm::dot(a.half[i], n));
      rb += std::abs(glm::dot(b.half[i], n));
    }
    return std::abs(glm::dot(d, n)) > ra + rb;
  };
  for (int i = 0; i < 3; ++i)
    if (separates(a.normals[i]) || separates(b.normals[i])) return false;
  // The six face normals alone miss boxes that pass each other edge to edge, so the nine cross
  // products of edges are tried as well.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      glm::vec3 n = glm::cross(a.edges[i], b.edges[j]);
      // Parallel edges give no axis of their own.
      float scale = glm::dot(a.edges[i], a.edges[i]) * glm::dot(b.edges[j], b.edges[j]);
      // Both sides are squared lengths, so this skips edges whose angle has a sine of about 1e-5
      // or less. Their cross product is mostly rounding noise and could report a false gap.
      if (glm::dot(n, n) <= 1e-10f * scale) continue;
      if (separates(n)) return false;
    }
  return true;
}

// ---- colliders ----

Collider::~Collider() {
  // The engine or the module may already be gone when a collider is destroyed, so both are checked
  // before unregistering.
  if (Engine::exists())
    if (auto* m = E().module<ColliderModule>()) m->remove(this);
}

void Collider::Awake() {
  E().need<ColliderModule>().add(this);
  E().need<InputModule>();  // so that the touch steps run
}

bool Collider::on() const {
  const Object* o = object();
  return o && enabled() && o->activeInHierarchy() && !o->destroyMarked();
}

glm::vec3 BoxCollider::worldCenter() const { return gameObject().transformPoint(center); }

WorldBox BoxCollider::worldBox() const {
  WorldBox b;
  const glm::mat4& m = gameObject().localToWorld();
  glm::mat3 m3(m);
  float det = glm::determinant(m3);
  // A flattened or non-finite transform has no usable inverse; the box goes back with valid still
  // false, and overlaps() then rejects it.
  if (det == 0.f || !std::isfinite(det)) return b;
  // The inverse transpose keeps normals perpendicular to their faces under non-uniform scale or
  // shear, where the transformed edges no longer serve as normals.
  glm::mat3 normals = glm::transpose(glm::inverse(m3));
  b.center = glm::vec3(m * glm::vec4(center, 1.f));
  for (int i = 0; i < 3; ++i) {
    b.edges[i] = m3[i];
    b.half[i] = m3[i] * (size[i] * 0.5f);
    b.normals[i] = normals[i];
  }
  b.valid = true;
  return b;
}

// Recomputed only when the transform version changes. Centre and size are not part of the matrix,
// so changing them needs no refresh. When ok comes back false the matrix is a leftover and must
// not be used.
const glm::mat4& BoxCollider::inverse(bool& ok) const {
  uint64_t v = gameObject().transformVersion();
  if (v != inverseVersion_) {
    const glm::mat4& m = gameObject().localToWorld();
    float det = glm::determinant(glm::mat3(m));
    inverseOk_ = det != 0.f && std::isfinite(det);
    if (inverseOk_) inverse_ = glm::inverse(m);
    inverseVersion_ = v;
  }
  ok = inverseOk_;
  return inverse_;
}

// Whether the ray certainly passes the box by: it keeps out of a ball round
// the box's centre that holds every corner, with room for rounding. Most
// boxes a touch misses are passed over without inverting their placement.
bool BoxCollider::certainlyMissed(const Ray& ray) const {
  const glm::mat4& m = gameObject().localToWorld();
  glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.f));
  // Half the sum of the scaled side lengths is never less than the distance to a corner. An
  // unscaled unit box gives 1.5, while its corners lie about 0.87 from the centre.
  float r = 0.5f * (std::abs(size.x) * glm::length(glm::vec3(m[0])) +
                    std::abs(size.y) * glm::length(glm::vec3(m[1])) +
                    std::abs(size.z) * glm::length(glm::vec3(m[2])));
  float dd = glm::dot(ray.direction, ray.direction);
  // False here means "cannot tell" and leaves the decision to the exact test.
  if (!(dd > 0.f) || !std::isfinite(dd) || !std::isfinite(r)) return false;
  glm::vec3 to = c - ray.origin;
  // Clamped to 0 so that a box behind the ray is measured from the ray's origin, not from a point
  // behind it.
  float t = std::max(glm::dot(to, ray.direction) / dd, 0.f);
  glm::vec3 gap = to - t * ray.direction;
  float room = r * 1.01f + 1e-4f * (1.f + glm::length(c) + glm::length(ray.origin));
  return glm::dot(gap, gap) > room * room;  // false for anything not a number
}

// Cuts the ray against the three pairs of faces in local space and keeps the stretch inside all of
// them. From z = -5 along +z, a unit box at the origin gives tmin 4.5 and tmax 5.5, so the
// distance is 4.5.
bool BoxCollider::raycast(const Ray& ray, float& distance) const {
  if (certainlyMissed(ray)) return false;
  bool ok = false;
  const glm::mat4& inv = inverse(ok);
  if (!ok) return false;
  // Affine maps keep the ray's parameter, so t stays a world distance.
  glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.f));
  glm::vec3 d = glm::mat3(inv) * ray.direction;
  glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
  float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
  for (int k = 0; k < 3; ++k) {
    // A ray parallel to these faces would divide by nearly zero; it either runs between them all
    // along or misses.
    if (std::abs(d[k]) < 1e-12f) {
      if (o[k] < lo[k] || o[k] > hi[k]) return false;
      continue;
    }
    float t1 = (lo[k] - o[k]) / d[k], t2 = (hi[k] - o[k]) / d[k];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // A negative tmax puts the whole box behind the origin. A negative tmin alone means the ray
  // starts inside, which counts as a hit at distance 0.
  if (tmax < 0.f) return false;
  distance = std::max(tmin, 0.f);
  return true;
}

// ---- the module ----

ColliderModule::ColliderModule() { E().addTouchSource(this); }

ColliderModule::~ColliderModule() {
  if (Engine::exists()) E().removeTouchSource(this);
}

void ColliderModule::add(Collider* c) {
  c->serial_ = nextSerial_++;
  colliders_.add(c);
}

void ColliderModule::remove(Collider* c) { colliders_.remove(c); }

bool ColliderModule::nearestHit(const Ray& ray, TouchHit& out) const {
  bool any = false;
  for (Collider* c : colliders_) {
    if (!c || c->isTrigger || !c->on()) continue;
    float t;
    // The strict comparison lets the collider reached first keep a tie. With no hit, out is left
    // untouched.
    if (c->raycast(ray, t) && (!any || t < out.distance)) {
      out.object = c->object();
      out.distance = t;
      any = true;
    }
  }
  return any;
}

namespace {

// The smaller serial goes in the upper half, so 3 with 7 and 7 with 3 give the same key. Keys stay
// distinct as long as serials fit in 32 bits.
uint64_t pairKey(uint64_t a, uint64_t b) { return (std::min(a, b) << 32) | std::max(a, b); }

using TriggerStep = void (Component::*)(Collider&);

// The enabled components of `self`'s object hear about `other`.
void tell(Collider& self, Collider& other, TriggerStep step) {
  self.gameObject().forEachComponent<Component>([&](Component* c) {
    if (!c->enabled()) return;
    E().guarded("trigger contact", c, [&] { (c->*step)(other); });
  });
}

void tellBoth(const Ref<Collider>& a, const Ref<Collider>& b, TriggerStep step) {
  if (a && b && a->on() && b->on()) tell(*a, *b, step);
  // Asked again because the handlers just run may have switched off or destroyed either collider.
  if (a && b && a->on() && b->on()) tell(*b, *a, step);
}

}  // namespace

void ColliderModule::physicsStep(double) {
  struct Live {
    Collider* c;
    WorldBox box;
  };
  // Without a zone on there are no pairs, and no box is needed.
  bool anyZone = false;
  for (Collider* c : colliders_)
    if (c && c->isTrigger && c->on()) {
      anyZone = true;
      break;
    }
  // Pairs left from the last step still need their exits even when no zone is on, so only an empty
  // list allows leaving early.
  if (!anyZone && pairs_.empty()) return;

  std::vector<Live> live;
  if (anyZone)
    for (Collider* c : colliders_)
      if (c && c->on()) live.push_back({c, c->worldBox()});

  std::vector<Pair> now;
  for (size_t i = 0; i < live.size(); ++i) {
    if (!live[i].c->isTrigger) continue;
    for (size_t j = 0; j < live.size(); ++j) {
      // Zones at 2 and 5 pair up when i is 2 and are skipped when i is 5. A plain collider is
      // never skipped for its position, since only zones take the outer loop.
      if (j == i || (live[j].c->isTrigger && j < i)) continue;  // a pair of zones counts once
      if (overlaps(live[i].box, live[j].box))
        now.push_back({live[i].c, live[j].c, pairKey(live[i].c->serial(), live[j].c->serial())});
    }
  }

  std::unordered_set<uint64_t> before, after;
  for (auto& p : pairs_) before.insert(p.key);
  for (auto& p : now) after.insert(p.key);
  std::vector<Pair> previous;
  previous.swap(pairs_);
  // The new state is stored before any handler runs. It is copied, not moved, because the loops
  // below still walk the local list.
  pairs_ = now;

  for (auto& p : previous)
    if (!after.count(p.key)) tellBoth(p.a, p.b, &Component::OnTriggerExit);  // silent when a side is off
  for (auto& p : now)
    if (!before.count(p.key)) tellBoth(p.a, p.b, &Component::OnTriggerEnter);
  for (auto& p : now)
    if (before.count(p.key)) tellBoth(p.a, p.b, &Component::OnTriggerStay);
}

}  // namespace eng
