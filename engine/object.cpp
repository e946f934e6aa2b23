/*
 * Keeps an object's place in the tree, its cached world matrix and its component list in step with
 * the engine's registries. Local setters store a value and mark the matrices below stale;
 * localToWorld rebuilds them on the next read, parents first. World-space setters convert into the
 * parent's space and then go through the local ones. Changes to the hierarchy or the active flag
 * are noted for the UI, and the engine then switches whole subtrees on or off.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"

namespace eng {

glm::quat quatFromEuler(const glm::vec3& deg) {
  glm::vec3 r = glm::radians(deg);
  // The rightmost factor acts first. eulerFromQuat reads its angles out of this very product, so
  // the two have to change together.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm stores columns first; at() takes row and column as written on paper.
  auto at = [&](int row, int col) { return m[col][row]; };
  // In the product y * x * z, row 1, column 2 is -sin(x). Rounding can push it just past 1, where
  // asin would give NaN, hence the clamp.
  float sx = std::clamp(-at(1, 2), -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(std::cos(x)) > 1e-6f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same line and only their combination can
    // be read. z becomes 0 and y takes all of it: (90, 50, 20) comes back as (90, 30, 0).
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0;
  }
  auto wrap = [](float d) {
    d = std::fmod(d, 360.f);
    if (d < 0) d += 360.f;
    // Adding 360 to a tiny negative angle such as -0.000001 rounds to exactly 360 in a float; this
    // brings it back to 0.
    if (d >= 360.f) d -= 360.f;
    return d;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

// Deletes the whole subtree, children before this object's own components. A child does not take
// itself out of its parent's list, which is why the loop can walk children_ while deleting; the
// root of a removal must already be out of its list.
Object::~Object() {
  for (Object* c : children_) delete c;
  children_.clear();
  components_.clear();
  if (Engine::exists()) {
    E().names_.remove(this);
    if (tagEntry_) E().tags_.remove(this);  // only a tagged object has an entry
    if (children_.capacity()) E().keepChildList(std::move(children_));
  }
}

void Object::setName(std::string n) {
  if (n != name_) E().names_.rename(this, std::move(n));
}

void Object::setTag(std::string t) {
  if (t != tag_) E().retag(this, std::move(t));
}

// Only the top of a tree carries scene_: setParent clears it on an object that gains a parent.
Scene* Object::scene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void Object::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  Component::noteUiChange();
  // Until construction ends only the flag is recorded; no switch runs.
  if (underConstruction_) return;
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  if (on && parentActive)
    E().activateTree(this);
  else if (!on && activeInHierarchy_)
    E().deactivateTree(this);
}

bool Object::isChildOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void Object::setParent(Object* p, bool keepWorld) {
  if (p == parent_) return;
  // A loop in the parent chain would make every walk to the root endless, so the move is refused
  // with nothing changed.
  if (p == this || (p && p->isChildOf(this))) {
    Log::error("Cannot make '" + name_ + "' a child of its own descendant");
    return;
  }
  Component::noteUiChange();
  // World placement and scene are all read through the old parent, so they must be taken before
  // the links change.
  glm::vec3 wpos = position();
  glm::quat wrot = rotation();
  glm::vec3 wscale = lossyScale();
  Scene* sc = scene();

  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  } else if (scene_) {
    auto& roots = E().sceneRoots(scene_);
    roots.erase(std::find(roots.begin(), roots.end(), this));
  }
  parent_ = p;
  if (p) {
    p->children_.push_back(this);
    scene_ = nullptr;
  } else {
    scene_ = sc;
    if (scene_) E().sceneRoots(scene_).push_back(this);
  }

  if (keepWorld) {
    if (p) {
      localPos_ = glm::vec3(p->worldToLocal() * glm::vec4(wpos, 1.f));
      localRot_ = glm::inverse(p->rotation()) * wrot;
      glm::vec3 ps = p->lossyScale();
      // A parent scale of 0 cannot be divided out, so the world scale is kept as it is. Otherwise
      // world scale 6 under a parent of scale 2 gives local scale 3.
      auto div = [](float a, float b) { return b == 0.f ? a : a / b; };
      localScale_ = {div(wscale.x, ps.x), div(wscale.y, ps.y), div(wscale.z, ps.z)};
    } else {
      localPos_ = wpos;
      localRot_ = wrot;
      localScale_ = wscale;
    }
    // The local fields were written directly, past the setters that would have set this.
    axesStale_ = true;
  }
  markDirty();

  if (underConstruction_) return;
  // A parent still under construction counts as inactive.
  bool shouldBeActive = activeSelf_ && (p ? p->activeInHierarchy_ && !p->underConstruction_ : true);
  if (shouldBeActive && !activeInHierarchy_)
    E().activateTree(this);
  else if (!shouldBeActive && activeInHierarchy_)
    E().deactivateTree(this);
}

Object* Object::findChild(std::string_view name) const {
  for (Object* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Object* Object::findPath(std::string_view path) const {
  const Object* o = this;
  // For "a/b" the first pass finds a and leaves "b", the second finds b and leaves nothing. An
  // empty path gives this object, and a missing part ends the walk with null.
  while (o && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    o = o->findChild(part);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(o);
}

int Object::siblingIndex() const {
  const std::vector<Object*>* list =
      parent_ ? &parent_->children_ : (scene_ ? &E().sceneRoots(scene_) : nullptr);
  if (!list) return 0;
  auto it = std::find(list->begin(), list->end(), this);
  return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Object::setSiblingIndex(int i) {
  std::vector<Object*>* list = parent_ ? &parent_->children_ : (scene_ ? &E().sceneRoots(scene_) : nullptr);
  if (!list) return;
  Component::noteUiChange();
  // Taken out before clamping, so the index counts places among the others: moving A to 2 in A, B,
  // C, D gives B, C, A, D, and 9 becomes 3, the end.
  list->erase(std::find(list->begin(), list->end(), this));
  i = std::clamp(i, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + i, this);
}

// ---- transform ----

namespace {
// One counter serves all objects, so a later change anywhere has a higher number than every
// earlier one. transformVersion relies on this.
uint64_t nextTransformVersion() {
  static uint64_t v = 0;
  return ++v;
}
}  // namespace

void Object::markDirty() {
  version_ = nextTransformVersion();
  markWorldStale();
}

void Object::markWorldStale() {
  // Every object the hit test read the placement of was fresh then, and so
  // were its parents: a move reaches it here.
  if (uiTested_) Component::noteUiChange();
  // A stale node's descendants are all stale too.
  if (dirty_) return;
  dirty_ = true;
  // Children stay stale until their matrix is read, which tells this one.
  if (!freshChildren_) return;
  freshChildren_ = false;
  for (Object* c : children_)
    if (!c->dirty_ || c->uiTested_) c->markWorldStale();
}

uint64_t Object::transformVersion() const {
  uint64_t v = 0;
  // markDirty stamps only the object that changed, so ancestors are asked too. With 9 here and 5
  // on the parent the answer is 9; once the parent moves and gets 10, it is 10.
  for (const Object* o = this; o; o = o->parent_) v = std::max(v, o->version_);
  return v;
}

void Object::setLocalPosition(const glm::vec3& p) {
  localPos_ = p;
  markDirty();
}
void Object::setLocalRotation(const glm::quat& q) {
  localRot_ = glm::normalize(q);
  axesStale_ = true;
  markDirty();
}
void Object::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  axesStale_ = true;
  markDirty();
}

const glm::mat4& Object::localToWorld() const {
  if (dirty_) {
    // Translation, rotation and scale written straight in, not multiplied;
    // the scaled axes are kept until the rotation or the scale changes.
    if (axesStale_) {
      glm::mat3 r = glm::mat3_cast(localRot_);
      axes_ = glm::mat3(r[0] * localScale_.x, r[1] * localScale_.y, r[2] * localScale_.z);
      axesStale_ = false;
    }
    const glm::vec3 &x = axes_[0], &y = axes_[1], &z = axes_[2];
    if (parent_) {
      // The parent's matrix times this one, column by column, in the same
      // order of sums as a full product; this one's last row is 0, 0, 0, 1.
      const glm::mat4& p = parent_->localToWorld();
      // Without this flag a later move of the parent would stop at the parent, and this matrix
      // would stay outdated while marked fresh.
      parent_->freshChildren_ = true;
      glm::vec4 none = p[3] * 0.f;
      world_[0] = p[0] * x.x + p[1] * x.y + p[2] * x.z + none;
      world_[1] = p[0] * y.x + p[1] * y.y + p[2] * y.z + none;
      world_[2] = p[0] * z.x + p[1] * z.y + p[2] * z.z + none;
      world_[3] = p[0] * localPos_.x + p[1] * localPos_.y + p[2] * localPos_.z + p[3];
    } else {
      world_ = glm::mat4(glm::vec4(x, 0.f), glm::vec4(y, 0.f), glm::vec4(z, 0.f), glm::vec4(localPos_, 1.f));
    }
    dirty_ = false;
  }
  return world_;
}

glm::vec3 Object::position() const { return glm::vec3(localToWorld()[3]); }

void Object::setPosition(const glm::vec3& p) {
  if (parent_)
    setLocalPosition(glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1.f)));
  else
    setLocalPosition(p);
}

glm::quat Object::rotation() const { return parent_ ? parent_->rotation() * localRot_ : localRot_; }

void Object::setRotation(const glm::quat& q) {
  if (parent_)
    setLocalRotation(glm::inverse(parent_->rotation()) * q);
  else
    setLocalRotation(q);
}

// Multiplies axis by axis and ignores rotations in between. Under a parent scaled (2, 1, 1), a
// child turned 90 degrees about z still reports 2 on x, though its y axis is the one stretched.
glm::vec3 Object::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Object::transformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorld() * glm::vec4(p, 1.f));
}
glm::vec3 Object::inverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocal() * glm::vec4(p, 1.f));
}

void Object::rotate(const glm::vec3& axis, float degrees, bool world) {
  // The axis may have any length but zero, since it is normalized here. Below, a world turn
  // multiplies from the left and a local one from the right.
  glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (world)
    setRotation(r * rotation());
  else
    setLocalRotation(localRot_ * r);
}

void Object::translate(const glm::vec3& d, bool world) {
  // Both cases move by world units: the local one turns d by the rotation but does not scale it.
  // Facing 90 degrees about y, (0, 0, 1) moves along +x.
  if (world)
    setPosition(position() + d);
  else
    setPosition(position() + rotation() * d);
}

// ---- components ----

void Object::attach(std::unique_ptr<Component> c, uint8_t steps, uint8_t kinds, uint8_t hooks) {
  Component* raw = c.get();
  // The back pointer and masks are filled in, and the component is in the list, before onAttach
  // hands it to the engine. raw stays valid because only the ownership moves.
  raw->object_ = this;
  raw->steps_ = steps;
  raw->kinds_ = kinds;
  raw->hooks_ = hooks;
  if (components_.empty()) components_.reserve(kFirstRoom);
  components_.push_back(std::move(c));
  E().walkNeedsGrew(this);
  if (raw->uiRole() != Component::UiRole::None) Component::noteUiChange();
  E().onAttach(raw);
}

void Object::throwMissing(const char* type) const {
  throw MissingReference(std::string("no ") + type + " on '" + name_ + "'");
}

}  // namespace eng
