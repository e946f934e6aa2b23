/*
 * Plays the stick-bridge scene from loading to game over and replay, mostly at one physics step of
 * 0.02 s a frame, so frame counts turn directly into distances and angles. A usual run calls
 * play(), which waits until the stick answers, then a drop helper that sets the stick's length and
 * lets go, then waits for flat(); the score is read a frame after that. Much of the state, such as
 * isDead, movePlayer and rotateStick, is static in the script. next() moves on to the coming
 * platform during a run, so tests keep a reference to the one they landed on.
 */
#include "minigames/stick_bridge/stick_bridge_script.h"

#include <gtest/gtest.h>

#include "engine/ui_rect.h"
#include "services/host_names.h"
#include "stick_bridge_kit.h"

using namespace eng;
using Call = RecordingHost::Call;
using kit::StickBridgeStage;
using S = StickBridgeScript;

namespace {

TEST(StickBridge, TheSceneCoversItselfUntilItIsSetUpWithTheCameraAtHeightOne) {
  StickBridgeStage t;
  t.load();
  EXPECT_TRUE(t.shown("Pozadina"));
  EXPECT_EQ(t.cam().position(), glm::vec3(0, 1, -10));
  EXPECT_EQ(requestedOrientation(), Orientation::Portrait);
  t.d.seconds(0.2);
  EXPECT_FALSE(t.shown("Pozadina"));
  EXPECT_TRUE(t.shown("StartMenu"));
  EXPECT_EQ(t.game().camStartPos, glm::vec3(0, 1, -10));
  EXPECT_NEAR(t.game().playerCamXoffset, 2.1f, 1e-5);
  EXPECT_FLOAT_EQ(S::startStickSize, 10) << "a tenth of a unit";
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(StickBridge, NoPlayIsTakenBeforeTheSetUpShowsTheStartMenu) {
  StickBridgeStage t;
  t.load();
  EXPECT_FALSE(t.shown("StartMenu"));
  glm::vec2 play{0.f};  // where PLAY will be
  // forEachObject also visits objects that are not shown, so the hidden button is found and
  // pressed at the place it will have.
  E().forEachObject([&](Object& o) {
    if (o.name() == "btn_play") play = o.GetComponent<RectTransform>()->screenRect().center();
  });
  t.d.press(play);
  t.d.frame();
  t.d.release();
  t.d.seconds(0.2);
  EXPECT_TRUE(t.shown("StartMenu"));
  EXPECT_FALSE(t.shown("GameMenu"));
  t.d.clickUI("btn_play");
  EXPECT_TRUE(t.shown("GameMenu"));
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(StickBridge, PlayLaysTheFirstTwoPlatformsAndTakesTheFingerHalfASecondLater) {
  StickBridgeStage t;
  t.start();
  t.d.host().clear();
  t.d.clickUI("btn_play");
  EXPECT_EQ(t.d.host().calls(),
            (std::vector<Call>{{host_method::ShowBanner, "UP"},
                               {host_method::callFlurry_single, "MiniGameStarted: StickBridge"}}));
  EXPECT_EQ(t.played("sb_ressur"), 1u);
  Object& first = *t.game().platforms[0];
  EXPECT_EQ(first.localPosition(), glm::vec3(-3, -1, 0));
  // A unit of scale is 0.01 wide, so 200 makes 2 units, and the 40 to 120 of the next platform
  // make 0.4 to 1.2.
  EXPECT_FLOAT_EQ(first.localScale().x, 200);
  float gap = t.next().localPosition().x - first.localPosition().x;
  EXPECT_TRUE(gap >= 2 && gap <= 4) << gap;
  EXPECT_TRUE(t.next().localScale().x >= 40 && t.next().localScale().x <= 120);
  EXPECT_TRUE(t.next().child(1)->activeSelf()) << "its bonus mark";
  // Ten frames are 0.2 s, inside the half second in which the finger is ignored. The second press
  // comes about 0.7 s after PLAY.
  t.d.press({540, 900});
  t.d.frames(10);
  EXPECT_FLOAT_EQ(t.stick().localScale().y, 10) << "not yet";
  t.d.release();
  t.d.seconds(0.5);
  t.d.press({540, 900});
  t.d.frames(5);
  EXPECT_GT(t.stick().localScale().y, 10);
}

TEST(StickBridge, HoldingForHalfASecondGrowsTheStickBy200AndLettingGoAtOnceDoesNothing) {
  StickBridgeStage t;
  t.play();
  t.tap();
  EXPECT_FALSE(S::rotateStick);
  EXPECT_EQ(t.played("sb_stick_falling"), 0u);
  t.d.press({540, 900});
  // This frame takes the press and the growth is counted from the next: 25 frames of 0.02 s are
  // half a second, at 400 a second.
  t.d.frame();
  t.d.frames(25);
  EXPECT_FLOAT_EQ(t.stick().localScale().y, 10 + 200);
}

TEST(StickBridge, ALetGoDropsTheStickFlatInAboutThreeQuartersOfASecond) {
  StickBridgeStage t;
  t.play();
  t.d.press({540, 900});
  t.d.frames(20);
  t.d.release();
  t.d.frame();
  EXPECT_TRUE(S::rotateStick);
  EXPECT_EQ(t.played("sb_stick_falling"), 1u);
  EXPECT_TRUE(t.tip().activeSelf());
  EXPECT_FALSE(t.game().platforms[0]->child(1)->activeSelf()) << "the mark of the platform left";
  // The stick turns 2.5 degrees a frame, so 36 frames bring it just to -90 and the 37th past it.
  // It is then set to -90 itself, which reads as 270.
  t.d.frames(35);
  EXPECT_FALSE(t.flat());
  t.d.frames(2);
  EXPECT_TRUE(t.flat()) << "-125 degrees a second: 0.74 s to pass -90";
  EXPECT_NEAR(t.stick().eulerAngles().z, 270, 1e-3);
}

TEST(StickBridge, ATipOnThePlatformScoresOneAndTheFigureWalksToItsFarEnd) {
  StickBridgeStage t;
  t.play();
  Object& landed = t.next();
  t.dropOnPlatform();
  ASSERT_TRUE(t.until([&] { return t.flat(); }));
  t.d.frame();
  EXPECT_EQ(t.text("txt_score"), "1");
  EXPECT_EQ(t.played("sb_stick_fallen"), 1u);
  EXPECT_TRUE(S::moveCam);
  float x = t.figure().position().x;
  t.d.frames(10);
  // Ten frames are 0.2 s, and 0.2 times 3 is 0.6.
  EXPECT_NEAR(t.figure().position().x - x, 0.6f, 1e-4) << "three units a second";
  EXPECT_NEAR(t.cam().position().x - t.figure().position().x, t.game().playerCamXoffset, 1e-4);
  ASSERT_TRUE(t.until([&] { return !S::movePlayer; }));
  float farEnd = landed.position().x + t.width(landed) / 2;
  // The figure may stop anywhere in the last 0.2 before the edge. The new stick stands 0.25 ahead
  // of it, and so past the edge wherever it stopped.
  EXPECT_NEAR(t.figure().position().x, farEnd - 0.1f, 0.1f);
  EXPECT_FALSE(S::isDead);
  EXPECT_NEAR(t.stick().position().x, t.figure().position().x + 0.25f, 1e-4) << "a new stick at its side";
  EXPECT_GT(t.stick().position().x, farEnd) << "standing past the edge";
  EXPECT_FLOAT_EQ(t.stick().localScale().y, 10);
}

TEST(StickBridge, ASecondAfterTheStickLiesFlatTheNextPlatformSlidesIn) {
  StickBridgeStage t;
  t.play();
  Object& landed = t.next();
  t.dropOnPlatform();
  ASSERT_TRUE(t.until([&] { return t.flat(); }));
  // 49 frames, one short of the second; the two after it make 1.02 s.
  t.d.seconds(0.98);
  EXPECT_EQ(&t.next(), &landed);
  t.d.frames(2);
  Object& coming = t.next();
  ASSERT_NE(&coming, &landed);
  EXPECT_EQ(t.game()._prevPlatform.get(), &landed);
  float x = coming.position().x;
  // It slides 0.1 a frame and may have moved already when it is first seen, so the range reaches
  // from about 6.8 to 7.
  EXPECT_NEAR(x, landed.position().x + 7 - 0.1f, 0.11f) << "it appears 7 to the right";
  t.d.frames(10);
  EXPECT_NEAR(x - coming.position().x, 1, 0.11f) << "five units a second";
  t.d.seconds(2);
  float gap = coming.localPosition().x - landed.localPosition().x;
  EXPECT_TRUE(gap >= 2 && gap <= 4) << gap;
}

TEST(StickBridge, ATipOnTheBonusMarkScoresTwoAndShowsThePop) {
  StickBridgeStage t;
  t.play();
  // The tip lands 0.04 from the platform's centre. dropOnPlatform stays 0.3 of the width away,
  // which is 0.12 even on the narrowest.
  t.dropOnBonus();
  ASSERT_TRUE(t.until([&] { return t.flat(); }));
  t.d.frame();
  EXPECT_EQ(t.text("txt_score"), "2");
  EXPECT_EQ(t.played("sb_bonus"), 1u);
  EXPECT_FALSE(t.tip().activeSelf());
  Object& pop = *t.game().bonus;
  EXPECT_TRUE(pop.activeSelf());
  float y = pop.position().y;
  t.d.seconds(0.5);
  EXPECT_GT(pop.localScale().x, 0.2f);
  EXPECT_GT(pop.position().y, y);
  t.d.seconds(1);
  // This pop belongs to the scene and is only hidden, so its final size can still be read.
  EXPECT_FALSE(pop.activeSelf());
  EXPECT_NEAR(pop.localScale().x, 0.5f, 1e-4);
}

TEST(StickBridge, AStickThatReachesNothingLetsTheFigureWalkOffItsEndIntoTheWater) {
  StickBridgeStage t;
  t.play();
  float end = t.next().position().x - t.width(t.next()) / 2 - 0.3f;
  t.dropStickTo(end);
  ASSERT_TRUE(t.until([&] { return S::isDead; }));
  double died = Time::time();
  EXPECT_NEAR(t.figure().position().x, end, 0.2f) << "it walked to the tip";
  EXPECT_FLOAT_EQ(S::playerRB->gravityScale(), 2);
  EXPECT_EQ(t.played("sb_game_over"), 1u);
  EXPECT_EQ(t.d.host().count(host_method::Vibrate), 0u);
  // The vibration and the splash come 0.7 s after the death. At 0.8 s the stick has turned another
  // quarter, from 270 to 180, and the menu is still away; by 1.55 s it is shown.
  t.d.seconds(0.7);
  EXPECT_EQ(t.d.host().count(host_method::Vibrate), 1u);
  EXPECT_LT(t.figure().position().y, -1.5f) << "falling";
  t.d.seconds(0.1);
  EXPECT_TRUE(S::Instance->stickInDeadPos);
  EXPECT_NEAR(t.stick().eulerAngles().z, 180, 1e-3) << "hanging down";
  EXPECT_NEAR(t.timeOf("sb_splash") - died, 0.7, 0.03);
  EXPECT_FALSE(t.shown("GameOverMenu"));
  t.d.seconds(0.75);
  EXPECT_TRUE(t.shown("GameOverMenu"));
  EXPECT_EQ(t.text("txt_final_score"), "0");
  // The fall has been stopped, so the figure does not go on sinking behind the menu.
  EXPECT_EQ(S::playerRB->velocity(), glm::vec2(0));
  EXPECT_FALSE(t.game().gameOn);
  EXPECT_GT(t.game().waterParticle->particlesEmitted(), 29);
}

// Upside down, the figure's zone meets the platform before its picture does,
// whether or not a frame has a physics step.
TEST(StickBridge, ATapWhileWalkingSwingsTheFigureUnderTheStickAndAtThePlatformItFalls) {
  // Six frames of 1/60 s hold five physics steps of 0.02 s, so at the second rate about one frame
  // in six has no step.
  for (double frame : {0.02, 1.0 / 60}) {
    StickBridgeStage t;
    t.play();
    t.d.setDelta(frame);
    t.dropOnPlatform();
    ASSERT_TRUE(t.until([&] { return t.flat(); }));
    t.d.frames(10);  // off the first platform
    t.tap();
    EXPECT_TRUE(t.flipped()) << frame;
    EXPECT_TRUE(t.game().playerRotated);
    ASSERT_TRUE(t.until([&] { return S::isDead; })) << frame;
    EXPECT_LT(t.figure().position().x, t.next().position().x - t.width(t.next()) / 2)
        << "it meets the platform's side";
    EXPECT_EQ(t.played("sb_game_over"), 1u);
    // Long enough for the figure to fall past the platform and for the menu to come, while a
    // second contact would play the clip again.
    t.d.seconds(2);
    EXPECT_EQ(t.played("sb_game_over"), 1u) << "one death";
    EXPECT_TRUE(t.shown("GameOverMenu"));
  }
}

TEST(StickBridge, ATapOverThePlatformBehindIsUndoneInTheSameFrame) {
  StickBridgeStage t;
  t.play();
  t.dropOnPlatform();
  ASSERT_TRUE(t.until([&] { return t.flat(); }));
  // Pressed and released by hand, because tap() would run two frames and hide what the pressing
  // frame itself leaves.
  t.d.press({540, 900});
  t.d.frame();
  EXPECT_FALSE(t.flipped()) << "still over its platform";
  // The flag stays set although the figure is upright again, so the next tap is spent on clearing
  // it.
  EXPECT_TRUE(t.game().playerRotated);
  t.d.release();
  t.d.frame();
  t.tap();
  EXPECT_FALSE(t.flipped());
  EXPECT_FALSE(t.game().playerRotated) << "the next tap only clears the flag";
}

TEST(StickBridge, TheFourthGameOverAsksForTheInterstitialAndPlayAgainStartsOver) {
  StickBridgeStage t;
  // Set before play, so that this run's end is the fourth.
  t.d.store().setInt("brojacReklama", 3);
  t.play();
  t.dropStickTo(t.stick().position().x + 0.2f);
  t.d.host().clear();
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }));
  EXPECT_EQ(t.d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "StickBridge 4. replay"}}));
  t.d.clickUI("btn_replay");
  EXPECT_EQ(t.figure().position(), t.game().playerStartPos);
  EXPECT_FALSE(S::isDead);
  EXPECT_EQ(t.stick().localEulerAngles(), glm::vec3(0));
  EXPECT_EQ(t.game().platforms[0]->localPosition(), glm::vec3(-3, -1, 0));
  // The replay ignores the finger for its first half second as PLAY does, so a press before that
  // would not grow the stick.
  t.d.seconds(0.55);
  t.dropOnPlatform();
  ASSERT_TRUE(t.until([&] { return t.flat(); }));
  t.d.frame();
  EXPECT_EQ(t.text("txt_score"), "1");
}

// A release that comes in a frame without a physics step is not lost.
TEST(StickBridge, ALetGoInAFrameWithoutAPhysicsStepStillDropsTheStick) {
  StickBridgeStage t;
  t.play();
  t.d.setDelta(0.01);  // a step every other frame
  t.d.press({540, 900});
  t.d.frames(21);
  float length = t.stick().localScale().y;
  ASSERT_GT(length, 10);
  bool steppedLast = false;
  // A frame that made the stick longer had a physics step, and at two frames a step the one after
  // it has none. The release is put there, where input read only during steps would miss it.
  for (int f = 0; f < 4 && !steppedLast; ++f) {
    t.d.frame();
    steppedLast = t.stick().localScale().y != length;
    length = t.stick().localScale().y;
  }
  ASSERT_TRUE(steppedLast) << "the next frame has no step";
  t.d.release();
  t.d.frame();
  EXPECT_FALSE(S::rotateStick) << "no step in this frame";
  t.d.frame();
  EXPECT_TRUE(S::rotateStick) << "the next step takes the release";
}

}  // namespace
