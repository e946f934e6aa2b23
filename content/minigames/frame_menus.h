// The parts every mini-game scene has around its game: the camera with the
// controller's two sound sources and the shared clips, and the four menus
// of the frame (start, game panel, pause, game over), their buttons bound to
// the controller's operations.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui_controls.h"
#include "minigames/frame/mini_game_frame.h"

namespace content::minigames {

// The shared clips' names.
inline constexpr char kClickClip[] = "mg_click";
inline constexpr char kMenuInClip[] = "mg_menu_in";
inline constexpr char kGameOverClip[] = "mg_game_over";
inline constexpr char kMusicClip[] = "mg_music";
void registerFrameSounds(eng::Engine& e);

// The scene's "AdManager", which receives the phone's video answers.
void buildAdManager();
// The main camera, orthographic, at (0, 0, -10).
eng::Object* buildCamera(float orthographicSize, eng::Color background);
// The effects and music sources as children of `holder`, with the shared clips.
void buildFrameSounds(eng::Object* holder, ::minigames::MiniGameFrame& frame);

// The scene's "AdManager" and its camera carrying the game's controller,
// with the frame's sources and clips.
template <class Game>
Game* buildGameCamera(float orthographicSize, eng::Color background) {
  buildAdManager();
  eng::Object* cam = buildCamera(orthographicSize, background);
  auto* game = cam->AddComponent<Game>();
  buildFrameSounds(cam, game->frame);
  return game;
}

struct FrameMenuTexts {
  std::string title;  // the game's name on the start menu
  std::string help;   // how to play, on the start menu
  // The game-over menu's play-again button: "Replay" where the game reloads
  // its scene, "StartGame" where it starts again in place.
  const char* playAgainOp = "Replay";
  bool videoOffer = false;  // the game-over menu offers a rewarded video
};

// A menu's button, `y` above the menu's centre: it clicks and then calls the
// controller's operation (the scene is refused when the controller lacks it).
eng::Button* menuButton(const std::string& name, eng::Object* menu, float y, const std::string& caption,
                        eng::Component& controller, const char* op);

// A canvas with the four menus, shown as the frame's creation leaves them
// (only the start menu); `controller` must list every bound operation.
eng::Object* buildFrameMenus(eng::Component& controller, ::minigames::MiniGameFrame& frame,
                             const FrameMenuTexts& texts);

}  // namespace content::minigames
