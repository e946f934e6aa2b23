// The snake-and-blocks climber's scene on a portrait phone, and a player
// who steers with a finger held down.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../minigame_kit.h"
#include "content/content.h"
#include "engine/camera.h"
#include "engine/testing/driver.h"
#include "minigames/snake/snake_cam_control.h"
#include "minigames/snake/snake_control.h"

namespace kit {

inline constexpr int kSnake = 7;

class SnakeStage : public MiniGameStage {
 public:
  SnakeStage() : MiniGameStage(content::RegisterAll) {}

  SnakeCamControl& game() { return *SnakeCamControl::Instance; }
  eng::Object& head() { return *game().snakeHead; }
  SnakeControl& control() { return *head().GetComponent<SnakeControl>(); }
  eng::Object& container() { return *head().parent(); }
  size_t parts() { return container().childCount(); }  // the head and its segments
  eng::Camera& camera() { return *eng::Camera::main(); }

  void start() {
    d.setScreen(1080, 1920);
    d.load(kSnake);
    d.frame();
    d.seconds(0.15);
  }
  void play() {
    start();
    d.clickUI("btn_play");
    d.frame();
  }
  // The row placed last, and its block in a column.
  eng::Object& row() {
    int n = static_cast<int>(game().blocksGroups.size());
    return *game().blocksGroups[static_cast<size_t>((game().blockCtrl + n - 1) % n)];
  }
  eng::Object& block(size_t column) { return *row().child(column); }
  void setBlock(size_t column, int value) {
    block(column).setName(std::to_string(value));
    block(column).child(0)->GetComponent<eng::TextMesh>()->setText(std::to_string(value));
  }
  // Puts the head just under a block of the row, so that it runs into it on the next frames.
  void headUnder(size_t column) {
    glm::vec3 b = block(column).position();
    control().posy = b.y - 1.2f;
    head().setPosition({b.x, control().posy, 0});
    for (auto& ball : game().eatables) ball->SetActive(false);
  }
  // A ball of that name just ahead of the climbing head.
  eng::Object& ballAhead(const std::string& name) {
    eng::Object& ball = *game().eatables[0];
    ball.setName(name);
    ball.SetActive(true);
    ball.setPosition(head().position() + glm::vec3(0, 0.8f, 0));
    return ball;
  }
  void withSegments(int n) {
    while (static_cast<int>(parts()) - 1 > n) {
      eng::Destroy(container().child(parts() - 1));
      d.frame();
    }
  }
  std::string lives() { return game().lifesDisplay->text(); }
};

}  // namespace kit
