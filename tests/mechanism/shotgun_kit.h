// A shotgun of the shotgun set shown in the real gun view and worked as a
// player works it: the gate swiped open, shells dragged into the loading
// port, the pump dragged back and forth, the trigger and the buttons
// pressed, the phone jerked.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "mechanism/shotgun/gizmo_shotgun.h"
#include "mechanism/shotgun/shotguntrigger.h"
#include "mechanism/shotgun/sp_clip_button.h"
#include "mechanism/shotgun/swipe_lock_shotgun.h"
#include "weapon_kit.h"
#include "weapon_kit/bullets_no.h"

namespace kit {

class Shotgun : public Weapon {
 public:
  // Shown at catalogue position 0, every button its parts are bound to shown.
  void showShotgun(const std::string& name) {
    showTemplate("Weapons/Shotgun/" + name);
    eng::Object& bar = d.require("panel_gun_menu");
    for (int k = 1; k <= 9; ++k) {
      eng::Object* b = bar.findChild(button(k));
      b->SetActive(static_cast<bool>(b->RequireComponent<_toolScript_ButtonsReflection>().button));
    }
    d.seconds(0.5);
  }
  // A finger from `part` through these offsets from where it went down
  // (pixels), a frame a step of about `step` pixels, held `rest` frames at
  // the end, then lifted.
  void fingerAlong(const std::string& part, std::vector<glm::vec2> offsets, float step = 6, int rest = 0) {
    const glm::vec2 start = at(part);
    glm::vec2 p = start;
    d.press(p);
    d.frame();
    for (glm::vec2 o : offsets) {
      const glm::vec2 from = p, to = start + o;
      const int n = std::max(1, static_cast<int>(glm::length(to - from) / step));
      for (int i = 1; i <= n; ++i) {
        p = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(n));
        d.move(p);
        d.frame();
      }
    }
    d.frames(rest);
    d.release();
    d.frame();
  }
  // A shell dragged from its place into the loading port and let go there.
  void dropShell() {
    glm::vec2 from = at("LooseShell"), to = at("LoadingPort");
    fingerAlong("LooseShell", {to - from}, 12, 3);
  }
  // Each shell back at its place (1.2 s on a lever gun) before the next.
  void loadShells(int n) {
    for (int i = 0; i < n; ++i) {
      dropShell();
      d.seconds(1.3);
    }
  }
  // The pump dragged back past its rear limit and home again, in steps.
  void pump() {
    float u = pixelsPerUnit();
    fingerAlong("rel_button", {{-0.7f * u, 0}, {0.1f * u, 0}}, 4);
    d.seconds(0.9);
  }
  void pullTrigger(int heldFrames = 2) {
    tapButton(1, heldFrames);
    d.seconds(0.3);
  }
  int count() { return bulletsNo::Bullets; }
  void safetyOff() {
    tapButton(3);
    d.seconds(0.3);
  }
  // The pump gun with `shells` in its tube, its gate closed, its safety
  // off, nothing chambered; what was heard and played so far forgotten.
  void loadedPump(int shells) {
    showShotgun("PumpShotgun");
    openGate();
    loadShells(shells);
    closeGate();
    safetyOff();
    clearRecords();
  }
  // Ready to fire: a shell chambered.
  void readyPump(int shells) {
    loadedPump(shells);
    pump();
  }
  // The game time until `what` holds, stepping frames (at most `limit` s).
  template <class What>
  double secondsUntil(What what, double limit = 5) {
    const double from = eng::Time::time();
    while (!what() && eng::Time::time() - from < limit) d.frame();
    return eng::Time::time() - from;
  }
};

struct ShotgunTest : ::testing::Test, Shotgun {};

}  // namespace kit
