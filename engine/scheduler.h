// Waiting routines, delayed calls by name and timed destructions.
// Timed waits sit in heaps ordered by due time, so a frame touches only
// what is due; nothing allocates while a routine simply waits.
#pragma once

#include <queue>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"

namespace eng {

class Component;
class Object;

struct InvokeRec {
  int refs = 0;
  Component* owner = nullptr;  // cleared when the component goes
  OpId op = 0;
  double due = 0;
  double repeat = -1;  // < 0: once
  bool cancelled = false;
};

class Scheduler {
 public:
  ~Scheduler();

  // Starts a routine on a component: it runs at once up to its first wait.
  RoutineHandle start(Component& owner, OpId name, Routine r);
  void stop(RoutineCtl* c);
  // Resumes a suspended routine and finishes it when it ends.
  void resume(RoutineCtl* c);

  void waitSeconds(RoutineCtl* c, double s, bool real);
  void waitNextFrame(RoutineCtl* c);
  void waitEndOfFrame(RoutineCtl* c);
  void waitUntil(RoutineCtl* c, std::function<bool()> cond);
  void waitRoutine(RoutineCtl* c, RoutineCtl* awaited);

  InvokeRec* invoke(Component& owner, OpId op, double delay, double repeat);
  void destroyLater(Object* o, double delay);

  // Frame phases.
  void runFramePhase();  // next frame, seconds, conditions, then delayed calls and destructions
  void runEndOfFrame();
  size_t waitingCount() const;

 private:
  struct Timed {
    double due;
    uint64_t seq;
    RoutineCtl* ctl;  // holds one reference
    bool operator>(const Timed& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  struct TimedInvoke {
    double due;
    uint64_t seq;
    InvokeRec* rec;  // holds one reference
    bool operator>(const TimedInvoke& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  struct TimedDestroy {
    double due;
    uint64_t seq;
    Ref<Object> obj;
    bool operator>(const TimedDestroy& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  template <class T>
  using MinHeap = std::priority_queue<T, std::vector<T>, std::greater<T>>;

  void finish(RoutineCtl* c);
  void fireInvoke(InvokeRec* r);
  void runTimed(MinHeap<Timed>& heap, double now);

  MinHeap<Timed> scaled_;
  MinHeap<Timed> real_;
  std::vector<CtlPtr> nextFrame_;
  std::vector<CtlPtr> nextFrameSpare_;
  std::vector<CtlPtr> conditions_;
  std::vector<CtlPtr> conditionsSpare_;
  std::vector<CtlPtr> endOfFrame_;
  std::vector<CtlPtr> endOfFrameSpare_;
  std::vector<Timed> deferred_;
  MinHeap<TimedInvoke> invokes_;
  MinHeap<TimedDestroy> destroys_;
  uint64_t seq_ = 0;
};

void retain(InvokeRec* r);
void release(InvokeRec* r);

}  // namespace eng
