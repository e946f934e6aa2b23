#include "content/weapons/modular_kit.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "content/weapons/model_parts.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "engine/material.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "mechanism/main/clip_script.h"
#include "mechanism/main/drag_go.h"
#include "mechanism/main/gizmo.h"
#include "mechanism/main/kundak.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/oroz_s.h"
#include "mechanism/main/panel_up.h"
#include "mechanism/main/slide_release.h"
#include "mechanism/main/swipe_horiz.h"
#include "shell/tool_buttons.h"
#include "weapon_kit/bullets_no.h"

namespace content::weapons {

namespace {

using eng::Color;
using eng::PartKind;
using glm::vec2;
using glm::vec3;

namespace colour {
const Color metal{0.55f, 0.55f, 0.6f, 1};
const Color darkMetal{0.3f, 0.3f, 0.34f, 1};
const Color slide{0.35f, 0.7f, 0.35f, 1};
const Color trigger{0.85f, 0.2f, 0.2f, 1};
const Color grip{0.35f, 0.25f, 0.2f, 1};
const Color magazine{0.25f, 0.4f, 0.9f, 1};
const Color round{0.9f, 0.7f, 0.2f, 1};
const Color brass{0.8f, 0.55f, 0.15f, 1};
const Color lever{0.95f, 0.85f, 0.2f, 1};
const Color flash{1.f, 0.6f, 0.1f, 1};
const Color smoke{0.8f, 0.8f, 0.8f, 0.6f};
}  // namespace colour

// Where the parts lie in the weapon's plane, in the weapon's own units (the
// screen is 10 high). How far in front of the body each kind of part stands,
// how thick it is and the sizes every frame shares are the constants below.
using parts::Place;

// The magazine's three stops, out, half inserted and seated.
struct Travel {
  vec2 seated, half, out;
  vec2 size;
};

struct Layout {
  vec2 body;  // its size; the body lies at the origin
  Place grip;
  Place handle;  // `at` on the rail: the handle at rest
  vec2 trigger;  // on the body
  Travel magazine;
  vec2 lever, hammer, slideStop, cover;
  vec2 port;    // the chambered round, the case and the ejection effects
  vec2 muzzle;  // on the body
  Place stock;
  vec2 frontHandle;
  vec2 silencer;  // at rest
};

const Layout kPistolFrame{
    .body = {4.f, 1.f},
    .grip = {.at = {-1.2f, -1.1f}, .size = {0.8f, 1.4f}},
    .handle = {.at = {0.2f, 0.75f}, .size = {3.4f, 0.45f}},
    .trigger = {-0.5f, -0.7f},
    .magazine = {.seated = {-1.2f, -1.35f},
                 .half = {-1.2f, -2.3f},
                 .out = {-1.2f, -3.3f},
                 .size = {0.6f, 1.4f}},
    .lever = {-1.65f, 0.3f},
    .hammer = {-1.75f, 0.85f},
    .slideStop = {0.1f, 0.35f},
    .cover = {1.5f, 0.3f},
    .port = {0.9f, 0.75f},
    .muzzle = {2.1f, 0.6f},
    .stock = {.at = {-3.f, 0.f}, .size = {1.2f, 0.6f}},
    .frontHandle = {1.f, -0.8f},
    .silencer = {2.6f, -2.6f},
};

const Layout kRifleFrame{
    .body = {7.f, 1.f},
    .grip = {.at = {-1.6f, -1.f}, .size = {0.7f, 1.2f}},
    .handle = {.at = {-0.6f, 0.75f}, .size = {0.9f, 0.35f}},
    .trigger = {-0.9f, -0.7f},
    .magazine = {.seated = {0.4f, -1.45f}, .half = {0.4f, -2.4f}, .out = {0.4f, -3.4f}, .size = {0.8f, 1.6f}},
    .lever = {-2.1f, -0.1f},
    .hammer = {-2.3f, 0.5f},
    .slideStop = {-0.2f, 0.2f},
    .cover = {1.7f, 0.3f},
    .port = {0.9f, 0.3f},
    .muzzle = {3.6f, 0.2f},
    .stock = {.at = {-4.3f, -0.1f}, .size = {1.6f, 0.8f}},
    .frontHandle = {2.2f, -0.8f},
    .silencer = {3.2f, -2.6f},
};

// How far in front of the body each kind of part stands (the camera looks
// along +z).
namespace depth {
constexpr float body = 0;
constexpr float part = -0.3f;  // the rail, trigger, stock, front handle and silencer
constexpr float magazine = -0.32f;
constexpr float control = -0.35f;  // the lever, slide stop and dust cover
constexpr float hammer = -0.36f;
constexpr float port = -0.45f;
}  // namespace depth

constexpr float kThick = 0.4f;  // the body and the grip
constexpr float kThin = 0.2f;   // the touch parts

vec3 at(vec2 p, float z) { return {p.x, p.y, z}; }
vec3 slab(vec2 size, float thickness) { return {size.x, size.y, thickness}; }

// The sizes every frame shares.
namespace size {
const vec3 trigger{0.4f, 0.5f, kThin};
const vec3 lever{0.4f, 0.4f, kThin};
const vec3 hammer{0.3f, 0.4f, kThin};
const vec3 slideStop{0.5f, 0.2f, kThin};
const vec3 cover{0.8f, 0.25f, kThin};
const vec3 silencer{1.1f, 0.4f, kThin};
const vec3 frontHandle{0.35f, 0.7f, kThin};
const vec3 carrier{1.0f, 0.25f, 0.1f};
}  // namespace size

// How long each clip and each sound of the modular weapons lasts, in
// seconds: the one place for the family.
using parts::Length;

constexpr Length kClipLengths[] = {
    // the trigger
    {"triggerDoPola", 0.1},
    {"triggerOdPola", 0.1},
    {"triggerOdPolaDoKraja", 0.08},
    {"trigger_back", 0.1},
    {"trigger_lil", 0.06},
    {"trigger_idle", 0.1},
    {"trigger_idle_half", 0.1},
    {"trigger_lil_back", 0.1},
    // the handle, its round and its knob, the bolt carrier
    {"rel_part_idle", 0.05},
    {"rel_part_back", 0.05},
    {"rel_part_fwd", 0.12},
    {"rel_part_back2", 0.06},
    {"rel_part_fwd2", 0.08},
    {"UbaciMetak", 0.2},
    {"ruckaGore", 0.15},
    {"rel_panel", 0.2},
    // the magazine
    {"clip_out", 0.05},
    {"clip_up", 0.2},
    {"clip_up_full", 0.15},
    {"clip_down", 0.25},
    {"clip_down_half", 0.2},
    // the lever
    {"locked_auto", 0.12},
    {"semi_auto", 0.12},
    {"fullauto_semi", 0.12},
    {"fullauto_locked", 0.18},
    // the hammer and the slide stop
    {"orozIdle", 0.05},
    {"orozBack", 0.08},
    {"orozBackSlow", 0.3},
    {"orozFwd", 0.03},
    {"orozFwdSlow", 0.3},
    {"slideUp", 0.08},
    {"slideDown", 0.08},
    // the silencer: from the drag and from the button, off, at rest
    {"sil", 1.6},
    {"sil2", 2.5},
    {"sil_off", 1.6},
    {"silIdle", 0.2},
    // the folding pieces
    {"buttAnimIn", 0.3},
    {"handleAnimIn", 0.3},
};

constexpr Length kSoundLengths[] = {
    {"GunShot", 0.6},   {"SupressedShot", 0.4},  {"boltCatch", 0.2},       {"Shells_falls", 0.5},
    {"Locked", 0.15},   {"LockedReleased", 0.1}, {"Gun_Reload_Back", 0.3}, {"Gun_Reload_Fwd", 0.3},
    {"Bull_Fall", 0.3}, {"Shell_Fall", 0.3},     {"SniperHandle", 0.2},    {"off", 0.15},
    {"on", 0.15},       {"lockedsnd", 0.15},     {"clip_in", 0.3},         {"clip_in_full", 0.3},
    {"clip_out", 0.3},  {"cock", 0.15},          {"slideRelease", 0.2},    {"silencer", 1.2},
    {"PanelSnd", 0.15}, {"StockSnd", 0.3},       {"FrontHandleSnd", 0.3},
};

double lengthOf(std::span<const Length> table, std::string_view name) {
  return parts::lengthOf(table, name, "modular weapons");
}

using parts::addClips;
using parts::addStates;
using parts::box;
using parts::emitter;
using parts::part;
using parts::sprite;
using parts::touchPart;

std::shared_ptr<eng::AudioClip> sound(const std::string& name) {
  return parts::sound(name, lengthOf(kSoundLengths, name));
}

using parts::ClipPtr;

ClipPtr moveClip(const std::string& name, const std::string& path, vec3 from, vec3 to) {
  return parts::moveClip(name, lengthOf(kClipLengths, name), path, from, to);
}

// Holds the part at a place.
ClipPtr holdClip(const std::string& name, vec3 at) { return moveClip(name, "", at, at); }

// Moves nothing: the part stays wherever it is.
ClipPtr stillClip(const std::string& name) {
  return std::make_shared<eng::AnimationClip>(name, static_cast<float>(lengthOf(kClipLengths, name)));
}

ClipPtr turnClip(const std::string& name, const std::string& path, float fromDeg, float toDeg) {
  return parts::turnClip(name, lengthOf(kClipLengths, name), path, fromDeg, toDeg);
}

// ---- the parts ----

mguntrigger* buildTrigger(eng::Object* body, const Layout& l, const ModularModel& m) {
  eng::Object* o =
      touchPart("trigger", body, at(l.trigger, depth::part), size::trigger, PartKind::Metal, colour::trigger);
  auto* anim = o->AddComponent<eng::Animation>();
  const float half = 12, full = 25;
  addClips(anim,
           {turnClip("triggerDoPola", "", 0, half), turnClip("triggerOdPola", "", half, 0),
            turnClip("triggerOdPolaDoKraja", "", half, full), turnClip("trigger_back", "", 0, full),
            turnClip("trigger_lil", "", half, full), turnClip("trigger_idle", "", full, 0),
            turnClip("trigger_idle_half", "", full, half), turnClip("trigger_lil_back", "", full, half)});
  o->AddComponent<eng::AudioSource>();
  auto* t = o->AddComponent<mguntrigger>();
  t->fireRate = m.fireRate;
  if (m.trigger) m.trigger(*t);
  t->GunShot = sound("GunShot");
  t->SupressedShot = sound("SupressedShot");
  t->boltCatch = sound("boltCatch");
  t->Shells_falls = sound("Shells_falls");
  t->Locked = sound("Locked");
  t->LockedReleased = sound("LockedReleased");
  for (const char* name : {"eff_pucaj", "eff_pucaj_2", "smoke", "smoke2"})
    emitter(name, body, at(l.muzzle, depth::body));
  return t;
}

gizmo* buildHandle(eng::Object* root, const Layout& l, const ModularModel& m) {
  eng::Object* rail = part("SlideRail", root, at(l.handle.at, depth::part));
  eng::Object* o = eng::CreateObject("rel_button", rail);
  const vec3 handleSize = slab(l.handle.size, kThin);
  box(o, handleSize, PartKind::Metal, colour::slide);
  o->AddComponent<eng::BoxCollider>(vec3(0), parts::touchSize(handleSize));
  const vec3 rest(0), back(m.xlockMax, 0, 0);
  auto* states = o->AddComponent<eng::Animator>();
  if (m.staysWhereReleased)
    addStates(states, {stillClip("rel_part_idle"), stillClip("rel_part_back"), stillClip("rel_part_fwd")});
  else
    addStates(states, {holdClip("rel_part_idle", rest), holdClip("rel_part_back", back),
                       moveClip("rel_part_fwd", "", back, rest)});
  auto* clips = o->AddComponent<eng::Animation>();
  addClips(clips, {moveClip("rel_part_back2", "", rest, back), moveClip("rel_part_fwd2", "", back, rest),
                   moveClip("UbaciMetak", "Round", {-0.3f, -0.1f, -0.1f}, {0.3f, 0, -0.1f})});
  eng::Object* round = part("Round", o, {0, 0, -0.1f});
  sprite(round, {0.25f, 0.1f}, PartKind::Round, colour::round, false);
  if (m.boltAction) {
    eng::Object* knob = part("Knob", o, {-0.2f, -0.2f, -0.05f});
    box(knob, {0.15f, 0.35f, 0.1f}, PartKind::Metal, colour::darkMetal);
    clips->addClip(turnClip("ruckaGore", "Knob", 0, 70));
  }
  o->AddComponent<eng::AudioSource>();
  auto* g = o->AddComponent<gizmo>();
  g->XlockMin = 0;
  g->XlockMax = m.xlockMax;
  g->pistol = m.pistolSlide;
  g->sniper = m.boltAction;
  g->staysWhereReleased = m.staysWhereReleased;
  g->Transp = m.transparent;
  g->Indicator = m.indicator;
  g->pap_ps = m.papPs;
  g->Gun_Reload_Back = sound("Gun_Reload_Back");
  g->Gun_Reload_Fwd = sound("Gun_Reload_Fwd");
  g->Bull_Fall = sound("Bull_Fall");
  g->Shell_Fall = sound("Shell_Fall");
  g->SniperHandle = sound("SniperHandle");
  g->off = sound("off");
  return g;
}

// The bolt carrier seen through a rifle's port, cycled by each shot; home is
// its rail's origin, as the handle's is.
eng::Object* buildCarrier(eng::Object* root, const Layout& l, const ModularModel& m) {
  eng::Object* rail = part("CarrierRail", root, at(l.port, depth::port) + vec3(-0.3f, 0, 0.1f));
  eng::Object* carrier = part("rel_panel", rail, vec3(0));
  box(carrier, size::carrier, PartKind::Metal, colour::darkMetal);
  carrier->AddComponent<eng::Animation>()->addClip(
      moveClip("rel_panel", "", vec3(0), vec3(m.xlockMax, 0, 0)));
  return carrier;
}

clip_script* buildMagazine(eng::Object* root, const Layout& l, const ModularModel& m) {
  const vec3 out = at(l.magazine.out, depth::magazine), half = at(l.magazine.half, depth::magazine),
             seated = at(l.magazine.seated, depth::magazine);
  eng::Object* o =
      touchPart("clip", root, out, slab(l.magazine.size, kThin), PartKind::Magazine, colour::magazine);
  auto* states = o->AddComponent<eng::Animator>();
  const vec3 firstStop = m.magazineNeedsPush ? half : seated;
  addStates(states, {holdClip("clip_out", out), moveClip("clip_up", "", out, firstStop),
                     moveClip("clip_up_full", "", half, seated), moveClip("clip_down", "", seated, out),
                     moveClip("clip_down_half", "", half, out)});
  o->AddComponent<eng::AudioSource>();
  auto* c = o->AddComponent<clip_script>();
  c->clip_in = sound("clip_in");
  c->clip_in_full = sound("clip_in_full");
  c->clip_out = sound("clip_out");
  c->ImaShake = m.magazineNeedsPush;
  c->Transp = m.transparent;
  c->plocica = m.dustCover;
  if (m.transparent) {
    // The rounds seen through the magazine, 1 at the top, and its spring.
    for (int k = 1; k <= 30; ++k) {
      eng::Object* r =
          part("MetakT" + std::to_string(k), o, {0.1f, 0.65f - 0.043f * static_cast<float>(k - 1), -0.12f});
      sprite(r, {0.4f, 0.035f}, PartKind::Round, colour::round, true);
    }
    eng::Object* spring = part("Opruga", o, {-0.25f, 0, -0.12f});
    sprite(spring, {0.08f, 1.3f}, PartKind::Metal, colour::darkMetal, true);
    spring->setLocalEulerAngles({0, 0, 14});
  }
  return c;
}

void buildLever(eng::Object* root, const Layout& l, const ModularModel& m) {
  eng::Object* o =
      touchPart("lock", root, at(l.lever, depth::control), size::lever, PartKind::Metal, colour::lever);
  auto* anim = o->AddComponent<eng::Animation>();
  addClips(anim, {turnClip("locked_auto", "", 0, 45), turnClip("semi_auto", "", 45, 90),
                  turnClip("fullauto_semi", "", 90, 45), turnClip("fullauto_locked", "", 90, 0)});
  o->AddComponent<eng::AudioSource>();
  auto* lever = o->AddComponent<swipeHoriz>();
  lever->lockFree = m.leverLockFree;
  lever->threeStates = m.lever == Lever::ThreePositions;
  lever->xm8 = m.xm8Order;
  lever->openPanel = m.leverOpensCover;
  lever->on = sound("on");
  lever->off = sound("off");
  lever->lockedsnd = sound("lockedsnd");
}

void buildHammer(eng::Object* root, const Layout& l) {
  eng::Object* o =
      touchPart("Oroz", root, at(l.hammer, depth::hammer), size::hammer, PartKind::Metal, colour::darkMetal);
  auto* states = o->AddComponent<eng::Animator>();
  const float down = 0, up = 40;
  addStates(states, {turnClip("orozIdle", "", down, down), turnClip("orozBack", "", down, up),
                     turnClip("orozBackSlow", "", down, up), turnClip("orozFwd", "", up, down),
                     turnClip("orozFwdSlow", "", up, down)});
  o->AddComponent<eng::AudioSource>();
  o->AddComponent<orozS>()->cock = sound("cock");
}

void buildSlideStop(eng::Object* root, const Layout& l) {
  const vec3 down = at(l.slideStop, depth::control), up = down + vec3(0, 0.1f, 0);
  // Its touch zone reaches down, clear of the slide above it.
  eng::Object* o =
      parts::hangingTouchPart("slideRel", root, down, size::slideStop, PartKind::Metal, colour::darkMetal);
  auto* anim = o->AddComponent<eng::Animation>();
  addClips(anim, {moveClip("slideUp", "", down, up), moveClip("slideDown", "", up, down)});
  o->AddComponent<eng::AudioSource>()->setClip(sound("slideRelease"));
  o->AddComponent<SlideRelease>();
}

// The gun view holds the weapon's parts this far in front of its camera
// (the weapon at z = -1, its parts 0.3 before it, the camera at z = -10).
constexpr float kPartDepth = 8.7f;

eng::Object* buildSilencer(eng::Object* root, const Layout& l) {
  const vec3 tip = at({l.body.x * 0.5f, l.muzzle.y}, depth::part);
  eng::Object* zone = part("Muzzle", root, tip + vec3(0.2f, 0, 0));
  zone->setTag("cev");
  zone->AddComponent<eng::BoxCollider>(vec3(0), vec3(0.6f, 0.6f, 0.6f), true);
  const vec3 fitted = tip + vec3(0.55f, 0, 0), rest = at(l.silencer, depth::part);
  eng::Object* o =
      touchPart("as_006_silencer_1", root, rest, size::silencer, PartKind::Metal, colour::darkMetal);
  auto* anim = o->AddComponent<eng::Animation>();
  addClips(anim, {moveClip("sil", "", fitted + vec3(0.4f, 0, 0), fitted), moveClip("sil2", "", rest, fitted),
                  moveClip("sil_off", "", fitted, rest), holdClip("silIdle", rest)});
  o->AddComponent<eng::AudioSource>();
  auto* s = o->AddComponent<dragGO>();
  s->distance = kPartDepth + 1.5f;
  s->silencer = sound("silencer");
  s->Locked = sound("Locked");
  return o;
}

// A stock or handle folding about its hinge, a point of the piece (see
// parts::hingedPart).
eng::Object* foldingPiece(const std::string& name, eng::Object* root, vec3 place, vec3 size, vec2 hinge,
                          const char* clip, float foldDeg) {
  eng::Object* o = parts::hingedPart(name, root, place, size, hinge, PartKind::Grip, colour::grip);
  o->AddComponent<eng::Animation>()->addClip(turnClip(clip, "", 0, foldDeg));
  o->AddComponent<eng::AudioSource>()->setClip(sound(name + "Snd"));
  return o;
}

void buildDustCover(eng::Object* root, const Layout& l) {
  const vec3 closedAt = at(l.cover, depth::control);
  eng::Object* closed = touchPart("PanelUp", root, closedAt, size::cover, PartKind::Metal, colour::darkMetal);
  sprite(closed, {size::cover.x, size::cover.y}, PartKind::Metal, colour::darkMetal, true);
  closed->AddComponent<PanelUp>()->on = sound("PanelSnd");
  eng::Object* open = part("PanelDown", root, closedAt + vec3(0, -0.3f, 0));
  sprite(open, {size::cover.x, size::cover.y}, PartKind::Metal, colour::darkMetal, false);
  open->AddComponent<eng::AudioSource>();
}

void buildEffects(eng::Object* root, const Layout& l) {
  const vec3 port = at(l.port, depth::port);
  eng::Object* chambered = part("Metak", root, port);
  sprite(chambered, {0.3f, 0.12f}, PartKind::Round, colour::round, false);
  eng::Object* caseSprite = part("Caura", root, port);
  sprite(caseSprite, {0.25f, 0.12f}, PartKind::Case, colour::brass, false);
  emitter("Caure", root, port);
  emitter("Meci", root, port);
  emitter("Smoke", root, at(l.muzzle, depth::body));
  emitter("SmokeC", root, port);
}

}  // namespace

eng::Object* buildModular(const ModularModel& m, const std::string& rootName) {
  const Layout& l = m.frame == Frame::Pistol ? kPistolFrame : kRifleFrame;
  eng::Object* root = eng::CreateObject(rootName.empty() ? std::string(m.name) : rootName);
  auto* tools = root->AddComponent<_toolScript>();
  eng::Object* body = part("Body", root, vec3(0));
  const vec3 bodySize = slab(l.body, kThick);
  box(body, bodySize, PartKind::Metal, colour::metal);
  // The skin of the body: a cover in front of it, hidden in the plain look.
  eng::Object* skin = part("BodySkin", root, {0, 0, -0.1f});
  skin->setTag("ChangePartTag1");
  box(skin, bodySize, PartKind::Metal, colour::metal)->setEnabled(false);
  box(part("Grip", root, at(l.grip.at, depth::body)), slab(l.grip.size, kThick), PartKind::Grip,
      colour::grip);

  buildEffects(root, l);
  mguntrigger* t = buildTrigger(body, l, m);
  gizmo* handle = buildHandle(root, l, m);
  // Where the handle's hand hint stands.
  part("empty", root, at(l.handle.at, depth::part));
  eng::Object* carrier = m.frame == Frame::Rifle && !m.boltAction ? buildCarrier(root, l, m) : nullptr;
  // The counter is made before the magazine, whose first step under
  // unlimited ammunition puts a round in it.
  eng::Object* counter = part("gui_bullets", root, vec3(0));
  counter->AddComponent<bulletsNo>()->brojMetkova = m.capacity;
  clip_script* magazine = buildMagazine(root, l, m);
  if (m.lever != Lever::None) buildLever(root, l, m);
  if (m.hammer) buildHammer(root, l);
  if (m.slideStop) buildSlideStop(root, l);
  if (m.dustCover) buildDustCover(root, l);

  if (m.silencer) tools->scrGunStock = buildSilencer(root, l);
  if (m.stock) {
    // Hinged at its front bottom corner, it folds under the receiver.
    eng::Object* stock = foldingPiece("Stock", root, at(l.stock.at, depth::part), slab(l.stock.size, kThin),
                                      {0.5f, -0.5f}, "buttAnimIn", 170);
    stock->AddComponent<kundak>()->animOnStart = true;
    tools->scrFireGranade = stock;
  }
  if (m.frontHandle) {
    // Hinged at its top, under the barrel.
    eng::Object* grip = foldingPiece("FrontHandle", root, at(l.frontHandle, depth::part), size::frontHandle,
                                     {0.f, 0.5f}, "handleAnimIn", 90);
    grip->AddComponent<kundak2>();
    tools->scrFrontHandle = grip;
  }

  // The slide that locks back: a pistol's slide is its handle; a rifle's is
  // the bolt carrier, which the handle and the magazine let go home.
  t->objToMove = m.frame == Frame::Pistol ? &handle->gameObject() : carrier;
  if (carrier) {
    handle->pomeriPanel = magazine->releaseBolt = true;
    handle->objToMove = magazine->objToMove = carrier;
  }
  handle->metakCev = root->findChild("Metak");
  // The rounds seen through the magazine, shown again by a fresh one.
  if (m.transparent)
    for (int k = 1; k <= 30; ++k)
      t->MeciOff.emplace_back(magazine->gameObject().findChild("MetakT" + std::to_string(k)));

  tools->scrFIRE = &t->gameObject();
  tools->scrRELOAD = &handle->gameObject();
  tools->scrCLIP = &magazine->gameObject();
  if (eng::Object* lever = root->findChild("lock"))
    tools->scrLOCK = lever;
  else if (eng::Object* hammer = root->findChild("Oroz")) {
    tools->scrLOCK = hammer;
    tools->caption(3, "HAMMER");
  }
  return root;
}

const ModularModel* modularModelOfRow(int row) {
  if (const ModularModel* m = modularPistolOfRow(row)) return m;
  return modularRifleOfRow(row);
}

eng::Object* buildModularRow(int row, const std::string& name) {
  const ModularModel* m = modularModelOfRow(row);
  if (!m) throw std::invalid_argument("catalogue row " + std::to_string(row) + " is not a modular weapon");
  return buildModular(*m, name);
}

std::string modularPath(const ModularModel& m) { return std::string("Weapons/Modular/") + m.name; }

void registerModular(eng::Engine& e, std::span<const ModularModel> family) {
  for (const ModularModel& m : family) e.registerTemplate(modularPath(m), [m] { return buildModular(m); });
}

const ModularModel* modelOfRow(std::span<const ModularModel> family, int row) {
  for (const ModularModel& m : family)
    if (m.row == row) return &m;
  return nullptr;
}

}  // namespace content::weapons
