/*
 * Moves the snake's head, wears blocks down and changes the body's length. Update has two states:
 * while moveUp is true the head climbs and steers, otherwise it ticks against goToDestroy. The
 * trigger callbacks choose the state, and breaking a block returns to climbing and asks the
 * camera's controller for the next row. The container's child order is the snake itself, head
 * first and tail last, and the body's length is simply its child count. Start must run before
 * StartGame, because grow needs the container stored there.
 */
#include "minigames/snake/snake_control.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/camera.h"
#include "engine/random.h"
#include "minigames/frame/mini_game_frame.h"
#include "minigames/snake/snake_cam_control.h"

using minigames::MiniGameFrame;

namespace {

constexpr float kStartSpeed = 0.05f;  // climb a frame
// Added on each climbing frame, so going from 0.05 to the top speed of 0.2 takes 1500 of them;
// frames spent on a block add nothing.
constexpr float kSpeedGain = 0.0001f;
constexpr float kTopSpeed = 0.2f;
constexpr int kFramesPerTick = 3;
constexpr int kStartSegments = 4;
constexpr float kEdgeMargin = 0.5f;
constexpr double kEffectSeconds = 0.4;
constexpr char kBlockTag[] = "hehe";
constexpr char kBallTag[] = "Ball";
constexpr char kDiamond[] = "Diamond";

// A block's or a ball's number is its name; anything else is no number.
std::optional<int> numberIn(const std::string& name) {
  int v = 0;
  auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), v);
  // from_chars stops at the first character that does not fit, so the end is checked too: "12"
  // gives 12, while "12a", "Diamond" and an empty name give no number.
  if (err != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return v;
}

glm::vec3 touchWorldPoint() {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) throw eng::MissingReference("no main camera to steer with");
  // The 10 is the distance in front of the camera; steer uses only the x of the result.
  return cam->screenToWorldPoint(glm::vec3(eng::Input::pointerPosition(), 10.f));
}

}  // namespace

eng::OpTable SnakeControl::MakeOps() {
  return {{"StartGame", &SnakeControl::StartGame},
          {"turnOffParticleCircle", &SnakeControl::turnOffParticleCircle},
          {"turnOffParticleDiamond", &SnakeControl::turnOffParticleDiamond}};
}

void SnakeControl::Start() {
  eng::Object& head = gameObject();
  eng::Object* container = head.parent();
  if (!container) throw eng::MissingReference("the snake's head has no container");
  // The scene's placeholder segment gives the spacing, then goes.
  if (eng::Object* placeholder = container->child(1)) {
    // Measured before the placeholder is destroyed. Each FollowParent reads this static spacing in
    // its Update.
    offset = glm::length(placeholder->position() - head.position());
    eng::Destroy(placeholder);
  }
  eng::Camera* cam = eng::Camera::main();
  if (!cam) throw eng::MissingReference("no main camera for the snake");
  float midHeight = static_cast<float>(cam->pixelHeight()) / 2;
  float depth = head.position().z - cam->gameObject().position().z;
  // Edges at -3 and 3 give limits of -2.5 and 2.5. They are measured once, here.
  playerLeftClampX = cam->screenToWorldPoint({0, midHeight, depth}).x + kEdgeMargin;
  playerRightClampX =
      cam->screenToWorldPoint({static_cast<float>(cam->pixelWidth()), midHeight, depth}).x - kEdgeMargin;
  posy = head.position().y;
  parent = container;
  speed = kStartSpeed;
  MiniGameFrame::show(circleParticle, false);
  MiniGameFrame::show(diamondParticle, false);
}

void SnakeControl::StartGame() {
  // Adds to what is there rather than setting a length. A snake revived as a bare head ends up
  // with five children again.
  grow(kStartSegments);
  // posy is left alone, and the next running Update writes it back as the height, so a revived
  // snake goes on from where it stopped.
  gameObject().setPosition({0, playerY, 0});
  goToDestroy = nullptr;
  moveUp = true;
  speed = kStartSpeed;
}

// New segments join the tail; each takes its place behind its leader from its first frame.
void SnakeControl::grow(int segments) {
  eng::Object& container = parent.require("parent");
  for (int i = 0; i < segments; ++i) {
    eng::Object* segment = eng::Instantiate(bodyPrefab);
    if (!segment) throw eng::MissingReference("no segment template " + bodyPrefab);
    // Joining as the last child matters: FollowParent takes the sibling just before it as its
    // leader.
    segment->setParent(&container, true);
    segment->setLocalRotation(glm::quat(1, 0, 0, 0));
    segment->setLocalScale(gameObject().localScale());
  }
}

void SnakeControl::Update() {
  if (!SnakeCamControl::gameOn) return;
  eng::Object& container = parent.require("parent");
  // The count includes the head, so a head with four segments shows 5.
  if (eng::TextMesh* lives = SnakeCamControl::s_lifesDisplay.get())
    lives->setText(std::to_string(container.childCount()));
  if (moveUp) {
    // The gain is per frame and not scaled by the frame's time, unlike the steering.
    speed = std::clamp(speed + kSpeedGain, 0.f, kTopSpeed);
    posy += speed;
    steer();
  } else if (goToDestroy && ++frameCounter >= kFramesPerTick) {
    tick();
  }
  glm::vec3 at = gameObject().position();
  // The height comes from posy alone, so changes elsewhere to the head's y do not last. The
  // sideways limits also hold while a block stops the snake.
  gameObject().setPosition({std::clamp(at.x, playerLeftClampX, playerRightClampX), posy, 0});
}

