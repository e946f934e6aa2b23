// The snake-and-blocks climber: the controller on the scene's camera. It
// holds the game's frame, places the rows of five numbered blocks and the
// numbered balls ahead of the climbing snake, keeps the score, and gives
// the snake one second chance a run for a rewarded video.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/gradient.h"
#include "engine/sprite.h"
#include "engine/text_mesh.h"
#include "engine/ui_graphics.h"
#include "minigames/frame/mini_game_frame.h"

class SnakeCamControl : public eng::Component {
  ENG_COMPONENT(SnakeCamControl)
 public:
  static constexpr size_t kColumns = 5;

  static inline eng::Ref<SnakeCamControl> Instance;
  static inline eng::Ref<eng::TextMesh> s_lifesDisplay;
  static inline int score = 0;     // blocks broken and balls eaten in this run
  static inline int diamonds = 0;  // nothing counts them
  static inline bool gameOn = false;

  minigames::MiniGameFrame frame{*this, minigames::kSnake};

  // ---- set in the scene ----
  eng::Ref<eng::Object> snakeHead;
  std::vector<eng::Ref<eng::Object>> blocksGroups;  // the rows, five blocks each
  std::shared_ptr<eng::Sprite> blockSprite;
  eng::Gradient blockColors;
  std::vector<eng::Ref<eng::Object>> eatables;  // the balls, at least five
  std::array<float, 4> eatableYoffsets{5, 7.5f, 10, 12.5f};
  std::shared_ptr<eng::Sprite> collectableSprite, diamondSprite;
  eng::Ref<eng::TextMesh> lifesDisplay;
  eng::Ref<eng::Text> diamondsDisplay, gameOverDiamondDispay;
  eng::Ref<eng::Object> secondChanceMenu;
  eng::Ref<eng::Image> secondChanceFill;  // the countdown, from full to empty
  std::shared_ptr<eng::AudioClip> ballCollectedSound, obstacleHitSound, pointWon;

  int blockCtrl = 0;  // the row to place next
  std::array<float, kColumns> blockXPositions{};
  float blockScale = 1;           // makes a block a fifth of the screen wide
  bool usedSecondChance = false;  // the next game over is final
  bool clickedContinue = false;   // the snake was revived

  // ---- the frame's operations ----
  void StartGame();
  void ResumeGame();
  void LoadScene(int index);
  void GoHome() { LoadScene(minigames::kMenuScene); }
  void PlayClickSound() { frame.PlayClickSound(); }
  void GameOver();

  void Continue();
  void FinishWatching();
  void PositionBlockGroup();
  void GenerateEatables();
  void AddOneScore();
  void AddOneGem() {}
  void PlayLivesCollected() { frame.playEffect(ballCollectedSound); }
  void PlayObstacleHit() { frame.playEffect(obstacleHitSound); }
  void ObstaclePassed() { frame.playEffect(pointWon); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses() { return {.messages = {}, .delayed = {"FinishWatching"}}; }

 private:
  eng::Routine WindDelaySound() { return frame.WindDelaySound(); }
  eng::Routine SetUp();
  eng::Routine ActivateSecondChance();
  void hideRowsAndBalls();
  void resetRun();
  void showCount(const eng::Ref<eng::Text>& text, int n);

  bool playWasOn_ = false;  // play was running when the pause began
  bool over_ = false;       // the final game over of this run has happened
};
