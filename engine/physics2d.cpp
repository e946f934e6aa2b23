/*
 * Runs a Box2D world beneath the engine's 2D bodies and colliders and turns its contacts into
 * enter, stay and exit calls on components. A step copies objects into the world, advances it,
 * writes the poses back, marks the pairs that touch, and then delivers events pair by pair. What
 * each side of a pair has been told is kept in pairs_ from step to step, and handlers may end
 * pairs during delivery. Triggers are tested by the engine's own overlap code, and point, circle,
 * ray and touch queries read the colliders' shapes directly, not the Box2D world.
 */
#include "engine/physics2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The pointer is the one rebuild() stores in the fixture's user data.
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

glm::vec2 toGlm(b2Vec2 v) { return {v.x, v.y}; }

// The object's transform seen in the xy plane, scale and shear included; z is dropped.
Affine2 planeOf(const Object& o) {
  const glm::mat4& m = o.localToWorld();
  return {glm::mat2(glm::vec2(m[0]), glm::vec2(m[1])), glm::vec2(m[3])};
}

// Position and turn without scale, since a Box2D body has none. The angle is that of the turned x
// axis: a quarter turn sends it to (0, 1), and atan2 gives pi/2.
Pose2 standingPose(const Object& o) {
  glm::mat3 r = glm::mat3_cast(o.rotation());
  return {glm::vec2(o.position()), std::atan2(r[0].y, r[0].x)};
}

bool finite(const Pose2& p) {
  return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle);
}

bool boxesMeet(const Collider2D& a, const Collider2D& b) {
  Bounds2D x = a.bounds(), y = b.bounds();
  // Boxes that just touch count as meeting: half sizes 1 and 0.5 with centres 1.5 apart pass.
  return glm::all(glm::lessThanEqual(glm::abs(x.center - y.center), x.extents + y.extents));
}

int depthOf(const Object& o) {
  int d = 0;
  for (const Object* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

// Records the approach velocity of pairs that start touching; the world is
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
    // A contact without manifold points has no touching place, so the centre of the first body
    // stands in.
    b2Vec2 at = k->GetManifold()->pointCount > 0 ? wm.points[0] : ba->GetWorldCenter();
    // Read before the solver answers this contact; after the step the approach speed would be
    // gone.
    glm::vec2 rel = toGlm(ba->GetLinearVelocityFromWorldPoint(at) - bb->GetLinearVelocityFromWorldPoint(at));
    Key key = keyOf(*a, *b);
    // Stored as the lower id's velocity relative to the higher's. If fixture A belongs to id 7 and
    // B to id 3, a value of (2, 0) is kept as (-2, 0) under {3, 7}.
    if (key.first != a->id_) rel = -rel;
    // emplace keeps the first impact when several fixtures of the same two colliders start
    // touching in one step.
    p_.impacts_.emplace(key, rel);
  }

 private:
  Physics2D& p_;
};

Physics2D::Physics2D()
    : world_(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))), listener_(std::make_unique<Listener>(*this)) {
  world_->SetAllowSleeping(false);
  world_->SetContactListener(listener_.get());
  E().addTouchSource(this);
}

Physics2D::~Physics2D() {
  if (Engine::exists()) E().removeTouchSource(this);
  // Detached first, so the world holds no pointer to the listener while the members are destroyed.
  world_->SetContactListener(nullptr);
}

glm::vec2 Physics2D::gravity() const { return toGlm(world_->GetGravity()); }

void Physics2D::setGravity(glm::vec2 g) {
  // A gravity with NaN or infinity is ignored and the old one stays.
  if (std::isfinite(g.x) && std::isfinite(g.y)) world_->SetGravity({g.x, g.y});
}

Physics2D::Key Physics2D::keyOf(const Collider2D& a, const Collider2D& b) {
  // The lower id goes first, so both orders of the same two colliders give one key: 7 and 3 make
  // {3, 7}.
  return a.id_ < b.id_ ? Key{a.id_, b.id_} : Key{b.id_, a.id_};
}

// ---- membership ----

