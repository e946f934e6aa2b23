// The round counter of a tube-fed set (the pump shotgun, the lever rifle):
// the set's counter design with a full flag that the loose shell or
// cartridge reads. The tube takes its capacity; one more when a round was
// chambered before it was filled and the trigger has not since marked the
// chamber as shot (`shooted`).
#pragma once

#include "weapon_sets/counter.h"

namespace sets {

template <class Self, class Set>
class TubeCounter : public Counter<Self, Set> {
  using Base = Counter<Self, Set>;

 public:
  static inline bool full = false;  // the tube takes no more

  void Update() override {
    Base::Update();
    const int n = Base::count, capacity = Base::max_bullets;
    if (n < capacity) full = false;
    if (n == capacity) full = !(Set::Slide::chambered && !Set::Trigger::shooted);
    if (n > capacity) full = true;
  }

  static eng::OpTable MakeOps() {
    return {{Set::counter.decOp, &TubeCounter::dec}, {Set::counter.incOp, &TubeCounter::inc}};
  }
};

}  // namespace sets
