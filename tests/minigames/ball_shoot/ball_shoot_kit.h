// Ball Shoot's scene on a portrait phone, and a player who aims by pulling
// back from a point and letting go.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../minigame_kit.h"
#include "content/content.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/rigidbody2d.h"
#include "engine/testing/driver.h"
#include "minigames/ball_shoot/ball_shoot_main.h"
#include "minigames/ball_shoot/cannon_script.h"

namespace kit {

inline constexpr int kBallShoot = 4;

class BallShootStage : public MiniGameStage {
 public:
  BallShootStage() : MiniGameStage(content::RegisterAll) {}

  BallShootMain& game() { return *BallShootMain::Instance; }
  eng::Object& cannon(int n) { return d.require("Cannon" + std::to_string(n)); }
  eng::Object& ball() { return *game().ball; }
  eng::Camera& camera() { return *eng::Camera::main(); }

  void start() {
    d.setScreen(1080, 1920);
    d.load(kBallShoot);
    d.frame();
  }
  // The start menu's play button, and the moment aiming opens.
  void play() {
    d.seconds(0.15);
    d.clickUI("btn_play");
    d.seconds(0.15);
  }

  glm::vec2 screenOf(glm::vec3 world) { return glm::vec2(camera().worldToScreenPoint(world)); }
  // A press, a pull that asks for this push, a frame held there.
  void aim(glm::vec2 push) {
    glm::vec3 from = camera().gameObject().position() + glm::vec3(1, -4, 10);
    glm::vec2 pull = glm::vec2(0.5f, 1.5f) - push / 3.f;  // the anchor lies off the press
    d.press(screenOf(from));
    d.frame();
    d.move(screenOf(from + glm::vec3(pull, 0)));
    d.frame();
  }
  void shoot(glm::vec2 push) {
    aim(push);
    d.release();
    d.frame();
  }
  // The push that drops the ball from where it waits into the other cannon's catcher.
  glm::vec2 pushInto(int n) {
    glm::vec3 from = ball().position();
    glm::vec3 to = cannon(n).position() + glm::vec3(0, -0.9f + 0.075f + 0.25f, 0);
    float g = 9.81f, dy = to.y - from.y;
    float vy = std::sqrt(2 * g * (std::max(dy, 0.f) + 1.5f));
    float t = (vy + std::sqrt(vy * vy - 2 * g * dy)) / g;
    return {(to.x - from.x) / t, vy};
  }
};

}  // namespace kit