void Physics2D::add(Rigidbody2D* b) {
  bodies_.add(b);
  // A changed count makes carriedAsBuilt() fail for colliders that looked up their body earlier,
  // so their next sync looks again and can find the new one.
  ++bodiesSeen_;
}

uint64_t Physics2D::add(Collider2D* c) {
  colliders_.add(c);
  // Ids only rise, so sorting by id is sorting by creation.
  return nextId_++;
}

// Each side of a pair knows its keys, so a collider's pairs are found
// without a look at all the others.
Physics2D::PairIt Physics2D::erasePair(PairIt it) {
  for (Collider2D* c : {it->second.a, it->second.b}) {
    auto& keys = c->pairs_;
    auto k = std::find(keys.begin(), keys.end(), it->first);
    // Filling the gap with the last key avoids shifting the list but loses its order, which is why
    // takePairs() sorts.
    if (k != keys.end()) {
      *k = keys.back();
      keys.pop_back();
    }
  }
  // Tells deliverPair() that the iterator it holds may no longer be valid.
  ++pairsErased_;
  return pairs_.erase(it);
}

// Removes the collider's pairs and returns copies, so that exits can be sent from them while
// handlers change pairs_.
std::vector<Physics2D::Pair> Physics2D::takePairs(Collider2D& c) {
  if (c.pairs_.empty()) return {};
  std::vector<Key> keys = std::move(c.pairs_);  // erasing them finds nothing left on this side
  c.pairs_.clear();
  std::sort(keys.begin(), keys.end(), KeyLess());
  std::vector<Pair> taken;
  taken.reserve(keys.size());
  for (const Key& k : keys) {
    auto it = pairs_.find(k);
    if (it == pairs_.end()) continue;
    const Pair& p = it->second;
    // What the exits need; an exit carries no contact points.
    taken.push_back({.a = p.a, .b = p.b, .trigger = p.trigger, .told = {p.told[0], p.told[1]}});
    erasePair(it);
  }
  return taken;
}

// The owner's list follows the collider's owner, so that a body's colliders
// are found without a look at all the others.
void Physics2D::setOwner(Collider2D& c, Rigidbody2D* b) {
  if (c.owner_ == b) return;
  if (Rigidbody2D* old = c.owner_) {
    auto& list = old->carried_;
    // Relies on the collider being in its old owner's list; owner_ and carried_ have to change
    // together, as they do here.
    list.erase(std::find(list.begin(), list.end(), &c));
  }
  c.owner_ = b;
  if (b) b->carried_.push_back(&c);
}

void Physics2D::remove(Collider2D* c) {
  // Normally it left with its exits at OnDisable; this only tidies up.
  takePairs(*c);
  // Fixtures go before the body that holds them: DestroyBody frees its fixtures and would leave
  // dangling pointers in fixtures_.
  dropFixtures(*c);
  if (c->ownBody_) world_->DestroyBody(c->ownBody_);
  c->ownBody_ = nullptr;
  setOwner(*c, nullptr);
  colliders_.remove(c);
}

void Physics2D::remove(Rigidbody2D* b) {
  // Loops over a copy because setOwner() removes entries from carried_.
  for (Collider2D* c : std::vector<Collider2D*>(b->carried_)) {
    // A trigger can have an owner without fixtures on it, so the host is compared, not the owner.
    if (c->host_ == b) dropFixtures(*c);
    setOwner(*c, nullptr);
  }
  if (b->body_) world_->DestroyBody(b->body_);
  b->body_ = nullptr;
  bodies_.remove(b);
  ++bodiesSeen_;
}

void Physics2D::dropFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
  c.fixtures_.clear();
  c.built_ = false;
  if (Rigidbody2D* h = c.host_) {
    c.host_ = nullptr;
    // Box2D works out a body's mass again from its fixtures when one is destroyed, so the body's
    // own mass is applied afterwards. host_ is cleared first, as the collider no longer adds to
    // it.
    h->applyMass();
  }
}

