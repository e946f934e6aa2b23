#include "content/weapons/modular_kit.h"

#include <memory>
#include <stdexcept>
#include <vector>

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

// Where the parts lie, in the weapon's own units (the screen is 10 high).
struct Layout {
  vec3 bodySize;
  vec3 gripAt, gripSize;
  vec3 railAt;  // the handle's rest
  vec3 handleSize;
  vec3 triggerAt;  // on the body
  vec3 clipSeated, clipHalf, clipOut, clipSize;
  vec3 leverAt, hammerAt, slideStopAt;
  vec3 portAt;    // the chambered round, the case and the ejection effects
  vec3 muzzleAt;  // on the body
  vec3 coverAt;
  vec3 stockAt, stockSize, handleGripAt;
  vec3 silencerRest;
};

const Layout kPistolFrame{
    {4.f, 1.f, 0.4f},       {-1.2f, -1.1f, 0},     {0.8f, 1.4f, 0.4f},      {0.2f, 0.75f, -0.3f},
    {3.4f, 0.45f, 0.2f},    {-0.5f, -0.7f, -0.3f}, {-1.2f, -1.35f, -0.32f}, {-1.2f, -2.3f, -0.32f},
    {-1.2f, -3.3f, -0.32f}, {0.6f, 1.4f, 0.2f},    {-1.65f, 0.3f, -0.35f},  {-1.75f, 0.85f, -0.36f},
    {0.1f, 0.35f, -0.35f},  {0.9f, 0.75f, -0.45f}, {2.1f, 0.6f, 0},         {1.5f, 0.3f, -0.35f},
    {-3.f, 0.f, -0.3f},     {1.2f, 0.6f, 0.2f},    {1.f, -0.8f, -0.3f},     {2.6f, -2.6f, -0.3f},
};

const Layout kRifleFrame{
    {7.f, 1.f, 0.4f},      {-1.6f, -1.f, 0},      {0.7f, 1.2f, 0.4f},     {-0.6f, 0.75f, -0.3f},
    {0.9f, 0.35f, 0.2f},   {-0.9f, -0.7f, -0.3f}, {0.4f, -1.45f, -0.32f}, {0.4f, -2.4f, -0.32f},
    {0.4f, -3.4f, -0.32f}, {0.8f, 1.6f, 0.2f},    {-2.1f, -0.1f, -0.35f}, {-2.3f, 0.5f, -0.36f},
    {-0.2f, 0.2f, -0.35f}, {0.9f, 0.3f, -0.45f},  {3.6f, 0.2f, 0},        {1.7f, 0.3f, -0.35f},
    {-4.3f, -0.1f, -0.3f}, {1.6f, 0.8f, 0.2f},    {2.2f, -0.8f, -0.3f},   {3.2f, -2.6f, -0.3f},
};

eng::MeshRenderer* box(eng::Object* o, vec3 size, PartKind kind, Color color) {
  auto* mesh = o->AddComponent<eng::MeshRenderer>(size);
  mesh->setKind(kind);
  mesh->setPlaceholderColor(color);
  mesh->setMaterial(eng::Material(o->name(), color));
  return mesh;
}

eng::Object* part(const std::string& name, eng::Object* parent, vec3 at) {
  eng::Object* o = eng::CreateObject(name, parent);
  o->setLocalPosition(at);
  return o;
}

// A touchable box part.
eng::Object* touchPart(const std::string& name, eng::Object* parent, vec3 at, vec3 size, PartKind kind,
                       Color color) {
  eng::Object* o = part(name, parent, at);
  box(o, size, kind, color);
  o->AddComponent<eng::BoxCollider>(vec3(0), size);
  return o;
}

eng::SpriteRenderer* sprite(eng::Object* o, glm::vec2 size, PartKind kind, Color color, bool shown) {
  auto* r = o->AddComponent<eng::SpriteRenderer>(eng::makeSolidSprite(o->name(), size, color));
  r->setKind(kind);
  r->setPlaceholderColor(color);
  r->setSortingOrder(2);
  r->setEnabled(shown);
  return r;
}

