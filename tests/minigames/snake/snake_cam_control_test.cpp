/*
 * Plays whole games of the snake scene through its controller: the layout at the start, the end of
 * a run with and without a video to offer, pausing, and going home. lastSegmentGone brings about a
 * death, and videoReady comes before it where a second chance is wanted. Host calls come from a
 * recording, cleared before the step a test measures, while the ad counters are read from the
 * store. The times straddle a limit, with one look just before it and one just after.
 */
#include "minigames/snake/snake_cam_control.h"

#include <gtest/gtest.h>

#include "services/ad_manager.h"
#include "services/host_names.h"
#include "shell/minigame_scene_script.h"
#include "snake_kit.h"

using namespace eng;
using Call = RecordingHost::Call;
using kit::SnakeStage;

namespace {

// The head alone, under a block it cannot break: the run ends at the next tick.
void lastSegmentGone(SnakeStage& t) {
  // The head is placed before the segments go, because withSegments runs a frame for each one it
  // destroys and the snake climbs meanwhile. Nineteen is more than the four segments of a new run,
  // so the block outlasts the snake even if it is reached early.
  t.setBlock(0, 19);
  t.headUnder(0);
  t.withSegments(0);
}

// Without this answer a death goes straight to the game over menu.
void videoReady(SnakeStage& t) {
  t.d.answer(host_object::AdManager, host_answer::IzAS_statusRewardVideo, "");
  t.d.frame();
}

TEST(SnakeCamControl, PlayPlacesARowOfFiveFifteenAboveTheCameraAndBallsBelowIt) {
  SnakeStage t;
  t.start();
  EXPECT_EQ(requestedOrientation(), Orientation::Portrait);
  EXPECT_TRUE(t.shown("StartMenu"));
  EXPECT_FLOAT_EQ(t.game().blockScale, 1.8f) << "a fifth of a view nine wide";
  t.d.host().clear();
  float camY = t.camera().gameObject().position().y;
  t.d.clickUI("btn_play");
  EXPECT_EQ(t.d.host().calls(),
            (std::vector<Call>{{host_method::ShowBanner, "UP"},
                               {host_method::callFlurry_single, "MiniGameStarted: SnakeVBlock"}}));
  Object& row = t.row();
  EXPECT_FLOAT_EQ(row.position().y, camY + 15);
  ASSERT_EQ(row.childCount(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    Object& b = *row.child(i);
    // The view runs from -4.5 to 4.5 and a block is 1.8 wide, so the first centre lies at -4.5 +
    // 0.9 = -3.6 and the fifth at 3.6.
    EXPECT_FLOAT_EQ(b.position().x, -3.6f + 1.8f * static_cast<float>(i));
    int v = std::stoi(b.name());
    EXPECT_TRUE(v >= 1 && v <= 19) << v;
    EXPECT_EQ(b.child(0)->GetComponent<TextMesh>()->text(), b.name());
  }
  size_t balls = 0;
  for (size_t i = 0; i < t.game().eatables.size(); ++i) {
    Object& ball = *t.game().eatables[i];
    // Columns without a ball keep an inactive one, so i still gives the column of those that are
    // shown.
    if (!ball.activeSelf()) continue;
    ++balls;
    EXPECT_FLOAT_EQ(ball.position().x, -3.6f + 1.8f * static_cast<float>(i)) << "from the left";
    float above = ball.position().y - camY;
    EXPECT_TRUE(above == 5 || above == 7.5f || above == 10 || above == 12.5f) << above;
    // Strings compare letter by letter, so "12" also lies between "1" and "4"; the size check
    // keeps it out.
    bool numbered = ball.name() >= "1" && ball.name() <= "4" && ball.name().size() == 1;
    EXPECT_TRUE(numbered || ball.name() == "Diamond") << ball.name();
  }
  EXPECT_TRUE(balls >= 2 && balls <= 5) << balls;
}

TEST(SnakeCamControl, ADiamondBallShowsItsOwnPicture) {
  for (uint64_t seed = 1; seed < 200; ++seed) {
    SnakeStage t;
    // The seed is set before play, which places the balls. Which seed brings a diamond isn't
    // fixed, so new games are tried until one does.
    t.d.engine().random().seed(seed);
    t.play();
    for (auto& ball : t.game().eatables) {
      if (!ball->activeSelf() || ball->name() != "Diamond") continue;
      EXPECT_EQ(ball->GetComponent<SpriteRenderer>()->sprite(), t.game().diamondSprite);
      EXPECT_EQ(ball->child(0)->GetComponent<TextMesh>()->text(), "") << "no number on it";
      return;
    }
  }
  FAIL() << "no diamond in 200 games";
}

TEST(SnakeCamControl, WithoutAVideoTheRunEndsAtOnceCountingTwiceTowardTheInterstitial) {
  SnakeStage t;
  // From 5, this run's two counts leave 7, one short of the ad. The replay's first count reaches
  // 8, which asks for it and starts again from 0, and its second leaves 1.
  t.d.store().setInt("brojacReklama", 5);
  t.play();
  lastSegmentGone(t);
  t.d.host().clear();
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }));
  EXPECT_FALSE(t.shown("SecondChanceMenu"));
  EXPECT_EQ(t.played("mg_game_over"), 2u);
  EXPECT_EQ(t.saved("brojacReklama"), 7);
  EXPECT_FALSE(SnakeCamControl::gameOn);
  EXPECT_TRUE(t.d.host().callsOf(host_method::ShowInterstitial).empty());
  t.d.clickUI("btn_replay");  // play again, in place
  lastSegmentGone(t);
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }));
  EXPECT_EQ(t.d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "Snake 4. replay"}}))
      << "the eighth count";
  EXPECT_EQ(t.saved("brojacReklama"), 1);
}

