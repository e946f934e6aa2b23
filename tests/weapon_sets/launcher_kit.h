// The launchers shown at their catalogue rows in the real gun view (the
// rocket launcher at row 10, the M16 with its grenade launcher at row 8) and
// worked as a player works them: a round lying by the gun carried by a
// finger into the launcher or elsewhere, the triggers pressed, the breech
// swiped.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/renderer.h"
#include "shell/init_script_global_var.h"
#include "shell/settings_flags.h"
#include "shell/stored_arrays.h"
#include "tests/weapon_sets/sets_kit.h"
#include "weapon_sets/m16/m16_grenade_reload.h"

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
  // The row shown again with the setting to vibrate on each shot stored.
  void showRowVibrating(int row) {
    std::vector<bool> flags(Flag::kCount, false);
    flags[Flag::kVibrate] = true;
    StoredArrays::writeBools(kFlagsKey, flags);
    showRow(row);
  }
};

struct LauncherTest : ::testing::Test, Launcher {};

// The M16 at its row, its grenade launcher worked by swipes on the breech,
// the grenade carried into it and the launcher's trigger.
class GrenadeLauncher : public Launcher {
 public:
  static inline const std::string kBreech = "rel_part", kLauncherTrigger = "grenade_trigger",
                                  kZone = "GrenadeZone";
  void openBreech() {
    swipe(kBreech, {200, 0});
    d.frame();
  }
  void closeBreech() {
    swipe(kBreech, {-200, 0});
    d.frame();
  }
  // Carried into the open breech, and in it and armed.
  void loadGrenade() {
    carry(kGrenade, kZone);
    d.seconds(0.7);
  }
  // A grenade loaded into the breech (opened first when it is shut), the
  // breech closed and the launcher's trigger pulled: the grenade is on its
  // way 0.41 s after the pull.
  void launchOne() {
    if (!m16_grenade_reload::m16_grenade_reloaded) openBreech();
    loadGrenade();
    closeBreech();
    pull(kLauncherTrigger);
  }
};

struct GrenadeLauncherTest : ::testing::Test, GrenadeLauncher {
  void SetUp() override { showRow(kM16Row); }
};

}  // namespace kit