eng::Object* emitter(const std::string& name, eng::Object* parent, vec3 at) {
  eng::Object* o = part(name, parent, at);
  o->AddComponent<eng::ParticleSystem>()->setDuration(0.3);
  return o;
}

std::shared_ptr<eng::AudioClip> sound(const std::string& name, double seconds = 0.3) {
  auto& audio = eng::E().need<eng::AudioModule>();
  if (auto c = audio.clip(name)) return c;
  return audio.addClip(name, seconds);
}

using ClipPtr = std::shared_ptr<eng::AnimationClip>;

ClipPtr moveClip(const std::string& name, float length, const std::string& path, vec3 from, vec3 to) {
  auto c = std::make_shared<eng::AnimationClip>(name, length);
  c->position(path, {{0, from}, {length, to}});
  return c;
}

ClipPtr turnClip(const std::string& name, float length, const std::string& path, float fromDeg, float toDeg) {
  auto c = std::make_shared<eng::AnimationClip>(name, length);
  c->rotation(path, {{0, {0, 0, fromDeg}}, {length, {0, 0, toDeg}}});
  return c;
}

void addClips(eng::Animation* a, std::initializer_list<ClipPtr> clips) {
  for (const ClipPtr& c : clips) a->addClip(c);
}

// ---- the parts ----

mguntrigger* buildTrigger(eng::Object* body, const Layout& l, const ModularModel& m) {
  eng::Object* o =
      touchPart("trigger", body, l.triggerAt, {0.4f, 0.5f, 0.2f}, PartKind::Metal, colour::trigger);
  auto* anim = o->AddComponent<eng::Animation>();
  const float half = 12, full = 25;
  addClips(anim,
           {turnClip("triggerDoPola", 0.1f, "", 0, half), turnClip("triggerOdPola", 0.1f, "", half, 0),
            turnClip("triggerOdPolaDoKraja", 0.08f, "", half, full),
            turnClip("trigger_back", 0.1f, "", 0, full), turnClip("trigger_lil", 0.06f, "", half, full),
            turnClip("trigger_idle", 0.1f, "", full, 0), turnClip("trigger_idle_half", 0.1f, "", full, half),
            turnClip("trigger_lil_back", 0.1f, "", full, half)});
  o->AddComponent<eng::AudioSource>();
  auto* t = o->AddComponent<mguntrigger>();
  t->fireRate = m.fireRate;
  if (m.trigger) m.trigger(*t);
  t->GunShot = sound("GunShot", 0.6);
  t->SupressedShot = sound("SupressedShot", 0.4);
  t->boltCatch = sound("boltCatch", 0.2);
  t->Shells_falls = sound("Shells_falls", 0.5);
  t->Locked = sound("Locked", 0.15);
  t->LockedReleased = sound("LockedReleased", 0.1);
  for (const char* name : {"eff_pucaj", "eff_pucaj_2", "smoke", "smoke2"}) emitter(name, body, l.muzzleAt);
  return t;
}

