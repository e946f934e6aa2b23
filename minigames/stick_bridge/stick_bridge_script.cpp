/*
 * Runs a turn as a chain of states kept in static flags, which the tip and figure scripts read and
 * change too. Physics steps grow the stick, turn it to the horizontal and start the walk; frame
 * updates move the figure and camera. The tip's collisions set isSurvival, on which the camera and
 * the next platform depend. The figure's collisions end the walk or the run. SetUp must have
 * recorded the starting positions and stick length before StartGame puts them back.
 */
#include "minigames/stick_bridge/stick_bridge_script.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/renderer.h"
#include "minigames/frame/camera_follow.h"
#include "minigames/stick_bridge/pop_bonus.h"

using minigames::MiniGameFrame;

namespace {

constexpr double kSetUpDelay = 0.15;
constexpr double kPlayDelay = 0.5;
constexpr float kFirstPlatformX = -3;
constexpr float kFirstPlatformScale = 200;
constexpr float kStickFromFigure = 0.25f;
// Holding for half a second adds 200 to the stick's vertical scale.
constexpr float kGrowPerSecond = 400;  // vertical scale
// The quarter turn from upright to flat takes 90 / 125 = 0.72 seconds, and so does the one from
// flat to hanging.
constexpr float kFallPerSecond = 125;  // degrees, clockwise
constexpr float kFlat = -90, kHanging = -180;
constexpr float kFallingGravity = 2;
constexpr float kWalkSpeed = 3;   // world units a second
constexpr float kSlideSpeed = 5;  // the next platform coming in
// With the default distances of 2 to 4, a platform has 3 to 5 units to slide, which takes 0.6 to 1
// second at kSlideSpeed.
constexpr float kSlideFrom = 7;   // to the right of the platform before it
constexpr double kNextPlatformDelay = 1;
constexpr double kVibrateDelay = 0.65;
// The splash routine ends 0.7 + 0.2 + 0.5 = 1.4 seconds after the fall begins, so the menu opens
// just after it. Change these times together.
constexpr double kMenuDelay = 1.5;
const glm::quat kUpright(1, 0, 0, 0);

// The mark is found by its place among the platform's children, so their order in the scene
// matters.
eng::Object* bonusMarkOf(eng::Object& platform) { return platform.child(1); }

void showBonusMark(eng::Object& platform, bool on) {
  if (eng::Object* mark = bonusMarkOf(platform)) mark->SetActive(on);
}

void setWidth(eng::Object& platform, float width) {
  glm::vec3 s = platform.localScale();
  platform.setLocalScale({width, s.y, s.z});
}

void setStickLength(eng::Object& stick, float length) {
  glm::vec3 s = stick.localScale();
  stick.setLocalScale({s.x, length, s.z});
}

}  // namespace

// The names given to Invoke in this class match entries here and in MakeUses; rename them in all
// three places.
eng::OpTable StickBridgeScript::MakeOps() {
  return {{"StartGame", &StickBridgeScript::StartGame},
          {"ResumeGame", &StickBridgeScript::ResumeGame},
          {"GoHome", &StickBridgeScript::GoHome},
          {"WatchVideo", &StickBridgeScript::WatchVideo},
          {"PlayClickSound", &StickBridgeScript::PlayClickSound},
          {"GameOver", &StickBridgeScript::GameOver},
          {"AddOneScore", &StickBridgeScript::AddOneScore},
          {"AddOneDiamond", &StickBridgeScript::AddOneDiamond},
          {"GameOverDelayed", &StickBridgeScript::GameOverDelayed},
          {"GenerateNextPlatform", &StickBridgeScript::GenerateNextPlatform},
          {"InitStartingPlatforms", &StickBridgeScript::InitStartingPlatforms},
          {"StartGameDelayed", &StickBridgeScript::StartGameDelayed},
          {"Vibrate", &StickBridgeScript::Vibrate},
          {"PlayBonusPoint", &StickBridgeScript::PlayBonusPoint},
          {"CheckIfAlive", &StickBridgeScript::CheckIfAlive},
          {"SndandEff", &StickBridgeScript::SndandEff},
          {"WindDelaySound", &StickBridgeScript::WindDelaySound}};
}

