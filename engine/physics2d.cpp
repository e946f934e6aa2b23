#include "engine/physics2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

glm::vec2 toGlm(b2Vec2 v) { return {v.x, v.y}; }

Affine2 planeOf(const Object& o) {
  const glm::mat4& m = o.localToWorld();
  return {glm::mat2(glm::vec2(m[0]), glm::vec2(m[1])), glm::vec2(m[3])};
}

Pose2 standingPose(const Object& o) {
  glm::mat3 r = glm::mat3_cast(o.rotation());
  return {glm::vec2(o.position()), std::atan2(r[0].y, r[0].x)};
}

bool finite(const Pose2& p) { return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle); }

bool boxesMeet(const Collider2D& a, const Collider2D& b) {
  Bounds2D x = a.bounds(), y = b.bounds();
  return glm::all(glm::lessThanEqual(glm::abs(x.center - y.center), x.extents + y.extents));
}

int depthOf(const Object& o) {
  int d = 0;
  for (const Object* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

// Notes the approach velocity of pairs that start touching; the world is
// locked here, so nothing else happens until the step is over.
class Physics2D::Listener : public b2ContactListener {
 public:
  explicit Listener(Physics2D& p) : p_(p) {}
  void BeginContact(b2Contact* k) override {
    if (!p_.stepping_) return;
    Collider2D* a = colliderOf(k->GetFixtureA());
    Collider2D* b = colliderOf(k->GetFixtureB());
    if (!a || !b || a == b) return;
    b2WorldManifold wm;
    k->GetWorldManifold(&wm);
    b2Body* ba = k->GetFixtureA()->GetBody();
    b2Body* bb = k->GetFixtureB()->GetBody();
    b2Vec2 at = k->GetManifold()->pointCount > 0 ? wm.points[0] : ba->GetWorldCenter();
    glm::vec2 rel = toGlm(ba->GetLinearVelocityFromWorldPoint(at) - bb->GetLinearVelocityFromWorldPoint(at));
    Key key = keyOf(*a, *b);
    if (key.first != a->id_) rel = -rel;
    p_.impacts_.emplace(key, rel);
  }

 private:
  Physics2D& p_;
};

Physics2D::Physics2D() : world_(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))), listener_(std::make_unique<Listener>(*this)) {
  world_->SetAllowSleeping(false);
  world_->SetContactListener(listener_.get());
  E().addTouchSource(this);
}

Physics2D::~Physics2D() {
  if (Engine::exists()) E().removeTouchSource(this);
  world_->SetContactListener(nullptr);
}

glm::vec2 Physics2D::gravity() const { return toGlm(world_->GetGravity()); }

void Physics2D::setGravity(glm::vec2 g) {
  if (std::isfinite(g.x) && std::isfinite(g.y)) world_->SetGravity({g.x, g.y});
}

Physics2D::Key Physics2D::keyOf(const Collider2D& a, const Collider2D& b) {
  return a.id_ < b.id_ ? Key{a.id_, b.id_} : Key{b.id_, a.id_};
}

// ---- membership ----

uint64_t Physics2D::add(Collider2D* c) {
  colliders_.push_back(c);
  return nextId_++;
}

void Physics2D::remove(Collider2D* c) {
  // Normally it left with its exits at OnDisable; this only tidies up.
  for (auto it = pairs_.begin(); it != pairs_.end();)
    it = (it->second.a == c || it->second.b == c) ? pairs_.erase(it) : std::next(it);
  dropFixtures(*c);
  if (c->ownBody_) world_->DestroyBody(c->ownBody_);
  c->ownBody_ = nullptr;
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), c));
}

void Physics2D::remove(Rigidbody2D* b) {
  for (Collider2D* c : colliders_) {
    if (c->host_ == b) dropFixtures(*c);
    if (c->owner_ == b) c->owner_ = nullptr;
  }
  if (b->body_) world_->DestroyBody(b->body_);
  b->body_ = nullptr;
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), b));
}

void Physics2D::dropFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
  c.fixtures_.clear();
  c.built_ = false;
  if (Rigidbody2D* h = c.host_) {
    c.host_ = nullptr;
    h->applyMass();
  }
}

void Physics2D::leave(Collider2D& c) {
  if (!c.joined_) return;
  c.joined_ = false;
  dropFixtures(c);
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  std::vector<Pair> ended;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a == &c || it->second.b == &c) {
      ended.push_back(it->second);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pair& p : ended) {
    for (int side = 0; side < 2; ++side) {
      if (!p.told[side]) continue;
      Collider2D& self = side ? *p.b : *p.a;
      Collider2D& other = side ? *p.a : *p.b;
      send(Event::Exit, p.trigger, self, other, nullptr);
    }
  }
}

