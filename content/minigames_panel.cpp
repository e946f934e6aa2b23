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
// The order is the scene order: entry i opens scene i + 2, so "SHOOTING RANGE" is scene 2, "SNAKE
// BLOCKS" scene 7 and "FOOD SORTING" scene 8. Inserting a caption shifts the scenes of those after
// it.
constexpr std::array<const char*, 7> kLaunchCaptions{"SHOOTING RANGE", "STICK BRIDGE", "BALL SHOOT",
                                                     "BLOCK RUNNER",   "BALL JUMP",    "SNAKE BLOCKS",
                                                     "FOOD SORTING"};
// The store buttons: their keys, the games they open and the games' names.
struct Store {
  // The key names the button object, is the argument of openLink, and is paired with the package
  // in storePackages, so it must be unique.
  const char* key;
  const char* package;
  const char* caption;
};
constexpr std::array<Store, 6> kStores{{
    {.key = "CorvaneW", .package = "armsim.promo.corvane", .caption = "CORVANE"},
    {.key = "HalvenorW", .package = "armsim.promo.halvenor", .caption = "HALVENOR"},
    {.key = "VornachW", .package = "armsim.promo.vornach", .caption = "VORNACH"},
    {.key = "TarneskW", .package = "armsim.promo.tarnesk", .caption = "TARNESK"},
    {.key = "PindrelW", .package = "armsim.promo.pindrel", .caption = "PINDREL"},
    {.key = "QuorvelW", .package = "armsim.promo.quorvel", .caption = "QUORVEL"},
}};
}  // namespace

void buildMiniGamesPanel(eng::Object* ui, start_init&) {
  eng::Object* panel = ui::sheet("MiniGames1", ui, ui::palette::sheet);
  ui::sheetTitle(panel, "MINI GAMES");
  // The controller has its own object under the same parent, so hiding the panel does not
  // deactivate it or the audio source added to it below.
  auto* controller = eng::CreateObject("MiniGamesController", ui)->AddComponent<MiniGameSceneScript>();
  controller->MiniGames1 = panel;
  auto* close = ui::closeButton("btn_close", panel);
  // The close button carries two bindings: one hides the panel, the other tells the controller.
  close->onClick.bind(panel->AddComponent<PanelSwitch>(panel), "Hide");
  close->onClick.bind(controller, "SetujMGnaNulu");

  // Invisible and closed to touches. It is centred on the panel, so one position serves both a
  // button and its burst place.
  eng::Object* places = ui::panel("holdGO", panel, {0, 0}, {1400, 800}, eng::Color(0, 0, 0, 0));
  places->GetComponent<eng::Image>()->raycastTarget = false;
  controller->holdGO = places;
  for (size_t i = 0; i < kLaunchCaptions.size(); ++i) {
    // Seven buttons 200 apart run from -600 to 600 with the fourth at 0; at 180 wide they leave
    // gaps of 20.
    glm::vec2 at{-600.f + 200.f * static_cast<float>(i), 150};
    auto* launch = ui::button("btn_game_" + std::to_string(i + 2), panel, at, {180, 180}, ui::palette::button,
                              kLaunchCaptions[i]);
    ui::keyed(launch);
    launch->onClick.bind(controller, "LoadScene", static_cast<int>(i + 2));
    launch->interactable = false;  // until half a second after the panel is made
    controller->buttons.emplace_back(launch);
    ui::panel("Place" + std::to_string(i), places, at, {10, 10}, eng::Color(0, 0, 0, 0))
        ->GetComponent<eng::Image>()
        ->raycastTarget = false;
  }
  for (size_t i = 0; i < kStores.size(); ++i) {
    // Six buttons from -500 to 500, centred under the launch row.
    glm::vec2 at{-500.f + 200.f * static_cast<float>(i), -200};
    auto* store = ui::button(std::string("btn_") + kStores[i].key, panel, at, {180, 120}, ui::palette::toggle,
                             kStores[i].caption);
    store->onClick.bind(controller, "openLink", std::string(kStores[i].key));
    controller->storePackages.emplace_back(kStores[i].key, kStores[i].package);
    // The numbering goes on from the launch places, Place0 to Place6, so the stores get Place7 to
    // Place12. The 7 is the number of launch captions and must change with it, or names would
    // repeat.
    ui::panel("Place" + std::to_string(7 + i), places, at, {10, 10}, eng::Color(0, 0, 0, 0))
        ->GetComponent<eng::Image>()
        ->raycastTarget = false;
  }
  // Fully transparent, but unlike the places it keeps its touch target, so it can be tapped
  // without being seen.
  auto* hidden = ui::pin(ui::button("HiddenSpot", panel, {}, {60, 60}, eng::Color(0, 0, 0, 0)),
                         ui::edge::bottomLeft, {60, 60});
  hidden->onClick.bind(controller, "LoadCubeJump");

  eng::Object* glow = eng::CreateObject("circleParticleS", panel);
  glow->AddComponent<eng::ParticleSystem>()->setPlayOnAwake(true);
  controller->circleParticleS = glow;
  auto* sound = controller->gameObject().AddComponent<eng::AudioSource>();
  controller->audSrc = sound;
  controller->circleSnd = eng::E().need<eng::AudioModule>().clip("circle_burst");
  // Hidden only after everything is built, so the panel starts closed.
  panel->SetActive(false);
}

}  // namespace content