void StickBridgeScript::Awake() {
  MiniGameFrame::show(Pozadina, true);
  frame.requestOrientation();
  // The tip and figure scripts reach the game through Instance, so it is set before any turn can
  // begin.
  Instance = this;
  if (platforms.size() >= 2) {
    _prevPlatform = platforms[0];
    _nextPlatform = platforms[1];
  }
  frame.startMusic();
  frame.startEffects();
}

void StickBridgeScript::Start() { StartRoutine("SetUp", SetUp()); }

// Records the scene as it was laid out, so that StartGame can return to it after any run. The
// start menu is shown after the positions and stick length are stored, because a start needs them.
eng::Routine StickBridgeScript::SetUp() {
  co_await eng::Seconds(kSetUpDelay);
  MiniGameFrame::show(Pozadina, false);
  eng::Object& figure = player.require("player");
  playerRB = &figure.RequireComponent<eng::Rigidbody2D>();
  // Without gravity the figure keeps its height even while it walks over a gap; figureFalls turns
  // gravity on.
  playerRB->setGravityScale(0);
  camStartPos = gameObject().position();
  playerStartPos = figure.position();
  startStickSize = stick.require("stick").localScale().y;
  rotateStick = isSurvival = isDead = movePlayer = false;
  // With the camera at x 0 and the figure at -3 the offset is 3, and walk() adds it to the
  // figure's x to place the camera.
  playerCamXoffset = camStartPos.x - playerStartPos.x;
  playerAnimator = figure.GetComponent<eng::Animator>();
  if (eng::Animator* walk = playerAnimator.get()) walk->setEnabled(false);
  frame.showStartMenu();
  score = diamonds = 0;
  showScores();
  frame.readInterstCounter();
}

void StickBridgeScript::showScores() {
  if (eng::Text* t = frame.scoreDisplay.get()) t->text = std::to_string(score);
}

// Serves a first start and a restart alike, so it puts back whatever a run changes: gravity,
// positions, rotation, flags, score and platforms.
void StickBridgeScript::StartGame() {
  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.gameMenu, true);
  MiniGameFrame::show(frame.gameOverMenu, false);
  MiniGameFrame::show(frame.exitMenu, false);
  // RepositionStick is static and reaches the scene through these copies, so they are set before
  // it is called below.
  s_stick = stick;
  s_player = player;
  playerRB.require("playerRB").setGravityScale(0);

  gameObject().setPosition(camStartPos);
  eng::Object& figure = player.require("player");
  figure.setPosition(playerStartPos);
  figure.setLocalRotation(kUpright);
  stickInDeadPos = rotateStick = isSurvival = isDead = movePlayer = playerRotated = moveCam = false;
  stickSize = 0;
  activePlatformId = 0;
  score = diamonds = 0;
  showScores();

  // Hidden here and shown again below, so that both are enabled anew even when they still show
  // from the last run.
  MiniGameFrame::show(Resurection, false);
  MiniGameFrame::show(Oblaci, false);
  // Touches do nothing to the stick until this sets gameOn half a second later.
  Invoke("StartGameDelayed", kPlayDelay);
  if (eng::Animator* walk = playerAnimator.get()) walk->setEnabled(false);

  InitStartingPlatforms();
  RepositionStick();
  MiniGameFrame::show(Oblaci, true);
  MiniGameFrame::show(Resurection, true);
  frame.playEffect(ressurSnd);

  MiniGameFrame::showBanner();
  frame.sendOpeningEvent();
}

// The first platform is wide and under the figure; the second a random
// width and distance to its right.
void StickBridgeScript::InitStartingPlatforms() {
  // Platforms left showing by an earlier run are hidden first; the two used at the start are then
  // shown again.
  for (auto& p : platforms) MiniGameFrame::show(p, false);
  if (platforms.size() < 2) return;
  eng::Object& first = platforms[0].require("platforms");
  eng::Object& second = platforms[1].require("platforms");
  _prevPlatform = &first;
  eng::Object& s = stick.require("stick");
  setStickLength(s, startStickSize);
  s.setLocalRotation(kUpright);
  first.SetActive(true);
  first.setLocalPosition({kFirstPlatformX, platformYpos, 0});
  setWidth(first, kFirstPlatformScale);
  _nextPlatform = &second;
  second.SetActive(true);
  setWidth(second, eng::Random::between(minPlatformScale, maxPlatformScale));
  // With the default distances the second platform lands between -3 + 2 = -1 and -3 + 4 = 1, in
  // local units.
  float x = first.localPosition().x + eng::Random::between(minXplatformDistance, maxXplatformDistance);
  second.setLocalPosition({x, platformYpos, 0});
  showBonusMark(second, true);
  // Index 1 is the platform last brought in, so GenerateNextPlatform continues from there, while
  // activePlatformId starts at 0, under the figure.
  platformCtrl = 1;
}

