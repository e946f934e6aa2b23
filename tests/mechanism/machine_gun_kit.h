// A machine gun shown in the real gun view and worked as a player works it:
// the feed cover and the belt box by their tool buttons, the handle pulled
// by a finger along the receiver, the trigger held frame by frame. What the
// tests read is what the player and the host see and hear.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/renderer.h"
#include "shell/settings_flags.h"
#include "shell/stored_arrays.h"
#include "tests/mechanism/weapon_kit.h"

namespace kit {

class MachineGun : public Weapon {
 public:
  void showMachineGun(const std::string& name) { showTemplate("Weapons/MachineGun/" + name); }
  // Shown with the setting of unlimited rounds on.
  void showUnlimited(const std::string& name) {
    start();
    std::vector<bool> flags(Flag::kCount, false);
    flags[Flag::kUnlimitedAmmo] = true;
    StoredArrays::writeBools(kFlagsKey, flags);
    view().oruzja[0] = "Weapons/MachineGun/" + name;
    showBound(0);
  }

  // ---- the feed ----
  // Set A: the cover opened, the belt box put in, the cover closed again and
  // its shake let pass.
  void loadBelt() {
    tapButton(3);
    tapButton(4);
    tapButton(3);
    d.seconds(1.2);
  }
  // Set B: the box put in, its jolt let pass.
  void insertBox() {
    tapButton(4);
    d.seconds(0.7);
  }

  // ---- the handle ----
  // A finger on the handle drags it `units` along the receiver (negative is
  // back) and back again to `endAt`, a few pixels a frame, and lets go.
  void pullHandle(const std::string& handle, float units = -0.75f, float endAt = 0.05f, int frames = 30) {
    const glm::vec2 from = at(handle);
    const float ppu = pixelsPerUnit();
    d.drag({from, from + glm::vec2(units * ppu, 0), from + glm::vec2(endAt * ppu, 0)}, frames);
  }

  // ---- the trigger ----
  // Held for `frames` frames, the press frame included, then let go.
  void holdFire(int frames) {
    pressButton(1);
    d.frames(frames - 1);
    releaseButton();
  }
  // Held until the counter reads `target` (or `limit` frames pass); the
  // fire button stays down.
  void fireUntil(const std::string& target, int limit = 20000) {
    pressButton(1);
    for (int f = 0; counter() != target && f < limit; ++f) d.frame();
  }
  int shots() { return sounds("MgShot"); }
  int clicks() { return sounds("Locked"); }

  // ---- the belt ----
  bool beltShown(int k) { return spriteShown("MetakR" + std::to_string(k)); }
  int beltRoundsShown() {
    int n = 0;
    for (int k = 1; k <= 50; ++k) n += beltShown(k) ? 1 : 0;
    return n;
  }
  bool spriteShown(const std::string& object) {
    auto* r = d.require(object).GetComponent<eng::SpriteRenderer>();
    return r && r->visible();
  }
  float lastVolume(const std::string& clip) {
    float v = -1;
    for (const auto& e : d.engine().need<eng::AudioModule>().record())
      if (e.clip == clip) v = e.volume;
    return v;
  }
};

struct MachineGunTest : ::testing::Test, MachineGun {};

}  // namespace kit
