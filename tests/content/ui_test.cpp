// Every screen a player reaches, built at 16:9, 4:3 and 2:1: each control
// and label lies inside the screen, nothing covers a control that answers,
// a panel hides what it covers, every control is a finger wide and every
// label is words. A failure names the control.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/content.h"
#include "layout_kit.h"
#include "menu_kit.h"
#include "services/host_names.h"
#include "shell/text_manager.h"
#include "tests/range/arcade_kit.h"

namespace {

struct Screens : kit::MenuStage {
  // The menu as a player who has been here before finds it.
  // The loader loads the English table before the menu, as here.
  Screens() { TextManager::LoadLanguage("local_en"); }
  void atMenu(std::function<void()> before = {}) {
    if (before) before();
    startMenu();
    d.seconds(0.5);
  }
  void tap(const std::string& name) {
    d.clickUI(name);
    d.seconds(0.6);
  }
  void carouselAt(int position) {
    atMenu([&] { d.store().setInt("menu_pozicija", position); });
    tap("btn_play");
  }
  void gunView(int position) {
    atMenu();
    show(position);
    d.seconds(0.6);
  }
};

template <class Stage>
struct RowOf {
  const char* name;
  std::function<void(Stage&)> open;
  const char* notYetAt = nullptr;  // an aspect the screen does not pass yet, and why
  const char* why = nullptr;
};
using Row = RowOf<Screens>;

const Row kRows[] = {
    {"loader",
     [](Screens& s) {
       s.d.load(content::kLoaderScene);
       s.d.frames(250);
     }},
    {"menu", [](Screens& s) { s.atMenu(); }},
    {"menu_with_banners",
     [](Screens& s) {
       s.atMenu();
       // As when the banners' servers sent their pictures.
       for (const char* banner : {"PromoBanner", "SlideshowBanner"})
         s.menu().Panel_main_menu1->findChild(banner)->SetActive(true);
       s.d.frame();
     }},
    {"intro_film",
     [](Screens& s) {
       s.atMenu();
       s.d.seconds(1.5);
     }},
    {"calendar",
     [](Screens& s) {
       s.startFresh();
       s.d.seconds(2);
     }},
    {"locked_weapons",
     [](Screens& s) {
       s.atMenu();
       s.menu().OpenLockedWeaponsPanel("");
       s.d.frame();
     }},
    {"carousel", [](Screens& s) { s.carouselAt(9); }},
    {"carousel_day_to_claim", [](Screens& s) { s.carouselAt(3); }},
    {"carousel_locked_weapon", [](Screens& s) { s.carouselAt(24); }},
    {"offers",
     [](Screens& s) {
       s.carouselAt(24);
       s.tap("freeOffersButton");
     }},
    {"rating_prompt",
     [](Screens& s) {
       s.atMenu([&] { s.d.store().setInt("totalStarts", 3); });
       s.tap("btn_play");
     }},
    {"settings",
     [](Screens& s) {
       s.atMenu();
       s.tap("btn_settings");
     }},
    {"info",
     [](Screens& s) {
       s.atMenu();
       s.tap("btn_info");
     }},
    {"media",
     [](Screens& s) {
       s.atMenu();
       s.tap("btn_media");
     }},
    {"exit",
     [](Screens& s) {
       s.atMenu();
       s.d.answer("Ads", "NoExitPanelAd", "");
       s.d.frame();
     }},
    {"house_games",
     [](Screens& s) {
       s.atMenu();
       s.tap("zombiIkona");
     }},
    {"mini_games",
     [](Screens& s) {
       s.atMenu();
       s.tap("btn_minigames");
     }},
    {"gun_view", [](Screens& s) { s.gunView(0); }},
    {"gun_view_all_tools", [](Screens& s) { s.gunView(24); }},
    {"gun_view_settings",
     [](Screens& s) {
       s.gunView(0);
       s.tap("btn_settings");
     }},
    {"gun_view_skins",
     [](Screens& s) {
       s.gunView(0);
       s.tap("btn_skins");
     }},
    {"gun_view_house_games",
     [](Screens& s) {
       s.gunView(0);
       s.tap("btn_house");
     }},
};

template <class Stage>
void PrintTo(const RowOf<Stage>& r, std::ostream* os) {
  *os << r.name;
}

// The screens other scenes open on: the shooting range's and each mini-game's
// first screen, entered from the loader as the game enters them.
void enterScene(Screens& s, int scene) {
  s.d.load(content::kLoaderScene);
  s.d.engine().loadSceneNow(scene);
  s.d.seconds(1);
}

const Row kSceneRows[] = {
    {"range", [](Screens& s) { enterScene(s, content::kRangeScene); }},
    {"stick_bridge", [](Screens& s) { enterScene(s, 3); }},
    {"ball_shoot", [](Screens& s) { enterScene(s, 4); }},
    {"block_runner", [](Screens& s) { enterScene(s, 5); }},
    {"ball_jump", [](Screens& s) { enterScene(s, 6); }},
    {"snake", [](Screens& s) { enterScene(s, 7); }},
    {"food_sorting", [](Screens& s) { enterScene(s, 8); }},
};

// The shooting range's screens past its first, as a player reaches them:
// a card's level list (each class has its own), a level's briefing, a
// round in play, the results of a round passed and of one failed, the
// video offer after a second failure and the bonus after the video.
struct RangeScreens : kit::ArcadeStage {
  // A round of card k, level n; level 1 of card 4 (a pistol) is five shots,
  // 25 points to pass, and level 12 the same in 40 seconds.
  static constexpr int kShots = 5;
  void round(int card, int level) {
    enter();
    openLevel(card, level);
    play(card, level);
    d.seconds(0.5);
    EXPECT_TRUE(shows(range().gameUI) && shows(range().gun));
  }
  void levels(int card) {
    enter();
    chooseCard(card);
    EXPECT_TRUE(shows(range().selectPrecisionLevels));
  }
  // Every shot at the centre of the target, or wide of it.
  void shootRound(bool hits) {
    for (int i = 0; i < kShots; ++i) fireAt(centre() + glm::vec2(0, hits ? 0 : 1.2f));
    d.seconds(0.5);
  }
  void results(bool passed) {
    round(4, 0);
    shootRound(passed);
    d.seconds(1);  // the results have popped up and the gun is down
    EXPECT_EQ(text(range().levelStatusDisplay), passed ? "LEVEL COMPLETED" : "LEVEL FAILED");
  }
  // A first failure, a replay while the phone has a video, a second failure.
  void videoOffer(int level) {
    round(4, level);
    shootRound(false);
    tap("btn_replay");
    d.answer(host_object::GameModeSelection, host_answer::IzAS_statusRewardVideo, "ima");
    gunUp();
    shootRound(false);
    EXPECT_TRUE(shows(range().videoAdMenu));
  }
  void bonus(int level) {
    videoOffer(level);
    tap("btn_watch_video");
    d.answer(host_object::Ads, host_answer::VideoEndedGood, "range");
    d.seconds(0.5);
    EXPECT_TRUE(shows(range().afterRewardVideo));
  }
};

using RangeRow = RowOf<RangeScreens>;

const RangeRow kRangeRows[] = {
    {"range_pistol_levels", [](RangeScreens& s) { s.levels(0); }},
    {"range_rifle_levels", [](RangeScreens& s) { s.levels(3); }},
    {"range_sniper_levels", [](RangeScreens& s) { s.levels(1); }},
    {"range_briefing",
     [](RangeScreens& s) {
       s.enter();
       s.openLevel(4, 11);
       s.chooseCard(4);
       s.chooseLevel(11);
       EXPECT_TRUE(s.shows(s.range().notificationMenu));
     }},
    {"range_round", [](RangeScreens& s) { s.round(4, 0); }},
    {"range_round_timed", [](RangeScreens& s) { s.round(4, 11); }},
    {"range_round_rapid_fire", [](RangeScreens& s) { s.round(3, 0); }},
    {"range_round_arcade",
     [](RangeScreens& s) {
       s.enter();
       s.startMode(range::kSlidingTargets);
       s.d.seconds(1);
       EXPECT_TRUE(s.shows(s.range().aim));
     }},
    {"range_results_passed", [](RangeScreens& s) { s.results(true); }},
    {"range_results_failed", [](RangeScreens& s) { s.results(false); }},
    {"range_video_offer", [](RangeScreens& s) { s.videoOffer(0); }},
    {"range_video_offer_timed", [](RangeScreens& s) { s.videoOffer(11); }},
    {"range_bonus", [](RangeScreens& s) { s.bonus(0); }},
    {"range_bonus_timed", [](RangeScreens& s) { s.bonus(11); }},
};

template <class Stage>
void checkScreen(const RowOf<Stage>& row, const kit::Aspect& aspect) {
  if (row.notYetAt && std::string(row.notYetAt) == aspect.name) GTEST_SKIP() << row.why;
  Stage s;
  s.d.setScreen(aspect.width, aspect.height);
  row.open(s);
  for (const std::string& fault : kit::layoutFaults())
    ADD_FAILURE() << row.name << " at " << aspect.name << ": " << fault;
}

struct Layout : ::testing::TestWithParam<std::tuple<Row, kit::Aspect>> {};

TEST_P(Layout, EveryControlOnTheScreenAndNothingInTheWay) {
  checkScreen(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

struct RangeLayout : ::testing::TestWithParam<std::tuple<RangeRow, kit::Aspect>> {};

TEST_P(RangeLayout, EveryControlOnTheScreenAndNothingInTheWay) {
  checkScreen(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

auto rowName = [](const auto& p) {
  return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name;
};
INSTANTIATE_TEST_SUITE_P(Scenes, Layout,
                         ::testing::Combine(::testing::ValuesIn(kSceneRows),
                                            ::testing::ValuesIn(kit::kAspects)),
                         rowName);
INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::ValuesIn(kit::kAspects)),
                         rowName);
INSTANTIATE_TEST_SUITE_P(Range, RangeLayout,
                         ::testing::Combine(::testing::ValuesIn(kRangeRows),
                                            ::testing::ValuesIn(kit::kAspects)),
                         rowName);

// Every weapon of the carousel in the gun view: each part a finger works
// shows on the screen, clear of the buttons around it.
struct TouchParts : ::testing::TestWithParam<std::tuple<int, kit::Aspect>> {};

TEST_P(TouchParts, EachPartOnTheScreenAndClearOfTheControls) {
  const auto& [position, aspect] = GetParam();
  Screens s;
  s.d.setScreen(aspect.width, aspect.height);
  s.gunView(position);
  ASSERT_NE(s.weapon(), nullptr);
  for (const std::string& fault : kit::touchPartFaults(*s.weapon()))
    ADD_FAILURE() << "position " << position << " at " << aspect.name << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(GunView, TouchParts,
                         ::testing::Combine(::testing::Range(0, 28), ::testing::ValuesIn(kit::kAspects)),
                         [](const auto& p) {
                           return std::to_string(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name;
                         });

}  // namespace
