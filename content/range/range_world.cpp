// The range's world: the main camera looking down the range, the background
// picture behind the target, the sky's clouds, the target with its camera,
// the aim mark, the breath sway's animation and the effects.
#include "content/range/range_parts.h"
#include "engine/animation_clip.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "range/breath_bar_script.h"
#include "range/cloud_manager_script.h"
#include "range/clouds_script.h"
#include "range/level_manager_script.h"
#include "range/precision_target_script.h"

namespace content::range_scene {

namespace {

// The main camera sees two units of the range from bottom to top.
constexpr float kViewHalfHeight = 1;
// Both cameras clear to this colour, so the sky behind the target looks the same in the main view
// and in the precision view.
constexpr eng::Color kSky{0.55f, 0.72f, 0.9f, 1};
constexpr int kCloudCount = 4;
// The breath: a sway each 3.2 seconds, stopped before the next one.
constexpr float kBreathLength = 3.2f;

// The clouds are made once, inactive, and handed to the manager as a pool; nothing here sets them
// moving.
void buildSky(LevelManagerScript& range, const Art& art) {
  eng::Object* sky = eng::CreateObject("Clouds");
  auto* manager = sky->AddComponent<CloudManagerScript>();
  manager->cloudSprites = art.clouds;
  // The view reaches 1 unit up and, at 16:9, about 1.78 to each side, so both ends at x 3.2 have
  // their centres outside the picture while their heights stay near its top.
  manager->leftPosition = {-3.2f, 0.92f, 0};
  manager->rightPosition = {3.2f, 0.7f, 0};
  manager->bridgeColor = {1, 1, 1, 0.9f};
  manager->roadColor = {0.85f, 0.87f, 0.9f, 0.9f};
  manager->desertColor = {1, 0.95f, 0.85f, 0.85f};
  for (int i = 0; i < kCloudCount; ++i) {
    eng::Object* c = eng::CreateObject("Cloud" + std::to_string(i), sky);
    c->setPosition({manager->leftPosition.x, manager->leftPosition.y, 15});
    // The sprites are dealt in turn: with three of them, clouds 0 to 3 take 0, 1, 2 and 0 again.
    // The list must not be empty, as its size is the divisor.
    auto* r = c->AddComponent<eng::SpriteRenderer>(art.clouds[static_cast<size_t>(i) % art.clouds.size()]);
    r->setKind(eng::PartKind::Smoke);
    r->setSortingOrder(-5);
    manager->clouds.push_back(c->AddComponent<CloudsScript>());
    c->SetActive(false);
  }
  range.cloudManager = manager;
}

void buildTarget(LevelManagerScript& range, const Art& art) {
  eng::Object* target = eng::CreateObject("PrecisionTarget");
  target->setPosition({0, 0, 1});
  target->AddComponent<eng::SpriteRenderer>(art.targets.front())->setSortingOrder(1);
  // The score runs from 10 at the centre to 0 at the rim of this circle.
  target->AddComponent<eng::CircleCollider2D>()->setRadius(0.5f);
  target->AddComponent<PrecisionTargetScript>();
  // Its two own children; the marks of the shots follow them.
  eng::Object* stand = eng::CreateObject("Stand", target);
  // Taken about its centre, the post runs from -1.3 to -0.5, so its top meets the rim of the
  // scoring circle and the board's lower edge at -0.54 covers the joint.
  stand->setLocalPosition({0, -0.9f, 0.01f});
  auto* post = stand->AddComponent<eng::SpriteRenderer>(
      eng::makeSolidSprite("Range/Stand", {0.08f, 0.8f}, {0.35f, 0.25f, 0.15f, 1}));
  post->setKind(eng::PartKind::Metal);
  eng::Object* board = eng::CreateObject("Board", target);
  board->setLocalPosition({0, 0, 0.01f});
  // The board is 1.08 wide against a circle 1 across, which leaves a border of 0.04 on each side
  // that lies outside the collider.
  board->AddComponent<eng::SpriteRenderer>(
      eng::makeSolidSprite("Range/Board", {1.08f, 1.08f}, {0.8f, 0.75f, 0.62f, 1}));
  target->SetActive(false);
  range.precisionTarget = target;
  range.targetGraphics = art.targets;
  range.bulletMarkGraphics = art.marks;

  eng::Object* camera = eng::CreateObject("PrecisionCamera");
  camera->setPosition({0, 0, -6});
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->depth = -1;
  cam->backgroundColor = kSky;
  range.precisionCamera = cam;
}

void buildBreath(LevelManagerScript& range) {
  eng::Object* bar = eng::CreateObject("BreathBar");
  eng::Object* breath = eng::CreateObject("Breath", bar);
  auto clip = std::make_shared<eng::AnimationClip>("Breath", kBreathLength, eng::WrapMode::Loop);
  // The events fall at 0.4 and 3.0 of the 3.2 loop: 2.6 of sway, then a rest of 0.6 that spans the
  // seam (0.2 before it, 0.4 after). The handlers are found by these strings, so a renamed method
  // must be renamed here too.
  clip->event(0.4f, "MoveAim").event(kBreathLength - 0.2f, "StopSway");
  breath->AddComponent<eng::Animator>()->addState("Breath", clip, 1.f, true);
  breath->AddComponent<BreathBarScript>();
  // Switching off the parent also stops the child that carries the animator, so the controller
  // needs to hold only the bar.
  bar->SetActive(false);
  range.breathBar = bar;
}

eng::ParticleSystem* particles(const char* name, float size) {
  eng::Object* o = eng::CreateObject(name);
  auto* p = o->AddComponent<eng::ParticleSystem>();
  p->setStartSize(size);
  return p;
}

}  // namespace

// Fills the controller's references to the world, so it needs the controller to exist already. The
// backgrounds and targets in the art must each hold at least one picture, since the first of each
// is put on show.
void buildWorld(LevelManagerScript& range, const Art& art) {
  auto& audio = eng::E().need<eng::AudioModule>();
  eng::Object* camera = eng::CreateObject("Main Camera");
  camera->setTag("MainCamera");
  camera->setPosition({0, 0, -10});
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->orthographicSize = kViewHalfHeight;
  cam->backgroundColor = kSky;

  eng::Object* backdrop = eng::CreateObject("SceneImage");
  backdrop->setPosition({0, 0, 20});
  // Sorting orders stack the scene: backdrop -10, clouds -5, target 1, aim mark 70. Something new
  // has to fit between these numbers.
  backdrop->AddComponent<eng::SpriteRenderer>(art.backgrounds.front())->setSortingOrder(-10);
  backdrop->SetActive(false);
  range.sceneImage = backdrop;
  range.backgrounds = art.backgrounds;

  buildSky(range, art);
  buildTarget(range, art);
  buildBreath(range);

  eng::Object* aim = eng::CreateObject("Aim");
  auto* mark = aim->AddComponent<eng::SpriteRenderer>(art.aim);
  mark->setSortingOrder(70);
  aim->SetActive(false);
  range.aim = aim;
  eng::Object* aimPos = eng::CreateObject("AimPos");
  // A bare marker with no renderer: the controller gets a position from it, a little above the
  // target's centre.
  aimPos->setPosition({0, 0.2f, 0});
  range.aimPos = aimPos;

  eng::ParticleSystem* stars = particles("StarParticles", 0.05f);
  stars->setLooping(true);
  stars->setRateOverTime(6);
  // The stars play on awake but their object is switched off just below, so activating the object
  // is what sets them going.
  stars->setPlayOnAwake(true);
  stars->gameObject().SetActive(false);
  range.starParticles = stars;
  range.smokeParticles = particles("SmokeParticles", 0.2f);

  eng::Object* falling = eng::CreateObject("BulletFalling");
  range.bulletFallingSrc = falling->AddComponent<eng::AudioSource>();
  range.bulletFallingAudio = audio.clip("range_shell_falling");
  range.gunUp = audio.clip("range_gun_up");
  range.rifleUp = audio.clip("range_rifle_up");
  range.bulletMark = kBulletMark;
  // The order counts, as the list carries no labels: the pistol's shell is at index 0 and the
  // rifle's at index 1.
  range.bulletShells = {kPistolShell, kRifleShell};
}

}  // namespace content::range_scene
