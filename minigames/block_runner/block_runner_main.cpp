/*
 * Runs the block runner from the camera object. Start lays out two ground pieces and the first
 * obstacle, StartGame opens play, and Update then ties the camera to the block. Children of the
 * camera travel with it, so the marker where obstacles appear stays ahead of the view. Each
 * obstacle passed scores, is hidden a second later and causes the next one to be placed. The
 * player script calls in for ground moves, sounds and the end of the run, and both scripts share
 * the static gameOn.
 */
#include "minigames/block_runner/block_runner_main.h"

#include <string>
#include <utility>

#include "engine/random.h"
#include "minigames/frame/camera_follow.h"

using minigames::MiniGameFrame;

namespace {
constexpr float kCameraAhead = 7;  // the camera's x beyond the block's
constexpr float kCameraHeight = 1;
constexpr float kCameraDepth = -10;
constexpr float kFirstGroundCheck = 75;
constexpr double kPassedObstacleSeconds = 1;

// "Obstacle" is a prefix, so "Obstacle3" matches, while "Pilar" must match exactly.
bool isObstacleRoot(const std::string& name) { return name.starts_with("Obstacle") || name == "Pilar"; }
}  // namespace

eng::OpTable BlockRunnerMain::MakeOps() {
  return {{"StartGame", &BlockRunnerMain::StartGame},
          {"ResumeGame", &BlockRunnerMain::ResumeGame},
          {"GoHome", &BlockRunnerMain::GoHome},
          {"Replay", &BlockRunnerMain::Replay},
          {"WatchVideo", &BlockRunnerMain::WatchVideo},
          {"DelayAddForWatchVideo", &BlockRunnerMain::DelayAddForWatchVideo},
          {"PlayClickSound", &BlockRunnerMain::PlayClickSound},
          {"GameOver", &BlockRunnerMain::GameOver},
          {"WindDelaySound", &BlockRunnerMain::WindDelaySound},
          {"GenerateNextObstacle", &BlockRunnerMain::GenerateNextObstacle},
          {"CheckForRepositionGround", &BlockRunnerMain::CheckForRepositionGround},
          {"PlayJumpSound", &BlockRunnerMain::PlayJumpSound},
          {"PlayLandingSound", &BlockRunnerMain::PlayLandingSound},
          {"PlayDeathSound", &BlockRunnerMain::PlayDeathSound},
          {"UpdateGemDisplay", &BlockRunnerMain::UpdateGemDisplay},
          {"PlayDiamondCollectSound", &BlockRunnerMain::PlayDiamondCollectSound}};
}

void BlockRunnerMain::Awake() {
  frame.requestOrientation();
  Instance = this;
  frame.startMusic();
  frame.startEffects();
}

void BlockRunnerMain::Start() {
  frame.readInterstCounter();
  eng::Object& first = grounds[0].require("grounds");
  eng::Object& second = grounds[1].require("grounds");
  // The scene's height for the first piece is kept and used for both, so the ground stays level
  // however often a piece moves.
  botY = first.position().y;
  first.setPosition({0, botY, 0});
  second.setPosition({kGroundSpacing, botY, 0});
  nextGround = 0;
  previousGround = 1;
  nextXCheckPos = kFirstGroundCheck;

  // Has to be set before GenerateNextObstacle below, which places the obstacle at this child's
  // position.
  posForNextObstacle = gameObject().child(1);
  score = 0;
  showScore();
  if (eng::Text* gems = gemDisplay.get()) gems->text = std::to_string(0);
  checkForColision = true;
  gameOn = false;

  frame.showStartMenu();
  GenerateNextObstacle();
  // Comes after showStartMenu, so that on a replay StartGame hides the menu that was just shown.
  if (replay) StartGame();
}

void BlockRunnerMain::StartGame() {
  replay = false;
  gameOn = true;
  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.gameMenu, true);
  MiniGameFrame::show(frame.gameOverMenu, false);
}

void BlockRunnerMain::Update() {
  frame.checkBackKey();
  if (!gameOn) return;
  float x = player.require("player").position().x;
  // Follows the block in x alone; a jump does not move the view up. A block at x = 20 puts the
  // camera at 27.
  gameObject().setPosition({x + kCameraAhead, kCameraHeight, kCameraDepth});
}

void BlockRunnerMain::showScore() {
  if (eng::Text* t = frame.scoreDisplay.get()) t->text = std::to_string(score);
}

