/*
 * Plays games of Food Sorting through the scene's buttons and checks what comes out of them:
 * texts, panels, clips, saved counters and calls to the host. A test loads the scene with start()
 * and begins a game with play(). Stored counters are set before start(), changes to the levels
 * table between start() and play(). Time advances by whole frames that the test runs, so a delay
 * is checked by looking shortly before and shortly after it. A tap on a basket looks up the
 * current picture first, which is why taps after a right sort wait until one falls.
 */
#include "minigames/food_sorting/food_sorting_main.h"

#include <gtest/gtest.h>

#include "engine/collider2d.h"
#include "food_sorting_kit.h"
#include "services/host_names.h"

using namespace eng;
using Call = RecordingHost::Call;
using kit::FoodSortingStage;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

TEST(FoodSorting, TheSceneOpensOnItsStartMenuWithTheBannerAndAnUprightPhone) {
  FoodSortingStage t;
  t.start();
  EXPECT_EQ(t.d.host().calls().front(), (Call{host_method::ShowBanner, "UP"}));
  EXPECT_EQ(requestedOrientation(), Orientation::Portrait);
  EXPECT_TRUE(t.shown("StartMenu"));
  for (const char* hidden : {"GameMenu", "LevelUpPanel", "btn_diamond", "GameOverMenu", "PauseMenu"})
    EXPECT_FALSE(t.shown(hidden)) << hidden;
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(FoodSorting, PlayStartsWithFiveLivesTheFirstPictureFallingAtOnceAndTheOpeningEvent) {
  FoodSortingStage t;
  t.start();
  // Drops the calls made while the scene loaded, so the exact list compared below holds what Play
  // sends.
  t.d.host().clear();
  t.play();
  EXPECT_EQ(t.text("txt_lives"), "5");
  EXPECT_EQ(t.text("txt_score"), "0");
  EXPECT_EQ(t.text("txt_diamonds"), "0");
  EXPECT_EQ(t.falling(), 1u);
  EXPECT_EQ(t.d.host().calls(),
            (std::vector<Call>{{host_method::callFlurry_single, "MiniGameStarted: FoodSorting"}}));
  EXPECT_TRUE(t.shown("GameMenu"));
  EXPECT_FALSE(t.shown("StartMenu"));
  // 1.7 s is past one spawn interval of 1.6 s and well short of two, so exactly one more picture
  // has come.
  t.d.seconds(1.7);
  EXPECT_EQ(t.falling(), 2u) << "the next one 1.6 s later";
}

TEST(FoodSorting, OnARowNineHundredWideThreeBasketsAreThreeHundredByTwoHundred) {
  FoodSortingStage t;
  t.start(900, 1600);
  t.play();
  // A row of 900 gives each of three baskets 300, and the height is two thirds of that, 200. The
  // centres lie at x 150, 450 and 750: half a basket in, then a full width further each time.
  for (int j = 0; j < 3; ++j) {
    auto& b = *t.game().categoryButtons[static_cast<size_t>(j)];
    EXPECT_NEAR(b.width(), 300, 1e-3);
    EXPECT_NEAR(b.height(), 200, 1e-3);
    EXPECT_NEAR(b.anchoredPosition().x, 150 + 300 * j, 1e-3);
    EXPECT_NEAR(b.anchoredPosition().y, 100, 1e-3);
    auto& picture = b.gameObject().child(0)->RequireComponent<RectTransform>();
    EXPECT_NEAR(picture.width(), 200, 1e-3);
    EXPECT_NEAR(picture.height(), 200 * 0.666666f, 1e-3);
    auto& bg = *t.game().basketBgs[static_cast<size_t>(j)];
    // 100 + 300 * 0.45 = 235: the background sits 135 above the basket's centre, an offset taken
    // from the basket's width, not its height.
    EXPECT_NEAR(bg.anchoredPosition().y, 100 + 300 * 0.45f, 1e-3);
    EXPECT_EQ(bg.size(), glm::vec2(300, 200));
  }
  // Baskets are numbered from 0, so this is the fourth, which a level with three must hide.
  EXPECT_FALSE(t.shown("btn_basket_3"));
  EXPECT_FALSE(t.shown("BasketBg3"));
}

TEST(FoodSorting, TheRightBasketScoresVibratesAFifthOfASecondLaterAndTakesThePicture) {
  FoodSortingStage t;
  t.start();
  t.play();
  // Kept before the tap, because a right sort moves collectCtrl on and current() then no longer
  // returns this picture.
  MovingObj* first = t.current();
  t.d.host().clear();
  t.sortRight();
  EXPECT_EQ(t.text("txt_score"), "1");
  EXPECT_TRUE(first->collected);
  EXPECT_EQ(t.current(), nullptr) << "the next picture has not fallen yet";
  EXPECT_EQ(t.played("fs_good_sort"), 1u);
  EXPECT_EQ(t.d.host().count(host_method::Vibrate), 0u);
  t.d.seconds(0.2);
  EXPECT_EQ(t.d.host().calls(), (std::vector<Call>{{host_method::Vibrate, ""}}));
  EXPECT_TRUE(first->gameObject().activeSelf()) << "on its way into the basket, ten times as fast";
  t.d.seconds(0.4);
  EXPECT_FALSE(first->gameObject().activeSelf()) << "it flew into the basket and hid";
  EXPECT_EQ(t.text("txt_lives"), "5");
}

TEST(FoodSorting, AWrongBasketCostsALifeAndShowsThePictureRedForAQuarterOfASecond) {
  FoodSortingStage t;
  t.start();
  t.play();
  MovingObj* first = t.current();
  t.sortWrong();
  EXPECT_EQ(t.text("txt_lives"), "4");
  EXPECT_EQ(t.played("fs_bad_sort"), 1u);
  EXPECT_EQ(t.current(), first) << "the same picture is still the one to sort";
  EXPECT_EQ(first->image().color, kRed);
  // The red lasts 0.25 s: at 0.2 s it is still there, at 0.3 s it is gone.
  t.d.seconds(0.2);
  EXPECT_EQ(first->image().color, kRed);
  t.d.seconds(0.1);
  EXPECT_EQ(first->image().color, kWhite);
  t.sortRight();
  EXPECT_EQ(t.text("txt_score"), "1");
}

// Two wrong taps on two pictures inside a quarter of a second: each comes back white.
TEST(FoodSorting, EveryRedPictureTurnsWhiteAgain) {
  FoodSortingStage t;
  t.start();
  // At 600 pixels a second and one picture every 0.3 s the pictures are 180 pixels apart, so a
  // second one is already falling when the first lands.
  t.game().levels[0] = {.activeButtons = 3, .collectsReq = 50, .spawnRate = 0.3f, .speed = 600};
  t.play();
  MovingObj* first = t.current();
  float zoneTop = t.d.require("Catcher").GetComponent<Collider2D>()->bounds().max().y;
  // Waits until the picture's lower edge is less than 25 above the catcher. At 600 a second it
  // lands within about 0.04 s, long before the red of the next tap has run out, so the second
  // picture turns red while the first one's quarter second is still running.
  ASSERT_TRUE(t.until(
      [&] { return first->gameObject().GetComponent<Collider2D>()->bounds().min().y - zoneTop < 25; }));
  t.sortWrong();
  ASSERT_TRUE(t.until([&] { return t.current() != first; }, 0.1));
  MovingObj* second = t.current();
  ASSERT_NE(second, nullptr);
  t.sortWrong();
  EXPECT_EQ(t.text("txt_lives"), "2") << "two wrong taps and a picture that landed";
  EXPECT_EQ(second->image().color, kRed);
  t.d.seconds(0.3);
  EXPECT_EQ(first->image().color, kWhite);
  EXPECT_EQ(second->image().color, kWhite);
}

TEST(FoodSorting, TwoWrongTapsAndThreeLandedPicturesEndTheGame) {
  FoodSortingStage t;
  t.start();
  t.game().levels[0].speed = 3000;  // each lands in half a second
  t.play();
  t.sortWrong();
  t.sortWrong();
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }));
  EXPECT_EQ(t.text("txt_lives"), "0");
  // One clip for each life: two from the taps, three from the landings.
  EXPECT_EQ(t.played("fs_bad_sort"), 5u);
  EXPECT_EQ(t.played("mg_game_over"), 1u);
  EXPECT_FALSE(t.shown("GameMenu"));
  EXPECT_EQ(t.falling(), 0u);
  EXPECT_EQ(t.saved("brojacReklama"), 1);
  EXPECT_EQ(t.text("txt_final_score"), "0");
  EXPECT_EQ(t.text("txt_final_diamonds"), "0");
}

// The game over is the last thing of a game: nothing falls on behind the
// menu, so no second clip, count or interstitial.
TEST(FoodSorting, TheGameOverHappensOnceAndStopsTheSpawn) {
  FoodSortingStage t;
  // With 2 stored, this game over makes 3, one short of the interstitial. Were it counted twice,
  // the count would reach 4, and both the saved value and the host calls would show it.
  t.d.store().setInt("brojacReklama", 2);
  t.start();
  t.play();
  t.loseEveryLife();
  ASSERT_TRUE(t.shown("GameOverMenu"));
  // The start menu has already played this clip once. At 0.15 s that is still the sole one; at
  // 0.25 s the game over has added its own.
  t.d.seconds(0.15);
  EXPECT_EQ(t.played("mg_menu_in"), 1u);
  t.d.seconds(0.1);
  EXPECT_EQ(t.played("mg_menu_in"), 2u) << "the menu-in sound again, 0.2 s after the game over";
  // Eight seconds are five spawn intervals of 1.6 s, enough for a spawn left running to show
  // itself.
  t.d.seconds(8);
  EXPECT_FALSE(t.game().IsInvoking("GenerateMovingObjects"));
  EXPECT_EQ(t.falling(), 0u);
  EXPECT_EQ(t.played("mg_game_over"), 1u);
  EXPECT_EQ(t.played("fs_bad_sort"), 5u);
  EXPECT_EQ(t.saved("brojacReklama"), 3);
  EXPECT_EQ(t.d.host().count(host_method::ShowInterstitial), 0u);
}

TEST(FoodSorting, PlayAgainStartsAFreshGameInPlace) {
  FoodSortingStage t;
  t.start();
  t.play();
  t.sortRight();
  // After the right sort there may be no picture to sort, and loseEveryLife() needs one to choose
  // a wrong basket for.
  ASSERT_TRUE(t.until([&] { return t.current() != nullptr; }));
  t.loseEveryLife();
  ASSERT_TRUE(t.shown("GameOverMenu"));
  t.d.clickUI("btn_replay");
  EXPECT_EQ(t.d.engine().activeSceneName(), "FoodSorting");
  EXPECT_TRUE(t.shown("GameMenu"));
  EXPECT_EQ(t.text("txt_lives"), "5");
  EXPECT_EQ(t.text("txt_score"), "0");
  EXPECT_EQ(t.falling(), 1u);
  // Works only if collectCtrl and spawnedObjects were reset together. The first game had sorted a
  // picture, and an index left at 1 would lie past a list that holds one.
  t.sortWrong();
  EXPECT_EQ(t.text("txt_lives"), "4");
}

TEST(FoodSorting, TheFourthGameOverBringsTheInterstitial) {
  FoodSortingStage t;
  t.d.store().setInt("brojacReklama", 3);
  t.start();
  t.play();
  t.d.host().clear();
  t.loseEveryLife();
  // The whole list is compared, so the order counts too: the interstitial first, then its
  // analytics event. The 3 stored plus this game over make 4, and the count goes back to 0.
  EXPECT_EQ(t.d.host().calls(), (std::vector<Call>{{host_method::ShowInterstitial, "FoodSorting 4. replay"},
                                                   {host_method::FlurryCall2, "MiniGameADS***FoodSorting"}}));
  EXPECT_EQ(t.saved("brojacReklama"), 0);
}

// Level 0 wants more than 2 sorts: the third starts the change.
struct LevelChange : FoodSortingStage {
  // Replaces level 0 after the scene has loaded and before the game begins. Pictures come every
  // 0.25 s but fall at just 100 pixels a second, so several are in the air at once when the level
  // changes.
  LevelChange() {
    start();
    game().levels[0] = {.activeButtons = 3, .collectsReq = 2, .spawnRate = 0.25f, .speed = 100};
    play();
  }
  // The three sorts; the game time of the third.
  double sortThree() {
    // sortRight() needs a picture, and after each sort the next may not have spawned yet. The time
    // returned is the zero point from which the tests measure the change of level.
    for (int sort = 0; sort < 3; ++sort) {
      until([&] { return current() != nullptr; }, 1);
      sortRight();
    }
    return eng::Time::time();
  }
};

TEST(FoodSorting, AfterTheLevelsSortsTapsWaitThreeQuartersOfASecondThenTheNextLevelPausesThreeSeconds) {
  LevelChange t;
  double third = t.sortThree();
  EXPECT_TRUE(t.game().calledLvlUp);
  // Pictures keep spawning until the level really changes. Waiting for one makes sure the two taps
  // are ignored because of the change and not for want of a picture.
  ASSERT_TRUE(t.until([&] { return t.current() != nullptr; }, 0.5));
  t.sortRight();
  t.sortWrong();
  EXPECT_EQ(t.text("txt_score"), "3") << "taps are ignored while the level changes";
  EXPECT_EQ(t.text("txt_lives"), "5");
  EXPECT_GT(t.falling(), 0u);
  // Both moments are measured from the third sort, not from the wait before. 0.73 s and 0.76 s lie
  // on either side of the 0.75 s delay, about a frame away from it.
  t.secondsSince(third, 0.73);
  EXPECT_EQ(t.game().currLevel, 0);
  EXPECT_GT(t.falling(), 0u);
  t.secondsSince(third, 0.76);
  EXPECT_EQ(t.game().currLevel, 1);
  EXPECT_EQ(t.falling(), 0u) << "what still fell is gone";
  EXPECT_TRUE(t.shown("LevelUpPanel"));
  EXPECT_TRUE(t.shown("btn_basket_3")) << "four baskets now";
  // The delay of 0.75 s and the pause of 3 s add up to 3.75 s after the third sort; the state is
  // read at 3.73 s and again at 3.77 s. calledLvlUp has to stay set through the whole pause, as it
  // is what keeps taps out.
  t.secondsSince(third, 0.75 + 2.98);
  EXPECT_EQ(t.falling(), 0u) << "nothing falls for three seconds";
  EXPECT_TRUE(t.game().calledLvlUp);
  t.secondsSince(third, 0.75 + 3.02);
  EXPECT_FALSE(t.shown("LevelUpPanel"));
  EXPECT_EQ(t.falling(), 1u) << "the new level's first picture, as the panel hides";
  EXPECT_FALSE(t.game().calledLvlUp);
  t.sortRight();
  EXPECT_EQ(t.text("txt_score"), "4") << "the count runs on through the levels";
}

TEST(FoodSorting, AGameOverWhileTheLevelChangesStartsNoLevelBehindTheMenu) {
  LevelChange t;
  t.sortThree();
  // Set while the 0.75 s before the change are running. At 6000 pixels a second a picture crosses
  // the 1920 of the screen in 0.32 s, so the last life is lost before the new level would begin.
  FoodSortingMain::numberOfLifes = 1;
  FoodSortingMain::movingSpeed = 6000;  // what falls lands at once
  ASSERT_TRUE(t.until([&] { return t.shown("GameOverMenu"); }, 0.7));
  // Longer than the delay and the pause together, 3.75 s, so a level change still pending would
  // show up here.
  t.d.seconds(4);
  EXPECT_EQ(t.game().currLevel, 0);
  EXPECT_FALSE(t.shown("LevelUpPanel"));
  EXPECT_EQ(t.falling(), 0u);
  EXPECT_EQ(t.played("mg_game_over"), 1u);
}

TEST(FoodSorting, TheLastLevelsRequirementKeepsPlayOnTheLastLevel) {
  FoodSortingStage t;
  t.start();
  // With a single entry in the table the first level is also the last.
  t.game().levels = {{.activeButtons = 3, .collectsReq = 1, .spawnRate = 0.25f, .speed = 100}};
  t.play();
  // The second sort already exceeds the requirement of 1. The third and fourth must still score,
  // which they could not if a level change had begun and blocked the taps.
  for (int sort = 0; sort < 4; ++sort) {
    ASSERT_TRUE(t.until([&] { return t.current() != nullptr; }, 1));
    t.sortRight();
  }
  EXPECT_FALSE(t.game().calledLvlUp);
  t.d.seconds(1);
  EXPECT_EQ(t.game().currLevel, 0);
  EXPECT_GT(t.falling(), 0u);
  EXPECT_EQ(t.text("txt_score"), "4");
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(FoodSorting, TheBonusDiamondShowsAsANewLevelBeginsForThreeSeconds) {
  LevelChange t;
  t.sortThree();
  // The limit of 4 s leaves room for the 3.75 s between the third sort and the start of the new
  // level.
  ASSERT_TRUE(t.until([&] { return t.shown("btn_diamond"); }, 4));
  t.d.clickUI("btn_diamond");
  EXPECT_EQ(t.text("txt_diamonds"), "1");
  EXPECT_EQ(t.played("fs_diamond"), 1u);
  EXPECT_FALSE(t.shown("btn_diamond"));

  // A fresh game for the other outcome, where the diamond is left alone: still there after 2.9 s,
  // gone after 3.05 s and not counted.
  LevelChange missed;
  missed.sortThree();
  ASSERT_TRUE(missed.until([&] { return missed.shown("btn_diamond"); }, 4));
  missed.d.seconds(2.9);
  EXPECT_TRUE(missed.shown("btn_diamond"));
  missed.d.seconds(0.15);
  EXPECT_FALSE(missed.shown("btn_diamond"));
  EXPECT_EQ(missed.text("txt_diamonds"), "0");
}

TEST(FoodSorting, AWatchedVideoDoublesTheSortsAndTheDiamonds) {
  LevelChange t;
  t.sortThree();
  ASSERT_TRUE(t.until([&] { return t.shown("btn_diamond"); }, 4));
  t.d.clickUI("btn_diamond");
  // The right sorts cost nothing and lives carry over into the new level, so it still takes five
  // wrong taps to end the game.
  for (int tap = 0; tap < 5; ++tap) {
    t.until([&] { return t.current() != nullptr; }, 1);
    t.sortWrong();
  }
  ASSERT_TRUE(t.shown("GameOverMenu"));
  EXPECT_EQ(t.text("txt_final_score"), "3");
  EXPECT_EQ(t.text("txt_final_diamonds"), "1");
  t.d.clickUI("btn_watch_video");
  // The answer has to arrive before the check half a second after the tap. The 0.6 s that follow
  // run past that check, which turns 3 sorts into 6 and 1 diamond into 2.
  t.d.answer(host_object::AdManager, host_answer::VideoEndedGood, "");
  t.d.seconds(0.6);
  EXPECT_EQ(t.text("txt_final_score"), "6");
  EXPECT_EQ(t.text("txt_final_diamonds"), "2");
  EXPECT_FALSE(t.shown("btn_watch_video"));
}

TEST(FoodSorting, TheBackKeyPausesPlayAndAPausedGameTakesNoSort) {
  FoodSortingStage t;
  t.start();
  t.play();
  t.back();
  ASSERT_TRUE(t.shown("PauseMenu"));
  EXPECT_EQ(Time::timeScale(), 0);
  // A picture is on the screen during both taps, so the unchanged score and lives are due to the
  // pause. The same tap scores once play is resumed.
  t.sortRight();
  t.sortWrong();
  EXPECT_EQ(t.text("txt_score"), "0");
  EXPECT_EQ(t.text("txt_lives"), "5");
  t.d.clickUI("btn_resume");
  EXPECT_EQ(Time::timeScale(), 1);
  t.sortRight();
  EXPECT_EQ(t.text("txt_score"), "1");
}

TEST(FoodSorting, TheBackKeyOnTheStartMenuGoesHomeWithTheHomeInterstitial) {
  FoodSortingStage t;
  // Stored as something other than 0, so that the 0 expected at the end shows a reset on the way
  // home.
  t.d.store().setInt("interstCounter", 1);
  t.start();
  t.d.host().clear();
  t.back();
  EXPECT_EQ(t.d.engine().activeSceneName(), "main");
  EXPECT_EQ(t.d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "FoodSorting GoHome"}}));
  EXPECT_EQ(t.saved("interstCounter"), 0);
  EXPECT_EQ(t.saved("upaliMGames"), 1);
}

}  // namespace