void Physics2D::leave(Collider2D& c) {
  if (!c.joined_) return;
  // Cleared before any handler runs: a nested leave() then returns at once and live() is already
  // false.
  c.joined_ = false;
  dropFixtures(c);
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  std::vector<Pair> ended = takePairs(c);
  // Only a side that was told of the touch hears of its end. If side 0's enter handler makes the
  // collider leave, told is {true, false} and side 1, which never got an enter, gets no exit.
  for (const Pair& p : ended)
    for (int side = 0; side < 2; ++side)
      if (p.told[side]) send(Event::Exit, p, side);
}

void Physics2D::bodyLeaves(Rigidbody2D& b) {
  // The body is switched off but kept; syncBody() enables it again when it is wanted.
  if (b.inWorld()) b.body_->SetEnabled(false);
  // In creation order, as the exits have always gone.
  std::vector<Collider2D*> carried = b.carried_;
  std::sort(carried.begin(), carried.end(), [](Collider2D* x, Collider2D* y) { return x->id_ < y->id_; });
  // Exit handlers of an earlier collider may have given this one another owner, so ownership is
  // checked again.
  for (Collider2D* c : carried)
    if (c->owner_ == &b) leave(*c);
}

bool Physics2D::live(const Collider2D& c) const {
  const Object& o = c.gameObject();
  // Needs joined_, so a collider takes part in events only after a sync has let it in.
  return c.joined_ && c.enabled() && !c.destroyMarked() && o.activeInHierarchy() && !o.destroyMarked();
}

bool Physics2D::queryable(const Collider2D& c) const {
  // Does not ask for joined_, so a collider can answer queries before its first step.
  if (!c.isActiveAndEnabled() || c.destroyMarked() || c.gameObject().destroyMarked()) return false;
  Rigidbody2D* b = c.attachedRigidbody();
  return !b || b->wantsWorld();
}

// ---- the step ----

void Physics2D::syncBody(Rigidbody2D& b) {
  if (!b.wantsWorld()) {
    if (b.inWorld()) bodyLeaves(b);
    return;
  }
  // An existing body is placed from its object when it comes back from being disabled, or when the
  // transform version differs from the one writeBack() noted, which means something else moved the
  // object.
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
  // Comes after the teleport, so a requested move wins over the object's position while the angle
  // stays.
  if (b.moveRequested_) {
    // Written back to the object after the step, like any motion.
    b.body_->SetTransform({b.moveTarget_.x, b.moveTarget_.y}, b.body_->GetAngle());
    b.moveRequested_ = false;
  }
}

// True when a collider on a moving body's own object is as it was built: the
// body only wrote its own pose back since, which moves the shape with it.
bool Physics2D::carriedAsBuilt(const Collider2D& c) const {
  const Rigidbody2D* b = c.owner_;
  // Failing any test only costs the full sync. A collider on a child object always takes that way,
  // since it can move relative to the body.
  return c.built_ && b && c.host_ == b && c.ownersSeen_ == bodiesSeen_ && c.builtRev_ == c.shapeRev_ &&
         c.object() == b->object() && b->inWorld() && b->wroteBack_ && b->planar_ && c.isActiveAndEnabled() &&
         c.gameObject().transformVersion() == b->syncedVersion_;
}

