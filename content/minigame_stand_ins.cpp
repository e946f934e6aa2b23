// Stand-in scenes 3 to 8 until the mini-games are built: each shows its
// game's name and a home button whose way home is the mini-games' own.
#include <array>

#include "content/content.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "services/ad_manager.h"
#include "services/host_names.h"
#include "shell/minigame_scene_script.h"

namespace content {

namespace {

// A stand-in game: its way home, and Ball Shoot's first-entry state.
class StandInMiniGame : public eng::Component {
  ENG_COMPONENT(StandInMiniGame)
 public:
  StandInMiniGame(int scene_, bool reopensPanel_) : scene(scene_), reopensPanel(reopensPanel_) {}
  int scene;
  bool reopensPanel;  // every game's way home but the snake-and-blocks climber's

  void Start() override {
    if (scene == 4) StartRoutine(firstEntry());
  }
  void Home() {
    auto& prefs = eng::Prefs();
    if (reopensPanel) {
      MiniGameSceneScript::upaliMGames = 1;
      prefs.setInt("upaliMGames", 1);
      prefs.save();
    }
    // Ball Shoot asks for its interstitial only after a few launches.
    if (scene != 4 || prefs.getInt("interstCounter", 0) > 2) AdManager::ShowInterstitial("MiniGame Home");
    prefs.setInt("interstCounter", 0);
    prefs.save();
    eng::E().loadScene(kMainScene);
  }
  static eng::OpTable MakeOps() { return {{"Home", &StandInMiniGame::Home}}; }

 private:
  eng::Routine firstEntry() {
    MiniGameSceneScript::prviUlazUIgru = eng::Prefs().getInt("prviUlazStanje", 0) == 1;
    co_await eng::Seconds(0.33);
    MiniGameSceneScript::prviUlazUIgru = false;
    eng::Prefs().setInt("prviUlazStanje", 0);
  }
};

constexpr std::array<std::pair<int, const char*>, 6> kGames{{{3, "StickBridge"},
                                                             {4, "BallShoot"},
                                                             {5, "BlockRunner"},
                                                             {6, "BallJump"},
                                                             {7, "SnakeVBlock"},
                                                             {8, "FoodSorting"}}};

}  // namespace

void registerMiniGames(eng::Engine& e) {
  for (auto [scene, name] : kGames) {
    e.registerScene(scene, name, [scene = scene, name = name] {
      eng::CreateObject(host_object::AdManager)->AddComponent<AdManager>();
      eng::Object* ui = ui::canvas("GameUI");
      ui::label("Title", ui, {0, 200}, {900, 100}, name, 56);
      auto* game = ui->AddComponent<StandInMiniGame>(scene, scene != 7);
      ui::button("btn_home", ui, {0, -200}, {300, 100}, ui::palette::button, "HOME")
          ->onClick.bind(game, "Home");
    });
  }
}

}  // namespace content