// From the frame after the finger went down, the head eases toward it sideways.
void SnakeControl::steer() {
  if (!MiniGameFrame::touchHeld() || MiniGameFrame::touchDown()) return;
  glm::vec3 at = gameObject().position();
  // The share of the remaining gap covered this frame: at a speed of 10 and a 0.02 s frame, a
  // fifth. The limit of 1 keeps a frame longer than 0.1 s from carrying the head past the finger.
  float t = std::clamp(playeryerSpeed * eng::Time::deltaTime(), 0.f, 1.f);
  at.x += (touchWorldPoint().x - at.x) * t;
  gameObject().setPosition(at);
}

// One point off the block, and the tail segment with it; the head alone ends the run.
void SnakeControl::tick() {
  frameCounter = 0;
  ++numberOfHits;
  // A block of 3 met by a head with four segments goes 2, 1, 0 and leaves one segment. A block of
  // 7 takes all four, and the fifth tick finds the head alone with 2 still on the block.
  int left = blockValue - numberOfHits;
  eng::Object* block = goToDestroy.get();
  if (eng::TextMesh* t = blockText.get()) t->setText(std::to_string(left));
  // Keeps the points left in the name, so a block left at 4 and touched again resumes from 4.
  if (block) block->setName(std::to_string(left));
  if (eng::ParticleSystem* burst = killEffect.get()) burst->emit(eng::Random::intInclusive(20, 34));
  eng::Object& container = parent.require("parent");
  SnakeCamControl& game = levelGenerator.require("levelGenerator");
  if (container.childCount() >= 2) {
    game.PlayObstacleHit();
    // Taking the last child leaves every other segment's leader in place.
    eng::Destroy(container.child(container.childCount() - 1));
  } else {
    moveUp = false;
    if (eng::TextMesh* lives = SnakeCamControl::s_lifesDisplay.get()) lives->setText("0");
    SnakeCamControl::Instance.require("SnakeCamControl").GameOver();
  }
  if (left == 0 && block) breakBlock(*block);
}

// The row lets the snake through, and the next row is placed above.
void SnakeControl::breakBlock(eng::Object& block) {
  moveUp = true;
  // The neighbours' colliders go too, or the head would be stopped by the blocks beside the gap.
  // PositionBlockGroup enables them when the row is used again.
  if (eng::Object* row = block.parent())
    for (eng::Object* b : row->children())
      if (auto* box = b->GetComponent<eng::Collider2D>()) box->setEnabled(false);
  block.SetActive(false);
  SnakeCamControl& game = levelGenerator.require("levelGenerator");
  game.ObstaclePassed();
  game.AddOneScore();
  game.PositionBlockGroup();
}

void SnakeControl::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::Object& o = other.gameObject();
  if (o.compareTag(kBlockTag)) {
    std::optional<int> value = numberIn(o.name());
    if (!value) return;
    frameCounter = 0;
    // Remembers the row's height for OnTriggerExit2D to compare with.
    yPosOfCollObj = o.position().y;
    moveUp = false;
    blockValue = *value;
    blockText = o.child(0) ? o.child(0)->GetComponent<eng::TextMesh>() : nullptr;
    numberOfHits = 0;
    // Touching another block replaces the target and restarts the count of hits, so only the
    // latest block is worn down.
    goToDestroy = &o;
  } else if (o.name() == kDiamond) {
    // The name is tested before the ball tag, because diamonds are made from the same pool of
    // balls and their name holds no number.
    o.SetActive(false);
    restart(diamondParticle, "turnOffParticleDiamond");
  } else if (o.compareTag(kBallTag)) {
    std::optional<int> segments = numberIn(o.name());
    if (!segments) return;
    SnakeCamControl& game = levelGenerator.require("levelGenerator");
    // One point whatever the ball's number; the number only sets how many segments are added.
    game.AddOneScore();
    restart(circleParticle, "turnOffParticleCircle");
    grow(*segments);
    game.PlayLivesCollected();
    o.SetActive(false);
  }
}

void SnakeControl::OnTriggerExit2D(eng::Collider2D& other) {
  eng::Object& o = other.gameObject();
  // Blocks of one row share a height, so sliding from one to its neighbour does not restart the
  // climb. Leaving a block at a different height does.
  if (o.compareTag(kBlockTag) && o.position().y != yPosOfCollObj) moveUp = true;
}

// The effect starts again, and goes out once it has played.
void SnakeControl::restart(const eng::Ref<eng::Object>& effect, const char* turnOff) {
  MiniGameFrame::show(effect, false);
  MiniGameFrame::show(effect, true);
  // Drops the earlier timer: with a second ball eaten 0.3 s after the first, it would put out the
  // new effect after only 0.1 s.
  CancelInvoke(turnOff);
  Invoke(turnOff, kEffectSeconds);
}

void SnakeControl::turnOffParticleCircle() {
  eng::Log::info("Ovde gasi particle");
  MiniGameFrame::show(circleParticle, false);
}

void SnakeControl::turnOffParticleDiamond() {
  eng::Log::info("Ovde gasi particle");
  MiniGameFrame::show(diamondParticle, false);
}
