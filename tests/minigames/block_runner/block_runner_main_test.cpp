/*
 * Runs the Block Runner scene and checks what happens around the block: ground pieces that
 * leapfrog, obstacles drawn from a pool, the score, and the menus after a death. The stage runs
 * one physics step of 0.02 s a frame, and start() may narrow the pool so that a test knows which
 * obstacle comes next. A pass places the next obstacle at once but hides the old one a second
 * later, and much of the testing is about what may happen within that second. Deaths are forced by
 * a hazard put ahead of the block, or by not jumping.
 */
#include "minigames/block_runner/block_runner_main.h"

#include <gtest/gtest.h>

#include <set>

#include "block_runner_kit.h"
#include "minigames/frame/camera_follow.h"
#include "services/host_names.h"

using namespace eng;
using Call = RecordingHost::Call;
using kit::BlockRunnerStage;

namespace {

// The saw stands 14 ahead of the camera; a jump 5 before it clears it.
constexpr float kJumpTheSaw = 9;

TEST(BlockRunner, AtTheFirstFrameTheGroundIsLaidAndOneObstacleWaitsAhead) {
  BlockRunnerStage t;
  t.start();
  EXPECT_EQ(requestedOrientation(), Orientation::LandscapeLeft);
  BlockRunnerMain& g = t.game();
  EXPECT_EQ(g.grounds[0]->position(), glm::vec3(0, -3.5f, 0));
  EXPECT_EQ(g.grounds[1]->position(), glm::vec3(115, -3.5f, 0));
  EXPECT_EQ(g.posForNextObstacle.get(), t.camera().child(1));
  size_t shown = 0;
  // The pool holds every obstacle from the start, and being active is what marks the one in play,
  // so exactly one may be.
  for (auto& o : g.obstacles)
    if (o->activeSelf()) {
      ++shown;
      EXPECT_EQ(o->position(), glm::vec3(14, 1, 0));
    }
  EXPECT_EQ(shown, 1u);
  EXPECT_TRUE(t.shown("StartMenu"));
  EXPECT_FALSE(t.shown("GameMenu"));
  EXPECT_EQ(t.text("txt_score"), "0");
  EXPECT_EQ(t.text("txt_gems"), "0");
  EXPECT_FALSE(BlockRunnerMain::gameOn);
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(BlockRunner, PlayAsksThePhoneForNothingAndTheCameraKeepsSevenAheadOfTheBlock) {
  BlockRunnerStage t;
  t.start();
  t.d.host().clear();
  t.play();
  EXPECT_TRUE(t.d.host().calls().empty()) << "no banner, no event";
  EXPECT_TRUE(BlockRunnerMain::gameOn);
  EXPECT_TRUE(t.shown("GameMenu"));
  t.d.frames(20);
  glm::vec3 cam = t.camera().position();
  EXPECT_NEAR(cam.x, t.block().position().x + 7, 1e-4);
  EXPECT_EQ(cam.y, 1);
  EXPECT_EQ(cam.z, -10);
}

TEST(BlockRunner, JumpsPastEachMarkMoveTheGroundPieceBehindInFront) {
  BlockRunnerStage t;
  t.start();
  t.play();
  t.tap();
  EXPECT_EQ(t.game().grounds[0]->position().x, 0) << "no move before the camera passes 75";
  // A tap in the air does nothing, and the ground is moved on a jump, so each tap that should
  // count waits for the landing.
  t.until([&] { return t.runner().canJump; });
  // The camera runs 7 ahead, so a block at 69 puts it at 76, past the mark at 75. Piece 0 then
  // jumps two lengths of 115, from 0 to 230, and the mark moves one length, to 190.
  t.block().setPosition({69, -2.5f, 0});  // further along the run
  t.d.frames(3);
  t.tap();
  EXPECT_EQ(t.game().grounds[0]->position(), glm::vec3(230, -3.5f, 0));
  EXPECT_EQ(t.game().nextXCheckPos, 190);
  t.until([&] { return t.runner().canJump; });
  t.tap();
  EXPECT_EQ(t.game().grounds[1]->position().x, 115) << "one move a mark";
  t.until([&] { return t.runner().canJump; });
  // The same step again: 184 + 7 = 191 is past 190, and piece 1 goes from 115 to 345.
  t.block().setPosition({184, -2.5f, 0});
  t.d.frames(3);
  t.tap();
  EXPECT_EQ(t.game().grounds[1]->position(), glm::vec3(345, -3.5f, 0));
}

TEST(BlockRunner, PassingAnObstacleShowsOneCountsTwoAndPlacesTheNextAhead) {
  BlockRunnerStage t;
  // With two in the pool and the saw in play, the crusher is the only one left to draw.
  t.start({"Obstacle1", "Obstacle3"});
  Object& saw = t.obstacle("Obstacle1");
  Object& crusher = t.obstacle("Obstacle3");
  ASSERT_TRUE(saw.activeSelf()) << "the seed draws the saw first";
  t.play();
  t.jumpAt(kJumpTheSaw);
  ASSERT_TRUE(t.until([&] { return t.text("txt_score") == "1"; }, 3));
  // A pass adds two, but the label shows the count after the first point, so it stays one behind
  // until the next pass.
  EXPECT_EQ(t.game().score, 2);
  EXPECT_TRUE(crusher.activeSelf());
  // The camera advances 0.2 a frame, so the tolerance allows for one step between the placing and
  // this check.
  EXPECT_NEAR(crusher.position().x, t.camera().position().x + 14, 0.25);
  EXPECT_EQ(crusher.position().y, 1);
  EXPECT_FALSE(t.game().checkForColision);
  // The waits of 0.95 s and 0.1 s fall on either side of the second after which the saw is hidden
  // and checkForColision is set again.
  t.d.seconds(0.95);
  EXPECT_TRUE(saw.activeSelf());
  t.d.seconds(0.1);
  EXPECT_FALSE(saw.activeSelf()) << "hidden a second after the pass";
  EXPECT_TRUE(t.game().checkForColision);
}

TEST(BlockRunner, APoolOfOnePlacesItsOneObstacleAgainAndPlayGoesOn) {
  BlockRunnerStage t;
  t.start({"Obstacle1"});
  Object& saw = t.obstacle("Obstacle1");
  t.play();
  t.jumpAt(kJumpTheSaw);
  ASSERT_TRUE(t.until([&] { return t.text("txt_score") == "1"; }, 3));
  // The pool has nothing else to draw, so the saw itself has already been moved to the next place,
  // about 21 ahead of the block. The hiding due a second after the pass must not take it away
  // there.
  float ahead = saw.position().x;
  EXPECT_GT(ahead, t.block().position().x + 15);
  t.d.seconds(1.1);
  EXPECT_TRUE(saw.activeSelf()) << "it stands ahead again";
  EXPECT_TRUE(t.game().checkForColision);
  t.jumpAt(ahead - 5);
  // The score stood at 2 after the first pass, so the label now reads 3 while the count goes on to
  // 4.
  ASSERT_TRUE(t.until([&] { return t.text("txt_score") == "3"; }, 3));
  EXPECT_TRUE(BlockRunnerMain::gameOn);
}

TEST(BlockRunner, TheNextObstacleIsNeverTheOneJustPassedWhileItShows) {
  BlockRunnerStage t;
  t.start();
  BlockRunnerMain& g = t.game();
  std::set<std::string> drawn;
  for (int draw = 0; draw < 60; ++draw) {
    // Each obstacle takes its turn as the one just passed. All others are hidden first, so
    // whatever else shows after the call is what was drawn.
    Object* passed = g.obstacles[static_cast<size_t>(draw) % g.obstacles.size()].get();
    for (auto& o : g.obstacles) o->SetActive(false);
    passed->SetActive(true);
    g.obsToDeactivate = passed;
    g.GenerateNextObstacle();
    size_t shown = 0;
    for (auto& o : g.obstacles)
      if (o->activeSelf() && o.get() != passed) {
        ++shown;
        drawn.insert(o->name());
      }
    EXPECT_EQ(shown, 1u) << draw;
  }
  EXPECT_EQ(drawn.size(), g.obstacles.size()) << "every obstacle comes up";
}

TEST(BlockRunner, ADeathWithinASecondOfAPassLeavesThePassedObstacleAndTheZoneAsTheyAre) {
  BlockRunnerStage t;
  t.start({"Obstacle1", "Obstacle3"});
  t.play();
  Object* first = nullptr;
  for (auto& o : t.game().obstacles)
    if (o->activeSelf()) first = o.get();
  t.jumpAt(kJumpTheSaw);
  ASSERT_TRUE(t.until([&] { return t.text("txt_score") == "1"; }, 3));
  t.hazardAhead();
  ASSERT_TRUE(t.until([&] { return !BlockRunnerMain::gameOn; }, 0.5));
  // The hiding would be due within this wait; the death has to cancel it, leaving both the
  // obstacle and checkForColision untouched.
  t.d.seconds(1.5);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(t.game().checkForColision);
}

TEST(BlockRunner, TwoSecondsAfterTheDeathTheGameOverMenuShowsTheFullScoreAndThePhoneVibratesAgain) {
  BlockRunnerStage t;
  t.start({"Obstacle1"});
  t.play();
  t.jumpAt(kJumpTheSaw);
  ASSERT_TRUE(t.until([&] { return t.text("txt_score") == "1"; }, 3));
  // Cleared after the pass, the recorder counts only what follows: one vibration at the death and
  // a second with the menu.
  t.d.host().clear();
  t.hazardAhead();
  ASSERT_TRUE(t.until([&] { return !BlockRunnerMain::gameOn; }, 0.5));
  double death = Time::time();
  EXPECT_EQ(t.d.host().calls(), (std::vector<Call>{{host_method::Vibrate, ""}}));
  t.d.seconds(1.95);
  EXPECT_FALSE(t.shown("GameOverMenu"));
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }, 0.1));
  // Frames last 0.02 s, so the menu may come up to one frame late.
  EXPECT_NEAR(Time::time() - death, 2, 0.021);
  // The menu shows the real count of 2, though the label in play had read 1.
  EXPECT_EQ(t.text("txt_final_score"), "2");
  EXPECT_EQ(t.played("mg_game_over"), 1u);
  EXPECT_EQ(t.d.host().count(host_method::Vibrate), 2u);
  EXPECT_FALSE(t.shown("GameMenu"));
  EXPECT_FALSE(t.block().activeSelf());
  EXPECT_FALSE(BlockRunnerMain::replay);
  EXPECT_EQ(std::get<int32_t>(t.d.store().persisted().at("brojacReklama")), 1);

  // The phone's answer is played by hand: a video watched to its end turns the 2 into 4, given 0.6
  // s to show.
  t.d.clickUI("btn_watch_video");
  t.d.answer(host_object::AdManager, host_answer::VideoEndedGood, "");
  t.d.seconds(0.6);
  EXPECT_EQ(t.text("txt_final_score"), "4") << "doubled by the video";
}

