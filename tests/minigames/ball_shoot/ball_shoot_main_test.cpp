/*
 * Plays the Ball Shoot scene through a scripted player and checks what frames a run: the launch
 * flag, the placing and climbing of walls, game over, replay and the way home. Each test builds
 * its own stage and calls start(), which loads the scene and runs one frame. play() follows where
 * a shot must count, because aiming opens only a short while after the button. Stored values are
 * set before start() so that the scene finds them as it loads. gameOn is static and outlives a
 * scene, so one test leaves in mid-run and returns.
 */
#include "minigames/ball_shoot/ball_shoot_main.h"

#include <gtest/gtest.h>

#include "ball_shoot_kit.h"
#include "services/host_names.h"
#include "shell/minigame_scene_script.h"

using namespace eng;
using Call = RecordingHost::Call;
using kit::BallShootStage;

namespace {

TEST(BallShoot, AfterALaunchTheMenuInClipPlaysOnceAndTheButtonsGoSilentButTheBackKeyClicks) {
  BallShootStage t;
  t.d.store().setInt("prviUlazStanje", 1);
  t.start();
  EXPECT_TRUE(MiniGameSceneScript::prviUlazUIgru);
  // The clip is due 0.33 s in, so the two waits fall on either side of it. A sound can start only
  // on a frame, hence the tolerance of one frame plus a rounding margin.
  t.d.seconds(0.3);
  EXPECT_EQ(t.played("mg_menu_in"), 0u);
  t.d.seconds(0.1);
  EXPECT_EQ(t.played("mg_menu_in"), 1u);
  EXPECT_NEAR(t.timeOf("mg_menu_in"), 0.33, 1.0 / 60 + 1e-9);
  EXPECT_EQ(std::get<int32_t>(t.d.store().persisted().at("prviUlazStanje")), 0);
  EXPECT_FALSE(MiniGameSceneScript::prviUlazUIgru);
  t.d.clickUI("btn_play");
  EXPECT_EQ(t.played("mg_click"), 0u);
  t.back();
  EXPECT_EQ(t.played("mg_click"), 1u);
  EXPECT_TRUE(t.d.logged("Ovde je zvuk  1"));
}

TEST(BallShoot, WithoutALaunchThereIsNoMenuInClip) {
  BallShootStage t;
  t.start();
  t.d.seconds(1);
  EXPECT_EQ(t.played("mg_menu_in"), 0u);
  EXPECT_EQ(requestedOrientation(), Orientation::Portrait);
}

TEST(BallShoot, ATenthOfASecondInTheWallsStandAtTheEdgesAndTheCannonsTakeTheirPlaces) {
  BallShootStage t;
  t.start();
  EXPECT_EQ(t.cannon(1).position(), glm::vec3(2, 1, 0)) << "still where the scene has it";
  t.d.seconds(0.12);
  EXPECT_FLOAT_EQ(t.game().leftX, -4.5f);
  EXPECT_FLOAT_EQ(t.game().rightX, 4.5f);
  for (size_t i = 0; i < BallShootMain::kWallPairs; ++i) {
    float y = -10.f + 10.f * static_cast<float>(i);
    EXPECT_EQ(t.game().leftWalls[i]->position(), glm::vec3(-4.5f, y, 0)) << i;
    EXPECT_EQ(t.game().rightWalls[i]->position(), glm::vec3(4.5f, y, 0)) << i;
  }
  EXPECT_EQ(t.cannon(0).position(), glm::vec3(-2, -2, 0));
  glm::vec3 right = t.cannon(1).position();
  EXPECT_TRUE(right.x >= 1 && right.x <= 2.5f) << right.x;
  EXPECT_TRUE(right.y >= -3 && right.y <= 4.5f) << right.y;
  EXPECT_TRUE(t.cannon(0).GetComponent<CannonScript>()->enabled());
  EXPECT_FALSE(t.cannon(1).GetComponent<CannonScript>()->enabled());
  EXPECT_TRUE(t.shown("StartMenu"));
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(BallShoot, PlayShowsTheBannerAndATouchInItsFirstTenthOfASecondIsNoAim) {
  BallShootStage t;
  t.start();
  t.d.seconds(0.15);
  // Emptying the recorder here lets the exact list below hold only the calls that the play button
  // causes.
  t.d.host().clear();
  t.d.clickUI("btn_play");
  EXPECT_EQ(t.d.host().calls(), (std::vector<Call>{{host_method::ShowBanner, "UP"}}));
  EXPECT_TRUE(t.shown("GameMenu"));
  // The press, the pull and the release take three frames, about 0.05 s, which keeps the whole
  // gesture inside the closed tenth. A shot sounds 0.2 s after its release, so the half second
  // that follows is long enough to prove that none was fired.
  t.shoot({0, 6});
  t.d.seconds(0.5);
  EXPECT_EQ(t.played("bs_shot"), 0u);
  EXPECT_TRUE(BallShootMain::gameOn);
}

TEST(BallShoot, TheWallsClimbOnePairACatchOnceTheCameraPassesEachMarkRoundedToEven) {
  BallShootStage t;
  t.start();
  t.d.seconds(0.12);
  BallShootMain& g = t.game();
  Object& cam = g.gameObject();
  cam.setPosition({0, 10.5f, -10});  // rounds to 10: not past the mark
  g.CheckForWallReposition();
  EXPECT_EQ(g.leftWalls[0]->position().y, -10);
  float wallsBefore[5];
  for (int move = 0; move < 6; ++move) {
    // The first mark is 10 and each move raises it by 10, so a camera at 11, 21, 31 and so on is
    // just past the next one. Six moves leave the mark at 70.
    cam.setPosition({0, 11.f + 10.f * static_cast<float>(move), -10});
    for (size_t i = 0; i < 5; ++i) wallsBefore[i] = g.leftWalls[i]->position().y;
    g.CheckForWallReposition();
    g.CheckForWallReposition();  // at most one pair a catch
    // The lowest pair goes 10 above the pair before it in the ring, which is then the highest. In
    // move 0, pair 0 leaves -10 for 40, above pair 4 at 30; in move 5 it is lowest again and goes
    // above pair 4 at 80.
    size_t moved = static_cast<size_t>(move % 5), below = (moved + 4) % 5;
    EXPECT_EQ(g.leftWalls[moved]->position().y, wallsBefore[below] + 10) << move;
    EXPECT_EQ(g.rightWalls[moved]->position().y, wallsBefore[below] + 10) << move;
  }
  EXPECT_EQ(g.leftWalls[0]->position().y, 80 + 10) << "the sixth move takes pair 0 above pair 4";
  EXPECT_EQ(g.flagPosY, 70);
}

TEST(BallShoot, AFallBackIntoTheFiringCannonEndsTheRunSilently) {
  BallShootStage t;
  t.start();
  t.play();
  t.d.host().clear();
  // With no sideways push and only 3 up, the ball rises less than half a unit and drops back where
  // it came from.
  t.shoot({0, 3});
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }));
  EXPECT_EQ(t.text("txt_final_score"), "0");
  EXPECT_FALSE(BallShootMain::gameOn);
  t.d.seconds(1);
  EXPECT_EQ(t.played("bs_crash"), 0u);
  EXPECT_EQ(t.played("mg_game_over"), 0u);
  EXPECT_EQ(t.d.host().count(host_method::Vibrate), 0u);
  EXPECT_FALSE(t.shown("GameMenu"));
  EXPECT_EQ(std::get<int32_t>(t.d.store().persisted().at("brojacReklama")), 1);
}

