/*
 * Runs the game frame by frame and keeps the objects, scenes and templates it works on. step fixes
 * the order of the phases, from host answers and physics through starts, updates and drawing to
 * removals and scene loads. The steps it calls may create, destroy or switch objects in the middle
 * of a walk, so loops go by index, test flags again before each call and leave freeing to the end
 * of the outermost walk. Templates and scenes are built under a construction count, and their
 * objects wake together when it returns to zero.
 */
#include "engine/engine.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>

#include "engine/op_checks.h"
#include "engine/scheduler.h"

namespace eng {

Engine* Engine::current_ = nullptr;

namespace {
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

// The counter belongs to the process, not to an engine, and is atomic, so first uses on different
// threads still get different numbers.
size_t detail::nextModuleSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

void Engine::noEngine() { throw std::logic_error("no engine"); }

Engine::Engine(std::unique_ptr<Host> host, std::unique_ptr<KeyValueStore> store, uint64_t seed)
    : scheduler_(std::make_unique<Scheduler>()),
      opChecks_(std::make_unique<OpChecks>(*this)),
      host_(std::move(host)),
      store_(std::move(store)),
      random_(seed) {
  current_ = this;
  active_ = std::make_unique<Scene>();
  // Objects moved here by dontDestroyOnLoad stay out of active_, whose roots performSceneLoad
  // empties.
  survivors_ = std::make_unique<Scene>();
  survivors_->name_ = "DontDestroyOnLoad";
  dataDir_ = defaultDataDir();
}

Engine::~Engine() {
  phase_ = 10;
  // Objects go before the modules and the scheduler, so their closing steps still find both. The
  // inner loop repeats until no root is left, which covers roots that such a step adds.
  for (Scene* s : {active_.get(), survivors_.get()}) {
    while (!s->roots_.empty()) removeTrees({s->roots_.rbegin(), s->roots_.rend()});
  }
  phase_ = -1;
  // The hook lists refer to the modules, so they are emptied before the modules go.
  for (auto& hooked : hooked_) hooked.clear();
  modules_.clear();
  scheduler_.reset();
  current_ = nullptr;
}

// An exception_ptr can only be read by throwing it again, so e must not be null. Without a
// component, or without its object, the message names just the place.
void Engine::logFailure(const char* where, const Component* c, std::exception_ptr e) {
  std::string what;
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
    what = "unknown failure";
  }
  std::string origin;
  if (c && c->object()) origin = std::string(" in ") + c->typeName() + " on '" + c->object()->name() + "'";
  Log::exception(std::string(where) + origin + ": " + what, std::string(where) + origin);
}

// ---- the frame ----

void Engine::step(double realDt) {
  if (realDt < 0) realDt = 0;
  ++clock_.frameCount;
  clock_.realDeltaTime = realDt;
  clock_.realtime += realDt;
  // A real step of 0.1 s at scale 0.5 moves realtime by 0.1 and time by 0.05. At scale 0 game time
  // and physics stand still, while realtime and the frame count go on.
  clock_.deltaTime = realDt * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  phase_ = 0;
  const auto& begins = hooked_[kFrameBegin];
  // The size is read again at each turn, so a hook that makes the list grow upsets no iterator.
  // The other hook loops of the frame work the same way.
  for (size_t mi = 0; mi < begins.size(); ++mi)
    guarded("frame begin", nullptr, [&] { begins[mi]->frameBegin(); });
  host_->tick(clock_.realtime);

  phase_ = 1;
  deliverHostAnswers();

  phase_ = 2;
  runPhysics();

  phase_ = 3;
  // What was enabled by a host answer or in physics starts before this frame's Update. What is
  // enabled during the starts or later waits for the next frame, and runUpdates passes over it
  // until then.
  runStarts();

  phase_ = 4;
  const auto& pointers = hooked_[kPointerPhase];
  for (size_t mi = 0; mi < pointers.size(); ++mi)
    guarded("pointer", nullptr, [&] { pointers[mi]->pointerPhase(); });

  phase_ = 5;
  runUpdates(kStepUpdate);

  phase_ = 6;
  scheduler_->runFramePhase();

  phase_ = 7;
  runUpdates(kStepLateUpdate);
  const auto& lates = hooked_[kAfterLateUpdate];
  for (size_t mi = 0; mi < lates.size(); ++mi)
    guarded("after late update", nullptr, [&] { lates[mi]->afterLateUpdate(); });

  phase_ = 8;
  const auto& draws = hooked_[kDraw];
  for (size_t mi = 0; mi < draws.size(); ++mi) guarded("draw", nullptr, [&] { draws[mi]->draw(); });
  runUpdates(kStepGUI);

  phase_ = 9;
  scheduler_->runEndOfFrame();

  phase_ = 10;
  removeMarked();

  phase_ = 11;
  stepAsyncLoads();
  if (pendingLoad_ >= 0) {
    // Taken and cleared before the load, so a request made while the new scene is built stays
    // pending for the next frame.
    int idx = pendingLoad_;
    pendingLoad_ = -1;
    performSceneLoad(idx);
  }
  const auto& ends = hooked_[kFrameEnd];
  for (size_t mi = 0; mi < ends.size(); ++mi) guarded("frame end", nullptr, [&] { ends[mi]->frameEnd(); });
  phase_ = -1;
}

void Engine::runPhysics() {
  double& accumulator = physicsAccumulator_;
  // Game time is spent in fixed portions and the remainder is kept: with a portion of 0.02 s, a
  // frame of 0.05 s runs two steps and carries 0.01 s over.
  accumulator += clock_.deltaTime;
  int steps = 0;
  double fixed = clock_.fixedDeltaTime;
  // The small tolerance keeps rounding from putting off a step that is due. A fixed step of zero
  // or less runs none at all.
  while (fixed > 0 && accumulator + 1e-9 >= fixed && steps < kMaxPhysicsStepsPerFrame) {
    // While this is set, Time::deltaTime gives the fixed step instead of the frame's time.
    clock_.inFixedStep = true;
    runUpdates(kStepFixedUpdate);
    const auto& physics = hooked_[kPhysicsStep];
    for (size_t mi = 0; mi < physics.size(); ++mi)
      guarded("physics", nullptr, [&] { physics[mi]->physicsStep(fixed); });
    clock_.inFixedStep = false;
    accumulator -= fixed;
    ++steps;
  }
  // At 0.02 s a frame of 1 s runs 8 steps, which is 0.16 s, and forgets the other 0.84 s instead
  // of burdening the frames after it.
  if (steps == kMaxPhysicsStepsPerFrame) accumulator = 0;  // a long frame drops the rest
}

void Engine::deliverHostAnswers() {
  for (auto& a : host_->takeAnswers()) {
    // The receiver is looked up by name at delivery, so an object renamed, switched off or removed
    // since the question gets no answer.
    Object* o = find(a.object);
    if (!o) {
      Log::warning("Host answer " + a.op + " for '" + a.object + "': no such active object");
      continue;
    }
    sendMessage(o, a.op, a.text, Receiver::Required);
  }
}

void Engine::runStarts() {
  // The list of this frame's starts keeps its room for the next frame's.
  std::vector<Component*> due;
  // The first swap gives due the spare, empty buffer and the second exchanges it for the queue.
  // Components enabled by a Start below therefore land in a separate list, for the next frame.
  due.swap(startsDue_);
  due.swap(startQueue_);
  for (Component* c : due) {
    if (!c) continue;  // removed while queued
    // Cleared before the tests, so a component passed over here can be queued again at its next
    // enable.
    c->startQueued_ = false;
    if (c->started_ || c->destroyMarked_ || c->object_->destroyMarked_) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again at its next enable
    c->started_ = true;
    guarded("Start", c, [&] { c->Start(); });
  }
  due.clear();
  startsDue_.swap(due);
}

// Lists, for each kind of step, the indexes in updateList_ of the components that have it: bit 0,
// Update, fills list 0 and bit 3, OnGUI, fills list 3. The indexes come out in rising order, which
// the binary search in runUpdates relies on.
void Engine::placeSteps() {
  for (auto& places : stepPlaces_) places.clear();
  for (size_t i = 0; i < updateList_.size(); ++i)
    if (const Component* c = updateList_[i])
      for (size_t k = 0; k < stepPlaces_.size(); ++k)
        if (c->steps_ & (1u << k)) stepPlaces_[k].push_back(i);
  stepPlacesLayout_ = updateListLayout_;
}

// One pass over the per-frame list in its order, visiting only the places
// of this step. A step that grows or compacts the list has the places made
// again, and the pass goes on after the last place it visited.
void Engine::runUpdates(uint8_t step) {
  // step must be a single bit, whose position picks the list: kStepFixedUpdate is 4, so list 2.
  const std::vector<size_t>& places = stepPlaces_[static_cast<size_t>(std::countr_zero(step))];
  size_t next = 0;  // the first place not yet visited
  size_t j = 0;
  // A value unlike any real layout count, so the first turn always looks up its starting place.
  uint64_t layout = ~0ull;
  for (;;) {
    if (layout != updateListLayout_) {
      // places refers to the list that placeSteps refills, so it shows the new content at once.
      // After index 4 was visited next is 5, and the search goes on from the first place not below
      // 5.
      if (stepPlacesLayout_ != updateListLayout_) placeSteps();
      layout = updateListLayout_;
      j = static_cast<size_t>(std::lower_bound(places.begin(), places.end(), next) - places.begin());
    }
    if (j >= places.size()) break;
    size_t i = places[j++];
    next = i + 1;
    Component* c = updateList_[i];
    // Tested at each turn and not when the places are made, because an earlier step of the same
    // pass may have disabled or destroyed this component.
    if (!c || !c->started_ || !c->enabled_ || c->destroyMarked_) continue;
    Object* o = c->object_;
    if (!o->activeInHierarchy_ || o->destroyMarked_) continue;
    switch (step) {
      case kStepUpdate:
        guarded("Update", c, [&] { c->Update(); });
        break;
      case kStepLateUpdate:
        guarded("LateUpdate", c, [&] { c->LateUpdate(); });
        break;
      case kStepFixedUpdate:
        guarded("FixedUpdate", c, [&] { c->FixedUpdate(); });
        break;
      case kStepGUI:
        guarded("OnGUI", c, [&] { c->OnGUI(); });
        break;
    }
  }
}

void Engine::quit() {
  // Disabled components are told too, but not those of inactive objects. The store is saved
  // afterwards, so it includes what the handlers write to it.
  forEachActive([&](Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      guarded("OnApplicationQuit", c, [&] { c->OnApplicationQuit(); });
    }
  });
  store_->save();
  quitRequested_ = true;
}

