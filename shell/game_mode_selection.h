// The game-mode state: lives for the whole process on an object that
// survives scene loads, shared by the menu, the carousel, the shooting
// range and the advertising facade; answers the host's rewarded-video and
// customer-service messages.
#pragma once

#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "services/game_hooks.h"

class GameModeSelection : public eng::Component {
  ENG_COMPONENT(GameModeSelection)
 public:
  static inline eng::Ref<GameModeSelection> Instance;

  std::shared_ptr<eng::AudioClip> aclip;  // the range's next-button click
  static inline std::shared_ptr<eng::AudioClip> nextButtonAudio;

  static inline bool imaRewardVideo = false;
  // The range's LevelManagerScript::hasRewardVideo, which the host's video
  // status sets; kept here because the range sits above the shell.
  static inline bool rangeHasRewardVideo = false;
  // A rewarded video was asked for to unlock a carousel weapon (not the
  // range bonus); the advertising facade clears it when the video ends.
  static inline bool& unlockWeapon = services::unlockWeaponRequested;
  static inline int GameMode = 5;
  static inline bool PassSelection = false;
  static inline int trackLevelAttempts = 0;
  static inline int trackButtonClicks = 0;
  // The gun view has been shown in this process.
  static inline bool advOnStart = false;
  static inline bool CSbuttonOn = false;
  // The download prompt clears and sets them; kept in the services.
  static inline bool& imagesLoaded = services::imagesLoaded;
  static inline bool& deleteResources = services::deleteResources;

  void SetGameMode(int mode) { GameMode = mode; }
  void PlayBackAudio();

  // Host messages.
  void IzAS_statusRewardVideo(std::string text);
  void IzAS_OdgledaoVideo(std::string text);
  void onIncomplete(std::string text);
  void TurnOnCS(std::string text);

  void Awake() override;
  void OnEnable() override;

  static eng::OpTable MakeOps() {
    return {{"SetGameMode", &GameModeSelection::SetGameMode},
            {"PlayBackAudio", &GameModeSelection::PlayBackAudio},
            {"IzAS_statusRewardVideo", &GameModeSelection::IzAS_statusRewardVideo},
            {"IzAS_OdgledaoVideo", &GameModeSelection::IzAS_OdgledaoVideo},
            {"onIncomplete", &GameModeSelection::onIncomplete},
            {"TurnOnCS", &GameModeSelection::TurnOnCS}};
  }

 private:
  static void showRangeRewardPanel();
  static void unlockCarouselWeapon();
};
