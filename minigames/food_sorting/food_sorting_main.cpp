/*
 * Runs a round of sorting from the start menu to the game-over menu. StartGame clears the counters
 * and LoadLevel applies a table row, lays out the baskets and starts the repeating spawn.
 * GenerateMovingObjects shows pool pictures and appends them to spawnedObjects, and SortItems
 * judges the one at collectCtrl, an index the catcher also advances on a miss. Enough sorts lead
 * through DelayedLvlUp back to LoadLevel, where DelaySpawning holds the next spawn behind the
 * level-up panel. RemoveOneLife ends the round through GameOver once no life is left.
 */
#include "minigames/food_sorting/food_sorting_main.h"

#include <string>

#include "engine/random.h"
#include "minigames/food_sorting/moving_obj.h"
#include "minigames/frame/camera_follow.h"

using minigames::MiniGameFrame;

namespace {

// The basket row's layout: a row of n baskets across the row's width, each
// u = width / n wide, its button two thirds of u high and its picture two
// thirds of that (the two constants differ in their last digit), and a
// background 200 high standing 0.45 u above the button.
constexpr float kButtonHeight = 0.6666666f;
constexpr float kPictureHeight = 0.666666f;
constexpr float kBackgroundRise = 0.45f;
constexpr float kBackgroundHeight = 200;

constexpr double kLevelUpSeconds = 3;
constexpr double kLevelChangeDelay = 0.75;
constexpr double kVibrateDelay = 0.2;
constexpr double kRedSeconds = 0.25;
const eng::Color kRed{1, 0, 0, 1};
const eng::Color kWhite{1, 1, 1, 1};

void setText(const eng::Ref<eng::Text>& t, int value) {
  if (eng::Text* text = t.get()) text->text = std::to_string(value);
}

}  // namespace

eng::OpTable FoodSortingMain::MakeOps() {
  return {{"StartGame", &FoodSortingMain::StartGame},
          {"ResumeGame", &FoodSortingMain::ResumeGame},
          {"GoHome", &FoodSortingMain::GoHome},
          {"WatchVideo", &FoodSortingMain::WatchVideo},
          {"DelayAddForWatchVideo", &FoodSortingMain::DelayAddForWatchVideo},
          {"PlayClickSound", &FoodSortingMain::PlayClickSound},
          {"GameOver", &FoodSortingMain::GameOver},
          {"WindDelaySound", &FoodSortingMain::WindDelaySound},
          {"LoadLevel", &FoodSortingMain::LoadLevel},
          {"SortItems", &FoodSortingMain::SortItems},
          {"AddOneScore", &FoodSortingMain::AddOneScore},
          {"RemoveOneLife", &FoodSortingMain::RemoveOneLife},
          {"CollectDiamond", &FoodSortingMain::CollectDiamond},
          {"DeactivateDiamond", &FoodSortingMain::DeactivateDiamond},
          {"PlayGoodSort", &FoodSortingMain::PlayGoodSort},
          {"PlayBadSort", &FoodSortingMain::PlayBadSort},
          {"GenerateMovingObjects", &FoodSortingMain::GenerateMovingObjects},
          {"DelayedLvlUp", &FoodSortingMain::DelayedLvlUp},
          {"SetColorToNormal", &FoodSortingMain::SetColorToNormal},
          {"Vibrate", &FoodSortingMain::Vibrate},
          {"DelaySpawning", &FoodSortingMain::DelaySpawning}};
}

// MovingObj and the catcher find the game through Instance. Nothing falls yet: playing_ stays
// false until StartGame.
void FoodSortingMain::Awake() {
  frame.requestOrientation();
  Instance = this;
  MiniGameFrame::showBanner();
  frame.showStartMenu();
  MiniGameFrame::show(levelUpPanel, false);
  MiniGameFrame::show(bonusDiamond, false);
  frame.startMusic();
  frame.startEffects();
  frame.readInterstCounter();
}

// The lives, score, diamonds and collectCtrl are static and outlive this component, so a new game
// has to reset them here rather than rely on their initial values.
void FoodSortingMain::StartGame() {
  numberOfLifes = kLives;
  setText(lifesDisplay, numberOfLifes);
  ctrl = 0;
  collectCtrl = 0;
  collects = 0;
  setText(frame.scoreDisplay, 0);
  diamonds = 0;
  setText(diamondDisplay, 0);
  spawnedObjects.clear();
  currLevel = 0;

  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.gameMenu, true);
  MiniGameFrame::show(bonusDiamond, false);
  MiniGameFrame::show(frame.gameOverMenu, false);
  MiniGameFrame::show(frame.exitMenu, false);

  playing_ = true;
  LoadLevel(0);
  frame.sendOpeningEvent();
}

