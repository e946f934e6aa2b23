// The range scene as the game reaches it, from the menu's button and the
// mini-games panel's, and home again; and a round played through to a pass
// that the next start of the game still knows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/collider2d.h"
#include "engine/store.h"
#include "menu_kit.h"
#include "range/level_manager_script.h"
#include "range/score_text.h"
#include "services/host_names.h"
#include "shell/minigame_scene_script.h"

using namespace eng;

namespace {

struct RangeEntrance : kit::Menu {};

bool inTheRange(TestDriver& d) {
  return d.engine().activeSceneName() == "5.Precision" && LevelManagerScript::Instance &&
         LevelManagerScript::Instance->chooseWeaponMenu->activeInHierarchy();
}

TEST_F(RangeEntrance, TheShootingRangeButtonLeadsIntoTheRangeAndItsWayHomeBack) {
  d.clickUI("btn_range");
  d.frame();
  ASSERT_TRUE(inTheRange(d));
  d.clickUI("btn_back");
  d.frame();
  EXPECT_EQ(d.engine().activeSceneName(), "main");
  EXPECT_TRUE(active(menu().Panel_main_menu1));
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(RangeEntrance, TheMiniGamesPanelsRangeButtonLeadsIntoTheRange) {
  MiniGameSceneScript::Instance->MiniGames1->SetActive(true);
  d.seconds(0.6);
  d.clickUI("btn_game_2");
  d.seconds(1.2);
  ASSERT_TRUE(inTheRange(d));
  d.keyDown(Key::Back);
  d.frame();
  d.keyUp(Key::Back);
  d.frame();
  EXPECT_EQ(d.engine().activeSceneName(), "main");
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace

namespace {

// A player's round on the first pistol card's first level: the left thumb
// steers the gun with the stick until its sight is on the target's centre,
// the right one fires; five times.
class Player {
 public:
  explicit Player(TestDriver& d) : d_(d) {}
  LevelManagerScript& range() { return *LevelManagerScript::Instance; }

  void shootFiveOnTheCentre() {
    for (int shot = 0; shot < 5; ++shot) {
      ASSERT_TRUE(steerOntoTheCentre()) << "shot " << shot + 1 << ": the sight never came onto the centre";
      d_.press(d_.screenPointOf("btn_fire"), 1);
      d_.frame();
      d_.release(1);
      d_.frame();
    }
    letGoOfTheStick();
  }

 private:
  glm::vec2 tipToCentre() {
    glm::vec2 tip(range().gunBarrel->position());
    return range().precisionTarget->GetComponent<Collider2D>()->bounds().center - tip;
  }
  bool steerOntoTheCentre() {
    for (int frame = 0; frame < 60 * 90; ++frame) {
      if (range().canFire && glm::length(tipToCentre()) < 0.02f) return true;
      if (frame % 6 == 0) thumbToward(tipToCentre());
      d_.frame();
    }
    return false;
  }
  // The thumb goes down on the stick off its middle, toward where the sight
  // should go, as far as the distance asks.
  void thumbToward(glm::vec2 way) {
    letGoOfTheStick();
    auto& pad = d_.require("Stick").RequireComponent<RectTransform>();
    glm::vec2 push = glm::length(way) > 0.05f ? glm::normalize(way) : way / 0.05f;
    d_.press(pad.screenRect().center() + push * 0.45f * pad.width());
    d_.frame();
    down_ = true;
  }
  void letGoOfTheStick() {
    if (!down_) return;
    d_.release();
    d_.frame();
    down_ = false;
  }
  TestDriver& d_;
  bool down_ = false;
};

std::string dataFolder() {
  auto dir = std::filesystem::temp_directory_path() /
             ("armsim-range-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir);
  return dir.string();
}

TEST(RangeRound, APassOpensTheNextLevelKeepsTheBestAndReportsTheTotalAlsoAfterARestart) {
  const std::string folder = dataFolder();
  const std::string settings = folder + "/settings.db";
  float best = 0;
  {
    TestDriver d(content::RegisterAll);
    d.engine().setStore(std::make_unique<SqliteStore>(settings));
    d.load(content::kLoaderScene);
    d.engine().loadSceneNow(content::kRangeScene);
    d.frame();
    Player p(d);
    d.clickUI("Card0");  // the first card on show: a pistol
    ASSERT_TRUE(p.range().selectPrecisionLevels->activeInHierarchy());
    d.clickUI("Level1");
    d.clickUI("btn_start");
    p.shootFiveOnTheCentre();
    d.seconds(0.5);
    ASSERT_TRUE(p.range().roundOver->activeInHierarchy());
    EXPECT_EQ(p.range().levelStatusDisplay->text, "LEVEL COMPLETED");
    best = Prefs().getFloat("bestScoreGun0level0");
    EXPECT_GT(best, 45.f) << "five shots near the centre";
    EXPECT_EQ(Prefs().getInt("gun0level1"), 1);
    d.host().clear();
    d.clickUI("btn_next_level");
    ASSERT_TRUE(p.range().selectPrecisionLevels->activeInHierarchy());
    EXPECT_TRUE(d.require("Level2").RequireComponent<Button>().interactable);
    EXPECT_EQ(p.range().bestScoreDisplay[0]->text, range::twoDecimals(best));
    const std::string total = std::to_string(std::lrint(best * 100.0)) + "_1";
    EXPECT_EQ(d.host().callsOf(host_method::AddScore),
              (std::vector<RecordingHost::Call>{{"AddScore", total}}));
    EXPECT_EQ(d.errors(), 0u);
  }
  // The program again, on the same data folder.
  TestDriver d(content::RegisterAll);
  d.engine().setStore(std::make_unique<SqliteStore>(settings));
  d.load(content::kLoaderScene);
  d.engine().loadSceneNow(content::kRangeScene);
  d.frame();
  d.clickUI("Card0");
  LevelManagerScript& range = *LevelManagerScript::Instance;
  EXPECT_TRUE(d.require("Level2").RequireComponent<Button>().interactable);
  EXPECT_FALSE(d.require("Level3").RequireComponent<Button>().interactable);
  EXPECT_EQ(range.bestScoreDisplay[0]->text, range::twoDecimals(best));
  EXPECT_EQ(d.host().callsOf(host_method::AddScore).back().arg,
            std::to_string(std::lrint(best * 100.0)) + "_1");
  std::filesystem::remove_all(folder);
}

}  // namespace
