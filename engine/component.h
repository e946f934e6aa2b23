// The base of every component. The engine calls the steps a class overrides:
//
//   Awake       once, when its object first becomes active in the hierarchy
//   OnEnable    after Awake and at each later activation or re-enabling
//   Start       once, on the first frame at which it is enabled and active
//   Update, LateUpdate, FixedUpdate, OnGUI      each frame / physics step
//   OnDisable   deactivation, disabling, and before destruction
//   OnDestroy   at removal (end of the frame of the Destroy call)
//
// Every class declares itself with ENG_COMPONENT(Name), may list the
// operations reachable by name in `static eng::OpTable MakeOps()`, and the
// operations it calls by name elsewhere in `static eng::OpUses MakeUses()`.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/ops.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace eng {

class Object;
class Collider;
class Collider2D;
struct Collision2D;
class CameraListener;
class HoverHandler;
class PressHandler;
class ClickHandler;
class DragHandler;
class Canvas;

enum StepBits : uint8_t {
  kStepUpdate = 1,
  kStepLateUpdate = 2,
  kStepFixedUpdate = 4,
  kStepGUI = 8,
};

struct InvokeRec;

// The lifecycle steps a class overrides (see detail::Hooks): the engine calls
// no empty step of the base for a component without the bit.
enum HookBits : uint8_t {
  kHookAwake = 1,
  kHookOnEnable = 2,
  kHookOnDisable = 4,
  kHookOnDestroy = 8,
  kHookStart = 16,
};

namespace detail {
struct Hooks;
}

class Component : public Trackable {
 public:
  // The kinds the UI's hit test looks for on every object under a canvas
  // each frame a finger is down, known without a type check.
  enum class UiRole : uint8_t { None, Graphic, Rect, Scroll };

  Component() = default;
  ~Component() override;
  UiRole uiRole() const { return uiRole_; }
  // A count of the changes that can alter what the UI's hit test finds and
  // that nothing else tells it of: a UI part added, enabled, disabled or
  // freed, an object shown, hidden or moved in the tree, the placement of a
  // tested object. The hit test reuses its answer while it stays the same.
  static void noteUiChange() { ++uiChanges_; }
  static uint64_t uiChanges() { return uiChanges_; }
  // Which of the engine's interfaces looked for every frame its class has
  // (see detail::kindMask): a component without the bit is passed over
  // without a type check.
  uint8_t kinds() const { return kinds_; }
  // Which of the lifecycle steps its class overrides (HookBits).
  uint8_t hooks() const { return hooks_; }

  Object& gameObject() const { return *object_; }
  Object* object() const { return object_; }
  const std::string& name() const;  // the object's name

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  bool destroyMarked() const { return destroyMarked_; }  // by Destroy; removed at the end of the frame

  virtual const char* typeName() const { return "Component"; }
  virtual const OpTable& ops() const;
  static OpTable MakeOps() { return {}; }
  // The operations it sends to named objects and schedules on itself.
  virtual const OpUses& uses() const;
  static OpUses MakeUses() { return {}; }

  // Lifecycle steps.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool) {}

  // Trigger zones and collisions (3D touch colliders, 2D physics).
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}

  // Timed routines. They end when the object is deactivated or destroyed;
  // disabling only the component leaves them running.
  RoutineHandle StartRoutine(Routine r);
  RoutineHandle StartRoutine(std::string_view name, Routine r);
  // Starts the routine operation of that name from this class's table.
  RoutineHandle StartRoutine(std::string_view name);
  void StopRoutine(const RoutineHandle& h);
  void StopRoutine(std::string_view name);
  void StopAllRoutines() {
    if (!routines_.empty()) stopEveryRoutine();
  }
  size_t runningRoutines() const;

  // Calls delayed by name, in scaled game time. They keep running while the
  // object is inactive or the component disabled; dropped with the component.
  void Invoke(std::string_view op, double seconds);
  void InvokeRepeating(std::string_view op, double seconds, double repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view op);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view op) const;

  // Internal state, driven by the engine.
  struct Internal;

 protected:
  explicit Component(UiRole role) : uiRole_(role) {}

 public:
  friend struct Internal;
  friend class Object;
  friend class Engine;
  friend class Scheduler;

 private:
  void stopEveryRoutine();
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyMarked_ = false;
  uint8_t steps_ = 0;
  uint8_t kinds_ = 0;
  uint8_t hooks_ = kHookAwake | kHookOnEnable | kHookOnDisable | kHookOnDestroy | kHookStart;
  UiRole uiRole_ = UiRole::None;
  static inline uint64_t uiChanges_ = 0;
  uint64_t seq_ = 0;
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);
  size_t updateSlot_ = kNoSlot;  // its place in the engine's per-frame list
  size_t startSlot_ = 0;         // its place in the start queue while queued
  std::vector<CtlPtr> routines_;
  std::vector<InvokeRec*> invokes_;
  void dropTimed();  // the routines and delayed calls of a component freed
};

