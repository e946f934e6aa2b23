/*
 * Runs a round of the snake climber from the scene's camera. The rows and balls come from fixed
 * pools and are moved up ahead of the snake, so none are created during play. SetUp must measure
 * the screen first; StartGame then clears the run, starts the head and places the first row, and
 * later rows come when the head breaks a block or is revived. The static gameOn is the switch the
 * head obeys in its own Update. A run's end passes through GameOver twice: the first call opens
 * the second chance, the next shows the final menu.
 */
#include "minigames/snake/snake_cam_control.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "minigames/snake/snake_control.h"
#include "services/ad_manager.h"

using minigames::MiniGameFrame;

namespace {

constexpr float kCameraAboveHead = 1.5f;
constexpr float kRowAboveCamera = 15;
constexpr int kHighestBlock = 19;
constexpr int kFewestBalls = 2, kMostBalls = 5;
constexpr int kMostSegmentsABall = 4;
constexpr int kDiamondChance = 4;  // a draw from 0 to 99 at most this makes the ball a diamond
constexpr float kSecondChanceSeconds = 3;
// One over kSecondChanceSeconds, so the two must change together: with 1.5 s left the fill stands
// at one half.
constexpr float kFillPerSecond = 0.333333f;
constexpr double kVideoCheckDelay = 1;
constexpr double kSetUpDelay = 0.1;

SnakeControl& headOf(const eng::Ref<eng::Object>& head) {
  return head.require("snakeHead").RequireComponent<SnakeControl>();
}

}  // namespace

// StartRoutine, StopRoutine and Invoke below, and the frame, name these operations by string, so
// renaming a method means changing its entry and those strings too. SetUp needs no entry because
// Start hands over the routine itself.
eng::OpTable SnakeCamControl::MakeOps() {
  return {{"StartGame", &SnakeCamControl::StartGame},
          {"ResumeGame", &SnakeCamControl::ResumeGame},
          {"LoadScene", &SnakeCamControl::LoadScene},
          {"GoHome", &SnakeCamControl::GoHome},
          {"PlayClickSound", &SnakeCamControl::PlayClickSound},
          {"GameOver", &SnakeCamControl::GameOver},
          {"Continue", &SnakeCamControl::Continue},
          {"FinishWatching", &SnakeCamControl::FinishWatching},
          {"PositionBlockGroup", &SnakeCamControl::PositionBlockGroup},
          {"GenerateEatables", &SnakeCamControl::GenerateEatables},
          {"AddOneScore", &SnakeCamControl::AddOneScore},
          {"AddOneGem", &SnakeCamControl::AddOneGem},
          {"PlayLivesCollected", &SnakeCamControl::PlayLivesCollected},
          {"PlayObstacleHit", &SnakeCamControl::PlayObstacleHit},
          {"ObstaclePassed", &SnakeCamControl::ObstaclePassed},
          {"ActivateSecondChance", &SnakeCamControl::ActivateSecondChance},
          {"WindDelaySound", &SnakeCamControl::WindDelaySound}};
}

void SnakeCamControl::Awake() {
  frame.requestOrientation();
  // The head reports the end of the run through this static reference.
  Instance = this;
  frame.startMusic();
  frame.startEffects();
}

void SnakeCamControl::Start() { StartRoutine("SetUp", SetUp()); }

// The columns are a fifth of the screen's width each.
eng::Routine SnakeCamControl::SetUp() {
  // Until the lines below have run, blockXPositions are all 0 and blockScale is 1, so a row placed
  // earlier would have its five blocks on one spot.
  co_await eng::Seconds(kSetUpDelay);
  auto& cam = gameObject().RequireComponent<eng::Camera>();
  float midHeight = static_cast<float>(cam.pixelHeight()) / 2;
  // The rows lie at z = 0, so the distance to them is the camera's z negated: a camera at z = -10
  // gives 10.
  float depth = -gameObject().position().z;
  float leftX = cam.screenToWorldPoint({0, midHeight, depth}).x;
  float rightX = cam.screenToWorldPoint({static_cast<float>(cam.pixelWidth()), midHeight, depth}).x;
  float w = std::abs(leftX - rightX) / static_cast<float>(kColumns);
  // Column width over the sprite's own width in world units: a 200-pixel sprite at 100 pixels a
  // unit is 2 wide, so a column of 1.2 gives a scale of 0.6.
  if (blockSprite) blockScale = w * blockSprite->pixelsPerUnit / blockSprite->rectSize.x;
  // Column centres around x = 0: on a screen 10 units wide, w is 2 and the centres are -4, -2, 0,
  // 2 and 4.
  for (size_t i = 0; i < kColumns; ++i) blockXPositions[i] = (static_cast<float>(i) - 2) * w;
  hideRowsAndBalls();
  // The score, diamonds and gameOn are static and outlive a scene load, so each is set again here.
  score = 0;
  diamonds = 0;
  showCount(frame.scoreDisplay, 0);
  showCount(diamondsDisplay, 0);
  blockCtrl = 0;
  s_lifesDisplay = lifesDisplay;
  frame.showStartMenu();
  gameOn = false;
  frame.readInterstCounter();
}

