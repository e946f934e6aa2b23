// The two selectors of machine-gun set B, which write each other's flags
// when they are made: `mg_swipeHoriz`, a two-position safety on "lock"
// (swipes, or button 3, whose release it does not read), and `kalasLock`, a
// three-position selector (safe, automatic, semi-automatic from top to
// bottom) worked by vertical swipes, one position a swipe, whose moves play
// on the state machine of "Kocnica".
#pragma once

#include <memory>

#include "engine/audio.h"
#include "weapon_kit/lever.h"

class mg_swipeHoriz : public mech::SwipeLever<mg_swipeHoriz, {.verticalBound = 0.85f, .settle = 0.2}> {
  ENG_COMPONENT(mg_swipeHoriz)
 public:
  void OnTouchUp();
  void LockState();
  void PrstGore() {}

  void Start() override;
  static eng::OpTable MakeOps();
};

class kalasLock : public mech::Lever<kalasLock> {
  ENG_COMPONENT(kalasLock)
 public:
  static inline bool semi = false;  // semi-automatic
  static inline bool down = false;  // a touch began and has not yet made a step

  void OnTouchDown();
  void OnTouchUp();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  static eng::OpTable MakeOps();

 private:
  void step();
  void move(const char* state, const char* trace);
  void refuse(const char* trace);
  eng::Ref<eng::AudioSource> zvuk_;
};
