/*
 * Checks what the mini-games share around their play: menus, sound switches, the back key, the
 * pacing of interstitials, replay and the doubled score for a video. The kit's bare controller
 * stands in for a game, so no game's own rules interfere. Tests act through buttons, keys or the
 * controller's methods, then read panels, the time scale, saved counters and host calls. Stored
 * values are set before start(), and the host's record is cleared after it where load-time calls
 * would disturb the comparison.
 */
#include "minigames/frame/mini_game_frame.h"

#include <gtest/gtest.h>

#include "frame_kit.h"
#include "services/ad_manager.h"
#include "services/host_names.h"
#include "shell/minigame_scene_script.h"

using namespace eng;
using Call = RecordingHost::Call;
using kit::FrameStage;

namespace {

TEST(MiniGameFrame, WithNoStoredSwitchesTheMusicPlaysAndTheMenuInClipComesAfterAFifthOfASecond) {
  FrameStage t;
  t.start();
  EXPECT_TRUE(t.game().frame.musicAsrc->isPlaying());
  EXPECT_FALSE(t.game().frame.effectsAsrc->mute());
  EXPECT_EQ(requestedOrientation(), Orientation::Portrait);
  // The clip is due at 0.2 s: nothing is heard at 0.15 s, and 0.1 s later it has played.
  t.d.seconds(0.15);
  EXPECT_TRUE(t.effects().empty());
  t.d.seconds(0.1);
  EXPECT_EQ(t.effects(), std::vector<std::string>{content::minigames::kMenuInClip});
  EXPECT_TRUE(t.shown("StartMenu"));
  EXPECT_FALSE(t.shown("GameMenu") || t.shown("PauseMenu") || t.shown("GameOverMenu"));
}

TEST(MiniGameFrame, TheStoredSwitchesStopTheMusicAndMuteTheEffects) {
  FrameStage t;
  // A stored 1 means switched off; with nothing stored, as in the test above, sound is on.
  t.d.store().setInt("musicOn", 1);
  t.d.store().setInt("effectsOn", 1);
  t.start();
  t.d.seconds(0.5);
  EXPECT_FALSE(t.game().frame.musicAsrc->isPlaying());
  EXPECT_TRUE(t.game().frame.effectsAsrc->mute());
  EXPECT_TRUE(t.effects().empty());
}

TEST(MiniGameFrame, TheBackKeyOnTheStartMenuGoesHomeWithTheHomeInterstitial) {
  FrameStage t;
  t.d.store().setInt("interstCounter", 2);
  t.start();
  // A static outlives scenes and drivers, so it is set back here to keep earlier tests out of the
  // count.
  MiniGameSceneScript::upaliMGames = 0;
  t.d.host().clear();
  t.back();
  EXPECT_EQ(t.d.engine().activeSceneName(), "main");
  EXPECT_EQ(t.d.host().calls(), (std::vector<Call>{{host_method::ShowInterstitial, "BallJump GoHome"},
                                                   {host_method::FlurryCall2, "MiniGameADS***BallJump"}}));
  EXPECT_EQ(t.saved("interstCounter"), 0);
  EXPECT_EQ(t.saved("upaliMGames"), 1);
  EXPECT_EQ(MiniGameSceneScript::upaliMGames, 1);
  // The key comes within the 0.2 s before the start menu's clip, so the click is all that is
  // heard.
  EXPECT_EQ(t.effects(), std::vector<std::string>{content::minigames::kClickClip});
}

TEST(MiniGameFrame, TheBackKeyPausesPlayButDoesNotResumeIt) {
  FrameStage t;
  t.start();
  t.play();
  t.back();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(t.shown("PauseMenu"));
  t.back();  // the game panel is still shown under the pause menu
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(t.shown("PauseMenu"));
  t.d.clickUI("btn_resume");
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(t.shown("PauseMenu"));
  EXPECT_TRUE(t.shown("GameMenu"));
  size_t clicks = 0;
  for (const auto& c : t.effects()) clicks += c == content::minigames::kClickClip;
  EXPECT_EQ(clicks, 4u) << "the play and resume buttons and each back key";
}

// A press on the pause menu's buttons is no touch of the game.
TEST(MiniGameFrame, WhilePausedTheGameSeesNoTouchesAndTheBackKeySaysWhichRuleMatched) {
  FrameStage t;
  t.start();
  t.play();
  t.d.keyDown(Key::Back);
  t.d.frame();
  // Update() has already handled the key in this frame and paused the game. Asking again matches
  // the same rule, because the game panel is still shown under the pause menu.
  EXPECT_EQ(t.game().frame.checkBackKey(), minigames::BackRule::Pause) << "still the key's frame";
  t.d.keyUp(Key::Back);
  // The button acts on release, so time is still frozen during this press. Input reports the
  // pointer as down while the frame's own touch queries hide it from the game.
  t.d.pressOn("btn_resume");
  t.d.frame();
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_FALSE(minigames::MiniGameFrame::touchDown());
  EXPECT_FALSE(minigames::MiniGameFrame::touchHeld());
  t.d.release();
  t.d.frame();
  EXPECT_EQ(Time::timeScale(), 1);
  // With time running again, a press reaches the game through the same queries.
  t.d.press({500, 500});
  t.d.frame();
  EXPECT_TRUE(minigames::MiniGameFrame::touchDown());
  EXPECT_TRUE(minigames::MiniGameFrame::touchHeld());
  t.d.release();
  t.d.frame();
  EXPECT_TRUE(minigames::MiniGameFrame::touchUp());
}

TEST(MiniGameFrame, TheBackKeyOnTheGameOverMenuOpensThePauseMenuAndClosesItAgain) {
  FrameStage t;
  t.start();
  t.play();
  t.game().GameOver();
  t.back();
  EXPECT_TRUE(t.shown("PauseMenu"));
  // Time keeps running here, unlike a pause during play. That also differs in the next key press:
  // over the game-over menu it closes the pause menu, over the game panel it does not.
  EXPECT_EQ(Time::timeScale(), 1);
  t.back();
  EXPECT_FALSE(t.shown("PauseMenu"));
  EXPECT_TRUE(t.shown("GameOverMenu"));
}

TEST(MiniGameFrame, EveryFourthGameOverBringsTheInterstitialWhateverGameCounted) {
  FrameStage t;
  t.d.store().setInt("brojacReklama", 1);  // a game over of another game since the launch
  t.start();
  t.play();
  t.d.host().clear();
  // Starting from the stored 1, the four game overs count 2, 3, 4 and 5. The one that reaches 4
  // shows the interstitial and saves 0, and the last begins a new round at 1.
  for (int n = 2; n <= 5; ++n) {
    t.game().GameOver();
    EXPECT_EQ(t.saved("brojacReklama"), n == 4 ? 0 : n % 4) << n;
    EXPECT_EQ(t.d.host().count(host_method::ShowInterstitial), n >= 4 ? 1u : 0u) << n;
  }
  EXPECT_EQ(t.d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "BallJump 4. replay"}}));
  EXPECT_EQ(t.d.host().callsOf(host_method::FlurryCall2),
            (std::vector<Call>{{host_method::FlurryCall2, "MiniGameADS***BallJump"}}));
  EXPECT_EQ(t.game().frame.brojacReklama, 1);
}

