// The stick-bridge game, scene 3: the figure on the first of a pool of
// platforms over the water, the stick at its side, the clouds and the
// water that travel with the camera, the "+2" pop, a cover for the first
// moments, and the frame's menus.
//
// A platform is a picture 0.01 wide that its width scales: its zone
// "Platform" is the picture and a little above it, its end marker
// "PlatformEnd" a thin strip at its far edge, its bonus mark "Bonus" a red
// strip at the middle of its top whose zone stands 0.3 higher, so a falling
// tip meets the mark before the platform. The figure's zone reaches ahead
// of its picture at head height, so upside down it meets a platform before
// its picture does, and it stops with its stick's foot past the edge.
#include <string>

#include "content/minigames/frame_menus.h"
#include "content/minigames/scene_parts.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/particles.h"
#include "engine/rigidbody2d.h"
#include "minigames/frame/camera_follow.h"
#include "minigames/stick_bridge/stick_bridge_player_script.h"
#include "minigames/stick_bridge/stick_bridge_script.h"
#include "minigames/stick_bridge/stick_tip_script.h"

namespace content {

namespace {

using minigames::ClipRow;
using minigames::part;
using minigames::sceneText;
using minigames::sprite;

constexpr float kViewHalfHeight = 5;
constexpr int kPlatforms = 4;
constexpr float kPlatformTop = -1;  // the figure's feet
constexpr float kPlatformDepth = 6;
constexpr float kUnit = 0.01f;  // a platform's and the stick's picture, before scaling
constexpr glm::vec2 kFigureStart{-2.1f, kPlatformTop};
constexpr float kStartLength = 0.1f;

constexpr ClipRow kStickFalling{"sb_stick_falling", 0.5}, kStickFallen{"sb_stick_fallen", 0.3},
    kBonusPoint{"sb_bonus", 0.6}, kGameOver{"sb_game_over", 1.2}, kSplash{"sb_splash", 0.8},
    kRessur{"sb_ressur", 0.8}, kStep{"sb_step", 0.25};

namespace colour {
const eng::Color sky{0.38f, 0.62f, 0.86f, 1.f};
const eng::Color platform{0.12f, 0.12f, 0.16f, 1.f};
const eng::Color bonus{0.95f, 0.2f, 0.2f, 1.f};
const eng::Color figure{0.15f, 0.15f, 0.2f, 1.f};
const eng::Color stick{0.45f, 0.28f, 0.12f, 1.f};
const eng::Color water{0.15f, 0.45f, 0.85f, 1.f};
const eng::Color cloud{1.f, 1.f, 1.f, 0.85f};
const eng::Color pop{1.f, 0.85f, 0.1f, 1.f};
}  // namespace colour

eng::BoxCollider2D* zone(eng::Object* o, glm::vec2 size, glm::vec2 offset) {
  auto* box = o->AddComponent<eng::BoxCollider2D>();
  box->setSize(size);
  box->setOffset(offset);
  box->setTrigger(true);
  return box;
}

// In the platform's own units: a width of 0.01 before scaling, the top at 0.
struct PlatformLayout {
  float zoneAboveTop = 0.05f;
  float endWidth = 0.0002f;  // 0.04 at the widest platform
  float endBelowTop = 0.3f, endAboveTop = 0.2f;
  float markWidth = 0.001f;  // a tenth of the platform
  float markHeight = 0.06f;
  float markZoneBelowTop = 0.05f, markZoneAboveTop = 0.3f;
};
constexpr PlatformLayout kPlatform;

eng::Object* buildPlatform(eng::Object* pool) {
  eng::Object* p = eng::CreateObject("Platform", pool);
  auto picture = eng::makeSolidSprite("platform", {kUnit, kPlatformDepth}, colour::platform);
  picture->pivot = {0.5f, 1};
  p->AddComponent<eng::SpriteRenderer>(picture);
  float height = kPlatformDepth + kPlatform.zoneAboveTop;
  zone(p, {kUnit, height}, {0, kPlatform.zoneAboveTop - height / 2});

  eng::Object* end = part("PlatformEnd", p, {kUnit / 2 - kPlatform.endWidth / 2, 0});
  float endHeight = kPlatform.endBelowTop + kPlatform.endAboveTop;
  zone(end, {kPlatform.endWidth, endHeight}, {0, kPlatform.endAboveTop - endHeight / 2});

  eng::Object* mark = part("Bonus", p, {0, -kPlatform.markHeight / 2});
  sprite(mark, "bonus", {kPlatform.markWidth, kPlatform.markHeight}, colour::bonus)->setSortingOrder(1);
  float markZone = kPlatform.markZoneBelowTop + kPlatform.markZoneAboveTop;
  zone(mark, {kPlatform.markWidth, markZone},
       {0, kPlatform.markHeight / 2 + kPlatform.markZoneAboveTop - markZone / 2});
  mark->SetActive(false);
  p->SetActive(false);
  return p;
}

// Feet at its origin. Its zone is its picture and, at head height, a reach ahead.
struct FigureLayout {
  glm::vec2 size{0.16f, 0.6f};
  glm::vec2 reachSize{0.12f, 0.25f};
  glm::vec2 reachAt{0.14f, 0.475f};
  float headRadius = 0.1f;
};
constexpr FigureLayout kFigure;

std::shared_ptr<eng::AnimationClip> walkClip() {
  auto clip = std::make_shared<eng::AnimationClip>("walk", 0.3f);
  clip->position("Head", {{0, {0, 0.62f, 0}}, {0.15f, {0, 0.66f, 0}}, {0.3f, {0, 0.62f, 0}}});
  return clip;
}

eng::Object* buildFigure() {
  eng::Object* f = eng::CreateObject("Player");
  f->setPosition({kFigureStart, 0});
  auto picture = eng::makeSolidSprite("figure", kFigure.size, colour::figure);
  picture->pivot = {0.5f, 0};
  f->AddComponent<eng::SpriteRenderer>(picture)->setKind(eng::PartKind::Grip);
  sprite(part("Head", f, {0, 0.62f}), "figure_head", glm::vec2(2 * kFigure.headRadius), colour::figure,
         eng::PartKind::Round);
  auto* body = f->AddComponent<eng::Rigidbody2D>();
  body->setMass(1);
  body->setGravityScale(0);
  zone(f, kFigure.size, {0, kFigure.size.y / 2});
  zone(f, kFigure.reachSize, kFigure.reachAt);
  auto* walk = f->AddComponent<eng::Animator>();
  walk->addState("walk", walkClip(), 1, true);
  f->AddComponent<StickBridgePlayerScript>();
  auto* appear = part("Resurection", f, {0, 0.3f})->AddComponent<eng::ParticleSystem>();
  appear->setPlayOnAwake(true);
  return f;
}

eng::Object* buildStick() {
  eng::Object* s = eng::CreateObject("Stick");
  auto picture = eng::makeSolidSprite("stick", {0.05f, kUnit}, colour::stick);
  picture->pivot = {0.5f, 0};
  s->AddComponent<eng::SpriteRenderer>(picture)->setSortingOrder(2);
  // The tip is the last twentieth of the stick, whatever its length; the
  // stick starts a tenth of a unit long, so the tip's zone is never too
  // small for the physics to keep.
  s->setLocalScale({1, kStartLength / kUnit, 1});
  eng::Object* tip = part("Tip", s, {0, kUnit});
  zone(tip, {0.05f, kUnit / 20}, {0, -kUnit / 40});
  tip->AddComponent<StickTipScript>();
  tip->SetActive(false);
  s->setPosition({kFigureStart.x + 0.25f, kFigureStart.y, 0});
  return s;
}

void buildSky(eng::Object* cam, StickBridgeScript& game) {
  eng::Object* clouds = part("Oblaci", cam, {0, 0});
  clouds->setLocalPosition({0, 0, 15});
  // Below the score at the top of the screen.
  for (glm::vec3 c : {glm::vec3(-1.6f, 2.4f, 1.4f), glm::vec3(1.2f, 1.2f, 1.9f), glm::vec3(0.4f, 3.3f, 1.1f)})
    sprite(part("Cloud", clouds, {c.x, c.y}), "cloud", {c.z, c.z * 0.45f}, colour::cloud,
           eng::PartKind::Smoke)
        ->setSortingOrder(-2);
  game.Oblaci = clouds;
  eng::Object* water = part("Water", cam, {0, -4.4f});
  water->setLocalPosition({0, -4.4f, 12});
  sprite(water, "water", {30, 1.6f}, colour::water)->setSortingOrder(3);
}

void buildStickBridgeScene() {
  auto* game = minigames::buildGameCamera<StickBridgeScript>(kViewHalfHeight, colour::sky);
  eng::Object* cam = &game->gameObject();
  auto* follow = cam->AddComponent<CameraFollow>();
  follow->stickBridge = true;
  follow->player = cam;  // the controller moves the camera; the helper only places it and vibrates
  auto& audio = eng::E().need<eng::AudioModule>();
  game->stickFalling = audio.clip(kStickFalling.clip);
  game->frame.menuInSound = game->stickFalling;
  game->frame.gameOverSound = audio.clip(kGameOver.clip);
  game->stickFallen = audio.clip(kStickFallen.clip);
  game->bonusPoint = audio.clip(kBonusPoint.clip);
  game->dropIntheWater = audio.clip(kSplash.clip);
  game->ressurSnd = audio.clip(kRessur.clip);
  auto* steps = eng::CreateObject("Steps", cam)->AddComponent<eng::AudioSource>();
  steps->setClip(audio.clip(kStep.clip));
  game->audsrc = steps;
  buildSky(cam, *game);

  eng::Object* pool = eng::CreateObject("Platforms");
  for (int i = 0; i < kPlatforms; ++i) game->platforms.push_back(buildPlatform(pool));
  game->platforms[0]->setLocalPosition({-3, kPlatformTop, 0});
  game->platforms[0]->setLocalScale({200, 1, 1});
  game->platforms[0]->SetActive(true);
  game->platformYpos = kPlatformTop;
  game->player = buildFigure();
  game->Resurection = game->player->findChild("Resurection");
  game->stick = buildStick();

  eng::Object* pop = eng::CreateObject("BonusPop");
  sceneText(pop, "+2", 1.2f, colour::pop)->setSortingOrder(4);
  pop->SetActive(false);
  game->bonus = pop;
  eng::Object* splash = eng::CreateObject("Splash");
  game->waterParticle = splash->AddComponent<eng::ParticleSystem>();
  game->waterParticle->setEmissionEnabled(false);

  // The cover while the scene sets up, under the menus.
  eng::Object* cover = ui::canvas("CoverUI", 0);
  auto* image = ui::panel("Pozadina", cover, {0, 0}, {10, 10}, colour::sky);
  auto* rect = image->GetComponent<eng::RectTransform>();
  rect->setAnchors({0, 0}, {1, 1});
  rect->setSizeDelta({0, 0});
  game->Pozadina = image;

  minigames::buildFrameMenus(
      *game, game->frame,
      {.title = "STICK BRIDGE",
       .help = "Hold a finger down to grow the stick and let go to drop it over the gap. "
               "Land on the red mark for two points. Tap while walking to swing under the "
               "stick, but be upright when you reach the platform.",
       .playAgainOp = "StartGame"});
  // Its set-up shows the start menu: a PLAY before it would find no figure to play with.
  game->frame.startMenu->SetActive(false);
}

}  // namespace

void registerStickBridge(eng::Engine& e) {
  minigames::registerClips(e, {kStickFalling, kStickFallen, kBonusPoint, kGameOver, kSplash, kRessur, kStep});
  e.registerScene(::minigames::kStickBridge.scene, "StickBridge", buildStickBridgeScene);
}

}  // namespace content
