// The stick-bridge game's scene on a portrait phone, stepped at one physics
// step a frame, and a player who holds a finger down, lets go and taps.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../minigame_kit.h"
#include "content/content.h"
#include "engine/audio.h"
#include "engine/rigidbody2d.h"
#include "engine/testing/driver.h"
#include "minigames/stick_bridge/stick_bridge_script.h"

namespace kit {

inline constexpr int kStickBridge = 3;

class StickBridgeStage : public MiniGameStage {
 public:
  using S = StickBridgeScript;

  StickBridgeStage() : MiniGameStage(content::RegisterAll) { d.setDelta(0.02); }

  S& game() { return *S::Instance; }
  eng::Object& stick() { return *game().stick; }
  eng::Object& tip() { return *stick().child(0); }
  eng::Object& figure() { return *game().player; }
  eng::Object& cam() { return game().gameObject(); }
  eng::Object& next() { return *game()._nextPlatform; }
  float stickLength() { return stick().localScale().y * 0.01f; }
  float width(eng::Object& platform) { return platform.localScale().x * 0.01f; }

  // The scene's first frame, before its set-up is done.
  void load() {
    d.setScreen(1080, 1920);
    d.load(kStickBridge);
    d.frame();
  }
  void start() {
    load();
    d.seconds(0.2);
  }
  // Play, and the half second before the stick answers.
  void play() {
    start();
    d.clickUI("btn_play");
    d.seconds(0.55);
    d.engine().need<eng::AudioModule>().clearRecord();  // the menu-in clip is the stick's
  }
  // A press, the stick made long enough to end at x, and the release.
  void dropStickTo(float x) {
    d.press({540, 900});
    d.frames(2);
    glm::vec3 s = stick().localScale();
    stick().setLocalScale({s.x, (x - stick().position().x) / 0.01f, s.z});
    d.release();
    d.frames(2);
  }
  // Onto the platform ahead, away from its bonus mark.
  void dropOnPlatform() { dropStickTo(next().position().x + 0.3f * width(next())); }
  void dropOnBonus() { dropStickTo(next().position().x + 0.04f); }
  void tap() {
    d.press({540, 900});
    d.frame();
    d.release();
    d.frame();
  }
  bool flat() { return S::movePlayer; }
  bool flipped() { return figure().localRotation() != glm::quat(1, 0, 0, 0); }
};

}  // namespace kit
