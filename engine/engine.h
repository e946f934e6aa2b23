// The engine: objects, scenes, templates, the frame loop and its services.
//
// One frame, in order:
//   (0) clock, modules' frame begin (input sampling)
//   (1) host answers queued since the last frame
//   (2) physics steps as the scaled time needs (FixedUpdate, then modules)
//   (3) Start of components due
//   (4) modules' pointer phase (UI events, then collider touch steps)
//   (5) Update
//   (6) routines waiting for the next frame, for seconds, for a condition;
//       then due delayed calls and timed destructions
//   (7) LateUpdate, then modules' after-late phase (animation)
//   (8) modules' drawing, then the GUI pass
//   (9) end-of-frame routines
//   (10) deferred destruction
//   (11) a pending scene load
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/name_index.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/store.h"
#include "engine/time.h"
#include "engine/touch.h"

namespace eng {

class OpChecks;
class Scheduler;

// A piece of the engine that takes part in the frame (input, physics,
// animation, audio, drawing...). Hooks run in the order modules were added.
namespace detail {
size_t nextModuleSlot();
// A small number for each module type, its place in the engine's table of
// modules: the lookup every frame makes is an index, not a hash of the type.
template <class M>
size_t moduleSlot() {
  static const size_t slot = nextModuleSlot();
  return slot;
}
}  // namespace detail

class Module {
 public:
  virtual ~Module() = default;
  virtual void frameBegin() {}
  virtual void physicsStep(double /*dt*/) {}
  virtual void pointerPhase() {}
  virtual void afterLateUpdate() {}
  virtual void draw() {}
  virtual void frameEnd() {}
  // A scene was built and its objects activated.
  virtual void sceneLoaded() {}
};

class Scene {
 public:
  int buildIndex() const { return index_; }
  const std::string& name() const { return name_; }
  const std::vector<Object*>& roots() const { return roots_; }
  friend class Engine;

 private:
  int index_ = -1;
  std::string name_;
  std::vector<Object*> roots_;
};

// A background scene load: progress 0..0.9 while loading, held at 0.9
// until activation is allowed, then the switch at the end of that frame.
struct AsyncLoad {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  int targetIndex = -1;
  int framesLeft = 0;
};

// What a template's copies have after its name.
inline constexpr std::string_view kCopyMark = "(Clone)";

// A registered object template. Builders make the tree with CreateObject and
// return its root; run-time values set on the template apply to later copies.
struct Template {
  std::string path;
  std::string name;  // the copies are named name + kCopyMark
  std::function<Object*()> build;
  std::vector<std::pair<std::string, std::function<void(Object&)>>> values;
};

enum class Receiver { Required, Optional };

struct Screen {
  int width = 1920;
  int height = 1080;
  int orientation = 0;  // requested orientation, see the input module
};

class Engine {
  friend class Object;

 public:
  Engine(std::unique_ptr<Host> host, std::unique_ptr<KeyValueStore> store, uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current() {
    if (!current_) noEngine();
    return *current_;
  }
  static bool exists() { return current_ != nullptr; }

  // ---- the frame ----
  void step(double realDt);
  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return *scheduler_; }
  int phase() const { return phase_; }  // the frame phase running now (0-11), -1 outside a frame
  void quit();                          // application quit: steps, then the store is saved
  void pause(bool paused);
  bool quitRequested() const { return quitRequested_; }

  // ---- objects ----
  Object* createObject(std::string name, Object* parent = nullptr);
  void destroy(Object* o);
  void destroy(Object* o, double seconds);
  void destroy(Component* c);
  void dontDestroyOnLoad(Object* o);
  // Active objects of every loaded scene (survivors included), depth first.
  Object* find(std::string_view name) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  // Every object of that name, active or not, in scene order.
  std::vector<Object*> objectsNamed(std::string_view name) const;
  // The active objects whose names hold kCopyMark, in the order a walk of the scenes meets them.
  std::vector<Object*> activeCopies() const;
  void forEachActive(const std::function<void(Object&)>& fn) const;
  void forEachObject(const std::function<void(Object&)>& fn) const;  // active or not
  template <class T>
  T* findObjectOfType() const {
    T* found = nullptr;
    forEachActiveUntil([&](Object& o) { return (found = o.GetComponent<T>()) != nullptr; });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    forEachActive([&](Object& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
    });
    return out;
  }