void Physics2D::syncCollider(Collider2D& c) {
  if (carriedAsBuilt(c)) return;
  Rigidbody2D* owner = c.attachedRigidbody();
  c.ownersSeen_ = bodiesSeen_;
  if (!c.isActiveAndEnabled() || (owner && !owner->inWorld())) {
    leave(c);
    return;
  }
  c.joined_ = true;
  // The pairs are left alone, so a contact that outlasts the change of body goes on as a stay, not
  // as an exit and a new enter.
  if (owner != c.owner_) {
    dropFixtures(c);
    setOwner(c, owner);
  }
  if (c.trigger_) return;  // triggers are the engine's own pass, never the library's

  Object& o = c.gameObject();
  b2Body* body;
  Affine2 fromWorld;
  if (owner) {
    // The fixtures that stood on this body went when the owner changed, so fixtures_ does not
    // point into it.
    if (c.ownBody_) world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    body = owner->body_;
    fromWorld = owner->fromWorld_;
  } else {
    Pose2 frame = standingPose(o);
    // A pose with NaN or infinity never reaches Box2D; whatever was built before stays where it
    // was.
    if (!finite(frame)) return;
    if (!c.ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = {frame.position.x, frame.position.y};
      def.angle = frame.angle;
      c.ownBody_ = world_->CreateBody(&def);
    } else if (frame.position != c.ownPose_.position || frame.angle != c.ownPose_.angle) {
      // Moving the static body carries its fixtures along, so a plain move needs no rebuild.
      c.ownBody_->SetTransform({frame.position.x, frame.position.y}, frame.angle);
    }
    c.ownPose_ = frame;
    body = c.ownBody_;
    fromWorld = frame.inverse();
  }
  // The shape's place within the body. An unturned object at (5, 2) with scale 2 sends its point
  // (1, 0) to (7, 2) in the world and (2, 0) here; moving the object changes nothing, while scale
  // 3 gives (3, 0) and a rebuild.
  Affine2 rel = fromWorld * planeOf(o);
  // The tolerance absorbs rounding; a rebuild throws away the fixtures and their running contacts.
  if (c.built_ && c.builtRev_ == c.shapeRev_ && c.host_ == owner && nearlyEqual(rel, c.builtRel_)) return;
  rebuild(c, body, rel);
  // Set after rebuild(), whose dropFixtures() clears it. The mass comes last because creating
  // fixtures makes Box2D work it out anew.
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
  for (const Convex2D& local : c.ownShapes()) {
    Convex2D p = mapped(local, rel);
    if (!usable(p)) continue;
    // All three shapes live outside the switch, so def.shape still points to a living object when
    // CreateFixture copies it.
    b2PolygonShape poly;
    b2CircleShape circle;
    b2EdgeShape edge;
    switch (p.kind) {
      case Convex2D::Polygon: {
        // Room for 8 corners, Box2D's usual limit; a polygon must not have more.
        b2Vec2 pts[8];
        for (int i = 0; i < p.count; ++i) pts[i] = {p.v[i].x, p.v[i].y};
        poly.Set(pts, p.count);
        def.shape = &poly;
        break;
      }
      case Convex2D::Circle:
        circle.m_p = {p.v[0].x, p.v[0].y};
        circle.m_radius = p.radius;
        def.shape = &circle;
        break;
      case Convex2D::Segment:
        edge.SetTwoSided({p.v[0].x, p.v[0].y}, {p.v[1].x, p.v[1].y});
        def.shape = &edge;
        break;
    }
    c.fixtures_.push_back(body->CreateFixture(&def));
  }
  // Set even if no piece was usable, so an empty shape is not tried again until its revision or
  // its place in the body changes.
  c.built_ = true;
  c.builtRel_ = rel;
  c.builtRev_ = c.shapeRev_;
}

void Physics2D::writeBack() {
  auto& order = moving_;
  order.clear();
  for (Rigidbody2D* b : bodies_)
    if (b && b->inWorld()) order.emplace_back(depthOf(b->gameObject()), b);
  // Parents first, so that a child body's pose is not shifted after it is written.
  auto byDepth = [](auto& x, auto& y) { return x.first < y.first; };
  if (!std::is_sorted(order.begin(), order.end(), byDepth))
    std::stable_sort(order.begin(), order.end(), byDepth);
  for (auto& [depth, b] : order) {
    Pose2 now{toGlm(b->body_->GetPosition()), b->body_->GetAngle()};
    // A body that did not move is skipped, so its object's transform is not touched.
    if (now.position == b->frame_.position && now.angle == b->frame_.angle) continue;
    Object& o = b->gameObject();
    o.setPosition({now.position.x, now.position.y, b->depth_});
    // Only the change of angle is applied, from 0.5 to 0.7 a turn of 0.2, so a tilt of the object
    // out of the plane survives.
    float turn = now.angle - b->frame_.angle;
    if (turn != 0) o.setRotation(o.rotation() * glm::angleAxis(b->mirror_ * turn, glm::vec3(0, 0, 1)));
    b->setFrame(now);
  }
  // Covers the bodies skipped above too. syncBody() takes a later version as a move from outside,
  // and carriedAsBuilt() takes an equal one as none.
  for (auto& [depth, b] : order) {
    b->syncedVersion_ = b->gameObject().transformVersion();
    b->wroteBack_ = true;
  }
}