// At a jump, once the camera is past the mark, the piece behind moves in
// front of the other.
void BlockRunnerMain::CheckForRepositionGround() {
  if (gameObject().position().x <= nextXCheckPos) return;
  eng::Object& moving = grounds[static_cast<size_t>(nextGround)].require("grounds");
  float front = grounds[static_cast<size_t>(previousGround)].require("grounds").position().x;
  // The pieces start at 0 and 115 with the mark at 75. The first jump past it sends piece 0 to 230
  // and moves the mark to 190; the swap then makes piece 1 the next to move.
  moving.setPosition({front + kGroundSpacing, botY, 0});
  nextXCheckPos += kGroundSpacing;
  std::swap(nextGround, previousGround);
}

// The zone counts one entry, then waits for the passed obstacle's routine
// to arm it again; an obstacle's direct part is what counts it.
void BlockRunnerMain::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!checkForColision) return;
  // Disarmed at once, so further colliders of the same obstacle entering the zone do not score
  // again.
  checkForColision = false;
  eng::Object& part = other.gameObject();
  eng::Object* parent = part.parent();
  if (!parent) return;
  ++score;
  showScore();
  if (!isObstacleRoot(parent->name())) return;
  // Must be set before GenerateNextObstacle, which reads it to leave this obstacle out of the
  // draw.
  obsToDeactivate = part.root();
  StartRoutine("DeactivateCurrentObstacle", DeactivateCurrentObstacle(obsToDeactivate));
  // An obstacle is worth two points in all. After the first one the display reads 1 while score is
  // 2; after the second it reads 3 while score is 4.
  ++score;  // shown with the next pass, or on the game-over menu
  GenerateNextObstacle();
}

eng::Routine BlockRunnerMain::DeactivateCurrentObstacle(eng::Ref<eng::Object> obs) {
  co_await eng::Seconds(kPassedObstacleSeconds);
  // A run that ended during the wait leaves the zone disarmed and the obstacle where it is.
  if (!gameOn) co_return;
  checkForColision = true;
  // A pool of one has placed the same obstacle ahead again meanwhile.
  if (obs != placed_) MiniGameFrame::show(obs, false);
}

// Deactivates whatever the solid collider touches without looking at its name, counts one point
// and places a new obstacle. The display is not refreshed here, so the point appears with the next
// showScore or on the game-over menu.
void BlockRunnerMain::OnCollisionEnter2D(const eng::Collision2D& c) {
  eng::Log::info(c.gameObject->name());
  c.gameObject->SetActive(false);
  ++score;
  GenerateNextObstacle();
}

// One draw among the pool, leaving out the obstacle just passed while it
// is still shown; a pool of one places its one obstacle again.
void BlockRunnerMain::GenerateNextObstacle() {
  if (obstacles.empty()) throw eng::MissingReference("the runner has no obstacles");
  int n = static_cast<int>(obstacles.size());
  int passed = -1;
  if (eng::Object* p = obsToDeactivate.get(); p && p->activeSelf() && n > 1)
    for (int i = 0; i < n; ++i)
      if (obstacles[static_cast<size_t>(i)] == p) passed = i;
  // One number fewer is drawn when an obstacle is left out, and picks from its index upward shift
  // by one. With a pool of 4 and index 1 passed, draws 0, 1 and 2 become obstacles 0, 2 and 3.
  int pick = eng::Random::intBelow(0, passed < 0 ? n : n - 1);
  if (passed >= 0 && pick >= passed) ++pick;
  eng::Object& next = obstacles[static_cast<size_t>(pick)].require("obstacles");
  next.setPosition(posForNextObstacle.require("posForNextObstacle").position());
  next.SetActive(true);
  // DeactivateCurrentObstacle compares against this after its wait, so an obstacle that has been
  // placed again is not hidden.
  placed_ = &next;
}

void BlockRunnerMain::GameOver() {
  replay = false;
  // Stops the camera, and lets a waiting DeactivateCurrentObstacle leave without touching the
  // scene.
  gameOn = false;
  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.exitMenu, false);
  frame.showGameOver(std::to_string(score));
  CameraFollow::vibrate();
  frame.paceGameOverInterstitial();
}

// Doubles the final score, for example from 14 to 28, and rewrites the game-over text; without a
// video result both stay as they are.
void BlockRunnerMain::DelayAddForWatchVideo() {
  if (!frame.takeVideoResult()) return;
  score *= 2;
  if (eng::Text* t = frame.gameOverCoindDispay.get()) t->text = std::to_string(score);
}
