// The round counters on a weapon's "gui_bullets": the count (a chambered
// round included) and the capacity of the weapon in view, changed only
// through dec_bulets and set_bulets, and written as "count/capacity" into
// the gun view's "txt_bullets_num" each frame. One class per family of part
// sets, each with its own process-wide pair:
//   bulletsNo      the modular and shotgun sets and the simplified controller
//   bulletsNo_MG   machine-gun set A
//   mg_bulletsNo   machine-gun set B
// A count of 0 means nothing is chambered: the counter clears its set's
// chamber flag.
#pragma once

#include "engine/engine.h"
#include "engine/ui_graphics.h"
#include "mechanism/part_kit.h"

// The count goes down by one per shot or ejected round; never below 0, and
// not at all under unlimited ammunition.
int decremented(int count);

class bulletsNo : public eng::Component {
  ENG_COMPONENT(bulletsNo)
 public:
  static inline int Bullets = 0;
  static inline int max_bullets = 0;
  int brojMetkova = 0;      // the weapon's capacity
  bool newWeapons = false;  // show the simplified controller's count instead

  void dec_bulets() { Bullets = decremented(Bullets); }
  // 100 exactly also clears the handle's chamber flag.
  void set_bulets(int i);
  void inc_bulets() { ++Bullets; }

  void Start() override;
  void Update() override;
  static eng::OpTable MakeOps();

 private:
  mech::Lookups look_{this};
  eng::Ref<eng::Object> repetir_;
  eng::Ref<eng::Text> player_go_;
};

class bulletsNo_MG : public eng::Component {
  ENG_COMPONENT(bulletsNo_MG)
 public:
  static inline int Bullets = 0;
  static inline int max_bullets = 0;
  int brojMetkova = 0;

  void dec_bulets() { Bullets = decremented(Bullets); }
  void set_bulets(int i);
  void inc_bulets() { ++Bullets; }

  void Start() override;
  void Update() override;  // finds the counter text every frame
  static eng::OpTable MakeOps();
};

class mg_bulletsNo : public eng::Component {
  ENG_COMPONENT(mg_bulletsNo)
 public:
  static inline int Bullets = 0;
  static inline int max_bullets = 0;
  int brojMetkova = 0;

  void dec_bulets() { Bullets = decremented(Bullets); }
  void set_bulets(int i);
  void inc_bulets() { ++Bullets; }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  static eng::OpTable MakeOps();

 private:
  eng::Ref<eng::Text> player_go_;
};
