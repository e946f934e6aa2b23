// Ball Shoot, scene 4: two cannons between the screen's side walls, the
// ball, the predicted flight's dots, a deadly strip below the view that
// climbs with the camera, and the frame's menus.
#include <string>

#include "content/minigames/frame_menus.h"
#include "content/minigames/scene_parts.h"
#include "content/scenes.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/collider2d.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/rigidbody2d.h"
#include "minigames/ball_shoot/ball_shoot_main.h"
#include "minigames/ball_shoot/cannon_script.h"
#include "minigames/ball_shoot/cannonball_script.h"
#include "minigames/frame/camera_follow.h"

namespace content {

namespace {

constexpr char kBallTemplate[] = "BallShoot/Ball";
constexpr float kViewHalfHeight = 8;  // a portrait phone sees about 9 across
constexpr float kBallRadius = 0.25f;
constexpr int kDots = 10;

namespace colour {
const eng::Color sky{0.09f, 0.13f, 0.22f, 1.f};
const eng::Color wall{0.42f, 0.46f, 0.55f, 1.f};
const eng::Color barrel{0.2f, 0.62f, 0.86f, 1.f};
const eng::Color catcher{0.98f, 0.78f, 0.2f, 1.f};
const eng::Color wheel{0.15f, 0.3f, 0.5f, 1.f};
const eng::Color ball{0.95f, 0.36f, 0.22f, 1.f};
const eng::Color dot{0.92f, 0.94f, 1.f, 0.85f};
const eng::Color burst{1.f, 0.85f, 0.3f, 1.f};
}  // namespace colour

// A cannon's parts, in its own frame: the barrel points along +x, its mouth
// open, the catcher across its bottom. The ball waits 0.29 below the
// cannon's origin (at the default turn), clear of the catcher whatever the aim.
struct CannonLayout {
  glm::vec2 barrelCentre{-0.25f, 0};
  glm::vec2 barrelSize{1.7f, 0.12f};  // each of its two sides
  float barrelHalfWidth = 0.42f;
  glm::vec2 catcherCentre{-0.9f, 0};
  glm::vec2 catcherSize{0.15f, 0.7f};
  glm::vec2 baseCentre{-1.1f, 0};
  glm::vec2 baseSize{0.2f, 1.f};
};
constexpr CannonLayout kCannon;

using minigames::part;
using minigames::sprite;

constexpr minigames::ClipRow kCrash{"bs_crash", 1.0}, kShot{"bs_shot", 0.4}, kBullsEye{"bs_bullseye", 0.6},
    kReflect{"bs_reflect", 0.2};

// The ball, in the scene and as the template of a new one.
eng::Object* buildBall() {
  eng::Object* ball = eng::CreateObject("Ball");
  sprite(ball, "ball", glm::vec2(2 * kBallRadius), colour::ball, eng::PartKind::Round);
  auto* body = ball->AddComponent<eng::Rigidbody2D>();
  body->setMass(1);
  body->setGravityScale(0);
  auto* shape = ball->AddComponent<eng::CircleCollider2D>();
  shape->setRadius(kBallRadius);
  shape->setMaterial({.friction = 0, .bounciness = 0.8f});
  shape->setEnabled(false);
  ball->AddComponent<CannonballScript>();
  eng::Object* burst = eng::CreateObject("Burst", ball);
  sprite(burst, "burst", {1.4f, 1.4f}, colour::burst, eng::PartKind::Flash);
  auto* particles = burst->AddComponent<eng::ParticleSystem>();
  particles->setPlayOnAwake(true);
  burst->SetActive(false);
  return ball;
}

std::shared_ptr<eng::AnimationClip> kick() {
  auto clip = std::make_shared<eng::AnimationClip>("cannonAnim", 0.2f);
  clip->position("Barrel", {{0, {0, 0, 0}}, {0.06f, {-0.22f, 0, 0}}, {0.2f, {0, 0, 0}}});
  return clip;
}

std::shared_ptr<eng::AnimationClip> bob() {
  auto clip = std::make_shared<eng::AnimationClip>("cannonAnimback", 0.3f);
  clip->scale("Barrel", {{0, {1, 1, 1}}, {0.1f, {1.15f, 1.2f, 1}}, {0.3f, {1, 1, 1}}});
  return clip;
}

eng::Object* buildCannon(int n, glm::vec3 at) {
  std::string id = std::to_string(n);
  eng::Object* cannon = eng::CreateObject("Cannon" + id);
  cannon->setPosition(at);
  cannon->setEulerAngles({0, 0, 90});  // mouth up
  eng::Object* barrel = part("Barrel", cannon, {0, 0});
  for (float side : {-1.f, 1.f})
    sprite(part(side < 0 ? "SideA" : "SideB", barrel,
                kCannon.barrelCentre + glm::vec2(0, side * kCannon.barrelHalfWidth)),
           "barrel", kCannon.barrelSize, colour::barrel, eng::PartKind::Metal);
  sprite(part("Base", cannon, kCannon.baseCentre), "base", kCannon.baseSize, colour::wheel);
  eng::Object* catcher = part("BotColl" + id, cannon, kCannon.catcherCentre);
  sprite(catcher, "catcher", kCannon.catcherSize, colour::catcher);
  catcher->AddComponent<eng::BoxCollider2D>()->setSize(kCannon.catcherSize);

  auto* anim = cannon->AddComponent<eng::Animator>();
  anim->addState("idle");
  anim->addState("cannonAnim", kick());
  anim->addState("cannonAnimback", bob());
  auto* script = cannon->AddComponent<CannonScript>();
  script->BallPrefb = kBallTemplate;
  script->numOfTrajectoryPoints = kDots;
  for (int i = 0; i < kDots; ++i) {
    eng::Object* dot = eng::CreateObject("Dot" + id + "_" + std::to_string(i));
    sprite(dot, "dot", {0.16f, 0.16f}, colour::dot, eng::PartKind::Round);
    script->trajectoryPoints.push_back(dot);
  }
  return cannon;
}

eng::Object* buildWall(const std::string& name) {
  eng::Object* wall = eng::CreateObject(name);
  wall->setTag("reflect");
  sprite(wall, "wall", {1, 10}, colour::wall);
  auto* shape = wall->AddComponent<eng::BoxCollider2D>();
  shape->setSize({1, 10});
  shape->setMaterial({.friction = 0, .bounciness = 1});
  return wall;
}

void buildBallShoot() {
  auto* game = minigames::buildGameCamera<BallShootMain>(kViewHalfHeight, colour::sky);
  eng::Object* cam = &game->gameObject();
  auto* follow = cam->AddComponent<CameraFollow>();  // after the controller: its shake shows over the climb
  follow->player = cam;  // the controller moves the camera; the helper only shakes it
  auto& audio = eng::E().need<eng::AudioModule>();
  game->crashSound = audio.clip(kCrash.clip);
  game->pucanj = audio.clip(kShot.clip);
  game->bullsEye = audio.clip(kBullsEye.clip);
  game->reflectSnd = audio.clip(kReflect.clip);

  // Below the view, so a ball that falls out of it ends the run.
  eng::Object* death = part("Death", cam, {0, -(kViewHalfHeight + 1.5f)});
  death->AddComponent<eng::BoxCollider2D>()->setSize({60, 1});

  for (size_t i = 0; i < BallShootMain::kWallPairs; ++i) {
    float y = -10 + 10 * static_cast<float>(i);
    game->leftWalls[i] = buildWall("WallLeft" + std::to_string(i));
    game->rightWalls[i] = buildWall("WallRight" + std::to_string(i));
    game->leftWalls[i]->setPosition({-4.5f, y, 0});
    game->rightWalls[i]->setPosition({4.5f, y, 0});
  }

  eng::Object* left = buildCannon(0, {-2, -2, 0});
  eng::Object* right = buildCannon(1, {2, 1, 0});
  for (eng::Object* c : {left, right}) {
    auto* script = c->GetComponent<CannonScript>();
    script->cannon0 = left->GetComponent<eng::Animator>();
    script->cannon1 = right->GetComponent<eng::Animator>();
  }
  game->cannon0 = left;
  game->cannon1 = right;

  eng::Object* ball = buildBall();
  ball->setPosition({-2, -2.29f, 1});
  game->ball = ball;

  minigames::buildFrameMenus(*game, game->frame,
                             {.title = "BALL SHOOT",
                              .help = "Press anywhere and pull back, as with a slingshot; let go to fire. "
                                      "Land the ball in the other cannon; the side walls bounce it.",
                              .playAgainOp = "Replay"});
}

}  // namespace

void registerBallShoot(eng::Engine& e) {
  minigames::registerClips(e, {kCrash, kShot, kBullsEye, kReflect});
  e.registerTemplate(kBallTemplate, buildBall);
  e.registerScene(::minigames::kBallShoot.scene, "BallShoot", buildBallShoot);
}

}  // namespace content
