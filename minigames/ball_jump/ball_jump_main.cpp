/*
 * Runs the climb from the camera's object. Awake and Start each begin a routine that waits 0.1 s:
 * the first measures the screen and records the start places, the second starts play at once on a
 * replay. StartGame puts walls, ball, score and camera back to the start. From then on Update
 * moves the camera toward targetY, and tap, on every third touch, decides whether walls rise, an
 * obstacle has been passed and the target changes. The ball moves itself and calls GameOver
 * through Instance.
 */
#include "minigames/ball_jump/ball_jump_main.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/random.h"
#include "minigames/ball_jump/ball_jump_player.h"

using minigames::MiniGameFrame;

namespace {

constexpr float kWallSpacing = 20;
constexpr int kFirstWallMark = 30;
constexpr float kCameraDepth = -10;
constexpr float kCameraSpeed = 5;       // world units a second
constexpr float kCameraAboveBall = 3;   // the camera's target over the ball at a third tap
constexpr float kPassedAbove = 5;       // the ball this far above an obstacle has passed it
constexpr float kNextAboveCamera = 10;  // where the next obstacle appears
constexpr float kSideKickGain = 0.25f;
constexpr int kTapsPerCheck = 3;
constexpr double kSetUpDelay = 0.1;
constexpr double kDestroyDelay = 1;
// A 3:4 screen held upright sees the obstacles at full size; others smaller.
constexpr float kFullSizeAspectLow = 0.73f, kFullSizeAspectHigh = 0.77f;
constexpr float kSmallObstacle = 0.75f;

// In the default rounding mode 33.5 gives 34 and 32.5 gives 32.
float nearestEven(float v) { return std::nearbyint(v); }  // halves to the even integer

}  // namespace

eng::OpTable BallJumpMain::MakeOps() {
  return {{"StartGame", &BallJumpMain::StartGame},
          {"ResumeGame", &BallJumpMain::ResumeGame},
          {"GoHome", &BallJumpMain::GoHome},
          {"Replay", &BallJumpMain::Replay},
          {"WatchVideo", &BallJumpMain::WatchVideo},
          {"DelayAddForWatchVideo", &BallJumpMain::DelayAddForWatchVideo},
          {"PlayClickSound", &BallJumpMain::PlayClickSound},
          {"GameOver", &BallJumpMain::GameOver},
          {"PlayWallHitSound", &BallJumpMain::PlayWallHitSound},
          {"DestroyObstacleDelayed", &BallJumpMain::DestroyObstacleDelayed},
          {"WindDelaySound", &BallJumpMain::WindDelaySound}};
}

void BallJumpMain::Awake() {
  eng::Time::setTimeScale(1);
  frame.requestOrientation();
  Instance = this;
  StartRoutine("AwakeDelay", AwakeDelay());
}

eng::Routine BallJumpMain::AwakeDelay() {
  co_await eng::Seconds(kSetUpDelay);
  auto& cam = gameObject().RequireComponent<eng::Camera>();
  float midHeight = static_cast<float>(cam.pixelHeight()) / 2;
  // -kCameraDepth is the distance from a camera at z -10 to the plane z 0, where the walls stand.
  leftX = cam.screenToWorldPoint({0, midHeight, -kCameraDepth}).x;
  rightX = cam.screenToWorldPoint({static_cast<float>(cam.pixelWidth()), midHeight, -kCameraDepth}).x;
  placeWalls();
  float aspect = cam.aspect();
  // 3:4 is 0.75 and gets scale 1; 9:16 is 0.5625 and gets 0.75.
  obstacleScale = aspect > kFullSizeAspectLow && aspect < kFullSizeAspectHigh ? glm::vec3(1.f)
                                                                              : glm::vec3(kSmallObstacle);
  frame.startMusic();
  frame.startEffects();
  playerStartPos = glm::vec2(player.require("player").position());
  frame.showStartMenu();
  gameOn = false;
  // StartGame reads this, playerStartPos and the edges, so it must not run before this routine has
  // finished.
  camStartPos = gameObject().position();
}

void BallJumpMain::Start() { StartRoutine("FirstFrameDelay", FirstFrameDelay()); }

eng::Routine BallJumpMain::FirstFrameDelay() {
  co_await eng::Seconds(kSetUpDelay);
  frame.readInterstCounter();
  if (replay) StartGame();
}

// The pairs stand one above the other at 0, 20 and 40 on the screen's edges.
void BallJumpMain::placeWalls() {
  for (size_t i = 0; i < kWallPairs; ++i) {
    float y = kWallSpacing * static_cast<float>(i);
    leftWalls[i].require("leftWalls").setPosition({leftX, y, 0});
    rightWalls[i].require("rightWalls").setPosition({rightX, y, 0});
  }
  nextWallIndex = 0;
  previousWallIndex = static_cast<int>(kWallPairs) - 1;
}