namespace detail {
// True where a class declares its own Own rather than inheriting Base (both
// the same member named through the class and through its base).
template <auto Own, auto Base>
inline constexpr bool overrides = !std::is_same_v<decltype(Own), decltype(Base)>;

template <class T>
constexpr uint8_t stepMask() {
  uint8_t m = 0;
  if constexpr (overrides<&T::Update, &Component::Update>) m |= kStepUpdate;
  if constexpr (overrides<&T::LateUpdate, &Component::LateUpdate>) m |= kStepLateUpdate;
  if constexpr (overrides<&T::FixedUpdate, &Component::FixedUpdate>) m |= kStepFixedUpdate;
  if constexpr (overrides<&T::OnGUI, &Component::OnGUI>) m |= kStepGUI;
  return m;
}

// Friend of every class that declares itself with ENG_COMPONENT, so that it
// sees the steps a class overrides whatever their access.
struct Hooks {
  template <class T>
  static constexpr uint8_t mask() {
    uint8_t m = 0;
    if constexpr (overrides<&T::Awake, &Component::Awake>) m |= kHookAwake;
    if constexpr (overrides<&T::OnEnable, &Component::OnEnable>) m |= kHookOnEnable;
    if constexpr (overrides<&T::OnDisable, &Component::OnDisable>) m |= kHookOnDisable;
    if constexpr (overrides<&T::OnDestroy, &Component::OnDestroy>) m |= kHookOnDestroy;
    if constexpr (overrides<&T::Start, &Component::Start>) m |= kHookStart;
    return m;
  }
};

enum KindBits : uint8_t {
  kKindCameraListener = 1,
  kKindHover = 2,
  kKindPress = 4,
  kKindClick = 8,
  kKindDrag = 16,
  kKindCanvas = 32,
};

// The bit of a type looked up by GetComponent; 0 for a type without one.
template <class T>
constexpr uint8_t kindBit() {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, CameraListener>) return kKindCameraListener;
  if constexpr (std::is_same_v<U, HoverHandler>) return kKindHover;
  if constexpr (std::is_same_v<U, PressHandler>) return kKindPress;
  if constexpr (std::is_same_v<U, ClickHandler>) return kKindClick;
  if constexpr (std::is_same_v<U, DragHandler>) return kKindDrag;
  if constexpr (std::is_same_v<U, Canvas>) return kKindCanvas;
  return 0;
}

// The bits of the interfaces a T can be used as (public bases only), so
// that a bit answers the type test on its own.
template <class T>
constexpr uint8_t kindMask() {
  uint8_t m = 0;
  if constexpr (std::is_convertible_v<T*, CameraListener*>) m |= kKindCameraListener;
  if constexpr (std::is_convertible_v<T*, HoverHandler*>) m |= kKindHover;
  if constexpr (std::is_convertible_v<T*, PressHandler*>) m |= kKindPress;
  if constexpr (std::is_convertible_v<T*, ClickHandler*>) m |= kKindClick;
  if constexpr (std::is_convertible_v<T*, DragHandler*>) m |= kKindDrag;
  if constexpr (std::is_convertible_v<T*, Canvas*>) m |= kKindCanvas;
  return m;
}
}  // namespace detail

}  // namespace eng

#define ENG_COMPONENT(T)                               \
  friend struct ::eng::detail::Hooks;                  \
                                                       \
 public:                                               \
  static const char* StaticTypeName() { return #T; }   \
  const char* typeName() const override { return #T; } \
  const ::eng::OpTable& ops() const override {         \
    static const ::eng::OpTable table = T::MakeOps();  \
    return table;                                      \
  }                                                    \
  const ::eng::OpUses& uses() const override {         \
    static const ::eng::OpUses used = T::MakeUses();   \
    return used;                                       \
  }                                                    \
                                                       \
 private:
