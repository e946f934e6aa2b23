/*
 * Walks the precision range through its panels: weapon menu, level list, briefing, round, results
 * and the offer of a reward video. Input goes in as taps, keys and shots, host replies are
 * injected with d.answer, and the outcome is read from the panels, the store and the calls
 * recorded by the host. The order of steps matters, because the offer depends on an earlier
 * failure and on a reply that arrives before the next one. Some state, such as
 * GameModeSelection::trackLevelAttempts and LevelManagerScript::hasRewardVideo, is static and
 * outlasts a single round.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/colors.h"
#include "range/breath_bar_script.h"
#include "range_kit.h"
#include "services/ads.h"
#include "shell/game_mode_selection.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

// Shorthand for rounds on card 4. The animators are looked up at each call, so the scene's objects
// must exist by then.
struct Flow : kit::Range {
  Animator& roundScreen() { return range().gameUI->RequireComponent<Animator>(); }
  Animator& breath() { return range().breathBar->child(0)->RequireComponent<Animator>(); }
  // 1.2 units above the centre is off the target of the first level, so the shot scores nothing.
  void miss() { fireAt(centre() + glm::vec2(0, 1.2f)); }
  void hit() { fireAt(centre()); }
  // Level 1 of card 4 (a pistol: 5 shots, 25 points to pass), shot wide.
  static constexpr int kShots = 5;
  // The last of the five shots ends the round, and the 0.2 seconds let its outcome appear on the
  // screen.
  void failLevelOne() {
    for (int i = 0; i < kShots; ++i) miss();
    d.seconds(0.2);
  }
  // Five shots at 10 points make 50, well over the 25 needed.
  void passLevelOne() {
    for (int i = 0; i < kShots; ++i) hit();
    d.seconds(0.2);
  }
  void backKey() { key(Key::Back); }
};

TEST_F(Flow, TheRangeOpensOnTheWeaponMenuAndACardOpensItsLevelListNeverARound) {
  EXPECT_TRUE(shows(range().chooseWeaponMenu));
  EXPECT_FALSE(range().passSelectWeapon);
  EXPECT_EQ(GameModeSelection::GameMode, 5);
  EXPECT_EQ(d.host().callsOf(host_method::ShowBanner), (std::vector<Call>{{host_method::ShowBanner, "UP"}}));
  // Read from what was persisted, so a value that was set but not saved would fail here.
  EXPECT_EQ(std::get<int32_t>(d.store().persisted().at("audSrcOn")), 0);

  chooseCard(4);
  EXPECT_TRUE(shows(range().selectPrecisionLevels));
  EXPECT_FALSE(shows(range().chooseWeaponMenu));
  EXPECT_FALSE(range().gun) << "a card opens the list, never a round";
  EXPECT_EQ(range().levelScale, 1);
  EXPECT_EQ(range().selectedWeapon, 4);
}

TEST_F(Flow, ALevelShowsItsBriefingOnItsBackgroundWithTheVibrationSwitchAsStored) {
  // A stored 1 leaves the toggle off, so the two run opposite ways. Showing the panel must not
  // write the number back the other way round, which the last check guards.
  d.store().setInt("vibrationOn", 1);
  chooseCard(4);
  chooseLevel(0);
  EXPECT_TRUE(shows(range().notificationMenu));
  SpriteRenderer& image = range().sceneImage->RequireComponent<SpriteRenderer>();
  EXPECT_EQ(image.sprite(), range().backgrounds[0]);
  // The position is in world units; multiplied by the sprite's pixels per unit it can be compared
  // with the layout's pixel offsets.
  glm::vec2 at = glm::vec2(range().sceneImage->localPosition()) * image.sprite()->pixelsPerUnit;
  EXPECT_NEAR(at.x, -1, 1e-3);
  EXPECT_NEAR(at.y, 30, 1e-3);
  EXPECT_FALSE(range().vibrationToggle->isOn());
  EXPECT_EQ(range().vibrationOn, 1);
}

TEST_F(Flow, TheBackgroundFollowsTheLevelsGroup) {
  struct Case {
    int level, picture;
    glm::vec2 anchored;
    float scale;
  };
  // Levels count from 0 and the picture changes at 10 and 20, so 9, 10, 19 and 20 test both sides
  // of each change.
  for (const Case& c : {Case{9, 0, {-1, 30}, 1}, Case{10, 1, {0, 3.8f}, 0.7f}, Case{19, 1, {0, 3.8f}, 0.7f},
                        Case{20, 2, {-19, -14.2f}, 1}}) {
    LevelManagerScript::Backdrop b = LevelManagerScript::backdropFor(c.level);
    EXPECT_EQ(b.picture, c.picture) << c.level;
    EXPECT_EQ(b.anchored, c.anchored) << c.level;
    EXPECT_EQ(b.scale, c.scale) << c.level;
  }
}

TEST_F(Flow, AcceptingTheBriefingStartsARoundWithItsGunAndItsEvent) {
  // 1440 by 1080 is 4:3, which selects the StartRound43 state expected below.
  d.setScreen(1440, 1080);
  chooseCard(4);
  chooseLevel(0);
  // Cleared after the menus, so the event list holds just what starting the round sends.
  d.host().clear();
  start();
  ASSERT_TRUE(range().gun);
  EXPECT_EQ(range().gun->name(), "Handgun6(Clone)");
  EXPECT_EQ(flurry(), (std::vector<std::string>{"MG_Precision_WeaponSelected***Handgun6(Clone)_4"}));
  EXPECT_EQ(roundScreen().currentState(), "StartRound43");
  EXPECT_TRUE(shows(range().gameUI));
  EXPECT_FALSE(shows(range().SceneBG));
  EXPECT_FALSE(shows(range().notificationMenu));
  EXPECT_TRUE(shows(range().precisionTarget));
  EXPECT_EQ(d.store().getInt("lastLookedWeapon"), 4);
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Flow, TheRoundScreensStatesFollowTheAspectWithStrictSinglePrecisionBounds) {
  struct Case {
    float aspect;
    const char* start;
    const char* end;
  };
  // Aspects that fit no range fall back to StartRound and RoundOver. 1920 / 1080 is about 1.7778
  // and lies under the bound at 1.78, while 1.78f and 2.24f lie on a bound and belong to neither
  // side. The comparison has to stay in single precision: against a double 1.78 the float could
  // fall on one side.
  const Case cases[] = {
      {1.3333f, "StartRound43", "EndRound43"},
      {1.5f, "StartRound", "RoundOver"},
      {1920.f / 1080, "Start_Round_16_9", "End_Round_16_9"},
      {1.78f, "StartRound", "RoundOver"},
      {2.f, "Start_Round_20_9", "End_Round_20_9"},
      {2.24f, "StartRound", "RoundOver"},
      {2.5f, "Start_Round_24_9", "End_Round_24_9"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(LevelManagerScript::roundStatesFor(c.aspect).start, c.start) << c.aspect;
    EXPECT_STREQ(LevelManagerScript::roundStatesFor(c.aspect).end, c.end) << c.aspect;
  }
  // 1780 / 1000 in single precision gives the same number as 1.78f, so the running scene has to
  // take the fallback as the table does.
  d.setScreen(1780, 1000);  // 1.78 itself
  play(4, 0);
  EXPECT_EQ(roundScreen().currentState(), "StartRound");
}

TEST_F(Flow, FiringWaitsForTheGunsOpeningReload) {
  chooseCard(4);
  chooseLevel(0);
  // The button is tapped directly and the gun is not waited for, so the key press below falls
  // within the opening reload.
  tap("btn_start");
  EXPECT_FALSE(range().canFire);
  aimAt(centre());
  key(Key::Space);
  EXPECT_EQ(range().numberOfBullets, kShots) << "the gun is not up yet";
  gunUp();
  EXPECT_TRUE(range().canFire);
  EXPECT_EQ(range().bulletDisplay->text, "5 / 9");
}

TEST_F(Flow, TheBackKeyStepsBackPanelByPanelAndLeavesWithoutAnInterstitial) {
  play(4, 0);
  backKey();
  EXPECT_TRUE(shows(range().selectPrecisionLevels));
  EXPECT_FALSE(shows(range().gameUI));
  EXPECT_FALSE(range().gun) << "the gun goes with the round";
  EXPECT_FALSE(range().precisionTarget->activeSelf());
  EXPECT_FALSE(range().breathBar->activeSelf());
  EXPECT_FALSE(range().passSelectWeapon);
  backKey();
  EXPECT_TRUE(shows(range().chooseWeaponMenu));
  EXPECT_FALSE(shows(range().selectPrecisionLevels));
  // Cleared right before the last step, so an interstitial counted below could come from leaving
  // alone.
  d.host().clear();
  backKey();
  EXPECT_EQ(d.engine().activeSceneName(), "main");
  EXPECT_EQ(d.host().count(host_method::ShowInterstitial), 0u);
}

TEST_F(Flow, TheBackButtonAsksForAnInterstitialBeforeLeaving) {
  // The key leaves the range silently, but this button reports to the host first and still ends in
  // the main scene.
  d.host().clear();
  tap("btn_back");
  d.frame();
  EXPECT_EQ(d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "BackFromShootingRange"}}));
  EXPECT_EQ(d.engine().activeSceneName(), "main");
}

TEST_F(Flow, BackFromTheBriefingReturnsToTheLevelList) {
  chooseCard(4);
  chooseLevel(0);
  backKey();
  EXPECT_FALSE(shows(range().notificationMenu));
  EXPECT_TRUE(shows(range().selectPrecisionLevels));
  EXPECT_FALSE(shows(range().chooseWeaponMenu));
}

TEST_F(Flow, AFailedRoundWithoutAVideoShowsTheResultsAndHidesTheGun) {
  play(4, 0);
  d.host().clear();
  failLevelOne();
  EXPECT_TRUE(shows(range().roundOver));
  EXPECT_EQ(roundScreen().currentState(), "End_Round_16_9");
  EXPECT_EQ(range().numberOfFails, 1);
  EXPECT_EQ(flurry(), (std::vector<std::string>{"MG_Precision_PistolLevels***Level_1_FAILED"}));
  // The key for the next level is its index, counted from 0, so a failure at level 0 must not
  // create gun4level1.
  EXPECT_FALSE(d.store().hasKey("gun4level1"));
  // Long enough for the gun to be lowered and for the target and its camera to be moved up
  // together to y 150.
  d.seconds(1.6);
  EXPECT_FALSE(range().gun->activeSelf()) << "lowered out of sight";
  EXPECT_EQ(range().precisionTarget->position().y, 150.f);
  EXPECT_EQ(range().precisionCamera->gameObject().position().y, 150.f);
}

TEST_F(Flow, BackDuringTheGunsHidingDestroysItAndLeavesTheTarget) {
  play(4, 0);
  failLevelOne();
  // Taken while the gun is still being hidden. Leaving at this moment must cancel the rest, or the
  // target would jump to y 150 later on.
  const float y = range().precisionTarget->position().y;
  backKey();
  EXPECT_FALSE(shows(range().roundOver));
  EXPECT_TRUE(shows(range().selectPrecisionLevels)) << "results, then the round screen, to the list";
  // Longer than the 1.6 seconds in which an undisturbed hiding is done.
  d.seconds(2);
  EXPECT_EQ(range().precisionTarget->position().y, y);
  EXPECT_EQ(d.errors(), 0u);
}

// Rounds in which the video can be offered. That takes a failure counted before and a host that
// has reported a video by the time of the next one.
struct VideoOffer : Flow {
  // A first failure, a replay while the host has a video, a second failure.
  void failTwiceWithAVideo() {
    play(4, 0);
    // The first failure has no video ready, so it goes to the results and is counted.
    failLevelOne();
    tap("btn_replay");
    // The reply comes after the replay has begun and before the second failure, which is when it
    // is looked at.
    d.answer(host_object::GameModeSelection, host_answer::IzAS_statusRewardVideo, "ima");
    gunUp();
    failLevelOne();
  }
};

TEST_F(VideoOffer, AFailureAfterAnEarlierOneOffersTheVideoWithFiringStopped) {
  failTwiceWithAVideo();
  EXPECT_TRUE(shows(range().videoAdMenu));
  EXPECT_FALSE(shows(range().roundOver)) << "the end state is not played";
  EXPECT_FALSE(range().fireButton->interactable);
  EXPECT_FALSE(breath().enabled());
  // The offer starts the count of failures over.
  EXPECT_EQ(range().numberOfFails, 0);
  EXPECT_TRUE(range().gun->activeSelf()) << "the gun stays";
  EXPECT_TRUE(d.logged("VideoAdMenu na 1. fail"));
}

TEST_F(VideoOffer, TheReplaysCopyOfTheReadyVideoFlagAlsoOffersIt) {
  play(4, 0);
  failLevelOne();
  // This reply goes to the ads object, not to the mode selection. The replay is what copies it
  // into hasRewardVideo, so it has to arrive before the tap.
  d.answer(host_object::Ads, host_answer::SetVideoTrue);
  d.frame();
  tap("btn_replay");
  EXPECT_TRUE(LevelManagerScript::hasRewardVideo);
  EXPECT_TRUE(d.logged("CheckRewardedVideo    Ads.IHaveWW"));
  gunUp();
  failLevelOne();
  EXPECT_TRUE(shows(range().videoAdMenu));
}

TEST_F(VideoOffer, WithoutANetworkTheReplayOffersNothing) {
  play(4, 0);
  failLevelOne();
  d.answer(host_object::Ads, host_answer::SetVideoTrue);
  d.frame();
  // The video is reported ready as in the test before, but the network goes away before the
  // replay, which then leaves the flag unset.
  network->setReachability(Reachability::None);
  tap("btn_replay");
  EXPECT_FALSE(LevelManagerScript::hasRewardVideo);
}

TEST_F(VideoOffer, WatchingAndClaimingGivesTwoMoreShotsListedInRed) {
  failTwiceWithAVideo();
  d.host().clear();
  tap("btn_watch_video");
  EXPECT_EQ(d.host().callsOf(host_method::ShowVideo), (std::vector<Call>{{host_method::ShowVideo, ""}}));
  // Asking for the video uses the flag up, so one report of a ready video pays for one showing.
  EXPECT_FALSE(LevelManagerScript::hasRewardVideo);
  EXPECT_TRUE(d.logged("Pozvan reward video"));
  // The bonus panel opens on the host's word that the video ended well, not on the tap.
  d.answer(host_object::Ads, host_answer::VideoEndedGood, "range");
  d.frame();
  ASSERT_TRUE(shows(range().afterRewardVideo));
  tap("btn_claim_bonus");
  EXPECT_TRUE(d.logged("Dobio bonus"));
  EXPECT_EQ(range().numberOfBullets, 2);
  EXPECT_EQ(range().bulletsLeft->text, "2");
  EXPECT_TRUE(range().fireButton->interactable);
  EXPECT_TRUE(breath().enabled());
  EXPECT_FALSE(shows(range().afterRewardVideo));
  hit();
  hit();
  d.seconds(0.2);
  ASSERT_TRUE(shows(range().roundOver));
  // The rows count from 0: 5 shots and 2 bonus shots fill rows 0 to 6, so row 7 stays hidden. Rows
  // 5 and 6 hold the bonus shots and are red, and the holder is 7 * 49 = 343 high.
  Object& rows = range().scoreHolder->gameObject();
  EXPECT_TRUE(rows.child(kShots + 1)->activeSelf());
  EXPECT_FALSE(rows.child(kShots + 2)->activeSelf());
  EXPECT_EQ(rows.child(kShots - 1)->RequireComponent<Text>().color, range().defaultTextColor);
  EXPECT_EQ(rows.child(kShots)->RequireComponent<Text>().color, colors::red);
  EXPECT_EQ(rows.child(kShots + 1)->RequireComponent<Text>().color, colors::red);
  EXPECT_EQ(range().scoreHolder->size(), glm::vec2(332, (kShots + 2) * 49));
  // Five misses and two shots of 10 make 20, short of the 25 needed, so the bonus does not save
  // this level.
  EXPECT_EQ(range().roundOverCurrentScoreDisplay->text, "20.00");
  EXPECT_EQ(range().levelStatusDisplay->text, "LEVEL FAILED");
}

TEST_F(VideoOffer, OnATimedLevelTheBonusAddsFiveSecondsThatRunOnceTheGunIsBackUp) {
  // The level has to be unlocked in the store before its row can be chosen.
  openLevel(4, 11);  // five shots in 40 seconds
  play(4, 11);
  failLevelOne();
  tap("btn_replay");
  d.answer(host_object::GameModeSelection, host_answer::IzAS_statusRewardVideo, "ima");
  gunUp();
  failLevelOne();
  ASSERT_TRUE(shows(range().videoAdMenu));
  EXPECT_TRUE(shows(range().bonusTimeText1));
  tap("btn_watch_video");
  d.answer(host_object::Ads, host_answer::VideoEndedGood, "range");
  d.frame();
  EXPECT_TRUE(shows(range().bonusTimeText));
  // The clock stands still while the panels are open, so this is the time the bonus is added to.
  const int left = range().time;
  tap("btn_claim_bonus");
  EXPECT_EQ(range().time, left + 5);
  EXPECT_EQ(range().timer->text, std::to_string(left + 5));
  d.seconds(0.3);
  EXPECT_EQ(range().time, left + 5) << "the clock waits for the reloaded gun";
  reloaded();
  d.frames(2);
  // The countdown takes its first second as soon as it resumes: left + 5 becomes left + 4 within
  // two frames, and two seconds later it is left + 2.
  EXPECT_EQ(range().time, left + 4);
  d.seconds(2);
  EXPECT_EQ(range().time, left + 2);
}

TEST_F(VideoOffer, TheBackKeyClaimsTheBonusOrSkipsTheOffer) {
  failTwiceWithAVideo();
  // On the offer the key means no, and the round goes to its results; on the panel after the video
  // the same key takes the bonus.
  backKey();
  EXPECT_FALSE(shows(range().videoAdMenu)) << "the offer is skipped";
  EXPECT_TRUE(shows(range().roundOver));
  EXPECT_EQ(GameModeSelection::trackLevelAttempts, 2) << "a round without an offer, one skipped";

  // The video was never asked for: the next failure is offered it again.
  tap("btn_replay");
  gunUp();
  failLevelOne();
  ASSERT_TRUE(shows(range().videoAdMenu));
  tap("btn_watch_video");
  d.answer(host_object::Ads, host_answer::VideoEndedGood, "range");
  d.frame();
  backKey();
  EXPECT_EQ(range().numberOfBullets, 2) << "the bonus is claimed";
  EXPECT_TRUE(shows(range().gameUI));
}

TEST_F(Flow, EveryFifthRoundWithoutAnOfferAsksForOneInterstitial) {
  play(4, 0);
  // No video is ever reported here, so none of the five failures leads to an offer and each is
  // counted.
  for (int round = 0; round < 5; ++round) {
    if (round > 0) {
      tap("btn_replay");
      gunUp();
    }
    // Cleared for each round, so the counts below belong to that round.
    d.host().clear();
    failLevelOne();
    if (round < 4) {
      // With the 0.2 seconds inside failLevelOne this is 1.4 seconds after the last shot, past the
      // moment an interstitial would have been asked for.
      d.seconds(1.2);
      EXPECT_EQ(d.host().count(host_method::ShowInterstitial), 0u) << round;
    }
  }
  EXPECT_EQ(d.host().count(host_method::ShowInterstitial), 0u) << "a second after the round";
  // The fifth round's request comes about a second after its end: absent at 0.2 seconds, present
  // at 1.3.
  d.seconds(1.1);
  EXPECT_EQ(d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "Level_Failed_3_times"}}));
  EXPECT_EQ(GameModeSelection::trackLevelAttempts, 0);
}

TEST_F(VideoOffer, NoInterstitialFollowsARoundWithTheBonus) {
  failTwiceWithAVideo();
  // One short of the fifth round. If the bonus round were counted like any other, it would reach
  // five and ask for an interstitial; instead the count returns to 0.
  GameModeSelection::trackLevelAttempts = 4;
  tap("btn_watch_video");
  d.answer(host_object::Ads, host_answer::VideoEndedGood, "range");
  d.frame();
  tap("btn_claim_bonus");
  hit();
  hit();
  // Well past the delay of about a second after which an interstitial is asked for.
  d.seconds(2);
  EXPECT_EQ(GameModeSelection::trackLevelAttempts, 0);
  EXPECT_EQ(d.host().count(host_method::ShowInterstitial), 0u);
}

TEST_F(Flow, TheNextButtonClearsTheRoundAndOpensTheLevelListWithTheNextLevelOpen) {
  play(4, 0);
  passLevelOne();
  ASSERT_TRUE(range().nextButton->interactable);
  tap("btn_next_level");
  // The button unlocks nothing by itself and does not advance the level number; the pass has
  // already opened the second row.
  EXPECT_EQ(range().precisionLevelID, 0) << "the next level is chosen on the list";
  EXPECT_TRUE(shows(range().selectPrecisionLevels));
  EXPECT_FALSE(range().gun);
  EXPECT_FALSE(range().breathBar->activeSelf());
  // The results list goes back to its starting place with no height, so the rows of this round do
  // not shift the next one's.
  EXPECT_EQ(range().scoreHolder->anchoredPosition(), glm::vec2(166.75f, -858));
  EXPECT_EQ(range().scoreHolder->size(), glm::vec2(332, 0));
  // Two children belong to the target itself; the marks of the five hits were added after them.
  EXPECT_EQ(range().precisionTarget->childCount(), 2u) << "the shots' marks are gone";
  auto& second = range().distanceDisplays[1]->gameObject().parent()->RequireComponent<Button>();
  EXPECT_TRUE(second.interactable);
}

TEST_F(Flow, AReplayStartsOneCountdownAndTheBreathSwaysTheNewGun) {
  openLevel(4, 11);  // 5 shots in 40 seconds
  chooseCard(4);
  chooseLevel(11);
  start();
  d.frames(2);
  EXPECT_EQ(range().time, 39) << "the first second goes as soon as the gun is up";
  // A quick round: its countdown is still waiting out a second at the replay.
  for (int i = 0; i < 5; ++i) miss();
  // The countdown of the first round must end here. If it ran on beside the new one, three seconds
  // would take six off the clock and not three.
  tap("btn_replay");
  gunUp();
  d.frames(2);
  const int at = range().time;
  d.seconds(3);
  EXPECT_EQ(range().time, at - 3);
  // The replay makes a new gun, so the breath bar has to be pointed at it; a reference to the
  // former one would leave the new gun unmoved.
  EXPECT_EQ(range().breathBar->child(0)->RequireComponent<BreathBarScript>().aimTransform.get(),
            range().gun.get());
}

}  // namespace