TEST(MiniGameFrame, TheSnakeCountsToEight) {
  FrameStage t(minigames::kSnake);
  t.start();
  for (int n = 1; n <= 8; ++n) t.game().GameOver();
  // Eight game overs bring a single interstitial, where the usual count of four would have brought
  // two. The label says "4. replay" all the same.
  EXPECT_EQ(t.d.host().callsOf(host_method::ShowInterstitial),
            (std::vector<Call>{{host_method::ShowInterstitial, "Snake 4. replay"}}));
}

TEST(MiniGameFrame, GameOverShowsTheScoreThePlaysTheClipAndTheMenuInClipAgain) {
  FrameStage t;
  t.start();
  t.play();
  t.game().score = 7;
  // Lets the start menu's delayed clip play out before the record is cleared; otherwise it could
  // end up in the list compared below.
  t.d.seconds(0.3);
  t.d.engine().need<AudioModule>().clearRecord();
  t.game().GameOver();
  t.d.seconds(0.25);
  EXPECT_EQ(t.game().frame.gameOverCoindDispay->text, "7");
  EXPECT_TRUE(t.shown("GameOverMenu"));
  EXPECT_FALSE(t.shown("GameMenu"));
  EXPECT_EQ(t.effects(),
            (std::vector<std::string>{content::minigames::kGameOverClip, content::minigames::kMenuInClip}));
}

