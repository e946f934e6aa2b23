// The design every round counter shares, on a weapon's "gui_bullets": the
// count (a chambered round included) and the capacity in view, changed only
// through dec_bulets and set_bulets, and written as "count/capacity" into
// the gun view's "txt_bullets_num". Each counter class derives from its own
// RoundCounter<Class, chamber flag>, so each has its own process-wide pair,
// and clears its own set's chamber flag: a count of 0 means nothing is
// chambered, and so does a count set to exactly 100.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui_graphics.h"

namespace mech {

// The count goes down by one per shot or ejected round; never below 0, and
// not at all under unlimited ammunition.
int decremented(int count);

// The gun view's counter text, found without a word, or logged as missing.
eng::Text* counterText();
eng::Text* counterTextOrLog();

// One round less through the counter on "gui_bullets", as a thrown-out
// round takes it; on a weapon without one (logged once) the count goes down
// all the same.
template <class Counter, class Look>
void countDown(Look& look) {
  if (auto* c = look.template component<Counter>("gui_bullets"))
    c->dec_bulets();
  else
    Counter::Bullets = decremented(Counter::Bullets);
}

template <class Self, bool& chamber>
class RoundCounter : public eng::Component {
 public:
  static inline int Bullets = 0;
  static inline int max_bullets = 0;
  int brojMetkova = 0;  // the weapon's capacity

  void dec_bulets() { Bullets = decremented(Bullets); }
  void set_bulets(int i) {
    Bullets = i;
    if (Bullets == kClearsChamber) chamber = false;
  }
  void inc_bulets() { ++Bullets; }

  void Start() override {
    text_ = counterTextOrLog();
    Bullets = 0;
  }
  static eng::OpTable MakeOps() {
    return {{"dec_bulets", &RoundCounter::dec_bulets},
            {"set_bulets", &RoundCounter::set_bulets},
            {"inc_bulets", &RoundCounter::inc_bulets}};
  }

 protected:
  static constexpr int kClearsChamber = 100;

  // The capacity taken from the template, then "count/capacity" shown.
  void show(eng::Text* t) {
    max_bullets = brojMetkova;
    if (t) t->text = std::to_string(Bullets) + "/" + std::to_string(max_bullets);
  }
  void clearChamberWhenEmpty() {
    if (Bullets == 0) chamber = false;
  }

  eng::Ref<eng::Text> text_;
};

}  // namespace mech