// Stands the stick, at its starting length, just to the right of wherever the figure now is. The
// figure script calls it on reaching a platform's end, which readies the next turn; without a
// stick or a figure it does nothing.
void StickBridgeScript::RepositionStick() {
  eng::Object* s = s_stick.get();
  eng::Object* figure = s_player.get();
  if (!s || !figure) return;
  glm::vec3 at = figure->position();
  s->setPosition({at.x + kStickFromFigure, at.y, 0});
  setStickLength(*s, startStickSize);
  s->setLocalRotation(kUpright);
}

void StickBridgeScript::FixedUpdate() {
  // Tells Update that this frame's touches were already taken by a physics step. A press in a
  // frame without a step is kept in pendingDown_ and used by the next step.
  steppedFrame_ = eng::Time::frameCount();
  bool down = pendingDown_ || MiniGameFrame::touchDown();
  bool up = pendingUp_ || MiniGameFrame::touchUp();
  // Cleared even while the game is off, so that a touch from before the start cannot act later.
  pendingDown_ = pendingUp_ = false;
  if (gameOn) growOrDrop(down, MiniGameFrame::touchHeld(), up);
}

// Picks one of three phases from the flags: upright and growing, falling to flat, or swinging down
// to hanging after a death. While the figure walks over the stick none applies and the stick lies
// still.
void StickBridgeScript::growOrDrop(bool down, bool held, bool up) {
  eng::Object& s = stick.require("stick");
  if (!rotateStick && !movePlayer && !isDead) {
    if (down) {
      stickSize = startStickSize;
      // Each turn starts as a miss until the tip touches a platform or its bonus mark.
      isSurvival = false;
      // Growth needs a press taken in this phase; a finger still held from a tap during the walk
      // does not lengthen the stick.
      incStick = true;
    } else if (held && incStick) {
      stickSize += kGrowPerSecond * eng::Time::deltaTime();
      setStickLength(s, stickSize);
    } else if (up && s.localScale().y > startStickSize) {
      // A release before the stick has grown drops nothing, and the next press starts again from
      // the starting length.
      letGo();
    }
  } else if (rotateStick && !movePlayer && !isDead) {
    turnStick(kFallPerSecond * eng::Time::deltaTime());
    // The turn may pass the mark by part of a step. With steps of 0.02 seconds the angle changes
    // by 2.5 degrees: step 36 reaches -90, which is not below it, step 37 gives -92.5, and lieFlat
    // sets it back to -90.
    if (rotCtrl < kFlat) lieFlat();
  } else if (isDead && !stickInDeadPos) {
    turnStick(kFallPerSecond * eng::Time::deltaTime());
    if (rotCtrl < kHanging) {
      s.setLocalEulerAngles({0, 0, kHanging});
      stickInDeadPos = true;
    }
  }
}

void StickBridgeScript::turnStick(float degrees) {
  // The angle is counted here and not read back from the object, so the comparisons with -90 and
  // -180 do not depend on how a rotation is reported.
  rotCtrl -= degrees;
  stick.require("stick").setLocalEulerAngles({0, 0, rotCtrl});
}

void StickBridgeScript::letGo() {
  rotateStick = true;
  rotCtrl = 0;
  if (!platforms.empty()) {
    if (eng::Object* standing = platforms[static_cast<size_t>(activePlatformId)].get())
      showBonusMark(*standing, false);
    // Moves on to the platform the stick is aimed at. With three platforms the index runs 0, 1, 2,
    // 0.
    activePlatformId = (activePlatformId + 1) % static_cast<int>(platforms.size());
  }
  // The tip script hides the tip after a hit it reacts to, so the tip is shown again for each drop
  // or it would meet nothing.
  if (eng::Object* tip = stick.require("stick").child(0)) tip->SetActive(true);
  frame.playEffect(stickFalling);
  incStick = false;
}

