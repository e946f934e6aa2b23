// The trigger of a control set: what the other parts read of it, the shots
// since the last interstitial request (`P`, reset by the magazine), the
// press's first frame (`pressed`) and the per-press flag (`perPress`), each
// a process-wide field of the set's own trigger class.
#pragma once

#include "engine/engine.h"

namespace sets {

struct TriggerRow {
  const char* object;
  const char* tag = nullptr;  // the trigger object also carries this tag
  // Enabling also forgets a press that was under way.
  bool forgetsPressOnEnable = false;
};

template <class Self, class Set>
class Trigger : public eng::Component {
  static constexpr const TriggerRow& row = Set::trigger;

 public:
  static inline int P = 0;             // shots since the last interstitial request
  static inline bool pressed = false;  // the current press has had its first frame
  static inline bool perPress = false;

  void OnEnable() override {
    perPress = false;
    if (row.forgetsPressOnEnable) pressed = false;
  }
  void Start() override { P = 0; }
};

}  // namespace sets
