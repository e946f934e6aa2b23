// The side-scrolling runner, scene 5, in landscape: two ground pieces 115
// long, the block, a pool of obstacles at the scene's root, and the camera
// with the controller, the camera helper, the trigger zone behind the block,
// the solid collider far behind it, the place of the next obstacle, and a
// deadly strip below the view for a block that runs off the ground.
#include <string>
#include <vector>

#include "content/minigames/frame_menus.h"
#include "content/minigames/scene_parts.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/rigidbody2d.h"
#include "minigames/block_runner/block_runner_main.h"
#include "minigames/block_runner/block_runner_player.h"
#include "minigames/block_runner/obstacle_rotate.h"
#include "minigames/frame/camera_follow.h"

namespace content {

namespace {

// A view 13 units high shows the block, 7 behind the camera, on a 4:3
// screen too.
constexpr float kViewHalfHeight = 6.5f;
constexpr float kGroundY = -3.5f;  // the pieces' centre: their top is at -3
constexpr glm::vec2 kGroundSize{115, 1};
constexpr float kMarkEvery = 5;  // posts along the ground, so the run shows
constexpr glm::vec3 kBlockStart{-7, -2.5f, 0};
// A jump of about 3.8 high and 10 long at the run's pace.
constexpr float kBlockGravity = 3;

// On the camera: the zone 1.5 behind the block, clear of the ground, and
// the solid collider far behind; the next obstacle 14 ahead, out of view.
struct CameraLayout {
  glm::vec2 zoneOffset{-8.5f, 0.5f};
  glm::vec2 zoneSize{0.5f, 6};
  glm::vec2 solidOffset{-14, 0.5f};
  glm::vec2 solidSize{0.5f, 6};
  glm::vec3 nextObstacle{14, 0, 10};
  float deathBelow = kViewHalfHeight + 2;
};
constexpr CameraLayout kCamera;

namespace colour {
const eng::Color sky{0.28f, 0.5f, 0.8f, 1};
const eng::Color sun{1.f, 0.9f, 0.45f, 1};
const eng::Color ground{0.36f, 0.6f, 0.26f, 1};
const eng::Color post{0.28f, 0.45f, 0.2f, 1};
const eng::Color earth{0.45f, 0.33f, 0.2f, 1};
const eng::Color block{0.16f, 0.3f, 0.75f, 1};
const eng::Color dust{0.85f, 0.82f, 0.7f, 0.8f};
const eng::Color burst{1.f, 0.8f, 0.3f, 1};
const eng::Color death{0.86f, 0.2f, 0.22f, 1};
const eng::Color pillar{0.5f, 0.5f, 0.56f, 1};
}  // namespace colour

using minigames::part;
using minigames::sprite;

constexpr minigames::ClipRow kJump{"rn_jump", 0.3}, kLanding{"rn_landing", 0.2}, kDeath{"rn_death", 0.9};

// The obstacles, each placed with its root at the camera's height, 4 above
// the ground's top. A part named "Death" kills; "Pilar" is stood on. The
// moving parts hang under "Mover", which the movement clips move; the
// "Gate" stands left of every part, so the zone always meets it first.
enum class Move { None, LeftRight, UpDown, LeftRightInMiddle, UpDownWholeScreen };
struct ObstaclePart {
  const char* name;
  glm::vec2 at;
  glm::vec2 size;
  bool spins = false;
};
struct ObstacleLayout {
  const char* name;
  Move move;
  float gateX;
  std::vector<ObstaclePart> parts;
};
const std::vector<ObstacleLayout> kObstacles{
    // A saw turning on the ground.
    {.name = "Obstacle1",
     .move = Move::None,
     .gateX = -1.5f,
     .parts = {{.name = "Death", .at = {0, -3}, .size = {1.4f, 1.4f}, .spins = true}}},
    // A spike sliding to and fro.
    {.name = "Obstacle2",
     .move = Move::LeftRight,
     .gateX = -2.7f,
     .parts = {{.name = "Death", .at = {0, -3.6f}, .size = {1.4f, 0.8f}}}},
    // A crusher going up and down: run under it or jump it while it is low.
    {.name = "Obstacle3",
     .move = Move::UpDown,
     .gateX = -1.1f,
     .parts = {{.name = "Death", .at = {0, -3.4f}, .size = {1.2f, 1.2f}}}},
    // A saw floating at jump height: keep your feet on the ground.
    {.name = "Obstacle4",
     .move = Move::LeftRightInMiddle,
     .gateX = -3.8f,
     .parts = {{.name = "Death", .at = {0, -1.6f}, .size = {1, 1}, .spins = true}}},
    // A bar sweeping the whole height.
    {.name = "Obstacle5",
     .move = Move::UpDownWholeScreen,
     .gateX = -0.8f,
     .parts = {{.name = "Death", .at = {0, -3}, .size = {0.6f, 2}}}},
    // A pillar to stand on, spikes before and behind it.
    {.name = "Pilar",
     .move = Move::None,
     .gateX = -3.7f,
     .parts = {{.name = "Death", .at = {-2.4f, -3.7f}, .size = {1.6f, 0.6f}},
               {.name = "Pilar", .at = {0, -3.2f}, .size = {2.2f, 1.6f}},
               {.name = "Death", .at = {3.6f, -3.7f}, .size = {3, 0.6f}}}},
};
constexpr glm::vec2 kGateSize{0.3f, 7.6f};

// The four movement clips, looping, each moving "Mover" from its rest.
struct MoveClip {
  const char* state;
  float seconds;
  glm::vec3 reach;  // the far end of the way
};
const MoveClip kMoveClips[] = {
    {.state = "ObstacleMoveLeftRight", .seconds = 2, .reach = {1.5f, 0, 0}},
    {.state = "ObstacleMoveUpDown", .seconds = 2.4f, .reach = {0, 3.5f, 0}},
    {.state = "ObstacleMoveLeftRightInMiddle", .seconds = 2.4f, .reach = {2.5f, 0, 0}},
    {.state = "ObstacleMoveUpDownWholeScreen", .seconds = 3.2f, .reach = {0, 8, 0}},
};

eng::BoxCollider2D* box(eng::Object* o, glm::vec2 size, glm::vec2 offset = {0, 0}) {
  auto* b = o->AddComponent<eng::BoxCollider2D>();
  b->setSize(size);
  b->setOffset(offset);
  return b;
}

eng::Object* buildGround(int n) {
  float x = BlockRunnerMain::kGroundSpacing * static_cast<float>(n);
  eng::Object* ground = part("Ground" + std::to_string(n), nullptr, {x, kGroundY, 0});
  sprite(ground, "ground", kGroundSize, colour::ground);
  box(ground, kGroundSize);
  sprite(part("Earth", ground, {0, -2.5f, 0.1f}), "earth", {kGroundSize.x, 4}, colour::earth);
  for (float at = -kGroundSize.x / 2 + kMarkEvery / 2; at < kGroundSize.x / 2; at += kMarkEvery)
    sprite(part("Post", ground, {at, 0.15f, 0}), "post", {0.25f, 0.5f}, colour::post);
  return ground;
}

eng::Object* buildBlock() {
  eng::Object* block = part("Block", nullptr, kBlockStart);
  sprite(block, "block", {1, 1}, colour::block, eng::PartKind::Metal);
  auto* body = block->AddComponent<eng::Rigidbody2D>();
  body->setMass(1);
  body->setGravityScale(kBlockGravity);
  box(block, {1, 1});
  block->AddComponent<BlockRunnerPlayer>();
  eng::Object* dust = part("MoveParticles", block, {-0.7f, -0.35f, 0});
  sprite(dust, "dust", {0.35f, 0.3f}, colour::dust, eng::PartKind::Smoke);
  eng::Object* burst = part("DeathParticles", block, {0, 0, 0});
  sprite(burst, "burst", {1.8f, 1.8f}, colour::burst, eng::PartKind::Flash);
  burst->AddComponent<eng::ParticleSystem>()->setPlayOnAwake(true);
  burst->SetActive(false);
  return block;
}

std::shared_ptr<eng::AnimationClip> moveClip(const MoveClip& m) {
  auto clip = std::make_shared<eng::AnimationClip>(m.state, m.seconds, eng::WrapMode::Loop);
  clip->position("Mover", {{0, {0, 0, 0}}, {m.seconds / 2, m.reach}, {m.seconds, {0, 0, 0}}});
  return clip;
}

eng::Object* buildObstacle(const ObstacleLayout& layout) {
  eng::Object* root = eng::CreateObject(layout.name);
  auto* animator = root->AddComponent<eng::Animator>();
  for (const MoveClip& m : kMoveClips) animator->addState(m.state, moveClip(m), 1, true);
  auto* obstacle = root->AddComponent<ObstacleRotate>();
  obstacle->moveLeftRight = layout.move == Move::LeftRight;
  obstacle->moveUpDown = layout.move == Move::UpDown;
  obstacle->moveLeftRightInMiddle = layout.move == Move::LeftRightInMiddle;
  obstacle->moveUpDownWholeScreen = layout.move == Move::UpDownWholeScreen;

  box(part("Gate", root, {layout.gateX, 0, 0}), kGateSize)->setTrigger(true);
  eng::Object* mover = part("Mover", root, {0, 0, 0});
  for (const ObstaclePart& p : layout.parts) {
    bool standable = std::string(p.name) == "Pilar";
    eng::Object* piece = part(p.name, standable ? root : mover, p.at);
    sprite(piece, p.name, p.size, standable ? colour::pillar : colour::death,
           p.spins ? eng::PartKind::Flash : eng::PartKind::Plain);
    box(piece, p.size);
    if (p.spins) obstacle->rotatingTransform = piece;
  }
  root->SetActive(false);
  return root;
}

eng::Object* buildRunnerCamera(BlockRunnerMain*& game) {
  eng::Object* cam = minigames::buildCamera(kViewHalfHeight, colour::sky);
  game = cam->AddComponent<BlockRunnerMain>();
  auto* follow = cam->AddComponent<CameraFollow>();  // after the controller: its shake shows over the run
  follow->player = cam;        // the controller moves the camera; the helper only shakes it
  follow->stickBridge = true;  // it starts at the height it runs at, where the first obstacle is placed
  box(cam, kCamera.zoneSize, kCamera.zoneOffset)->setTrigger(true);
  box(cam, kCamera.solidSize, kCamera.solidOffset);
  sprite(part("Backdrop", cam, {-4.5f, 4.2f, 30}), "sun", {2.4f, 2.4f}, colour::sun, eng::PartKind::Round);
  part("NextObstaclePos", cam, kCamera.nextObstacle);
  // Below the view, so a block that runs off the ground ends the run.
  box(part("Death", cam, {0, -kCamera.deathBelow, 10}), {60, 1});
  return cam;
}

eng::Text* gemCounter(eng::Object* panel) {
  ui::label("txt_gems_label", panel, {0, 0}, {280, 60}, "GEMS", 36);
  eng::Text* gems = ui::label("txt_gems", panel, {0, 0}, {280, 110}, "0", 80);
  for (auto [name, y] : {std::pair{"txt_gems_label", -70.f}, std::pair{"txt_gems", -150.f}}) {
    auto* rt = panel->findChild(name)->GetComponent<eng::RectTransform>();
    rt->setAnchors({0.88f, 1}, {0.88f, 1});
    rt->setAnchoredPosition({0, y});
  }
  return gems;
}

void buildBlockRunner() {
  minigames::buildAdManager();
  BlockRunnerMain* game = nullptr;
  eng::Object* cam = buildRunnerCamera(game);
  minigames::buildFrameSounds(cam, game->frame);
  auto& audio = eng::E().need<eng::AudioModule>();
  game->jumpSound = audio.clip(kJump.clip);
  game->groundLandingSound = audio.clip(kLanding.clip);
  game->deathAudio = audio.clip(kDeath.clip);

  game->grounds = {buildGround(0), buildGround(1)};
  game->player = buildBlock();
  for (const ObstacleLayout& layout : kObstacles) game->obstacles.emplace_back(buildObstacle(layout));

  minigames::buildFrameMenus(*game, game->frame,
                             {.title = "BLOCK RUNNER",
                              .help = "The block runs by itself. Tap anywhere to jump over the red hazards; "
                                      "grey pillars can be stood on.",
                              .playAgainOp = "Replay",
                              .videoOffer = true});
  game->gemDisplay = gemCounter(game->frame.gameMenu.get());
}

}  // namespace

void registerBlockRunner(eng::Engine& e) {
  minigames::registerClips(e, {kJump, kLanding, kDeath});
  e.registerScene(::minigames::kBlockRunner.scene, "BlockRunner", buildBlockRunner);
}

}  // namespace content
