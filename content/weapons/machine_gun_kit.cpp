#include "content/weapons/machine_gun_kit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "content/weapons/model_parts.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "mechanism/machine_gun_a/bullets_no_mg.h"
#include "mechanism/machine_gun_a/clip_script_mg.h"
#include "mechanism/machine_gun_a/gatlingtrigger.h"
#include "mechanism/machine_gun_a/gizmo_mg.h"
#include "mechanism/machine_gun_a/panel_up_mg.h"
#include "mechanism/machine_gun_a/swipe_horiz_mg.h"
#include "mechanism/machine_gun_b/mg_bullets_no.h"
#include "mechanism/machine_gun_b/mg_clip_script.h"
#include "mechanism/machine_gun_b/mg_gatlingtrigger.h"
#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "mechanism/machine_gun_b/mg_mguntrigger.h"
#include "mechanism/machine_gun_b/reload_script.h"
#include "mechanism/machine_gun_b/set_b_levers.h"
#include "mechanism/machine_gun_b/set_b_utilities.h"
#include "shell/tool_buttons.h"

namespace content::weapons {

namespace {

using namespace parts;
using eng::PartKind;
using glm::vec2;
using glm::vec3;

// The colour of each kind of part.
struct Colours {
  eng::Color receiver, barrel, jacket, wood, trigger, handle, bolt, cover, lever, selector, box, round, brass;
};
const Colours kColour{
    .receiver = {0.6f, 0.62f, 0.66f, 1},
    .barrel = {0.45f, 0.45f, 0.5f, 1},
    .jacket = {0.5f, 0.58f, 0.45f, 1},
    .wood = {0.45f, 0.3f, 0.18f, 1},
    .trigger = {0.85f, 0.2f, 0.2f, 1},
    .handle = {0.35f, 0.7f, 0.35f, 1},
    .bolt = {0.22f, 0.22f, 0.26f, 1},
    .cover = {0.42f, 0.46f, 0.56f, 1},
    .lever = {0.95f, 0.85f, 0.2f, 1},
    .selector = {0.95f, 0.6f, 0.15f, 1},
    .box = {0.25f, 0.4f, 0.9f, 1},
    .round = {0.9f, 0.7f, 0.2f, 1},
    .brass = {0.8f, 0.55f, 0.15f, 1},
};

// Where the parts of a machine gun lie in its plane, in the weapon's own
// units (the screen is 10 high); the receiver lies at the origin.
struct Frame {
  Place receiver, barrel, jacket, stock, grip;
  Place trigger, lever, selector;
  Place handle;  // `at` is its rest
  vec2 muzzle, port;
  // The feed cover, turned up about its front end to open.
  vec2 coverHinge;
  vec2 coverSize;
  float coverTouchHeight;  // its touch zone, taller than the thin plate, reaches up above it
  float coverOpensDeg;
  vec2 feed;  // where the belt goes into the gun
  // The belt box, in and taken out, and the belt's low point between the
  // feed and the box's mouth.
  Place box;
  vec2 boxOut;
  vec2 beltSag;
  // The box magazine on top, seated and taken out.
  Place magazine;
  vec2 magazineOut;
};

const Frame kFrame{
    .receiver = {.at = {0, 0}, .size = {5.0f, 1.1f}},
    .barrel = {.at = {4.2f, 0.15f}, .size = {3.4f, 0.3f}},
    .jacket = {.at = {3.9f, 0.15f}, .size = {2.6f, 0.9f}},
    .stock = {.at = {-4.1f, -0.15f}, .size = {2.2f, 0.9f}},
    .grip = {.at = {-2.0f, -1.15f}, .size = {0.6f, 1.2f}},
    .trigger = {.at = {-1.45f, -0.85f}, .size = {0.5f, 0.6f}},
    .lever = {.at = {-2.15f, 0.15f}, .size = {0.55f, 0.55f}},
    .selector = {.at = {-1.35f, 0.15f}, .size = {0.55f, 0.55f}},
    .handle = {.at = {1.85f, -0.15f}, .size = {0.7f, 0.5f}},
    .muzzle = {5.9f, 0.15f},
    .port = {0.4f, -0.4f},
    .coverHinge = {1.55f, 0.7f},
    .coverSize = {2.35f, 0.32f},
    .coverTouchHeight = kFinger,
    .coverOpensDeg = -55,
    .feed = {-0.6f, 0.45f},
    .box = {.at = {0.9f, -1.65f}, .size = {1.3f, 1.1f}},
    .boxOut = {0.9f, -3.1f},
    .beltSag = {-1.0f, -3.3f},
    .magazine = {.at = {0.3f, 1.05f}, .size = {1.0f, 1.0f}},
    .magazineOut = {0.3f, 2.45f},
};

// How far in front of the receiver each kind of part stands (the camera
// looks along +z).
namespace depth {
constexpr float body = 0;
constexpr float part = -0.3f;      // the trigger, the box, the magazine
constexpr float control = -0.35f;  // the handle, the cover, the lever and the selector
constexpr float belt = -0.4f;
constexpr float port = -0.45f;
}  // namespace depth

constexpr float kThick = 0.4f;  // the receiver, the stock and the grip
constexpr float kThin = 0.2f;   // the touch parts

// How long each clip and each sound of the machine guns lasts, in seconds:
// the one place for the family.
// clang-format off
constexpr Length kClipLengths[] = {
    {"trigger_back", 0.1}, {"trigger_idle", 0.1},
    {"handle_rest", 0.05}, {"rel_part_idle", 0.05}, {"rel_part_back", 0.05}, {"rel_part_fwd", 0.12},
    {"rel_part_back2", 0.06}, {"rel_part_fwd2", 0.08}, {"rel_panel", 0.2},
    {"clip_idle", 0.05}, {"clip_up", 0.3}, {"clip_down", 0.35},
    {"panelOpen", 0.25}, {"panelClosed", 0.2},
    {"locked_auto", 0.12}, {"semi_auto", 0.12}, {"fullauto_semi", 0.12}, {"fullauto_locked", 0.18},
    {"locked_idle", 0.05}, {"auto_semi", 0.12}, {"auto_locked", 0.12},
};

constexpr Length kSoundLengths[] = {
    {"MgShot", 0.5}, {"Shells_falls", 0.5}, {"Locked", 0.15}, {"SmokedBarrel", 1.5},
    {"Gun_Reload_Back", 0.3}, {"Gun_Reload_Fwd", 0.3}, {"Bull_Fall", 0.3},
    {"clip_in", 0.3}, {"clip_out", 0.3}, {"off", 0.15}, {"on", 0.15}, {"on2", 0.15}, {"lockedsnd", 0.15},
    {"PanelSnd", 0.15},
};
// clang-format on

std::shared_ptr<eng::AudioClip> sound(const std::string& name) {
  return parts::sound(name, lengthOf(kSoundLengths, name, "machine guns' sounds"));
}
ClipPtr clip(const std::string& name, vec3 from, vec3 to) {
  return moveClip(name, lengthOf(kClipLengths, name, "machine guns' clips"), "", from, to);
}
ClipPtr turn(const std::string& name, float fromDeg, float toDeg) {
  return turnClip(name, lengthOf(kClipLengths, name, "machine guns' clips"), "", fromDeg, toDeg);
}

// ---- the frame ----

void buildFrame(eng::Object* root, eng::Object* body, const MachineGunModel& m) {
  const Frame& f = kFrame;
  box(body, slab(f.receiver.size, kThick), PartKind::Metal, kColour.receiver);
  box(part("Barrel", root, at(f.barrel.at, depth::body)), slab(f.barrel.size, kThin), PartKind::Metal,
      kColour.barrel);
  if (m.waterJacket)
    box(part("Jacket", root, at(f.jacket.at, depth::body)), slab(f.jacket.size, kThick), PartKind::Metal,
        kColour.jacket);
  box(part("Stock", root, at(f.stock.at, depth::body)), slab(f.stock.size, kThick), PartKind::Grip,
      kColour.wood);
  box(part("Grip", root, at(f.grip.at, depth::body)), slab(f.grip.size, kThick), PartKind::Grip,
      kColour.wood);
  // The flash and the barrel's smoke stand at the muzzle as children of the
  // trigger's parent, where the triggers look for them.
  for (const char* name : {"eff_pucaj", "smoke"}) emitter(name, body, at(f.muzzle, depth::body));
  const vec3 port = at(f.port, depth::port);
  for (const char* name : {"Caure", "Meci", "SmokeC", "Links"}) emitter(name, root, port);
  for (const char* name : {"Smoke", "Smoke1"}) emitter(name, root, at(f.muzzle, depth::body));
  sprite(part("Caura", root, port), {0.25f, 0.12f}, PartKind::Case, kColour.brass, false);
  sprite(part("ChamberedRound", root, port + vec3(0, 0.15f, 0)), {0.3f, 0.12f}, PartKind::Round,
         kColour.round, false);
}

void triggerPart(eng::Object* o) {
  auto* anim = o->AddComponent<eng::Animation>();
  addClips(anim, {turn("trigger_back", 0, 25), turn("trigger_idle", 25, 0)});
  o->AddComponent<eng::AudioSource>();
}

template <class T>
T* buildTrigger(eng::Object* body, const MachineGunModel& m) {
  const Frame& f = kFrame;
  eng::Object* o = touchPart("trigger", body, at(f.trigger.at, depth::part), slab(f.trigger.size, kThin),
                             PartKind::Metal, kColour.trigger);
  triggerPart(o);
  auto* t = o->AddComponent<T>();
  t->fireRate = m.fireRate;
  t->GunShot = sound("MgShot");
  t->Shells_falls = sound("Shells_falls");
  t->Locked = sound("Locked");
  return t;
}

template <class T>
void beltTriggerValues(T* t, const MachineGunModel& m) {
  t->shortRed = m.shortBelt;
  t->doubleBarrel = m.doubleBarrel;
  t->SmokedBarrel = sound("SmokedBarrel");
}

// The feed piece that jerks with each shot, at the feed.
void buildFeedPiece(eng::Object* root) {
  eng::Object* tray = part("FeedTray", root, at(kFrame.feed, depth::control));
  box(part("clipGO", tray, vec3(0)), {0.35f, 0.2f, 0.1f}, PartKind::Metal, kColour.bolt);
}

// ---- the feed ----

// A point of the belt's curve from the feed (0) to the box's mouth (1).
vec2 beltPoint(float t, vec2 mouth) {
  const vec2 feed = kFrame.feed, sag = kFrame.beltSag;
  const float u = 1 - t;
  return u * u * feed + 2 * u * t * sag + t * t * mouth;
}

// The belt box with its belt: rounds "MetakR1" (at the feed) to "MetakR50"
// (at the box) drawn along the curve while the box is in; the box carries
// them when it is taken out.
eng::Object* buildBeltBox(eng::Object* root) {
  const Frame& f = kFrame;
  const vec3 in = at(f.box.at, depth::part), out = at(f.boxOut, depth::part);
  eng::Object* o = touchPart("clip", root, out, slab(f.box.size, kThin), PartKind::Magazine, kColour.box);
  auto* states = o->AddComponent<eng::Animator>();
  addStates(states, {clip("clip_idle", out, out), clip("clip_up", out, in), clip("clip_down", in, out)});
  o->AddComponent<eng::AudioSource>();
  const vec2 mouth = f.box.at + vec2(-0.45f * f.box.size.x, 0.5f * f.box.size.y);
  for (int k = 1; k <= mech::kBeltRounds; ++k) {
    const float t = static_cast<float>(k - 1) / static_cast<float>(mech::kBeltRounds - 1);
    const vec2 p = beltPoint(t, mouth), next = beltPoint(std::min(t + 0.02f, 1.f), mouth);
    const vec2 along = next - p;
    eng::Object* r = part("MetakR" + std::to_string(k), o, vec3(p - f.box.at, depth::belt - depth::part));
    // Each round across the belt.
    r->setLocalEulerAngles({0, 0, glm::degrees(std::atan2(along.y, along.x)) + 90});
    sprite(r, {0.07f, 0.3f}, PartKind::Round, kColour.round, true);
  }
  return o;
}

// The box magazine on top of the receiver; a see-through one shows its last
// four rounds, "MetakT1" lowest.
eng::Object* buildTopMagazine(eng::Object* root, bool seeThrough) {
  const Frame& f = kFrame;
  const vec3 seated = at(f.magazine.at, depth::part), out = at(f.magazineOut, depth::part);
  eng::Object* o =
      touchPart("clip", root, out, slab(f.magazine.size, kThin), PartKind::Magazine, kColour.box);
  auto* states = o->AddComponent<eng::Animator>();
  addStates(states,
            {clip("clip_idle", out, out), clip("clip_up", out, seated), clip("clip_down", seated, out)});
  o->AddComponent<eng::AudioSource>();
  if (seeThrough)
    for (int k = 1; k <= 4; ++k) {
      eng::Object* r =
          part("MetakT" + std::to_string(k), o, {0, -0.35f + 0.15f * static_cast<float>(k - 1), -0.12f});
      sprite(r, {0.7f, 0.1f}, PartKind::Round, kColour.round, true);
    }
  return o;
}

// ---- the handles ----

template <class H>
void handleValues(H* h, const MachineGunModel& m, eng::Object* root) {
  h->XlockMin = 0;
  h->XlockMax = m.xlockMax;
  h->gatling = m.feed == MgFeed::Belt;
  h->Transp = m.transparent;
  h->metakCev = root->findChild("ChamberedRound");
  h->Gun_Reload_Back = sound("Gun_Reload_Back");
  h->Gun_Reload_Fwd = sound("Gun_Reload_Fwd");
  h->Bull_Fall = sound("Bull_Fall");
}

eng::Object* handlePart(const std::string& name, eng::Object* rail) {
  const vec3 size = slab(kFrame.handle.size, kThin);
  eng::Object* o = eng::CreateObject(name, rail);
  box(o, size, PartKind::Metal, kColour.handle);
  o->AddComponent<eng::BoxCollider>(vec3(0), touchSize(size));
  return o;
}

// Set A: the handle on its rail, five objects below the weapon (its drag is
// divided by the weapon's scale), and the bolt "rel_button" in the receiver.
eng::Object* buildSetAHandle(eng::Object* root, const MachineGunModel& m) {
  eng::Object* mount = part("HandleMount", part("Receiver", root, vec3(0)), vec3(0));
  eng::Object* rail =
      part("HandleRail", part("HandleSlot", mount, vec3(0)), at(kFrame.handle.at, depth::control));
  eng::Object* o = handlePart("ChargingHandle", rail);
  // Its own state machine holds it at rest and takes it home when let go.
  o->AddComponent<eng::Animator>()->addState("handle_rest", clip("handle_rest", vec3(0), vec3(0)));

  eng::Object* bolt = part("rel_button", root, at(kFrame.port + vec2(0, 0.3f), depth::port));
  box(bolt, {0.8f, 0.22f, 0.1f}, PartKind::Metal, kColour.bolt);
  const vec3 back(m.xlockMax, 0, 0);
  addClips(bolt->AddComponent<eng::Animation>(),
           {clip("rel_part_back2", vec3(0), back), clip("rel_part_fwd2", back, vec3(0))});
  // The bolt's own strokes are the clips above; its state machine only
  // takes the handle's release behind the rear limit.
  auto* states = bolt->AddComponent<eng::Animator>();
  states->addState("rel_part_idle");
  states->addState("rel_part_fwd");
  bolt->AddComponent<eng::AudioSource>();

  auto* g = o->AddComponent<gizmo_MG>();
  handleValues(g, m, root);
  return o;
}

// Set B: the dragged handle is "rel_button" itself, its state machine the strokes.
eng::Object* buildSetBHandle(eng::Object* root, const MachineGunModel& m) {
  eng::Object* rail = part("HandleRail", root, at(kFrame.handle.at, depth::control));
  eng::Object* o = handlePart("rel_button", rail);
  const vec3 back(m.xlockMax, 0, 0);
  addStates(o->AddComponent<eng::Animator>(),
            {clip("rel_part_idle", vec3(0), vec3(0)), clip("rel_part_back", back, back),
             clip("rel_part_fwd", back, vec3(0))});
  o->AddComponent<eng::AudioSource>();
  handleValues(o->AddComponent<mg_gizmo>(), m, root);
  return o;
}

// Set B's tap-worked bolt on "rel_button", with its clip "rel_part_back".
eng::Object* buildTapBolt(eng::Object* root, const MachineGunModel& m) {
  eng::Object* rail = part("HandleRail", root, at(kFrame.handle.at, depth::control));
  eng::Object* o = handlePart("rel_button", rail);
  o->AddComponent<eng::Animation>()->addClip(clip("rel_part_back", vec3(0), vec3(m.xlockMax, 0, 0)));
  o->AddComponent<eng::AudioSource>();
  auto* b = o->AddComponent<reload_script>();
  b->Gun_Reload_Back = sound("Gun_Reload_Back");
  b->Gun_Reload_Fwd = sound("Gun_Reload_Fwd");
  return o;
}

// The bolt carrier seen through the port, cycled by the box trigger's shots
// and by the tap-worked bolt.
void buildCarrier(eng::Object* root, const MachineGunModel& m) {
  eng::Object* carrier = part("rel_panel", root, at(kFrame.port + vec2(0, 0.3f), depth::port));
  box(carrier, {0.8f, 0.22f, 0.1f}, PartKind::Metal, kColour.bolt);
  const vec3 home = carrier->localPosition();
  carrier->AddComponent<eng::Animation>()->addClip(clip("rel_panel", home, home + vec3(m.xlockMax, 0, 0)));
}

// ---- the levers and the cover ----

template <class L>
L* buildLever(eng::Object* root, const MachineGunModel& m) {
  eng::Object* o = touchPart("lock", root, at(kFrame.lever.at, depth::control),
                             slab(kFrame.lever.size, kThin), PartKind::Metal, kColour.lever);
  addClips(o->AddComponent<eng::Animation>(),
           {turn("locked_auto", 0, 45), turn("semi_auto", 45, 90), turn("fullauto_semi", 90, 45),
            turn("fullauto_locked", 90, 0)});
  o->AddComponent<eng::AudioSource>();
  auto* l = o->AddComponent<L>();
  l->lockFree = m.safetyOff;
  l->on = sound("on");
  l->off = sound("off");
  return l;
}

// Set B's three-position selector: its moves are states of its own "Kocnica".
void buildSelector(eng::Object* root) {
  eng::Object* o = touchPart("Kocnica", root, at(kFrame.selector.at, depth::control),
                             slab(kFrame.selector.size, kThin), PartKind::Metal, kColour.selector);
  addStates(o->AddComponent<eng::Animator>(),
            {turn("locked_idle", 0, 0), turn("locked_auto", 0, -45), turn("auto_semi", -45, -90),
             turn("semi_auto", -90, -45), turn("auto_locked", -45, 0)});
  auto* s = o->AddComponent<kalasLock>();
  s->on = sound("on");
  s->off = sound("off");
}

// Set A's feed cover, turned about its front end; its plate lies behind it.
eng::Object* buildFeedCover(eng::Object* root) {
  const Frame& f = kFrame;
  eng::Object* o = part("FeedCover", root, at(f.coverHinge, depth::control));
  const vec3 size = slab(f.coverSize, kThin), plate(-0.5f * f.coverSize.x, 0, 0);
  box(part("CoverPlate", o, plate), size, PartKind::Metal, kColour.cover);
  const float rise = f.coverTouchHeight - f.coverSize.y;
  o->AddComponent<eng::BoxCollider>(plate + vec3(0, 0.5f * rise, 0), size + vec3(0, rise, 0));
  addClips(o->AddComponent<eng::Animation>(),
           {turn("panelOpen", 0, f.coverOpensDeg), turn("panelClosed", f.coverOpensDeg, 0)});
  o->AddComponent<eng::AudioSource>()->setClip(sound("PanelSnd"));
  auto* c = o->AddComponent<PanelUp_MG>();
  c->on = sound("on");
  c->on2 = sound("on2");
  part("PanelDown", root, at(f.coverHinge, depth::control))->AddComponent<eng::AudioSource>();
  return o;
}

template <class Box>
void boxValues(Box* b) {
  b->clip_in = sound("clip_in");
  b->clip_out = sound("clip_out");
  b->off = sound("off");
}

// ---- the two sets ----

void buildSetA(eng::Object* root, eng::Object* body, _toolScript* tools, const MachineGunModel& m) {
  auto* t = buildTrigger<gatlingtrigger>(body, m);
  beltTriggerValues(t, m);
  t->MG3 = m.model == MgModel::MG3;
  t->MG4 = m.model == MgModel::MG4;
  buildFeedPiece(root);
  eng::Object* handle = buildSetAHandle(root, m);
  eng::Object* cover = buildFeedCover(root);
  eng::Object* belt = buildBeltBox(root);
  auto* b = belt->AddComponent<clip_script_MG>();
  boxValues(b);
  b->plocica = true;
  buildLever<swipeHoriz_MG>(root, m)->lockedsnd = sound("lockedsnd");
  part("gui_bullets", root, vec3(0))->AddComponent<bulletsNo_MG>()->brojMetkova = m.capacity;
  tools->scrFIRE = &t->gameObject();
  tools->scrRELOAD = handle;
  tools->scrLOCK = cover;
  tools->scrCLIP = belt;
  tools->caption(2, "HANDLE");
  tools->caption(3, "COVER");
  tools->caption(4, "BELT");
}

void buildSetB(eng::Object* root, eng::Object* body, _toolScript* tools, const MachineGunModel& m) {
  eng::Object* trigger = nullptr;
  eng::Object* feed = nullptr;
  if (m.feed == MgFeed::Belt) {
    auto* t = buildTrigger<mg_gatlingtrigger>(body, m);
    beltTriggerValues(t, m);
    t->MG5 = m.model == MgModel::MG5;
    t->MG8 = m.model == MgModel::MG8;
    trigger = &t->gameObject();
    buildFeedPiece(root);
    feed = buildBeltBox(root);
  } else {
    auto* t = buildTrigger<mg_mguntrigger>(body, m);
    t->MG12 = m.model == MgModel::MG12;
    t->Transp = m.transparent;
    trigger = &t->gameObject();
    feed = buildTopMagazine(root, m.transparent);
  }
  auto* b = feed->AddComponent<mg_clip_script>();
  boxValues(b);
  b->Transp = m.transparent;
  if (m.tapBolt || m.feed == MgFeed::Box) buildCarrier(root, m);
  eng::Object* handle = m.tapBolt ? buildTapBolt(root, m) : buildSetBHandle(root, m);
  // The selector starts before the safety, so that a safety made off safe wins.
  if (m.selector) buildSelector(root);
  eng::Object* safety = &buildLever<mg_swipeHoriz>(root, m)->gameObject();
  part("gui_bullets", root, vec3(0))->AddComponent<mg_bulletsNo>()->brojMetkova = m.capacity;
  tools->scrFIRE = trigger;
  if (!m.tapBolt) tools->scrRELOAD = handle;
  tools->scrLOCK = safety;
  tools->scrCLIP = feed;
  tools->caption(2, "HANDLE");
  if (m.feed == MgFeed::Belt) tools->caption(4, "BELT");
}

}  // namespace

eng::Object* buildMachineGun(const MachineGunModel& m, const std::string& rootName) {
  eng::Object* root = eng::CreateObject(rootName.empty() ? std::string(m.name) : rootName);
  auto* tools = root->AddComponent<_toolScript>();
  if (m.set == MgSet::B) {
    // The whole gun is dragged in the zoomed view, and turns by the set's own tilt.
    root->AddComponent<eng::BoxCollider>(vec3(0), slab(kFrame.receiver.size, kThick));
    root->AddComponent<_drag>();
    root->AddComponent<mg_shakeRotate>();
  }
  eng::Object* body = part("Body", root, vec3(0));
  // The skin of the receiver: a cover in front of it, hidden in the plain look.
  eng::Object* skin = part("BodySkin", root, {0, 0, -0.1f});
  skin->setTag("ChangePartTag1");
  box(skin, slab(kFrame.receiver.size, kThick), PartKind::Metal, kColour.receiver)->setEnabled(false);
  buildFrame(root, body, m);
  if (m.set == MgSet::A)
    buildSetA(root, body, tools, m);
  else
    buildSetB(root, body, tools, m);
  return root;
}

std::string machineGunPath(const MachineGunModel& m) { return std::string("Weapons/MachineGun/") + m.name; }

eng::Object* buildMgRow(int row, const std::string& name) {
  const MachineGunModel* m = machineGunModelOfRow(row);
  if (!m) throw std::invalid_argument("catalogue row " + std::to_string(row) + " is not a machine gun");
  return buildMachineGun(*m, name);
}

}  // namespace content::weapons
