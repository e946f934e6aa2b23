// The 2D physics world, stepped in the engine's physics phase after the
// components' FixedUpdate. Each step:
//   1. transforms changed by code, switched-on colliders and bodies go into the world
//   2. the world advances by the fixed step
//   3. moving bodies write their poses back to their objects
//   4. trigger overlaps are found with the poses after the step
//   5. enter, stay and exit steps go to the components of both sides, pair by
//      pair in the order the colliders were created
// Triggers overlap any other collider, whether or not a body carries either.
// A collider that is disabled, hidden or destroyed gets its exits at once, so
// every enter is matched by one exit.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/rigidbody2d.h"
#include "engine/slot_list.h"

class b2World;

namespace eng {

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  glm::vec2 point{0.f};
  glm::vec2 normal{0.f};
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D final : public Module, public TouchSource {
 public:
  Physics2D();
  ~Physics2D() override;

  glm::vec2 gravity() const;
  void setGravity(glm::vec2 g);

  // Queries see the colliders as their transforms are now, triggers included,
  // and skip disabled colliders and objects that are inactive or being
  // destroyed. Where several answer, the newest collider wins.
  Collider2D* overlapPoint(glm::vec2 point) const;
  Collider2D* overlapCircle(glm::vec2 centre, float radius) const;
  RaycastHit2D raycast(glm::vec2 origin, glm::vec2 direction,
                       float maxDistance = std::numeric_limits<float>::infinity()) const;

  void physicsStep(double dt) override;
  // A touch ray meets each solid collider in the plane at its object's depth.
  bool nearestHit(const Ray& ray, TouchHit& out) const override;

  class Listener;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  using Key = std::pair<uint64_t, uint64_t>;  // creation order, lower first
  struct KeyLess {  // plainer than the pair's own comparison, which the maps use a lot
    bool operator()(const Key& x, const Key& y) const {
      return x.first != y.first ? x.first < y.first : x.second < y.second;
    }
  };
  struct Contact {
    std::vector<ContactPoint2D> points;  // normals from the first collider of the key towards the second
    glm::vec2 relativeVelocity{0.f};     // the first's less the second's
  };
  struct Pair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool trigger = false;
    bool touching = false;
    bool told[2] = {false, false};  // each side has had its enter
    Contact contact = {};
  };
  enum class Event { Enter, Stay, Exit };

  uint64_t add(Collider2D* c);
  void remove(Collider2D* c);
  void add(Rigidbody2D* b);
  void remove(Rigidbody2D* b);
  void leave(Collider2D& c);
  void bodyLeaves(Rigidbody2D& b);
  void setOwner(Collider2D& c, Rigidbody2D* b);
  // Takes the collider's pairs out, in key order, without their contacts.
  std::vector<Pair> takePairs(Collider2D& c);

  void syncBody(Rigidbody2D& b);
  void syncCollider(Collider2D& c);
  bool carriedAsBuilt(const Collider2D& c) const;
  void rebuild(Collider2D& c, b2Body* body, const Affine2& rel);
  void dropFixtures(Collider2D& c);
  void writeBack();
  Pair& pairOf(Collider2D& a, Collider2D& b, bool trigger);
  void gatherContacts();
  void findTriggerOverlaps();
  bool zoneMeets(const Collider2D& zone, const Collider2D& c) const;
  using PairIt = std::map<Key, Pair, KeyLess>::iterator;
  PairIt deliverPair(PairIt it);  // the pair after it
  PairIt erasePair(PairIt it);
  // side 0 is the pair's first collider; the contact is read from its view.
  void send(Event ev, const Pair& p, int side);

  bool live(const Collider2D& c) const;
  bool queryable(const Collider2D& c) const;
  static Key keyOf(const Collider2D& a, const Collider2D& b);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  SlotList<Collider2D, &Collider2D::slot_> colliders_;  // in creation order
  SlotList<Rigidbody2D, &Rigidbody2D::slot_> bodies_;
  std::map<Key, Pair, KeyLess> pairs_;
  std::map<Key, glm::vec2, KeyLess> impacts_;  // relative velocities at first touch, this step
  uint64_t nextId_ = 1;
  uint64_t pairsErased_ = 0;  // tells delivery when a handler ended pairs
  uint64_t bodiesSeen_ = 0;   // bumped when a body comes or goes: colliders look for theirs again
  bool stepping_ = false;

  // Reused from step to step; records go by depth, as handlers may end pairs.
  std::vector<Collider2D*> zones_;
  std::vector<Collider2D*> near_;
  std::vector<std::pair<int, Rigidbody2D*>> moving_;
  std::vector<std::unique_ptr<Collision2D>> records_;
  size_t sendDepth_ = 0;
};

inline Physics2D& physics2D() { return E().need<Physics2D>(); }

}  // namespace eng
