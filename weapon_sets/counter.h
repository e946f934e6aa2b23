// The round counter of a control set, on its counter object: the count (a
// chambered round included) and the capacity, process-wide fields of the
// set's own counter class, written as "count/capacity" into the gun view's
// "txt_bullets_num" every frame. An empty count means nothing is chambered,
// and so does a count set to the value of the set's row (a full magazine
// seated into an empty weapon waits for the slide).
//
// The other parts reach the three operations by the names the set gives
// them (`set_bulets_ak`, `dec_bulets_ak`, ...) on the component of the
// counter object.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/text_mesh.h"
#include "engine/ui_graphics.h"
#include "weapon_kit/round_counter.h"
#include "weapon_sets/rows.h"

namespace sets {

template <class Self, class Set>
class Counter : public eng::Component {
  static constexpr const CounterRow& row = Set::counter;

 public:
  static inline int count = row.capacity;
  static inline int max_bullets = row.capacity;

  void set(int i) {
    count = i;
    if (count == row.clearsChamberAt) Set::Slide::chambered = false;
  }
  void dec() { count = mech::decremented(count); }
  void inc() { ++count; }

  // A missing text only keeps the count from being shown: the weapon still
  // starts empty.
  void Start() override {
    if (!mech::counterText()) eng::Log::error(row.missingText);
    count = 0;
  }
  void Update() override {
    if (row.ownText)
      if (auto* mesh = gameObject().GetComponent<eng::TextMesh>()) mesh->setText(std::to_string(count));
    if (eng::Text* t = mech::counterText())
      t->text = std::to_string(count) + "/" + std::to_string(max_bullets);
    if (count == 0) Set::Slide::chambered = false;
  }

  static eng::OpTable MakeOps() {
    return {{row.setOp, &Counter::set}, {row.decOp, &Counter::dec}, {row.incOp, &Counter::inc}};
  }
};

// The set's counter component on its counter object, or nothing; callers
// skip their step on nothing.
template <class Set>
typename Set::Counter* counterOf() {
  eng::Object* o = eng::Find(Set::counter.object);
  return o ? o->GetComponent<typename Set::Counter>() : nullptr;
}

}  // namespace sets
