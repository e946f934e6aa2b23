// The feed cover of machine-gun set A: opened to put a belt in or take it
// out, closed to charge and fire. A swipe on it (right or up opens, left or
// down closes) or tool button 3 ("LockState") works it; its own sound's
// pitch tells opening, closing and a refusal apart. Every close shakes the
// weapon a moment later, and opening it is where the set asks for an
// interstitial after four belts' worth of shots. The set's lever also
// writes its flag.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

class shakeRotate;

class PanelUp_MG : public eng::Component {
  ENG_COMPONENT(PanelUp_MG)
 public:
  static inline bool panelOpen = false;

  // ---- set on the template ----
  std::shared_ptr<eng::AudioClip> on, on2;  // the closing click at creation; the latch of the shake

  // ---- state ----
  bool OnClick = false;  // worked by the button: its release reads no swipe
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};

  void OnTouchDown();
  void OnTouchUp();
  void LockState();

  void Start() override;
  static eng::OpTable MakeOps();

 private:
  // How a step reached the cover, for the log of the advertisement check.
  enum class Way { Button, SwipeRight, SwipeUp };
  void open(Way way);
  void close();
  void refuse();
  eng::Routine ClosePanel();
  eng::Routine Shake();

  mech::Lookups look_{this};
  eng::Ref<shakeRotate> scripta_;
  eng::Ref<eng::Animation> anim_;
  eng::Ref<eng::AudioSource> aud_, buttAud_;
};
