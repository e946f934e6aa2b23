/*
 * Runs coroutines, delayed calls and timed destructions from queues that are emptied as frames
 * pass. A routine goes from start to resume, runs until an await puts its record into one of the
 * queues, and is resumed from there until it ends or is stopped, when finish tears it down.
 * Records are reference counted, so a queue may still hold one whose routine is over; such entries
 * are skipped when reached. Waits record the frame they began in, which keeps the frame phase from
 * ending them in that same frame.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/engine.h"

namespace eng {

namespace {
// Game time is a sum of frame lengths; allow for its rounding.
constexpr double kTimeEpsilon = 1e-6;

void retainCtl(RoutineCtl* c) { ++c->refs; }
// The last reference also destroys a coroutine that is still suspended, as when the scheduler goes
// away during a wait.
void releaseCtl(RoutineCtl* c) {
  if (--c->refs == 0) {
    if (c->handle) c->handle.destroy();
    delete c;
  }
}
}  // namespace

CtlPtr::CtlPtr(RoutineCtl* c) : c_(c) {
  if (c_) retainCtl(c_);
}
CtlPtr::CtlPtr(const CtlPtr& o) : c_(o.c_) {
  if (c_) retainCtl(c_);
}
CtlPtr::~CtlPtr() {
  if (c_) releaseCtl(c_);
}

void retain(InvokeRec* r) { ++r->refs; }
void release(InvokeRec* r) {
  if (--r->refs == 0) delete r;
}

namespace detail {
RoutineCtl* ctlOf(std::coroutine_handle<Routine::promise_type> h) {
  RoutineCtl* c = h.promise().ctl;
  // start sets the promise's ctl before the first resume, so a routine run through it always has
  // one here.
  if (!c) throw std::logic_error("a routine waited before it was started on a component");
  return c;
}
void waitSeconds(RoutineCtl* c, double s, bool real) { E().scheduler().waitSeconds(c, s, real); }
void waitNextFrame(RoutineCtl* c) { E().scheduler().waitNextFrame(c); }
void waitEndOfFrame(RoutineCtl* c) { E().scheduler().waitEndOfFrame(c); }
void waitUntil(RoutineCtl* c, std::function<bool()> cond) { E().scheduler().waitUntil(c, std::move(cond)); }
void startFromOp(Component& c, OpId name, Routine r) { E().scheduler().start(c, name, std::move(r)); }
}  // namespace detail

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  E().scheduler().waitRoutine(detail::ctlOf(h), c_.get());
}

// The heaps hold raw counted pointers, so their references are given back by hand; the CtlPtr
// vectors release their own.
Scheduler::~Scheduler() {
  auto drain = [](MinHeap<Timed>& h) {
    while (!h.empty()) {
      releaseCtl(h.top().ctl);
      h.pop();
    }
  };
  drain(scaled_);
  drain(real_);
  while (!invokes_.empty()) {
    release(invokes_.top().rec);
    invokes_.pop();
  }
}

RoutineHandle Scheduler::start(Component& owner, OpId name, Routine r) {
  // On either early return r still owns the coroutine, and its destructor destroys it.
  if (!r.valid()) return {};
  Object* o = owner.object();
  if (!o || !o->activeInHierarchy() || o->destroyMarked()) {
    Log::error("Routine " + (name ? opName(name) : std::string("(unnamed)")) + " could not start: object '" +
               (o ? o->name() : std::string("?")) + "' is inactive");
    return {};
  }
  auto* c = new RoutineCtl();
  CtlPtr keep(c);
  auto h = r.release();
  h.promise().ctl = c;
  c->handle = h;
  c->owner = &owner;
  c->name = name;
  // The index is taken before the push, so it names the new entry; finish relies on it to remove
  // the routine without a search.
  c->ownerIndex = owner.routines_.size();
  owner.routines_.push_back(keep);
  E().walkNeedsGrew(o);
  resume(c);
  return RoutineHandle(keep);
}

void Scheduler::resume(RoutineCtl* c) {
  if (c->finished || c->stopped || c->running) return;
  // The routine may drop the last outside reference to itself while it runs; this one keeps the
  // record alive for the lines after it.
  CtlPtr keep(c);
  c->running = true;
  c->wait = WaitKind::None;
  c->handle.resume();
  c->running = false;
  if (c->handle.done() || c->stopped) finish(c);
}

void Scheduler::stop(RoutineCtl* c) {
  if (c->finished) return;
  c->stopped = true;
  // A running coroutine cannot be destroyed from inside itself, so stop only marks it and resume
  // calls finish once control is back.
  if (!c->running) finish(c);
}

void Scheduler::finish(RoutineCtl* c) {
  if (c->finished) return;
  CtlPtr keep(c);
  // Set before the handle is destroyed: destructors of the coroutine's locals may call stop on
  // this routine, which then returns at once.
  c->finished = true;
  c->cond = nullptr;
  if (c->handle) {
    c->handle.destroy();
    c->handle = {};
  }
  if (Component* owner = c->owner) {
    auto& list = owner->routines_;
    size_t i = c->ownerIndex;
    if (i < list.size() && list[i].get() == c) {
      // The last entry fills the gap and takes over its index: removing 1 from a list of 4 moves
      // entry 3 to 1. The order of the list is not kept.
      if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->ownerIndex = i;
      }
      list.pop_back();
    }
  }
  if (c->error) {
    auto err = c->error;
    c->error = nullptr;
    E().logFailure("routine", c->owner, err);
  }
  c->owner = nullptr;
  // Moved out first, since a resumed waiter can run arbitrary code, and the list being walked must
  // not change under it.
  auto waiters = std::move(c->waiters);
  for (auto& w : waiters) {
    // A waiter on an object being switched off is about to end with it.
    bool going = w->owner && !w->owner->gameObject().activeInHierarchy();
    if (w->wait == WaitKind::Routine && !going) resume(w.get());
  }
}

void Scheduler::waitSeconds(RoutineCtl* c, double s, bool real) {
  // A routine that stopped itself may still reach an await before control returns; it is not
  // queued, as resume is about to finish it.
  if (c->stopped) return;
  c->wait = real ? WaitKind::Real : WaitKind::Seconds;
  c->regFrame = E().clock().frameCount;
  // The heap entry's own reference, given back by runTimed or the destructor.
  retainCtl(c);
  double now = real ? E().clock().realtime : E().clock().time;
  (real ? real_ : scaled_).push(Timed{now + s, seq_++, c});
}

void Scheduler::waitNextFrame(RoutineCtl* c) {
  if (c->stopped) return;
  c->wait = WaitKind::NextFrame;
  c->regFrame = E().clock().frameCount;
  nextFrame_.emplace_back(c);
}

void Scheduler::waitEndOfFrame(RoutineCtl* c) {
  if (c->stopped) return;
  c->wait = WaitKind::EndOfFrame;
  c->regFrame = E().clock().frameCount;
  endOfFrame_.emplace_back(c);
}

void Scheduler::waitUntil(RoutineCtl* c, std::function<bool()> cond) {
  if (c->stopped) return;
  c->wait = WaitKind::Condition;
  c->regFrame = E().clock().frameCount;
  c->cond = std::move(cond);
  conditions_.emplace_back(c);
}

void Scheduler::waitRoutine(RoutineCtl* c, RoutineCtl* awaited) {
  if (c->stopped) return;
  c->wait = WaitKind::Routine;
  c->regFrame = E().clock().frameCount;
  awaited->waiters.emplace_back(c);
}

// The returned pointer carries no reference of its own; it stays valid while the heap or the
// owner's list holds the record.
InvokeRec* Scheduler::invoke(Component& owner, OpId op, double delay, double repeat) {
  auto* r = new InvokeRec();
  r->owner = &owner;
  r->op = op;
  r->due = E().clock().time + delay;
  r->repeat = repeat;
  retain(r);  // the heap's
  retain(r);  // the owner's list
  owner.invokes_.push_back(r);
  invokes_.push(TimedInvoke{r->due, seq_++, r});
  return r;
}

void Scheduler::destroyLater(Object* o, double delay) {
  destroys_.push(TimedDestroy{E().clock().time + delay, seq_++, Ref<Object>(o)});
}

void Scheduler::runTimed(MinHeap<Timed>& heap, double now) {
  uint64_t frame = E().clock().frameCount;
  // Ten frames of 0.1 add up to slightly less than 1; the epsilon still lets a wait of 1 second
  // end on the tenth.
  while (!heap.empty() && heap.top().due <= now + kTimeEpsilon) {
    Timed t = heap.top();
    heap.pop();
    RoutineCtl* c = t.ctl;
    if (c->finished || c->stopped) {
      releaseCtl(c);
    } else if (c->regFrame >= frame) {
      deferred_.push_back(t);  // a wait never ends in the frame it began
    } else {
      resume(c);
      releaseCtl(c);
    }
  }
  // Put back only after the loop; pushed back inside it, a due entry would come to the top again
  // without end.
  for (auto& t : deferred_) heap.push(t);
  deferred_.clear();
}

void Scheduler::runFramePhase() {
  Engine& e = E();
  uint64_t frame = e.clock().frameCount;

  // After the swap, a routine that waits again joins nextFrame_ and not the vector being walked.
  // The two vectors trade places each frame and keep their storage.
  std::swap(nextFrame_, nextFrameSpare_);
  for (auto& c : nextFrameSpare_) {
    if (c->finished || c->stopped) continue;
    if (c->regFrame < frame)
      resume(c.get());
    else
      nextFrame_.push_back(c);
  }
  nextFrameSpare_.clear();

  runTimed(scaled_, e.clock().time);
  runTimed(real_, e.clock().realtime);

  std::swap(conditions_, conditionsSpare_);
  for (auto& c : conditionsSpare_) {
    if (c->finished || c->stopped) continue;
    bool ready = false;
    if (c->regFrame < frame) {
      try {
        ready = c->cond();
      } catch (...) {
        e.logFailure("routine condition", c->owner, std::current_exception());
        // A condition that throws ends its routine, which would otherwise throw again every frame.
        stop(c.get());
        continue;
      }
    }
    if (ready)
      resume(c.get());
    else
      conditions_.push_back(c);
  }
  conditionsSpare_.clear();

  double now = e.clock().time;
  while (!invokes_.empty() && invokes_.top().due <= now + kTimeEpsilon) {
    InvokeRec* r = invokes_.top().rec;
    invokes_.pop();
    fireInvoke(r);
    release(r);  // the heap's reference
  }

  while (!destroys_.empty() && destroys_.top().due <= now + kTimeEpsilon) {
    Ref<Object> o = destroys_.top().obj;
    destroys_.pop();
    if (Object* p = o.get()) e.destroy(p);
  }
}

void Scheduler::fireInvoke(InvokeRec* r) {
  Component* owner = r->owner;
  if (r->cancelled || !owner) return;
  if (r->repeat > 0) {
    // Counted from the due time and not from now, so late frames cause no drift. With a repeat of
    // 0.1 and a frame 0.35 long, the loop in runFramePhase makes several calls in that frame. A
    // repeat of 0 fires once, like a negative one.
    r->due += r->repeat;
    // For the new heap entry; runFramePhase releases the old entry's reference after the call.
    retain(r);
    invokes_.push(TimedInvoke{r->due, seq_++, r});
  } else {
    // Done: it leaves the owner's list before the call, so IsInvoking is false inside it.
    r->cancelled = true;
    auto& list = owner->invokes_;
    auto it = std::find(list.begin(), list.end(), r);
    if (it != list.end()) {
      list.erase(it);
      release(r);
    }
  }
  if (owner->object()->destroyMarked()) return;
  Engine& e = E();
  OpId op = r->op;
  e.guarded("delayed call", owner, [&] {
    if (!e.callOp(*owner, op, {}))
      Log::error(std::string("Delayed call ") + opName(op) + " has no operation on " + owner->typeName());
  });
}

void Scheduler::runEndOfFrame() {
  std::swap(endOfFrame_, endOfFrameSpare_);
  // There is no frame test here: the swap alone sends waits begun in this phase to the next
  // frame's end.
  for (auto& c : endOfFrameSpare_)
    if (!c->finished && !c->stopped) resume(c.get());
  endOfFrameSpare_.clear();
}

// Counts queue entries, so stopped routines not yet discarded are included, while routines waiting
// for another routine are not.
size_t Scheduler::waitingCount() const {
  return scaled_.size() + real_.size() + nextFrame_.size() + conditions_.size() + endOfFrame_.size();
}

}  // namespace eng
