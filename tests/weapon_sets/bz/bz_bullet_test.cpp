// The rocket lying below the launcher: dropped outside the tube it clicks
// and springs back, dropped into the tube it loads and the count reads 1/1
// at once, it can no longer be picked up once it lies in the tube, and it is
// armed when its sound comes; tool button 5 loads it too.
#include <gtest/gtest.h>

#include "tests/weapon_sets/launcher_kit.h"

using namespace eng;
using kit::kRocket;

namespace {

struct Rocket : kit::LauncherTest {
  void SetUp() override { showRow(kit::kRocketRow); }
};

TEST_F(Rocket, DroppedOutsideTheTubeClicksAndSpringsBackToItsPlace) {
  EXPECT_EQ(counter(), "0/1");
  const glm::vec3 rest = d.require(kRocket).position();
  clearRecords();
  carryBy(kRocket, {0, 150});
  EXPECT_EQ(sounds("Locked", kRocket), 1);
  EXPECT_EQ(plays("GranSpawn", kRocket), 1);
  EXPECT_EQ(plays("GranUlazi", kRocket), 0);
  d.seconds(0.3);
  EXPECT_NEAR(glm::distance(d.require(kRocket).position(), rest), 0, 1e-3);
  EXPECT_TRUE(touchable(kRocket)) << "it can be picked up again";
  EXPECT_EQ(counter(), "0/1");
  EXPECT_FALSE(bz_bullet::bz_loaded);
}

TEST_F(Rocket, DroppedIntoTheTubeLoadsAndIsArmedWhenItsSoundComes) {
  clearRecords();
  carry(kRocket, "bz_011_tube");
  EXPECT_EQ(counter(), "1/1") << "at once";
  EXPECT_EQ(plays("GranUlazi", kRocket), 1);
  EXPECT_EQ(sounds("Locked", kRocket), 0);
  EXPECT_TRUE(bz_bullet::animRun);
  d.seconds(0.37);
  EXPECT_TRUE(bz_bullet::granade_loaded);
  EXPECT_FALSE(bz_bullet::animRun);
  EXPECT_FALSE(touchable(kRocket)) << "in the tube it is no longer picked up";
  EXPECT_FALSE(bz_bullet::bz_loaded) << "not armed before its sound";
  EXPECT_EQ(sounds("RocketIn", kRocket), 0);
  d.seconds(0.15);
  EXPECT_TRUE(bz_bullet::bz_loaded);
  EXPECT_EQ(sounds("RocketIn", kRocket), 1);
  EXPECT_NEAR(d.require(kRocket).localPosition().x, 3.6f, 1e-3) << "its warhead stands out of the muzzle";
}

TEST_F(Rocket, ToolButtonFiveLoadsItAndThenOnlyClicks) {
  clearRecords();
  tapButton(5);
  EXPECT_EQ(plays("GranUlazi2", kRocket), 1);
  EXPECT_EQ(counter(), "1/1");
  d.seconds(0.5);
  EXPECT_FALSE(bz_bullet::bz_loaded);
  d.seconds(0.15);
  EXPECT_TRUE(bz_bullet::bz_loaded);
  tapButton(5);
  EXPECT_EQ(sounds("Locked", kRocket), 1);
  EXPECT_EQ(plays("GranUlazi2", kRocket), 1) << "no second load";
}

}  // namespace
