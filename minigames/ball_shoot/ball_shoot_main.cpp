/*
 * Runs a Ball Shoot session from scene load to game over. Awake resets the static state that the
 * cannons and the ball share, and DelayedStart lays out the walls and cannons a moment later, then
 * goes straight into play if a replay was asked for. StartGame swaps the menus and lets aiming
 * begin after a short delay. During play Update lifts the camera after the ball, while the ball's
 * collision code calls in here to move walls, swap cannons, refresh the score or end the run.
 * Positions are derived from the screen edges measured in DelayedStart, so that must finish before
 * a cannon is repositioned.
 */
#include "minigames/ball_shoot/ball_shoot_main.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "minigames/ball_shoot/cannon_script.h"
#include "shell/minigame_scene_script.h"

using minigames::MiniGameFrame;
using minigames::storedInt;
using minigames::storeInt;
namespace key = minigames::key;

namespace {

constexpr float kWallSpacing = 10;
constexpr float kLowestWallY = -10;
constexpr glm::vec3 kCannon0Start{-2, -2, 0};
constexpr float kCannonMargin = 1.5f;  // from the screen's edge when a cannon moves up
constexpr float kCameraDepth = -10;
// The camera climbs only while the firing cannon is less than this far below it.
constexpr float kCannonBelowCamera = 4;

void enableCannon(eng::Object& cannon, bool on) { cannon.RequireComponent<CannonScript>().setEnabled(on); }

}  // namespace

// Maps names to methods. StartGame passes "StartGameDelayed" to Invoke as a string, so renaming
// that method means changing the string here, in MakeUses and in the call.
eng::OpTable BallShootMain::MakeOps() {
  return {{"StartGame", &BallShootMain::StartGame},
          {"ResumeGame", &BallShootMain::ResumeGame},
          {"GoHome", &BallShootMain::GoHome},
          {"Replay", &BallShootMain::Replay},
          {"WatchVideo", &BallShootMain::WatchVideo},
          {"DelayAddForWatchVideo", &BallShootMain::DelayAddForWatchVideo},
          {"PlayClickSound", &BallShootMain::PlayClickSound},
          {"GameOver", &BallShootMain::GameOver},
          {"CheckForWallReposition", &BallShootMain::CheckForWallReposition},
          {"RepositionNextCannon", &BallShootMain::RepositionNextCannon},
          {"StartGameDelayed", &BallShootMain::StartGameDelayed},
          {"PucanjSnd", &BallShootMain::PucanjSnd},
          {"PogodakSnd", &BallShootMain::PogodakSnd},
          {"CrashSnd", &BallShootMain::CrashSnd},
          {"GOverSnd", &BallShootMain::GOverSnd},
          {"ReflcetSndF", &BallShootMain::ReflcetSndF},
          {"WindDelaySound", &BallShootMain::WindDelaySound}};
}

void BallShootMain::Awake() {
  frame.requestOrientation();
  Instance = this;
  // A run left through the pause menu keeps these set; the next visit
  // must not aim before play starts.
  gameOn = false;
  CannonScript::isBallThrown = false;
  for (auto* cannon : {&cannon0, &cannon1})
    cannon->require("cannon").RequireComponent<CannonScript>().DeactivateDots();
  // currentActiveCannon and activeCannon0 say the same thing in two forms and must change
  // together: the ball compares the object, while the cannon script picks its animator by the
  // flag.
  currentActiveCannon = cannon0;
  // Cannon0's scene rotation serves as the rest pose of both cannons. RepositionNextCannon
  // restores it on the one that fired, because aiming has turned its barrel.
  defaultCannonRot = cannon0->eulerAngles();
  activeCannon0 = true;

  frame.startMusic();
  if (frame.effectsSwitchedOff()) {
    frame.setEffectsMuted(true);
  } else {
    MiniGameSceneScript::prviUlazUIgru = storedInt(key::prviUlazStanje) != 0;
    if (MiniGameSceneScript::prviUlazUIgru) frame.startWindDelaySound();
    frame.setEffectsMuted(false);
  }

  frame.showStartMenu(false);  // the game-over menu stays as the scene has it
  score = 0;
  showScore();
}

