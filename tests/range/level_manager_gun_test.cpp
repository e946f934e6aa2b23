/*
 * Checks how the gun behaves in the hand: bursts and single shots, the kick of a shot, and a
 * reload when the gun is hidden. Shots are counted from the bullets left, and time is advanced by
 * hand, so rates can be checked exactly.
 */
#include <gtest/gtest.h>

#include "range_kit.h"

using namespace eng;

namespace {

struct RapidFire : kit::Range {
  void holdFire(double seconds) {
    d.pressOn("btn_fire");
    d.seconds(seconds);
    d.releaseOn("btn_fire");
    d.frames(2);
  }
  // Counts from ten, so it holds just on levels that give ten shots, such as level index 40 of the
  // cards used here.
  int fired() { return 10 - range().numberOfBullets; }
};

TEST_F(RapidFire, AGunThatOnlyFiresInBurstsHasNoSwitchAndFiresWhileTheButtonIsHeld) {
  openLevel(7, 40);  // the belt-fed machine gun, ten shots
  play(7, 40);
  EXPECT_FALSE(range().rafalFireToggle->gameObject().activeSelf());
  EXPECT_FALSE(range().fireButton->enabled()) << "no single shots";
  EXPECT_TRUE(range().hasRafal);
  tap("btn_fire");
  EXPECT_EQ(fired(), 1) << "a tap is a burst of one";
  d.seconds(0.3);
  // Later counts are taken from here, to leave out the first tap.
  const int before = fired();
  holdFire(0.5);
  EXPECT_EQ(fired() - before, 3) << "a shot every 0.2 s: at once, at 0.2 and at 0.4";
  d.seconds(1);
  EXPECT_EQ(fired() - before, 3) << "the burst ends with the release";
  // Taps faster than the rate go on with the burst, never faster.
  for (int i = 0; i < 4; ++i) tap("btn_fire");
  EXPECT_EQ(fired() - before, 3 + 1) << "four taps in eight frames, less than the rate: one shot";
}

TEST_F(RapidFire, AGunWithASwitchFiresSingleShotsOrBurstsAsItIsSet) {
  openLevel(3, 40);
  play(3, 40);
  ASSERT_TRUE(range().rafalFireToggle->gameObject().activeSelf());
  EXPECT_TRUE(range().fireButton->enabled());
  holdFire(0.5);
  EXPECT_EQ(fired(), 1) << "switched off: the press fires once";
  tap("RapidFire");
  EXPECT_TRUE(range().hasRafal);
  EXPECT_FALSE(range().fireButton->enabled());
  // Shots at 0, 0.12 and 0.24 seconds fit into the 0.3; the next would come at 0.36.
  holdFire(0.3);
  EXPECT_EQ(fired(), 1 + 3) << "a shot every 0.12 s";
}

TEST_F(RapidFire, EveryShotKicksTheGunUpAndItSettlesOverThreeFrames) {
  play(4, 0);
  holdBreath();
  aimAt(centre());
  const float y = gun().position().y;
  d.keyDown(Key::Space);
  d.frame();
  d.keyUp(Key::Space);
  const float kicked = gun().position().y;
  EXPECT_GT(kicked, y) << "up, less the first third of its fall";
  d.frames(2);
  // Breathing still moves the gun a little while the breath is held. A tenth of the target's scale
  // is allowed for it, so the check follows the target's size.
  const float shake = range().precisionTarget->localScale().x / 10;
  EXPECT_NEAR(gun().position().y, y, shake + 1e-4);
  const float settled = gun().position().y;
  d.frames(3);
  EXPECT_EQ(gun().position().y, settled);
}

TEST_F(RapidFire, AReloadOfAGunOutOfSightOnlyStopsFiring) {
  play(4, 0);
  // The five shots end the round, and the wait lets the gun be lowered and switched off.
  for (int i = 0; i < 5; ++i) fireAt(centre() + glm::vec2(0, 2));
  d.seconds(1.6);
  ASSERT_FALSE(gun().activeSelf());
  range().ReloadWeapon();
  EXPECT_FALSE(range().canFire);
  EXPECT_FALSE(range().reloadButton->interactable);
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
