// The two selectors of machine-gun set B, which write each other's flags
// when they are made: `mg_swipeHoriz`, a two-position safety on "lock"
// (swipes, or button 3), and `kalasLock`, a three-position selector (safe,
// automatic, semi-automatic from top to bottom) worked by vertical swipes,
// whose moves play on the state machine of "Kocnica".
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "mechanism/part_kit.h"

class mg_swipeHoriz : public eng::Component {
  ENG_COMPONENT(mg_swipeHoriz)
 public:
  static inline bool locked = false;
  static inline bool auto_ = false;
  static inline bool prstDole = false;

  static constexpr float kVerticalBound = 0.85f;

  bool lockFree = false, vertical = false, invert = false;
  std::shared_ptr<eng::AudioClip> on, off;
  bool done = false;
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};

  void OnTouchDown();
  void OnTouchUp();
  void LockState();
  void PrstGore() {}
  void leave();
  void apply();
  void refuse() { mech::oneShot(aud_.get(), off); }

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine settle(bool value);
  mech::Lookups look_{this};
  eng::Ref<eng::Animation> anim_;
  eng::Ref<eng::AudioSource> aud_;
};

class kalasLock : public eng::Component {
  ENG_COMPONENT(kalasLock)
 public:
  static inline bool locked = false;  // safe
  static inline bool auto_ = false;   // automatic
  static inline bool semi = false;    // semi-automatic
  static inline bool down = false;    // a touch began and has not yet made a step
  static inline bool prstDole = false;

  bool lockFree = false;
  std::shared_ptr<eng::AudioClip> on, off;
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};

  void OnTouchDown();
  void OnTouchUp();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  static eng::OpTable MakeOps();

 private:
  void step();
  void move(const char* state, const char* trace);
  void refuse(const char* trace);
  mech::Lookups look_{this};
  eng::Ref<eng::AudioSource> zvuk_;
};
