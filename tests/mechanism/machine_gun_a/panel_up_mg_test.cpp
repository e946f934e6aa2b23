// Set A's feed cover on the gun of catalogue row 26: swipes and tool button
// 3, the pitch of its sound, the shake after every close and the
// interstitial asked for when it opens.
#include <gtest/gtest.h>

#include <cmath>

#include "mechanism/machine_gun_a/gatlingtrigger.h"
#include "mechanism/machine_gun_a/panel_up_mg.h"
#include "shell/shake_rotate.h"
#include "tests/mechanism/machine_gun_kit.h"

namespace {

const char* const kCover = "FeedCover";

struct FeedCover : kit::MachineGunTest {
  void SetUp() override {
    showMachineGun("MachineGunM84");
    d.seconds(1);  // the shake of its creation
  }
  // Turns an angle into a swipe of length 90, so tests can aim between the four main directions.
  void swipeCover(float degrees) {
    const float r = glm::radians(degrees);
    swipe(kCover, glm::vec2(std::cos(r), std::sin(r)) * 90.f);
  }
};

TEST_F(FeedCover, SwipesOpenAndCloseItAndThePitchTellsWhatHappened) {
  struct Step {
    float degrees;  // the swipe's direction, counterclockwise from the right
    bool open;
    float pitch;
  };
  ASSERT_FALSE(PanelUp_MG::panelOpen) << "made closed";
  // Each step starts from the state the one before left. The pitch is 0.96 when the cover opens,
  // 1.1 when it closes and 1.8 when the swipe changes nothing, as with the second swipe to the
  // right. At 315 degrees the closed cover stays closed.
  for (const Step s :
       {Step{0, true, 0.96f}, Step{0, true, 1.8f}, Step{180, false, 1.1f}, Step{270, false, 1.8f},
        Step{90, true, 0.96f}, Step{270, false, 1.1f}, Step{315, false, 1.8f}}) {
    SCOPED_TRACE(s.degrees);
    clearRecords();
    swipeCover(s.degrees);
    EXPECT_EQ(PanelUp_MG::panelOpen, s.open);
    EXPECT_FLOAT_EQ(lastPitch("PanelSnd"), s.pitch);
    EXPECT_EQ(sounds("PanelSnd"), 1);
    d.seconds(1);
  }
  clearRecords();
  tapPart(kCover);
  EXPECT_FALSE(PanelUp_MG::panelOpen) << "a tap moves nothing";
  EXPECT_EQ(sounds("PanelSnd"), 1) << "but sounds";
}

TEST_F(FeedCover, ADiagonalSwipeRightAndDownOpensAndClosesIt) {
  clearRecords();
  // The right band opens the cover and the down band then closes it within the same swipe, so both
  // animations play and it ends closed.
  swipeCover(330.2f);  // within both the right and the down band
  EXPECT_FALSE(PanelUp_MG::panelOpen);
  EXPECT_EQ(plays("panelOpen", kCover), 1);
  EXPECT_EQ(plays("panelClosed", kCover), 1);
}

TEST_F(FeedCover, EveryCloseShakesTheWeaponAMomentLater) {
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton);
    // Both rounds of the loop end with the cover closed, so this press opens it each time.
    tapButton(3);
    ASSERT_TRUE(PanelUp_MG::panelOpen);
    clearRecords();
    if (byButton)
      tapButton(3);
    else
      swipeCover(180);
    ASSERT_FALSE(PanelUp_MG::panelOpen);
    // Waiting 0.5 s and then 0.1 s catches the sound on both sides of its delay.
    d.seconds(0.5);
    EXPECT_EQ(sounds("on2"), 0);
    d.seconds(0.1);
    EXPECT_EQ(sounds("on2"), 1) << "the latch 0.55 s after the close";
    d.seconds(0.1);
    EXPECT_FLOAT_EQ(shakeRotate::rotate, 1);
    d.seconds(0.6);
    // The tilt has to come back to 0 before the component switches itself off.
    EXPECT_FLOAT_EQ(shakeRotate::rotate, 0);
    EXPECT_FALSE(d.require("MasterParent").RequireComponent<shakeRotate>().enabled()) << "the tilt is let go";
  }
}

TEST_F(FeedCover, OpeningAfterFourBeltsOfShotsAsksForOneInterstitial) {
  // One shot short of four belts of 100: opening the cover asks for nothing. At 400 it asks and P
  // starts again from 0.
  gatlingtrigger::P = 399;
  tapButton(3);
  tapButton(3);
  d.seconds(1);
  EXPECT_EQ(interstitials(), 0);
  gatlingtrigger::P = 400;
  tapButton(3);
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(gatlingtrigger::P, 0);
  EXPECT_TRUE(d.logged("SarzerReklama Pozvana OnClick  panelOpen "));
  // Closing neither asks nor resets P, so the 400 set here is still there for the swipe that opens
  // the cover next.
  gatlingtrigger::P = 400;
  tapButton(3);  // closing never asks
  EXPECT_EQ(interstitials(), 1);
  d.seconds(1);
  swipeCover(90);
  EXPECT_EQ(interstitials(), 2);
  // The button and the swipe log different texts, which shows that each way of opening makes its
  // own request.
  EXPECT_TRUE(d.logged("SarzerReklama Pozvana swipe upwards  panelOpen "));
}

}  // namespace