TEST(SnakeCamControl, AVideoOffersThreeSecondsOfSecondChance) {
  SnakeStage t;
  t.play();
  videoReady(t);
  lastSegmentGone(t);
  ASSERT_TRUE(t.until([&] { return t.shown("SecondChanceMenu"); }));
  EXPECT_FALSE(SnakeCamControl::gameOn);
  EXPECT_EQ(t.played("mg_game_over"), 1u);
  Image& ring = *t.game().secondChanceFill;
  EXPECT_NEAR(ring.fillAmount(), 1, 0.01f);
  // Half of the three seconds leaves half the ring. The 1.6 s further on make 3.1, just past the
  // end.
  t.d.seconds(1.5);
  EXPECT_NEAR(ring.fillAmount(), 0.5f, 0.02f);
  EXPECT_FALSE(t.shown("GameOverMenu"));
  t.d.seconds(1.6);
  EXPECT_TRUE(t.shown("GameOverMenu"));
  EXPECT_FALSE(t.shown("SecondChanceMenu"));
  EXPECT_EQ(t.played("mg_game_over"), 2u);
  // Longer than a whole countdown, so a second ending would be heard by now.
  t.d.seconds(4);
  EXPECT_EQ(t.played("mg_game_over"), 2u) << "once";
}

TEST(SnakeCamControl, AWatchedVideoRevivesTheSnakeWithFourSegmentsAndTheNextDeathIsFinal) {
  SnakeStage t;
  t.play();
  videoReady(t);
  lastSegmentGone(t);
  ASSERT_TRUE(t.until([&] { return t.shown("SecondChanceMenu"); }));
  t.d.host().clear();
  t.d.clickUI("btn_continue");
  EXPECT_EQ(t.d.host().calls(), (std::vector<Call>{{host_method::ShowVideo, ""}}));
  EXPECT_FALSE(t.shown("SecondChanceMenu"));
  t.d.answer(host_object::AdManager, host_answer::VideoEndedGood, "");
  // The revival comes a second after the answer: not yet at 0.9 s, done at 1.05.
  t.d.seconds(0.9);
  EXPECT_FALSE(SnakeCamControl::gameOn);
  // Taken before the revival, since row() gives the row placed last and would then return the new
  // one.
  Object& oldRow = t.row();
  t.d.seconds(0.15);
  EXPECT_TRUE(SnakeCamControl::gameOn);
  EXPECT_FALSE(oldRow.activeSelf()) << "the rows and balls cleared";
  EXPECT_EQ(t.parts(), 5u);
  EXPECT_NEAR(t.row().position().y, t.camera().gameObject().position().y + 15, 0.3f);
  t.d.seconds(3);
  EXPECT_EQ(t.played("mg_game_over"), 1u) << "the countdown ended quietly";
  lastSegmentGone(t);
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }));
  EXPECT_FALSE(t.shown("SecondChanceMenu"));
  // One play from the first death and one from this, where a first death without a video plays it
  // twice.
  EXPECT_EQ(t.played("mg_game_over"), 2u);
}