TEST(MiniGameFrame, ReplayLoadsTheGameAgainAndPlayStartsAtOnce) {
  FrameStage t;
  t.start();
  t.play();
  t.game().GameOver();
  Time::setTimeScale(0);  // as if left paused
  t.d.host().clear();
  t.d.clickUI("btn_replay");
  EXPECT_EQ(Time::timeScale(), 1) << "a replay never starts frozen";
  EXPECT_EQ(t.d.host().calls(),
            (std::vector<Call>{{host_method::callFlurry_single, "MiniGameStarted: BallJump"}}));
  // Gives the new controller its Start(), which finds the replay flag, opens the game panel and
  // clears the flag.
  t.d.frame();
  EXPECT_TRUE(t.shown("GameMenu"));
  EXPECT_FALSE(t.shown("StartMenu"));
  EXPECT_FALSE(kit::BareGame::replay);
}

TEST(MiniGameFrame, AFailingAnalyticsCallAfterTheReplaysLoadStillReplays) {
  FrameStage t;
  t.start();
  t.game().GameOver();
  // The event belongs to the replay, but its failure must not keep the new scene from coming up in
  // play.
  t.d.host().fail(host_method::callFlurry_single);
  t.d.clickUI("btn_replay");
  t.d.frame();
  EXPECT_TRUE(t.shown("GameMenu"));
}

TEST(MiniGameFrame, AFailingInterstitialOnTheWayHomeIsLoggedAndTheWayHomeGoesOn) {
  FrameStage t;
  t.start();
  t.d.host().fail(host_method::ShowInterstitial);
  t.back();
  EXPECT_EQ(t.d.engine().activeSceneName(), "main");
  EXPECT_TRUE(t.d.logged("Host call ShowInterstitial failed"));
  // Still counted: the steps after the failed interstitial have to run as well.
  EXPECT_EQ(t.saved("upaliMGames"), 1);
}

TEST(MiniGameFrame, TwoVideoAsksLeaveOneCheckHalfASecondAfterTheSecond) {
  FrameStage t;
  t.overWithAVideoAsked(3);
  // The asks come at 0 and 0.3 s, so a check left from the first would run at 0.5 s and the
  // second's runs at 0.8 s. The answer arrives at 0.6 s. At 0.7 s the offer is still there, and at
  // 0.85 s it is gone and the score of 3 has become 6.
  t.d.seconds(0.3);
  t.d.clickUI("btn_watch_video");
  EXPECT_EQ(t.d.host().count(host_method::ShowVideo), 2u);
  t.d.seconds(0.3);
  t.d.answer(host_object::AdManager, host_answer::VideoEndedGood, "");
  t.d.seconds(0.1);
  EXPECT_TRUE(t.shown("btn_watch_video")) << "0.5 s after the second ask, not the first";
  t.d.seconds(0.15);
  EXPECT_FALSE(t.shown("btn_watch_video"));
  EXPECT_FALSE(t.shown("txt_watch_video"));
  EXPECT_EQ(t.game().frame.gameOverCoindDispay->text, "6");
}

TEST(MiniGameFrame, AVideoWatchedAfterTheCheckBringsNothingAndTheOfferIsHiddenAnyway) {
  FrameStage t;
  t.overWithAVideoAsked(3);
  // Past the check at 0.5 s, which found no result and hid the offer. The late answer still sets
  // the flag, but nothing takes it any more, so the score stays 3.
  t.d.seconds(0.6);
  t.d.answer(host_object::AdManager, host_answer::VideoEndedGood, "");
  t.d.seconds(1);
  EXPECT_TRUE(AdManager::didFinishWatchingVideo);
  EXPECT_FALSE(t.shown("btn_watch_video"));
  EXPECT_EQ(t.game().frame.gameOverCoindDispay->text, "3");
}

TEST(MiniGameFrame, InTheEditorNothingIsSentToThePhoneAndOnlyOrientationsAskedForThereAreSet) {
  FrameStage runner(minigames::kBlockRunner);
  // Set before start(), because the orientation is asked for while the scene opens.
  runner.d.engine().setEditor(true);
  runner.start();
  EXPECT_EQ(requestedOrientation(), Orientation::Unset);
  runner.game().Replay();
  runner.game().GameOver();
  runner.d.frame();
  // Covers the load, a replay and a game over together: not one call may have reached the host.
  EXPECT_TRUE(runner.d.host().calls().empty());
}

}  // namespace
