// The mini-games panel "MiniGames1": launch buttons of the shooting range
// and the six mini-games, store buttons of the maker's other games, their
// burst places, and a hidden tap spot; its controller sits beside it.
#include <array>

#include "content/panel_switch.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "shell/minigame_scene_script.h"
#include "shell/start_init.h"

namespace content {

namespace {
constexpr std::array<const char*, 7> kLaunchCaptions{"SHOOTING RANGE", "STICK BRIDGE", "BALL SHOOT",
                                                     "BLOCK RUNNER",   "BALL JUMP",    "SNAKE BLOCKS",
                                                     "FOOD SORTING"};
// The store buttons: their keys and the packages of the games they open.
constexpr std::array<std::pair<const char*, const char*>, 6> kStores{{{"CorvaneW", "armsim.promo.corvane"},
                                                                      {"HalvenorW", "armsim.promo.halvenor"},
                                                                      {"VornachW", "armsim.promo.vornach"},
                                                                      {"TarneskW", "armsim.promo.tarnesk"},
                                                                      {"PindrelW", "armsim.promo.pindrel"},
                                                                      {"QuorvelW", "armsim.promo.quorvel"}}};
}  // namespace

void buildMiniGamesPanel(eng::Object* ui, start_init&) {
  eng::Object* panel = ui::panel("MiniGames1", ui, {0, 0}, {1600, 900}, ui::palette::panel);
  ui::label("Title", panel, {0, 390}, {1000, 70}, "MINI GAMES", 44);
  auto* controller = eng::CreateObject("MiniGamesController", ui)->AddComponent<MiniGameSceneScript>();
  controller->MiniGames1 = panel;
  auto* close = ui::button("btn_close", panel, {740, 400}, {70, 70}, ui::palette::close, "X");
  close->onClick.bind(panel->AddComponent<PanelSwitch>(panel), "Hide");
  close->onClick.bind(controller, "SetujMGnaNulu");

  eng::Object* places = ui::panel("holdGO", panel, {0, 0}, {1500, 800}, eng::Color(0, 0, 0, 0));
  places->GetComponent<eng::Image>()->raycastTarget = false;
  controller->holdGO = places;
  for (size_t i = 0; i < kLaunchCaptions.size(); ++i) {
    glm::vec2 at{-600.f + 200.f * static_cast<float>(i), 150};
    auto* launch = ui::button("btn_game_" + std::to_string(i + 2), panel, at, {180, 180}, ui::palette::button,
                              kLaunchCaptions[i]);
    launch->onClick.bind(controller, "LoadScene", static_cast<int>(i + 2));
    launch->interactable = false;  // until half a second after the panel is made
    controller->buttons.emplace_back(launch);
    ui::panel("Place" + std::to_string(i), places, at, {10, 10}, eng::Color(0, 0, 0, 0))
        ->GetComponent<eng::Image>()
        ->raycastTarget = false;
  }
  for (size_t i = 0; i < kStores.size(); ++i) {
    glm::vec2 at{-500.f + 200.f * static_cast<float>(i), -200};
    auto* store = ui::button(std::string("btn_") + kStores[i].first, panel, at, {180, 120},
                             ui::palette::toggle, kStores[i].first);
    store->onClick.bind(controller, "openLink", std::string(kStores[i].first));
    controller->storePackages.emplace_back(kStores[i].first, kStores[i].second);
    ui::panel("Place" + std::to_string(7 + i), places, at, {10, 10}, eng::Color(0, 0, 0, 0))
        ->GetComponent<eng::Image>()
        ->raycastTarget = false;
  }
  auto* hidden = ui::button("HiddenSpot", panel, {-760, -420}, {60, 60}, eng::Color(0, 0, 0, 0));
  hidden->onClick.bind(controller, "LoadCubeJump");

  eng::Object* glow = eng::CreateObject("circleParticleS", panel);
  glow->AddComponent<eng::ParticleSystem>()->setPlayOnAwake(true);
  controller->circleParticleS = glow;
  auto* sound = controller->gameObject().AddComponent<eng::AudioSource>();
  controller->audSrc = sound;
  controller->circleSnd = eng::E().need<eng::AudioModule>().clip("circle_burst");
  panel->SetActive(false);
}

}  // namespace content