void Physics2D::bodyLeaves(Rigidbody2D& b) {
  if (b.inWorld()) b.body_->SetEnabled(false);
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (colliders_[i]->owner_ == &b) leave(*colliders_[i]);
}

bool Physics2D::live(const Collider2D& c) const {
  return c.joined_ && c.isActiveAndEnabled() && !c.gameObject().destroyMarked();
}

bool Physics2D::queryable(const Collider2D& c) const {
  if (!c.isActiveAndEnabled() || c.gameObject().destroyMarked()) return false;
  Rigidbody2D* b = c.attachedRigidbody();
  return !b || b->wantsWorld();
}

// ---- the step ----

void Physics2D::syncBody(Rigidbody2D& b) {
  if (!b.wantsWorld()) {
    if (b.inWorld()) bodyLeaves(b);
    return;
  }
  bool teleport = true;
  if (!b.body_) {
    b.createBody();
    teleport = false;
  } else if (!b.body_->IsEnabled()) {
    b.body_->SetEnabled(true);
  } else {
    teleport = b.gameObject().transformVersion() != b.syncedVersion_;
  }
  if (teleport) {
    b.poseFromObject();
    b.body_->SetTransform({b.frame_.position.x, b.frame_.position.y}, b.frame_.angle);
  }
  if (b.moveRequested_) {
    // Written back to the object after the step, like any motion.
    b.body_->SetTransform({b.moveTarget_.x, b.moveTarget_.y}, b.body_->GetAngle());
    b.moveRequested_ = false;
  }
}

void Physics2D::syncCollider(Collider2D& c) {
  Rigidbody2D* owner = c.attachedRigidbody();
  if (!c.isActiveAndEnabled() || (owner && !owner->inWorld())) {
    leave(c);
    return;
  }
  c.joined_ = true;
  if (owner != c.owner_) {
    dropFixtures(c);
    c.owner_ = owner;
  }
  if (c.trigger_) return;  // triggers are the engine's own pass, never the library's

  Object& o = c.gameObject();
  b2Body* body;
  Pose2 frame;
  if (owner) {
    if (c.ownBody_) world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    body = owner->body_;
    frame = owner->frame_;
  } else {
    frame = standingPose(o);
    if (!finite(frame)) return;
    if (!c.ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = {frame.position.x, frame.position.y};
      def.angle = frame.angle;
      c.ownBody_ = world_->CreateBody(&def);
    } else if (frame.position != c.ownPose_.position || frame.angle != c.ownPose_.angle) {
      c.ownBody_->SetTransform({frame.position.x, frame.position.y}, frame.angle);
    }
    c.ownPose_ = frame;
    body = c.ownBody_;
  }
  Affine2 rel = frame.inverse() * planeOf(o);
  if (c.built_ && c.builtRev_ == c.shapeRev_ && c.host_ == owner && nearlyEqual(rel, c.builtRel_)) return;
  rebuild(c, body, rel);
  c.host_ = owner;
  if (owner) owner->applyMass();
}

void Physics2D::rebuild(Collider2D& c, b2Body* body, const Affine2& rel) {
  dropFixtures(c);
  b2FixtureDef def;
  def.friction = c.material_.friction;
  def.restitution = c.material_.bounciness;
  def.density = 1;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const Piece2D& local : c.ownPieces()) {
    Piece2D p = mapped(local, rel);
    if (!usable(p)) continue;
    b2PolygonShape poly;
    b2CircleShape circle;
    b2EdgeShape edge;
    switch (p.kind) {
      case Piece2D::Polygon: {
        b2Vec2 pts[8];
        for (int i = 0; i < p.count; ++i) pts[i] = {p.v[i].x, p.v[i].y};
        poly.Set(pts, p.count);
        def.shape = &poly;
        break;
      }
      case Piece2D::Circle:
        circle.m_p = {p.v[0].x, p.v[0].y};
        circle.m_radius = p.radius;
        def.shape = &circle;
        break;
      case Piece2D::Segment:
        edge.SetTwoSided({p.v[0].x, p.v[0].y}, {p.v[1].x, p.v[1].y});
        def.shape = &edge;
        break;
    }
    c.fixtures_.push_back(body->CreateFixture(&def));
  }
  c.built_ = true;
  c.builtRel_ = rel;
  c.builtRev_ = c.shapeRev_;
}

