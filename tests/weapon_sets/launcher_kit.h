// The launchers shown at their catalogue rows in the real gun view (the
// rocket launcher at row 10, the M16 with its grenade launcher at row 8) and
// worked as a player works them: a round lying by the gun carried by a
// finger into the launcher or elsewhere, the triggers pressed, the breech
// swiped.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/renderer.h"
#include "shell/init_script_global_var.h"
#include "tests/weapon_sets/sets_kit.h"

namespace kit {

inline constexpr int kRocketRow = 10, kM16Row = 8;
inline const std::string kRocket = "bz_011_bulletB(Clone)";
inline const std::string kGrenade = "m16_016_grenade(Clone)";

class Launcher : public SetWeapon {
 public:
  void showRow(int row) {
    start();
    showBound(row);
  }
  // A finger on a round, carried over `frames` frames onto an object (its
  // collider's centre) or by an offset in pixels, then lifted.
  void carry(const std::string& round, const std::string& onto, int frames = 12) {
    d.drag({at(round), at(onto)}, frames);
  }
  void carryBy(const std::string& round, glm::vec2 pixels, int frames = 12) {
    d.drag({at(round), at(round) + pixels}, frames);
  }
  // A press on a trigger held for a while, then released.
  void pull(const std::string& trigger, double seconds = 0.05) {
    d.pressOn(trigger);
    d.seconds(seconds);
    d.release();
    d.frame();
  }
  bool exists(const std::string& name) { return d.find(name) != nullptr; }
  bool shown(const std::string& name) {
    auto* r = d.require(name).GetComponent<eng::SpriteRenderer>();
    return r && r->enabled();
  }
  bool touchable(const std::string& name) {
    auto* c = d.require(name).GetComponent<eng::BoxCollider>();
    return c && c->enabled();
  }
  // A second finger on a tool button, held for a frame and lifted.
  void secondFingerOnButton(int k) {
    d.press(d.screenPointOf(button(k)), 1);
    d.frame();
    d.release(1);
    d.frame();
  }
  int shotsCounted() { return _initScript_globalVar::ukupno_metaka; }
};

struct LauncherTest : ::testing::Test, Launcher {};

}  // namespace kit
