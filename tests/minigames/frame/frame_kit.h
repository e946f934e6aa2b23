// A bare mini-game for the frame's tests: a controller that holds the frame
// and keeps a score, in a scene with the frame's menus and sounds, beside an
// empty menu scene to go home to.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../minigame_kit.h"
#include "content/minigames/frame_menus.h"
#include "engine/audio.h"
#include "engine/testing/driver.h"
#include "minigames/frame/mini_game_frame.h"

namespace kit {

// Passes the menus' operations on to the frame with no rules of a game in between. Awake() sets up
// the frame and opens the start menu, Start() skips that menu after a replay, and Update() watches
// the back key.
class BareGame : public eng::Component {
  ENG_COMPONENT(BareGame)
 public:
  explicit BareGame(const minigames::GameProfile& p) : frame(*this, p) {}
  // Static because a replay loads the scene again and the flag has to outlive this object.
  // Replay() hands it to the frame to set, the next instance reads it in Start(), and StartGame()
  // clears it.
  static inline bool replay = false;
  minigames::MiniGameFrame frame;
  int score = 0;

  void StartGame() {
    replay = false;
    minigames::MiniGameFrame::show(frame.startMenu, false);
    minigames::MiniGameFrame::show(frame.gameMenu, true);
  }
  void ResumeGame() { frame.ResumeGame(); }
  void GoHome() { frame.GoHome(&replay); }
  void Replay() { frame.Replay(replay); }
  void WatchVideo() { frame.WatchVideo(); }
  // Doubles the score itself and not just the text: 3 becomes 6 in both. When the frame has no
  // video result to take, both stay as they are.
  void DelayAddForWatchVideo() {
    if (frame.takeVideoResult()) frame.gameOverCoindDispay->text = std::to_string(score *= 2);
  }
  void PlayClickSound() { frame.PlayClickSound(); }
  void GameOver() {
    frame.showGameOver(std::to_string(score));
    frame.paceGameOverInterstitial();
  }
  void Awake() override {
    frame.create();
    frame.showStartMenu();
    frame.readInterstCounter();
  }
  // Runs after Awake(), so even a replay opens the start menu first and StartGame() then swaps it
  // for the game panel.
  void Start() override {
    if (replay) StartGame();
  }
  void Update() override { frame.checkBackKey(); }
  // Operations are looked up by these strings, so a renamed method needs its entry kept in step
  // with whoever asks for it.
  static eng::OpTable MakeOps() {
    return {{"StartGame", &BareGame::StartGame},
            {"ResumeGame", &BareGame::ResumeGame},
            {"GoHome", &BareGame::GoHome},
            {"Replay", &BareGame::Replay},
            {"WatchVideo", &BareGame::WatchVideo},
            {"DelayAddForWatchVideo", &BareGame::DelayAddForWatchVideo},
            {"PlayClickSound", &BareGame::PlayClickSound},
            {"GameOver", &BareGame::GameOver},
            {"WindDelaySound", &BareGame::WindDelaySound}};
  }

 private:
  eng::Routine WindDelaySound() { return frame.WindDelaySound(); }
};

class FrameStage {
 public:
  explicit FrameStage(const minigames::GameProfile& p = minigames::kBallJump)
      : profile(p), d([this](eng::Engine& e) { content(e); }) {}

  // A reference, so the profile passed in must outlive the stage. It is declared before d because
  // the callback given to d reads it.
  const minigames::GameProfile& profile;
  eng::TestDriver d;

  // Looked up on each call, because a replay replaces the controller; a reference kept across a
  // load would dangle.
  BareGame& game() { return *eng::FindObjectOfType<BareGame>(); }
  void start() {
    d.load(profile.scene);
    d.frame();
  }
  void play() {
    d.clickUI("btn_play");
    d.frame();
  }
  // Play, a game over at this score, and the video asked for.
  void overWithAVideoAsked(int score) {
    start();
    play();
    game().score = score;
    game().GameOver();
    d.clickUI("btn_watch_video");
  }
  // Press and release each get a frame of their own, so a second call counts as a new press.
  void back() {
    d.keyDown(eng::Key::Back);
    d.frame();
    d.keyUp(eng::Key::Back);
    d.frame();
  }
  bool shown(const std::string& name) { return kit::shown(name); }
  std::vector<std::string> effects() const { return kit::effects(); }
  size_t played(const std::string& clip) const { return kit::played(clip); }
  double timeOf(const std::string& clip) const { return kit::timeOf(clip); }
  // Reads what was persisted. It throws if the key was never written or holds something other than
  // an int32_t.
  int saved(const char* key) { return std::get<int32_t>(d.store().persisted().at(key)); }

 private:
  void content(eng::Engine& e) {
    content::minigames::registerFrameSounds(e);
    // Empty, but it must exist so that going home has a scene to load.
    e.registerScene(minigames::kMenuScene, "main", [] {});
    e.registerScene(profile.scene, profile.game, [this] {
      content::minigames::buildAdManager();
      eng::Object* cam = content::minigames::buildCamera(8, {0, 0, 0, 1});
      // Added before the sounds and menus, since both are wired to the frame inside this
      // controller.
      auto* g = cam->AddComponent<BareGame>(profile);
      content::minigames::buildFrameSounds(cam, g->frame);
      content::minigames::buildFrameMenus(*g, g->frame, {.title = "BARE", .help = "", .videoOffer = true});
    });
  }
};

}  // namespace kit
