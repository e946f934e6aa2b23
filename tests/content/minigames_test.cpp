/*
 * Drives the mini-games panel through the main menu: when it opens by itself, what a tap on a game
 * or store button does, and how a game leads home again. A tap on a game writes its counters to
 * the store and its calls to the recording host at once, while the scene or the store page follows
 * a little over a second later. The tests therefore read store and host right after the click,
 * then step the clock to either side of that delay. The host's record is cleared just before a
 * tap, so that it holds what the tap caused.
 */
#include <gtest/gtest.h>

#include "menu_kit.h"
#include "services/host_names.h"
#include "shell/minigame_scene_script.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

// Switches the panel on directly, so these tests need not wait for it to open by itself. The panel
// is looked up through Instance on each call and no reference is kept.
struct MiniGames : kit::Menu {
  MiniGameSceneScript& panel() { return *MiniGameSceneScript::Instance; }
  bool open() { return active(panel().MiniGames1); }
  void openPanel() {
    panel().MiniGames1->SetActive(true);
    d.seconds(0.6);  // its buttons take taps half a second after the menu is made
  }
};

TEST(MiniGamesPanel, OpensByItselfAfterEveryMenuShowButTheFirstUntilClosed) {
  kit::MenuStage t;
  t.startMenu();  // the first enable after install
  auto& panel = *MiniGameSceneScript::Instance;
  t.d.seconds(8.5);  // past the intro film, which takes every tap
  EXPECT_FALSE(t.active(panel.MiniGames1));
  EXPECT_EQ(std::get<int32_t>(t.d.store().persisted().at("prvoPokretanje")), 1);

  t.returnFromGunView();
  // 0.95 s and then 0.1 s more bracket the one-second delay: still closed at 0.95, open at 1.05.
  t.d.seconds(0.95);
  EXPECT_FALSE(t.active(panel.MiniGames1));
  t.d.seconds(0.1);
  EXPECT_TRUE(t.active(panel.MiniGames1));

  t.d.clickUI("btn_close");
  EXPECT_FALSE(t.active(panel.MiniGames1));
  // Closing stores a 0 that outlasts this showing, which is why the next return from the gun view
  // leaves the panel closed even after 1.5 s.
  EXPECT_EQ(std::get<int32_t>(t.d.store().persisted().at("upaliMGames")), 0);
  EXPECT_TRUE(t.menu().IsInvoking("playVideo"));
  t.returnFromGunView();
  t.d.seconds(1.5);
  EXPECT_FALSE(t.active(panel.MiniGames1));
}

// Each of the six games from the panel and home again: the panel opens by
// itself a second after the menu shows, except after the snake.
TEST(MiniGamesPanel, EveryGameLaunchesFromThePanelAndGoesHomeToIt) {
  struct Game {
    int scene;
    const char* name;
    bool reopens;
  };
  kit::MenuStage t;
  // Stored before the menu starts, so that this start does not count as the first one after
  // install.
  t.d.store().setInt("prvoPokretanje", 1);
  t.startMenu();
  for (Game g : {Game{3, "StickBridge", true}, Game{4, "BallShoot", true}, Game{5, "BlockRunner", true},
                 Game{6, "BallJump", true}, Game{7, "SnakeVBlock", false}, Game{8, "FoodSorting", true}}) {
    SCOPED_TRACE(g.name);
    // Each pass leaves the main scene and loads it again, so Instance is read anew here and below.
    MiniGameSceneScript::Instance->MiniGames1->SetActive(true);
    t.d.seconds(0.6);
    // Starts from 3 so that the 0 expected after the tap shows a reset; the fallback of -1 there
    // keeps a missing key from passing as 0.
    t.d.store().setInt("brojacReklama", 3);
    t.d.store().setInt("upaliMGames", 0);  // as once the panel has been closed
    // The count carries over between passes. Ball Shoot starts from 0 and leaves 1 behind, so
    // Block Runner starts with 1, reads 2 after its tap and 0 once home.
    int before = t.d.store().getInt("interstCounter", 0);
    t.d.host().clear();
    t.d.clickUI("btn_game_" + std::to_string(g.scene));
    EXPECT_EQ(
        t.d.host().callsOf(host_method::ShowInterstitial),
        (std::vector<Call>{{host_method::ShowInterstitial, std::string("MiniGame Start : ") + g.name}}));
    EXPECT_EQ(t.d.store().getInt("interstCounter", -1), before + 1);
    EXPECT_EQ(t.d.store().getInt("brojacReklama", -1), 0);
    t.d.seconds(1.2);
    // A fatal check, since the clicks that follow need the game's own start menu.
    ASSERT_EQ(t.d.engine().activeSceneIndex(), g.scene);
    t.d.seconds(0.5);
    // The start menu's home button.
    t.d.clickUI("btn_start_home");
    t.d.frame();
    ASSERT_EQ(t.d.engine().activeSceneName(), "main");
    // Ball Shoot clears the count only after three launches.
    EXPECT_EQ(t.d.store().getInt("interstCounter", -1), g.scene == 4 ? before + 1 : 0);
    // The reopening is timed from the return home: closed at 0.9 s, open at 1.1 s, though the
    // stored value was set to 0 before the launch.
    t.d.seconds(0.9);
    EXPECT_FALSE(t.active(MiniGameSceneScript::Instance->MiniGames1));
    t.d.seconds(0.2);
    EXPECT_EQ(t.active(MiniGameSceneScript::Instance->MiniGames1), g.reopens);
  }
  EXPECT_EQ(t.d.errors(), 0u);
}

