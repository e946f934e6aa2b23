// Food Sorting, the sorting game: the controller. Pictures of food fall
// from the spawn points toward a row of baskets; the player sorts the
// oldest one still falling by tapping the basket of its kind. A right basket
// scores and sends the picture into it, a wrong one or a picture that lands
// costs one of five lives. After each level's number of sorts the next row of
// the level table brings more baskets, a quicker pace and a higher speed.
// The whole game lives in the UI's pixels; the view does not move.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "minigames/frame/mini_game_frame.h"

class MovingObj;

// One row of the level table, filled in the scene.
struct FoodSortLevel {
  int activeButtons;  // baskets in the row, and kinds that fall
  int collectsReq;    // the level ends once the game's sorts exceed this
  float spawnRate;    // seconds between two new pictures
  float speed;        // falling speed, pixels a second
};

class FoodSortingMain : public eng::Component {
  ENG_COMPONENT(FoodSortingMain)
 public:
  static constexpr int kLives = 5;

  static inline eng::Ref<FoodSortingMain> Instance;
  static inline int activeButtons = 0;  // baskets of the current level
  static inline float movingSpeed = 0;  // falling speed of the current level
  static inline int numberOfLifes = 0;
  static inline int collectCtrl = 0;  // the oldest picture neither sorted nor missed
  static inline int collects = 0;     // sorts since the game began: the score
  static inline int diamonds = 0;     // bonus diamonds taken

  minigames::MiniGameFrame frame{*this, minigames::kFoodSorting};

  // ---- set in the scene ----
  std::vector<FoodSortLevel> levels;
  std::vector<eng::Ref<MovingObj>> movingObjects;  // the pool of pictures
  std::vector<eng::Ref<eng::RectTransform>> spawnPoints;
  std::vector<std::shared_ptr<eng::Sprite>> fruitSprites;  // the kinds; basket j shows kind j
  std::vector<eng::Ref<eng::RectTransform>> categoryButtons;
  std::vector<eng::Ref<eng::Image>> comparisonImages;  // each basket's picture
  std::vector<eng::Ref<eng::RectTransform>> basketBgs;
  eng::Ref<eng::Text> lifesDisplay, diamondDisplay, gameOverDiamondDispay;
  eng::Ref<eng::Object> levelUpPanel;
  eng::Ref<eng::Object> bonusDiamond;
  // Where the bonus diamond may show (pixels from the game panel's centre,
  // either way) and for how long.
  glm::vec2 diamondArea{300, 400};
  double diamondSeconds = 3;
  std::shared_ptr<eng::AudioClip> goodSort, badSort, diamondWon;

  int currLevel = 0;
  float spawnSpeed = 1;                             // the current level's seconds between pictures
  int ctrl = 0;                                     // the next pool picture to fall
  bool calledLvlUp = false;                         // a level change is pending: sorting taps are ignored
  std::vector<eng::Ref<MovingObj>> spawnedObjects;  // in the order they fell, since the level began
  // The pictures shown red after a wrong sort, oldest first: each reset
  // whitens the one it tinted.
  std::deque<eng::Ref<eng::Image>> imgToReset;

  // ---- the frame's operations ----
  void StartGame();
  void ResumeGame() { frame.ResumeGame(); }
  void GoHome() { frame.GoHome(); }
  void WatchVideo() { frame.WatchVideo(); }
  void DelayAddForWatchVideo();
  void PlayClickSound() { frame.PlayClickSound(); }
  void GameOver();

  void LoadLevel(int level);
  void SortItems(int basketId);
  void AddOneScore();
  void RemoveOneLife();
  void CollectDiamond();
  void DeactivateDiamond();
  void PlayGoodSort() { frame.playEffect(goodSort); }
  void PlayBadSort() { frame.playEffect(badSort); }

  // Scheduled by name.
  void GenerateMovingObjects();
  void DelayedLvlUp() { LoadLevel(currLevel + 1); }
  void SetColorToNormal();
  void Vibrate();

  bool playing() const { return playing_; }
  const FoodSortLevel& level() const { return levels.at(static_cast<size_t>(currLevel)); }

  void Awake() override;
  void Update() override { frame.checkBackKey(); }
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses() {
    return {.messages = {},
            .delayed = {"GenerateMovingObjects", "DelayedLvlUp", "SetColorToNormal", "Vibrate",
                        "DeactivateDiamond", "DelayAddForWatchVideo"}};
  }

 private:
  eng::Routine WindDelaySound() { return frame.WindDelaySound(); }
  eng::Routine DelaySpawning();
  void startSpawning();
  void hidePool();
  void layOutBaskets();
  void showBonusDiamond();

  bool playing_ = false;  // a game runs: from StartGame to its one game over
};