TEST(BlockRunner, TheFourthGameOverBringsTheInterstitial) {
  BlockRunnerStage t;
  t.d.store().setInt("brojacReklama", 3);
  t.start({"Obstacle1"});
  t.play();
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }, 6)) << "no jump: the saw";
  EXPECT_EQ(t.d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "BlockRunner 4. replay"}}));
  EXPECT_EQ(t.d.host().callsOf(host_method::FlurryCall2),
            (std::vector<Call>{{host_method::FlurryCall2, "MiniGameADS***BlockRunner"}}));
  EXPECT_EQ(t.d.store().getInt("brojacReklama", -1), 0);
}

TEST(BlockRunner, ReplayReloadsTheSceneAndTheRunStartsAtOnce) {
  BlockRunnerStage t;
  t.start({"Obstacle1"});
  t.play();
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }, 6));
  t.d.host().clear();
  t.d.clickUI("btn_replay");
  EXPECT_EQ(t.d.host().calls(),
            (std::vector<Call>{{host_method::callFlurry_single, "MiniGameStarted: BlockRunner"}}));
  t.d.frames(2);
  EXPECT_EQ(t.d.engine().activeSceneName(), "BlockRunner");
  EXPECT_TRUE(BlockRunnerMain::gameOn);
  EXPECT_FALSE(BlockRunnerMain::replay);
  EXPECT_TRUE(t.shown("GameMenu"));
  EXPECT_FALSE(t.shown("StartMenu"));
  EXPECT_EQ(t.text("txt_score"), "0");
  float x = t.block().position().x;
  // Five frames at 0.2 each make one unit, which proves that the block is running without a press
  // on play.
  t.d.frames(5);
  EXPECT_NEAR(t.block().position().x - x, 1, 1e-3);
}