  // ---- messages ----
  // Calls the operation on every component of the object that has it.
  // Returns whether any received it; Required with none logs an error.
  bool sendMessage(Object* target, std::string_view op, const Arg& arg = {}, Receiver r = Receiver::Required);
  bool sendMessage(Object* target, OpId op, const Arg& arg = {}, Receiver r = Receiver::Required);
  // One component; false when its class has no such operation.
  bool callOp(Component& c, OpId op, const Arg& arg);
  void callEntry(Component& c, const OpEntry& e, const Arg& arg);
  // The checks of operation names made when scenes and templates are built.
  OpChecks& opChecks() { return *opChecks_; }

  // ---- templates ----
  void registerTemplate(const std::string& path, std::function<Object*()> build);
  Template* templateAt(const std::string& path);
  bool hasTemplate(const std::string& path) const { return templates_.count(path) != 0; }
  // Sets a run-time value of the template under a key; later copies get it.
  void setTemplateValue(const std::string& path, const std::string& key, std::function<void(Object&)> apply);
  Object* instantiate(const std::string& path);
  Object* instantiate(const std::string& path, const glm::vec3& pos, const glm::quat& rot,
                      Object* parent = nullptr);
  Object* instantiateUnder(const std::string& path, Object* parent);  // at its own local placement
  std::vector<std::string> templatePaths() const;

  // ---- scenes ----
  void registerScene(int index, const std::string& name, std::function<void()> build);
  bool hasScene(int index) const;
  std::vector<int> sceneIndexes() const;  // every registered build index, rising
  void loadScene(int index);              // at the end of the frame
  void loadScene(const std::string& name);
  void loadSceneNow(int index);  // outside a frame: start-up and tests
  std::shared_ptr<AsyncLoad> loadSceneAsync(int index);
  std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
  void setAsyncLoadFrames(int n) { asyncFrames_ = n; }
  Scene* activeScene() { return active_.get(); }
  int activeSceneIndex() const { return active_ ? active_->index_ : -1; }
  const std::string& activeSceneName() const;
  int sceneIndexOf(const std::string& name) const;

  // ---- services ----
  Host& host() { return *host_; }
  KeyValueStore& store() { return *store_; }
  void setStore(std::unique_ptr<KeyValueStore> s) { store_ = std::move(s); }
  Resources& resources() { return resources_; }
  RandomSource& random() { return random_; }
  Screen& screen() { return screen_; }
  bool editor() const { return editor_; }
  // Components marked for destruction and not yet removed.
  bool componentsAwaitRemoval() const { return !componentDestroyQueue_.empty(); }
  void setEditor(bool on) { editor_ = on; }
  const std::string& dataDir() const { return dataDir_; }
  void setDataDir(std::string d) { dataDir_ = std::move(d); }

  // ---- modules ----
  template <class M, class... A>
  M* addModule(A&&... args) {
    auto m = std::make_unique<M>(std::forward<A>(args)...);
    M* raw = m.get();
    size_t slot = detail::moduleSlot<M>();
    if (slot >= moduleBySlot_.size()) moduleBySlot_.resize(slot + 1, nullptr);
    moduleBySlot_[slot] = raw;
    modules_.push_back(std::move(m));
    listHooks<M>(raw);
    return raw;
  }
  // The module of that type, made on first use; components that need one
  // ask for it when they are created.
  template <class M>
  M& need() {
    if (M* m = module<M>()) return *m;
    return *addModule<M>();
  }
  template <class M>
  M* module() const {
    size_t slot = detail::moduleSlot<M>();
    return slot < moduleBySlot_.size() ? static_cast<M*>(moduleBySlot_[slot]) : nullptr;
  }

  // Everything a touch ray can hit (3D touch colliders, 2D physics shapes).
  void addTouchSource(TouchSource* s) { touchSources_.push_back(s); }
  void removeTouchSource(TouchSource* s);
  const std::vector<TouchSource*>& touchSources() const { return touchSources_; }

  // Runs fn, catching and logging whatever escapes it, as around every step.
  template <class F>
  void guarded(const char* where, const Component* c, F&& fn) {
    try {
      fn();
    } catch (...) {
      logFailure(where, c, std::current_exception());
    }
  }
  void logFailure(const char* where, const Component* c, std::exception_ptr e);

