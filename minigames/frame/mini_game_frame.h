// The frame that every mini-game's controller holds as a member: its menus,
// music and sounds, the back key, pause and resume, replay, the rewarded
// video's check, the game-over interstitial and the way home. The
// controller binds its menus' buttons to its own operations and forwards
// them here; the frame reaches back into the controller by operation name
// ("GoHome", "ResumeGame", "PlayClickSound", "WindDelaySound",
// "DelayAddForWatchVideo"), so a game that does one of them its own way
// only lists its own operation under that name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui_graphics.h"
#include "minigames/frame/game_profile.h"

namespace minigames {

// The stored keys the mini-games read and write; every write is saved at once.
namespace key {
inline constexpr char musicOn[] = "musicOn";
inline constexpr char effectsOn[] = "effectsOn";
inline constexpr char interstCounter[] = "interstCounter";
inline constexpr char brojacReklama[] = "brojacReklama";
inline constexpr char upaliMGames[] = "upaliMGames";
inline constexpr char prviUlazStanje[] = "prviUlazStanje";
}  // namespace key

int storedInt(const char* key, int def = 0);
void storeInt(const char* key, int value);  // written and saved

// Which of the back key's rules matched this frame.
enum class BackRule : uint8_t { None, Home, Pause, Resume, PauseOverGameOver };

class MiniGameFrame {
 public:
  MiniGameFrame(eng::Component& controller, const GameProfile& profile)
      : controller_(controller), profile_(profile) {}
  MiniGameFrame(const MiniGameFrame&) = delete;
  MiniGameFrame& operator=(const MiniGameFrame&) = delete;

  const GameProfile& profile() const { return profile_; }

  // ---- set in the scene ----
  eng::Ref<eng::AudioSource> effectsAsrc, musicAsrc;
  std::shared_ptr<eng::AudioClip> clickSound, menuInSound, gameOverSound;
  eng::Ref<eng::Object> startMenu, gameMenu, exitMenu, gameOverMenu;
  eng::Ref<eng::Text> scoreDisplay, gameOverCoindDispay;
  eng::Ref<eng::Object> watchVideoButton, watchVideoText;  // the rewarded-video offer

  int interstCounter = 0;  // "interstCounter" as the scene found it
  int brojacReklama = 0;   // "brojacReklama" as the last game over left it

  // ---- creation ----
  // The three creation steps: the game's orientation, its music, its effects.
  void create();
  void requestOrientation() const;
  void startMusic();  // stopped while "musicOn" is nonzero, else played
  // Muted while "effectsOn" is nonzero; else the controller's
  // "WindDelaySound" starts and the effects are unmuted.
  void startEffects();
  bool effectsSwitchedOff() const { return storedInt(key::effectsOn) != 0; }
  void setEffectsMuted(bool muted);
  void startWindDelaySound();                       // the controller's routine of that name
  eng::Routine WindDelaySound(double delay = 0.2);  // then the menu-in clip
  // The start menu shown, the game panel, pause and game-over menus hidden.
  void showStartMenu(bool alsoHideGameOver = true);
  void readInterstCounter() { interstCounter = storedInt(key::interstCounter); }

  // ---- each frame ----
  // The back key's rules, the first that matches: the start menu goes home,
  // the game panel pauses, the pause menu resumes, the game-over menu shows
  // the pause menu; then the click, whichever matched.
  BackRule checkBackKey();

  // The game's own touches: none while the game is paused, so a press on
  // the pause menu's buttons never reaches the game (the interface does not
  // keep a touch from the game).
  static bool touchDown();
  static bool touchHeld();
  static bool touchUp();

  // ---- the menus' operations ----
  void pause();  // time scale 0 and the pause menu over whatever is shown
  void ResumeGame();
  // The home interstitial (by the game's row), the panel's wish to open,
  // `replay` cleared, and the menu scene.
  void GoHome(bool* replay = nullptr);
  // Steps 1 and 2 of going home: the counter cleared and the interstitial.
  void homeInterstitial();
  // Loads the game's scene again with `replay` set, so that it starts at once.
  void Replay(bool& replay);
  void sendOpeningEvent() const;  // "callFlurry_single" with the game's event
  static void showBanner();       // the banner at the top of the screen
  // Asks for the video; the controller's "DelayAddForWatchVideo" runs once,
  // 0.5 s after the last ask.
  void WatchVideo();
  // The check that DelayAddForWatchVideo makes: the offer hidden, and
  // whether the video was watched by now.
  bool takeVideoResult();
  void PlayClickSound() { playEffect(clickSound); }
  void playEffect(const std::shared_ptr<eng::AudioClip>& clip);

  // ---- the end of play ----
  // The game panel hidden, the game-over menu shown with the final score,
  // the game-over clip and WindDelaySound again.
  void showGameOver(const std::string& finalScore);
  // The shared count of game overs, and the interstitial at the game's threshold.
  void paceGameOverInterstitial();

  static void show(const eng::Ref<eng::Object>& o, bool on);
  static bool shown(const eng::Ref<eng::Object>& o);

 private:
  void callController(const char* op);

  eng::Component& controller_;
  const GameProfile& profile_;
};

}  // namespace minigames