void SnakeCamControl::hideRowsAndBalls() {
  for (auto& row : blocksGroups) MiniGameFrame::show(row, false);
  for (auto& ball : eatables) MiniGameFrame::show(ball, false);
}

void SnakeCamControl::showCount(const eng::Ref<eng::Text>& text, int n) {
  if (eng::Text* t = text.get()) t->text = std::to_string(n);
}

void SnakeCamControl::resetRun() {
  hideRowsAndBalls();
  score = 0;
  showCount(frame.scoreDisplay, 0);
  blockCtrl = 0;
  s_lifesDisplay = lifesDisplay;
}

void SnakeCamControl::StartGame() {
  resetRun();
  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.gameMenu, true);
  MiniGameFrame::show(secondChanceMenu, false);
  MiniGameFrame::show(frame.gameOverMenu, false);
  gameOn = true;
  // The last run's flags must go: over_ left true would make GameOver return at once, and
  // usedSecondChance left true would deny the new run its second chance.
  clickedContinue = false;
  usedSecondChance = false;
  over_ = false;
  MiniGameFrame::show(snakeHead, true);
  headOf(snakeHead).StartGame();
  MiniGameFrame::showBanner();
  PositionBlockGroup();
  frame.sendOpeningEvent();
}

void SnakeCamControl::Update() {
  // The back key's pause also stops the climb; the resume starts it again
  // only if it was running when the pause began.
  bool pausedAlready = MiniGameFrame::shown(frame.exitMenu);
  if (frame.checkBackKey() == minigames::BackRule::Pause) {
    // Saved only when the pause begins. If the Pause rule matches again while the pause menu is
    // up, gameOn is already false, and saving that would keep ResumeGame from restarting the
    // climb.
    if (!pausedAlready) playWasOn_ = gameOn;
    gameOn = false;
  }
}

void SnakeCamControl::LateUpdate() {
  if (eng::Object* head = snakeHead.get()) {
    glm::vec3 at = gameObject().position();
    // Only the height follows the head, so steering sideways does not swing the view.
    gameObject().setPosition({at.x, head->position().y + kCameraAboveHead, at.z});
  }
}

void SnakeCamControl::ResumeGame() {
  frame.ResumeGame();
  // A pause made while play was already stopped, as during the second-chance countdown, leaves
  // playWasOn_ false, so resuming does not set the snake moving.
  if (playWasOn_ && !MiniGameFrame::shown(frame.gameOverMenu)) gameOn = true;
  playWasOn_ = false;
}

void SnakeCamControl::LoadScene(int index) {
  // Only the way to the menu scene shows the interstitial, and it is asked for before the load.
  if (index == minigames::kMenuScene) frame.homeInterstitial();
  eng::E().loadScene(index);
}

void SnakeCamControl::AddOneScore() {
  ++score;
  showCount(frame.scoreDisplay, score);
}

// Row by row in turn, fifteen above the camera: five blocks of 1 to 19 in
// the gradient's colours.
void SnakeCamControl::PositionBlockGroup() {
  if (blocksGroups.empty()) return;
  eng::Object& row = blocksGroups[static_cast<size_t>(blockCtrl)].require("blocksGroups");
  row.SetActive(true);
  // With the camera at 4.5 the row goes to 19.5, which is 16.5 above the head.
  row.setPosition({0, gameObject().position().y + kRowAboveCamera, 0});
  for (size_t i = 0; i < row.childCount() && i < kColumns; ++i) {
    eng::Object& block = *row.child(i);
    // Rows are used again, so what breakBlock switched off, the broken block and the whole row's
    // colliders, has to be switched back on here.
    block.SetActive(true);
    block.setLocalPosition({blockXPositions[i], 0, 0});
    block.setLocalScale({blockScale, blockScale, 1});
    if (auto* picture = block.GetComponent<eng::SpriteRenderer>()) {
      if (blockSprite) picture->setSprite(blockSprite);
      // The colour is drawn apart from the number, so it says nothing about how hard the block is.
      picture->setColor(blockColors.evaluate(eng::Random::value()));
    }
    if (auto* box = block.GetComponent<eng::Collider2D>()) box->setEnabled(true);
    std::string v = std::to_string(eng::Random::intInclusive(1, kHighestBlock));
    if (eng::Object* label = block.child(0))
      if (auto* t = label->GetComponent<eng::TextMesh>()) t->setText(v);
    // The name is the block's real value: the head reads it on contact, while the label is only
    // for the player.
    block.setName(v);
  }
  // Wraps around: three rows are placed as 0, 1, 2, 0, so the row moved is the one placed longest
  // ago.
  blockCtrl = (blockCtrl + 1) % static_cast<int>(blocksGroups.size());
  GenerateEatables();
}