  // Internal hooks used by Object and Component.
  void onAttach(Component* c);
  void activateTree(Object* o);
  void deactivateTree(Object* o);
  void componentEnabledChanged(Component* c);
  // A component was added to it or taken from it, one of its components
  // started a routine or was enabled while it was off: the walks visit all
  // its components again.
  void walkNeedsGrew(Object* o) {
    o->walkMask_ = ~uint64_t{0};
    ++walkNeedChanges_;
  }
  bool constructing() const { return construction_ > 0; }
  std::vector<Object*>& sceneRoots(Scene* s) { return s->roots_; }

 private:
  void beginConstruction() { ++construction_; }
  // Activates what the outermost build made and returns its roots.
  std::vector<Object*> endConstruction();
  void forEachActiveUntil(const std::function<bool(Object&)>& fn) const;
  void retag(Object* o, std::string tag);
  // The first active one of these objects in the order a walk of the scenes
  // meets them; all the active ones in that order.
  Object* firstActive(const NameIndex::Named* named) const;
  template <class Objects>
  std::vector<Object*> activeInWalkOrder(const Objects& objects) const;
  template <class Visit>
  void walkActiveScenes(Visit& visit) const;
  void endWalk();
  void giveChildRoom(Object* parent);
  void keepChildList(std::vector<Object*>&& list);
  void runStarts();
  [[noreturn]] static void noEngine();
  // The modules with a frame step of their own, for each step, in the order
  // they were made: the frame calls only those.
  enum Hook { kFrameBegin, kPhysicsStep, kPointerPhase, kAfterLateUpdate, kDraw, kFrameEnd, kHooks };
  template <class M>
  void listHooks(Module* m) {
    using detail::overrides;
    if constexpr (overrides<&M::frameBegin, &Module::frameBegin>) hooked_[kFrameBegin].push_back(m);
    if constexpr (overrides<&M::physicsStep, &Module::physicsStep>) hooked_[kPhysicsStep].push_back(m);
    if constexpr (overrides<&M::pointerPhase, &Module::pointerPhase>) hooked_[kPointerPhase].push_back(m);
    if constexpr (overrides<&M::afterLateUpdate, &Module::afterLateUpdate>)
      hooked_[kAfterLateUpdate].push_back(m);
    if constexpr (overrides<&M::draw, &Module::draw>) hooked_[kDraw].push_back(m);
    if constexpr (overrides<&M::frameEnd, &Module::frameEnd>) hooked_[kFrameEnd].push_back(m);
  }
  void runUpdates(uint8_t step);
  void placeSteps();
  void runPhysics();
  void deliverHostAnswers();
  void removeMarked();
  // Runs the removal steps of these trees in order, then frees them.
  void removeTrees(const std::vector<Object*>& roots);
  void removeSteps(Object* root, std::vector<Object*>& all, std::vector<Object*>& stack);
  std::vector<Object*> takeList();
  void giveList(std::vector<Object*>&& list);
  void unlist(Component* c);
  void compactUpdateList();
  void performSceneLoad(int index);
  void stepAsyncLoads();
  void runStep(const char* where, Component* c, void (Component::*hook)());
  void awakeAndEnable(Component* c);
  static bool startless(const Component* c);
  static bool walkless(const Component* c);
  template <class Step>
  void switchComponents(Object* o, bool on, Step step);
  void disableComponent(Component* c);
  Object* instantiateImpl(const std::string& path, const glm::vec3* pos, const glm::quat* rot,
                          Object* parent);

  struct SceneEntry {
    std::string name;
    std::function<void()> build;
  };

  static Engine* current_;
  Clock clock_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<OpChecks> opChecks_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<KeyValueStore> store_;
  Resources resources_;
  RandomSource random_;
  Screen screen_;
  bool editor_ = false;
  std::string dataDir_;
  int phase_ = -1;
  double physicsAccumulator_ = 0;
  bool quitRequested_ = false;

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> survivors_;
  Scene* building_ = nullptr;
  std::map<int, SceneEntry> scenes_;
  int pendingLoad_ = -1;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
  int asyncFrames_ = 10;

  std::map<std::string, Template> templates_;
  int construction_ = 0;
  std::vector<Object*> constructed_;  // roots made while constructing

