// The arcade modes' world: the sliding lines, the balloons, the zombies, the
// pop-up targets, the ducks and the moles, with their spawners and pools,
// laid out in the middle of the range where the round screen leaves the
// view free at 4:3 as at 16:9 (the view is two units high, at least 2.66
// wide). Every pool object starts hidden, free; the spawners bring them.
#include "content/range/range_parts.h"
#include "engine/animation_clip.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/renderer.h"
#include "engine/rigidbody2d.h"
#include "range/arcade_aim.h"
#include "range/balloons.h"
#include "range/ducks.h"
#include "range/level_manager_script.h"
#include "range/linear_targets.h"
#include "range/moles.h"
#include "range/rotating_targets.h"
#include "range/zombies.h"

namespace content::range_scene {

namespace {

constexpr int kTargetOrder = 1;
constexpr int kGroundOrder = 4;  // over the moles and the marks on them

// A pool target: its picture, a trigger zone over it (shots find triggers;
// targets pass through each other) and its component.
template <class T>
T* target(const std::string& name, eng::Object* parent, const std::shared_ptr<eng::Sprite>& picture,
          float radius) {
  eng::Object* o = eng::CreateObject(name, parent);
  o->AddComponent<eng::SpriteRenderer>(picture)->setSortingOrder(kTargetOrder);
  auto* zone = o->AddComponent<eng::CircleCollider2D>();
  zone->setRadius(radius);
  zone->setTrigger(true);
  auto* t = o->AddComponent<T>();
  o->SetActive(false);
  return t;
}

eng::Rigidbody2D* body(eng::Object* o, float gravityScale) {
  auto* b = o->AddComponent<eng::Rigidbody2D>();
  b->setFixedRotation(true);
  b->setGravityScale(gravityScale);
  return b;
}

eng::Object* point(const std::string& name, eng::Object* parent, glm::vec2 at) {
  eng::Object* o = eng::CreateObject(name, parent);
  o->setPosition({at.x, at.y, 0});
  return o;
}

// Mode 1: a line from the left above the middle, one from the right below it.
void buildSlidingLines(LevelManagerScript& range, const ArcadeArt& art) {
  struct Line {
    const char* name;
    glm::vec2 from, goal;
  };
  constexpr Line kLines[] = {{"SlideLeft", {-2.1f, 0.45f}, {1.1f, 0.45f}},
                             {"SlideRight", {2.1f, 0.f}, {-1.1f, 0.f}}};
  eng::Object* lines = eng::CreateObject("LinearTargets");
  for (const Line& l : kLines) {
    eng::Object* o = point(l.name, lines, l.from);
    point("Goal", o, l.goal);
    auto* control = o->AddComponent<LinearTargetControl>();
    control->targetMoveSpeed = 0.5f;
    control->spawnTime = 3;
    for (int i = 0; i < 4; ++i)
      control->targets.emplace_back(
          &target<LinearTarget>(std::string(l.name) + "Target" + std::to_string(i), o, art.disc, 0.05f)
               ->gameObject());
  }
  range.linearTargets = lines;
}

// Mode 2: sixteen spawn points below the view; the spawner is the controller's.
void buildBalloons(LevelManagerScript& range, const ArcadeArt& art) {
  auto* spawner = range.gameObject().AddComponent<BalloonSpawner>();
  eng::Object* pool = eng::CreateObject("Balloons");
  for (int i = 0; i < 10; ++i) {
    auto* b = target<BallonTargetScript>("Balloon" + std::to_string(i), pool, art.balloon, 0.04f);
    body(&b->gameObject(), 0);
    spawner->ballons.emplace_back(&b->gameObject());
  }
  for (int i = 0; i < BalloonSpawner::kSpawnPoints; ++i)
    spawner->ballooonSpawnPositions.push_back({-1.2f + 0.16f * static_cast<float>(i), -1.15f, 0});
}

// Mode 3: zombies come in from both sides along the horizon and walk down
// toward the player.
void buildZombies(LevelManagerScript& range, const ArcadeArt& art) {
  auto* spawner = range.gameObject().AddComponent<ZombieSpawner>();
  eng::Object* pool = eng::CreateObject("Zombies");
  for (int i = 0; i < 6; ++i) {
    auto* z = target<ZombieScript>("Zombie" + std::to_string(i), pool, art.zombie, 0.08f);
    spawner->zombies.emplace_back(&z->gameObject());
  }
  spawner->zombieOffPos = {{-2.f, 0.35f}, {2.f, 0.35f}};
  spawner->zombieStartPos = {{-0.9f, 0.35f}, {0, 0.35f}, {0.9f, 0.35f}};
  spawner->zombieEndPos = {{-1.f, -0.7f}, {0, -0.7f}, {1.f, -0.7f}};
  spawner->zombieSpeed = 0.45f;
  spawner->maxScale = 2.2f;
}

// Mode 4: six posts in a row; a target rises on its post and goes down.
void buildPopUpTargets(LevelManagerScript& range, const ArcadeArt& art) {
  auto up = std::make_shared<eng::AnimationClip>("GoUp", 0.3f);
  up->scale("", {{0, {1, 0, 1}}, {0.3f, {1, 1, 1}}});
  auto down = std::make_shared<eng::AnimationClip>("GoDown", 0.75f);
  down->scale("", {{0, {1, 1, 1}}, {0.75f, {1, 0, 1}}});
  auto* manager = range.gameObject().AddComponent<RotatingTargetManager>();
  manager->spawnTime = 1.5f;
  eng::Object* row = eng::CreateObject("PopUpTargets");
  for (int i = 0; i < 6; ++i) {
    eng::Object* holder =
        point("PopUp" + std::to_string(i), row, {-1.1f + 0.44f * static_cast<float>(i), -0.35f});
    auto* animator = holder->AddComponent<eng::Animator>();
    animator->addState("GoUp", up);  // the first: played as it shows
    animator->addState("GoDown", down);
    auto* t = target<RotatingTargetScript>("Target", holder, art.bigDisc, 0.1f);
    t->gameObject().setLocalPosition({0, 0.3f, 0});
    t->gameObject().SetActive(true);  // shown with its holder
    eng::Object* post = point("Post", holder, {-1.1f + 0.44f * static_cast<float>(i), -0.2f});
    post->AddComponent<eng::SpriteRenderer>(art.post)->setSortingOrder(0);
    holder->SetActive(false);
    manager->targets.emplace_back(holder);
  }
}

// Mode 6: ducks thrown up from the lower corners, across the view.
void buildDucks(LevelManagerScript& range, const ArcadeArt& art) {
  eng::Object* ducks = eng::CreateObject("Ducks");
  auto* manager = ducks->AddComponent<DuckManager>();
  manager->spawnTime = 1.8f;
  for (int i = 0; i < 6; ++i) {
    auto* d = target<DuckScript>("Duck" + std::to_string(i), ducks, art.duck, 0.045f);
    body(&d->gameObject(), 0.15f);
    manager->ducks.emplace_back(&d->gameObject());
  }
  for (float side : {-1.f, 1.f}) {
    eng::Object* from = point(side < 0 ? "LaunchLeft" : "LaunchRight", ducks, {1.5f * side, -1.1f});
    point("Way", from, {1.5f * side - 1.6f * side, -1.1f + 4.8f});
    manager->duckPos.emplace_back(from);
  }
  range.duckTargets = ducks;
}

// Mode 7: five holes in the ground; children 0 and 1 (the ground in front
// and the holes) show while the mode runs.
void buildMoles(LevelManagerScript& range, const ArcadeArt& art) {
  eng::Object* field = eng::CreateObject("WhackAMole");
  eng::Object* ground = point("Ground", field, {0, -0.6f});
  ground->AddComponent<eng::SpriteRenderer>(art.ground)->setSortingOrder(kGroundOrder);
  ground->SetActive(false);
  eng::Object* holes = point("Holes", field, {0, 0});
  holes->SetActive(false);
  auto* manager = field->AddComponent<MoleManager>();
  manager->minMoles = 1;
  manager->maxMoles = 4;
  manager->minMoleWaitTime = 1;
  manager->maxMoleWaitTime = 1.8f;
  manager->moveSpeed = 1.2f;
  manager->minSpawnTime = 1.5f;
  manager->maxSpawnTime = 2.5f;
  for (int i = 0; i < 5; ++i) {
    const float x = -1.f + 0.5f * static_cast<float>(i);
    point("Hole" + std::to_string(i), holes, {x, -0.3f})->AddComponent<eng::SpriteRenderer>(art.hole);
    auto* mole = target<MoleScript>("Mole" + std::to_string(i), field, art.mole, 0.1f);
    mole->gameObject().setPosition({x, -0.4f, 0});
    point("UpPos", &mole->gameObject(), {x, -0.12f});
    manager->moles.emplace_back(&mole->gameObject());
  }
  range.whackAMole = field;
}

}  // namespace

void buildArcade(LevelManagerScript& range, const ArcadeArt& art) {
  range.particles = kHitEffect;
  buildSlidingLines(range, art);
  buildBalloons(range, art);
  buildZombies(range, art);
  buildPopUpTargets(range, art);
  buildDucks(range, art);
  buildMoles(range, art);
  auto* aim = range.aimPos->AddComponent<ArcadeAim>();
  aim->aim = range.aim;
}

}  // namespace content::range_scene
