#include "shell/game_mode_selection.h"

#include "shell/panel_main_menu2.h"
#include "shell/text_manager.h"

void GameModeSelection::Awake() {
  // The state lives in the loader scene, which is loaded once; a copy in a
  // later scene must not take its place.
  if (GameModeSelection* live = Instance.get(); live && live != this) {
    eng::Log::warning("A second game-mode state on '" + name() + "' removes itself");
    eng::Destroy(this);
    return;
  }
  Instance = this;
  nextButtonAudio = aclip;
  eng::DontDestroyOnLoad(&gameObject());
  GameMode = 5;
  PassSelection = false;
}

void GameModeSelection::OnEnable() { TextManager::LoadLanguage("local_en"); }

void GameModeSelection::PlayBackAudio() {
  auto* source = gameObject().GetComponent<eng::AudioSource>();
  if (!source) return;
  source->setClip(nextButtonAudio);
  source->play();
}

void GameModeSelection::IzAS_statusRewardVideo(std::string text) {
  imaRewardVideo = text == "ima";
  rangeHasRewardVideo = imaRewardVideo;
}

void GameModeSelection::showRangeRewardPanel() {
  if (!services::hooks::showRangeRewardPanel || !services::hooks::showRangeRewardPanel())
    eng::Log::error("No shooting range is loaded to show its after-video panel");
}

void GameModeSelection::unlockCarouselWeapon() {
  Panel_Main_Menu2* carousel = eng::FindObjectOfType<Panel_Main_Menu2>();
  if (!carousel) {
    eng::Log::error("No weapon carousel is loaded to unlock its weapon");
    return;
  }
  carousel->Unlock();
  eng::Log::info(std::string("GameModeSelection   Unlock  je  :  ") + (unlockWeapon ? "True" : "False"));
}

void GameModeSelection::IzAS_OdgledaoVideo(std::string) {
  eng::Log::info(std::string("GameModeSelection   unlockWeapon  je  :  ") +
                 (unlockWeapon ? "True" : "False"));
  if (unlockWeapon)
    unlockCarouselWeapon();
  else
    showRangeRewardPanel();
  // Cleared also when nothing could be unlocked, so that the next video of
  // the range is not taken for a carousel unlock.
  unlockWeapon = false;
}

void GameModeSelection::onIncomplete(std::string) {
  if (!unlockWeapon) showRangeRewardPanel();
  unlockWeapon = false;
}

void GameModeSelection::TurnOnCS(std::string text) {
  eng::Log::info("1 turnOn " + text);
  CSbuttonOn = text == "true";
  eng::Log::info((text == "true" || text == "false" ? "2 turnOn " : "3 turnOn ") + text);
}