TEST(BlockRunner, GoingHomeClearsTheReplayAndReopensThePanel) {
  BlockRunnerStage t;
  t.start();
  t.d.host().clear();
  t.d.clickUI("btn_start_home");
  t.d.frame();
  EXPECT_EQ(t.d.engine().activeSceneName(), "main");
  EXPECT_EQ(t.d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "BlockRunner GoHome"}}));
  EXPECT_EQ(t.d.store().getInt("upaliMGames", -1), 1);
  EXPECT_FALSE(BlockRunnerMain::replay);
}

// Nothing reaches the collider far behind the block in play; whatever body
// would is put away and counts one.
TEST(BlockRunner, WhatTouchesTheSolidColliderBehindIsHiddenAndCounts) {
  BlockRunnerStage t;
  t.start();
  Object* stray = CreateObject("Stray");
  // The camera is at z -10, so adding 10 puts the stray at depth 0, 14 units behind the view's
  // centre. Without gravity it stays there until the collider meets it.
  stray->setPosition(t.camera().position() + glm::vec3(-14, 0.5f, 10));
  stray->AddComponent<Rigidbody2D>()->setGravityScale(0);
  stray->AddComponent<BoxCollider2D>();
  t.d.frames(2);
  EXPECT_FALSE(stray->activeSelf());
  EXPECT_TRUE(t.d.logged("Stray"));
  EXPECT_EQ(t.game().score, 1);
}

}  // namespace