TEST(BallShoot, TheFourthGameOverBringsTheInterstitial) {
  BallShootStage t;
  // Three game overs already counted make this one the fourth, which asks for the ad and sets the
  // count back to 0.
  t.d.store().setInt("brojacReklama", 3);
  t.start();
  t.play();
  t.d.host().clear();
  t.shoot({0, 3});
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }));
  EXPECT_EQ(t.d.host().calls(), (std::vector<Call>{{host_method::ShowInterstitial, "ballShoot 4. replay"},
                                                   {host_method::FlurryCall2, "MiniGameADS***BallShoot"}}));
  EXPECT_EQ(t.d.store().getInt("brojacReklama", -1), 0);
}

TEST(BallShoot, ReplayReloadsTheSceneAndPlayStartsAtOnce) {
  BallShootStage t;
  t.start();
  t.play();
  t.shoot({0, 3});
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }));
  t.d.host().clear();
  t.d.clickUI("btn_replay");
  EXPECT_EQ(t.d.host().calls(),
            (std::vector<Call>{{host_method::callFlurry_single, "MiniGameStarted: BallShoot"}}));
  // No play button is pressed after the reload: the game menu must come up by itself, and gameOn
  // follows within another tenth.
  t.d.seconds(0.15);
  EXPECT_TRUE(t.shown("GameMenu"));
  EXPECT_FALSE(t.shown("StartMenu"));
  EXPECT_FALSE(BallShootMain::replay);
  EXPECT_EQ(t.d.host().count(host_method::ShowBanner), 1u);
  t.d.seconds(0.1);
  EXPECT_TRUE(BallShootMain::gameOn);
  EXPECT_EQ(t.text("txt_score"), "0");
}

TEST(BallShoot, GoingHomeAsksForTheInterstitialOnlyAfterThreeLaunches) {
  // Two launches leave the counter at 2 and ask for nothing; three ask once and set it to 0.
  for (int launches : {2, 3}) {
    BallShootStage t;
    t.d.store().setInt("interstCounter", launches);
    t.start();
    t.d.seconds(0.2);
    t.d.host().clear();
    t.d.clickUI("btn_start_home");
    t.d.frame();
    EXPECT_EQ(t.d.engine().activeSceneName(), "main");
    EXPECT_EQ(t.d.host().count(host_method::ShowInterstitial), launches == 3 ? 1u : 0u) << launches;
    EXPECT_EQ(t.d.store().getInt("interstCounter", -1), launches == 3 ? 0 : launches);
    EXPECT_EQ(t.d.store().getInt("upaliMGames", -1), 1);
  }
}

// A run left from the pause menu must not leave the next visit aiming.
TEST(BallShoot, LeavingThroughThePauseMenuAndComingBackTheFirstTapDoesNotFire) {
  BallShootStage t;
  t.start();
  t.play();
  t.back();
  ASSERT_TRUE(t.shown("PauseMenu"));
  t.d.clickUI("btn_pause_home");
  t.d.frame();
  ASSERT_EQ(t.d.engine().activeSceneName(), "main");
  // Leaving does not clear the flag; the next load of the scene has to, or the tap below would
  // count as an aim.
  EXPECT_TRUE(BallShootMain::gameOn);
  t.d.engine().loadScene(kit::kBallShoot);
  t.d.frame();
  t.d.frame();
  EXPECT_FALSE(BallShootMain::gameOn);
  EXPECT_EQ(Time::timeScale(), 1) << "the menu scene set it back";
  t.shoot({2, 9});
  t.d.seconds(0.5);
  EXPECT_EQ(t.played("bs_shot"), 0u);
  EXPECT_TRUE(t.shown("StartMenu"));
}

}  // namespace