void Physics2D::writeBack() {
  std::vector<std::pair<int, Rigidbody2D*>> order;
  for (Rigidbody2D* b : bodies_)
    if (b->inWorld()) order.emplace_back(depthOf(b->gameObject()), b);
  // Parents first, so that a child body's pose is not shifted after it is written.
  std::stable_sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.first < y.first; });
  for (auto& [depth, b] : order) {
    Pose2 now{toGlm(b->body_->GetPosition()), b->body_->GetAngle()};
    if (now.position == b->frame_.position && now.angle == b->frame_.angle) continue;
    Object& o = b->gameObject();
    o.setPosition({now.position.x, now.position.y, o.position().z});
    float turn = now.angle - b->frame_.angle;
    if (turn != 0) o.setRotation(o.rotation() * glm::angleAxis(b->mirror_ * turn, glm::vec3(0, 0, 1)));
    b->frame_ = now;
  }
  for (auto& [depth, b] : order) b->syncedVersion_ = b->gameObject().transformVersion();
}

void Physics2D::gatherContacts(std::map<Key, Contact>& touching) {
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
    if (!k->IsTouching() || !k->IsEnabled()) continue;
    Collider2D* a = colliderOf(k->GetFixtureA());
    Collider2D* b = colliderOf(k->GetFixtureB());
    if (!a || !b || a == b || !live(*a) || !live(*b)) continue;
    Key key = keyOf(*a, *b);
    float flip = key.first == a->id_ ? 1.f : -1.f;
    Contact& info = touching[key];
    b2WorldManifold wm;
    k->GetWorldManifold(&wm);
    int n = k->GetManifold()->pointCount;
    for (int i = 0; i < n; ++i) info.points.push_back({toGlm(wm.points[i]), toGlm(wm.normal) * flip});
    auto impact = impacts_.find(key);
    if (impact != impacts_.end()) {
      info.relativeVelocity = impact->second;
    } else {
      b2Vec2 at = n > 0 ? wm.points[0] : k->GetFixtureA()->GetBody()->GetWorldCenter();
      b2Vec2 rel = k->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                   k->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at);
      info.relativeVelocity = toGlm(rel) * flip;
    }
  }
}

void Physics2D::findTriggerOverlaps(std::map<Key, Contact>& touching) {
  std::vector<Collider2D*> on;
  bool anyTrigger = false;
  for (Collider2D* c : colliders_)
    if (live(*c)) {
      on.push_back(c);
      anyTrigger |= c->trigger_;
    }
  if (!anyTrigger) return;
  for (Collider2D* t : on) {
    if (!t->trigger_) continue;
    for (Collider2D* c : on) {
      if (c == t || (c->trigger_ && c->id_ < t->id_)) continue;
      // A body's own parts, and an object's own colliders, never meet.
      if (&c->gameObject() == &t->gameObject() || (c->owner_ && c->owner_ == t->owner_)) continue;
      if (!boxesMeet(*t, *c)) continue;
      bool hit = false;
      for (const Piece2D& x : t->worldPieces())
        for (const Piece2D& y : c->worldPieces())
          if (!hit && overlaps(x, y)) hit = true;
      if (hit) touching[keyOf(*t, *c)];
    }
  }
}

void Physics2D::physicsStep(double dt) {
  for (size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i]);
  for (size_t i = 0; i < colliders_.size(); ++i) syncCollider(*colliders_[i]);

  impacts_.clear();
  stepping_ = true;
  world_->Step(static_cast<float>(dt), kVelocityIterations, kPositionIterations);
  stepping_ = false;
  writeBack();

  std::map<Key, Contact> solid, zones;
  gatherContacts(solid);
  findTriggerOverlaps(zones);
  auto refresh = [&](std::map<Key, Contact>& now, bool trigger) {
    for (auto& [key, pair] : pairs_)
      if (pair.trigger == trigger) pair.touching = false;
    for (auto& [key, info] : now) {
      auto [it, fresh] = pairs_.try_emplace(key);
      Pair& p = it->second;
      if (fresh) {
        auto byId = [&](uint64_t id) {
          return *std::find_if(colliders_.begin(), colliders_.end(), [&](Collider2D* c) { return c->id_ == id; });
        };
        p.a = byId(key.first);
        p.b = byId(key.second);
        p.trigger = trigger;
      }
      p.touching = true;
      p.contact = std::move(info);
    }
  };
  refresh(solid, false);
  refresh(zones, true);

  std::vector<Key> keys;
  keys.reserve(pairs_.size());
  for (auto& [key, pair] : pairs_) keys.push_back(key);
  for (const Key& key : keys) deliverPair(key);
}

// ---- delivery ----

