/*
 * Gives components their routines and delayed calls by handing them to the engine's scheduler.
 * Each component lists its own running routines and pending calls, and the stop, cancel and query
 * methods work from those lists. Operations given by name are turned into ids first, and a routine
 * started by name alone must be in the class's operation table.
 */
#include "engine/component.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scheduler.h"

namespace eng {

Component::~Component() {
  if (uiRole_ != UiRole::None) noteUiChange();
  // Most components die with no routine or delayed call: they copy nothing.
  if (!routines_.empty() || !invokes_.empty()) dropTimed();
}

void Component::dropTimed() {
  // Walks a copy, so that a stop which takes its routine out of routines_ cannot disturb the loop.
  for (auto& c : std::vector<CtlPtr>(routines_)) E().scheduler().stop(c.get());
  for (InvokeRec* r : invokes_) {
    // The owner is cleared before the release, so whatever else still holds the record is not left
    // pointing at a destroyed component.
    r->owner = nullptr;
    r->cancelled = true;
    release(r);
  }
  invokes_.clear();
}

const std::string& Component::name() const { return object_->name(); }

const OpTable& Component::ops() const {
  // Returned by reference, so the empty table has to outlive the call; classes that don't override
  // this share it.
  static const OpTable empty;
  return empty;
}

const OpUses& Component::uses() const {
  static const OpUses none;
  return none;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  // The new state is stored before anyone is notified, so those who react read the current value.
  enabled_ = on;
  if (uiRole_ != UiRole::None) noteUiChange();
  E().componentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine r) { return E().scheduler().start(*this, 0, std::move(r)); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine r) {
  return E().scheduler().start(*this, opId(name), std::move(r));
}

RoutineHandle Component::StartRoutine(std::string_view name) {
  OpId id = opId(name);
  const OpEntry* op = ops().find(id);
  if (!op || !op->routine) {
    Log::error("Routine " + std::string(name) + " is not a routine of " + typeName());
    return {};
  }
  // The call returns no handle, so a new routine is recognised by the list growing, say from 2 to
  // 3. If it finished at once the list is still 2 long, and its last entry would be an older,
  // unrelated routine.
  size_t before = routines_.size();
  op->call(*this, Arg{});
  // The newest routine of this component, if it is still running.
  if (routines_.size() > before) return RoutineHandle(routines_.back());
  return {};
}

void Component::StopRoutine(const RoutineHandle& h) {
  // An empty handle, or one for another component's routine, is ignored.
  if (h.ctl() && h.ctl()->owner == this) E().scheduler().stop(h.ctl());
}

void Component::StopRoutine(std::string_view name) {
  OpId id = opId(name);
  // Several running routines can share a name; all of them are stopped.
  for (auto& c : std::vector<CtlPtr>(routines_))
    if (c->name == id) E().scheduler().stop(c.get());
}

void Component::stopEveryRoutine() {
  // All are marked first: one that awaits another of them is not resumed by
  // that one's end to run on while the object goes.
  std::vector<CtlPtr> all(routines_);
  for (auto& c : all) c->stopped = true;
  for (auto& c : all) E().scheduler().stop(c.get());
}

size_t Component::runningRoutines() const { return routines_.size(); }

void Component::Invoke(std::string_view op, double seconds) {
  // The -1 stands for no repetition. InvokeRepeating refuses intervals of 0 and below, so a real
  // interval cannot be mistaken for it.
  E().scheduler().invoke(*this, opId(op), seconds, -1);
}

void Component::InvokeRepeating(std::string_view op, double seconds, double repeatRate) {
  if (repeatRate <= 0) {
    Log::error("InvokeRepeating " + std::string(op) + ": the repeat rate must be above 0");
    return;
  }
  E().scheduler().invoke(*this, opId(op), seconds, repeatRate);
}

void Component::CancelInvoke() {
  for (InvokeRec* r : invokes_) {
    // Marked before the release, since this component must not touch the record once it has given
    // it up.
    r->cancelled = true;
    release(r);
  }
  invokes_.clear();
}

void Component::CancelInvoke(std::string_view op) {
  OpId id = opId(op);
  // The predicate also cancels and releases, which works because remove_if tests each element
  // exactly once. The pointers left behind keep are erased without being read.
  auto keep = std::remove_if(invokes_.begin(), invokes_.end(), [&](InvokeRec* r) {
    if (r->op != id) return false;
    r->cancelled = true;
    release(r);
    return true;
  });
  invokes_.erase(keep, invokes_.end());
}

bool Component::IsInvoking() const {
  return std::any_of(invokes_.begin(), invokes_.end(), [](InvokeRec* r) { return !r->cancelled; });
}

bool Component::IsInvoking(std::string_view op) const {
  OpId id = opId(op);
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](InvokeRec* r) { return !r->cancelled && r->op == id; });
}

}  // namespace eng
