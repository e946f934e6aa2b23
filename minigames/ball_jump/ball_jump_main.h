// Ball Jump, the bouncing-ball climber: the controller on the scene's
// camera. It holds the game's frame, keeps the three pairs of side walls
// climbing with the ball, counts the obstacles passed at every third tap,
// places the next one higher up, and raises the camera in steps.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio.h"
#include "engine/engine.h"
#include "minigames/frame/mini_game_frame.h"

class BallJumpMain : public eng::Component {
  ENG_COMPONENT(BallJumpMain)
 public:
  static constexpr size_t kWallPairs = 3;

  static inline eng::Ref<BallJumpMain> Instance;
  static inline bool replay = false;  // the next creation starts play at once
  static inline bool gameOn = false;
  static inline glm::vec3 obstacleScale{1.f};  // given to each new obstacle

  minigames::MiniGameFrame frame{*this, minigames::kBallJump};

  // ---- set in the scene ----
  eng::Ref<eng::Object> player;  // the ball
  std::array<eng::Ref<eng::Object>, kWallPairs> leftWalls, rightWalls;
  eng::Ref<eng::Object> firstObstacle;
  std::vector<std::string> obstacles;  // the templates of the kinds of obstacle
  std::shared_ptr<eng::AudioClip> tapSound, wallHitSound;

  float leftX = 0;  // world x of the screen's edges at mid height
  float rightX = 0;
  int nextWallIndex = 0;      // the wall pair to move next
  int previousWallIndex = 2;  // the highest pair
  int flagPosY = 30;          // ball height past which the next pair moves
  eng::Ref<eng::Object> currentObstacle;
  eng::Ref<eng::Object> goToDestroy;  // the obstacle just passed
  glm::vec2 playerStartPos{0.f};
  glm::vec3 camStartPos{0.f};
  int score = 0;
  int clickCtrl = 0;  // taps since the last third tap
  float targetY = 0;  // the camera's target height
  bool moveCam = false;

  // ---- the frame's operations ----
  void StartGame();
  void ResumeGame() { frame.ResumeGame(); }
  void GoHome() { frame.GoHome(&replay); }
  void Replay() { frame.Replay(replay); }
  void WatchVideo() { frame.WatchVideo(); }
  void DelayAddForWatchVideo();
  void PlayClickSound() { frame.PlayClickSound(); }
  void GameOver();

  void PlayWallHitSound() { frame.playEffect(wallHitSound); }
  void DestroyObstacleDelayed();

  void Awake() override;
  void Start() override;
  void Update() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses() { return {.messages = {}, .delayed = {"DestroyObstacleDelayed"}}; }

 private:
  eng::Routine WindDelaySound() { return frame.WindDelaySound(); }
  eng::Routine AwakeDelay();
  eng::Routine FirstFrameDelay();
  void placeWalls();
  void tap();
  void liftWalls();
  void passObstacle();
  void showScore();
};