void Physics2D::deliverPair(const Key& key) {
  for (int side = 0; side < 2; ++side) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    Pair& p = it->second;
    bool touching = p.touching && live(*p.a) && live(*p.b);
    Event ev;
    if (touching) ev = p.told[side] ? Event::Stay : Event::Enter;
    else if (p.told[side]) ev = Event::Exit;
    else continue;
    p.told[side] = ev != Event::Exit;
    Collider2D& self = side ? *p.b : *p.a;
    Collider2D& other = side ? *p.a : *p.b;
    if (p.trigger || ev == Event::Exit) {
      send(ev, p.trigger, self, other, nullptr);
      continue;
    }
    Collision2D rec;
    float flip = side ? -1.f : 1.f;
    rec.relativeVelocity = p.contact.relativeVelocity * flip;
    for (const ContactPoint2D& k : p.contact.points) rec.contacts.push_back({k.point, -k.normal * flip});
    send(ev, false, self, other, &rec);
  }
  auto it = pairs_.find(key);
  if (it != pairs_.end() && !it->second.touching && !it->second.told[0] && !it->second.told[1]) pairs_.erase(it);
}

void Physics2D::send(Event ev, bool trigger, Collider2D& self, Collider2D& other, const Collision2D* given) {
  Collision2D rec = given ? *given : Collision2D{};
  rec.collider = &other;
  rec.ownCollider = &self;
  rec.gameObject = other.object();
  rec.rigidbody = other.owner_;
  Object* targets[2] = {self.object(), self.owner_ ? self.owner_->object() : nullptr};
  if (targets[1] == targets[0]) targets[1] = nullptr;
  static const char* const names[2][3] = {{"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
                                          {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"}};
  const char* where = names[trigger][static_cast<int>(ev)];
  for (Object* o : targets) {
    if (!o || !o->activeInHierarchy() || o->destroyMarked()) continue;
    for (Component* c : o->GetComponents<Component>()) {
      if (!o->activeInHierarchy() || o->destroyMarked()) break;
      E().guarded(where, c, [&] {
        switch (ev) {
          case Event::Enter: trigger ? c->OnTriggerEnter2D(other) : c->OnCollisionEnter2D(rec); break;
          case Event::Stay: trigger ? c->OnTriggerStay2D(other) : c->OnCollisionStay2D(rec); break;
          case Event::Exit: trigger ? c->OnTriggerExit2D(other) : c->OnCollisionExit2D(rec); break;
        }
      });
    }
  }
}

// ---- queries ----

Collider2D* Physics2D::overlapPoint(glm::vec2 point) const {
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
    if (queryable(**it) && (*it)->overlapPoint(point)) return *it;
  return nullptr;
}

Collider2D* Physics2D::overlapCircle(glm::vec2 centre, float radius) const {
  Piece2D probe = Piece2D::circle(centre, std::max(radius, 0.f));
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    if (!queryable(**it)) continue;
    for (const Piece2D& p : (*it)->worldPieces())
      if (radius > 0 ? overlaps(probe, p) : contains(p, centre)) return *it;
  }
  return nullptr;
}

RaycastHit2D Physics2D::raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const {
  RaycastHit2D best;
  float len = glm::length(direction);
  if (!(len > 0) || !(maxDistance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return best;
  glm::vec2 dir = direction / len;
  // The library casts finite segments; a far enough end serves for "unbounded".
  float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  best.distance = reach;
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    if (!queryable(**it)) continue;
    for (const Piece2D& p : (*it)->worldPieces()) {
      float d;
      glm::vec2 n;
      if (contains(p, origin)) {
        d = 0;
        n = -dir;
      } else if (!eng::raycast(p, origin, dir, reach, d, n)) {
        continue;
      }
      if (d < best.distance || (!best.collider && d <= best.distance)) {
        best = {*it, origin + dir * d, n, d};
      }
    }
  }
  if (!best.collider) best.distance = 0;
  return best;
}

bool Physics2D::nearestHit(const Ray& ray, TouchHit& out) const {
  bool found = false;
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    const Collider2D& c = **it;
    if (c.trigger_ || !queryable(c)) continue;
    if (std::abs(ray.direction.z) < 1e-6f) continue;
    float t = (c.gameObject().position().z - ray.origin.z) / ray.direction.z;
    if (t < 0 || (found && t >= out.distance)) continue;
    glm::vec3 at = ray.origin + ray.direction * t;
    if (!c.overlapPoint(glm::vec2(at))) continue;
    out = {c.object(), t};
    found = true;
  }
  return found;
}

}  // namespace eng