// Finds or creates the pair. The lower id becomes a, which is side 0 and is told first; the
// trigger argument counts only when the pair is new.
Physics2D::Pair& Physics2D::pairOf(Collider2D& a, Collider2D& b, bool trigger) {
  auto [it, fresh] = pairs_.try_emplace(keyOf(a, b));
  Pair& p = it->second;
  if (fresh) {
    p.a = a.id_ < b.id_ ? &a : &b;
    p.b = a.id_ < b.id_ ? &b : &a;
    p.trigger = trigger;
    a.pairs_.push_back(it->first);
    b.pairs_.push_back(it->first);
  }
  return p;
}

void Physics2D::gatherContacts() {
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
    if (!k->IsTouching() || !k->IsEnabled()) continue;
    Collider2D* a = colliderOf(k->GetFixtureA());
    Collider2D* b = colliderOf(k->GetFixtureB());
    if (!a || !b || a == b || !live(*a) || !live(*b)) continue;
    Pair& p = pairOf(*a, *b, false);
    // Box2D's normal points from fixture A to B. Flipping where needed makes it point from the
    // pair's a to its b, whatever order the library chose.
    float flip = p.a == a ? 1.f : -1.f;
    b2WorldManifold wm;
    k->GetWorldManifold(&wm);
    int n = k->GetManifold()->pointCount;
    if (!p.touching) {  // the first of this step's contacts between the two
      p.touching = true;
      p.contact.points.clear();
      // Pairs that began touching in this step use the speed noted before the solver; for lasting
      // ones it is taken from the bodies as they move now.
      auto impact = impacts_.find(keyOf(*a, *b));
      if (impact != impacts_.end()) {
        p.contact.relativeVelocity = impact->second;
      } else {
        b2Vec2 at = n > 0 ? wm.points[0] : k->GetFixtureA()->GetBody()->GetWorldCenter();
        b2Vec2 rel = k->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                     k->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at);
        p.contact.relativeVelocity = toGlm(rel) * flip;
      }
    }
    for (int i = 0; i < n; ++i) p.contact.points.push_back({toGlm(wm.points[i]), toGlm(wm.normal) * flip});
  }
}

namespace {

struct Gather : b2QueryCallback {
  std::vector<Collider2D*>& out;
  explicit Gather(std::vector<Collider2D*>& o) : out(o) {}
  bool ReportFixture(b2Fixture* f) override {
    if (Collider2D* c = colliderOf(f)) out.push_back(c);
    // Returning true keeps the query going; false would end it at the first fixture.
    return true;
  }
};

}  // namespace

bool Physics2D::zoneMeets(const Collider2D& t, const Collider2D& c) const {
  if (&c == &t || !live(c)) return false;
  // A body's own colliders, and an object's own colliders, never meet.
  if (&c.gameObject() == &t.gameObject() || (c.owner_ && c.owner_ == t.owner_)) return false;
  // The broad phase works with enlarged boxes, so its candidates are checked against the exact
  // ones before the costlier shape tests.
  if (!boxesMeet(t, c)) return false;
  for (const Convex2D& x : t.worldShapes())
    for (const Convex2D& y : c.worldShapes())
      if (overlaps(x, y)) return true;
  return false;
}

void Physics2D::findTriggerOverlaps() {
  auto& zones = zones_;
  zones.clear();
  for (Collider2D* c : colliders_)
    if (c && c->trigger_ && live(*c)) zones.push_back(c);
  for (size_t i = 0; i < zones.size(); ++i) {
    Collider2D& t = *zones[i];
    // Solid colliders come from the world's broad phase, zones from the list.
    Bounds2D b = t.bounds();
    b2AABB box;
    box.lowerBound = {b.min().x, b.min().y};
    box.upperBound = {b.max().x, b.max().y};
    near_.clear();
    Gather gather(near_);
    world_->QueryAABB(&gather, box);
    // A collider with several fixtures is reported several times. Sorting by address only serves
    // to remove the repeats; events follow the order of pairs_.
    std::sort(near_.begin(), near_.end());
    near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
    for (Collider2D* c : near_)
      if (zoneMeets(t, *c)) pairOf(t, *c, true).touching = true;
    // Starts after i, so two zones are tested against each other once.
    for (size_t j = i + 1; j < zones.size(); ++j)
      if (zoneMeets(t, *zones[j])) pairOf(t, *zones[j], true).touching = true;
  }
}

