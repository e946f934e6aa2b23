// Scene objects: name, tag, active flag, transform, ordered children and
// ordered components. Objects are owned by the engine; hold them across
// frames only through Ref<Object>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"
#include "engine/component_cast.h"
#include "engine/ref.h"
#include "engine/short_lists.h"
#include "engine/spare_blocks.h"

namespace eng {

class Scene;
class NamedObjects;

// Rotations from Euler angles in degrees, applied about z, then x, then y.
glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);  // each angle in [0, 360)

class Object : public Trackable {
 public:
  ~Object() override;

  const std::string& name() const { return name_; }
  void setName(std::string n);
  static constexpr std::string_view kUntagged = "Untagged";
  const std::string& tag() const { return tag_; }
  void setTag(std::string t);
  bool compareTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool destroyMarked() const { return destroyMarked_; }
  Scene* scene() const;

  // Hierarchy. Children keep their insertion order; re-parenting appends.
  Object* parent() const { return parent_; }
  Object* root();
  void setParent(Object* p, bool keepWorld = true);
  size_t childCount() const { return children_.size(); }
  Object* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  const std::vector<Object*>& children() const { return children_; }
  // A direct child by name, active or not.
  Object* findChild(std::string_view name) const;
  // A path of direct-child names separated by '/'.
  Object* findPath(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int i);
  bool isChildOf(const Object* ancestor) const;

  // Transform.
  const glm::vec3& localPosition() const { return localPos_; }
  const glm::quat& localRotation() const { return localRot_; }
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalPosition(const glm::vec3& p);
  void setLocalRotation(const glm::quat& q);
  void setLocalScale(const glm::vec3& s);
  glm::vec3 localEulerAngles() const { return eulerFromQuat(localRot_); }
  void setLocalEulerAngles(const glm::vec3& deg) { setLocalRotation(quatFromEuler(deg)); }

  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(const glm::vec3& deg) { setRotation(quatFromEuler(deg)); }
  glm::vec3 lossyScale() const;
  const glm::mat4& localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 transformPoint(const glm::vec3& p) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 transformDirection(const glm::vec3& d) const { return rotation() * d; }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  // Rotates by degrees about an axis, in local space or in world space.
  void rotate(const glm::vec3& axis, float degrees, bool world = false);
  void translate(const glm::vec3& d, bool world = false);
  // Bumped on every change of this transform or an ancestor's.
  uint64_t transformVersion() const;

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    attach(std::move(c), detail::stepMask<T>(), detail::kindMask<T>(), detail::Hooks::mask<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (mayBe<T>(*c))
        if (auto* t = detail::componentAs<T>(c.get()); t && !c->destroyMarked_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (mayBe<T>(*c))
        if (auto* t = detail::componentAs<T>(c.get()); t && !c->destroyMarked_) out.push_back(t);
    return out;
  }
  // Calls fn for each component GetComponents<T> would list, as they are
  // when the call begins, without a list on the heap for a few.
  template <class T, class F>
  void forEachComponent(F&& fn) const {
    ShortList<T*, 16> found;
    for (auto& c : components_)
      if (mayBe<T>(*c))
        if (auto* t = detail::componentAs<T>(c.get()); t && !c->destroyMarked_) found.push_back(t);
    for (size_t i = 0; i < found.size(); ++i) fn(found[i]);
  }
  // Whether the component can be a T: false only when it certainly is not.
  template <class T>
  static bool mayBe(const Component& c) {
    constexpr uint8_t bit = detail::kindBit<T>();
    return bit == 0 || (c.kinds_ & bit) != 0;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // Checked variant: throws MissingReference naming the type and the object.
  template <class T>
  T& RequireComponent() const {
    T* t = GetComponent<T>();
    if (!t) throwMissing(T::StaticTypeName());
    return *t;
  }
  size_t componentCount() const { return components_.size(); }
  Component* componentAt(size_t i) const { return components_[i].get(); }

  friend class Engine;
  friend class Component;
  friend class NameIndex;
  struct Internal;

 private:
  Object() = default;
  void attach(std::unique_ptr<Component> c, uint8_t steps, uint8_t kinds, uint8_t hooks);
  [[noreturn]] void throwMissing(const char* type) const;
  void markDirty();
  void markWorldStale();
  friend class UiModule;

  // What the switches read, together at the start of the object.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyMarked_ = false;
  bool underConstruction_ = false;
  bool removed_ = false;  // its disable and destroy steps ran; freed at the end of the removal
  bool gone_ = false;     // its handles read empty: the walks pass it by
  bool detach_ = false;   // a root of a removal, taken out of its parent's or scene's list
  // Bit i: the switches have something to do for component i (the last bit
  // stands for all from it on); see Engine::walkless.
  uint64_t walkMask_ = ~uint64_t{0};
  Scene* scene_ = nullptr;
  Object* parent_ = nullptr;
  // Most objects have a few components and children: their lists are
  // made with room for this many, not grown one by one.
  static constexpr size_t kFirstRoom = 4;
  std::vector<Object*> children_;
  // Made and freed with each object: its memory is kept for the next (spare_blocks.h).
  std::vector<std::unique_ptr<Component>, spare::Allocator<std::unique_ptr<Component>>> components_;

  std::string name_;
  std::string tag_{kUntagged};
  uint32_t nameSlot_ = 0;              // its place among the objects of its name
  uint32_t tagSlot_ = 0;               // and of its tag, when it has one
  uint32_t copySlot_ = 0;              // and of the copies, when its name says it is one
  NamedObjects* nameEntry_ = nullptr;  // the index's entry of its name
  NamedObjects* tagEntry_ = nullptr;   // and of its tag

  glm::vec3 localPos_{0.f};
  glm::quat localRot_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
  mutable glm::mat4 world_{1.f};
  mutable glm::mat3 axes_{1.f};  // the local rotation's axes times the local scale
  mutable bool axesStale_ = true;
  mutable bool dirty_ = true;
  mutable bool freshChildren_ = false;  // a child's matrix may be fresh: a stale-marking walks them
  mutable bool uiTested_ = false;       // the UI's hit test read its placement: a move is a UI change
  uint64_t version_ = 0;
};

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Object* c : children_)
    if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Object* c : children_)
    for (T* t : c->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace eng