void Engine::pause(bool paused) {
  forEachActive([&](Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      guarded("OnApplicationPause", c, [&] { c->OnApplicationPause(paused); });
    }
  });
  if (paused) store_->save();
}

// ---- objects and their lifecycle ----

Object* Engine::createObject(std::string name, Object* parent) {
  Object* o = new Object();
  o->name_ = std::move(name);
  // The name must be set by now, since the index files objects by it.
  names_.add(o);
  if (parent) {
    o->parent_ = parent;
    if (parent->children_.capacity() == 0) giveChildRoom(parent);
    parent->children_.push_back(o);
  } else {
    // A parentless object joins the scene being built or, when none is, the active one.
    o->scene_ = building_ ? building_ : active_.get();
    o->scene_->roots_.push_back(o);
  }
  if (construction_ > 0) {
    o->underConstruction_ = true;
    // Only the topmost objects of a build are listed; endConstruction reaches the others through
    // their parents.
    if (!parent || !parent->underConstruction_) constructed_.push_back(o);
  } else {
    o->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  }
  return o;
}

std::vector<Object*> Engine::endConstruction() {
  // Only the outermost build activates anything. A nested one gets an empty list, and its objects
  // wait for the outer build to end.
  if (--construction_ > 0) return {};
  std::vector<Object*> made;
  made.swap(constructed_);
  // An activation's steps may remove what the build made: handles tell.
  ShortList<Ref<Object>, 4> refs;
  for (Object* o : made) refs.push_back(o);
  std::vector<Object*> stack = takeList();  // clearing the flags runs no step
  stack.assign(made.begin(), made.end());
  // Every flag is cleared before the first activation, because activateTree does not enter an
  // object still under construction.
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->underConstruction_ = false;
    stack.insert(stack.end(), o->children_.begin(), o->children_.end());
  }
  giveList(std::move(stack));
  for (size_t i = 0; i < refs.size(); ++i) {
    Object* o = refs[i].get();
    // An object already active here was reached by an earlier activation of this loop, for example
    // through a parent.
    if (!o || o->destroyMarked_ || o->activeInHierarchy_) continue;
    if (o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_)) activateTree(o);
  }
  made.clear();
  for (size_t i = 0; i < refs.size(); ++i)
    if (Object* o = refs[i].get()) made.push_back(o);
  return made;
}

