/*
 * Exercises the weapon menu: browsing, the stored card, weapon names, layout and the switches and
 * buttons beside them. The fixture does not enter the range by itself, because several tests must
 * first fill the store or set the screen size. Cases that each need a fresh entry build a stage of
 * their own. The card on show is kept both in the static weaponID and in the store.
 */
#include "range/ui_script.h"

#include <gtest/gtest.h>

#include "range_kit.h"

using namespace eng;

namespace {

struct Picker : ::testing::Test, kit::RangeStage {
  UIScript& picker() { return range().SceneBG->RequireComponent<UIScript>(); }
  bool showing(int card) { return picker().weapons[static_cast<size_t>(card)]->activeSelf(); }
  glm::vec2 at(const Ref<Object>& o) { return o->RequireComponent<RectTransform>().anchoredPosition(); }
};

TEST_F(Picker, AFirstVisitShowsTheFirstCardAndALaterOneTheCardLastLookedAt) {
  enter();
  EXPECT_TRUE(showing(0));
  // The default of -1 tells a stored 0 from nothing stored at all.
  EXPECT_EQ(d.store().getInt("lastLookedWeapon", -1), 0);
  tap("btn_next");
  tap("btn_next");
  EXPECT_TRUE(showing(2));
  EXPECT_FALSE(showing(0));
  EXPECT_EQ(d.store().getInt("lastLookedWeapon"), 2);
  EXPECT_EQ(plays("btn_next_click"), 2u);
  // Loads the scene again on the same engine and store, so the card must come back from what the
  // first visit left.
  d.engine().loadSceneNow(content::kRangeScene);
  d.frame();
  EXPECT_TRUE(showing(2));
  EXPECT_EQ(UIScript::weaponID, 2);
}

TEST_F(Picker, BrowsingGoesRoundTheThirteenCardsAndNeverShowsTheLastObject) {
  enter();
  // Thirteen cards, 0 to 12, and one more object at index 13 that browsing must skip: back from 0
  // leads to 12, and on from 12 leads to 0.
  ASSERT_EQ(picker().weapons.size(), 14u);
  tap("btn_previous");
  EXPECT_TRUE(showing(12));
  EXPECT_EQ(d.store().getInt("lastLookedWeapon"), 12);
  tap("btn_next");
  EXPECT_TRUE(showing(0));
  for (int k = 0; k < 13; ++k) tap("btn_next");
  EXPECT_TRUE(showing(0));
  EXPECT_FALSE(showing(13));
}

TEST_F(Picker, AStoredCardThatIsNotThereIsTheFirstCard) {
  // Past the end, below zero, and 13, which is a valid index into weapons but not a card. The bad
  // value is also replaced by 0 in the store.
  for (int stored : {99, -3, 13}) {
    kit::RangeStage t;
    t.d.store().setInt("lastLookedWeapon", stored);
    t.enter();
    EXPECT_TRUE(t.range().SceneBG->RequireComponent<UIScript>().weapons[0]->activeSelf()) << stored;
    EXPECT_EQ(t.d.store().getInt("lastLookedWeapon"), 0) << stored;
  }
}

TEST_F(Picker, ACardsNameLineIsTheNameThePlayerGaveThatWeapon) {
  // The number in the key is not the card's number: card 1 reads key 12, card 0 key 4 and card 12
  // key 5. Only some, such as card 10, agree.
  d.store().setString("VirPozAr12", " Max");  // card 1's weapon, named in the gun view
  enter();
  EXPECT_EQ(picker().tmpName[1], "NAME:  Max");
  EXPECT_EQ(picker().tmpName[0], "");
  EXPECT_EQ(UIScript::nameKeyOf(0), "VirPozAr4");
  EXPECT_EQ(UIScript::nameKeyOf(10), "VirPozAr10");
  EXPECT_EQ(UIScript::nameKeyOf(12), "VirPozAr5");
}

TEST_F(Picker, ItsControlsAreLaidOutByTheScreensAspect) {
  struct Case {
    int width, height;
    float xPos;
  };
  // The aspects are 1.33, 1.8, 1.95, 2.4, 2.5, 2.25 and 1.5. The position does not simply fall as
  // the screen widens: 2.25 gives 145, the same as 1.5, though 1.95 already gives -55.
  const Case cases[] = {{1440, 1080, 230},  {1944, 1080, 70},  {2106, 1080, -55}, {2592, 1080, -140},
                        {2700, 1080, -185}, {2430, 1080, 145}, {1620, 1080, 145}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    kit::RangeStage t;
    t.d.setScreen(c.width, c.height);
    t.enter();
    UIScript& p = t.range().SceneBG->RequireComponent<UIScript>();
    EXPECT_EQ(p.xPos, c.xPos);
    EXPECT_EQ(p.backButtons[0]->RequireComponent<RectTransform>().anchoredPosition().x, c.xPos);
    // The leaderboard button mirrors the back button, hence the opposite sign.
    EXPECT_EQ(p.leaderboardButtons[1]->RequireComponent<RectTransform>().anchoredPosition().x, -c.xPos);
  }
}

TEST_F(Picker, OnA4To3ScreenTheBriefingClosesUpAndTheCardsAreAtTheirOwnSize) {
  // Set before entering, so that the scene is laid out for this size from the start.
  d.setScreen(1440, 1080);
  enter();
  EXPECT_EQ(at(picker().prevButton), glm::vec2(225, 0));
  EXPECT_EQ(picker().prevButton->localScale().x, 1.35f);
  EXPECT_EQ(at(picker().vibrateToggle), glm::vec2(345, -75));
  EXPECT_EQ(at(picker().StartBtn), glm::vec2(-146, -180));
  EXPECT_EQ(picker().FrameImg->RequireComponent<RectTransform>().size(), glm::vec2(908, 683));
  EXPECT_EQ(at(picker().notifMenuAmmo), glm::vec2(-310, 3.6f));
  EXPECT_EQ(at(picker().notifMenuTime), glm::vec2(335, 38));
  EXPECT_EQ(picker().weapons[3]->localScale().x, 1.f);
}

TEST_F(Picker, TheVibrationSwitchIsStoredAtOnceAndStopsTheShotsVibrating) {
  enter();
  ASSERT_TRUE(range().vibrationToggle->isOn());
  tap("VibrationToggle");
  // The stored number runs against its name: 1 is what switching vibration off leaves. Reading
  // persisted() shows that it was saved and not merely set.
  EXPECT_EQ(std::get<int32_t>(d.store().persisted().at("vibrationOn")), 1);
  EXPECT_EQ(range().vibrationOn, 1);
  play(4, 0);
  EXPECT_FALSE(range().vibrationToggle->isOn()) << "the level shows the stored switch";
  fireAt(centre());
  EXPECT_EQ(d.host().count(host_method::Vibrate), 0u);
}

TEST_F(Picker, TheStoreIsSavedWhenTheGameQuits) {
  enter();
  tap("btn_next");
  ASSERT_EQ(d.store().getInt("lastLookedWeapon"), 1);
  auto kept = d.store().persisted().find("lastLookedWeapon");
  // getInt sees the new card at once, while the saved copy may lack the key or still hold an older
  // card; either is accepted until quit.
  EXPECT_TRUE(kept == d.store().persisted().end() || std::get<int32_t>(kept->second) != 1) << "not saved yet";
  d.engine().quit();
  EXPECT_EQ(std::get<int32_t>(d.store().persisted().at("lastLookedWeapon")), 1);
}

TEST_F(Picker, TheMoreGamesAndRateButtonsAskTheHost) {
  enter();
  // Drops the calls made while entering, since the whole list is compared, order included.
  d.host().clear();
  tap("btn_more_games");
  tap("btn_rate");
  EXPECT_EQ(d.host().calls(), (std::vector<RecordingHost::Call>{{host_method::MoreGames, std::nullopt},
                                                                {host_method::Rate, std::nullopt}}));
}

}  // namespace
