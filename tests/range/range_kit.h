// The real shooting range scene, entered as the game enters it (after the
// loader scene, whose advertising facade and game-mode state live on), and
// the player's steps through it: a card, a level, the briefing, aiming and
// shooting, the results.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "content/content.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/network.h"
#include "engine/physics2d.h"
#include "engine/testing/driver.h"
#include "range/breath_bar_script.h"
#include "range/gun_script.h"
#include "range/level_manager_script.h"
#include "range/ui_script.h"
#include "services/host_names.h"

namespace kit {

class RangeStage {
 public:
  eng::TestDriver d{content::RegisterAll};
  eng::FakeNetwork* network = nullptr;

  // Into the range from the loader scene; the level file is the built-in
  // one unless a server is set before.
  void enter() {
    network = &d.engine().need<eng::Network>().use<eng::FakeNetwork>();
    d.load(content::kLoaderScene);
    d.engine().loadSceneNow(content::kRangeScene);
    d.frame();
  }
  LevelManagerScript& range() { return *LevelManagerScript::Instance; }
  bool shows(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
  eng::Object& object(const std::string& name) { return d.require(name); }
  std::string text(const eng::Ref<eng::Text>& t) { return t ? t->text : "<none>"; }

  void tap(const std::string& name) { d.clickUI(name); }
  void key(std::string_view k) {
    d.keyDown(k);
    d.frame();
    d.keyUp(k);
    d.frame();
  }
  // Browses to card k from the card on show and presses it.
  void chooseCard(int k) {
    for (int guard = 0; UIScript::weaponID != k && guard < 20; ++guard) tap("btn_next");
    tap("Card" + std::to_string(k));
  }
  // Presses a level's row on the list (scrolled to it first).
  void chooseLevel(int n) {
    eng::Object& row = object("Level" + std::to_string(n + 1));
    auto* content = row.parent()->GetComponent<eng::RectTransform>();
    content->setAnchoredPosition({0, 156.5f * static_cast<float>(n / 5)});
    d.frame();
    tap(row.name());
  }
  // The round starts and the gun is up, ready to fire.
  void start() {
    tap("btn_start");
    gunUp();
  }
  void gunUp() {
    for (int i = 0; i < 240 && !(range().gunScript && range().gunScript->startReloadFinished); ++i) d.frame();
    ASSERT_TRUE(range().gunScript && range().gunScript->startReloadFinished) << "the gun never came up";
  }
  // Waits for the reload under way to end.
  void reloaded() {
    for (int i = 0; i < 600 && !range().reloadButton->interactable; ++i) d.frame();
    ASSERT_TRUE(range().reloadButton->interactable) << "the reload never ended";
  }
  // From the weapon menu straight into a round of card k, level n.
  void play(int card, int level) {
    chooseCard(card);
    chooseLevel(level);
    start();
  }
  void openLevel(int card, int level) {
    d.store().setInt("gun" + std::to_string(card) + "level" + std::to_string(level), 1);
  }

  // ---- aiming ----
  // No more breaths sway the gun.
  void holdBreath() {
    eng::Object* breath = range().breathBar->child(0);
    breath->RequireComponent<eng::Animator>().setEnabled(false);
    breath->RequireComponent<BreathBarScript>().StopSway();
  }
  eng::Object& gun() { return *range().gun; }
  glm::vec2 tip() { return glm::vec2(range().gunBarrel->position()); }
  eng::Bounds2D targetBounds() { return range().precisionTarget->GetComponent<eng::Collider2D>()->bounds(); }
  // Holds the gun so that its sight is at a point of the world.
  void aimAt(glm::vec2 at) {
    glm::vec2 d2 = at - tip();
    gun().translate({d2.x, d2.y, 0}, true);
  }
  // Aims and pulls the trigger (Space), waiting for the gun to be ready first.
  void fireAt(glm::vec2 at) {
    readyToFire();
    aimAt(at);
    pullTrigger();
  }
  void readyToFire() {
    for (int i = 0; i < 600 && !range().canFire; ++i) d.frame();
  }
  void pullTrigger() {
    d.keyDown(eng::Key::Space);
    d.frame();
    d.keyUp(eng::Key::Space);
    d.frame();
  }
  glm::vec2 centre() { return targetBounds().center; }
  // A point off the target's centre by a fraction of its half width.
  glm::vec2 off(float fraction) { return centre() + glm::vec2(fraction * targetBounds().extents.x, 0); }
  // Fires every shot left at a spot and waits for the results.
  void shootRound(glm::vec2 (RangeStage::*spot)(), int shots) {
    for (int i = 0; i < shots; ++i) fireAt((this->*spot)());
    d.seconds(0.5);
  }

  size_t plays(const std::string& clip) {
    size_t n = 0;
    for (const auto& e : d.engine().need<eng::AudioModule>().record())
      if (e.clip == clip && e.kind != eng::AudioKind::Stop) ++n;
    return n;
  }
  std::vector<std::string> flurry() {
    std::vector<std::string> out;
    for (const auto& c : d.host().callsOf(host_method::callFlurry)) out.push_back(c.arg.value_or("<none>"));
    return out;
  }
};

struct Range : ::testing::Test, RangeStage {
  void SetUp() override { enter(); }
};

// Transfers take real time on the web worker: frames are stepped with short
// sleeps until `done` holds, at most maxFrames of them.
inline bool settle(eng::TestDriver& d, const std::function<bool()>& done, int maxFrames = 600) {
  for (int i = 0; i < maxFrames && !done(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    d.frame();
  }
  return done();
}

}  // namespace kit
