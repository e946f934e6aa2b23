#include "shell/minigame_scene_script.h"

#include "shell/start_init.h"

void MiniGameSceneScript::Awake() { Instance = this; }

void MiniGameSceneScript::checkForminiGames() {
  upaliMGames = eng::Prefs().getInt("upaliMGames", 1);
  if (upaliMGames == 1) StartRoutine("UpaliMGames1", UpaliMGames1());
}

eng::Routine MiniGameSceneScript::UpaliMGames1() {
  co_await eng::Seconds(1);
  MiniGames1.require("MiniGames1").SetActive(true);
  upaliMGames = 0;  // the stored wish stays until the panel is closed
}

void MiniGameSceneScript::SetujMGnaNulu() {
  upaliMGames = 0;
  eng::Prefs().setInt("upaliMGames", 0);
  eng::Prefs().save();
  if (start_init* menu = start_init::Instance.get()) menu->Invoke("playVideo", 1.3);
}
