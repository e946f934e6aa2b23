// The slide or bolt of a control set: what the other parts read of it, its
// slide-back flag (`back`), its chamber flag (`chambered`) and the finger on
// it (`finger`), each a process-wide field of the set's own slide class.
#pragma once

#include "engine/engine.h"

namespace sets {

struct SlideRow {
  const char* object;         // the slide, cocking knob, charging handle or bolt
  const char* tag = nullptr;  // found by this tag instead
  // Creation also empties the chamber (elsewhere the counter's first frame
  // does, the count being 0).
  bool emptiesChamber = true;
};

template <class Self, class Set>
class Slide : public eng::Component {
  static constexpr const SlideRow& row = Set::slide;

 public:
  static inline bool back = false;       // the slide or bolt is back
  static inline bool chambered = false;  // a round is chambered: the set may fire
  static inline bool finger = false;     // a finger is on it (read where the set names it)

  void Start() override {
    back = finger = false;
    if (row.emptiesChamber) chambered = false;
  }
};

}  // namespace sets
