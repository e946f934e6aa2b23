// The safety and fire selector of machine-gun set A, on "lock": the design
// of the modular set's lever with its own flags, settling at the end of the
// frame, a haptic pulse to "clip" with each move, the feed cover instead of
// the dust cover, and button 3 working the safety alone.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "mechanism/part_kit.h"

class swipeHoriz_MG : public eng::Component {
  ENG_COMPONENT(swipeHoriz_MG)
 public:
  static inline bool locked = false;
  static inline bool auto_ = false;
  static inline bool fAutob = false;
  static inline bool prstDole = false;

  static constexpr float kVerticalBound = 0.88f;

  bool lockFree = false, threeStates = false, xm8 = false, vertical = false, invert = false;
  bool openPanel = false, zoomLock = false;
  glm::vec3 movePosOnZoom{0.f}, movePosOnZoom43{0.f};
  std::shared_ptr<eng::AudioClip> on, off, lockedsnd;
  bool done = false, OnClick = false;
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};

  void OnTouchDown();
  void OnTouchUp();
  void LockState();
  void lockedOff();
  void LockedOn();
  void FullAuto();
  void leave() { lockedOff(); }
  void apply() { LockedOn(); }
  void refuse();
  void toFull();
  void fullToSemi();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine DoneTrue();
  eng::Routine DoneFalse();
  bool hammerHoldsIt();
  void haptics();
  void cover(bool open);

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> anim_;
  eng::Ref<eng::AudioSource> aud_;
};