void BallShootMain::Start() { StartRoutine("DelayedStart", DelayedStart()); }

// The menu-in clip plays only on the first entry after a launch from the panel.
eng::Routine BallShootMain::WindDelaySound() {
  // The stored value decides, not the static left from an earlier visit. Storing 0 after the clip
  // makes a later call return at once.
  MiniGameSceneScript::prviUlazUIgru = storedInt(key::prviUlazStanje) != 0;
  if (!MiniGameSceneScript::prviUlazUIgru) co_return;
  co_await eng::Seconds(0.33);
  frame.playEffect(frame.menuInSound);
  MiniGameSceneScript::prviUlazUIgru = false;
  storeInt(key::prviUlazStanje, 0);
}

// Reads the stored flag afresh on each click; a stored 0 means no click sound.
void BallShootMain::PlayClickSound() {
  MiniGameSceneScript::prviUlazUIgru = storedInt(key::prviUlazStanje) != 0;
  if (MiniGameSceneScript::prviUlazUIgru) frame.PlayClickSound();
}

eng::Routine BallShootMain::DelayedStart() {
  co_await eng::Seconds(0.1);
  auto& cam = gameObject().RequireComponent<eng::Camera>();
  float midHeight = static_cast<float>(cam.pixelHeight()) / 2;
  // The camera stands at z = -10, so a depth of 10 lands on the z = 0 plane where the walls and
  // cannons are.
  leftX = cam.screenToWorldPoint({0, midHeight, -kCameraDepth}).x;
  rightX = cam.screenToWorldPoint({static_cast<float>(cam.pixelWidth()), midHeight, -kCameraDepth}).x;
  // Five pairs, 10 apart, stand at y = -10, 0, 10, 20 and 30. Index 0 is therefore the lowest and
  // index 4 the highest, which is what nextWallIndex and previousWallIndex are set to below.
  for (size_t i = 0; i < kWallPairs; ++i) {
    float y = kLowestWallY + kWallSpacing * static_cast<float>(i);
    leftWalls[i].require("leftWalls").setPosition({leftX, y, 0});
    rightWalls[i].require("rightWalls").setPosition({rightX, y, 0});
  }
  flagPosY = 10;
  nextWallIndex = 0;
  previousWallIndex = 4;
  cannon0->setPosition(kCannon0Start);
  cannon1->setPosition({eng::Random::between(1, rightX - 2), eng::Random::between(-3, 4.5f), 0});
  // Matches the choice Awake made: cannon0 fires first, so cannon1 must not react to the pointer
  // yet.
  enableCannon(*cannon0, true);
  enableCannon(*cannon1, false);
  frame.readInterstCounter();
  // Comes last so that a replay begins with the walls and cannons already in place. StartGame
  // clears the flag again, so one replay request starts one run.
  if (replay) StartGame();
}

void BallShootMain::StartGame() {
  replay = false;
  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.gameMenu, true);
  MiniGameFrame::show(frame.exitMenu, false);
  MiniGameFrame::showBanner();
  // gameOn stays false until this fires, so a press within the first 0.1 s is not taken as an aim.
  Invoke("StartGameDelayed", 0.1);
}

void BallShootMain::Update() {
  frame.checkBackKey();
  climb();
}

// The camera rises toward a ball above it, never falls, and waits while the
// firing cannon is far below.
void BallShootMain::climb() {
  eng::Object& cam = gameObject();
  glm::vec3 at = cam.position();
  if (eng::Object* b = ball.get(); b && b->position().y > at.y) {
    // Covers a share of the gap equal to the frame time: with the camera at 0, the ball at 3 and a
    // 0.02 s frame, newY becomes 0.06. The clamp keeps a frame longer than a second from
    // overshooting the ball.
    float t = std::clamp(eng::Time::deltaTime(), 0.f, 1.f);
    newY = at.y + (b->position().y - at.y) * t;
  }
  // newY keeps its last value when no ball is above, so this write then leaves the height as it
  // was. With the camera at 10, a firing cannon at y = 6 or lower holds it still.
  if (eng::Object* c = currentActiveCannon.get(); c && c->position().y > at.y - kCannonBelowCamera)
    cam.setPosition({0, newY, kCameraDepth});
}