void BallJumpMain::StartGame() {
  replay = false;
  gameOn = true;
  eng::Object& ball = player.require("player");
  ball.RequireComponent<BallJumpPlayer>().StartGame();
  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.gameMenu, true);
  MiniGameFrame::show(frame.gameOverMenu, false);
  placeWalls();
  flagPosY = kFirstWallMark;
  currentObstacle = firstObstacle;
  ball.setPosition({playerStartPos, 0});
  score = 0;
  showScore();
  gameObject().setPosition(camStartPos);
  targetY = 0;
  MiniGameFrame::showBanner();
}

void BallJumpMain::Update() {
  frame.checkBackKey();
  if (!gameOn) return;
  if (MiniGameFrame::touchDown()) tap();
  if (!moveCam) return;
  eng::Object& cam = gameObject();
  float y = cam.position().y;
  float step = kCameraSpeed * eng::Time::deltaTime();
  // min and max stop the step at targetY itself, so the exact comparison below does come true:
  // from 2.95 toward 3 a step of 0.08 gives 3, not 3.03.
  y = y < targetY ? std::min(y + step, targetY) : std::max(y - step, targetY);
  cam.setPosition({0, y, kCameraDepth});
  if (y == targetY) moveCam = false;
}

// Walls and obstacles are looked at only on every third tap made above the
// camera's target: a ball that climbs past an obstacle between them is
// counted at the next one.
void BallJumpMain::tap() {
  frame.playEffect(tapSound);
  if (++clickCtrl < kTapsPerCheck) return;
  clickCtrl = 0;
  float y = player.require("player").position().y;
  // The count has already gone back to 0, so after this return the next check is three taps away.
  if (y <= targetY) return;
  targetY = y + kCameraAboveBall;
  moveCam = true;
  // With the mark at 30, a ball at 30.4 rounds to 30 and lifts nothing; at 30.6 it rounds to 31
  // and does.
  if (static_cast<float>(flagPosY) < nearestEven(y)) liftWalls();
  if (eng::Object* obstacle = currentObstacle.get();
      obstacle && y > nearestEven(obstacle->position().y + kPassedAbove))
    passObstacle();
}

// The lowest pair goes on top of the highest, each side read on its own.
void BallJumpMain::liftWalls() {
  auto lift = [&](auto& walls) {
    // On the first lift pair 0 goes from 0 to 40 + 20 = 60 and becomes the highest, the mark goes
    // to 50, and pair 1, at 20, is next.
    eng::Object& wall = walls[static_cast<size_t>(nextWallIndex)].require("wall");
    float top = walls[static_cast<size_t>(previousWallIndex)].require("wall").position().y;
    wall.setPosition({wall.position().x, top + kWallSpacing, wall.position().z});
  };
  lift(leftWalls);
  lift(rightWalls);
  flagPosY += static_cast<int>(kWallSpacing);
  previousWallIndex = nextWallIndex;
  nextWallIndex = (nextWallIndex + 1) % static_cast<int>(kWallPairs);
}

void BallJumpMain::passObstacle() {
  float camY = gameObject().position().y;
  // Kept apart from currentObstacle, which is replaced below while the passed one stays for
  // another second.
  goToDestroy = currentObstacle;
  BallJumpPlayer::sideForceMultiplier += kSideKickGain;
  ++score;
  showScore();
  Invoke("DestroyObstacleDelayed", kDestroyDelay);
  // Needed before the draw, whose upper bound would be -1. With no current obstacle, tap skips the
  // passing test.
  if (obstacles.empty()) {
    currentObstacle = nullptr;
    return;
  }
  const std::string& kind =
      obstacles[static_cast<size_t>(eng::Random::intInclusive(0, static_cast<int>(obstacles.size()) - 1))];
  // Measured from the camera's present height, not from targetY: a camera at 12 puts the obstacle
  // at 22. The rotation is the identity, w first.
  eng::Object* next = eng::Instantiate(kind, {0, camY + kNextAboveCamera, 0}, glm::quat(1, 0, 0, 0));
  if (!next) throw eng::MissingReference("no obstacle template " + kind);
  next->setLocalScale(obstacleScale);
  currentObstacle = next;
}

void BallJumpMain::DestroyObstacleDelayed() {
  if (eng::Object* o = goToDestroy.get()) eng::Destroy(o);
}

void BallJumpMain::showScore() {
  if (eng::Text* t = frame.scoreDisplay.get()) t->text = std::to_string(score);
}

// The ball clears gameOn before it calls this, which stops Update's taps and camera.
void BallJumpMain::GameOver() {
  replay = false;
  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.exitMenu, false);
  frame.showGameOver(std::to_string(score));
  frame.paceGameOverInterstitial();
}

void BallJumpMain::DelayAddForWatchVideo() {
  // The score is doubled only when takeVideoResult returns true: 7 becomes 14.
  if (!frame.takeVideoResult()) return;
  score *= 2;
  if (eng::Text* t = frame.gameOverCoindDispay.get()) t->text = std::to_string(score);
}