void FoodSortingMain::LoadLevel(int n) {
  // The repeat still runs at the old level's interval, so it is stopped before a new one is
  // started.
  CancelInvoke("GenerateMovingObjects");
  hidePool();
  // level() reads currLevel, so the index is set first; one outside the table throws
  // std::out_of_range.
  currLevel = n;
  const FoodSortLevel& row = level();
  // These two are set before any spawn, because a picture draws its kind below activeButtons when
  // enabled and reads movingSpeed in every Update.
  activeButtons = row.activeButtons;
  movingSpeed = row.speed;
  spawnSpeed = row.spawnRate;
  collectCtrl = 0;
  spawnedObjects.clear();
  ctrl = 0;
  layOutBaskets();
  if (n > 0) {
    MiniGameFrame::show(levelUpPanel, true);
    StartRoutine("DelaySpawning", DelaySpawning());
  } else {
    // The first level starts at once. Clearing calledLvlUp here also lifts a block left by a game
    // that ended while a level change was pending.
    startSpawning();
    calledLvlUp = false;
  }
}

void FoodSortingMain::hidePool() {
  for (auto& pic : movingObjects)
    if (MovingObj* m = pic.get()) m->gameObject().SetActive(false);
}

// Hides every basket, then sizes and shows the first activeButtons of them. With a row 1080 wide
// and 3 baskets, u is 360: the buttons are about 360 by 240 at x 180, 540 and 900 and y 120, their
// pictures about 240 by 160, and the backgrounds sit at y 282. Both lists need at least
// activeButtons entries, or at() throws.
void FoodSortingMain::layOutBaskets() {
  for (auto* row : {&categoryButtons, &basketBgs})
    for (auto& rt : *row)
      if (eng::RectTransform* r = rt.get()) r->gameObject().SetActive(false);

  eng::Object* rowObject = frame.gameMenu.require("gameMenu").child(0);
  if (!rowObject) throw eng::MissingReference("the game panel has no basket row");
  float width = rowObject->RequireComponent<eng::RectTransform>().width();
  float u = width / static_cast<float>(activeButtons);
  for (int j = 0; j < activeButtons; ++j) {
    auto at = static_cast<size_t>(j);
    eng::RectTransform& button = categoryButtons.at(at).require("categoryButtons");
    button.gameObject().SetActive(true);
    button.setSize({u, u * kButtonHeight});
    button.setAnchoredPosition({u * 0.5f + u * static_cast<float>(j), u * kButtonHeight * 0.5f});
    if (eng::Object* picture = button.gameObject().child(0)) {
      float c = u * kButtonHeight;
      picture->RequireComponent<eng::RectTransform>().setSize({c, c * kPictureHeight});
    }
    eng::RectTransform& bg = basketBgs.at(at).require("basketBgs");
    glm::vec2 b = button.anchoredPosition();
    bg.setAnchoredPosition({b.x, b.y + u * kBackgroundRise});
    bg.setSize({u, kBackgroundHeight});
    bg.gameObject().SetActive(true);
  }
}

// Sorting stays blocked until the panel is gone and pictures fall again, since calledLvlUp is
// cleared only after the wait. GameOver stops this routine by name.
eng::Routine FoodSortingMain::DelaySpawning() {
  co_await eng::Seconds(kLevelUpSeconds);
  MiniGameFrame::show(levelUpPanel, false);
  startSpawning();
  calledLvlUp = false;
  showBonusDiamond();
}

void FoodSortingMain::startSpawning() { InvokeRepeating("GenerateMovingObjects", 0, spawnSpeed); }

// Takes pictures from the pool in turn: with 8 of them ctrl runs from 0 to 7 and back to 0.
// spawnedObjects instead grows by one entry a spawn, so collectCtrl counts through it without
// wrapping, even when the same picture appears in it again.
void FoodSortingMain::GenerateMovingObjects() {
  if (movingObjects.empty()) throw eng::MissingReference("Food Sorting has no pictures to drop");
  MovingObj& pic = movingObjects.at(static_cast<size_t>(ctrl)).require("movingObjects");
  pic.gameObject().SetActive(true);
  // OnEnable leaves this flag alone, so a reused picture that was sorted before must have it
  // cleared here, or it would fly to its old basket.
  pic.collected = false;
  spawnedObjects.emplace_back(&pic);
  ctrl = (ctrl + 1) % static_cast<int>(movingObjects.size());
}

