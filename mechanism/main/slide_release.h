// The slide stop of the modular part set, on "slideRel": raised by the last
// round; a tap on it while the slide is held back lets the slide run home
// and chamber a round.
#pragma once

#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class SlideRelease : public eng::Component {
  ENG_COMPONENT(SlideRelease)
 public:
  static inline bool prstDole = false;

  void OnTouchDown();
  void OnTouchUp() { prstDole = false; }
  void Start() override { prstDole = false; }
  void OnDisable() override { prstDole = false; }
  void OnDestroy() override { prstDole = false; }
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  mech::Lookups look_{this};
};
