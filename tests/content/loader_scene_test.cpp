/*
 * Steps the loader scene frame by frame and checks how far the bar has filled, when the continue
 * button shows and when "main" takes over. The switch needs both a finished load and a go-ahead,
 * which comes from the button or from the host's answer. The tests count frames from the scene
 * load, so one extra stepped frame shifts their numbers.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/input.h"
#include "engine/testing/driver.h"
#include "engine/ui_graphics.h"
#include "shell/game_mode_selection.h"
#include "shell/text_manager.h"

using namespace eng;

namespace {

struct Loader : ::testing::Test {
  TestDriver d{content::RegisterAll};
  void SetUp() override { d.load(content::kLoaderScene); }
  bool continueShown() {
    // The lookup has to return the button while it is hidden too, since the first test reads it
    // before it shows.
    Object* c = d.engine().find("Loader")->findChild("ContinueBtn");
    return c->activeInHierarchy();
  }
  std::string scene() { return d.engine().activeSceneName(); }
};

TEST_F(Loader, TheBarFillsAtAFixedRateAndContinueShowsOnFrame248) {
  d.frames(247);
  EXPECT_FALSE(continueShown());
  EXPECT_NE(d.find("Loading"), nullptr);
  d.frame();
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(d.find("Loading"), nullptr);
  EXPECT_NEAR(d.require("LoadingBar").RequireComponent<Image>().fillAmount(), 0.998f, 0.001f);
  d.frames(100);
  EXPECT_EQ(scene(), "loader");  // the load waits for the player
  EXPECT_EQ(requestedOrientation(), Orientation::LandscapeLeft);
}

TEST_F(Loader, ContinueMakesMainTheSceneAndKeepsTheGameModeState) {
  d.frames(248);
  d.clickUI("ContinueBtn");
  d.frame();
  EXPECT_EQ(scene(), "main");
  EXPECT_NE(d.find("GameMode"), nullptr);
  EXPECT_NE(d.find("_LNG"), nullptr);
  EXPECT_EQ(TextManager::GetText("Type99"), "TYPE 99");
  EXPECT_EQ(GameModeSelection::GameMode, 5);
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Loader, ContinueBeforeTheLoadIsCompleteSwitchesWhenItCompletes) {
  d.engine().setAsyncLoadFrames(400);
  d.frames(250);
  d.clickUI("ContinueBtn");
  // 250 + 140 = 390 frames fall short of the 400 set for the load; the next 20 pass it, and the
  // earlier click still counts.
  d.frames(140);
  EXPECT_EQ(scene(), "loader");
  d.frames(20);
  EXPECT_EQ(scene(), "main");
}

TEST(LoaderScene, TheHostsContinueSwitchesWithoutTheButton) {
  struct Case {
    const char* when;
    int framesBefore;  // frames stepped before the host's answer is posted
    int switchedBy;    // frames from the start by which "main" is the scene
  };
  for (const Case& c : {Case{"while the bar fills", 20, 21}, Case{"before the load completes", 3, 10},
                        Case{"before the loader's first frame", 0, 10}}) {
    TestDriver run(content::RegisterAll);
    run.load(content::kLoaderScene);
    run.frames(c.framesBefore);
    run.answer("Loader", "nastaviContinueIzAS", "");
    // Stops one frame short of the switch: with 3 and 10, 6 more frames end on frame 9, still the
    // loader, and the single frame below reaches 10.
    run.frames(c.switchedBy - c.framesBefore - 1);
    EXPECT_EQ(run.engine().activeSceneName(), "loader") << c.when;
    run.frame();
    EXPECT_EQ(run.engine().activeSceneName(), "main") << c.when;
    EXPECT_EQ(run.errors(), 0u) << c.when;
  }
}

}  // namespace