TEST(SnakeCamControl, AContinueWithoutAWatchedVideoEndsTheRunOnceASecondLater) {
  SnakeStage t;
  t.play();
  videoReady(t);
  lastSegmentGone(t);
  ASSERT_TRUE(t.until([&] { return t.shown("SecondChanceMenu"); }));
  // The countdown would run out 0.5 s after the click, but the wait for the video's answer lasts a
  // full second. At 0.9 s the first limit has passed and the second has not, which tells the two
  // apart.
  t.d.seconds(2.5);  // the countdown's last half second
  t.d.clickUI("btn_continue");
  t.d.seconds(0.9);
  EXPECT_FALSE(t.shown("GameOverMenu")) << "the countdown does not end it";
  t.d.seconds(0.15);
  EXPECT_TRUE(t.shown("GameOverMenu"));
  t.d.answer(host_object::AdManager, host_answer::VideoEndedGood, "");  // too late
  t.d.seconds(3);
  EXPECT_EQ(t.played("mg_game_over"), 2u);
  EXPECT_FALSE(SnakeCamControl::gameOn);
  // The same two counts as an ending without a continue; ending the run twice would leave more.
  EXPECT_EQ(t.saved("brojacReklama"), 2);
}

// A pause during the countdown must not set the snake going again.
TEST(SnakeCamControl, APauseAndResumeDuringTheCountdownLeaveOneFinalGameOver) {
  SnakeStage t;
  t.play();
  videoReady(t);
  lastSegmentGone(t);
  ASSERT_TRUE(t.until([&] { return t.shown("SecondChanceMenu"); }));
  t.back();
  ASSERT_TRUE(t.shown("PauseMenu"));
  t.d.seconds(5);
  EXPECT_TRUE(t.shown("SecondChanceMenu")) << "the countdown waits while paused";
  t.d.clickUI("btn_resume");
  // In a live run the resume sets gameOn again, but here the snake is already dead.
  EXPECT_FALSE(SnakeCamControl::gameOn);
  t.d.seconds(4);
  EXPECT_TRUE(t.shown("GameOverMenu"));
  EXPECT_EQ(t.played("mg_game_over"), 2u);
  EXPECT_EQ(t.saved("brojacReklama"), 2);
}

TEST(SnakeCamControl, APauseDuringPlayStopsTheClimbAndTheResumeGoesOn) {
  SnakeStage t;
  t.play();
  t.back();
  float y = t.head().position().y;
  t.back();  // the game panel stays under the pause menu: still paused
  t.d.frames(10);
  EXPECT_EQ(t.head().position().y, y);
  EXPECT_FALSE(SnakeCamControl::gameOn);
  t.d.clickUI("btn_resume");
  EXPECT_TRUE(SnakeCamControl::gameOn);
  t.d.frames(3);
  EXPECT_GT(t.head().position().y, y);
}

TEST(SnakeCamControl, GoingHomeAsksForTheInterstitialButLeavesThePanelsWish) {
  SnakeStage t;
  // At 2, this visit home is the one that asks for the ad, and the counter goes back to 0.
  t.d.store().setInt("interstCounter", 2);
  t.d.store().setInt("upaliMGames", 0);
  t.start();
  t.d.host().clear();
  t.back();
  EXPECT_EQ(t.d.engine().activeSceneName(), "main");
  EXPECT_EQ(t.d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "SnakeVBlock GoHome"}}));
  EXPECT_EQ(t.d.host().callsOf(host_method::FlurryCall2).front(),
            (Call{host_method::FlurryCall2, "MiniGameADS***SnakeVBlock"}));
  EXPECT_EQ(t.saved("interstCounter"), 0);
  // The default of -1 would show if the key were gone, so 0 means that it was left as set.
  EXPECT_EQ(t.d.store().getInt("upaliMGames", -1), 0);
  EXPECT_EQ(t.played("mg_click"), 1u);
}

}  // namespace
