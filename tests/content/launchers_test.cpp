// The launchers' models as a player's fingers meet them: on a 1920 x 1080
// screen every part a finger works on the rocket launcher and on the M16
// with its grenade launcher (the triggers, the breech, the rocket and the
// grenade lying beside them) is at least 48 pixels across.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/weapon_catalogue.h"
#include "tests/mechanism/weapon_kit.h"

using namespace eng;

namespace {

struct Launchers : kit::WeaponTest {};

TEST_F(Launchers, EveryTouchPartIsBigEnoughForAFinger) {
  struct Row {
    int row;
    std::vector<std::string> mustHave;
  };
  const Row rows[] = {{10, {"bz_011_trigger", "bz_011_bulletB(Clone)"}},
                      {8, {"rel_part", "grenade_trigger", "m16_016_grenade(Clone)"}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(catalogue::titleKey(r.row));
    start();
    d.setScreen(1920, 1080);
    showBound(r.row);
    d.frame();
    const auto parts = touchParts();
    for (const auto& p : parts) {
      EXPECT_GE(p.hi.x - p.lo.x, 48.f) << p.object->name();
      EXPECT_GE(p.hi.y - p.lo.y, 48.f) << p.object->name();
    }
    for (const std::string& name : r.mustHave)
      EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [&](const auto& p) {
        return p.object->name() == name;
      })) << name;
  }
}

}  // namespace
