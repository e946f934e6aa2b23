// Set A's belt box on the gun of catalogue row 26: in and out behind the
// feed cover, what a belt keeps of its count, and the box on a rotary gun.
#include <gtest/gtest.h>

#include "mechanism/machine_gun_a/bullets_no_mg.h"
#include "mechanism/machine_gun_a/clip_script_mg.h"
#include "mechanism/machine_gun_a/gizmo_mg.h"
#include "mechanism/machine_gun_a/panel_up_mg.h"
#include "shell/shake_rotate.h"
#include "tests/mechanism/machine_gun_kit.h"

namespace {

struct SetABox : kit::MachineGunTest {
  void SetUp() override { showMachineGun("MachineGunM84"); }
  // Sets the count directly, which saves firing the belt down to the number a test needs.
  void setCount(int n) { d.require("gui_bullets").RequireComponent<bulletsNo_MG>().set_bulets(n); }
  // A positive dy is a swipe up, towards the gun; a negative one pulls the box down.
  void swipeBox(float dy) { swipe("clip", {0, dy}); }
};

TEST_F(SetABox, WithTheCoverClosedEveryTouchOnTheBoxIsRefused) {
  clearRecords();
  tapPart("clip");
  swipeBox(90);
  tapButton(4);
  EXPECT_FALSE(clip_script_MG::clip);
  // One refusal each for the tap, the swipe and the button.
  EXPECT_EQ(sounds("off", "clip"), 3);
  EXPECT_EQ(sounds("clip_in"), 0);
}

TEST_F(SetABox, BehindTheOpenCoverSwipesPutTheBeltInAndTakeItOut) {
  tapButton(3);
  clearRecords();
  swipeBox(90);
  EXPECT_TRUE(clip_script_MG::clip);
  EXPECT_EQ(counter(), "100/100");
  EXPECT_EQ(plays("clip_up", "clip"), 1);
  swipeBox(90);
  EXPECT_EQ(sounds("off", "clip"), 1) << "it is in already";
  d.seconds(0.35);
  EXPECT_FLOAT_EQ(shakeRotate::rotate, -0.7f) << "the jolt of the box going in";
  swipeBox(-90);
  EXPECT_FALSE(clip_script_MG::clip);
  EXPECT_EQ(counter(), "0/100") << "nothing was chambered: without its belt the gun is empty";
  tapPart("clip");
  // Still the single refusal of the second upward swipe: with the cover open a tap is ignored
  // without a sound.
  EXPECT_EQ(sounds("off", "clip"), 1) << "a tap is no swipe";
}

TEST_F(SetABox, AChargedBeltWithTenRoundsOrFewerStaysIn) {
  loadBelt();
  charge();
  tapButton(3);
  // Ten is the last count at which a charged belt is held, and eleven the first at which it comes
  // out.
  setCount(10);
  clearRecords();
  tapButton(4);
  EXPECT_TRUE(clip_script_MG::clip);
  EXPECT_EQ(sounds("off", "clip"), 1);
  setCount(11);
  tapButton(4);
  EXPECT_FALSE(clip_script_MG::clip);
  EXPECT_EQ(counter(), "11/100") << "the count stays with the chambered round";
  EXPECT_FALSE(gizmo_MG::OnceReloaded) << "taking the belt out un-charges the gun";
  // The belt goes in again with 11 and is not filled to 100, because the chambered round kept the
  // count when it came out.
  tapButton(4);
  EXPECT_EQ(counter(), "11/100") << "put back, it has what it had";
}

TEST_F(SetABox, ARotaryGunsBeltComesOutEmptyAndIsDrawnFullAgain) {
  // The flag is set on the component, so the same gun behaves as a rotary one for this test.
  d.require("clip").RequireComponent<clip_script_MG>().gatling = true;
  loadBelt();
  charge();
  swipe("lock", {-90, 0});
  fireUntil("45/100");
  releaseButton();
  ASSERT_EQ(beltRoundsShown(), 45);
  tapButton(3);
  tapButton(4);
  // An ordinary charged gun would keep its 45 here; the rotary one loses them.
  EXPECT_EQ(counter(), "0/100");
  EXPECT_FALSE(gizmo_MG::OnceReloaded);
  // The new belt is drawn only after a delay, so the test waits before counting its rounds.
  d.seconds(0.8);
  EXPECT_EQ(beltRoundsShown(), 50);
}

}  // namespace