gizmo* buildHandle(eng::Object* root, const Layout& l, const ModularModel& m) {
  eng::Object* rail = part("SlideRail", root, l.railAt);
  eng::Object* o = eng::CreateObject("rel_button", rail);
  box(o, l.handleSize, PartKind::Metal, colour::slide);
  o->AddComponent<eng::BoxCollider>(vec3(0), l.handleSize);
  const vec3 rest(0), back(m.xlockMax, 0, 0);
  auto* states = o->AddComponent<eng::Animator>();
  auto hold = [](const std::string& name, vec3 at) { return moveClip(name, 0.05f, "", at, at); };
  states->addState("rel_part_idle", hold("rel_part_idle", rest));
  states->addState("rel_part_back", hold("rel_part_back", back));
  states->addState("rel_part_fwd", moveClip("rel_part_fwd", 0.12f, "", back, rest));
  auto* clips = o->AddComponent<eng::Animation>();
  addClips(clips, {moveClip("rel_part_back2", 0.06f, "", rest, back),
                   moveClip("rel_part_fwd2", 0.08f, "", back, rest),
                   moveClip("UbaciMetak", 0.2f, "Round", {-0.3f, -0.1f, -0.1f}, {0.3f, 0, -0.1f})});
  eng::Object* round = part("Round", o, {0, 0, -0.1f});
  sprite(round, {0.25f, 0.1f}, PartKind::Round, colour::round, false);
  if (m.boltAction) {
    eng::Object* knob = part("Knob", o, {-0.2f, -0.2f, -0.05f});
    box(knob, {0.15f, 0.35f, 0.1f}, PartKind::Metal, colour::darkMetal);
    clips->addClip(turnClip("ruckaGore", 0.15f, "Knob", 0, 70));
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
  g->Gun_Reload_Back = sound("Gun_Reload_Back", 0.3);
  g->Gun_Reload_Fwd = sound("Gun_Reload_Fwd", 0.3);
  g->Bull_Fall = sound("Bull_Fall", 0.3);
  g->Shell_Fall = sound("Shell_Fall", 0.3);
  g->SniperHandle = sound("SniperHandle", 0.2);
  g->off = sound("off", 0.15);
  return g;
}

clip_script* buildMagazine(eng::Object* root, const Layout& l, const ModularModel& m) {
  eng::Object* o = touchPart("clip", root, l.clipOut, l.clipSize, PartKind::Magazine, colour::magazine);
  auto* states = o->AddComponent<eng::Animator>();
  const vec3 firstStop = m.magazineNeedsPush ? l.clipHalf : l.clipSeated;
  states->addState("clip_out", moveClip("clip_out", 0.05f, "", l.clipOut, l.clipOut));
  states->addState("clip_up", moveClip("clip_up", 0.2f, "", l.clipOut, firstStop));
  states->addState("clip_up_full", moveClip("clip_up_full", 0.15f, "", l.clipHalf, l.clipSeated));
  states->addState("clip_down", moveClip("clip_down", 0.25f, "", l.clipSeated, l.clipOut));
  states->addState("clip_down_half", moveClip("clip_down_half", 0.2f, "", l.clipHalf, l.clipOut));
  o->AddComponent<eng::AudioSource>();
  auto* c = o->AddComponent<clip_script>();
  c->clip_in = sound("clip_in", 0.3);
  c->clip_in_full = sound("clip_in_full", 0.3);
  c->clip_out = sound("clip_out", 0.3);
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
  eng::Object* o = touchPart("lock", root, l.leverAt, {0.4f, 0.4f, 0.2f}, PartKind::Metal, colour::lever);
  auto* anim = o->AddComponent<eng::Animation>();
  addClips(anim,
           {turnClip("locked_auto", 0.12f, "", 0, 45), turnClip("semi_auto", 0.12f, "", 45, 90),
            turnClip("fullauto_semi", 0.12f, "", 90, 45), turnClip("fullauto_locked", 0.18f, "", 90, 0)});
  o->AddComponent<eng::AudioSource>();
  auto* lever = o->AddComponent<swipeHoriz>();
  lever->lockFree = m.leverLockFree;
  lever->threeStates = m.lever == Lever::ThreePositions;
  lever->xm8 = m.xm8Order;
  lever->openPanel = m.leverOpensCover;
  lever->on = sound("on", 0.15);
  lever->off = sound("off", 0.15);
  lever->lockedsnd = sound("lockedsnd", 0.15);
}

void buildHammer(eng::Object* root, const Layout& l) {
  eng::Object* o =
      touchPart("Oroz", root, l.hammerAt, {0.3f, 0.4f, 0.2f}, PartKind::Metal, colour::darkMetal);
  auto* states = o->AddComponent<eng::Animator>();
  const float down = 0, up = 40;
  states->addState("orozIdle", turnClip("orozIdle", 0.05f, "", down, down));
  states->addState("orozBack", turnClip("orozBack", 0.08f, "", down, up));
  states->addState("orozBackSlow", turnClip("orozBackSlow", 0.3f, "", down, up));
  states->addState("orozFwd", turnClip("orozFwd", 0.03f, "", up, down));
  states->addState("orozFwdSlow", turnClip("orozFwdSlow", 0.3f, "", up, down));
  o->AddComponent<eng::AudioSource>();
  o->AddComponent<orozS>()->cock = sound("cock", 0.15);
}

void buildSlideStop(eng::Object* root, const Layout& l) {
  eng::Object* o =
      touchPart("slideRel", root, l.slideStopAt, {0.5f, 0.2f, 0.2f}, PartKind::Metal, colour::darkMetal);
  auto* anim = o->AddComponent<eng::Animation>();
  addClips(anim, {moveClip("slideUp", 0.08f, "", l.slideStopAt, l.slideStopAt + vec3(0, 0.1f, 0)),
                  moveClip("slideDown", 0.08f, "", l.slideStopAt + vec3(0, 0.1f, 0), l.slideStopAt)});
  o->AddComponent<eng::AudioSource>()->setClip(sound("slideRelease", 0.2));
  o->AddComponent<SlideRelease>();
}

// The gun view holds the weapon's parts this far in front of its camera
// (the weapon at z = -1, its parts 0.3 before it, the camera at z = -10).
constexpr float kPartDepth = 8.7f;

eng::Object* buildSilencer(eng::Object* root, const Layout& l) {
  const vec3 tip = l.muzzleAt + vec3(l.bodySize.x * 0.5f - l.muzzleAt.x, 0, -0.3f);
  eng::Object* zone = part("Muzzle", root, tip + vec3(0.2f, 0, 0));
  zone->setTag("cev");
  zone->AddComponent<eng::BoxCollider>(vec3(0), vec3(0.6f, 0.6f, 0.6f), true);
  const vec3 fitted = tip + vec3(0.55f, 0, 0);
  eng::Object* o = touchPart("as_006_silencer_1", root, l.silencerRest, {1.1f, 0.4f, 0.2f}, PartKind::Metal,
                             colour::darkMetal);
  auto* anim = o->AddComponent<eng::Animation>();
  addClips(anim, {moveClip("sil", 1.6f, "", fitted + vec3(0.4f, 0, 0), fitted),
                  moveClip("sil2", 2.5f, "", l.silencerRest, fitted),
                  moveClip("sil_off", 1.6f, "", fitted, l.silencerRest),
                  moveClip("silIdle", 0.2f, "", l.silencerRest, l.silencerRest)});
  o->AddComponent<eng::AudioSource>();
  auto* s = o->AddComponent<dragGO>();
  s->distance = kPartDepth + 1.5f;
  s->silencer = sound("silencer", 1.2);
  s->Locked = sound("Locked", 0.15);
  return o;
}

eng::Object* foldingPiece(const std::string& name, eng::Object* root, vec3 at, vec3 size, const char* clip,
                          float foldDeg) {
  eng::Object* o = touchPart(name, root, at, size, PartKind::Grip, colour::grip);
  o->AddComponent<eng::Animation>()->addClip(turnClip(clip, 0.3f, "", 0, foldDeg));
  o->AddComponent<eng::AudioSource>()->setClip(sound(name + "Snd", 0.3));
  return o;
}

void buildDustCover(eng::Object* root, const Layout& l) {
  eng::Object* closed =
      touchPart("PanelUp", root, l.coverAt, {0.8f, 0.25f, 0.2f}, PartKind::Metal, colour::darkMetal);
  sprite(closed, {0.8f, 0.25f}, PartKind::Metal, colour::darkMetal, true);
  closed->AddComponent<PanelUp>()->on = sound("PanelSnd", 0.15);
  eng::Object* open = part("PanelDown", root, l.coverAt + vec3(0, -0.3f, 0));
  sprite(open, {0.8f, 0.25f}, PartKind::Metal, colour::darkMetal, false);
  open->AddComponent<eng::AudioSource>();
}

void buildEffects(eng::Object* root, const Layout& l) {
  eng::Object* chambered = part("Metak", root, l.portAt);
  sprite(chambered, {0.3f, 0.12f}, PartKind::Round, colour::round, false);
  eng::Object* caseSprite = part("Caura", root, l.portAt);
  sprite(caseSprite, {0.25f, 0.12f}, PartKind::Case, colour::brass, false);
  emitter("Caure", root, l.portAt);
  emitter("Meci", root, l.portAt);
  emitter("Smoke", root, l.muzzleAt);
  emitter("SmokeC", root, l.portAt);
}

}  // namespace

