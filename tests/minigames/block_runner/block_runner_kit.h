// The runner's scene on a landscape phone, one physics step a frame, and a
// player who taps to jump. A test may keep only some obstacles in the pool
// before the first frame places one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../minigame_kit.h"
#include "content/content.h"
#include "engine/collider2d.h"
#include "engine/rigidbody2d.h"
#include "engine/testing/driver.h"
#include "minigames/block_runner/block_runner_main.h"
#include "minigames/block_runner/block_runner_player.h"

namespace kit {

inline constexpr int kBlockRunner = 5;

class BlockRunnerStage {
 public:
  eng::TestDriver d{content::RegisterAll};

  BlockRunnerMain& game() { return *BlockRunnerMain::Instance; }
  eng::Object& block() { return *game().player; }
  BlockRunnerPlayer& runner() { return block().RequireComponent<BlockRunnerPlayer>(); }
  eng::Rigidbody2D& body() { return block().RequireComponent<eng::Rigidbody2D>(); }
  eng::Object& camera() { return game().gameObject(); }
  eng::Object& obstacle(const std::string& name) {
    for (auto& o : all_)
      if (o->name() == name) return *o;
    throw std::runtime_error("no obstacle " + name);
  }

  // The scene's first frame, with only these obstacles in the pool when given.
  void start(const std::vector<std::string>& pool = {}) {
    d.setDelta(0.02);
    d.setScreen(1920, 1080);
    d.load(kBlockRunner);
    all_ = game().obstacles;
    if (!pool.empty()) {
      std::vector<eng::Ref<eng::Object>> kept;
      for (const auto& name : pool) kept.emplace_back(&obstacle(name));
      game().obstacles = kept;
    }
    d.frame();
  }
  // The whole pool again, once the first obstacle is placed.
  void widenPool() { game().obstacles = all_; }
  void play() { d.clickUI("btn_play"); }
  // A tap anywhere: the press frame, then the release frame.
  void tap() {
    d.press({960, 700});
    d.frame();
    d.release();
    d.frame();
  }
  void jumpAt(float x) {
    while (block().position().x < x) d.frame();
    tap();
  }
  void back() { kit::back(d); }
  // A hazard put just ahead of the block.
  void hazardAhead() {
    eng::Object* h = eng::CreateObject("Death");
    h->setPosition(block().position() + glm::vec3(1.2f, 0, 0));
    h->AddComponent<eng::BoxCollider2D>()->setSize({0.4f, 3});
  }

  std::string text(const std::string& name) { return kit::text(name); }
  bool shown(const std::string& name) { return kit::shown(name); }
  size_t played(const std::string& clip) const { return kit::played(clip); }
  template <class F>
  bool until(F done, double seconds = 6) {
    return kit::until(d, done, seconds);
  }

 private:
  std::vector<eng::Ref<eng::Object>> all_;
};

}  // namespace kit