void Engine::onAttach(Component* c) {
  Object* o = c->object_;
  // In the other cases nothing runs yet: activateTree wakes the component when its object is
  // switched on.
  if (!o->underConstruction_ && o->activeInHierarchy_) awakeAndEnable(c);
}

// Out of line, so that the walks that pass many components without a step
// stay small.
[[gnu::noinline]] void Engine::runStep(const char* where, Component* c, void (Component::*hook)()) {
  guarded(where, c, [&] { (c->*hook)(); });
}

// No Start of its own, no per-frame step, and not a camera's listener (the
// camera waits for their start): its start is a flag set when first enabled.
[[gnu::always_inline]] inline bool Engine::startless(const Component* c) {
  return !(c->hooks_ & kHookStart) && !c->steps_ && !(c->kinds_ & detail::kKindCameraListener);
}

// Switching its object on or off has nothing to do for it: awake, started
// or disabled, with no enable, disable or start step and no routine running.
[[gnu::always_inline]] inline bool Engine::walkless(const Component* c) {
  return c->awoken_ && (c->started_ || !c->enabled_) && !(c->hooks_ & (kHookOnEnable | kHookOnDisable)) &&
         startless(c) && c->routines_.empty() && !c->destroyMarked_;
}

void Engine::awakeAndEnable(Component* c) {
  Object* o = c->object_;
  // This may be called again at each activation. Every flag is set before the step it guards, so a
  // step that leads back here does not run a second time.
  if (!c->awoken_) {
    c->awoken_ = true;
    c->seq_ = nextSeq_++;
    if (c->steps_) {
      c->updateSlot_ = updateList_.size();
      // Waking order is thus update order. The raised layout count makes a pass already under way
      // take in the new entry, though the component is passed over until it has started.
      updateList_.push_back(c);
      ++updateListLayout_;
    }
    if (c->hooks_ & kHookAwake) runStep("Awake", c, &Component::Awake);
  }
  // Tested after Awake, which may have disabled the component, switched its object off or marked
  // either for destruction.
  if (c->enabled_ && !c->live_ && o->activeInHierarchy_ && !c->destroyMarked_ && !o->destroyMarked_) {
    c->live_ = true;
    if (c->hooks_ & kHookOnEnable) runStep("OnEnable", c, &Component::OnEnable);
    // live_ is read again because OnEnable may have disabled the component, which then must not be
    // queued.
    if (!c->started_ && !c->startQueued_ && c->live_) {
      if (startless(c)) {
        c->started_ = true;  // nothing to run and nothing waits for it
      } else {
        c->startQueued_ = true;
        c->startSlot_ = startQueue_.size();
        startQueue_.push_back(c);
      }
    }
  }
}

