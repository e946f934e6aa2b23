// Hints and touch proxies of the gun view: the shake-the-phone hint, the
// hand hint, a second collider that works the magazine, and a swipe logger.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/engine.h"

// Plays "ShakePhAnim" at 0.9 s and 2.7 s, and is gone at 4.4 s.
class shakeAnimScr : public eng::Component {
  ENG_COMPONENT(shakeAnimScr)
 public:
  void Start() override;

 private:
  eng::Routine shake();
};

// Gone after 0.7 s (single shot) or 1.8 s.
class help : public eng::Component {
  ENG_COMPONENT(help)
 public:
  explicit help(bool singleShot_ = false) : singleShot(singleShot_) {}
  bool singleShot;
  void Start() override;
  static eng::OpTable MakeOps() { return {{"startHelp", &help::startHelp}}; }

 private:
  eng::Routine startHelp();
};

// Forwards the touches on its collider to the magazine "clip".
class pozoviSarzer : public eng::Component {
  ENG_COMPONENT(pozoviSarzer)
 public:
  eng::Ref<eng::Object> Sarzer;
  void Start() override { Sarzer = eng::Find("clip"); }
  // What the magazine's class answers the touches with.
  static constexpr std::string_view kMagazinePress = "SarzerF", kMagazineRelease = "CallMouseUp";
  void OnTouchDown() { forward(kMagazinePress); }
  void OnTouchUp() { forward(kMagazineRelease); }
  static eng::OpTable MakeOps() {
    return {{"OnTouchDown", &pozoviSarzer::OnTouchDown}, {"OnTouchUp", &pozoviSarzer::OnTouchUp}};
  }
  static eng::OpUses MakeUses() {
    return {.messages = {{"clip", kMagazinePress}, {"clip", kMagazineRelease}}};
  }

 private:
  void forward(std::string_view op);
};

// Writes the direction of each swipe of the first touch to the log.
class swipe_detection : public eng::Component {
  ENG_COMPONENT(swipe_detection)
 public:
  float minSwipeDistY = 50, minSwipeDistX = 50;  // pixels
  glm::vec2 startPos{0.f};
  void Update() override;
};