void FoodSortingMain::SortItems(int basketId) {
  // A tap under the pause menu is no sort.
  if (calledLvlUp || !playing_ || eng::Time::timeScale() <= 0) return;
  // Every picture spawned so far may already be sorted or missed; the tap then costs nothing.
  if (collectCtrl < 0 || static_cast<size_t>(collectCtrl) >= spawnedObjects.size()) return;
  if (basketId < 0 || static_cast<size_t>(basketId) >= comparisonImages.size()) return;
  MovingObj* current = spawnedObjects[static_cast<size_t>(collectCtrl)].get();
  eng::Image* basket = comparisonImages[static_cast<size_t>(basketId)].get();
  if (!current || !basket) return;

  eng::Image& picture = current->image();
  // Kinds are compared by the sprite itself, so a basket must show the very sprite object that
  // fruitSprites gives the picture.
  if (basket->sprite != picture.sprite) {
    // The same picture stays the one to sort.
    picture.color = kRed;
    imgToReset.emplace_back(&picture);
    // Tint and reset are queued before the life is taken, because RemoveOneLife may end the game.
    // GameOver does not cancel the reset.
    Invoke("SetColorToNormal", kRedSeconds);
    RemoveOneLife();
    return;
  }
  // Assigned before the index moves on; it also switches off the picture's collider, so the
  // catcher cannot count it as a miss.
  current->AsignBasket(basketId);
  ++collectCtrl;
  AddOneScore();
  Invoke("Vibrate", kVibrateDelay);
  // The last row has no level after it: play goes on there.
  bool lastRow = static_cast<size_t>(currLevel) + 1 >= levels.size();
  // The score runs through the whole game, so the table's numbers are running totals. With 10 and
  // then 25, the 11th sort ends the first level and the 26th the second, 15 sorts later.
  if (collects > level().collectsReq && !lastRow) {
    calledLvlUp = true;
    Invoke("DelayedLvlUp", kLevelChangeDelay);
  }
  PlayGoodSort();
}

// Resets come due in the order of the wrong taps, as all wait equally long. An entry whose image
// is gone is still removed, which keeps the queue in step with the timers.
void FoodSortingMain::SetColorToNormal() {
  if (imgToReset.empty()) return;
  eng::Image* tinted = imgToReset.front().get();
  imgToReset.pop_front();
  if (tinted) tinted->color = kWhite;
}

void FoodSortingMain::Vibrate() { CameraFollow::vibrate(); }

void FoodSortingMain::AddOneScore() {
  ++collects;
  setText(frame.scoreDisplay, collects);
}

// Shared by wrong taps and the catcher. The count stops at 0, and the loss that reaches it ends
// the game.
void FoodSortingMain::RemoveOneLife() {
  if (!playing_) return;
  PlayBadSort();
  if (numberOfLifes > 0) --numberOfLifes;
  setText(lifesDisplay, numberOfLifes);
  if (numberOfLifes == 0) GameOver();
}

// Once a game: what still falls, the spawn and a level change on its way
// all stop here, so the game-over menu stays the last thing of this game.
void FoodSortingMain::GameOver() {
  if (!playing_) return;
  // Cleared first, so a later miss or tap is ignored by RemoveOneLife, SortItems and the catcher.
  playing_ = false;
  CancelInvoke("GenerateMovingObjects");
  CancelInvoke("DelayedLvlUp");
  StopRoutine("DelaySpawning");
  MiniGameFrame::show(levelUpPanel, false);
  hidePool();

  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.exitMenu, false);
  frame.showGameOver(std::to_string(collects));
  setText(gameOverDiamondDispay, diamonds);
  frame.paceGameOverInterstitial();
}

// Scheduled by the frame's WatchVideo. A finished video turns 12 sorts and 3 diamonds into 24 and
// 6; otherwise both stay as they are.
void FoodSortingMain::DelayAddForWatchVideo() {
  if (!frame.takeVideoResult()) return;
  collects *= 2;
  diamonds *= 2;
  setText(frame.gameOverCoindDispay, collects);
  setText(gameOverDiamondDispay, diamonds);
}

// The bonus diamond shows for a few seconds at a random place each time a
// new level begins to fall.
void FoodSortingMain::showBonusDiamond() {
  eng::Object* diamond = bonusDiamond.get();
  if (!diamond) return;
  if (auto* rt = diamond->GetComponent<eng::RectTransform>())
    rt->setAnchoredPosition({eng::Random::between(-diamondArea.x, diamondArea.x),
                             eng::Random::between(-diamondArea.y, diamondArea.y)});
  diamond->SetActive(true);
  // A hide still pending from an earlier showing would cut this one short.
  CancelInvoke("DeactivateDiamond");
  Invoke("DeactivateDiamond", diamondSeconds);
}

void FoodSortingMain::CollectDiamond() {
  ++diamonds;
  setText(diamondDisplay, diamonds);
  frame.playEffect(diamondWon);
  // The pending DeactivateDiamond may still run; it only hides the diamond again.
  MiniGameFrame::show(bonusDiamond, false);
}

void FoodSortingMain::DeactivateDiamond() { MiniGameFrame::show(bonusDiamond, false); }
