// The belt box of machine-gun set A, on "clip": in or out, worked only with
// the feed cover open, by a vertical swipe on it (up puts it in, down takes
// it out) or by tool button 4 ("SarzerF", which toggles it). A box put into
// an empty gun fills it to the capacity, and jolts the weapon; a belt of a
// charged gun with 10 rounds or fewer left stays in; taking the belt out
// always un-charges the gun, and a belt whose round was not chambered is
// empty when it comes out.
#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class shakeRotate;

class clip_script_MG : public eng::Component {
  ENG_COMPONENT(clip_script_MG)
 public:
  // ---- process-wide ----
  static inline bool clip = false;      // the belt box is in
  static inline bool prstDole = false;  // a finger is on the box

  // ---- set on the template ----
  std::shared_ptr<eng::AudioClip> clip_in, clip_out, off;
  bool gatling = false;  // a rotary gun: no jolt; taking the belt out redraws it and empties the gun
  bool plocica = false;  // the weapon has a feed cover
  bool naKlik = false;   // on a button: a press records no place

  // ---- state ----
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};
  bool OnClick = false;  // the box was worked by the button: its release reads no swipe

  void OnTouchDown();
  void OnTouchUp() { CallMouseUp(); }
  void CallMouseUp();
  void SarzerF();
  void SarzerGore();
  void SarzerDole();
  // The haptic pulse the lever sends with each move; the box has no motor.
  void HapticsOn(int) {}

  void Start() override;
  void OnDisable() override { prstDole = false; }
  void OnDestroy() override { prstDole = false; }
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  eng::Routine Shake();
  void SpustiRedenik();
  bool removalRefused() const;

  mech::Lookups look_{this};
  eng::Ref<shakeRotate> scripta_;
  eng::Ref<eng::Animator> animator_;
  eng::Ref<eng::AudioSource> aud_;
};