void Engine::disableComponent(Component* c) {
  // OnDisable pairs with OnEnable: a component that is not live gets no call. Clearing the flag
  // first keeps a switch made within OnDisable from running it twice.
  if (!c->live_) return;
  c->live_ = false;
  if (c->hooks_ & kHookOnDisable) runStep("OnDisable", c, &Component::OnDisable);
}

namespace {
// The objects of a subtree whose hierarchy flag changes, depth first,
// with the flag already set: steps run afterwards and may change it again.
// No step runs during the walk, so one stack serves every walk.
template <class Enters, class Set>
void flipSubtree(Object* root, Enters enters, Set set, std::vector<Object*>& stack,
                 std::vector<Object*>& order) {
  stack.assign(1, root);
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // An object refused here keeps its whole subtree out of the walk.
    if (!enters(o)) continue;
    set(o);
    order.push_back(o);
    const std::vector<Object*>& children = o->children();
    // Pushed last to first, so the first child comes off the stack first and its subtree is
    // finished before the second child's.
    for (size_t k = children.size(); k > 0; --k) stack.push_back(children[k - 1]);
  }
}
}  // namespace

// The walks hold plain pointers: an object removed by a step of a walk is
// passed by (its handles read empty) and freed when the outermost walk ends.
// Steps of one activation may start another: each takes its own list.
void Engine::endWalk() {
  if (--walks_ > 0 || unfreed_.empty()) return;
  // The list is taken over before anything is deleted, so an entry added by a destructor would not
  // disturb this loop.
  std::vector<Object*> unfreed;
  unfreed.swap(unfreed_);
  for (Object* o : unfreed) delete o;
}

// The components of `o` that a switch has something to do for (all of them
// until a switch has seen them), each given to `step` while `o` stays
// switched to `on`; keeps which of them the next switch must visit.
template <class Step>
void Engine::switchComponents(Object* o, bool on, Step step) {
  constexpr size_t kBits = 64;
  uint64_t changes = walkNeedChanges_;
  uint64_t mask = o->walkMask_, busy = 0;
  auto& comps = o->components_;
  for (size_t i = 0; i < comps.size(); ++i) {
    // Each component has a bit of its own up to index 62; from 63 on they share the last one. If
    // one of those is busy, the next switch visits them all.
    size_t bit = std::min(i, kBits - 1);
    if (!(mask >> bit & 1)) continue;
    // Leaving here keeps the old mask, so the components not yet reached are still visited by a
    // later switch.
    if (o->activeInHierarchy_ != on) return;  // a step switched it again
    Component* c = comps[i].get();
    step(c);
    if (!walkless(c)) busy |= uint64_t{1} << bit;
  }
  // Kept only where no step gave one of its components something to do.
  if (changes == walkNeedChanges_) o->walkMask_ = busy;
}

