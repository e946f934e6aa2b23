// The mini-game scenes: those built so far, and stand-ins for the others
// until they are, each showing its game's name and a home button whose way
// home is the mini-games' own.
#include <array>

#include "content/content.h"
#include "content/minigames/frame_menus.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "services/ad_manager.h"
#include "services/host_names.h"
#include "shell/minigame_scene_script.h"

namespace content {

namespace {

// A stand-in game: its way home.
class StandInMiniGame : public eng::Component {
  ENG_COMPONENT(StandInMiniGame)
 public:
  StandInMiniGame(int scene_, bool reopensPanel_) : scene(scene_), reopensPanel(reopensPanel_) {}
  int scene;
  bool reopensPanel;  // every game's way home but the snake-and-blocks climber's

  void Home() {
    auto& prefs = eng::Prefs();
    if (reopensPanel) {
      MiniGameSceneScript::upaliMGames = 1;
      prefs.setInt("upaliMGames", 1);
      prefs.save();
    }
    AdManager::ShowInterstitial("MiniGame Home");
    prefs.setInt("interstCounter", 0);
    prefs.save();
    eng::E().loadScene(kMainScene);
  }
  static eng::OpTable MakeOps() { return {{"Home", &StandInMiniGame::Home}}; }
};

constexpr std::array<std::pair<int, const char*>, 3> kStandIns{
    {{3, "StickBridge"}, {6, "BallJump"}, {7, "SnakeVBlock"}}};

}  // namespace

void registerMiniGames(eng::Engine& e) {
  minigames::registerFrameSounds(e);
  registerBallShoot(e);
  registerFoodSorting(e);
  registerBlockRunner(e);
  for (auto [scene, name] : kStandIns) {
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