eng::Object* buildModular(const ModularModel& m, const std::string& rootName) {
  const Layout& l = m.frame == Frame::Pistol ? kPistolFrame : kRifleFrame;
  eng::Object* root = eng::CreateObject(rootName.empty() ? std::string(m.name) : rootName);
  auto* tools = root->AddComponent<_toolScript>();
  eng::Object* body = part("Body", root, vec3(0));
  box(body, l.bodySize, PartKind::Metal, colour::metal);
  // The skin of the body: a cover in front of it, hidden in the plain look.
  eng::Object* skin = part("BodySkin", root, {0, 0, -0.1f});
  skin->setTag("ChangePartTag1");
  box(skin, l.bodySize, PartKind::Metal, colour::metal)->setEnabled(false);
  box(part("Grip", root, l.gripAt), l.gripSize, PartKind::Grip, colour::grip);

  buildEffects(root, l);
  mguntrigger* t = buildTrigger(body, l, m);
  gizmo* handle = buildHandle(root, l, m);
  if (m.frame == Frame::Rifle && !m.boltAction) {
    // The bolt carrier seen through the port, cycled by each shot.
    eng::Object* carrier = part("rel_panel", root, l.portAt + vec3(-0.3f, 0, 0.1f));
    box(carrier, {1.0f, 0.25f, 0.1f}, PartKind::Metal, colour::darkMetal);
    const vec3 home = carrier->localPosition();
    carrier->AddComponent<eng::Animation>()->addClip(
        moveClip("rel_panel", 0.2f, "", home, home + vec3(m.xlockMax, 0, 0)));
  }
  clip_script* magazine = buildMagazine(root, l, m);
  if (m.lever != Lever::None) buildLever(root, l, m);
  if (m.hammer) buildHammer(root, l);
  if (m.slideStop) buildSlideStop(root, l);
  if (m.dustCover) buildDustCover(root, l);

  if (m.silencer) tools->scrGunStock = buildSilencer(root, l);
  if (m.stock) {
    eng::Object* stock = foldingPiece("Stock", root, l.stockAt, l.stockSize, "buttAnimIn", 170);
    stock->AddComponent<kundak>()->animOnStart = true;
    tools->scrFireGranade = stock;
  }
  if (m.frontHandle) {
    eng::Object* grip =
        foldingPiece("FrontHandle", root, l.handleGripAt, {0.35f, 0.7f, 0.2f}, "handleAnimIn", 90);
    grip->AddComponent<kundak2>();
    tools->scrFrontHandle = grip;
  }

  eng::Object* counter = part("gui_bullets", root, vec3(0));
  counter->AddComponent<bulletsNo>()->brojMetkova = m.capacity;

  // The slide that locks back: a pistol's slide is its handle; a rifle's is
  // the bolt carrier.
  eng::Object* slide = m.frame == Frame::Pistol ? &handle->gameObject() : root->findChild("rel_panel");
  t->objToMove = slide;
  handle->metakCev = root->findChild("Metak");
  magazine->objToMove = slide;

  tools->scrFIRE = &t->gameObject();
  tools->scrRELOAD = &handle->gameObject();
  tools->scrCLIP = &magazine->gameObject();
  if (eng::Object* lever = root->findChild("lock"))
    tools->scrLOCK = lever;
  else if (eng::Object* hammer = root->findChild("Oroz"))
    tools->scrLOCK = hammer;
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

void registerModular(eng::Engine& e, const ModularModel& m) {
  e.registerTemplate(modularPath(m), [m] { return buildModular(m); });
}

}  // namespace content::weapons