TEST_F(MiniGames, LaunchingBallShootCountsPreparesAndLoadsItsScene) {
  openPanel();
  d.host().clear();
  d.clickUI("btn_game_4");
  Object* place = panel().holdGO->child(2);
  ASSERT_EQ(place->childCount(), 1u);
  EXPECT_EQ(place->child(0)->name(), "Circle_Emitter(Clone)");
  const auto& saved = d.store().persisted();
  EXPECT_EQ(std::get<int32_t>(saved.at("interstCounter")), 1);
  EXPECT_EQ(std::get<int32_t>(saved.at("prviUlazStanje")), 1);
  EXPECT_TRUE(MiniGameSceneScript::prviUlazUIgru);
  EXPECT_EQ(d.store().getInt("brojacReklama", -1), 0);
  EXPECT_EQ(d.host().calls(),
            (std::vector<Call>{{host_method::HideBanner, ""},
                               {host_method::ShowInterstitial, "MiniGame Start : BallShoot"},
                               {host_method::FlurryCall2, "MiniGameStarted***BallShoot"}}));
  d.clickUI("btn_game_5");  // a second launch, and a store link, do nothing
  d.clickUI("btn_VornachW");
  EXPECT_EQ(d.host().calls().size(), 3u);
  // The tap at scene 5 must not replace the pending launch: main is still active at 1.05 s, and by
  // 1.15 s it is Ball Shoot that has loaded.
  d.seconds(1.05);
  EXPECT_EQ(d.engine().activeSceneName(), "main");
  d.seconds(0.1);
  EXPECT_EQ(d.engine().activeSceneName(), "BallShoot");
  EXPECT_TRUE(network->opened().empty());
}

TEST(MiniGamesLaunch, TheRunnerAndTheRangeKeepTheBanner) {
  for (int scene = 2; scene <= 8; ++scene) {
    kit::MenuStage t;
    // Scene 2 gets a builder that does nothing, as this test asks only which scene index becomes
    // active.
    t.d.engine().registerScene(2, "5.Precision", [] {});
    t.startMenu();
    MiniGameSceneScript::Instance->MiniGames1->SetActive(true);
    t.d.seconds(0.6);
    t.d.host().clear();
    t.d.clickUI("btn_game_" + std::to_string(scene));
    bool keeps = scene == 2 || scene == 5;
    EXPECT_EQ(t.d.host().count(host_method::HideBanner), keeps ? 0u : 1u) << scene;
    if (scene == 2) {
      EXPECT_EQ(t.d.host().callsOf(host_method::FlurryCall2).front(),
                (Call{host_method::FlurryCall2, "ShootingRangeClick : ***MiniGames Panel"}));
    }
    t.d.seconds(1.2);
    EXPECT_EQ(t.d.engine().activeSceneIndex(), scene);
  }
}

TEST_F(MiniGames, AStoreButtonOpensItsGamesPageAfterABurst) {
  openPanel();
  d.host().clear();
  d.clickUI("btn_VornachW");
  EXPECT_EQ(panel().holdGO->child(9)->childCount(), 1u);
  d.seconds(1.05);
  // The page waits as a launch does: nothing is opened at 1.05 s, one address by 1.15 s.
  EXPECT_TRUE(network->opened().empty());
  d.seconds(0.1);
  EXPECT_EQ(network->opened(), (std::vector<std::string>{"market://details?id=armsim.promo.vornach"}));
  EXPECT_EQ(
      d.host().callsOf(host_method::FlurryCall2),
      (std::vector<Call>{{host_method::FlurryCall2, "AppsOpened_MiniGamesPanel : ***armsim.promo.vornach"}}));
}

TEST_F(MiniGames, ALaunchOfNoMiniGameAndTheHiddenTapsChangeNothing) {
  openPanel();
  // 1 and 9 lie just outside the launchable scenes 2 to 8. A refused number must leave canOpen
  // true, or the Ball Jump tap at the end would do nothing.
  for (int bad : {1, 9, 18}) panel().LoadScene(bad);
  EXPECT_TRUE(panel().canOpen);
  EXPECT_TRUE(d.logged("No mini-game has the scene 18"));
  // Nineteen taps stay silent and the twentieth logs. The 1.5 s wait afterwards outlasts the
  // launch delay, so a load wrongly begun would show.
  for (int tap = 0; tap < 19; ++tap) d.clickUI("HiddenSpot");
  EXPECT_FALSE(d.logged("hidden scene"));
  d.clickUI("HiddenSpot");
  EXPECT_TRUE(d.logged("The hidden scene 18 is not part of this game"));
  d.seconds(1.5);
  EXPECT_EQ(d.engine().activeSceneName(), "main");
  EXPECT_EQ(d.errors(), 0u);
  d.clickUI("btn_game_6");  // the panel still launches
  d.seconds(1.2);
  EXPECT_EQ(d.engine().activeSceneName(), "BallJump");
}

}  // namespace
