/*
 * Plays Ball Jump through its real scene and checks the run as a whole: set-up, menus, climbing,
 * scoring, game over, replay and leaving. A tap kicks the ball, and every third tap also looks at
 * how high it has climbed, which moves walls, scores an obstacle and sends the camera up. Tests
 * place the ball by hand with its gravity off, so heights can be worked out. Set-up is due a tenth
 * of a second after loading, so start() waits longer than that before anything is read.
 */
#include "minigames/ball_jump/ball_jump_main.h"

#include <gtest/gtest.h>

#include "ball_jump_kit.h"
#include "services/host_names.h"

using namespace eng;
using Call = RecordingHost::Call;
using kit::BallJumpStage;

namespace {

TEST(BallJump, ATenthOfASecondInTheWallsStandAtTheEdgesAndTheStartMenuShows) {
  BallJumpStage t;
  t.start();
  EXPECT_EQ(requestedOrientation(), Orientation::Portrait);
  for (size_t i = 0; i < BallJumpMain::kWallPairs; ++i) {
    // Pairs stand 20 apart from the ground up: 0, 20, 40 and so on.
    float y = 20.f * static_cast<float>(i);
    EXPECT_EQ(t.game().leftWalls[i]->position(), glm::vec3(-4.5f, y, 0)) << i;
    EXPECT_EQ(t.game().rightWalls[i]->position(), glm::vec3(4.5f, y, 0)) << i;
  }
  EXPECT_TRUE(t.shown("StartMenu"));
  EXPECT_FALSE(BallJumpMain::gameOn);
  EXPECT_EQ(t.d.errors(), 0u);
}

// 1440 by 1920 is exactly 3:4 and gives scale 1. The narrower 1080 by 1920 and the landscape
// screen both give 0.75.
TEST(BallJump, ObstaclesAreFullSizeOnlyOnAThreeByFourScreen) {
  struct Case {
    int width, height;
    float scale;
  };
  for (Case c : {Case{1440, 1920, 1}, Case{1080, 1920, 0.75f}, Case{1920, 1080, 0.75f}}) {
    BallJumpStage t;
    t.start(c.width, c.height);
    EXPECT_EQ(BallJumpMain::obstacleScale, glm::vec3(c.scale)) << c.width << "x" << c.height;
  }
}

TEST(BallJump, PlayShowsTheGamePanelAndTheBanner) {
  BallJumpStage t;
  t.start();
  // Drops the calls made while loading, so the exact comparison below covers what the play button
  // causes and nothing else.
  t.d.host().clear();
  t.d.clickUI("btn_play");
  EXPECT_EQ(t.d.host().calls(), (std::vector<Call>{{host_method::ShowBanner, "UP"}}));
  EXPECT_TRUE(t.shown("GameMenu"));
  EXPECT_FALSE(t.shown("StartMenu"));
  EXPECT_TRUE(BallJumpMain::gameOn);
  EXPECT_EQ(t.text("txt_score"), "0");
}

TEST(BallJump, TheThirdTapAtThirtyOneMovesTheLowestWallsOnTopAndTheCameraClimbs) {
  BallJumpStage t;
  t.play();
  t.holdBall({0, 31});
  // With no current obstacle the third tap has nothing to score, which leaves the walls and the
  // camera to be checked alone.
  t.game().currentObstacle = nullptr;
  t.tap();
  t.tap();
  EXPECT_EQ(t.game().leftWalls[0]->position().y, 0) << "only every third tap looks";
  t.tap();
  // The lowest pair goes from 0 to 60, one step of 20 above the pair at 40, and the next index
  // moves on to 1.
  EXPECT_EQ(t.game().leftWalls[0]->position().y, 60);
  EXPECT_EQ(t.game().rightWalls[0]->position().y, 60);
  EXPECT_EQ(t.game().flagPosY, 50);
  EXPECT_EQ(t.game().nextWallIndex, 1);
  EXPECT_EQ(t.game().previousWallIndex, 0);
  EXPECT_EQ(t.played("bj_tap"), 3u);
  float target = t.game().targetY;
  // The target is three above the ball as it was at the tap; the tolerance allows for the rise
  // since then.
  EXPECT_NEAR(target, t.ball().position().y + 3, 0.3f);
  float y0 = t.cam().position().y;
  t.d.frames(30);
  // 30 frames are half a second, and 5 x 0.5 = 2.5.
  EXPECT_NEAR(t.cam().position().y - y0, 2.5f, 0.01f) << "five units a second";
  // Ten seconds allow 50 units of travel, more than the climb needs, so the camera must stop
  // exactly on its target and clear moveCam.
  t.d.seconds(10);
  EXPECT_FLOAT_EQ(t.cam().position().y, target);
  EXPECT_FALSE(t.game().moveCam);
}

TEST(BallJump, PassingAnObstacleAtAThirdTapScoresStrengthensTheKickAndPlacesTheNextAboveTheCamera) {
  BallJumpStage t;
  t.play();
  Object* first = t.game().firstObstacle.get();
  t.holdBall({0, first->position().y + 5.5f});
  for (int i = 0; i < 3; ++i) t.tap();
  EXPECT_EQ(t.text("txt_score"), "1");
  // Each obstacle passed adds a quarter to the starting 5.
  EXPECT_FLOAT_EQ(BallJumpPlayer::sideForceMultiplier, 5.25f);
  Object* next = t.game().currentObstacle.get();
  ASSERT_NE(next, first);
  EXPECT_NE(next->name().find("(Clone)"), std::string::npos);
  EXPECT_EQ(next->localScale(), glm::vec3(0.75f));
  EXPECT_FLOAT_EQ(next->position().y, 10) << "ten above the camera, which had not moved yet";
  // Together the two waits bracket the one-second delay: present at 0.9 s, gone by 1.1 s.
  t.d.seconds(0.9);
  EXPECT_TRUE(t.game().firstObstacle) << "still there";
  t.d.seconds(0.2);
  EXPECT_FALSE(t.game().firstObstacle) << "destroyed a second after the pass";
}

TEST(BallJump, AnObstacleClimbedPastBetweenThirdTapsIsCountedAtTheNext) {
  BallJumpStage t;
  t.play();
  float obstacleY = t.game().firstObstacle->position().y;
  t.holdBall({0, obstacleY + 4});  // 10 rounds to 10: not past yet
  for (int i = 0; i < 3; ++i) t.tap();
  EXPECT_EQ(t.text("txt_score"), "0");
  // Now far past the obstacle, but taps four and five do not look; the sixth does and scores it
  // once.
  t.holdBall({0, obstacleY + 30});
  t.tap();
  t.tap();
  EXPECT_EQ(t.text("txt_score"), "0");
  t.tap();
  EXPECT_EQ(t.text("txt_score"), "1");
}

TEST(BallJump, TheFourthGameOverAsksForTheInterstitialAndAVideoDoublesTheScore) {
  BallJumpStage t;
  // Three game overs are already on record, so the one below is the fourth and asks for the
  // advertisement.
  t.d.store().setInt("brojacReklama", 3);
  t.play();
  t.game().score = 4;
  t.d.host().clear();
  t.game().GameOver();
  EXPECT_EQ(t.d.host().calls(), (std::vector<Call>{{host_method::ShowInterstitial, "BallJump 4. replay"},
                                                   {host_method::FlurryCall2, "MiniGameADS***BallJump"}}));
  EXPECT_EQ(t.text("txt_final_score"), "4");
  EXPECT_FALSE(BallJumpMain::replay);
  EXPECT_EQ(t.played("mg_game_over"), 1u);
  t.d.clickUI("btn_watch_video");
  // Answers as the host would once the video has been watched to its end.
  t.d.answer(host_object::AdManager, host_answer::VideoEndedGood, "");
  t.d.seconds(0.6);
  EXPECT_EQ(t.text("txt_final_score"), "8");
  // The button goes away with the reward, so the doubled score is not offered for doubling again.
  EXPECT_FALSE(t.shown("btn_watch_video"));
}

// The set-up from creation and the replay check from the first frame are
// both due a tenth of a second on: the set-up must come first.
TEST(BallJump, ReplayReloadsTheSceneAndPlayStartsAtOnceFromTheStart) {
  BallJumpStage t;
  t.play();
  t.d.seconds(0.5);
  t.game().GameOver();
  t.d.host().clear();
  t.d.clickUI("btn_replay");
  EXPECT_EQ(t.d.host().calls(),
            (std::vector<Call>{{host_method::callFlurry_single, "MiniGameStarted: BallJump"}}));
  t.d.seconds(0.2);
  EXPECT_TRUE(BallJumpMain::gameOn);
  EXPECT_TRUE(t.shown("GameMenu"));
  EXPECT_FALSE(t.shown("StartMenu"));
  // The static flag carries the request across the reload and must be cleared once used, or a
  // later load would also skip the start menu.
  EXPECT_FALSE(BallJumpMain::replay);
  EXPECT_FLOAT_EQ(t.body().gravityScale(), 1.5f);
  EXPECT_EQ(t.game().camStartPos, glm::vec3(0, 0, -10));
  EXPECT_EQ(t.game().playerStartPos, glm::vec2(0, -2));
  EXPECT_FLOAT_EQ(BallJumpPlayer::sideForceMultiplier, 5);
}

// Nobody taps, so the ball falls from its start. Being less than 11 below the camera at the end
// shows that it was halted when the run ended and did not fall on.
TEST(BallJump, ABallThatDropsOutOfViewIsOut) {
  BallJumpStage t;
  t.play();
  ASSERT_TRUE(t.shown("GameMenu"));
  t.d.seconds(2);
  EXPECT_TRUE(t.shown("GameOverMenu"));
  EXPECT_GT(t.ball().position().y, t.cam().position().y - 11);
}

TEST(BallJump, GoingHomeOpensThePanelAgain) {
  BallJumpStage t;
  t.start();
  t.d.host().clear();
  t.back();
  EXPECT_EQ(t.d.engine().activeSceneName(), "main");
  EXPECT_EQ(t.d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "BallJump GoHome"}}));
  // The default of -1 tells a value that was never stored from the 1 expected here.
  EXPECT_EQ(t.d.store().getInt("upaliMGames", -1), 1);
}

}  // namespace