void Engine::activateTree(Object* root) {
  // Counted before the list is filled and given back last, so an object removed by a step below is
  // not freed while order still points to it.
  ++walks_;
  std::vector<Object*> order = takeList();
  flipSubtree(
      root, [](Object* o) { return o->activeSelf_ && !o->underConstruction_; },
      [](Object* o) { o->activeInHierarchy_ = true; }, walkStack_, order);
  for (Object* o : order) {
    // A mask of 0 means that an earlier switch found nothing to do for any component here.
    if (o->gone_ || !o->walkMask_) continue;
    switchComponents(o, true, [this](Component* c) {
      if (!c->destroyMarked_) awakeAndEnable(c);
    });
  }
  giveList(std::move(order));
  endWalk();
}

void Engine::deactivateTree(Object* root) {
  ++walks_;
  std::vector<Object*> order = takeList();
  flipSubtree(
      root, [](Object* o) { return o->activeInHierarchy_; }, [](Object* o) { o->activeInHierarchy_ = false; },
      walkStack_, order);
  for (Object* o : order) {
    if (o->gone_ || !o->walkMask_) continue;
    switchComponents(o, false, [this](Component* c) {
      // For a component already disabled this returns at once, yet its routines must still be
      // stopped: they outlast disabling but not the deactivation of the object.
      disableComponent(c);
      c->StopAllRoutines();
    });
  }
  giveList(std::move(order));
  endWalk();
}

void Engine::componentEnabledChanged(Component* c) {
  Object* o = c->object_;
  if (o->underConstruction_ || !o->activeInHierarchy_) {
    // While disabled, the component may have counted as walkless and lost its bit in walkMask_.
    // Without this the next activation could pass it by.
    if (c->enabled_) walkNeedsGrew(o);  // it may start when its object is switched on
    return;
  }
  if (c->enabled_)
    awakeAndEnable(c);
  else
    disableComponent(c);
}

void Engine::dontDestroyOnLoad(Object* o) {
  if (!o) return;
  if (o->parent_) {
    Log::warning("Only a root object survives scene loads: '" + o->name_ + "'");
    return;
  }
  if (o->scene_ == survivors_.get()) return;
  auto& roots = o->scene_->roots_;
  // The object must be listed among its scene's roots, since erasing at the end position is
  // undefined.
  roots.erase(std::find(roots.begin(), roots.end(), o));
  o->scene_ = survivors_.get();
  survivors_->roots_.push_back(o);
}

// ---- finding ----

namespace {
// Depth first from the object, into active objects only, until `visit`
// returns true. Children are read by place, so steps that add some are met.
template <class Visit>
bool walkActive(Object* o, Visit& visit) {
  if (!o->activeInHierarchy()) return false;
  if (visit(*o)) return true;
  const std::vector<Object*>& children = o->children();
  for (size_t i = 0; i < children.size(); ++i)
    if (walkActive(children[i], visit)) return true;
  return false;
}

// Unlike walkActive, this enters inactive objects too and cannot be stopped early.
template <class Visit>
void walkAll(Object* o, Visit& visit) {
  visit(*o);
  const std::vector<Object*>& children = o->children();
  for (size_t i = 0; i < children.size(); ++i) walkAll(children[i], visit);
}
}  // namespace

template <class Visit>
void Engine::walkActiveScenes(Visit& visit) const {
  for (Scene* s : {active_.get(), survivors_.get()})
    for (size_t i = 0; i < s->roots_.size(); ++i)
      if (walkActive(s->roots_[i], visit)) return;
}

void Engine::forEachActiveUntil(const std::function<bool(Object&)>& fn) const { walkActiveScenes(fn); }

void Engine::forEachActive(const std::function<void(Object&)>& fn) const {
  auto visit = [&](Object& o) {
    fn(o);
    return false;
  };
  walkActiveScenes(visit);
}

void Engine::forEachObject(const std::function<void(Object&)>& fn) const {
  for (Scene* s : {active_.get(), survivors_.get()})
    for (size_t i = 0; i < s->roots_.size(); ++i) walkAll(s->roots_[i], fn);
}

std::vector<Object*> Engine::objectsNamed(std::string_view name) const {
  // Holds active and inactive objects alike, in the order of the index and not of a walk.
  std::vector<Object*> out;
  if (const NameIndex::Named* named = names_.named(name))
    for (size_t i = 0; i < named->size(); ++i) out.push_back((*named)[i]);
  return out;
}

// The candidates of the name, not a walk of the scenes: the first active one
// in the order a walk would meet them.
Object* Engine::find(std::string_view name) const { return firstActive(names_.named(name)); }

Object* Engine::firstActive(const NameIndex::Named* named) const {
  if (!named) return nullptr;
  Object* found = nullptr;
  for (size_t i = 0; i < named->size(); ++i) {
    Object* o = (*named)[i];
    // Keeps the earliest in walk order so far, so one pass is enough whatever order the index has.
    if (o->activeInHierarchy_ && (!found || foundBefore(*o, *found, active_.get()))) found = o;
  }
  return found;
}

