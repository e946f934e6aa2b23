// How each of the six mini-games differs within the frame they share: one
// row a game, read by its controller's frame.
#pragma once

#include <cstdint>

#include "engine/input.h"

namespace minigames {

// The menu scene, to which every mini-game goes home.
inline constexpr int kMenuScene = 1;

// Which facade asks for the game-over interstitial (the host sees the same call).
enum class InterstitialRoad : uint8_t { AdManager, Ads };

struct GameProfile {
  const char* game;  // its name in the advertising events ("MiniGameADS***" + game)
  int scene;         // its build index; Replay loads it again
  eng::Orientation orientation;
  bool orientationInEditor;  // asked for in the editor too
  const char* openingEvent;  // sent through "callFlurry_single"
  const char* gameOverLabel;
  int gameOverThreshold;  // game overs that bring the interstitial
  InterstitialRoad gameOverRoad = InterstitialRoad::AdManager;
  const char* homeLabel = "";
  const char* homeGame = nullptr;  // its name in the home event, where it differs from `game`
  // The home interstitial only once "interstCounter" is above this; -1: always.
  int homeAfterLaunches = -1;
  bool homeReopensPanel = true;                 // going home opens the mini-games panel again
  bool backClickThroughPlayClickSound = false;  // the back key's click goes through PlayClickSound
  const char* backKeyLog = "";                  // a line logged with the back key's click
};

inline constexpr GameProfile kStickBridge{.game = "StickBridge",
                                          .scene = 3,
                                          .orientation = eng::Orientation::Portrait,
                                          .orientationInEditor = true,
                                          .openingEvent = "MiniGameStarted: StickBridge",
                                          .gameOverLabel = "StickBridge 4. replay",
                                          .gameOverThreshold = 4,
                                          .homeLabel = "StickBridge GoHome"};

inline constexpr GameProfile kBallShoot{.game = "BallShoot",
                                        .scene = 4,
                                        .orientation = eng::Orientation::Portrait,
                                        .orientationInEditor = true,
                                        .openingEvent = "MiniGameStarted: BallShoot",
                                        .gameOverLabel = "ballShoot 4. replay",
                                        .gameOverThreshold = 4,
                                        .homeLabel = "BallShoot GoHome",
                                        .homeAfterLaunches = 2,
                                        .backKeyLog = "Ovde je zvuk  1"};

inline constexpr GameProfile kBlockRunner{.game = "BlockRunner",
                                          .scene = 5,
                                          .orientation = eng::Orientation::LandscapeLeft,
                                          .orientationInEditor = false,
                                          .openingEvent = "MiniGameStarted: BlockRunner",
                                          .gameOverLabel = "BlockRunner 4. replay",
                                          .gameOverThreshold = 4,
                                          .homeLabel = "BlockRunner GoHome"};

inline constexpr GameProfile kBallJump{.game = "BallJump",
                                       .scene = 6,
                                       .orientation = eng::Orientation::Portrait,
                                       .orientationInEditor = false,
                                       .openingEvent = "MiniGameStarted: BallJump",
                                       .gameOverLabel = "BallJump 4. replay",
                                       .gameOverThreshold = 4,
                                       .gameOverRoad = InterstitialRoad::Ads,
                                       .homeLabel = "BallJump GoHome"};

// The snake goes home through its LoadScene(1), which never reopens the panel.
inline constexpr GameProfile kSnake{.game = "Snake",
                                    .scene = 7,
                                    .orientation = eng::Orientation::Portrait,
                                    .orientationInEditor = false,
                                    .openingEvent = "MiniGameStarted: SnakeVBlock",
                                    .gameOverLabel = "Snake 4. replay",
                                    .gameOverThreshold = 8,
                                    .homeLabel = "SnakeVBlock GoHome",
                                    .homeGame = "SnakeVBlock",
                                    .homeReopensPanel = false,
                                    .backClickThroughPlayClickSound = true};

inline constexpr GameProfile kFoodSorting{.game = "FoodSorting",
                                          .scene = 8,
                                          .orientation = eng::Orientation::Portrait,
                                          .orientationInEditor = false,
                                          .openingEvent = "MiniGameStarted: FoodSorting",
                                          .gameOverLabel = "FoodSorting 4. replay",
                                          .gameOverThreshold = 4,
                                          .homeLabel = "FoodSorting GoHome"};

}  // namespace minigames
