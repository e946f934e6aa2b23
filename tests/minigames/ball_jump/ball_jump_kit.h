// Ball Jump's scene on a portrait phone, and a player who taps anywhere.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../minigame_kit.h"
#include "content/content.h"
#include "engine/camera.h"
#include "engine/rigidbody2d.h"
#include "engine/testing/driver.h"
#include "minigames/ball_jump/ball_jump_main.h"
#include "minigames/ball_jump/ball_jump_player.h"

namespace kit {

inline constexpr int kBallJump = 6;

class BallJumpStage : public MiniGameStage {
 public:
  BallJumpStage() : MiniGameStage(content::RegisterAll) {}

  BallJumpMain& game() { return *BallJumpMain::Instance; }
  eng::Object& ball() { return *game().player; }
  eng::Rigidbody2D& body() { return *ball().GetComponent<eng::Rigidbody2D>(); }
  BallJumpPlayer& player() { return *ball().GetComponent<BallJumpPlayer>(); }
  eng::Object& cam() { return game().gameObject(); }

  void start(int width = 1080, int height = 1920) {
    d.setScreen(width, height);
    d.load(kBallJump);
    d.frame();
    d.seconds(0.15);
  }
  void play() {
    start();
    d.clickUI("btn_play");
    d.frame();
  }
  // The ball held still where the test puts it, out of reach of walls and obstacles.
  void holdBall(glm::vec2 at) {
    ball().setPosition({at, 0});
    body().setVelocity({0, 0});
    body().setGravityScale(0);
  }
  void tap() {
    d.press({540, 900});
    d.frame();
    d.release();
    d.frame();
  }
};

}  // namespace kit