void BallShootMain::showScore() {
  if (eng::Text* t = frame.scoreDisplay.get()) t->text = std::to_string(score);
}

// The walls are five pairs one above the other; once the camera passes the
// next mark, the lowest pair moves on top.
void BallShootMain::CheckForWallReposition() {
  // The height is rounded first: with the mark at 10, a camera at 10.4 counts as 10 and changes
  // nothing, while 10.6 counts as 11 and moves a pair. One call moves at most one pair.
  if (std::nearbyint(gameObject().position().y) <= static_cast<float>(flagPosY)) return;
  auto lift = [&](auto& walls) {
    eng::Object& wall = walls[static_cast<size_t>(nextWallIndex)].require("wall");
    float top = walls[static_cast<size_t>(previousWallIndex)].require("wall").position().y;
    glm::vec3 at = wall.position();
    wall.setPosition({at.x, top + kWallSpacing, at.z});
  };
  lift(leftWalls);
  lift(rightWalls);
  // On the first pass pair 0 goes from -10 to 40, above pair 4 at 30. The mark becomes 20, pair 0
  // is now the top and pair 1 the next to move. Both sides must be lifted before the indices
  // advance, since lift reads them.
  flagPosY += static_cast<int>(kWallSpacing);
  previousWallIndex = nextWallIndex;
  nextWallIndex = (nextWallIndex + 1) % static_cast<int>(kWallPairs);
}

// The cannon that fired jumps 1 to 4 above the one that caught, on its own side.
void BallShootMain::RepositionNextCannon() {
  eng::Object& left = cannon0.require("cannon0");
  eng::Object& right = cannon1.require("cannon1");
  // currentActiveCannon still names the cannon that fired, so cannon1 here means that cannon0
  // caught the ball and becomes the next to fire.
  if (currentActiveCannon == cannon1) {
    currentActiveCannon = cannon0;
    activeCannon0 = true;
    // The new height is measured from the catching cannon, so the targets keep rising: a catch at
    // y = 5 puts the next target between 6 and 9. The x range keeps it right of the centre and 1.5
    // inside the edge.
    right.setPosition(
        {eng::Random::between(1, rightX - kCannonMargin), left.position().y + eng::Random::between(1, 4), 0});
    enableCannon(left, true);
    enableCannon(right, false);
    right.setEulerAngles(defaultCannonRot);
  } else {
    currentActiveCannon = cannon1;
    activeCannon0 = false;
    left.setPosition({eng::Random::between(leftX + kCannonMargin, -1),
                      right.position().y + eng::Random::between(1, 4), 0});
    enableCannon(left, false);
    enableCannon(right, true);
    left.setEulerAngles(defaultCannonRot);
  }
}

void BallShootMain::GameOver() {
  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.gameMenu, false);
  MiniGameFrame::show(frame.exitMenu, false);
  MiniGameFrame::show(frame.gameOverMenu, true);
  if (eng::Text* t = frame.gameOverCoindDispay.get()) t->text = std::to_string(score);
  MiniGameSceneScript::prviUlazUIgru = false;
  storeInt(key::prviUlazStanje, 0);

  // The burst stays where the ball was.
  eng::Object& b = ball.require("ball");
  if (auto* sprite = b.GetComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
  // The first child is the burst. It is detached along with the ball's other children because
  // HideBall deactivates the ball shortly after, and a child still attached would vanish with it.
  if (eng::Object* burst = b.child(0)) burst->SetActive(true);
  while (b.childCount() > 0) b.child(0)->setParent(nullptr, true);

  frame.paceGameOverInterstitial();
}
