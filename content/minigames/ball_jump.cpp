// Ball Jump, scene 6: a shaft between three pairs of side walls, the ball
// at its foot, a spinning obstacle above it and the templates of the ones
// that follow, a deadly strip below the view that climbs with the camera,
// and the frame's menus.
#include <string>
#include <vector>

#include "content/minigames/frame_menus.h"
#include "content/minigames/scene_parts.h"
#include "content/scenes.h"
#include "engine/collider2d.h"
#include "engine/rigidbody2d.h"
#include "minigames/ball_jump/ball_jump_main.h"
#include "minigames/ball_jump/ball_jump_player.h"
#include "minigames/ball_jump/obstacle_script.h"

namespace content {

namespace {

using minigames::ClipRow;
using minigames::part;
using minigames::sprite;

constexpr float kViewHalfHeight = 8;  // a portrait phone sees about 9 across
constexpr float kBallRadius = 0.35f;
constexpr glm::vec2 kBallStart{0, -2};
// Width and height of one wall piece. The height is also the spacing of the pairs in
// buildBallJump, so changing it keeps the shaft free of gaps.
constexpr glm::vec2 kWallSize{1, 20};
constexpr glm::vec2 kFirstObstacleAt{0, 6};
constexpr ClipRow kTap{"bj_tap", 0.15}, kWallHit{"bj_wall_hit", 0.2};

namespace colour {
const eng::Color sky{0.1f, 0.08f, 0.2f, 1.f};
const eng::Color wall{0.45f, 0.42f, 0.6f, 1.f};
const eng::Color ball{1.f, 0.62f, 0.18f, 1.f};
const eng::Color hub{0.95f, 0.95f, 1.f, 1.f};
}  // namespace colour

// An obstacle is a spinning part of bars; every bar's name starts with
// "Obs", so the ball that touches one is out.
struct Bar {
  glm::vec2 at{0.f};
  glm::vec2 size{0.3f, 0.3f};
};
struct ObstacleKind {
  const char* name;  // also its template's last segment
  eng::Color colour;
  std::vector<Bar> bars;
};

const ObstacleKind kStartBar{
    .name = "ObstacleStart", .colour = {0.3f, 0.85f, 0.55f, 1}, .bars = {{.size = {4.4f, 0.3f}}}};
// Each kind here becomes a template and an entry in the game's list. The bar is the tightest:
// level, it ends at 3.5 and leaves 0.5 a side, less than the ball's 0.7, so the way past opens
// only as it turns.
const ObstacleKind kKinds[] = {
    {.name = "ObstacleBar", .colour = {0.3f, 0.85f, 0.55f, 1}, .bars = {{.size = {7, 0.3f}}}},
    {.name = "ObstacleCross",
     .colour = {0.95f, 0.3f, 0.55f, 1},
     .bars = {{.size = {6.4f, 0.3f}}, {.size = {0.3f, 6.4f}}}},
    {.name = "ObstacleSquare",
     .colour = {0.3f, 0.7f, 1, 1},
     .bars = {{.at = {0, 1.8f}, .size = {3.9f, 0.3f}},
              {.at = {0, -1.8f}, .size = {3.9f, 0.3f}},
              {.at = {1.8f, 0}, .size = {0.3f, 3.9f}},
              {.at = {-1.8f, 0}, .size = {0.3f, 3.9f}}}},
};

// Registration and the game's list both take the key from here, so the two can't drift apart, as
// with "BallJump/ObstacleBar".
std::string templateOf(const ObstacleKind& k) { return std::string("BallJump/") + k.name; }

// Builds the start bar and every template alike. The root is left unplaced for the caller to
// position, and the bars hang under the spinner so that they turn as one.
eng::Object* buildObstacle(const ObstacleKind& kind) {
  eng::Object* root = eng::CreateObject(kind.name);
  eng::Object* spinner = part("Spinner", root, {0, 0});
  for (size_t i = 0; i < kind.bars.size(); ++i) {
    const Bar& bar = kind.bars[i];
    eng::Object* o = part("ObsBar" + std::to_string(i), spinner, bar.at);
    sprite(o, "obstacle", bar.size, kind.colour);
    o->AddComponent<eng::BoxCollider2D>()->setSize(bar.size);
  }
  // The hub gets no collider here and its name lacks the "Obs" prefix: it only marks the centre,
  // which in the square is open space.
  sprite(part("Hub", spinner, {0, 0}), "hub", {0.35f, 0.35f}, colour::hub, eng::PartKind::Round);
  root->AddComponent<ObstacleScript>();
  return root;
}

eng::Object* buildWall(const std::string& name, float x, float y) {
  eng::Object* wall = eng::CreateObject(name);
  wall->setPosition({x, y, 0});
  sprite(wall, "wall", kWallSize, colour::wall);
  auto* shape = wall->AddComponent<eng::BoxCollider2D>();
  shape->setSize(kWallSize);
  // Wall and ball both have zero friction, so sliding along a wall doesn't slow the climb.
  shape->setMaterial({.friction = 0, .bounciness = 0.5f});
  return wall;
}

eng::Object* buildBall() {
  eng::Object* ball = eng::CreateObject("Ball");
  ball->setPosition({kBallStart, 0});
  sprite(ball, "ball", glm::vec2(2 * kBallRadius), colour::ball, eng::PartKind::Round);
  auto* body = ball->AddComponent<eng::Rigidbody2D>();
  body->setMass(1);
  // Without gravity the ball stays at its start until other code moves it or turns gravity on.
  body->setGravityScale(0);
  auto* shape = ball->AddComponent<eng::CircleCollider2D>();
  shape->setRadius(kBallRadius);
  shape->setMaterial({.friction = 0, .bounciness = 0.3f});
  ball->AddComponent<BallJumpPlayer>();
  return ball;
}

void buildBallJump() {
  auto* game = minigames::buildGameCamera<BallJumpMain>(kViewHalfHeight, colour::sky);
  eng::Object* cam = &game->gameObject();
  auto& audio = eng::E().need<eng::AudioModule>();
  game->tapSound = audio.clip(kTap.clip);
  game->wallHitSound = audio.clip(kWallHit.clip);

  // Below the view: a ball that drops out of it is out.
  eng::Object* floor = part("ObsFloor", cam, {0, -(kViewHalfHeight + 1.5f)});
  // Centred 9.5 below the camera and 1 high, its top is at 9 while the view ends at 8, so the ball
  // is wholly out of sight before it touches. The "Obs" in the name makes the touch count like a
  // bar's.
  floor->AddComponent<eng::BoxCollider2D>()->setSize({60, 1});

  for (size_t i = 0; i < BallJumpMain::kWallPairs; ++i) {
    // Pieces are centred at 0, 20, 40 and so on; the first spans -10 to 10 and the next starts at
    // 10, edge to edge.
    float y = kWallSize.y * static_cast<float>(i);
    game->leftWalls[i] = buildWall("WallL" + std::to_string(i), -4.5f, y);
    game->rightWalls[i] = buildWall("WallR" + std::to_string(i), 4.5f, y);
  }
  game->player = buildBall();
  eng::Object* first = buildObstacle(kStartBar);
  first->setPosition({kFirstObstacleAt, 0});
  game->firstObstacle = first;
  for (const ObstacleKind& k : kKinds) game->obstacles.push_back(templateOf(k));

  minigames::buildFrameMenus(
      *game, game->frame,
      {.title = "BALL JUMP",
       .help = "Tap to bounce the ball up the shaft; each tap kicks it to one side, "
               "and a wall sends it back. Get past the spinning bars without touching them.",
       .playAgainOp = "Replay",
       .videoOffer = true});
}

}  // namespace

void registerBallJump(eng::Engine& e) {
  minigames::registerClips(e, {kTap, kWallHit});
  // The lambda keeps a reference to the array's element, not to the loop variable. That holds
  // because kKinds lives as long as the program; a local list would leave it dangling.
  for (const ObstacleKind& k : kKinds) e.registerTemplate(templateOf(k), [&k] { return buildObstacle(k); });
  e.registerScene(::minigames::kBallJump.scene, "BallJump", buildBallJump);
}

}  // namespace content
