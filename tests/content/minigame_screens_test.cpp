// Each mini-game's screens as a player reaches them, the phone standing as
// the game asks (upright for all but the runner) at 16:9, 4:3 and 2:1: the
// first screen, play with its score and controls, the pause menu, the
// game-over menu and the pause menu the back key lays over it, and a game's
// own screens (the snake's second chance, Food Sorting's level up and its
// bonus diamond). Each control and label lies inside the screen, nothing
// covers a control that answers, every control is a finger wide and every
// label is words. A failure names the control.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../minigames/minigame_kit.h"
#include "content/content.h"
#include "engine/camera.h"
#include "engine/testing/driver.h"
#include "layout_kit.h"
#include "minigames/food_sorting/food_sorting_main.h"
#include "minigames/food_sorting/moving_obj.h"
#include "services/ad_manager.h"

namespace {

struct Game {
  eng::TestDriver d{content::RegisterAll};

  bool shown(const std::string& name) { return kit::shown(name); }
  void until(const std::string& shownName, double seconds) {
    ASSERT_TRUE(kit::until(
        d, [&] { return shown(shownName); }, seconds))
        << shownName << " never showed";
  }
  // A point of the screen by its share of the width and the height.
  glm::vec2 at(float x, float y) {
    const eng::Screen& s = d.engine().screen();
    return {x * static_cast<float>(s.width), y * static_cast<float>(s.height)};
  }
  void tap(glm::vec2 p) {
    d.press(p);
    d.frame();
    d.release();
    d.frame();
  }
  void back() { kit::back(d); }
  // The game's scene and its start menu, then its play button.
  void open(int scene) {
    d.load(scene);
    d.frame();
    d.seconds(0.3);
  }
  void play(int scene) {
    open(scene);
    d.clickUI("btn_play");
    d.seconds(0.7);
  }
};

struct Row;
// A screen, what shows on it, and the way there from the scene's load.
struct Screen {
  const char* name;
  const char* shows;
  std::function<void(Game&, const Row&)> open;
};

struct Row {
  const char* game;
  int scene;
  bool upright;                     // the game asks for the phone standing upright
  std::function<void(Game&)> lose;  // from play to the end of the round
  std::vector<Screen> own{};        // the game's own screens
};

void gameOver(Game& g, const Row& r) {
  g.play(r.scene);
  r.lose(g);
  g.until("GameOverMenu", 40);
}

// The screens every game has.
const Screen kCommon[] = {
    {"start", "StartMenu", [](Game& g, const Row& r) { g.open(r.scene); }},
    {"play", "GameMenu", [](Game& g, const Row& r) { g.play(r.scene); }},
    {"paused", "PauseMenu",
     [](Game& g, const Row& r) {
       g.play(r.scene);
       g.back();
     }},
    {"game_over", "GameOverMenu",
     [](Game& g, const Row& r) {
       gameOver(g, r);
       g.d.seconds(0.5);
     }},
    // The back key on the game-over menu lays the pause menu over it.
    {"paused_over_game_over", "PauseMenu",
     [](Game& g, const Row& r) {
       gameOver(g, r);
       g.back();
     }},
};

// Ball Shoot: a weak shot straight up, back into the cannon that fired it.
void shootIntoOwnCannon(Game& g) {
  eng::Camera& cam = *eng::Camera::main();
  glm::vec3 from = cam.gameObject().position() + glm::vec3(1, -4, 10);
  auto screen = [&](glm::vec3 w) { return glm::vec2(cam.worldToScreenPoint(w)); };
  g.d.press(screen(from));
  g.d.frame();
  g.d.move(screen(from + glm::vec3(0.5f, 0.5f, 0)));
  g.d.frame();
  g.d.release();
  g.d.frame();
}

// Food Sorting: the lowest falling food into its basket, once one falls.
void sortRight(Game& g) {
  ASSERT_TRUE(kit::until(
      g.d,
      [] {
        auto& falling = FoodSortingMain::Instance->spawnedObjects;
        return static_cast<size_t>(FoodSortingMain::collectCtrl) < falling.size();
      },
      5));
  FoodSortingMain& game = *FoodSortingMain::Instance;
  MovingObj& lowest = *game.spawnedObjects[static_cast<size_t>(FoodSortingMain::collectCtrl)];
  for (size_t k = 0; k < game.fruitSprites.size(); ++k)
    if (game.fruitSprites[k] == lowest.image().sprite) g.d.clickUI("btn_basket_" + std::to_string(k));
  g.d.frame();
}

void levelUp(Game& g, const Row& r) {
  g.play(r.scene);
  for (int sort = 0; sort <= 5; ++sort) sortRight(g);  // one more than the first level asks
  g.until("LevelUpPanel", 5);
}

void nothing(Game&) {}

// The snake held to the left runs into the first column's block.
void steerLeft(Game& g) { g.d.press(g.at(0.1f, 0.6f)); }

const Row kRows[] = {
    {"stick_bridge", 3, true,
     [](Game& g) {
       // Let go far too soon: the figure walks off the stick's end.
       g.d.press(g.at(0.5f, 0.5f));
       g.d.frames(8);
       g.d.release();
     }},
    {"ball_shoot", 4, true, shootIntoOwnCannon},
    {"block_runner", 5, false, nothing},  // no jump: an obstacle ends the run
    {"ball_jump",
     6,
     true,
     nothing,  // no tap: the ball drops out of view
     {{"bouncing", "GameMenu",
       [](Game& g, const Row& r) {
         g.play(r.scene);
         for (int t = 0; t < 4; ++t) {
           g.tap(g.at(0.5f, 0.6f));
           g.d.seconds(0.3);
         }
       }}}},
    {"snake",
     7,
     true,
     [](Game& g) {
       AdManager::isVideoAvailable = false;
       steerLeft(g);
     },
     {{"second_chance", "SecondChanceMenu",
       [](Game& g, const Row& r) {
         g.play(r.scene);
         AdManager::isVideoAvailable = true;
         steerLeft(g);
         g.until("SecondChanceMenu", 20);
       }}}},
    {"food_sorting",
     8,
     true,
     nothing,  // no sort: the food lands until the lives run out
     {{"level_up", "LevelUpPanel", levelUp},
      {"bonus_diamond", "btn_diamond",
       [](Game& g, const Row& r) {
         levelUp(g, r);
         g.until("btn_diamond", 5);
       }}}},
};

struct Case {
  const Row* row;
  const Screen* screen;
  kit::Aspect aspect;  // as the phone stands
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const Row& r : kRows) {
    std::vector<const Screen*> screens;
    for (const Screen& s : kCommon) screens.push_back(&s);
    for (const Screen& s : r.own) screens.push_back(&s);
    for (const Screen* s : screens)
      for (kit::Aspect a : kit::kAspects) {
        if (r.upright) a = {a.name, a.height, a.width};
        out.push_back({&r, s, a});
      }
  }
  return out;
}

// "16x9" turned to "9x16" for an upright game.
std::string aspectName(const Case& c) {
  std::string n = c.aspect.name;
  if (!c.row->upright) return n;
  size_t x = n.find('x');
  return n.substr(x + 1) + "x" + n.substr(0, x);
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.row->game << " " << c.screen->name; }

struct MiniGameScreens : ::testing::TestWithParam<Case> {};

TEST_P(MiniGameScreens, EveryControlOnTheScreenAndNothingInTheWay) {
  const Case& c = GetParam();
  Game g;
  g.d.setScreen(c.aspect.width, c.aspect.height);
  c.screen->open(g, *c.row);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(g.shown(c.screen->shows)) << c.screen->shows << " is not shown";
  for (const std::string& fault : kit::layoutFaults())
    ADD_FAILURE() << c.row->game << " " << c.screen->name << " at " << aspectName(c) << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(MiniGames, MiniGameScreens, ::testing::ValuesIn(cases()), [](const auto& p) {
  return std::string(p.param.row->game) + "_" + p.param.screen->name + "_" + aspectName(p.param);
});

}  // namespace
