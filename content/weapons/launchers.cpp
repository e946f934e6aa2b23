#include "content/weapons/launchers.h"

#include "content/weapons/control_sets.h"
#include "content/weapons/model_family.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "shell/tool_buttons.h"
#include "weapon_sets/bz/bz_trigger.h"
#include "weapon_sets/m16/m16_grenade_reload.h"
#include "weapon_sets/m16/m16_grenade_trigger_script.h"
#include "weapon_sets/parts.h"

namespace content::weapons {

namespace {

using eng::Color;
using eng::PartKind;
using glm::vec2;
using glm::vec3;
using parts::at;
using parts::Place;
using parts::slab;

// The parts a player finds on every weapon in their usual colours; the
// launchers' own green and the far view's world beside them.
namespace colour {
const Color tube{0.45f, 0.55f, 0.3f, 1};
const Color& sight = parts::kColours.metal;
const Color& grip = parts::kColours.wood;
const Color& trigger = parts::kColours.trigger;
const Color& motor = parts::kColours.barrel;
const Color warhead{0.65f, 0.72f, 0.32f, 1};
const Color flame{1.f, 0.6f, 0.1f, 1};
const Color sky{0.55f, 0.75f, 0.95f, 1};
const Color ground{0.35f, 0.5f, 0.25f, 1};
const Color house{0.55f, 0.4f, 0.3f, 1};
const Color& breech = parts::kColours.action;
const Color grenade{0.55f, 0.65f, 0.3f, 1};
const Color& brass = parts::kColours.brass;
}  // namespace colour

using parts::kThick;
using parts::kThin;
constexpr float kPartDepth = parts::depth::part;
using parts::kFinger;
// A loading zone reaches far in front of and behind the weapon, so that a
// round carried at any depth meets it.
constexpr float kZoneDepth = 40;

// How long each clip and sound lasts, in seconds.
constexpr parts::Length kLengths[] = {
    {"trigger", 0.06},        {"load", 0.35},        {"spring back", 0.15},    {"launch", 1.2},
    {"breech", 0.25},         {"case out", 0.8},     {"RocketShot", 1.4},      {"Explosion", 1.6},
    {"RocketIn", 0.3},        {"Locked", 0.15},      {"Grenade_In", 0.3},      {"Grenade_Launch", 0.5},
    {"Grenade_Explode", 1.6}, {"Grenade_Fall", 0.5}, {"Gun_Reload_Back", 0.3}, {"Gun_Reload_Fwd", 0.3},
};
double lengthOf(std::string_view name) { return parts::lengthOf(kLengths, name, "launchers"); }
std::shared_ptr<eng::AudioClip> sound(const std::string& name) { return parts::sound(name, lengthOf(name)); }

// A touch part: a box whose collider is never narrower than a finger.
eng::Object* touchPart(const std::string& name, eng::Object* parent, vec3 place, vec2 size, Color c) {
  eng::Object* o = parts::part(name, parent, place);
  parts::box(o, slab(size, kThin), PartKind::Metal, c);
  o->AddComponent<eng::BoxCollider>(vec3(0), parts::touchSize(slab(size, kThin)));
  return o;
}
void look(const std::string& name, eng::Object* parent, Place p, PartKind kind, Color c) {
  parts::box(parts::part(name, parent, at(p.at, 0)), slab(p.size, kThick), kind, c);
}
// The zone a round is dropped into.
void loadingZone(const std::string& name, eng::Object* parent, vec2 place, vec2 size) {
  eng::Object* zone = parts::part(name, parent, at(place, kPartDepth));
  zone->setTag("cev");
  zone->AddComponent<eng::BoxCollider>(vec3(0), vec3(size, kZoneDepth), true);
}
eng::Animation* clips(eng::Object* o) {
  if (auto* a = o->GetComponent<eng::Animation>()) return a;
  return o->AddComponent<eng::Animation>();
}
// A round's template is named as its copies are, less "(Clone)".
std::string ammoName(const sets::LoosePlace& p) {
  const std::string copy = p.copy;
  return copy.substr(0, copy.find("(Clone)"));
}
std::string ammoPath(const sets::LoosePlace& p) { return "Ammo/" + ammoName(p); }

// ---- a round lying beside its launcher ----

// Where its set lays a new copy, in the space of the object it lies under:
// the clips that carry it back to its place are made with each copy.
vec3 restPlace(const sets::LoosePlace& p) {
  const vec3 world = sets::loosePlace(p);
  const eng::Object* parent = eng::Find(p.parent);
  return parent ? parent->inverseTransformPoint(world) : world;
}
// How far in front of the camera it lies there.
float restDepth(const sets::LoosePlace& p) {
  const eng::Camera* cam = eng::Camera::main();
  return sets::loosePlace(p).z - (cam ? cam->gameObject().position().z : 0.f);
}

// A clip of the round's place (and turn) through keys at these times.
struct Key {
  float time;
  vec3 place;
  float turn;
};
parts::ClipPtr carry(const std::string& name, std::initializer_list<Key> keys) {
  auto c = std::make_shared<eng::AnimationClip>(name, (keys.end() - 1)->time);
  std::vector<eng::Vec3Key> places, turns;
  for (const Key& k : keys) {
    places.push_back({k.time, k.place});
    turns.push_back({k.time, {0, 0, k.turn}});
  }
  c->position("", places).rotation("", turns);
  return c;
}

// The round's part with its sounds. A finger carries it at the depth it
// lies at (the part holds it 1.5 nearer than its distance).
template <class Round>
Round* roundPart(eng::Object* o, const sets::LoosePlace& p, const char* arrived) {
  auto* r = o->AddComponent<Round>();
  r->Locked = sound("Locked");
  r->Grenade_In = sound(arrived);
  r->distance = restDepth(p) + 1.5f;
  return r;
}
// What tool button 5 is bound to: a copy of the round's part that stays on
// the weapon, for each round beside it is gone after its launch.
template <class Round>
eng::Object* roundButton(eng::Object* parent, const sets::LoosePlace& p, const char* arrived) {
  eng::Object* o = parts::part(ammoName(p) + "_button", parent, vec3(0));
  roundPart<Round>(o, p, arrived);
  return o;
}

// ---- the rocket launcher ----

// A long tube on the shoulder, its grip and trigger under it; the rocket is
// pushed into the muzzle, its warhead standing out.
const Place kTube{.at = {0.6f, 0.3f}, .size = {7.f, 0.55f}};
const Place kRocketGrip{.at = {-0.7f, -0.45f}, .size = {0.45f, 0.95f}};
const Place kForeGrip{.at = {1.1f, -0.4f}, .size = {0.4f, 0.8f}};
const Place kSight{.at = {0.1f, 0.8f}, .size = {0.35f, 0.45f}};
const vec2 kRocketTrigger{-0.15f, -0.5f};
const vec2 kMuzzle{4.1f, 0.3f};
const vec2 kRocketIn{3.6f, 0.3f};    // the rocket's centre when it is in the tube
const vec2 kRocketZone{4.7f, 0.3f};  // in front of the muzzle
// The explosion far off, seen only through the launcher's second camera.
const vec3 kFarAway{0, 200, -10};

eng::Object* rocketCamera(eng::Object* holder) {
  eng::Object* o = parts::part(bz_trigger::kCamera, holder, kFarAway);
  auto* cam = o->AddComponent<eng::Camera>();
  cam->orthographicSize = 5;
  cam->depth = 1;
  cam->backgroundColor = colour::sky;
  cam->setEnabled(false);
  // Its first child is the explosion, shown when the rocket gets there.
  eng::Object* blast = parts::part("Explosion", o, {0, 0.5f, 15});
  parts::sprite(blast, {4.5f, 4.5f}, PartKind::Flash, colour::flame, true, 3);
  blast->AddComponent<eng::ParticleSystem>()->setDuration(1.5);
  blast->SetActive(false);
  // The ground reaches below the view at every screen shape.
  parts::box(parts::part("Ground", o, {0, -6, 20}), {60, 8, 1}, PartKind::Metal, colour::ground);
  parts::box(parts::part("Target", o, {0, -1, 18}), {3, 2, 1}, PartKind::Metal, colour::house);
  return o;
}

eng::Object* buildRocketTemplate() {
  const sets::DragRoundRow& row = sets::bz::dragRound;
  eng::Object* o = eng::CreateObject(ammoName(row.place));
  const vec3 rest = restPlace(row.place);
  parts::sprite(o, {1.2f, 0.22f}, PartKind::Metal, colour::motor, true);
  eng::Object* flame = parts::part("Flame", o, {-0.95f, 0, 0});
  parts::sprite(flame, {0.7f, 0.4f}, PartKind::Flash, colour::flame, true);
  flame->SetActive(false);
  parts::sprite(parts::part("Warhead", o, {0.85f, 0, 0}), {0.55f, 0.42f}, PartKind::Round, colour::warhead,
                true);
  o->AddComponent<eng::BoxCollider>(vec3(0.1f, 0, 0), vec3(1.9f, kFinger, kThin));
  o->AddComponent<eng::AudioSource>()->setClip(sound("RocketIn"));
  const float load = static_cast<float>(lengthOf("load")), back = static_cast<float>(lengthOf("spring back"));
  const float launch = static_cast<float>(lengthOf("launch"));
  const vec3 in = at(kRocketIn, rest.z), zone = at(kRocketZone, rest.z);
  clips(o)->addClip(carry("GranUlazi", {{0, zone, 0}, {load, in, 0}}));
  clips(o)->addClip(carry("GranUlazi2", {{0, rest, 0}, {load * 0.6f, zone, 0}, {load, in, 0}}));
  clips(o)->addClip(carry("GranSpawn", {{0, rest, 0}, {back, rest, 0}}));
  // Slow out of the tube, its flame lit, then gone at full speed.
  auto out = carry("bz_bullet_launch",
                   {{0, in, 0}, {launch * 0.3f, in + vec3(4, 0, 0), 0}, {launch, in + vec3(40, 0, 0), 0}});
  out->event(launch, "UnistiME");
  clips(o)->addClip(out);
  roundPart<bz_bullet>(o, row.place, "RocketIn");
  return o;
}

}  // namespace

eng::Object* buildRocketRow(int, const std::string& name) {
  eng::Object* root = eng::CreateObject(name.empty() ? "bz" : name);
  auto* tools = root->AddComponent<_toolScript>();
  eng::Object* holder = parts::part(sets::bz::dragRound.place.parent, root, vec3(0));
  look("Tube", holder, kTube, PartKind::Metal, colour::tube);
  look("Grip", holder, kRocketGrip, PartKind::Grip, colour::grip);
  look("ForeGrip", holder, kForeGrip, PartKind::Grip, colour::grip);
  look("Sight", holder, kSight, PartKind::Metal, colour::sight);
  eng::Object* trigger =
      touchPart(bz_trigger::kObject, holder, at(kRocketTrigger, kPartDepth), {0.3f, 0.4f}, colour::trigger);
  const double pull = lengthOf("trigger");
  parts::addClips(clips(trigger), {parts::turnClip("bz_trigger_pull_up", pull, "", 0, 20),
                                   parts::turnClip("bz_trigger_pull_off", pull, "", 20, 0)});
  trigger->AddComponent<eng::AudioSource>();
  auto* t = trigger->AddComponent<bz_trigger>();
  t->bz_011_bulletB = ammoPath(sets::bz::dragRound.place);
  t->GunShot = sound("RocketShot");
  t->Locked = sound("Locked");
  t->Explosion = sound("Explosion");
  parts::emitter("eff_pucaj", holder, at(kMuzzle, kPartDepth));
  loadingZone("bz_011_tube", holder, kRocketZone, {1.2f, 1.2f});
  rocketCamera(holder);
  tools->scrFIRE = trigger;
  tools->scrAttGrenade = roundButton<bz_bullet>(holder, sets::bz::dragRound.place, "RocketIn");
  tools->caption(5, "ROCKET");
  return root;
}

// ---- the M16's grenade launcher ----

namespace {

// Under the rifle's barrel: the breech block, the launcher's barrel that
// slides forward to open the breech, its trigger below.
const Place kBreechBlock{.at = {2.25f, -0.5f}, .size = {0.6f, 0.5f}};
const Place kLauncherBarrel{.at = {3.55f, -0.5f}, .size = {1.9f, 0.42f}};
const float kBreechOpens = 0.75f;
const vec2 kLauncherTrigger{2.2f, -1.f};
const vec2 kBreech{2.9f, -0.5f};  // the grenade in the open breech
const vec2 kCaseFalls{-0.4f, -2.6f};

eng::Object* buildGrenadeTemplate() {
  const sets::DragRoundRow& row = sets::m16::dragRound;
  eng::Object* o = eng::CreateObject(ammoName(row.place));
  const vec3 rest = restPlace(row.place), in = at(kBreech, rest.z);
  const vec2 size{0.55f, 0.3f};
  parts::sprite(o, size, PartKind::Round, colour::grenade, true);
  parts::sprite(parts::part("Case", o, vec3(0)), size, PartKind::Case, colour::brass, false);
  o->AddComponent<eng::BoxCollider>(vec3(0), parts::touchSize(slab(size, kThin)));
  o->AddComponent<eng::AudioSource>();
  const float load = static_cast<float>(lengthOf("load")), back = static_cast<float>(lengthOf("spring back"));
  const float out = static_cast<float>(lengthOf("case out"));
  const float turn = row.place.turn;
  clips(o)->addClip(carry("GranUlazi", {{0, in, turn}, {load, in, 0}}));
  clips(o)->addClip(carry("GranUlazi2", {{0, rest, turn}, {load, in, 0}}));
  clips(o)->addClip(carry("GranSpawn", {{0, rest, turn}, {back, rest, turn}}));
  auto caseOut = carry("shell_out", {{0, in, 0}, {out, in + vec3(kCaseFalls, 0), -120}});
  caseOut->spriteEnabled("Case", {{0, true}});
  caseOut->event(out, "UnistiME");
  clips(o)->addClip(caseOut);
  roundPart<m16_grenade_script>(o, row.place, "Grenade_In");
  return o;
}

}  // namespace

void buildGrenadeLauncher(eng::Object* root, _toolScript& tools) {
  const sets::LoosePlace& grenade = sets::m16::dragRound.place;
  eng::Object* launcher = parts::part("GrenadeLauncher", root, vec3(0));
  look("BreechBlock", launcher, kBreechBlock, PartKind::Metal, colour::sight);
  const vec3 shut = at(kLauncherBarrel.at, kPartDepth), open = shut + vec3(kBreechOpens, 0, 0);
  eng::Object* barrel =
      touchPart(m16_grenade_reload::kObject, launcher, shut, kLauncherBarrel.size, colour::breech);
  clips(barrel)->addClip(parts::moveClip("rel_part_back", lengthOf("breech"), "", shut, open));
  barrel->AddComponent<eng::AudioSource>();
  auto* breech = barrel->AddComponent<m16_grenade_reload>();
  breech->Gun_Reload_Back = sound("Gun_Reload_Back");
  breech->Gun_Reload_Fwd = sound("Gun_Reload_Fwd");
  breech->Grenade_Fall = sound("Grenade_Fall");
  breech->Locked = sound("Locked");
  parts::sprite(parts::part(m16_grenade_reload::kShellPart, launcher, at(kBreech, kPartDepth - 0.05f)),
                {0.55f, 0.3f}, PartKind::Case, colour::brass, false);
  loadingZone("GrenadeZone", launcher, kBreech, {0.9f, 0.9f});

  eng::Object* trigger = touchPart(m16_grenade_trigger_script::kObject, launcher,
                                   at(kLauncherTrigger, kPartDepth), {0.3f, 0.4f}, colour::trigger);
  clips(trigger)->addClip(parts::turnClip("trigger_back", lengthOf("trigger"), "", 0, 20));
  trigger->AddComponent<eng::AudioSource>();
  auto* t = trigger->AddComponent<m16_grenade_trigger_script>();
  t->granade = ammoPath(grenade);
  t->Grenade_Launch = sound("Grenade_Launch");
  t->Grenade_Explode = sound("Grenade_Explode");
  t->Locked = sound("Locked");
  parts::emitter("eff_pucaj_2", launcher, at(kLauncherBarrel.at + vec2(kLauncherBarrel.size.x / 2, 0), 0));

  parts::part(grenade.parent, root, vec3(0));
  tools.scrAttGrenade = roundButton<m16_grenade_script>(launcher, grenade, "Grenade_In");
  tools.scrSilencer = trigger;
  tools.scrGunStock = barrel;
  tools.caption(5, "GRENADE");
  tools.caption(6, "LAUNCH");
  tools.caption(7, "BREECH");
}

void registerLaunchers(eng::Engine& e) {
  e.registerTemplate(controlSetPath("bz"), [] { return buildRocketRow(-1, ""); });
  e.registerTemplate(ammoPath(sets::bz::dragRound.place), buildRocketTemplate);
  e.registerTemplate(ammoPath(sets::m16::dragRound.place), buildGrenadeTemplate);
}

}  // namespace content::weapons
