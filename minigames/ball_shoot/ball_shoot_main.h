// Ball Shoot, the cannon-to-cannon throw: the controller on the scene's
// camera. It holds the game's frame, places the walls and the two cannons,
// climbs with the ball, moves the cannon that fired above the one that
// caught, and keeps the score.
#pragma once

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/audio.h"
#include "engine/engine.h"
#include "minigames/frame/mini_game_frame.h"

class BallShootMain : public eng::Component {
  ENG_COMPONENT(BallShootMain)
 public:
  static constexpr size_t kWallPairs = 5;

  static inline eng::Ref<BallShootMain> Instance;
  static inline bool replay = false;  // the next creation starts play at once
  static inline int score = 0;        // catches in this run
  static inline bool gameOn = false;  // the cannon accepts aiming
  static inline eng::Ref<eng::Object> currentActiveCannon;
  static inline bool activeCannon0 = true;

  minigames::MiniGameFrame frame{*this, minigames::kBallShoot};

  // ---- set in the scene ----
  eng::Ref<eng::Object> ball;
  eng::Ref<eng::Object> cannon0, cannon1;  // "Cannon0" on the left, "Cannon1" on the right
  std::array<eng::Ref<eng::Object>, kWallPairs> leftWalls, rightWalls;
  std::shared_ptr<eng::AudioClip> crashSound, pucanj, bullsEye, reflectSnd;

  float leftX = 0;  // world x of the screen's edges at mid height
  float rightX = 0;
  glm::vec3 defaultCannonRot{0.f};
  int nextWallIndex = 0;
  int previousWallIndex = 4;
  int flagPosY = 10;  // camera height past which the next wall pair moves up
  float newY = 0;

  // ---- the frame's operations ----
  void StartGame();
  void ResumeGame() { frame.ResumeGame(); }
  void GoHome() { frame.GoHome(&replay); }
  void Replay() { frame.Replay(replay); }
  void WatchVideo() {}  // this game has no video offer
  void DelayAddForWatchVideo() {}
  void PlayClickSound();
  void GameOver();

  void CheckForWallReposition();
  void RepositionNextCannon();
  void StartGameDelayed() { gameOn = true; }
  void PucanjSnd() { frame.playEffect(pucanj); }
  void PogodakSnd() { frame.playEffect(bullsEye); }
  void CrashSnd() { frame.playEffect(crashSound); }
  void GOverSnd() { frame.playEffect(frame.gameOverSound); }
  void ReflcetSndF() { frame.playEffect(reflectSnd); }
  void showScore();

  void Awake() override;
  void Start() override;
  void Update() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses() { return {.messages = {}, .delayed = {"StartGameDelayed"}}; }

 private:
  eng::Routine WindDelaySound();
  eng::Routine DelayedStart();
  void climb();
};