// Ends the fall and starts the walk whether or not the tip landed; the outcome is settled in
// CheckIfAlive and, for a miss, when the figure reaches the tip.
void StickBridgeScript::lieFlat() {
  stick.require("stick").setLocalEulerAngles({0, 0, kFlat});
  rotateStick = false;
  movePlayer = true;
  if (eng::Animator* walk = playerAnimator.get()) walk->setEnabled(true);
  // Lets a later death swing the stick on from -90 to -180.
  stickInDeadPos = false;
  // Drops a request still waiting from before, so that one landing does not bring in two
  // platforms.
  CancelInvoke("GenerateNextPlatform");
  Invoke("GenerateNextPlatform", kNextPlatformDelay);
  StartRoutine("CheckIfAlive", CheckIfAlive());
}

// By the end of the frame the tip has met whatever it landed on.
eng::Routine StickBridgeScript::CheckIfAlive() {
  co_await eng::EndOfFrame();
  // After a miss the camera stays where it is while the figure walks on to its fall.
  moveCam = isSurvival;
  if (isSurvival) frame.playEffect(stickFallen);
}

void StickBridgeScript::Update() {
  // Stands before the gameOn test so that the back key is heard in the menus too.
  frame.checkBackKey();
  if (!gameOn) return;
  if (steppedFrame_ != eng::Time::frameCount()) {
    // Added to what is already waiting, so several frames without a step cannot lose a touch.
    pendingDown_ = pendingDown_ || MiniGameFrame::touchDown();
    pendingUp_ = pendingUp_ || MiniGameFrame::touchUp();
  }
  if (movePlayer && !isDead) walk();
}

// A tap while walking turns the figure upside down under the stick, or back.
void StickBridgeScript::walk() {
  eng::Object& figure = player.require("player");
  if (MiniGameFrame::touchDown()) {
    figure.setLocalEulerAngles(playerRotated ? glm::vec3(0) : glm::vec3(180, 0, 0));
    playerRotated = !playerRotated;
  }
  figure.setPosition(figure.position() + glm::vec3(kWalkSpeed * eng::Time::deltaTime(), 0, 0));
  if (eng::AudioSource* steps = audsrc.get(); steps && !steps->isPlaying()) steps->play();
  if (moveCam) {
    glm::vec3 cam = gameObject().position();
    // The camera follows in x alone and keeps its own height and depth.
    gameObject().setPosition({figure.position().x + playerCamXoffset, cam.y, cam.z});
  }
  stickSize = startStickSize;
}

// Over a platform the figure stands upright whatever the taps said.
void StickBridgeScript::LateUpdate() {
  // Runs after Update has handled the frame's tap, so a flip made over a platform is undone in the
  // same frame. The test compares the boxes of the drawn pictures, not the colliders, and looks at
  // the two current platforms.
  if (!gameOn) return;
  eng::Object* figure = player.get();
  auto* picture = figure ? figure->GetComponent<eng::SpriteRenderer>() : nullptr;
  if (!picture) return;
  eng::Bounds at = picture->bounds();
  for (const auto& p : {_prevPlatform, _nextPlatform}) {
    eng::Object* platform = p.get();
    auto* floor = platform ? platform->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (floor && floor->visible() && at.intersects(floor->bounds())) {
      figure->setLocalRotation(kUpright);
      return;
    }
  }
}

// Reuses the platforms in a ring, and brings none in after a miss. With three platforms and
// platformCtrl at 1, platform 1 becomes the previous one and platform 2 slides in; the turn after,
// platform 0 comes back.
void StickBridgeScript::GenerateNextPlatform() {
  if (!isSurvival || platforms.empty()) return;
  eng::Ref<eng::Object> previous = platforms[static_cast<size_t>(platformCtrl)];
  platformCtrl = (platformCtrl + 1) % static_cast<int>(platforms.size());
  StartRoutine("MoveInNextPlatform",
               MoveInNextPlatform(platforms[static_cast<size_t>(platformCtrl)], previous));
}