// Two to five balls in the left-hand columns, between the camera and the
// new row. A ball may come out a diamond, which shows its own picture and
// gives nothing.
void SnakeCamControl::GenerateEatables() {
  int n = eng::Random::intInclusive(kFewestBalls, kMostBalls);
  float camY = gameObject().position().y;
  // Ball i goes in column i, so a draw of 2 fills just the two leftmost columns. Pool entries past
  // the count are left as they are.
  for (size_t i = 0; i < static_cast<size_t>(n) && i < eatables.size() && i < kColumns; ++i) {
    eng::Object& ball = eatables[i].require("eatables");
    size_t height =
        static_cast<size_t>(eng::Random::intInclusive(0, static_cast<int>(eatableYoffsets.size()) - 1));
    // Each ball draws its own height, 5 to 12.5 above the camera, which keeps it below the new row
    // at 15.
    ball.setPosition({blockXPositions[i], camY + eatableYoffsets[height], 0});
    ball.SetActive(true);
    std::string segments = std::to_string(eng::Random::intInclusive(1, kMostSegmentsABall));
    // Draws 0 to 4 out of a hundred values pass, a chance of 5% for each ball.
    bool diamond = eng::Random::intInclusive(0, 99) <= kDiamondChance;
    auto* picture = ball.GetComponent<eng::SpriteRenderer>();
    if (picture) picture->setSprite(diamond ? diamondSprite : collectableSprite);
    // The head tells a diamond from a numbered ball by this name, so the word must match its
    // kDiamond.
    ball.setName(diamond ? "Diamond" : segments);
    if (eng::Object* label = ball.child(0))
      if (auto* t = label->GetComponent<eng::TextMesh>()) t->setText(diamond ? "" : segments);
  }
}

void SnakeCamControl::GameOver() {
  // Stays open after the first call, since over_ is set only in the final branch;
  // ActivateSecondChance and FinishWatching rely on calling in again.
  if (over_) return;
  frame.playEffect(frame.gameOverSound);
  if (usedSecondChance) {
    over_ = true;
    MiniGameFrame::show(secondChanceMenu, false);
    MiniGameFrame::show(frame.startMenu, false);
    MiniGameFrame::show(frame.gameMenu, false);
    MiniGameFrame::show(frame.gameOverMenu, true);
    showCount(frame.gameOverCoindDispay, score);
    showCount(gameOverDiamondDispay, diamonds);
    frame.startWindDelaySound();
    gameOn = false;
  } else {
    StartRoutine("ActivateSecondChance");
  }
  frame.paceGameOverInterstitial();
}

// With a video to offer, three seconds to take it; otherwise, or once they
// have run out, the run is over.
eng::Routine SnakeCamControl::ActivateSecondChance() {
  if (!AdManager::isVideoAvailable) {
    // Set before the call, or GameOver would start this routine again instead of ending the run.
    usedSecondChance = true;
    GameOver();
    co_return;
  }
  MiniGameFrame::show(secondChanceMenu, true);
  clickedContinue = false;
  float t = kSecondChanceSeconds;
  if (eng::Image* fill = secondChanceFill.get()) fill->setFillAmount(1);
  // Holds the snake still during the countdown, because the head's Update returns while this is
  // false.
  gameOn = false;
  while (t > 0) {
    t -= eng::Time::deltaTime();
    if (eng::Image* fill = secondChanceFill.get()) fill->setFillAmount(t * kFillPerSecond);
    co_await eng::NextFrame();
  }
  if (clickedContinue) co_return;
  usedSecondChance = true;
  GameOver();
}

// The countdown ends here: only the video's answer decides the run now.
void SnakeCamControl::Continue() {
  // Without this the countdown could run out during the video and end the run before
  // FinishWatching looks at the answer.
  StopRoutine("ActivateSecondChance");
  MiniGameFrame::show(secondChanceMenu, false);
  AdManager::ShowRewardVideo();
  Invoke("FinishWatching", kVideoCheckDelay);
}

void SnakeCamControl::FinishWatching() {
  // Set on both outcomes: an unwatched video makes GameOver final, and a revived snake gets no
  // further offer.
  usedSecondChance = true;
  if (!AdManager::didFinishWatchingVideo) {
    GameOver();
    return;
  }
  // Clears the block that stopped the snake before it starts again. Unlike resetRun, this keeps
  // the score.
  hideRowsAndBalls();
  clickedContinue = true;
  MiniGameFrame::show(secondChanceMenu, false);
  headOf(snakeHead).StartGame();
  PositionBlockGroup();
  gameOn = true;
}
