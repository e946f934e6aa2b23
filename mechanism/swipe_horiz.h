// The safety and fire selector of the modular part set, on "lock": a swipe
// over it or tool button 3 ("LockState") moves it. Two positions (safe and
// fire) or, with `threeStates`, safe, semi-automatic and full automatic.
// Its process-wide flags are the set's safety and fire mode, read by the
// universal trigger before every shot; a finger on it stops the trigger.
// It can also work the dust cover, lower the hammer when the safety goes
// on, refuse while an M1911-style hammer is down, and move the weapon in
// the zoomed view when the safety comes off.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "mechanism/part_kit.h"

class swipeHoriz : public eng::Component {
  ENG_COMPONENT(swipeHoriz)
 public:
  static inline bool locked = false;    // safety on
  static inline bool auto_ = false;     // the first firing position (semi-automatic on three positions)
  static inline bool fAutob = false;    // full automatic
  static inline bool prstDole = false;  // a finger is on the lever

  static constexpr float kVerticalBound = 0.89f;
  static constexpr double kSettle = 0.07;

  // ---- set on the template ----
  bool lockFree = false;
  bool threeStates = false;
  bool xm8 = false;
  bool vertical = false;
  bool invert = false;
  bool openPanel = false;  // the lever also works the dust cover
  bool zoomLock = false;
  glm::vec3 movePosOnZoom{0.f}, movePosOnZoom43{0.f};
  std::shared_ptr<eng::AudioClip> on, off, lockedsnd;

  // ---- state ----
  bool done = false;  // settled off safe (semi-automatic on three positions)
  bool OnClick = false;
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};

  void OnTouchDown();
  void OnTouchUp();
  void LockState();
  void lockedOff();
  void LockedOn();
  void FullAuto();
  // The moves of the swipe rules.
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
  eng::Routine PromeniPos();
  bool hammerHoldsIt();
  void decock();
  void cover(bool open, bool withSound);

  mech::Lookups look_{this};
  eng::Ref<eng::Animation> anim_;
  eng::Ref<eng::AudioSource> aud_;
};

// Moves "MasterParent_drag" to the lever's zoom place after 0.15 s: the wide
// place on screens of aspect 1.55 or more.
eng::Routine moveOnZoom(glm::vec3 wide, glm::vec3 narrow);
