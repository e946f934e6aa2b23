// The range's arcade modes as a player plays them: a mode button, a card,
// the aim mark steered onto a target with the stick, the fire button.
#pragma once

#include <string>

#include "engine/collider2d.h"
#include "engine/renderer.h"
#include "range/arcade_target.h"
#include "range/game_modes.h"
#include "range_kit.h"

namespace kit {

class ArcadeStage : public RangeStage {
 public:
  // The mode's button, then card k: the round starts at once, and the gun
  // comes up.
  void startMode(int mode, int card = 4) {
    tap(std::string("btn_mode_") + range::gameModeRow(mode)->name);
    chooseCard(card);
    gunUp();
  }
  eng::Object& aimMark() { return *range().aim; }
  glm::vec2 aimPoint() { return glm::vec2(aimMark().position()); }
  // Steers the aim mark with the stick toward a point of the world (or a
  // moving object) until it is there, at most maxFrames frames.
  bool steerTo(const std::function<glm::vec2()>& where, float within = 0.01f, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      glm::vec2 off = where() - aimPoint();
      if (glm::length(off) <= within) {
        stick({0, 0});
        return true;
      }
      stick(glm::length(off) > 0.05f ? glm::normalize(off) : off / 0.05f);
      d.frame();
    }
    stick({0, 0});
    return false;
  }
  bool steerOnto(eng::Object& target) {
    return steerTo([&] { return glm::vec2(target.position()); }, 0.01f);
  }
  void stick(glm::vec2 s) {
    d.setAxis("Horizontal", s.x);
    d.setAxis("Vertical", s.y);
  }
  // Presses FIRE once the gun may fire.
  void fire() {
    readyToFire();
    tap("btn_fire");
  }
  // Puts the aim mark on a point at once (where the stick would take it).
  void markAt(glm::vec2 at) {
    range().aimPos->setPosition({at.x, at.y, 0});
    aimMark().setPosition({at.x, at.y, 0});
  }
  // Aims the mark at a point and pulls the trigger (Space).
  void shootAt(glm::vec2 at) {
    readyToFire();
    markAt(at);
    pullTrigger();
  }
  // The first target of a class in view, waiting for one at most maxSeconds.
  template <class T>
  T* waitForTarget(double maxSeconds = 15) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
      for (T* t : targets<T>())
        if (t->gameObject().activeInHierarchy()) return t;
      d.frame();
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> targets() {
    std::vector<T*> out;
    for (eng::Object* root : d.engine().activeScene()->roots())
      for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
    return out;
  }
  template <class T>
  int shown() {
    int n = 0;
    for (T* t : targets<T>()) n += t->gameObject().activeInHierarchy();
    return n;
  }
  eng::Color colour(eng::Component& t) {
    return t.gameObject().RequireComponent<eng::SpriteRenderer>().color();
  }
  int score() { return std::stoi(text(range().scoreDisplay)); }
  int combo() { return std::stoi(text(range().comboDisplay)); }
};

struct Arcade : ::testing::Test, ArcadeStage {
  void SetUp() override { enter(); }
};

}  // namespace kit