  uint64_t nextSeq_ = 1;
  std::vector<Component*> updateList_;  // in activation order; holes until the end of the frame
  std::vector<Component*> startQueue_;  // holes where a queued component was removed
  std::vector<Component*> startsDue_;   // an empty list with room, for the next start queue
  std::vector<Object*> destroyQueue_;
  std::vector<Object*> markStack_;
  std::vector<Object*> walkStack_;                // the activation walks'
  int walks_ = 0;                                 // activation walks under way
  uint64_t walkNeedChanges_ = 0;                  // calls of walkNeedsGrew
  std::vector<Object*> unfreed_;                  // removed during a walk, freed at its end
  std::vector<std::vector<Object*>> spareLists_;  // the removals' lists, for the next
  // Freed objects' child lists, emptied with their room, for the next parents.
  std::vector<std::vector<Object*>> spareChildLists_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  size_t deadInUpdateList_ = 0;
  // Where in updateList_ the components of each step are, by the step's
  // bit (update, late update, fixed update, GUI), so that a pass looks
  // only at its own; made again after the list grows or is compacted.
  std::array<std::vector<size_t>, 4> stepPlaces_;
  uint64_t updateListLayout_ = 0;  // bumped when updateList_ grows or is compacted
  uint64_t stepPlacesLayout_ = ~0ull;
  NameIndex names_{&Object::name_, &Object::nameSlot_, &Object::nameEntry_, kCopyMark, &Object::copySlot_};
  NameIndex tags_{&Object::tag_, &Object::tagSlot_, &Object::tagEntry_};  // the objects that have a tag

  std::vector<std::unique_ptr<Module>> modules_;
  std::array<std::vector<Module*>, kHooks> hooked_;
  std::vector<TouchSource*> touchSources_;
  std::vector<Module*> moduleBySlot_;  // by detail::moduleSlot
};

// ---- short forms for the game's code ----
inline Engine& E() { return Engine::current(); }
inline Object* CreateObject(std::string name, Object* parent = nullptr) {
  return E().createObject(std::move(name), parent);
}
inline Object* Find(std::string_view name) { return E().find(name); }
inline Object* FindWithTag(std::string_view tag) { return E().findWithTag(tag); }
inline std::vector<Object*> FindAllWithTag(std::string_view tag) { return E().findAllWithTag(tag); }
template <class T>
T* FindObjectOfType() {
  return E().findObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  return E().findObjectsOfType<T>();
}
inline void Destroy(Object* o) { E().destroy(o); }
inline void Destroy(Object* o, double seconds) { E().destroy(o, seconds); }
inline void Destroy(Component* c) { E().destroy(c); }
inline void DontDestroyOnLoad(Object* o) { E().dontDestroyOnLoad(o); }
inline Object* Instantiate(const std::string& path) { return E().instantiate(path); }
inline Object* Instantiate(const std::string& path, const glm::vec3& pos, const glm::quat& rot,
                           Object* parent = nullptr) {
  return E().instantiate(path, pos, rot, parent);
}
inline bool SendMessage(Object* target, std::string_view op, const Arg& arg = {},
                        Receiver r = Receiver::Required) {
  return E().sendMessage(target, op, arg, r);
}
inline bool SendMessage(std::string_view objectName, std::string_view op, const Arg& arg = {},
                        Receiver r = Receiver::Required) {
  return E().sendMessage(E().find(objectName), op, arg, r);
}
inline KeyValueStore& Prefs() { return E().store(); }
inline Resources& Res() { return E().resources(); }
inline bool IsEditor() { return E().editor(); }

// The host bridge as the game calls it: every call is skipped in the editor.
namespace HostBridge {
void call(const std::string& method);
void call(const std::string& method, const std::string& arg);
bool callBool(const std::string& method);
int queryInt(const std::string& chain);
}  // namespace HostBridge

// A UI event bound in the scene to an operation of a component with a constant argument.
struct Binding {
  Ref<Component> target;
  OpId op = 0;
  Arg arg;
  Binding() = default;
  // The target's class must list the operation: an error in the log if not.
  Binding(Component* c, std::string_view opName, Arg a = {});
  // Sends nothing once the target is gone.
  void invoke() const;
};

}  // namespace eng
