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
#include "shell/text_manager.h"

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

struct Row {
  const char* name;
  std::function<void(Screens&)> open;
  const char* notYetAt = nullptr;  // an aspect the screen does not pass yet, and why
  const char* why = nullptr;
};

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

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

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

struct Layout : ::testing::TestWithParam<std::tuple<Row, kit::Aspect>> {};

TEST_P(Layout, EveryControlOnTheScreenAndNothingInTheWay) {
  const auto& [row, aspect] = GetParam();
  if (row.notYetAt && std::string(row.notYetAt) == aspect.name) GTEST_SKIP() << row.why;
  Screens s;
  s.d.setScreen(aspect.width, aspect.height);
  row.open(s);
  for (const std::string& fault : kit::layoutFaults())
    ADD_FAILURE() << row.name << " at " << aspect.name << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Layout, ::testing::Combine(::testing::ValuesIn(kSceneRows), ::testing::ValuesIn(kit::kAspects)),
    [](const auto& p) { return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name; });
INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::ValuesIn(kit::kAspects)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name;
                         });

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
