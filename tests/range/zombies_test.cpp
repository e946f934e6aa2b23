/*
 * Takes one zombie through its life by hand: the walk to its start, the approach, the end, a start
 * on the lowest line and a shot.
 */
#include <gtest/gtest.h>

#include "arcade_kit.h"
#include "range/zombies.h"

using namespace eng;

namespace {

using Zombies = kit::Arcade;

TEST_F(Zombies, AZombieWalksToItsStartThenComesNearGrowingAndIsGone) {
  startMode(range::kZombies);
  auto& spawner = *range().gameObject().GetComponent<ZombieSpawner>();
  // The spawner's routines would otherwise go on running beside the zombie under test.
  spawner.StopAllRoutines();
  auto& z = *spawner.zombies[0]->GetComponent<ZombieScript>();
  z.gameObject().SetActive(true);
  // It walks from (-2, 0.3) to (-1, 0.3), then on to (0, -0.7), at 0.5 a second.
  z.InitializeZombie(-2, 0.3f, -1, 0.3f, 0, -0.7f, 0.5f, 2);
  EXPECT_NEAR(z.gameObject().position().x, -2, 0.01f) << "at its off point, a first step taken";
  EXPECT_EQ(z.gameObject().position().y, 0.3f);
  EXPECT_EQ(z.gameObject().localScale().x, 1.f);
  EXPECT_EQ(z.value, z.HP);
  EXPECT_FLOAT_EQ(z.scalingSpeed, 0.35f * 0.5f);

  d.seconds(2);  // one unit at 0.5 a second: at its start
  EXPECT_NEAR(z.gameObject().position().x, -1, 0.02f);
  EXPECT_NEAR(z.gameObject().localScale().x, 1, 0.02f) << "it grows only as it comes near";
  d.seconds(1);
  EXPECT_GT(z.gameObject().localScale().x, 1.1f);
  EXPECT_LT(z.gameObject().position().y, 0.3f);
  // The approach is about 1.41 units long, so it takes some 2.8 seconds; by now 3 have passed
  // since its start.
  d.seconds(2);
  EXPECT_FALSE(z.gameObject().activeSelf()) << "gone at its end";

  // One that starts on the lowest line is nearer, and larger.
  z.gameObject().SetActive(true);
  z.InitializeZombie(0, -1, 0, -1, 0, -1.2f, 0.5f, 2);
  EXPECT_EQ(z.gameObject().localScale().x, 1.25f);

  // Shot down, it stops where it is.
  z.HP = 1;
  z.ReduceHP();
  EXPECT_FALSE(z.gameObject().activeSelf());
  EXPECT_EQ(z.runningRoutines(), 0u);
  EXPECT_EQ(score(), z.value);
}

}  // namespace