// Bodies are synced before colliders, which need their owner's body and frame. Syncing can send
// exits whose handlers add or remove entries, so the loops go by index, read the size each time
// and skip empty slots.
void Physics2D::physicsStep(double dt) {
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (bodies_[i]) syncBody(*bodies_[i]);
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (colliders_[i]) syncCollider(*colliders_[i]);

  impacts_.clear();
  stepping_ = true;
  world_->Step(static_cast<float>(dt), kVelocityIterations, kPositionIterations);
  stepping_ = false;
  // Done before delivery, so handlers see the objects where the step left them.
  writeBack();

  // A pair that neither pass below marks again has ended, and its told sides get an exit.
  for (auto& [key, pair] : pairs_) pair.touching = false;
  gatherContacts();
  findTriggerOverlaps();

  // Pairs are only ever added above, never by handlers, so one pass sees them all.
  for (auto it = pairs_.begin(); it != pairs_.end();) it = deliverPair(it);
}

// ---- delivery ----

Physics2D::PairIt Physics2D::deliverPair(PairIt it) {
  // Copied, because the pair that holds it may be erased by a handler.
  const Key key = it->first;
  for (int side = 0; side < 2; ++side) {
    Pair& p = it->second;
    // Worked out for each side anew: side 0's handler may have disabled a collider, and side 1
    // then gets an exit, or nothing if it was never told.
    bool touching = p.touching && live(*p.a) && live(*p.b);
    Event ev;
    if (touching)
      ev = p.told[side] ? Event::Stay : Event::Enter;
    else if (p.told[side])
      ev = Event::Exit;
    else
      continue;
    // Noted before sending, so that a leave() from inside the handler knows this side is owed an
    // exit.
    p.told[side] = ev != Event::Exit;
    uint64_t erased = pairsErased_;
    send(ev, p, side);
    if (pairsErased_ != erased) {  // a handler ended pairs, perhaps this one
      // The count does not say which pair went, so the iterator is looked up again by key. If this
      // pair is gone, the walk goes on at the next higher key.
      it = pairs_.find(key);
      if (it == pairs_.end()) return pairs_.upper_bound(key);
    }
  }
  const Pair& p = it->second;
  if (!p.touching && !p.told[0] && !p.told[1]) return erasePair(it);
  return std::next(it);
}