void Engine::retag(Object* o, std::string tag) {
  // The index files objects by tag, so the object leaves under the old tag before tag_ changes and
  // enters again under the new one. Untagged objects are not indexed, which is why the finders
  // walk the scenes for them.
  if (o->tag_ != Object::kUntagged) tags_.remove(o);
  o->tag_ = std::move(tag);
  if (o->tag_ != Object::kUntagged) tags_.add(o);
}

template <class Objects>
std::vector<Object*> Engine::activeInWalkOrder(const Objects& objects) const {
  std::vector<Object*> out;
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i]->activeInHierarchy_) out.push_back(objects[i]);
  // The test a != b makes an object never come before itself, as std::sort requires of its
  // comparison.
  std::sort(out.begin(), out.end(),
            [&](Object* a, Object* b) { return a != b && foundBefore(*a, *b, active_.get()); });
  return out;
}

std::vector<Object*> Engine::activeCopies() const { return activeInWalkOrder(names_.marked()); }

// The objects of a tag from the index, as find does with names; the
// untagged by a walk.
Object* Engine::findWithTag(std::string_view tag) const {
  if (tag != Object::kUntagged) return firstActive(tags_.named(tag));
  Object* found = nullptr;
  auto visit = [&](Object& o) {
    if (o.tag_ != tag) return false;
    found = &o;
    return true;
  };
  walkActiveScenes(visit);
  return found;
}

std::vector<Object*> Engine::findAllWithTag(std::string_view tag) const {
  // Both ways give the same order: the indexed objects are sorted into walk order, and the walk
  // below meets them in it.
  if (tag != Object::kUntagged) {
    const NameIndex::Named* tagged = tags_.named(tag);
    return tagged ? activeInWalkOrder(*tagged) : std::vector<Object*>();
  }
  std::vector<Object*> out;
  auto visit = [&](Object& o) {
    if (o.tag_ == tag) out.push_back(&o);
    return false;
  };
  walkActiveScenes(visit);
  return out;
}

// ---- messages ----

bool Engine::callOp(Component& c, OpId op, const Arg& arg) {
  const OpEntry* e = c.ops().find(op);
  if (!e) return false;
  callEntry(c, *e, arg);
  // True means that the operation exists, even when callEntry refused the argument and logged it.
  return true;
}

void Engine::callEntry(Component& c, const OpEntry& e, const Arg& arg) {
  // An operation without a parameter drops whatever argument was sent instead of refusing it.
  if (e.kind == ArgKind::None) {
    e.call(c, Arg{});
    return;
  }
  Arg conv;
  if (!convertArg(arg, e.kind, conv)) {
    Log::error("Operation " + opName(e.id) + " of " + c.typeName() + " cannot take the argument given");
    return;
  }
  e.call(c, conv);
}

bool Engine::sendMessage(Object* target, std::string_view op, const Arg& arg, Receiver r) {
  return sendMessage(target, opId(op), arg, r);
}

bool Engine::sendMessage(Object* target, OpId op, const Arg& arg, Receiver r) {
  if (!target || target->destroyMarked_) return false;
  bool any = false;
  // An inactive target receives nothing, which Required reports as a missing receiver; a null or
  // destroyed one gives false without a log. Disabled components do receive messages.
  if (target->activeInHierarchy_) {
    for (size_t i = 0; i < target->components_.size(); ++i) {
      Component* c = target->components_[i].get();
      if (c->destroyMarked_) continue;
      const OpEntry* e = c->ops().find(op);
      if (!e) continue;
      // Set before the call, so a receiver that refuses the argument still counts as one.
      any = true;
      guarded("message", c, [&] { callEntry(*c, *e, arg); });
    }
  }
  if (!any && r == Receiver::Required)
    Log::error("SendMessage " + opName(op) + " has no receiver on '" + target->name_ + "'");
  return any;
}

Binding::Binding(Component* c, std::string_view opName, Arg a)
    : target(c), op(opId(opName)), arg(std::move(a)) {
  if (c && Engine::exists()) E().opChecks().checkBinding(*c, op);
}

void Binding::invoke() const {
  Component* c = target.get();
  // An event whose target is gone or about to go does nothing and logs nothing; only a missing
  // operation is reported.
  if (!c || c->object()->destroyMarked()) return;
  E().guarded("UI event", c, [&] {
    if (!E().callOp(*c, op, arg))
      Log::error("Binding " + opName(op) + " has no operation on " + c->typeName());
  });
}

// ---- templates ----