// The next platform appears well to the right and slides in to a random distance.
eng::Routine StickBridgeScript::MoveInNextPlatform(eng::Ref<eng::Object> nextPlatform,
                                                   eng::Ref<eng::Object> previousPlatform) {
  eng::Object& next = nextPlatform.require("nextPlatform");
  eng::Object& prev = previousPlatform.require("previousPlatform");
  _nextPlatform = nextPlatform;
  _prevPlatform = previousPlatform;
  next.SetActive(true);
  showBonusMark(next, true);
  // Height and depth come from the second platform; the width is rolled anew, which also narrows
  // the wide first platform when its turn comes round.
  glm::vec3 model = platforms[1].require("platforms").localScale();
  next.setLocalScale({eng::Random::between(minPlatformScale, maxPlatformScale), model.y, model.z});
  next.setPosition(prev.position() + glm::vec3(kSlideFrom, 0, 0));
  glm::vec3 at = next.localPosition();
  float finalX = prev.localPosition().x + eng::Random::between(minXplatformDistance, maxXplatformDistance);
  while (nextPlatform && nextPlatform->localPosition().x > finalX) {
    glm::vec3 now = nextPlatform->localPosition();
    // Stops exactly at finalX, which ends the loop: from 2.05 with a step of 0.1 and a goal of 2,
    // x becomes 2 and not 1.95.
    float x = std::max(now.x - kSlideSpeed * eng::Time::deltaTime(), finalX);
    nextPlatform->setLocalPosition({x, at.y, at.z});
    co_await eng::NextFrame();
  }
}

void StickBridgeScript::AddOneScore() {
  ++score;
  showScores();
}

// Sets the end of the run going on timers: the vibration at 0.65 seconds, the splash sound at 0.7,
// its particles at 0.9 and the menu at 1.5.
void StickBridgeScript::GameOver() {
  frame.playEffect(frame.gameOverSound);
  Invoke("Vibrate", kVibrateDelay);
  StartRoutine("SndandEff", SndandEff());
  Invoke("GameOverDelayed", kMenuDelay);
  frame.paceGameOverInterstitial();
}

// Called by the tip after a miss and by the figure script for an upside-down arrival. Both test
// isDead first, so setting it here keeps one fall from ending the run twice. gameOn stays on until
// the menu opens, which gives the stick time to swing down.
void StickBridgeScript::figureFalls() {
  movePlayer = false;
  moveCam = false;
  isDead = true;
  playerRB.require("playerRB").setGravityScale(kFallingGravity);
  GameOver();
}

void StickBridgeScript::Vibrate() { CameraFollow::vibrate(); }

// The splash where the figure went into the water.
eng::Routine StickBridgeScript::SndandEff() {
  co_await eng::Seconds(0.7);
  eng::ParticleSystem& splash = waterParticle.require("waterParticle");
  // The place is read after the wait, when the figure has already dropped, and not where the fall
  // began.
  splash.gameObject().setPosition(player.require("player").position());
  frame.playEffect(dropIntheWater);
  co_await eng::Seconds(0.2);
  // The particle system may have gone during the wait, so it is tested again after each one.
  if (!waterParticle) co_return;
  waterParticle->setEmissionEnabled(true);
  waterParticle->emit(brojka);
  co_await eng::Seconds(0.5);
  if (waterParticle) waterParticle->setEmissionEnabled(false);
}

void StickBridgeScript::GameOverDelayed() {
  eng::Rigidbody2D& body = playerRB.require("playerRB");
  body.setGravityScale(0);
  // Taking gravity away alone would leave the figure drifting down at the speed it had reached.
  body.setVelocity({0, 0});
  gameOn = false;
  MiniGameFrame::show(frame.startMenu, false);
  MiniGameFrame::show(frame.exitMenu, false);
  MiniGameFrame::show(frame.gameMenu, false);
  MiniGameFrame::show(frame.gameOverMenu, true);
  if (eng::Text* t = frame.gameOverCoindDispay.get()) t->text = std::to_string(score);
  frame.startWindDelaySound();
}

void StickBridgeScript::ActivateBonusEffect(glm::vec3 pos) {
  StartRoutine("_ActivateBonusEffect", _ActivateBonusEffect(pos));
}

eng::Routine StickBridgeScript::_ActivateBonusEffect(glm::vec3 pos) {
  co_await StartRoutine(minigames::popUp(bonus, pos));
  co_await eng::EndOfFrame();
  // Hidden and not destroyed, because the same object serves the next bonus.
  MiniGameFrame::show(bonus, false);
}
