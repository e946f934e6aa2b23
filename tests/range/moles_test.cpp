/*
 * Drives the mole mode frame by frame and reads positions, active flags and the score. The first
 * test follows one mole up and down, then shoots another. The second holds the moles up by hand,
 * so that a wave has to wait until one is free.
 */
#include <gtest/gtest.h>

#include "arcade_kit.h"
#include "range/moles.h"

using namespace eng;

namespace {

struct Moles : kit::Arcade {
  MoleManager& manager() { return *range().whackAMole->GetComponent<MoleManager>(); }
  int up() {
    int n = 0;
    for (const auto& m : manager().moles) n += m->activeSelf();
    return n;
  }
};

TEST_F(Moles, AMoleComesUpWaitsGoesDownAndIsAlwaysWorthThree) {
  startMode(range::kMoles);
  EXPECT_TRUE(range().whackAMole->child(0)->activeSelf()) << "the ground shows";
  MoleScript* mole = waitForTarget<MoleScript>();
  ASSERT_TRUE(mole);
  EXPECT_EQ(mole->HP, 1);
  EXPECT_EQ(mole->value, 3);
  // The frame limit keeps a mole that never arrives from hanging the test: the exact check on the
  // height then fails.
  for (int i = 0; i < 120 && mole->gameObject().position().y < mole->upPos.y; ++i) d.frame();
  EXPECT_EQ(mole->gameObject().position().y, mole->upPos.y);
  for (int i = 0; i < 60 * 5 && mole->gameObject().activeSelf(); ++i) d.frame();
  EXPECT_FALSE(mole->gameObject().activeSelf()) << "down and gone";
  EXPECT_EQ(mole->gameObject().position().y, mole->initialPos.y);

  mole = waitForTarget<MoleScript>();
  ASSERT_TRUE(mole);
  // These two calls raise the combo and add no score, so the 9 below comes from the shot alone:
  // value 3 times combo 3.
  range().ChangeComboAndScore(1, 0);
  range().ChangeComboAndScore(1, 0);
  shootAt(glm::vec2(mole->gameObject().position()));
  EXPECT_FALSE(mole->gameObject().activeSelf());
  EXPECT_EQ(score(), 9) << "3 times the combo of 3";
}

TEST_F(Moles, AWaveWaitsWhileEveryMoleIsUp) {
  startMode(range::kMoles);
  manager().Clear();
  for (const auto& m : manager().moles) {
    m->SetActive(true);
    m->GetComponent<MoleScript>()->upPos.y = 10;  // they stay up
    m->GetComponent<MoleScript>()->GoUp(100);
  }
  manager().minMoles = 2;
  manager().maxMoles = 3;
  manager().GenerateMoles();
  d.seconds(3);
  EXPECT_EQ(manager().i, 0) << "no mole is down to come up";
  // One free mole is enough for the waiting wave: within 30 frames it comes up, i goes from 0 to 1
  // and the count is back at 5.
  manager().moles[1]->SetActive(false);
  d.frames(30);
  EXPECT_EQ(manager().i, 1);
  EXPECT_EQ(up(), 5);
}

}  // namespace
