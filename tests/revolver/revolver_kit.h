// A revolver shown in the real gun view and worked as a player works it:
// fingers on its parts, the tool buttons, frames at 60 a second. What the
// tests read is what the player sees and hears: the counter, the diagram's
// rounds and struck primers, the sounds, the clips and states played.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/weapons/revolvers.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/time.h"
#include "revolver/full/guncontrol.h"
#include "tests/mechanism/weapon_kit.h"

namespace kit {

class Revolver : public Weapon {
 public:
  // A revolver row's place in the carousel, whose buttons (1, 2, 3, 5, 6)
  // the revolvers answer.
  static constexpr int kRow = 7;
  // A model of the game's table, by name.
  void showRevolver(const std::string& name) {
    const size_t from = eng::Log::entries().size();
    showTemplate("Weapons/Revolver/" + name, kRow);
    EXPECT_EQ(faultsSince(from), "") << name << " is shown without a fault";
  }
  // A model of the test's own, registered under "Weapons/Test/" + its name.
  void showModel(const content::weapons::RevolverModel& m) {
    start();
    const std::string path = std::string("Weapons/Test/") + m.name;
    d.engine().registerTemplate(path, [m] { return content::weapons::buildRevolver(m); });
    view().oruzja[kRow] = path;
    const size_t from = eng::Log::entries().size();
    showBound(kRow);
    EXPECT_EQ(faultsSince(from), "") << m.name << " is shown without a fault";
  }
  // The warnings, errors and exceptions logged from entry `from` on.
  static std::string faultsSince(size_t from) {
    std::string out;
    const auto& log = eng::Log::entries();
    for (size_t i = from; i < log.size(); ++i)
      if (log[i].type != eng::LogType::Log) out += log[i].message + "\n";
    return out;
  }

  // ---- the chamber model, by code ----
  static int state(int chamber) { return guncontrol::bulletState(chamber); }
  static int angle() { return guncontrol::metakid; }
  guncontrol& control() { return d.require(guncontrol::kObject).RequireComponent<guncontrol>(); }
  // A request held for one frame, then the frames the controller needs.
  void request(bool& flag, int framesAfter = 2) {
    flag = true;
    d.frame();
    flag = false;
    d.frames(framesAfter);
  }
  void loadOne() { request(guncontrol::metakplustrig); }
  // Every chamber loaded; a single action's through the gate, each chamber
  // turned to it in turn, and chamber 1 under the hammer after.
  void loadAll() {
    if (!control().singleShot) {
      for (int k = 0; k < control().bulletnumberInt; ++k) loadOne();
      return;
    }
    for (int gate : {330, 30, 90, 150, 210, 270}) {
      guncontrol::metakid = gate;
      loadOne();
    }
    guncontrol::metakid = 60;
  }

  // ---- what the player sees ----
  bool shown(const std::string& object) {
    eng::Object* o = d.find(object);
    auto* r = o ? o->GetComponent<eng::SpriteRenderer>() : nullptr;
    return r && r->enabled();
  }
  eng::Color colourOf(const std::string& object) {
    return d.require(object).RequireComponent<eng::SpriteRenderer>().color();
  }
  // What the diagram shows of chamber n: "empty", "round" or "spent".
  std::string diagram(int n) {
    const std::string k = std::to_string(n);
    if (!shown("metak" + k)) return "empty";
    return shown("buletUsed" + k) ? "spent" : "round";
  }
  // Game seconds from now until `happened` holds (checked after each frame),
  // or -1 within `limit`.
  double secondsUntil(const std::function<bool()>& happened, double limit = 3) {
    const double from = eng::Time::time();
    while (eng::Time::time() - from < limit) {
      d.frame();
      if (happened()) return eng::Time::time() - from;
    }
    return -1;
  }
};

struct RevolverTest : ::testing::Test, Revolver {};

}  // namespace kit
