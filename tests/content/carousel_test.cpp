/*
 * Drives the menu's weapon carousel by taps, swipes, keys and direct calls, and checks what is
 * shown, stored and reported to the host. Values are put in the store first and the carousel is
 * opened afterwards, because it starts from the stored position. Choosing a weapon hands over to
 * the gun view some frames later, so several tests act inside that gap or count frames across it.
 * Store, log, recorded host calls and static fields are shared state, which the tests set or clear
 * before the step they measure.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/model_picture.h"
#include "engine/renderer.h"
#include "engine/ui_controls.h"
#include "engine/ui_rect.h"
#include "menu_kit.h"
#include "services/ads.h"
#include "services/host_names.h"
#include "shell/game_mode_selection.h"
#include "shell/text_manager.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

struct Carousel : kit::Menu {
  // Claimed days are kept both as a count and as one flag per day, and the two must agree.
  // claimDays(2) stores redniDan 2, sets reward0 and reward1 to 1 and reward2 to reward6 to 0.
  void claimDays(int days) {
    d.store().setInt("redniDan", days);
    for (int p = 0; p < 7; ++p) d.store().setInt("reward" + std::to_string(p), p < days ? 1 : 0);
  }
  // The position has to be stored before opening; the carousel reads it from there.
  void openAt(int position) {
    d.store().setInt("menu_pozicija", position);
    openCarousel();
  }
  InputField& nameField() { return d.require("gun_name_rw").RequireComponent<InputField>(); }
  glm::vec2 weaponCentre() {
    return d.require("btn_Oruzje").RequireComponent<RectTransform>().screenRect().center();
  }
};

// The 28 positions form a ring, with the reward days at 0 to 6. With 3 days claimed, next goes
// from 2 straight to 7 and previous from 7 to 2. With none claimed, previous from 7 goes to 27,
// yet next from 27 still walks through 0 to 6, each shown locked.
TEST(CarouselSteps, StepsSkipTheUnclaimedRewardDaysAndWrapAround) {
  struct Case {
    int claimed, from;
    const char* steps;  // 'n' next, 'p' previous
    std::vector<int> positions;
  };
  for (const Case& c :
       {Case{3, 2, "n", {7}}, Case{3, 7, "p", {2}}, Case{3, 0, "p", {27}}, Case{3, 27, "n", {0}},
        Case{0, 7, "p", {27}}, Case{0, 27, "nnnnnnn", {0, 1, 2, 3, 4, 5, 6}}, Case{7, 6, "n", {7}},
        Case{7, 7, "p", {6}}, Case{3, 22, "nnnnnn", {23, 24, 25, 26, 27, 0}}}) {
    // Each case gets its own stage, so no reward flag or position stored by one case reaches the
    // next.
    kit::MenuStage t;
    t.startMenu();
    t.d.store().setInt("redniDan", c.claimed);
    for (int p = 0; p < 7; ++p) t.d.store().setInt("reward" + std::to_string(p), p < c.claimed ? 1 : 0);
    t.d.store().setInt("menu_pozicija", c.from);
    t.openCarousel();
    std::vector<int> seen;
    for (const char* s = c.steps; *s; ++s) {
      t.d.clickUI(*s == 'n' ? "btn_next" : "btn_prev");
      seen.push_back(Panel_Main_Menu2::pozicija);
      // A reward day p counts as claimed while p < claimed. Among these cases only the walk from
      // 27 with no day claimed lands on unclaimed days, so it is the one that expects the lock to
      // be on.
      bool unclaimed = Panel_Main_Menu2::pozicija <= 6 && Panel_Main_Menu2::pozicija >= c.claimed;
      EXPECT_EQ(t.active(t.carousel().rewardlocked), unclaimed)
          << c.claimed << " " << c.from << " at " << seen.back();
      // No weapon has been unlocked in this store, so the offers button belongs to every position
      // from 23 to 27.
      EXPECT_EQ(t.active(t.carousel().freeOffersButton), seen.back() >= 23) << seen.back();
      // The position is stored at each step, not just when a weapon is chosen.
      EXPECT_EQ(t.d.store().getInt("menu_pozicija"), seen.back());
    }
    EXPECT_EQ(seen, c.positions) << "claimed " << c.claimed << " from " << c.from;
  }
}

// vr_Oruzja maps a position to a weapon row. Picture, title and player's name all follow the row,
// which shows only where row and position differ.
TEST_F(Carousel, APositionShowsThePictureTitleAndNameOfItsRow) {
  std::vector<int32_t> order(28);
  for (int p = 0; p < 28; ++p) order[static_cast<size_t>(p)] = p;
  // Position 27 now leads to row 5, so a lookup that used the position by mistake would miss the
  // name stored under VirPozAr5.
  std::swap(order[27], order[5]);
  // The order goes into the stored array and the static one alike, so both give the same answer
  // whichever is read.
  StoredArrays::writeInts("vr_Oruzja", order);
  save_load_GlobalSettings::vr_Oruzja = order;
  TextManager::LoadLanguage("local_en");
  d.store().setString("VirPozAr5", " Bessie");
  openAt(27);
  EXPECT_EQ(Panel_Main_Menu2::pozicija_vr, 5);
  EXPECT_EQ(d.require("btn_Oruzje").RequireComponent<Image>().sprite->name, "scene_menu/Oruzja/5");
  EXPECT_EQ(d.require("txt_description").RequireComponent<Text>().text, "SINGLE ACTION REVOLVER");
  EXPECT_EQ(nameField().text, " Bessie");
  EXPECT_FALSE(active(carousel().EditNamePencil));
  d.clickUI("btn_prev");
  // Position 26 still maps to row 26, which has no stored name: the field falls back to its
  // default text and the pencil appears.
  EXPECT_EQ(nameField().text, "ADD GUN NAME");
  EXPECT_TRUE(active(carousel().EditNamePencil));
}

TEST_F(Carousel, EachPageShowsItsOwnWeaponDrawnFromItsModel) {
  // Gives null when the sprite or its texture is missing, so the caller's assertion names the row
  // instead of crashing.
  auto drawingOf = [&](int row) {
    auto sprite = Res().load<Sprite>("scene_menu/Oruzja/" + std::to_string(row));
    return sprite && sprite->texture ? sprite->texture->drawing : nullptr;
  };
  // A set keeps distinct part counts, so its size tells how many different counts the 28 rows
  // have.
  std::set<size_t> partCounts;
  for (int row = 0; row < 28; ++row) {
    auto drawing = drawingOf(row);
    ASSERT_TRUE(drawing) << "row " << row;
    EXPECT_GE(drawing->parts.size(), 3u) << "row " << row;
    partCounts.insert(drawing->parts.size());
    for (const auto& part : drawing->parts) {
      // The third component of 1 lets the part's matrix apply its translation. Both transformed
      // corners must lie inside the 900 by 420 picture.
      glm::vec2 a(part.place * glm::vec3(part.lo, 1.f)), b(part.place * glm::vec3(part.hi, 1.f));
      for (glm::vec2 p : {a, b}) EXPECT_TRUE(p.x >= 0 && p.x <= 900 && p.y >= 0 && p.y <= 420) << row;
    }
  }
  EXPECT_GE(partCounts.size(), 3u) << "weapons with other parts look different";
  // Row 1's weapon shows its trigger in the colour the gun view shows it in.
  auto hasColour = [](const ModelDrawing& m, Color c) {
    return std::any_of(m.parts.begin(), m.parts.end(), [&](const auto& p) { return p.colour == c; });
  };
  show(1);
  Color trigger = shownColour(d.require("trigger").RequireComponent<MeshRenderer>());
  EXPECT_TRUE(hasColour(*drawingOf(1), trigger));

  // The copies drawn were never in play and are gone.
  EXPECT_EQ(d.errors(), 0u);
  size_t left = 0;
  d.engine().forEachObject([&](Object& o) { left += o.name() == "weapon_pictures"; });
  EXPECT_EQ(left, 0u);
}

// InitMenuMain comes on with the tap, while InitMain waits. It must still be off after two more
// frames and on after the third, so a delay one frame shorter or longer fails.
TEST_F(Carousel, ChoosingSwitchesToTheGunViewAfterFourFrameEnds) {
  openAt(7);
  d.clickUI("btn_next");
  // Drops the host calls made while opening and stepping, so that the comparison below sees
  // exactly the one report of the choice.
  d.host().clear();
  d.clickUI("btn_Oruzje");
  EXPECT_TRUE(root("InitMenuMain")->activeSelf());
  EXPECT_FALSE(root("InitMain")->activeSelf());
  d.frames(2);
  EXPECT_FALSE(root("InitMain")->activeSelf());
  d.frame();
  EXPECT_TRUE(root("InitMain")->activeSelf());
  EXPECT_FALSE(root("_init_menu")->activeSelf());
  EXPECT_FALSE(root("InitMenu")->activeSelf());
  EXPECT_EQ(d.store().getInt("menu_pozicija"), 8);
  EXPECT_EQ(d.host().callsOf(host_method::callFlurry_single),
            (std::vector<Call>{{host_method::callFlurry_single, "Oruzje_klik:SG-61"}}));
  d.frames(2);
  EXPECT_EQ(weapon()->name(), "M16");
  EXPECT_EQ(d.errors(), 0u);
}

// A release either steps the carousel or chooses the weapon. Starting at 10, 150 units to the left
// step to 9 and 150 upwards to 11, while 80 units still count as a tap.
TEST(CarouselSwipe, ASwipeAcrossTheWeaponStepsAndARestingFingerChooses) {
  struct Case {
    const char* what;
    glm::vec2 from, to;
    bool rests;
    int position;  // after the release; -1: chosen
  };
  for (const Case& c :
       {Case{"left", {75, 0}, {-75, 0}, false, 9}, Case{"up", {0, -75}, {0, 75}, false, 11},
        Case{"right, resting", {-75, 0}, {75, 0}, true, -1}, Case{"short", {-40, 0}, {40, 0}, false, -1}}) {
    kit::MenuStage t;
    t.startMenu();
    t.d.store().setInt("menu_pozicija", 10);
    t.openCarousel();
    glm::vec2 centre = t.d.require("btn_Oruzje").RequireComponent<RectTransform>().screenRect().center();
    t.d.press(centre + c.from);
    t.d.frame();
    for (int i = 1; i <= 5; ++i) {
      // Five equal moves, one per frame: the left swipe goes from x offset 75 through 45, 15, -15
      // and -45 to -75.
      t.d.move(centre + glm::mix(c.from, c.to, static_cast<float>(i) / 5.f));
      t.d.frame();
    }
    // One frame without movement before the release turns the same 150 units into a choice.
    if (c.rests) t.d.frame();
    t.d.release();
    // Five frames outlast the opening delay, so an inactive InitMain afterwards means that nothing
    // was chosen.
    t.d.frames(5);
    if (c.position >= 0) {
      EXPECT_EQ(Panel_Main_Menu2::pozicija, c.position) << c.what;
      EXPECT_FALSE(kit::root(t.d.engine(), "InitMain")->activeSelf()) << c.what;
    } else {
      EXPECT_TRUE(kit::root(t.d.engine(), "InitMain")->activeSelf()) << c.what;
    }
  }
}

// Blanks in front are reduced to one on storing. The cases share one field and one store: the
// empty text must remove the name left by the case before it, not merely avoid writing.
TEST_F(Carousel, APlayersNameForAWeaponIsStoredWithOneBlankInFront) {
  openAt(9);
  struct Case {
    const char* typed;
    std::optional<std::string> stored;
  };
  for (const Case& c :
       {Case{"Rex", " Rex"}, Case{" Rex", " Rex"}, Case{"   Rex", " Rex"}, Case{"", std::nullopt},
        Case{"ADD GUN NAME", std::nullopt}, Case{"Old Faithful", " Old Faithful"}}) {
    d.host().clear();
    nameField().text = c.typed;
    nameField().endEdit();
    // Asking hasKey first tells a removed name from one stored as an empty string.
    EXPECT_EQ(d.store().hasKey("VirPozAr9") ? std::optional(d.store().getString("VirPozAr9")) : std::nullopt,
              c.stored)
        << c.typed;
    // The pencil goes with the default text alone; an emptied field has no stored name but shows
    // no pencil either.
    EXPECT_EQ(active(carousel().EditNamePencil), std::string(c.typed) == "ADD GUN NAME") << c.typed;
    // The report carries the text as typed, so the three blanks of "   Rex" are still in it.
    EXPECT_EQ(d.host().callsOf(host_method::callFlurry_2),
              (std::vector<Call>{{host_method::callFlurry_2, std::string("GunNames***Name***") + c.typed}}));
  }
  nameField().text = "Rex";
  nameField().endEdit();
  d.clickUI("btn_next");
  d.clickUI("btn_prev");  // read back into the field with its blank
  EXPECT_EQ(nameField().text, " Rex");
  nameField().endEdit();  // ended again without a change
  EXPECT_EQ(d.store().getString("VirPozAr9"), " Rex");
}

TEST_F(Carousel, APlayerTypesANameIntoTheFieldAndReturnStoresIt) {
  openAt(9);
  d.clickUI("gun_name_rw");
  d.input().typeText("Old Faithful");
  d.frame();
  EXPECT_FALSE(d.store().hasKey("VirPozAr9")) << "stored only when the edit ends";
  d.keyDown("Return");
  // The key stays down for a whole frame, so the field can see it before it is released.
  d.frame();
  d.keyUp("Return");
  EXPECT_EQ(d.store().getString("VirPozAr9"), " Old Faithful");
  EXPECT_FALSE(active(carousel().EditNamePencil));
  d.clickUI("btn_next");
  d.clickUI("btn_prev");
  // Read from the Text component, what is drawn, rather than from the field's own value.
  EXPECT_EQ(d.require("gun_name_rw").RequireComponent<Text>().text, " Old Faithful") << "shown again";
}

TEST_F(Carousel, CouponsUnlockALockedWeaponWhileThereAreAny) {
  openAt(27);
  d.clickUI("freeOffersButton");
  EXPECT_TRUE(active(carousel().freeOffers));
  d.clickUI("btn_coupon");
  // Looks in the persisted values, so an unlock that was set but not saved fails here.
  EXPECT_EQ(std::get<int32_t>(d.store().persisted().at("weaponUnlocked27")), 1);
  EXPECT_EQ(d.store().getInt("NotifCoupon"), 0);
  EXPECT_FALSE(active(carousel().freeOffers));
  d.clickUI("btn_prev");
  // The first unlock used up the coupons, so this call at position 26 shows NoCoupon and leaves
  // that weapon locked.
  carousel().UnlockUsingCoupon();
  EXPECT_TRUE(carousel().NoCoupon->activeSelf());
  EXPECT_EQ(d.store().getInt("weaponUnlocked26"), 0);
}

TEST_F(Carousel, AnUnlockIsRecountedASecondLaterAndTheLastLeavesNoneLocked) {
  // Unlocks the other weapons of the group, which makes 27 the last locked one.
  for (int p = 23; p <= 26; ++p) d.store().setInt("weaponUnlocked" + std::to_string(p), 1);
  openAt(27);
  EXPECT_TRUE(active(carousel().freeOffersButton));
  d.host().clear();
  carousel().Unlock();
  EXPECT_EQ(std::get<int32_t>(d.store().persisted().at("weaponUnlocked27")), 1);
  EXPECT_EQ(d.host().callsOf(host_method::callFlurry_single),
            (std::vector<Call>{{host_method::callFlurry_single, "OdgledanReward Sporting Rifle PAP"}}));
  // 0.9 seconds and then 0.2 more bracket the one-second delay: the button is still there at 0.9
  // and gone at 1.1.
  d.seconds(0.9);
  EXPECT_TRUE(active(carousel().freeOffersButton));
  d.seconds(0.2);
  EXPECT_FALSE(active(carousel().freeOffersButton));
  EXPECT_EQ(start_init::StillLockedWeapons, 0);
  EXPECT_EQ(std::get<int32_t>(d.store().persisted().at("StillLockedWeapons")), 0);
}

TEST_F(Carousel, AWatchedVideoUnlocksTheWeaponItWasAskedFor) {
  // The host's answer is addressed to this object by name, so it has to exist before the video is
  // answered.
  CreateObject(host_object::GameModeSelection)->AddComponent<GameModeSelection>();
  openAt(25);
  d.host().clear();
  Ads::IHaveWW = true;
  d.clickUI("freeOffersButton");
  d.clickUI("offerVideo");
  // This flag remembers that the video was asked for to unlock a weapon. The answer uses it and
  // clears it, so a later video does not unlock again.
  EXPECT_TRUE(GameModeSelection::unlockWeapon);
  EXPECT_EQ(d.host().callsOf(host_method::ShowVideo), (std::vector<Call>{{host_method::ShowVideo, ""}}));
  EXPECT_EQ(d.host().callsOf(host_method::callFlurry_single),
            (std::vector<Call>{{host_method::callFlurry_single, "Reward_Video "}}));
  d.answer(host_object::GameModeSelection, host_answer::IzAS_OdgledaoVideo, "");
  d.frame();
  EXPECT_EQ(d.store().getInt("weaponUnlocked25"), 1);
  EXPECT_FALSE(GameModeSelection::unlockWeapon);
}

TEST_F(Carousel, TheOffersShowWhatThePlayerHasNotDoneYet) {
  struct Case {
    bool video, rated, liked;
  };
  openAt(24);
  for (const Case& c : {Case{true, false, false}, Case{false, true, true}}) {
    Ads::IHaveWW = c.video;
    d.store().setInt("rated", c.rated);
    d.store().setInt("liked", c.liked);
    // Switched on beforehand, so that an offer found hidden was hidden by ShowOffers and not left
    // so by the previous case.
    for (auto* o : {&carousel().offerRate, &carousel().offerLike, &carousel().offerShare})
      (*o)->SetActive(true);
    carousel().ShowOffers();
    EXPECT_EQ(carousel().offerVideo->activeSelf(), c.video);
    EXPECT_EQ(carousel().NoVideo->activeSelf(), !c.video);
    EXPECT_EQ(carousel().offerRate->activeSelf(), !c.rated);
    EXPECT_EQ(carousel().offerLike->activeSelf(), !c.liked);
    EXPECT_FALSE(carousel().offerShare->activeSelf());
    EXPECT_FALSE(carousel().offerCouponBuy->activeSelf());
  }
  carousel().LikeUs();
  EXPECT_EQ(network->opened().back(), "https://www.example.com/armsim");
  EXPECT_EQ(std::get<int32_t>(d.store().persisted().at("liked")), 1);
}

// The prompt needs a count of 3 and neither rated nor dontRate set; a count of 5 does not override
// either. Showing it resets the count to 0, while a prompt held back leaves the count alone.
TEST(CarouselRating, ThePromptShowsWhenTheCarouselIsMadeAfterThreeStarts) {
  struct Case {
    int starts, rated, dontRate;
    bool shown;
  };
  for (const Case& c :
       {Case{3, 0, 0, true}, Case{2, 0, 0, false}, Case{5, 1, 0, false}, Case{5, 0, 1, false}}) {
    kit::MenuStage t;
    t.d.store().setInt("totalStarts", c.starts);
    t.d.store().setInt("rated", c.rated);
    t.d.store().setInt("dontRate", c.dontRate);
    t.startMenu();
    t.openCarousel();
    EXPECT_EQ(t.active(t.menu().rateMenu), c.shown) << c.starts;
    EXPECT_EQ(t.d.store().getInt("totalStarts"), c.shown ? 0 : c.starts) << c.starts;
    if (c.shown) {
      t.d.clickUI("btn_rate_later");
      // Choosing later sets the count below zero: it must rise by 5 to reach 3 again, instead of
      // by 3.
      EXPECT_EQ(t.d.store().getInt("totalStarts"), -2);
      EXPECT_FALSE(t.active(t.menu().rateMenu));
    }
  }
}

// Two kinds of lock are covered: with 2 days claimed, 3 is an unclaimed reward day, and 25 is a
// weapon not yet unlocked.
TEST_F(Carousel, AStillLockedPositionIsNeverChosen) {
  claimDays(2);
  for (int position : {3, 25}) {
    // Cleared for each position, so that the refusal found in the log belongs to this one.
    Log::clear();
    openAt(position);
    d.clickUI("btn_Oruzje");  // the overlay in front takes the tap
    d.frames(4);
    EXPECT_FALSE(root("InitMain")->activeSelf()) << position;
    carousel().btn_Oruzje();  // and any other way to the button is refused
    d.frames(4);
    EXPECT_FALSE(root("InitMain")->activeSelf()) << position;
    EXPECT_TRUE(d.logged("still locked")) << position;
    menu().PanelMenu2->SetActive(false);
  }
  // The counterpart: day 1 is claimed, and the same direct call followed by the same four frames
  // does open the gun view.
  openAt(1);
  carousel().btn_Oruzje();
  d.frames(4);
  EXPECT_TRUE(root("InitMain")->activeSelf());
}

// Taps in the frames between choosing a weapon and its showing: the gun
// view's controls are already on screen, but wait for the weapon.
TEST(CarouselChoosing, TheGunViewsControlsDoNotActBeforeTheWeaponIsShown) {
  for (const char* control : {"btn_back", "btn_house", "btn_skins", "btn_skin_1"}) {
    SCOPED_TRACE(control);
    kit::MenuStage t;
    t.startMenu();
    t.d.store().setInt("menu_pozicija", 0);  // row 0, a weapon with a skin
    const bool again = std::string(control) == "btn_skin_1";
    if (again) t.d.seconds(8.5);  // past the intro film, which would cover the carousel on the return
    t.openCarousel();
    if (again) {  // a second visit, its skin button left on
      t.d.clickUI("btn_Oruzje");
      t.d.seconds(1.5);
      // Without the button on screen the tap below would hit nothing and the case would prove
      // nothing.
      ASSERT_TRUE(t.active(t.view().SwapMatButtons[0]));
      t.d.clickUI("btn_back");
      t.d.frame();
    }
    Log::clear();
    t.d.clickUI("btn_Oruzje");
    ASSERT_TRUE(kit::root(t.d.engine(), "InitMenuMain")->activeSelf());
    // This tap falls into the opening delay. The half second after it lets the opening finish,
    // which the tap must neither cancel nor turn into a way back.
    t.d.clickUI(control);
    t.d.seconds(0.5);
    EXPECT_TRUE(kit::root(t.d.engine(), "InitMain")->activeSelf());
    EXPECT_TRUE(kit::root(t.d.engine(), "InitMenuMain")->activeSelf());
    EXPECT_FALSE(kit::root(t.d.engine(), "InitMenu")->activeSelf());
    ASSERT_NE(t.weapon(), nullptr);
    EXPECT_EQ(t.failures(), 0u);
    // Shown, the back button leads back to the carousel.
    t.d.clickUI("btn_back");
    t.d.frame();
    EXPECT_FALSE(kit::root(t.d.engine(), "InitMain")->activeSelf());
    EXPECT_FALSE(kit::root(t.d.engine(), "InitMenuMain")->activeSelf());
    EXPECT_TRUE(t.active(t.menu().PanelMenu2));
    EXPECT_EQ(t.failures(), 0u);
  }
}

// The guard has to work again on a second visit, so the opening is disturbed twice: first by
// another choice, then, after coming back, by a step.
TEST_F(Carousel, WhileAWeaponOpensTheCarouselNeitherStepsNorChoosesAgain) {
  openAt(8);
  d.host().clear();
  d.clickUI("btn_Oruzje");
  d.clickUI("btn_Oruzje");
  d.frames(4);
  EXPECT_EQ(weapon()->name(), "M16");
  // A single report shows that the second tap did not start a second choice.
  EXPECT_EQ(d.host().callsOf(host_method::callFlurry_single).size(), 1u);
  d.clickUI("btn_back");
  d.frame();
  d.clickUI("btn_Oruzje");
  d.clickUI("btn_next");
  d.frames(4);
  // The step was ignored as well, or the stored position would now be 9.
  EXPECT_EQ(d.store().getInt("menu_pozicija"), 8);
  EXPECT_EQ(weapon()->name(), "M16");
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Carousel, AChoiceCutShortLeavesNothingOfTheGunViewOverTheMenu) {
  openAt(8);
  d.setDelta(0.1);  // a slow phone: the back key's closing outruns the opening
  d.clickUI("btn_Oruzje");
  d.keyDown(Key::Back);
  d.frame();
  d.keyUp(Key::Back);
  // More frames than an opening takes, so one still pending after the menu closed would have shown
  // InitMain by now.
  d.frames(5);
  EXPECT_FALSE(active(menu().PanelMenu2));
  EXPECT_FALSE(root("InitMenuMain")->activeSelf());
  EXPECT_FALSE(root("InitMain")->activeSelf());
  EXPECT_TRUE(root("InitMenu")->activeSelf());
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