void Physics2D::send(Event ev, const Pair& p, int side) {
  Collider2D& self = side ? *p.b : *p.a;
  Collider2D& other = side ? *p.a : *p.b;
  // The collider's object hears first, then the object of its body, unless both are the same.
  Object* targets[2] = {self.object(), self.owner_ ? self.owner_->object() : nullptr};
  if (targets[1] == targets[0]) targets[1] = nullptr;
  auto hears = [](const Object* o) { return o && o->activeInHierarchy() && !o->destroyMarked(); };
  if (!hears(targets[0]) && !hears(targets[1])) return;  // a side being removed: nobody to tell

  // One record per nesting depth: a handler that disables another collider causes a send within
  // this one, which must not overwrite the record still in use. Held by pointer, records stay in
  // place when the list grows.
  if (records_.size() <= sendDepth_) records_.push_back(std::make_unique<Collision2D>());
  Collision2D& rec = *records_[sendDepth_];
  rec.collider = &other;
  rec.ownCollider = &self;
  rec.gameObject = other.object();
  rec.rigidbody = other.owner_;
  rec.contacts.clear();
  rec.relativeVelocity = glm::vec2(0.f);
  if (!p.trigger && ev != Event::Exit) {
    // Each side gets its own velocity minus the other's, and a normal pointing towards itself. A
    // ball as side 0 falling at (0, -3) onto a floor gets (0, -3) and normal (0, 1); the floor
    // gets (0, 3) and (0, -1).
    float flip = side ? -1.f : 1.f;
    rec.relativeVelocity = p.contact.relativeVelocity * flip;
    for (const ContactPoint2D& k : p.contact.points) rec.contacts.push_back({k.point, -k.normal * flip});
  }
  bool trigger = p.trigger;  // the pair may be gone once a handler has run

  static const char* const names[2][3] = {{"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
                                          {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"}};
  const char* where = names[trigger][static_cast<int>(ev)];
  Engine& engine = E();
  ++sendDepth_;
  for (Object* o : targets) {
    // The count is read each time round because a handler may add or remove components; one that
    // hides or destroys the object ends the loop.
    for (size_t i = 0; o && i < o->componentCount(); ++i) {
      if (!o->activeInHierarchy() || o->destroyMarked()) break;
      Component* c = o->componentAt(i);
      if (c->destroyMarked()) continue;
      engine.guarded(where, c, [&] {
        switch (ev) {
          case Event::Enter:
            trigger ? c->OnTriggerEnter2D(other) : c->OnCollisionEnter2D(rec);
            break;
          case Event::Stay:
            trigger ? c->OnTriggerStay2D(other) : c->OnCollisionStay2D(rec);
            break;
          case Event::Exit:
            trigger ? c->OnTriggerExit2D(other) : c->OnCollisionExit2D(rec);
            break;
        }
      });
    }
  }
  --sendDepth_;
}

// ---- queries ----

Collider2D* Physics2D::overlapPoint(glm::vec2 point) const {
  // Searches from the back of colliders_, so of several matches the one nearest the back is
  // returned.
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
    if (*it && queryable(**it) && (*it)->overlapPoint(point)) return *it;
  return nullptr;
}

Collider2D* Physics2D::overlapCircle(glm::vec2 centre, float radius) const {
  Convex2D probe = Convex2D::circle(centre, std::max(radius, 0.f));
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    if (!*it || !queryable(**it)) continue;
    for (const Convex2D& p : (*it)->worldShapes())
      if (radius > 0 ? overlaps(probe, p) : contains(p, centre)) return *it;
  }
  return nullptr;
}

RaycastHit2D Physics2D::raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const {
  RaycastHit2D best;
  float len = glm::length(direction);
  // Written as negations so that NaN fails as well; the result then has no collider.
  if (!(len > 0) || !(maxDistance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return best;
  glm::vec2 dir = direction / len;
  // The library casts finite segments; a far enough end serves for "unbounded".
  float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  best.distance = reach;
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    if (!*it || !queryable(**it)) continue;
    for (const Convex2D& p : (*it)->worldShapes()) {
      float d;
      glm::vec2 n;
      if (contains(p, origin)) {
        // A ray starting inside a shape hits it at distance 0, with the normal facing back along
        // the ray.
        d = 0;
        n = -dir;
      } else if (!eng::raycast(p, origin, dir, reach, d, n)) {
        continue;
      }
      // Until something is hit, a distance of exactly reach still counts; after that only a nearer
      // hit replaces the best, so ties stay with the first found.
      if (d < best.distance || (!best.collider && d <= best.distance)) {
        best = {*it, origin + dir * d, n, d};
      }
    }
  }
  // A miss reports 0, not the reach the search began with.
  if (!best.collider) best.distance = 0;
  return best;
}

bool Physics2D::nearestHit(const Ray& ray, TouchHit& out) const {
  bool found = false;
  for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
    if (!*it) continue;
    const Collider2D& c = **it;
    if (c.trigger_ || !queryable(c)) continue;
    // A ray almost parallel to the plane would divide by nearly zero below.
    if (std::abs(ray.direction.z) < 1e-6f) continue;
    // Where the ray crosses the object's z plane, in lengths of ray.direction: from z -10 with
    // direction z 1 to an object at z 0, t is 10. Negative values lie behind the origin.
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