void Engine::registerTemplate(const std::string& path, std::function<Object*()> build) {
  Template t;
  t.path = path;
  // The name is what follows the last slash: "ui/panel" gives "panel", and a path without a slash
  // is its own name.
  size_t slash = path.rfind('/');
  t.name = slash == std::string::npos ? path : path.substr(slash + 1);
  t.build = std::move(build);
  // Registering a path again replaces the whole template, including the values set on it.
  templates_[path] = std::move(t);
}

Template* Engine::templateAt(const std::string& path) {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : &it->second;
}

void Engine::setTemplateValue(const std::string& path, const std::string& key,
                              std::function<void(Object&)> apply) {
  Template* t = templateAt(path);
  if (!t) {
    Log::error("Template '" + path + "' is not registered");
    return;
  }
  // A known key has its function replaced in place, so values are applied in the order in which
  // their keys were first set.
  for (auto& [k, fn] : t->values)
    if (k == key) {
      fn = std::move(apply);
      return;
    }
  t->values.emplace_back(key, std::move(apply));
}

std::vector<std::string> Engine::templatePaths() const {
  std::vector<std::string> out;
  for (auto& [p, t] : templates_) out.push_back(p);
  return out;
}

Object* Engine::instantiateImpl(const std::string& path, const glm::vec3* pos, const glm::quat* rot,
                                Object* parent) {
  Template* t = templateAt(path);
  if (!t) {
    Log::error("Template '" + path + "' is not registered");
    return nullptr;
  }
  Scene* savedBuilding = building_;
  building_ = nullptr;  // copies go to the active scene
  // Only the outermost build is checked, since a nested endConstruction returns no objects.
  bool outermost = construction_ == 0;
  std::string outerBuild;
  if (outermost) outerBuild = opChecks_->exchangeBuild("template '" + path + "'");
  beginConstruction();
  Object* root = nullptr;
  // A failing build must not leave this function, because endConstruction has to balance
  // beginConstruction and building_ has to be put back.
  try {
    root = t->build();
  } catch (...) {
    logFailure(("building template " + path).c_str(), nullptr, std::current_exception());
  }
  if (root) {
    // Values, name, parent and placement are all set before endConstruction, so Awake already sees
    // them. The name comes after the values and replaces one they set.
    for (auto& [k, fn] : t->values) fn(*root);
    root->setName(t->name + std::string(kCopyMark));
    if (parent) root->setParent(parent, false);
    if (pos) root->setPosition(*pos);
    if (rot) root->setRotation(*rot);
  }
  std::vector<Object*> made = endConstruction();
  if (outermost) {
    opChecks_->checkBuilt(made);
    opChecks_->exchangeBuild(std::move(outerBuild));
  }
  building_ = savedBuilding;
  return root;
}

Object* Engine::instantiate(const std::string& path) {
  return instantiateImpl(path, nullptr, nullptr, nullptr);
}
Object* Engine::instantiate(const std::string& path, const glm::vec3& pos, const glm::quat& rot,
                            Object* parent) {
  return instantiateImpl(path, &pos, &rot, parent);
}
Object* Engine::instantiateUnder(const std::string& path, Object* parent) {
  return instantiateImpl(path, nullptr, nullptr, parent);
}

// ---- scenes ----

void Engine::registerScene(int index, const std::string& name, std::function<void()> build) {
  scenes_[index] = SceneEntry{name, std::move(build)};
}

bool Engine::hasScene(int index) const { return scenes_.count(index) != 0; }

std::vector<int> Engine::sceneIndexes() const {
  std::vector<int> out;
  for (const auto& entry : scenes_) out.push_back(entry.first);
  return out;
}

int Engine::sceneIndexOf(const std::string& name) const {
  for (auto& [i, s] : scenes_)
    if (s.name == name) return i;
  return -1;
}

const std::string& Engine::activeSceneName() const { return active_->name_; }

void Engine::loadScene(int index) {
  if (!hasScene(index)) {
    Log::error("Scene " + std::to_string(index) + " is not in the build list");
    return;
  }
  // Only noted here: step does the load at the end of the frame, and a later request in the same
  // frame replaces this one.
  pendingLoad_ = index;
}

void Engine::loadScene(const std::string& name) {
  int i = sceneIndexOf(name);
  if (i < 0) {
    Log::error("Scene '" + name + "' is not in the build list");
    return;
  }
  loadScene(i);
}

