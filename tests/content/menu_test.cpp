/*
 * Drives the menu scene through its start, its return from the gun view, its back key and its host
 * calls, and checks what is shown, stored and sent. Tests that need their own stored values build
 * a MenuStage and fill the store before starting it, because the start already reads it; the Menu
 * fixture begins with the menu started. Delayed steps are pinned by looking just before and just
 * after they are due, so the waits within a test add up. Host calls are recorded, and clearing
 * them first limits a check to the action under test.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/video.h"
#include "menu_kit.h"
#include "services/host_names.h"
#include "services/leader_board.h"
#include "shell/game_mode_selection.h"
#include "shell/init_script_global_var.h"
#include "shell/minigame_scene_script.h"
#include "shell/mirror.h"
#include "shell/stored_arrays.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

using Menu = kit::Menu;

// Uses startFresh, which seeds nothing in the store, so the controls array read here comes from
// the start itself: the fallback passed to readBools is false, and a true at index 16 cannot come
// from it. The music has to begin between 1.1 and 1.3 seconds.
TEST(MenuStart, AFreshInstallPlaysTheMenuMusic) {
  kit::MenuStage t;
  t.startFresh();
  EXPECT_TRUE(StoredArrays::readBools("checkKontrole", false, 20)[16]);
  auto* music = t.menu().gameObject().GetComponent<AudioSource>();
  t.d.seconds(1.1);
  EXPECT_FALSE(music->isPlaying());
  t.d.seconds(0.2);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(t.d.errors(), 0u);
}

// The asks fall five returns apart, on the third and the eighth, and the counter P is back at 0
// after the eighth. With advOnStart false nothing is asked, yet P ends at the same value.
TEST(MenuReturn, TheReturnInterstitialIsAskedOnTheThirdAndEighthReturn) {
  for (bool advOnStart : {true, false}) {
    kit::MenuStage t;
    t.startMenu();
    std::vector<int> asked;
    for (int r = 1; r <= 8; ++r) {
      t.d.host().clear();
      t.returnFromGunView();
      // Set after the return, so it takes effect from the next one. The first return runs with
      // whatever the static held before, which does not matter here as no ask is due until the
      // third.
      GameModeSelection::advOnStart = advOnStart;
      if (t.d.host().count(host_method::ShowStartInterstital)) asked.push_back(r);
      if (!t.d.host().callsOf(host_method::ShowStartInterstital).empty()) {
        EXPECT_EQ(t.d.host().callsOf(host_method::ShowStartInterstital),
                  (std::vector<Call>{{host_method::ShowStartInterstital, "ShowInterstitial_5_back"}}));
        EXPECT_EQ(t.d.host().callsOf(host_method::FlurryCall),
                  (std::vector<Call>{{host_method::FlurryCall, "ShowInterstitial_5_back"}}));
      }
    }
    EXPECT_EQ(asked, advOnStart ? (std::vector<int>{3, 8}) : std::vector<int>{});
    EXPECT_EQ(t.menu().P, 0);  // counted on in both cases
  }
}

TEST_F(Menu, EachMenuShowAsksForTheBannerAndShowsAnUnmirroredView) {
  d.host().clear();
  mirror::mirorBool = true;
  returnFromGunView();
  EXPECT_FALSE(mirror::mirorBool);
  EXPECT_EQ(d.host().count(host_method::ShowBanner), 0u);
  d.seconds(0.1);
  EXPECT_EQ(d.host().callsOf(host_method::ShowBanner), (std::vector<Call>{{host_method::ShowBanner, "UP"}}));
  // The flag is raised again before each wait, so each wait needs its own reset: one by about 0.35
  // seconds after the return, another by about 1.7. A single early reset would fail the second
  // pass.
  for (double wait : {0.25, 1.35}) {
    mirror::mirorBool = true;  // the mirrored view may come back in the meantime
    d.seconds(wait);
    EXPECT_FALSE(mirror::mirorBool) << wait;
  }
}

// The total and the sign-in mark are stored before the start because the start already sends a
// score, "40_0". One a_PucajnEfekti call then makes the total 41, which is stored and sent on the
// return.
TEST(MenuReturn, TheShotTotalIsStoredAndSentToTheLeaderboardWhenSignedIn) {
  kit::MenuStage t;
  t.d.store().setInt("ukupno_metaka", 40);
  t.d.store().setInt("LogInLeader", 1);
  t.startMenu();
  EXPECT_EQ(t.d.store().getInt("ukupno_metaka"), 40);
  EXPECT_EQ(t.d.host().callsOf(host_method::AddScore), (std::vector<Call>{{host_method::AddScore, "40_0"}}));
  _initScript_globalVar::a_PucajnEfekti();
  t.d.host().clear();
  t.returnFromGunView();
  EXPECT_EQ(t.d.store().getInt("ukupno_metaka"), 41);
  EXPECT_EQ(t.d.host().callsOf(host_method::AddScore), (std::vector<Call>{{host_method::AddScore, "41_0"}}));
}

// The clock stands at 2026-03-04 10:00. A grant at 09:00 that day keeps the calendar shut, one at
// 09:00 the day before opens it, and so does one dated after the clock. With all seven claimed the
// calendar stays shut however old the grant is.
TEST(MenuStart, TheFirstFrameChoosesTheCalendarOrTheIntroVideo) {
  struct Case {
    const char* what;
    int claimed;
    const char* lastGrant;  // "" for none
    bool calendar;
    size_t banners;  // within the first 1.2 s
  };
  for (const Case& c : {Case{"all seven claimed", 7, "2026-01-01T10:00:00", false, 2},
                        Case{"granted today", 2, "2026-03-04T09:00:00", false, 1},
                        Case{"a day later", 2, "2026-03-03T09:00:00", true, 1},
                        Case{"the clock set back", 2, "2026-03-05T12:00:00", true, 1},
                        Case{"never granted", 0, "", true, 1}}) {
    // Prepared by hand instead of with startMenu, which would overwrite the claimed count and the
    // last grant that the cases vary.
    kit::MenuStage t;
    t.d.engine().need<Calendar>().setSource([&t] { return t.now; });
    t.d.store().setString("PrviPut", "no");
    t.d.store().setInt("br_dostupnih_o", 28);
    t.d.store().setInt("redniDan", c.claimed);
    if (*c.lastGrant) t.d.store().setString("LastPlayDate", c.lastGrant);
    t.d.load(content::kMainScene);
    t.d.frame();
    EXPECT_EQ(t.active(t.menu().Panel_main_menu1), !c.calendar) << c.what;
    // The video is not up yet at 1.25 seconds and is due by 1.45, so the two waits bracket its
    // start; when the calendar is open it must not come at all.
    t.d.seconds(1.25);
    EXPECT_EQ(t.d.host().count(host_method::ShowBanner), c.banners) << c.what;
    EXPECT_FALSE(t.active(t.menu().Video)) << c.what;
    t.d.seconds(0.2);
    EXPECT_EQ(t.active(t.menu().Video), !c.calendar) << c.what;
    EXPECT_EQ(t.active(t.menu().DailyPanel), c.calendar) << c.what;
  }
}

TEST(MenuStart, TheIntroVideoPlaysOnceAndNotOverTheMiniGames) {
  for (bool games : {false, true}) {
    kit::MenuStage t;
    t.startMenu();
    if (games) MiniGameSceneScript::Instance->MiniGames1->SetActive(true);
    t.d.seconds(1.5);
    EXPECT_EQ(t.active(t.menu().Video), !games);
    t.d.seconds(7);
    EXPECT_FALSE(t.active(t.menu().Video));
    // Refused for a different reason in each pass: the video has already played in the first, and
    // the mini-games panel is still open in the second.
    t.menu().playVideo();
    EXPECT_FALSE(t.active(t.menu().Video));  // once played, or refused
  }
}

TEST(MenuStart, TheIntroCardTakesTheTapsOfWhatItCovers) {
  kit::MenuStage t;
  t.startMenu();
  t.d.seconds(1.5);
  ASSERT_TRUE(t.active(t.menu().Video));
  // The same click is made twice, with the card up and after it has gone. Only the second may open
  // the weapons panel, which shows that the card and not the button stopped the first.
  t.d.clickUI("btn_play");
  EXPECT_FALSE(t.active(t.menu().PanelMenu2)) << "the weapons under the card are out of reach";
  t.d.seconds(7);
  EXPECT_FALSE(t.active(t.menu().Video));
  t.d.clickUI("btn_play");
  EXPECT_TRUE(t.active(t.menu().PanelMenu2));
}

TEST(MenuStart, TheMiniGamesButtonPulsesForFiveSecondsOnTheFirstStartOnly) {
  for (bool first : {true, false}) {
    kit::MenuStage t;
    // A stored FirstStartEver marks a later start, so it must be written before startMenu. Both
    // passes end with 1 persisted.
    if (!first) t.d.store().setInt("FirstStartEver", 1);
    t.startMenu();
    auto* anim = t.menu().miniGamesButton->GetComponent<Animator>();
    EXPECT_EQ(anim->enabled(), first);
    if (first) {
      EXPECT_EQ(anim->currentState(), "MiniGamesButtonAnim");
    }
    t.d.seconds(5.1);
    EXPECT_FALSE(anim->enabled());
    auto* image = t.menu().miniGamesButton->GetComponent<Image>();
    EXPECT_EQ(image->color, Color(1, 1, 1, 1));
    // The button shows in its picture's colour, which its white label stands out on.
    Color shown = image->color * image->sprite->texture->tint;
    Color label = t.menu().miniGamesButton->findChild("Text")->GetComponent<Text>()->color;
    // Weighted brightness from 0 to 1, the weights adding up to 1. A white label gives 1, so the
    // button's shown colour must stay below 0.6 to pass.
    auto light = [](Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    EXPECT_GT(light(label) - light(shown), 0.4f);
    EXPECT_EQ(std::get<int32_t>(t.d.store().persisted().at("FirstStartEver")), 1);
  }
}

// One press closes every listed panel, and banners and clicks add up over them: settings with info
// gives one banner and two clicks. The exit dialog is asked for only in the case with nothing
// open. A totalStarts of -1 skips the store check; the rating prompt expects -2.
TEST(MenuBackKey, ClosesEveryOpenPanelThenTakesOneLastStep) {
  struct Case {
    const char* what;
    std::vector<std::string> open;  // panels open before the press
    size_t banners, clicks;
    bool carouselSteps, exitDialog;
    int totalStarts;  // -1: untouched
  };
  for (const Case& c : {
           Case{"calendar and mini-games", {"DailyPanel", "MiniGames1"}, 0, 2, false, false, -1},
           Case{"settings and info", {"PanelSettings", "PanelINFO"}, 1, 2, false, false, -1},
           Case{"the carousel alone", {"PanelMenu2"}, 0, 0, true, false, -1},
           Case{"nothing", {}, 0, 1, false, true, -1},
           Case{"the rating prompt", {"rateMenu"}, 0, 0, false, false, -2},
           Case{"exit and locked weapons", {"PanelEXIT", "NotifUnlockPanel"}, 2, 2, false, false, -1},
       }) {
    kit::MenuStage t;
    t.startMenu();
    t.d.seconds(1.5);  // past the start-up's banner and video
    t.d.frames(1);
    t.d.engine().need<AudioModule>().clearRecord();
    Object* ui = kit::root(t.d.engine(), "InitMenu");
    for (const auto& name : c.open) ui->findChild(name)->SetActive(true);
    t.d.frame();
    // Cleared after the panels have opened and run a frame, so only host calls from the key press
    // onward are counted.
    t.d.host().clear();
    t.d.keyDown(Key::Back);
    t.d.frame();
    for (const auto& name : c.open) {
      // The carousel is left out here and checked after a further 0.15 seconds, together with the
      // isHidden flag of the first-level menu.
      if (name != "PanelMenu2") {
        EXPECT_FALSE(ui->findChild(name)->activeSelf()) << c.what << ": " << name;
      }
    }
    EXPECT_EQ(t.d.host().count(host_method::ShowBanner), c.banners) << c.what;
    EXPECT_EQ(t.shortClicks(), c.clicks) << c.what;
    EXPECT_EQ(t.d.host().count(host_method::ShowExitPanel), c.exitDialog ? 1u : 0u) << c.what;
    if (c.totalStarts != -1) {
      EXPECT_EQ(t.d.store().getInt("totalStarts"), c.totalStarts) << c.what;
    }
    t.d.seconds(0.15);
    if (c.carouselSteps) {
      EXPECT_FALSE(ui->findChild("PanelMenu2")->activeSelf()) << c.what;
      EXPECT_TRUE(t.menu().Panel_main_menu1->GetComponent<Animator>()->getBool("isHidden")) << c.what;
    }
  }
}

// The stored setting is corrected between 0.9 and 1.1 seconds after the start: without permission
// 1 becomes 0, with it 1 and 2 stay. check1 is switched on first so that a refusal has a mark to
// hide.
TEST(MenuCameraLight, TheSettingFollowsThePermission) {
  struct Case {
    bool granted;
    int stored;
    int storedAfter;
  };
  for (const Case& c : {Case{false, 1, 0}, Case{true, 2, 2}, Case{true, 1, 1}}) {
    kit::MenuStage t;
    t.d.host().setBool(host_method::HasCameraaPremission, c.granted);
    t.d.store().setInt("FlashUkljucen", c.stored);
    t.startMenu();
    t.menu().check1->SetActive(true);
    t.d.seconds(0.9);
    EXPECT_EQ(t.d.store().getInt("FlashUkljucen"), c.stored);
    t.d.seconds(0.2);
    EXPECT_EQ(t.d.store().getInt("FlashUkljucen"), c.storedAfter);
    EXPECT_EQ(start_init::hasCameraPremission, c.granted);
    EXPECT_EQ(t.menu().check1->activeSelf(), c.granted);  // 2 leaves the marks; refused hides them
    if (c.granted && c.stored == 2) {
      t.menu().AskForCameraPremission();
      EXPECT_EQ(std::get<int32_t>(t.d.store().persisted().at("FlashUkljucen")), 1);
      EXPECT_TRUE(t.menu().check2->activeSelf());
    }
  }
}

TEST_F(Menu, AFailingPermissionRequestIsLoggedAndCountsAsRefused) {
  // The flag is static and may carry a value from an earlier test, so it is put in a known state
  // first.
  start_init::hasCameraPremission = false;
  d.host().fail(host_method::RequestCameraPremission);
  menu().AskForCameraPremission();
  EXPECT_TRUE(d.logged("RequestCameraPremission failed"));
  EXPECT_FALSE(start_init::hasCameraPremission);
  d.host().fail(host_method::RequestCameraPremission, false);
  menu().AskForCameraPremission();
  // Two requests are counted, so the failed one was recorded and did not block a second. The
  // failure is logged without adding to errors().
  EXPECT_EQ(d.host().count(host_method::RequestCameraPremission), 2u);
  EXPECT_EQ(d.errors(), 0u);
}

// The whole link is opened, but only the piece between the first "=" and the next one, or the end,
// is reported: "a=b=c" gives "b", and the market link gives "com.x".
TEST_F(Menu, ACrossPromotionLinkOpensAndReportsItsPackage) {
  struct Case {
    const char* link;
    const char* reported;
  };
  for (const Case& c : {Case{"market://details?id=com.x", "com.x"}, Case{"https://example.com/page", ""},
                        Case{"a=b=c", "b"}, Case{"x=", ""}}) {
    d.host().clear();
    menu().Otvori_URL(c.link);
    EXPECT_EQ(network->opened().back(), c.link);
    EXPECT_EQ(d.host().callsOf(host_method::FlurryCall2),
              (std::vector<Call>{
                  {host_method::FlurryCall2, std::string("CrossPromoOnButtons : ***") + c.reported}}));
  }
}

TEST_F(Menu, TheRangeButtonAsksForItsInterstitialAndLoadsTheRange) {
  // Registers a scene of one object under the range's name, so the switch can be checked without
  // building the range. The call list below is compared whole, so an extra call or another order
  // fails.
  d.engine().registerScene(2, "5.Precision", [] { CreateObject("range"); });
  d.host().clear();
  d.clickUI("btn_range");
  EXPECT_EQ(d.engine().activeSceneName(), "5.Precision");
  EXPECT_EQ(d.host().calls(),
            (std::vector<Call>{{host_method::ShowInterstitial, "Enter ShootingRange MainScene"},
                               {host_method::FlurryCall2, "ShootingRangeClick : ***MainScene"}}));
}

TEST_F(Menu, ThePlayersPictureLooksTheSameAfterSigningInAndOut) {
  Image& picture = *_initScript_globalVar::instance->ImageForLeaderboard;
  auto before = picture.sprite;
  // Without this check two null sprites would compare equal at the end and the test would pass
  // with no picture at all.
  ASSERT_NE(before, nullptr);
  d.answer(host_object::LeaderBoard, host_answer::IsLogIn, "Ana");
  d.frame();
  d.answer(host_object::LeaderBoard, host_answer::LogOut, "");
  d.frame();
  EXPECT_FALSE(LeaderBoard::Login);
  EXPECT_EQ(picture.sprite, before);
}

}  // namespace
