/*
 * Plays the menu scene through kit::MenuStage and checks the daily reward calendar and the panel
 * of locked weapons. A test prepares the store and the calendar's clock, loads or starts the menu,
 * then lets scene time pass and looks at panels, stored keys and calls to the host. What the
 * player owns lives in the store under string keys, so keys meant to shape the start are set
 * before the scene is loaded. Many checks come in pairs just before and just after a delay, so
 * changing a delay in the menu means changing the times here.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/ui_events.h"
#include "engine/ui_rect.h"
#include "menu_kit.h"
#include "services/host_names.h"
#include "shell/minigame_scene_script.h"
#include "shell/text_manager.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

using kit::at;

// Returns -1 for an absent key, which keeps "never written" apart from a stored 0. A key that
// holds another type makes std::get throw.
int persistedInt(TestDriver& d, const std::string& key) {
  auto it = d.store().persisted().find(key);
  return it == d.store().persisted().end() ? -1 : std::get<int32_t>(it->second);
}

glm::vec2 centreOf(Object& o) { return o.RequireComponent<RectTransform>().screenRect().center(); }

// Taps exactly this object, which matters where several controls are alike, such as the claim
// buttons. Press and release each get a frame of their own so that the interface handles one
// before the other. The centre is worked out again for the release, in case the press moved the
// control.
void tapOn(TestDriver& d, Object& o) {
  d.press(centreOf(o));
  d.frame();
  d.release(centreOf(o));
  d.frame();
}

// A first launch, day 1 just granted and the calendar open.
void dayOneShown(kit::MenuStage& t) {
  // The stage's default clock is in force here. A failed ASSERT ends only this helper, not the
  // test that called it.
  t.startFresh();
  t.d.seconds(1.5);
  ASSERT_TRUE(t.active(t.menu().DailyPanel));
}

TEST(Calendar, AFirstLaunchGrantsDayOneAfterASecondAndAHalf) {
  kit::MenuStage t;
  t.startFresh();
  EXPECT_FALSE(t.active(t.menu().Panel_main_menu1));
  // The panel must still be closed at 1.35 s and open at 1.45 s, counted from the return of
  // startFresh.
  t.d.seconds(1.35);
  EXPECT_FALSE(t.active(t.menu().DailyPanel));
  t.d.seconds(0.1);
  EXPECT_TRUE(t.active(t.menu().DailyPanel));
  EXPECT_EQ(persistedInt(t.d, "redniDan"), 1);
  // One day of seven has been granted, so 7 - 1 = 6 remain.
  EXPECT_EQ(persistedInt(t.d, "daysLeft"), 6);
  EXPECT_EQ(std::get<std::string>(t.d.store().persisted().at("LastPlayDate")), "2026-03-04T10:00:00");
  // The whole list is compared, so a second call of this method would fail the test as well.
  EXPECT_EQ(t.d.host().callsOf(host_method::FlurryCall2),
            (std::vector<Call>{{host_method::FlurryCall2, "rewarded weapon ***1"}}));
  // Days count from 1 but the arrays count from 0: day 1 is lock 0 and marker position 0.
  EXPECT_FALSE(t.menu().locksGOS[0]->activeSelf());
  EXPECT_TRUE(t.menu().locksGOS[1]->activeSelf());
  EXPECT_FLOAT_EQ(t.menu().DailyPanel->child(0)->child(0)->localPosition().x, t.menu().pozicije[0]);
  t.d.seconds(0.5);
  EXPECT_TRUE(t.menu().dailyText[0]->gameObject().child(0)->activeSelf());
  EXPECT_EQ(t.d.errors(), 0u);
}

// The distance from the last grant decides, in either direction: 23 hours forward or back leaves
// the count at 2, and 24 hours either way raises it to 3. Three days away still grants a single
// day, not three.
TEST(Calendar, ADayIsDue24HoursAfterTheLastGrantOrWhenTheClockWentBack) {
  struct Case {
    const char* what;
    const char* now;
    int claimedAfter;
  };
  const char* lastGrant = "2026-03-04T10:00:00";
  for (const Case& c :
       {Case{"23 hours later", "2026-03-05T09:00:00", 2}, Case{"24 hours later", "2026-03-05T10:00:00", 3},
        Case{"three days later", "2026-03-07T12:00:00", 3},
        Case{"the clock set back a day", "2026-03-03T10:00:00", 3},
        Case{"the clock set back 23 hours", "2026-03-03T11:00:00", 2}}) {
    kit::MenuStage t;
    t.now = at(c.now);
    t.d.store().setString("LastPlayDate", lastGrant);
    t.d.store().setInt("redniDan", 2);
    // The lambda reads t.now whenever the calendar asks, and it refers to the stage, which lives
    // for one round of the loop. The source and the stored keys are set before load so that the
    // starting scene already sees them.
    t.d.engine().need<Calendar>().setSource([&t] { return t.now; });
    t.d.store().setString("PrviPut", "no");
    t.d.store().setInt("br_dostupnih_o", 28);
    t.d.load(content::kMainScene);
    t.d.seconds(2.5);
    EXPECT_EQ(t.d.store().getInt("redniDan"), c.claimedAfter) << c.what;
    EXPECT_EQ(t.active(t.menu().DailyPanel), c.claimedAfter == 3) << c.what;
    // The reward keys count from 0, so granting the third day writes reward2.
    EXPECT_EQ(t.d.store().getInt("reward2"), c.claimedAfter == 3 ? 1 : 0) << c.what;
  }
}

TEST(Calendar, AStoredMomentInAnotherFormCountsAsNone) {
  kit::MenuStage t;
  // Read month first, this is the very moment the stage's clock shows, so had it been understood,
  // no time would have passed and no day would be due. The step from 2 to 3 shows it was treated
  // as no date, and the grant then replaces it with the ISO form.
  t.d.store().setString("LastPlayDate", "3/4/2026 10:00:00 AM");
  t.d.store().setInt("redniDan", 2);
  t.d.engine().need<Calendar>().setSource([&t] { return t.now; });
  t.d.load(content::kMainScene);
  t.d.seconds(2);
  EXPECT_EQ(t.d.store().getInt("redniDan"), 3);
  EXPECT_EQ(t.d.store().getString("LastPlayDate"), "2026-03-04T10:00:00");
  EXPECT_TRUE(t.d.logged("is not a date"));
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(Calendar, AfterTheSeventhDayTheCalendarOpensOnlyFromItsButton) {
  kit::MenuStage t;
  t.d.store().setInt("redniDan", 7);
  // The last grant lies two months back, so only the limit of seven days can keep the calendar
  // closed.
  t.d.store().setString("LastPlayDate", "2026-01-01T10:00:00");
  t.d.engine().need<Calendar>().setSource([&t] { return t.now; });
  t.d.load(content::kMainScene);
  TextManager::LoadLanguage("local_en");
  t.d.seconds(2);
  EXPECT_FALSE(t.active(t.menu().DailyPanel));
  EXPECT_EQ(t.d.store().getInt("redniDan"), 7);
  t.d.seconds(7);  // the intro film takes every tap while it shows
  t.d.clickUI("DailyBtn");
  EXPECT_TRUE(t.active(t.menu().DailyPanel));
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(t.menu().dailyText[i]->text, "Use") << i;
    EXPECT_FALSE(t.menu().locksGOS[i]->activeSelf()) << i;
  }
  EXPECT_FLOAT_EQ(t.menu().DailyPanel->child(0)->child(0)->localPosition().x, t.menu().pozicije[6]);
}

TEST(Calendar, TheCalendarButtonBeforeAnyGrantShowsAllDaysLocked) {
  kit::MenuStage t;
  t.startMenu();
  // Set after the menu has started, because startMenu leaves day 1 granted. The button reads the
  // count when clicked, and the same 0 ends the message sent to the host.
  t.d.store().setInt("redniDan", 0);
  t.d.clickUI("DailyBtn");
  EXPECT_TRUE(t.active(t.menu().DailyPanel));
  for (size_t i = 0; i < 7; ++i) EXPECT_TRUE(t.menu().locksGOS[i]->activeSelf()) << i;
  EXPECT_EQ(t.d.host().callsOf(host_method::FlurryCall2).back(),
            (Call{host_method::FlurryCall2, "rewarded btn click ***0"}));
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(Calendar, ClaimingADayBurstsAtItsAnchorAndTakesTheCarouselThere) {
  struct Case {
    int day, anchor;
  };
  // The anchor is not simply the day: day 1 bursts at child 1, but day 4 at child 5 and day 7 at
  // child 8.
  for (const Case& c : {Case{4, 5}, Case{7, 8}, Case{1, 1}}) {
    kit::MenuStage t;
    t.startMenu();
    t.d.store().setInt("redniDan", 7);
    // All seven days, keys reward0 to reward6, are marked as granted so that whichever day the
    // case names can be claimed.
    for (int p = 0; p < 7; ++p) t.d.store().setInt("reward" + std::to_string(p), 1);
    t.menu().DailyPanel->SetActive(true);
    t.menu().checkPosition(c.day);
    Object* anchor = t.menu().holdGO->child(static_cast<size_t>(c.anchor));
    ASSERT_EQ(anchor->childCount(), 1u) << c.day;
    EXPECT_EQ(anchor->child(0)->name(), "Circle_Emitter_REW(Clone)") << c.day;
    // The carousel position changes within the call itself, while the panels switch about a second
    // later, between 0.95 and 1.05 s.
    EXPECT_EQ(Panel_Main_Menu2::pozicija, c.day - 1);
    t.d.seconds(0.95);
    EXPECT_FALSE(t.active(t.menu().PanelMenu2)) << c.day;
    t.d.seconds(0.1);
    EXPECT_TRUE(t.active(t.menu().PanelMenu2)) << c.day;
    EXPECT_FALSE(t.active(t.menu().DailyPanel)) << c.day;
    EXPECT_EQ(anchor->childCount(), 0u) << c.day;  // the burst lived a second
    t.d.seconds(0.35);
    // By 1.4 s after the claim the position has also reached the store, counted from 0: day 4 is
    // stored as 3.
    EXPECT_EQ(t.d.store().getInt("menu_pozicija"), c.day - 1) << c.day;
    EXPECT_FALSE(t.active(t.carousel().rewardlocked)) << c.day;
    EXPECT_EQ(t.d.errors(), 0u);
  }
}

TEST(LockedWeapons, TheScanCountsTheStillLockedAndOpensThePanelOnlyForSome) {
  struct Case {
    std::vector<int> unlocked;
    int stillLocked;
  };
  // The scan covers the five weapons 23 to 27. With 23 and 27 unlocked, 24, 25 and 26 remain,
  // which makes 3.
  for (const Case& c : {Case{{23, 24, 25, 26, 27}, 0}, Case{{23, 27}, 3}, Case{{}, 5}}) {
    kit::MenuStage t;
    t.startMenu();
    for (int p : c.unlocked) t.d.store().setInt("weaponUnlocked" + std::to_string(p), 1);
    // The panels are opened and the main menu hidden first, so that the checks at the end prove
    // the call changed them. They hold for the case with nothing locked too, where the unlock
    // panel itself stays closed.
    for (auto* panel : {&t.menu().PanelINFO, &t.menu().rateMenu, &t.menu().DailyPanel})
      (*panel)->SetActive(true);
    t.menu().Panel_main_menu1->SetActive(false);
    t.menu().OpenLockedWeaponsPanel("");
    EXPECT_EQ(persistedInt(t.d, "StillLockedWeapons"), c.stillLocked);
    EXPECT_EQ(t.active(t.menu().NotifUnlockPanel), c.stillLocked > 0);
    for (int p = 23; p <= 27; ++p) {
      bool locked = std::find(c.unlocked.begin(), c.unlocked.end(), p) == c.unlocked.end();
      // Weapon p has its button at index p - 23, so 25 is at index 2.
      EXPECT_EQ(t.menu().lockedWeaponsGO[static_cast<size_t>(p - 23)]->activeSelf(), locked) << p;
    }
    EXPECT_FALSE(t.active(t.menu().PanelINFO));
    EXPECT_FALSE(t.active(t.menu().rateMenu));
    EXPECT_FALSE(t.active(t.menu().DailyPanel));
    EXPECT_TRUE(t.active(t.menu().Panel_main_menu1));
  }
}

TEST(LockedWeapons, TheNotificationGivesACouponAndAPickedWeaponIsUnlockedAndShown) {
  kit::MenuStage t;
  t.startMenu();
  t.d.answer(host_object::_initScript_globalVar, host_answer::OpenNotifPanel);
  // The host's answer takes effect in the frame that follows.
  t.d.frame();
  EXPECT_EQ(persistedInt(t.d, "NotifCoupon"), 1);
  ASSERT_TRUE(t.active(t.menu().NotifUnlockPanel));
  t.d.clickUI("Locked25");
  // Weapon 25 is the third of the five and its burst goes to child 3, one above its array index 2.
  EXPECT_EQ(t.menu().CircleEmitterHoldGO->child(3)->childCount(), 1u);
  t.d.seconds(1.1);
  EXPECT_TRUE(t.active(t.menu().PanelMenu2));
  EXPECT_FALSE(t.active(t.menu().NotifUnlockPanel));
  // The unlock is stored later than the panels switch: the carousel is open after 1.1 s and the
  // key is checked at 1.4 s.
  t.d.seconds(0.3);
  EXPECT_EQ(persistedInt(t.d, "weaponUnlocked25"), 1);
  t.d.frames(5);
  EXPECT_TRUE(kit::root(t.d.engine(), "InitMain")->activeSelf());
  EXPECT_EQ(t.weapon()->name(), "SniperM07");
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(LockedWeapons, ASecondPickBeforeTheFirstIsUnlockedIsPassedOver) {
  kit::MenuStage t;
  t.startMenu();
  t.d.answer(host_object::_initScript_globalVar, host_answer::OpenNotifPanel);
  t.d.frame();
  t.d.clickUI("Locked25");
  // The second pick comes while the first is still waiting for its delay to run out.
  t.d.frames(30);
  t.d.clickUI("Locked26");
  t.d.seconds(2);
  EXPECT_EQ(persistedInt(t.d, "weaponUnlocked25"), 1);
  // The -1 means that the key was never written, so the second pick left no trace in the store.
  EXPECT_EQ(persistedInt(t.d, "weaponUnlocked26"), -1);
  EXPECT_EQ(t.weapon()->name(), "SniperM07");
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST(Calendar, AClaimStillOnItsWayWhenTheMenuIsLeftIsDropped) {
  kit::MenuStage t;
  t.startMenu();
  t.d.clickUI("DailyBtn");
  t.d.clickUI("Claim");    // day 1, granted already
  t.d.keyDown(Key::Back);  // the calendar closes before the claim is done
  t.d.frame();
  t.d.keyUp(Key::Back);
  t.openCarousel();
  t.d.clickUI("btn_Oruzje");
  // Two seconds outlast the claim's delay of about one. Had the claim survived the back key, the
  // carousel panel would have opened again over the weapon scene.
  t.d.seconds(2);
  EXPECT_TRUE(kit::root(t.d.engine(), "InitMain")->activeSelf());
  EXPECT_FALSE(t.active(t.menu().PanelMenu2));
  EXPECT_EQ(t.failures(), 0u);
}

// Closing the calendar shows the mini-games panel a second later while the
// player still wants it, else the intro film 1.3 s later.
TEST(Calendar, ItsXClosesItAsTheBackKeyDoesThenTheMiniGamesOrTheIntroFilm) {
  for (bool byX : {true, false})
    for (int wantsMiniGames : {1, 0}) {
      SCOPED_TRACE(std::string(byX ? "the X" : "the back key") +
                   (wantsMiniGames ? ", mini-games" : ", film"));
      kit::MenuStage t;
      // Stored before the start, so the choice is in place by the time the calendar closes.
      t.d.store().setInt("upaliMGames", wantsMiniGames);
      dayOneShown(t);
      // Counted once the calendar is open, so the later comparison sees only the click of closing
      // it.
      size_t clicks = t.shortClicks();
      if (byX) {
        tapOn(t.d, *t.menu().DailyPanel->findChild("btn_close"));
      } else {
        t.d.keyDown(Key::Back);
        t.d.frame();
        t.d.keyUp(Key::Back);
        t.d.frame();
      }
      EXPECT_FALSE(t.active(t.menu().DailyPanel));
      EXPECT_TRUE(t.active(t.menu().Panel_main_menu1));
      EXPECT_EQ(t.shortClicks(), clicks + 1);
      // Long enough for either outcome: one second for the mini-games, 1.3 s for the film. The two
      // checks below also make sure that the other one did not appear.
      t.d.seconds(1.35);
      EXPECT_EQ(t.active(MiniGameSceneScript::Instance->MiniGames1), wantsMiniGames == 1);
      EXPECT_EQ(t.active(t.menu().Video), wantsMiniGames == 0) << "the intro film";
      EXPECT_EQ(t.d.errors(), 0u);
    }
}

TEST(Calendar, ADayNotGrantedYetCannotBeClaimed) {
  kit::MenuStage t;
  dayOneShown(t);
  // The position is static and may hold a value from an earlier test, so it is compared with
  // itself rather than with a fixed number.
  const int position = Panel_Main_Menu2::pozicija;
  // Index 4 is day 5, whose burst would appear at child 6. The wait that follows is longer than a
  // claim needs to switch panels.
  tapOn(t.d, *t.menu().claimBtns[4]);
  t.d.seconds(1.5);
  EXPECT_EQ(Panel_Main_Menu2::pozicija, position);
  EXPECT_EQ(t.menu().holdGO->child(6)->childCount(), 0u) << "no burst";
  EXPECT_TRUE(t.active(t.menu().DailyPanel));
  EXPECT_FALSE(t.active(t.menu().PanelMenu2));
  // The same kind of tap on the granted day does work, which shows that the first was refused and
  // did not merely miss.
  tapOn(t.d, *t.menu().claimBtns[0]);  // the day granted
  EXPECT_EQ(Panel_Main_Menu2::pozicija, 0);
  EXPECT_EQ(t.menu().holdGO->child(1)->childCount(), 1u);
}

TEST(Calendar, TheDayMarkerIsSeenOverItsDayOnEveryScreen) {
  for (glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(1440, 1080), glm::ivec2(2160, 1080)}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    kit::MenuStage t;
    // The size is set before the scene starts, so the calendar is laid out for that screen from
    // the beginning.
    t.d.setScreen(screen.x, screen.y);
    dayOneShown(t);
    Object& marker = *t.menu().DailyPanel->child(0)->child(0);
    // The hit test must return the marker itself, which means nothing that takes hits lies over
    // its centre.
    EXPECT_EQ(t.d.engine().need<UiModule>().hitAt(centreOf(marker)), &marker);
    glm::vec2 day = centreOf(*t.menu().locksGOS[0]->parent());
    // Only the horizontal position is compared, to within one unit, as the marker may sit higher
    // or lower than the day it marks.
    EXPECT_NEAR(centreOf(marker).x, day.x, 1.f);
  }
}

}  // namespace