void Engine::loadSceneNow(int index) {
  if (!hasScene(index)) {
    Log::error("Scene " + std::to_string(index) + " is not in the build list");
    return;
  }
  performSceneLoad(index);
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(int index) {
  if (!hasScene(index)) {
    Log::error("Scene " + std::to_string(index) + " is not in the build list");
    return nullptr;
  }
  auto a = std::make_shared<AsyncLoad>();
  a->targetIndex = index;
  a->framesLeft = std::max(1, asyncFrames_);
  asyncLoads_.push_back(a);
  return a;
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(const std::string& name) {
  int i = sceneIndexOf(name);
  if (i < 0) {
    Log::error("Scene '" + name + "' is not in the build list");
    return nullptr;
  }
  return loadSceneAsync(i);
}

void Engine::stepAsyncLoads() {
  for (size_t i = 0; i < asyncLoads_.size(); ++i) {
    // A copy of the pointer, which keeps the load alive after it is erased from the list below.
    auto a = asyncLoads_[i];
    int total = std::max(1, asyncFrames_);
    if (a->framesLeft > 0) --a->framesLeft;
    // With 4 frames the first step gives 0.9 * 1 / 4 = 0.225 and the last 0.9, where it stays
    // until activation is allowed. The min keeps the value from going negative if asyncFrames_ was
    // lowered after the load began.
    a->progress =
        0.9f * static_cast<float>(total - std::min(a->framesLeft, total)) / static_cast<float>(total);
    if (a->framesLeft == 0 && a->allowSceneActivation) {
      asyncLoads_.erase(asyncLoads_.begin() + static_cast<long>(i));
      performSceneLoad(a->targetIndex);
      a->progress = 1.f;
      a->isDone = true;
      return;  // the old scene's other loads went with it
    }
  }
}

void Engine::performSceneLoad(int index) {
  auto it = scenes_.find(index);
  if (it == scenes_.end()) return;
  // What was destroyed in the old scene goes with its roots, last made first;
  // only destroyed survivors wait.
  while (!active_->roots_.empty()) removeTrees({active_->roots_.rbegin(), active_->roots_.rend()});
  removeMarked();
  active_->index_ = index;
  active_->name_ = it->second.name;
  // Set before the build, so timeSinceLevelLoad reads 0 in the Awake steps of the new scene.
  clock_.sceneLoadTime = clock_.time;
  building_ = active_.get();
  std::string outerBuild = opChecks_->build();
  opChecks_->setBuild("scene '" + it->second.name + "'");
  // The objects stay asleep until endConstruction, so an Awake can find any object of the scene,
  // whatever order they were built in.
  beginConstruction();
  try {
    it->second.build();
  } catch (...) {
    logFailure(("building scene " + it->second.name).c_str(), nullptr, std::current_exception());
  }
  building_ = nullptr;
  opChecks_->checkBuilt(endConstruction());
  opChecks_->setBuild(outerBuild);
  // By now the scene's objects are awake and enabled, but a Start step of theirs has yet to run.
  for (size_t mi = 0; mi < modules_.size(); ++mi)
    guarded("scene loaded", nullptr, [&] { modules_[mi]->sceneLoaded(); });
}

void Engine::removeTouchSource(TouchSource* s) {
  touchSources_.erase(std::remove(touchSources_.begin(), touchSources_.end(), s), touchSources_.end());
}

// ---- host bridge ----

namespace HostBridge {
// In the editor nothing reaches the host: these calls do nothing, callBool gives false and
// queryInt gives 0.
void call(const std::string& method) {
  if (!E().editor()) E().host().call(method);
}
void call(const std::string& method, const std::string& arg) {
  if (!E().editor()) E().host().call(method, arg);
}
bool callBool(const std::string& method) { return E().editor() ? false : E().host().callBool(method); }
int queryInt(const std::string& chain) { return E().editor() ? 0 : E().host().queryInt(chain); }
}  // namespace HostBridge

RandomSource& Random::source() { return E().random(); }

// ---- clock access ----

namespace Time {
// Without an engine the readers give 0, except timeScale with 1 and fixedDeltaTime with 0.02.
// setTimeScale has no such fallback.
double time() { return Engine::exists() ? E().clock().time : 0; }
float deltaTime() {
  if (!Engine::exists()) return 0;
  auto& c = E().clock();
  // Code shared by Update and FixedUpdate thus gets the interval that fits its caller.
  return static_cast<float>(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
}
double realtime() { return Engine::exists() ? E().clock().realtime : 0; }
float realDeltaTime() { return Engine::exists() ? static_cast<float>(E().clock().realDeltaTime) : 0; }
double timeScale() { return Engine::exists() ? E().clock().timeScale : 1; }
void setTimeScale(double s) { E().clock().timeScale = s < 0 ? 0 : s; }
double fixedDeltaTime() { return Engine::exists() ? E().clock().fixedDeltaTime : 0.02; }
double timeSinceLevelLoad() { return Engine::exists() ? E().clock().time - E().clock().sceneLoadTime : 0; }
uint64_t frameCount() { return Engine::exists() ? E().clock().frameCount : 0; }
}  // namespace Time

}  // namespace eng
