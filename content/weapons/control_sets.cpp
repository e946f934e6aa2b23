#include "content/weapons/control_sets.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/weapons/launchers.h"
#include "content/weapons/model_parts.h"
#include "content/weapons/shotguns.h"
#include "content/weapons/weapons.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/material.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "engine/text_mesh.h"
#include "mechanism/shotgun/sp_clip_button.h"
#include "shell/tool_buttons.h"
#include "shell/weapon_catalogue.h"
#include "weapon_sets/as/as_silencer.h"
#include "weapon_sets/hg/hg_bullet_script.h"
#include "weapon_sets/m16/m16_panel_up_down_open_close.h"
#include "weapon_sets/mp/mp_folding.h"
#include "weapon_sets/parts.h"

namespace content::weapons {

namespace {

using eng::Color;
using eng::PartKind;
using glm::vec2;
using glm::vec3;

namespace colour {
const Color body{0.5f, 0.5f, 0.55f, 1};
const Color barrel{0.32f, 0.32f, 0.36f, 1};
const Color grip{0.35f, 0.25f, 0.2f, 1};
const Color magazine{0.25f, 0.4f, 0.9f, 1};
const Color button{0.6f, 0.6f, 0.7f, 1};
const Color lever{0.95f, 0.85f, 0.2f, 1};
const Color slide{0.35f, 0.7f, 0.35f, 1};
const Color trigger{0.85f, 0.2f, 0.2f, 1};
const Color cover{0.25f, 0.25f, 0.3f, 1};
const Color round{0.9f, 0.7f, 0.2f, 1};
const Color brass{0.8f, 0.55f, 0.15f, 1};
const Color shell{0.95f, 0.45f, 0.1f, 1};  // shotgun shells
const Color count{1, 1, 1, 1};
}  // namespace colour

struct Place {
  vec2 at;
  vec2 size;
};

// Where a family's parts lie, in the weapon's own units (the screen is about
// 10 high); the body lies at the origin. The magazine's place is where it is
// seated; out, it hangs `magazineDrop` lower.
struct Frame {
  Place body, barrel, grip;
  Place magazine;
  float magazineDrop;
  vec2 button;  // the magazine's release button
  vec2 lever;
  Place slide;
  vec2 trigger;  // on the body
  vec2 port;     // the chambered round, the case and their emitters
  vec2 muzzle;
  vec2 cover;  // a dust cover
  vec2 hammer;
  vec2 carrier;     // a bolt seen through the port, when the set has one apart
  vec2 stock;       // a folding stock, at the back
  vec2 foreGrip;    // a folding fore grip, under the barrel
  vec2 silencer;    // a silencer off, below the muzzle
  vec2 looseRound;  // a loose round beside the weapon
};

const Frame kPistol{
    .body = {.at = {0, 0}, .size = {3.6f, 0.9f}},
    .barrel = {.at = {2.1f, 0.15f}, .size = {0.6f, 0.4f}},
    .grip = {.at = {-1.2f, -1.1f}, .size = {0.9f, 1.5f}},
    .magazine = {.at = {-1.2f, -1.2f}, .size = {0.6f, 1.3f}},
    .magazineDrop = 1.1f,
    .button = {-0.55f, -0.35f},
    .lever = {-1.45f, 0.25f},
    .slide = {.at = {0.3f, 0.65f}, .size = {3.4f, 0.5f}},
    .trigger = {-0.45f, -0.75f},
    .port = {0.7f, 0.7f},
    .muzzle = {2.5f, 0.15f},
    .cover = {0.9f, 0.45f},
    .hammer = {-1.75f, 0.75f},
    .carrier = {0.7f, 0.55f},
    .stock = {-2.6f, 0.f},
    .foreGrip = {1.2f, -0.8f},
    .silencer = {2.4f, -1.6f},
    .looseRound = {1.4f, -1.9f},
};

const Frame kSubmachineGun{
    .body = {.at = {0, 0}, .size = {4.4f, 1.f}},
    .barrel = {.at = {2.7f, 0.1f}, .size = {1.f, 0.35f}},
    .grip = {.at = {-1.f, -1.05f}, .size = {0.8f, 1.3f}},
    .magazine = {.at = {0.3f, -1.5f}, .size = {0.6f, 2.f}},
    .magazineDrop = 1.2f,
    .button = {0.3f, -0.3f},
    .lever = {-1.6f, 0.f},
    .slide = {.at = {0.6f, 0.7f}, .size = {0.8f, 0.45f}},
    .trigger = {-0.35f, -0.75f},
    .port = {1.2f, 0.35f},
    .muzzle = {3.3f, 0.1f},
    .cover = {1.2f, 0.45f},
    .hammer = {-1.9f, 0.7f},
    .carrier = {1.2f, 0.3f},
    .stock = {-3.f, 0.f},
    .foreGrip = {1.9f, -0.8f},
    .silencer = {3.f, -1.6f},
    .looseRound = {2.f, -2.f},
};

const Frame kRifle{
    .body = {.at = {0, 0}, .size = {6.f, 1.f}},
    .barrel = {.at = {4.f, 0.2f}, .size = {2.f, 0.3f}},
    .grip = {.at = {-1.5f, -1.f}, .size = {0.7f, 1.2f}},
    .magazine = {.at = {0.3f, -1.4f}, .size = {0.8f, 1.8f}},
    .magazineDrop = 1.2f,
    .button = {-0.4f, -0.6f},
    .lever = {-2.2f, 0.f},
    .slide = {.at = {0.9f, 0.7f}, .size = {0.8f, 0.45f}},
    .trigger = {-0.85f, -0.75f},
    .port = {1.3f, 0.3f},
    .muzzle = {5.1f, 0.2f},
    .cover = {1.3f, 0.2f},
    .hammer = {-2.6f, 0.6f},
    .carrier = {1.8f, 0.3f},
    .stock = {-3.8f, -0.1f},
    .foreGrip = {2.6f, -0.8f},
    .silencer = {4.4f, -1.4f},
    .looseRound = {2.6f, -2.f},
};

const Frame kSniper{
    .body = {.at = {0, 0}, .size = {6.4f, 0.9f}},
    .barrel = {.at = {4.5f, 0.2f}, .size = {2.6f, 0.3f}},
    .grip = {.at = {-2.f, -0.9f}, .size = {0.7f, 1.1f}},
    .magazine = {.at = {0.f, -1.f}, .size = {0.8f, 1.1f}},
    .magazineDrop = 1.f,
    .button = {-0.7f, -0.55f},
    .lever = {-2.6f, 0.f},
    .slide = {.at = {-0.6f, 0.7f}, .size = {1.2f, 0.45f}},
    .trigger = {-1.3f, -0.7f},
    .port = {0.5f, 0.3f},
    .muzzle = {5.8f, 0.2f},
    .cover = {0.5f, 0.2f},
    .hammer = {-2.9f, 0.6f},
    .carrier = {0.9f, 0.3f},
    .stock = {-4.f, -0.1f},
    .foreGrip = {2.6f, -0.8f},
    .silencer = {4.8f, -1.4f},
    .looseRound = {2.6f, -2.f},
};

// The lever rifle: a short receiver, a long barrel over its tube, a wooden
// stock; the lever loop under the receiver behind the trigger, clear of the
// place where the loose cartridge lies on every screen.
const Frame kLeverRifle{
    .body = {.at = {0, 0}, .size = {2.4f, 0.9f}},
    .barrel = {.at = {2.9f, 0.25f}, .size = {3.4f, 0.3f}},
    .grip = {.at = {-2.4f, -0.1f}, .size = {2.4f, 0.7f}},
    .magazine = {.at = {2.7f, -0.12f}, .size = {3.2f, 0.22f}},
    .magazineDrop = 0,
    .button = {0, 0},
    .lever = {0, 0},
    .slide = {.at = {-0.75f, -0.68f}, .size = {0.6f, 0.3f}},
    .trigger = {0.05f, -0.6f},
    .port = {0.6f, 0.2f},
    .muzzle = {4.6f, 0.25f},
    .cover = {0, 0},
    .hammer = {-1.0f, 0.6f},
    .carrier = {0.6f, 0.2f},
    .stock = {-2.4f, -0.1f},
    .foreGrip = {0, 0},
    .silencer = {0, 0},
    .looseRound = {-1.68f, -1.07f},
};

// The pump shotgun: a receiver with its loading gate below, a long barrel
// over the tube and the pump round it, a straight stock; the bolt seen at
// the port is the pump's left part.
const Frame kPumpShotgun{
    .body = {.at = {0, 0}, .size = {2.6f, 1.f}},
    .barrel = {.at = {3.5f, 0.25f}, .size = {4.4f, 0.3f}},
    .grip = {.at = {-2.6f, -0.15f}, .size = {2.6f, 0.75f}},
    .magazine = {.at = {3.f, -0.15f}, .size = {3.6f, 0.26f}},
    .magazineDrop = 0,
    .button = {0, 0},
    .lever = {-0.95f, -0.55f},
    .slide = {.at = {3.f, -0.2f}, .size = {1.5f, 0.5f}},
    .trigger = {-0.3f, -0.65f},
    .port = {0.45f, 0.25f},
    .muzzle = {5.7f, 0.25f},
    .cover = {0, 0},
    .hammer = {0, 0},
    .carrier = {0.45f, 0.25f},
    .stock = {-2.6f, -0.15f},
    .foreGrip = {0, 0},
    .silencer = {0, 0},
    .looseRound = {-5.26f, -1.78f},
};

namespace depth {
constexpr float body = 0;
constexpr float part = -0.3f;
constexpr float magazine = -0.32f;
constexpr float control = -0.4f;
constexpr float port = -0.45f;
}  // namespace depth

constexpr float kThick = 0.4f;
constexpr float kThin = 0.2f;
using parts::kFinger;
const vec2 kLever{0.35f, 0.35f};
const vec2 kButton{0.3f, 0.25f};
const vec2 kTrigger{0.35f, 0.45f};

// How long each part's clips and sounds last, in seconds: the one place
// for the family.
constexpr double kMagazineClip = 0.2;
constexpr double kButtonClip = 0.1;
constexpr double kLeverClip = 0.12;
constexpr double kSlideClip = 0.12;
constexpr double kTriggerClip = 0.06;
constexpr double kHammerClip = 0.1;
constexpr double kSilencerClip = 1.6;
constexpr double kFoldingClip = 0.3;
constexpr double kLooseRoundClip = 0.5;
struct SoundLength {
  std::string_view name;
  double seconds;
};
constexpr SoundLength kSoundLengths[] = {
    {"clip_out", 0.3},        {"clip_in", 0.3},        {"cock", 0.15},        {"PanelSnd", 0.15},
    {"GunShot", 0.6},         {"SupressedShot", 0.4},  {"Shells_falls", 0.5}, {"Locked", 0.15},
    {"Gun_Reload_Back", 0.3}, {"Gun_Reload_Fwd", 0.3}, {"Bull_Fall", 0.3},    {"silencer", 1.2},
    {"StockSnd", 0.3},        {"FrontHandleSnd", 0.3}, {"SniperShot", 0.9},   {"Shells_In", 0.2},
    {"ShotgunShot", 0.8},
};

vec3 at(vec2 p, float z) { return {p.x, p.y, z}; }
vec3 slab(vec2 size, float thickness = kThin) { return {size.x, size.y, thickness}; }

eng::Object* part(const std::string& name, eng::Object* parent, vec3 place) {
  eng::Object* o = eng::CreateObject(name, parent);
  o->setLocalPosition(place);
  return o;
}

void box(eng::Object* o, vec3 size, PartKind kind, Color c) { parts::box(o, size, kind, c); }

using parts::touchPart;

void sprite(eng::Object* o, vec2 size, PartKind kind, Color c, bool shown) {
  auto* r = o->AddComponent<eng::SpriteRenderer>(eng::makeSolidSprite(o->name(), size, c));
  r->setKind(kind);
  r->setPlaceholderColor(c);
  r->setSortingOrder(2);
  r->setEnabled(shown);
}

void emitter(const std::string& name, eng::Object* parent, vec3 place) {
  part(name, parent, place)->AddComponent<eng::ParticleSystem>()->setDuration(0.3);
}

// A sound by its clip's name, shared with the other weapons that make it.
std::shared_ptr<eng::AudioClip> sound(std::string_view name) {
  auto& audio = eng::E().need<eng::AudioModule>();
  if (auto c = audio.clip(name)) return c;
  for (const SoundLength& s : kSoundLengths)
    if (s.name == name) return audio.addClip(std::string(name), s.seconds);
  throw std::logic_error("the control sets list no length for the sound '" + std::string(name) + "'");
}

using ClipPtr = std::shared_ptr<eng::AnimationClip>;

ClipPtr moveClip(const char* name, double length, const std::string& path, vec3 from, vec3 to) {
  auto c = std::make_shared<eng::AnimationClip>(name, static_cast<float>(length));
  c->position(path, {{0, from}, {static_cast<float>(length), to}});
  return c;
}

ClipPtr turnClip(const char* name, double length, const std::string& path, float fromDeg, float toDeg) {
  auto c = std::make_shared<eng::AnimationClip>(name, static_cast<float>(length));
  c->rotation(path, {{0, {0, 0, fromDeg}}, {static_cast<float>(length), {0, 0, toDeg}}});
  return c;
}

eng::Animation* clips(eng::Object* o) {
  if (auto* a = o->GetComponent<eng::Animation>()) return a;
  return o->AddComponent<eng::Animation>();
}

// ---- a control set ----

struct SetModel {
  const char* prefix;        // the set's short name
  const char* objectPrefix;  // what its parts' names begin with
  const Frame& frame;
  int row = -1;                                // the catalogue row that shows it, if any
  float fireRate = 0.15f;                      // seconds between two openings of the trigger's gate
  const struct ActionModel* action = nullptr;  // a hand-worked action's pieces
  const char* shot = "GunShot";                // the shot's sound
  // The tool-button messages its parts answer beyond the trigger's.
  std::array<const char*, 6> answers = {};
};

eng::Object* buildFrame(const SetModel& m, const std::string& rootName) {
  const Frame& f = m.frame;
  eng::Object* root = eng::CreateObject(rootName.empty() ? std::string(m.prefix) : rootName);
  root->AddComponent<_toolScript>();
  box(part("Body", root, at(f.body.at, depth::body)), slab(f.body.size, kThick), PartKind::Metal,
      colour::body);
  // The skin of the body: a cover in front of it, hidden in the plain look.
  eng::Object* skin = part("BodySkin", root, at(f.body.at, depth::body - 0.1f));
  skin->setTag("ChangePartTag1");
  box(skin, slab(f.body.size, kThin), PartKind::Metal, colour::body);
  skin->GetComponent<eng::MeshRenderer>()->setEnabled(false);
  box(part("Barrel", root, at(f.barrel.at, depth::body)), slab(f.barrel.size, kThick), PartKind::Metal,
      colour::barrel);
  box(part("Grip", root, at(f.grip.at, depth::body)), slab(f.grip.size, kThick), PartKind::Grip,
      colour::grip);
  const vec3 port = at(f.port, depth::port);
  sprite(part("BulletSprite", root, port), {0.3f, 0.12f}, PartKind::Round, colour::round, false);
  sprite(part("CauraCev", root, port), {0.25f, 0.12f}, PartKind::Case, colour::brass, false);
  emitter("Caure", root, port);
  emitter("Meci", root, port);
  return root;
}

template <class Set>
eng::Object* buildCounter(eng::Object* root) {
  eng::Object* o = part(Set::counter.object, root, {0, -0.1f, depth::port});
  o->AddComponent<typename Set::Counter>();
  if (Set::counter.ownText) {
    auto* mesh = o->AddComponent<eng::TextMesh>();
    mesh->setSize(0.3f);
    mesh->setColor(colour::count);
  }
  return o;
}

template <class Set>
eng::Object* buildMagazine(eng::Object* root, const SetModel& m) {
  const sets::MagazineRow& row = Set::magazine;
  const Frame& f = m.frame;
  const vec3 seated = at(f.magazine.at, depth::magazine), out = seated - vec3(0, f.magazineDrop, 0);
  eng::Object* o =
      touchPart(row.object, root, out, slab(f.magazine.size), PartKind::Magazine, colour::magazine);
  clips(o)->addClip(moveClip(row.removalClip, kMagazineClip, "", seated, out));
  clips(o)->addClip(moveClip(row.seatingClip, kMagazineClip, "", out, seated));
  o->AddComponent<eng::AudioSource>();
  auto* magazine = o->AddComponent<typename Set::Magazine>();
  magazine->clip_out = sound("clip_out");
  magazine->clip_in = sound("clip_in");
  if (row.button) {
    const vec3 home = at(f.button, depth::control), in = home + vec3(0.1f, 0, 0);
    eng::Object* b = part(row.button, root, home);
    box(b, slab(kButton), PartKind::Metal, colour::button);
    if (row.buttonPullUp) clips(b)->addClip(moveClip(row.buttonPullUp, kButtonClip, "", home, in));
    if (row.buttonPullOff) clips(b)->addClip(moveClip(row.buttonPullOff, kButtonClip, "", in, home));
    b->AddComponent<eng::AudioSource>();
  }
  return o;
}

// An object of the weapon by name, wherever it hangs.
eng::Object* findIn(eng::Object* o, std::string_view name) {
  if (o->name() == name) return o;
  for (eng::Object* c : o->children())
    if (eng::Object* found = findIn(c, name)) return found;
  return nullptr;
}

// The clip a row plays, added to its object the first time: a stroke back
// from where the part rests, or forward to it when the clip's name says so.
// An object the frame has not made yet is a bolt seen through the port.
void strokeClip(eng::Object* root, const SetModel& m, const sets::ClipPlay& c, const char* fallback) {
  if (!c.clip) return;
  const char* name = c.object ? c.object : fallback;
  eng::Object* o = findIn(root, name);
  if (!o) {
    o = part(name, root, at(m.frame.carrier, depth::port + 0.05f));
    box(o, {0.9f, 0.2f, 0.1f}, PartKind::Metal, colour::barrel);
  }
  eng::Animation* a = clips(o);
  if (a->state(c.clip)) return;
  const vec3 rest = o->localPosition(), back = rest + vec3(-0.35f, 0, 0);
  const bool forward = std::string_view(c.clip).find("fwd") != std::string_view::npos;
  a->addClip(forward ? moveClip(c.clip, kSlideClip, "", back, rest)
                     : moveClip(c.clip, kSlideClip, "", rest, back));
  if (!o->GetComponent<eng::AudioSource>()) o->AddComponent<eng::AudioSource>();
}

template <class Set>
eng::Object* buildSlide(eng::Object* root, const SetModel& m) {
  const sets::SlideRow& row = Set::slide;
  eng::Object* o = touchPart(row.object, root, at(m.frame.slide.at, depth::part), slab(m.frame.slide.size),
                             PartKind::Metal, colour::slide);
  if (row.tag) o->setTag(row.tag);
  clips(o);
  o->AddComponent<eng::AudioSource>();
  auto* slide = o->AddComponent<typename Set::Slide>();
  if constexpr (requires { slide->Gun_Reload_Back; }) {
    slide->Gun_Reload_Back = sound("Gun_Reload_Back");
    slide->Gun_Reload_Fwd = sound("Gun_Reload_Fwd");
    slide->Bull_Fall = sound("Bull_Fall");
    for (const auto* stroke : {&row.back, &row.forward})
      for (const sets::ClipPlay& c : *stroke) strokeClip(root, m, c, row.object);
  }
  return o;
}

template <class Set>
void buildHammer(eng::Object* root, const SetModel& m) {
  if constexpr (requires { Set::hammer; }) {
    eng::Object* o = touchPart(Set::hammer.object, root, at(m.frame.hammer, depth::control),
                               slab({0.25f, 0.35f}), PartKind::Metal, colour::barrel);
    clips(o)->addClip(turnClip(Set::hammer.clip, kHammerClip, "", 0, 40));
    if constexpr (Set::hammer.lowerClip != nullptr)
      clips(o)->addClip(turnClip(Set::hammer.lowerClip, kHammerClip, "", 40, 0));
    o->AddComponent<eng::AudioSource>();
    o->AddComponent<typename Set::Hammer>()->GUN_COCK = sound("cock");
  }
}

template <class Set>
eng::Object* buildTrigger(eng::Object* root, const SetModel& m) {
  const sets::TriggerRow& row = Set::trigger;
  eng::Object* body = root->findChild("Body");
  eng::Object* o = touchPart(row.object, body, at(m.frame.trigger, depth::part), slab(kTrigger),
                             PartKind::Metal, colour::trigger);
  if (row.tag) o->setTag(row.tag);
  o->AddComponent<eng::AudioSource>();
  auto* trigger = o->AddComponent<typename Set::Trigger>();
  const vec3 muzzle = at(m.frame.muzzle, depth::body);
  emitter("eff_pucaj", body, muzzle);
  emitter("eff_pucaj_2", body, muzzle);
  emitter("SmokeF", body, muzzle);
  if constexpr (requires { trigger->GunShot; }) {
    trigger->fireRate = m.fireRate;
    trigger->GunShot = sound("GunShot");
    trigger->Silenced_Shot = sound("SupressedShot");
    trigger->Shells_falls = sound("Shells_falls");
    trigger->Locked = sound("Locked");
    trigger->rel_fwd = sound("Gun_Reload_Fwd");
    if (row.pullClip) clips(o)->addClip(turnClip(row.pullClip, kTriggerClip, "", 0, 20));
    if (row.releaseClip) clips(o)->addClip(turnClip(row.releaseClip, kTriggerClip, "", 20, 0));
    for (const sets::ClipPair& pair : row.cycle) {
      strokeClip(root, m, pair.first, Set::slide.object);
      strokeClip(root, m, pair.then, Set::slide.object);
    }
    strokeClip(root, m, row.slideReturns, Set::slide.object);
    strokeClip(root, m, row.recoilAlso, Set::slide.object);
    if (row.shotSource)
      part(row.shotSource, root, muzzle)->AddComponent<eng::AudioSource>()->setClip(sound("GunShot"));
  }
  return o;
}

// The assault rifle's silencer hangs below the muzzle and screws onto it.
void buildSilencer(eng::Object* root, const SetModel& m) {
  const vec3 off = at(m.frame.silencer, depth::part), on = at(m.frame.muzzle + vec2(0.6f, 0), depth::part);
  eng::Object* o =
      touchPart(as_silencer::kObject, root, off, slab({1.1f, 0.4f}), PartKind::Metal, colour::barrel);
  clips(o)->addClip(moveClip("sil", kSilencerClip, "", off, on));
  o->AddComponent<eng::AudioSource>();
  auto* s = o->AddComponent<as_silencer>();
  s->silencer = sound("silencer");
  s->silencer_reverse = sound("silencer");
}

// The MP7's stock and fore grip: the first tap folds each in.
template <class Piece>
eng::Object* foldingPiece(eng::Object* root, vec2 place, vec2 size, float foldDeg, const char* snd) {
  eng::Object* o =
      touchPart(Piece::kRow.object, root, at(place, depth::part), slab(size), PartKind::Grip, colour::grip);
  clips(o)->addClip(turnClip(Piece::kRow.closedClip, kFoldingClip, "", 0, foldDeg));
  clips(o)->addClip(turnClip(Piece::kRow.openClip, kFoldingClip, "", foldDeg, 0));
  o->AddComponent<eng::AudioSource>();
  auto* piece = o->AddComponent<Piece>();
  if constexpr (requires { piece->stockIn; })
    piece->stockIn = piece->stockOut = sound(snd);
  else
    piece->cock = sound(snd);
  return o;
}

// The handgun's loose round rises into the grip and is gone.
void buildLooseRound(eng::Object* root, const SetModel& m) {
  const vec3 place = at(m.frame.looseRound, depth::port);
  eng::Object* o =
      touchPart(hg_bullet_script::kObject, root, place, slab({0.4f, 0.18f}), PartKind::Round, colour::round);
  auto clip =
      moveClip(hg_bullet_script::kClip, kLooseRoundClip, "", place, at(m.frame.magazine.at, depth::port));
  clip->event(static_cast<float>(kLooseRoundClip), "UnistiME");
  clips(o)->addClip(clip);
  o->AddComponent<hg_bullet_script>();
}

// The lever plays its clips and sound on the object the set names: its own,
// or (the big pistol) the slide's, on which the lever then rides.
template <class Set>
eng::Object* buildSafety(eng::Object* root, const SetModel& m) {
  if constexpr (std::is_same_v<typename Set::Safety, sets::NoSafety>) {
    return nullptr;
  } else {
    const sets::SafetyRow& row = Set::safety;
    eng::Object* carrier = row.leverByTag ? nullptr : root->findChild(row.lever);
    const std::string name = row.leverByTag || carrier ? std::string(m.objectPrefix) + "lock" : row.lever;
    eng::Object* parent = carrier ? carrier : root;
    const vec3 place = carrier ? at(m.frame.lever - m.frame.slide.at, depth::control - depth::part)
                               : at(m.frame.lever, depth::control);
    // Its touch zone reaches down, clear of the slide above it.
    eng::Object* o =
        parts::hangingTouchPart(name, parent, place, slab(kLever), PartKind::Metal, colour::lever);
    if (row.leverByTag) o->setTag(row.lever);
    if (!carrier) carrier = o;
    const std::string path = carrier == o ? "" : name;
    if (row.kind == sets::SafetyKind::TwoState) {
      clips(carrier)->addClip(turnClip(row.toFire, kLeverClip, path, 0, 45));
      clips(carrier)->addClip(turnClip(row.toSafe, kLeverClip, path, 45, 0));
    } else {
      const float angles[] = {0, 40, 80, 40, 0};
      for (size_t k = 0; k < row.steps.size(); ++k)
        clips(carrier)->addClip(turnClip(row.steps[k], kLeverClip, path, angles[k], angles[k + 1]));
    }
    if (!carrier->GetComponent<eng::AudioSource>()) carrier->AddComponent<eng::AudioSource>();
    auto* safety = o->AddComponent<typename Set::Safety>();
    safety->cock = sound("cock");
    return o;
  }
}

// The closed cover sounds and takes the touches; the open one is its
// picture swung down.
void buildDustCover(eng::Object* root, const SetModel& m) {
  const vec3 closedAt = at(m.frame.cover, depth::control);
  const vec2 size{0.8f, 0.25f};
  // Its touch zone reaches down, clear of the handle above it.
  eng::Object* closed = parts::hangingTouchPart(m16_panel_up_down_open_close::kClosed, root, closedAt,
                                                slab(size), PartKind::Metal, colour::cover);
  closed->GetComponent<eng::MeshRenderer>()->setEnabled(false);
  sprite(closed, size, PartKind::Metal, colour::cover, true);
  closed->AddComponent<eng::AudioSource>();
  closed->AddComponent<m16_panel_up_down_open_close>()->Panel_Open_Closed = sound("PanelSnd");
  eng::Object* open = part(m16_panel_up_down_open_close::kOpen, root, closedAt + vec3(0, -0.25f, 0));
  sprite(open, size, PartKind::Metal, colour::cover, false);
}

template <class Set>
eng::Object* buildSet(const SetModel& m, const std::string& rootName) {
  eng::Object* root = buildFrame(m, rootName);
  auto* tools = root->GetComponent<_toolScript>();
  buildCounter<Set>(root);
  eng::Object* slide = buildSlide<Set>(root, m);
  buildHammer<Set>(root, m);
  eng::Object* trigger = buildTrigger<Set>(root, m);
  // A bolt and trigger of the set's own design bind their buttons with them.
  using Trigger = typename Set::Trigger;
  if constexpr (std::is_base_of_v<sets::Trigger<Trigger, Set>, Trigger>) {
    tools->scrFIRE = trigger;
    tools->scrRELOAD = slide;
  }
  tools->scrCLIP = buildMagazine<Set>(root, m);
  tools->scrLOCK = buildSafety<Set>(root, m);
  if constexpr (std::is_same_v<Set, sets::m16>) {
    buildDustCover(root, m);
    root->findChild(Set::safety.lever)->template GetComponent<m16_lock>()->Panel_Open_Closed =
        sound("PanelSnd");
    buildGrenadeLauncher(root, *tools);
  }
  if constexpr (std::is_same_v<Set, sets::as>) {
    buildSilencer(root, m);
    tools->scrGunStock = root->findChild(as_silencer::kObject);
  }
  if constexpr (std::is_same_v<Set, sets::mp>) {
    tools->scrFireGranade = foldingPiece<mp_gunstock>(root, m.frame.stock, {1.2f, 0.5f}, 160, "StockSnd");
    tools->scrFrontHandle =
        foldingPiece<mp_handle>(root, m.frame.foreGrip, {0.35f, 0.7f}, 90, "FrontHandleSnd");
  }
  if constexpr (std::is_same_v<Set, sets::hg>) buildLooseRound(root, m);
  // A button the row shows for a part the weapon lacks (the hammerless
  // pistol's safety, the M16's grenade launcher) reaches its frame.
  eng::Object* frame = root->findChild("Body");
  const std::pair<int, eng::Ref<eng::Object>*> shown[] = {
      {3, &tools->scrLOCK}, {5, &tools->scrAttGrenade}, {6, &tools->scrSilencer}, {7, &tools->scrGunStock}};
  for (auto [button, field] : shown)
    if (m.row >= 0 && catalogue::showsButton(m.row, button) && !*field) *field = frame;
  return root;
}

// ---- the hand-worked actions: the bolt, the lever, the pump ----

// The loose round's template is named as its copies are, less "(Clone)".
std::string looseRoundName(const sets::LooseRoundRow& row) {
  std::string name = row.copy;
  return name.substr(0, name.find("(Clone)"));
}
std::string looseRoundPath(const sets::LooseRoundRow& row) { return "Ammo/" + looseRoundName(row); }

// A piece of a hand-worked action: where it lies and how its back clip
// moves or turns it (its forward clip brings it home). The piece the set's
// action sits on is the one a finger works.
struct ActionPiece {
  const char* name;
  Place place;
  vec2 travel{};
  float turn = 0;
  Color colour = colour::slide;
  bool touched = false;  // a finger works it too, though the set's action is not on it
};

// What the rifle shows beside its working parts: a stock, a scope.
struct Look {
  const char* name;
  Place place;
  PartKind kind;
  Color colour;
};

struct ActionModel {
  std::vector<ActionPiece> pieces;
  std::vector<Look> looks = {};
  Place tube{};  // a tube magazine under the barrel
  vec2 gate{};   // where a loose round goes in
  // The loose round's size and colour.
  vec2 round{0.45f, 0.16f};
  Color roundColour = colour::round;
};

ClipPtr pieceClip(const char* clip, const ActionPiece& p, bool back) {
  const vec3 rest = at(p.place.at, depth::part), moved = rest + vec3(p.travel, 0);
  if (p.turn != 0) return turnClip(clip, kSlideClip, "", back ? 0 : p.turn, back ? p.turn : 0);
  return back ? moveClip(clip, kSlideClip, "", rest, moved) : moveClip(clip, kSlideClip, "", moved, rest);
}

template <class Set>
eng::Object* buildAction(eng::Object* root, const SetModel& m) {
  const sets::ActionRow& row = Set::action;
  eng::Object* worked = nullptr;
  for (const ActionPiece& p : m.action->pieces) {
    const bool worksAction = std::string_view(p.name) == row.object;
    const vec3 place = at(p.place.at, depth::part);
    eng::Object* o = nullptr;
    if (worksAction || p.touched) {
      o = touchPart(p.name, root, place, slab(p.place.size), PartKind::Metal, p.colour);
      o->AddComponent<eng::AudioSource>();
      if (worksAction) worked = o;
    } else {
      o = part(p.name, root, place);
      box(o, slab(p.place.size), PartKind::Metal, p.colour);
    }
    for (bool back : {true, false})
      for (const sets::ClipPlay& c : back ? row.back : row.forward)
        if (c.clip && std::string_view(c.object ? c.object : row.object) == p.name &&
            !clips(o)->state(c.clip))
          clips(o)->addClip(pieceClip(c.clip, p, back));
  }
  if (!worked) throw std::logic_error(std::string("no piece of the action is ") + row.object);
  auto* action = worked->AddComponent<typename Set::Slide>();
  action->Gun_Reload_Back = sound("Gun_Reload_Back");
  action->Gun_Reload_Fwd = sound("Gun_Reload_Fwd");
  action->caseFalls = sound("Shells_falls");
  action->roundFalls = sound("Bull_Fall");
  emitter("SniperC", root, at(m.frame.port, depth::port));
  return worked;
}

template <class Set>
eng::Object* buildManualTrigger(eng::Object* root, const SetModel& m) {
  const sets::ManualTriggerRow& row = Set::trigger;
  eng::Object* body = root->findChild("Body");
  eng::Object* o = touchPart(row.object, body, at(m.frame.trigger, depth::part), slab(kTrigger),
                             PartKind::Metal, colour::trigger);
  o->AddComponent<eng::AudioSource>();
  clips(o)->addClip(turnClip(row.pullClip, kTriggerClip, "", 0, 20));
  clips(o)->addClip(turnClip(row.releaseClip, kTriggerClip, "", 20, 0));
  emitter("eff_pucaj", body, at(m.frame.muzzle, depth::body));
  auto* trigger = o->AddComponent<typename Set::Trigger>();
  trigger->fireRate = m.fireRate;
  trigger->GunShot = sound(m.shot);
  trigger->Locked = sound("Locked");
  if constexpr (requires { Set::looseRound; }) trigger->looseRound = looseRoundPath(Set::looseRound);
  return o;
}

// The tube under the barrel, in its own colour.
void buildTube(eng::Object* root, const SetModel& m) {
  const Place& tube = m.action->tube;
  box(part("Tube", root, at(tube.at, depth::body + 0.05f)), slab(tube.size, kThick), PartKind::Magazine,
      colour::magazine);
}

// A loose round lying on its side; its clip carries it into the gate from
// where it lies on a wide screen, and ends by removing it.
template <class Set>
eng::Object* buildLooseRoundCopy(const SetModel& m) {
  const sets::LooseRoundRow& row = Set::looseRound;
  eng::Object* o = eng::CreateObject(looseRoundName(row));
  o->AddComponent<eng::BoxCollider>(vec3(0), vec3(kFinger, kFinger, kThin));
  eng::Object* shape = part("Round", o, vec3(0));
  sprite(shape, m.action->round, PartKind::Round, m.action->roundColour, true);
  const vec3 into{m.action->gate - row.wide, 0};
  auto clip = moveClip(row.clip, kLooseRoundClip, "Round", vec3(0), into);
  clip->scale("Round", {{0, vec3(1)}, {static_cast<float>(kLooseRoundClip), vec3(0.4f)}});
  clip->event(static_cast<float>(kLooseRoundClip), "UnistiME");
  clips(o)->addClip(clip);
  o->AddComponent<eng::AudioSource>();
  o->AddComponent<typename Set::Loose>()->Shells_In = sound("Shells_In");
  return o;
}

// What tool button 5 is bound to: a copy of the loose round's part that
// stays on the weapon, since each loose round is gone after its load.
template <class Set>
eng::Object* buildLooseRoundButton(eng::Object* root) {
  eng::Object* o = part(looseRoundName(Set::looseRound) + "_button", root, vec3(0));
  o->AddComponent<typename Set::Loose>()->Shells_In = sound("Shells_In");
  return o;
}

// The pump shotgun's own pieces: the touch on the pump's left part, the
// chambered shell and the case seen at the port, and the shotgun set's
// loading gate, which asks for no interstitial of its own here.
eng::Object* buildPumpShotgunParts(eng::Object* root, const SetModel& m) {
  root->findChild(sp_reload_left_script::kObject)->AddComponent<sp_reload_left_script>();
  const vec3 port = at(m.frame.port, depth::port - 0.02f);
  sprite(part("Metak11", root, port), {0.4f, 0.16f}, PartKind::Round, colour::shell, false);
  sprite(part("Caura11", root, port), {0.35f, 0.16f}, PartKind::Case, colour::shell, false);
  eng::Object* gate = buildLoadingGate(root, m.action->gate, {0.9f, 0.3f});
  gate->GetComponent<sp_clip_button>()->ownPacing = true;
  return gate;
}

// What tool button 2 works on each hand-worked action.
template <class Set>
constexpr const char* kActionCaption = "";
template <>
constexpr const char* kActionCaption<sets::awp> = "BOLT";
template <>
constexpr const char* kActionCaption<sets::wn> = "LEVER";
template <>
constexpr const char* kActionCaption<sets::sp> = "PUMP";

template <class Set>
eng::Object* buildManualSet(const SetModel& m, const std::string& rootName) {
  eng::Object* root = buildFrame(m, rootName);
  auto* tools = root->GetComponent<_toolScript>();
  buildCounter<Set>(root);
  tools->scrRELOAD = buildAction<Set>(root, m);
  buildHammer<Set>(root, m);
  tools->scrFIRE = buildManualTrigger<Set>(root, m);
  tools->scrLOCK = buildSafety<Set>(root, m);
  if constexpr (requires { Set::magazine; }) tools->scrCLIP = buildMagazine<Set>(root, m);
  if constexpr (std::is_same_v<Set, sets::sp>) {
    tools->scrCLIP = buildPumpShotgunParts(root, m);
    tools->caption(4, "GATE");
    tools->caption(5, "SHELL");
  }
  tools->caption(2, kActionCaption<Set>);
  for (const Look& l : m.action->looks)
    box(part(l.name, root, at(l.place.at, depth::body)), slab(l.place.size, kThick), l.kind, l.colour);
  if constexpr (requires { Set::looseRound; }) {
    part(Set::looseRound.parent, root, vec3(0));
    buildTube(root, m);
    tools->scrAttGrenade = buildLooseRoundButton<Set>(root);
  }
  return root;
}

const ActionModel kBoltAction{
    .pieces = {{.name = "awp_013_reload_part", .place = kSniper.slide, .travel = {-0.45f, 0}}},
    .looks = {{"Stock", {.at = {-4.f, -0.15f}, .size = {1.8f, 0.8f}}, PartKind::Grip, colour::grip},
              {"Scope", {.at = {1.1f, 1.1f}, .size = {2.2f, 0.35f}}, PartKind::Metal, colour::barrel}},
};

const ActionModel kLeverAction{
    .pieces = {{.name = "wn_015_reload_part_main",
                .place = kLeverRifle.slide,
                .turn = -35,
                .colour = colour::lever},
               {.name = "wn_015_reload_part_1",
                .place = {.at = {0.2f, 0.35f}, .size = {1.f, 0.2f}},
                .travel = {-0.4f, 0}},
               {.name = "wn_015_reload_part_2",
                .place = {.at = {0.75f, -0.25f}, .size = {0.5f, 0.18f}},
                .travel = {0, -0.2f}}},
    .tube = kLeverRifle.magazine,
    .gate = {0.9f, -0.25f},
};

const ActionModel kPumpAction{
    .pieces = {{.name = "sp_010_reload_part_right", .place = kPumpShotgun.slide, .travel = {-0.7f, 0}},
               {.name = "sp_010_reload_part_left",
                .place = {.at = {0.55f, 0.3f}, .size = {0.7f, 0.2f}},
                .travel = {-0.35f, 0},
                .colour = colour::barrel,
                .touched = true}},
    .tube = kPumpShotgun.magazine,
    .gate = {0.65f, -0.62f},
    .round = {0.55f, 0.24f},
    .roundColour = colour::shell,
};

}  // namespace

std::string controlSetPath(const char* prefix) { return std::string("Weapons/Sets/") + prefix; }

namespace {

using SetBuilder = eng::Object* (*)(const SetModel&, const std::string&);

struct SetEntry {
  SetModel model;
  SetBuilder build;
};

const SetEntry kSets[] = {
    // the handgun with its hammer, and the hammerless pistol
    {{.prefix = "hg", .objectPrefix = "hg_002_", .frame = kPistol, .row = 0}, buildSet<sets::hg>},
    {{.prefix = "gl", .objectPrefix = "gl_003_", .frame = kPistol, .row = 4}, buildSet<sets::gl>},
    {{.prefix = "be", .objectPrefix = "be_004_", .frame = kPistol, .row = 14}, buildSet<sets::be>},
    {{.prefix = "uz", .objectPrefix = "uz_005_", .frame = kSubmachineGun, .row = 21, .fireRate = 0.07f},
     buildSet<sets::uz>},
    {{.prefix = "as", .objectPrefix = "as_006_", .frame = kRifle, .row = 13, .fireRate = 0.1f},
     buildSet<sets::as>},
    {{.prefix = "ak", .objectPrefix = "AK_007_", .frame = kRifle, .row = 9, .fireRate = 0.1f},
     buildSet<sets::ak>},
    {{.prefix = "he", .objectPrefix = "he_008_", .frame = kRifle, .row = 17, .fireRate = 0.09f},
     buildSet<sets::he>},
    {{.prefix = "t21", .objectPrefix = "t21_009_", .frame = kRifle, .row = 20, .fireRate = 0.09f},
     buildSet<sets::t21>},
    {{.prefix = "mp", .objectPrefix = "mp_012_", .frame = kSubmachineGun, .row = 18, .fireRate = 0.07f},
     buildSet<sets::mp>},
    {{.prefix = "awp",
      .objectPrefix = "awp_013_",
      .frame = kSniper,
      .row = 12,
      .fireRate = 0.15f,
      .action = &kBoltAction,
      .shot = "SniperShot"},
     buildManualSet<sets::awp>},
    {{.prefix = "m16",
      .objectPrefix = "m16_016_",
      .frame = kRifle,
      .row = 8,
      .fireRate = 0.09f,
      .answers = {"DodajMetak", "DodajMoon", "StaviKapislu", "PrstGore"}},
     buildSet<sets::m16>},
    {{.prefix = "de", .objectPrefix = "de_017_", .frame = kPistol, .row = 11, .fireRate = 0.25f},
     buildSet<sets::de>},
    {{.prefix = "wn",
      .objectPrefix = "wn_015_",
      .frame = kLeverRifle,
      .row = 22,
      .fireRate = 0.15f,
      .action = &kLeverAction,
      .answers = {"DodajMetak", "PrstGore"}},
     buildManualSet<sets::wn>},
    {{.prefix = "sp",
      .objectPrefix = "sp_010_",
      .frame = kPumpShotgun,
      .row = 19,
      .fireRate = 0.15f,
      .action = &kPumpAction,
      .shot = "ShotgunShot",
      .answers = {"ReloadBack", "ReloadFwd", "SarzerF", "DodajMetak", "PrstGore"}},
     buildManualSet<sets::sp>},
};

// The loose rounds' templates, registered beside their weapons'.
struct LooseEntry {
  const char* prefix;  // its weapon's set
  const sets::LooseRoundRow& row;
  eng::Object* (*build)(const SetModel&);
};

const LooseEntry kLooseRounds[] = {
    {"wn", sets::wn::looseRound, buildLooseRoundCopy<sets::wn>},
    {"sp", sets::sp::looseRound, buildLooseRoundCopy<sets::sp>},
};

const SetModel& modelOf(std::string_view prefix) {
  for (const SetEntry& s : kSets)
    if (prefix == s.model.prefix) return s.model;
  throw std::logic_error("no control set " + std::string(prefix));
}

}  // namespace

// No part of these sets answers a tool button's press but the trigger's: the
// safeties, the release-entry magazines, the silencer, the stock and grip
// work on the button's release.
std::vector<std::string> unansweredToolMessages(const std::string& path) {
  for (const SetEntry& s : kSets) {
    if (path != controlSetPath(s.model.prefix) && (s.model.row < 0 || path != templatePath(s.model.row)))
      continue;
    std::vector<std::string> out;
    for (const char* op : {"ReloadBack", "ReloadFwd", "LockState", "SarzerF", "DodajMetak", "DodajMoon",
                           "StaviKapislu", "DodajBarut", "GunStock", "PrstGore"})
      if (std::none_of(s.model.answers.begin(), s.model.answers.end(),
                       [op](const char* a) { return a && std::string_view(a) == op; }))
        out.push_back(op);
    return out;
  }
  return {};
}

eng::Object* buildControlSetRow(int row, const std::string& name) {
  for (const SetEntry& s : kSets)
    if (s.model.row == row) return s.build(s.model, name);
  throw std::invalid_argument("catalogue row " + std::to_string(row) + " is no control set");
}

void registerControlSets(eng::Engine& e) {
  for (const SetEntry& s : kSets)
    e.registerTemplate(controlSetPath(s.model.prefix), [&s] { return s.build(s.model, ""); });
  for (const LooseEntry& l : kLooseRounds)
    e.registerTemplate(looseRoundPath(l.row), [&l] { return l.build(modelOf(l.prefix)); });
  registerLaunchers(e);
}

}  // namespace content::weapons
