// The grenade lying beside the M16 through the gun view: dropped outside
// the launcher or into a shut breech it clicks and springs back; dropped
// into the open breech it loads, lies there 0.35 s later and is seen in the
// breech 0.647 s after the drop; tool button 5 loads it too, and clicks for
// a grenade already in or a case still in the breech.
#include <gtest/gtest.h>

#include "tests/weapon_sets/launcher_kit.h"
#include "weapon_sets/m16/m16_grenade_reload.h"

using namespace eng;
using kit::kGrenade;

namespace {

const std::string kShellPart = m16_grenade_reload::kShellPart;

struct Grenade : kit::GrenadeLauncherTest {};

TEST_F(Grenade, DroppedOutsideTheLauncherOrIntoAShutBreechItSpringsBack) {
  const glm::vec3 rest = d.require(kGrenade).position();
  for (bool intoTheZone : {false, true}) {
    clearRecords();
    if (intoTheZone)
      carry(kGrenade, kZone);
    else
      carryBy(kGrenade, {-300, 0});
    EXPECT_EQ(sounds("Locked", kGrenade), 1) << intoTheZone;
    EXPECT_EQ(plays("GranSpawn", kGrenade), 1) << intoTheZone;
    EXPECT_EQ(plays("GranUlazi", kGrenade), 0) << intoTheZone;
    d.seconds(0.3);
    EXPECT_NEAR(glm::distance(d.require(kGrenade).position(), rest), 0, 1e-3) << intoTheZone;
    EXPECT_FALSE(m16_grenade_script::granade_loaded);
  }
}

TEST_F(Grenade, DroppedIntoTheOpenBreechItLoadsAndIsSeenThere) {
  openBreech();
  clearRecords();
  carry(kGrenade, kZone);
  EXPECT_EQ(plays("GranUlazi", kGrenade), 1);
  EXPECT_EQ(sounds("Locked", kGrenade), 0);
  EXPECT_TRUE(m16_grenade_script::animRun);
  d.seconds(0.3);
  EXPECT_FALSE(m16_grenade_script::granade_loaded);
  d.seconds(0.07);  // 0.37 s after the drop
  EXPECT_TRUE(m16_grenade_script::granade_loaded);
  EXPECT_FALSE(m16_grenade_script::animRun);
  EXPECT_EQ(sounds("Grenade_In", kGrenade), 1) << "armed as it comes to rest";
  EXPECT_FALSE(touchable(kGrenade)) << "in the breech it is no longer picked up";
  EXPECT_FALSE(shown(kShellPart));
  d.seconds(0.23);  // 0.6 s after the drop
  EXPECT_FALSE(shown(kShellPart));
  d.seconds(0.07);  // 0.67 s
  EXPECT_TRUE(shown(kShellPart));
}

TEST_F(Grenade, ButtonFiveLoadsItAndClicksOnceItIsIn) {
  clearRecords();
  tapButton(5);
  EXPECT_EQ(sounds("Locked", kGrenade), 1) << "the breech is shut";
  EXPECT_EQ(plays("GranSpawn", kGrenade), 1);
  openBreech();
  clearRecords();
  tapButton(5);
  EXPECT_EQ(plays("GranUlazi2", kGrenade), 1);
  d.seconds(0.45);
  EXPECT_EQ(sounds("Grenade_In"), 0);
  d.seconds(0.1);
  EXPECT_EQ(sounds("Grenade_In", kGrenade), 1) << "0.5 s after the press";
  tapButton(5);
  EXPECT_EQ(sounds("Locked", kGrenade), 1);
  EXPECT_EQ(plays("GranUlazi2", kGrenade), 1) << "no second load";
}

TEST_F(Grenade, ButtonFiveClicksWhileTheCaseIsStillInTheBreech) {
  launchOne();
  d.seconds(1);
  clearRecords();
  tapButton(5);
  EXPECT_EQ(sounds("Locked", kGrenade), 1);
  EXPECT_EQ(plays("GranUlazi2"), 0);
}

}  // namespace
