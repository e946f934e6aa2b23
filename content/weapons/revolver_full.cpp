// The full revolver set on the frame: the controller "skripta", hammer,
// trigger, latch or loading gate, ejector rod, loaders, 3D cylinder,
// diagram and the two effect holders.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "content/weapons/revolver_kit.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "revolver/full/backtriger.h"
#include "revolver/full/chamber3d.h"
#include "revolver/full/drag_obj_rev.h"
#include "revolver/full/effect_holders.h"
#include "revolver/full/guncontrol.h"
#include "revolver/full/gunempty.h"
#include "revolver/full/loaders.h"
#include "revolver/full/lock_sc.h"
#include "revolver/full/trigerscript.h"
#include "shell/tool_buttons.h"

namespace content::weapons::revolvers {

namespace {

using eng::PartKind;
using glm::vec2;
using glm::vec3;
using parts::addClips;
using parts::addStates;
using parts::box;
using parts::part;
using parts::sprite;

// How the game finds the drag's depth: the parts' depth from the camera (the
// weapon at z = -1, its parts before it, the camera at z = -10) plus the
// wide screen's drag offset.
constexpr float kDragDistance = 8.65f + 4.5f;

guncontrol* buildController(eng::Object* model, const RevolverModel& m) {
  eng::Object* o = part(guncontrol::kObject, model, vec3(0));
  o->AddComponent<eng::AudioSource>();  // the one-shots of falling rounds and cases
  auto* c = o->AddComponent<guncontrol>();
  c->bulletnumberInt = m.chambers;
  c->singleShot = m.action == Action::Single;
  c->Python = m.python;
  c->Puni = source(o, "RevolverRoundIn");
  c->Corak = source(o, "RevolverHammerOnCase");
  c->CorakPrazni = source(o, "RevolverHammerOnEmpty");
  c->Pucanj = source(o, "RevolverShot");
  c->moonpuni = source(o, "RevolverMoonClipIn");
  c->PunMetak = sound("RevolverRoundFalls");
  c->PrazanMetak = sound("RevolverCaseFalls");
  c->GlavniGO = model;
  // The hint hand's places, in the weapon's own units.
  const Layout& l = kFrame;
  c->GO_To_Transform = part("HintHolder", model, at({0, 0}, depth::diagram));
  c->helpHammer = l.hammerPivot + vec2(0, 0.9f);
  c->helpBarrel = l.cylinder.at + vec2(0, 0.9f);
  c->helpGate = l.gate.at + vec2(0, 1.2f);
  c->helpBullet = l.roundRest + vec2(0, 0.5f);
  c->helpEmpty = l.rodUnderBarrel.at + vec2(0, 0.5f);
  return c;
}

eng::Object* buildHammer(eng::Object* model, const RevolverModel& m) {
  eng::Object* o = revolvers::buildHammer(model);
  const bool single = m.action == Action::Single;
  const float down = 0, half = 18, cocked = 38;
  auto* states = o->AddComponent<eng::Animator>();
  addStates(states, {turnClip("orozIdle", down, down), turnClip("orozHalfCock", down, half),
                     turnClip("orozCock", single ? half : down, cocked), turnClip("orozDecock", cocked, down),
                     turnClip("orozDecockF", cocked, down), turnClip("orozHalfCockMalo", half, half + 4),
                     turnClip("orozHalfCockMaloBack", half + 4, half)});
  auto* h = o->AddComponent<backtriger>();
  h->singleShot = single;
  h->Colt = m.action == Action::DoubleColt;
  h->BTrigerAudio = source(o, "RevolverCock");
  h->BTrigerAudioRel = source(o, "RevolverHammerDown");
  return o;
}

eng::Object* buildTrigger(eng::Object* model, const RevolverModel& m) {
  eng::Object* blade = nullptr;
  eng::Object* o = revolvers::buildTrigger(model, blade);
  auto* t = o->AddComponent<trigerscript>();
  t->fireRate = m.fireRate;
  t->triggerObj = blade;
  t->SingleShot = m.action == Action::Single;
  t->Colt = m.action == Action::DoubleColt;
  t->TrigerAudioCock = source(o, "RevolverTriggerCock");
  t->TrigerAudioDryShot = source(o, "RevolverDryShot");
  t->TrigerAudioRelease = source(o, "RevolverTriggerBack");
  if (m.sw629Receiver) o->AddComponent<SW_629_eff>();
  return o;
}

// The plain double action's cock indicator: a pin that rises as the trigger
// is pulled and a light while the hammer is drawn back.
void buildCockIndicator(eng::Object* model) {
  eng::Object* holder = part("CockIndicator", model, at(kFrame.cockIndicator, depth::part));
  box(part("CockInd", holder, vec3(0)), {0.12f, 0.2f, kThin}, PartKind::Metal, colour::hammer);
  sprite(part("Indicator", holder, {0.22f, 0, -0.05f}), {0.14f, 0.14f}, PartKind::Round, colour::indicator,
         false);
}

// The latch or gate, its kind's flag set, its hint pointing at the rod (on a
// swing-out cylinder, where the rod swings to).
lockSC* buildLatch(eng::Object* model, eng::Object* crane, const RevolverModel& m) {
  const Layout& l = kFrame;
  auto* latch = addLatch<lockSC>(revolvers::buildLatch(model, m.latch), m.latch, crane);
  latch->lockSingle = m.latch == Latch::Gate;
  latch->helpPosition =
      latch->lockSingle ? l.rodUnderBarrel.at : l.cylinder.at + l.swungOut + l.rodOnCrane.at;
  return latch;
}

eng::Object* buildEjector(eng::Object* model, eng::Object* crane, const RevolverModel& m) {
  const Layout& l = kFrame;
  const bool single = m.action == Action::Single;
  eng::Object* o = buildRod(model, crane, single);
  o->AddComponent<eng::AudioSource>();  // the rod's one-shots
  auto* rod = o->AddComponent<gunempty>();
  rod->gunobj = o;
  rod->emptyobj =
      single ? buildFallingCases(model, loadPoint(true), 1) : buildFallingCases(crane, vec3(0, 0, -0.6f), 6);
  rod->EjectingRodClip = sound("RevolverEjectorRod");
  rod->Puni = sound("RevolverRoundDrop");
  rod->Prazni = source(o, "RevolverCaseDrop");
  rod->NijeSpusten = source(o, "RevolverRefused");
  rod->Python = m.python;
  rod->SingleShot = single;
  if (single) {
    eng::Object* pin = part("IglaBurence", model, at(l.pin, depth::part));
    box(pin, {0.3f, 0.08f, kThin}, PartKind::Metal, colour::rod);
    const vec3 home = pin->localPosition();
    auto extract =
        std::make_shared<eng::AnimationClip>("extractShell", static_cast<float>(clipLength("extractShell")));
    extract->position("", {{0, home}, {0.15f, home + vec3(0.25f, 0, 0)}, {0.3f, home}});
    pin->AddComponent<eng::Animation>()->addClip(extract);
  }
  return o;
}

// The trigger zone "cev" a dragged round or clip is let go in: the swung-out
// cylinder (it goes with the crane), or the gate.
void buildZone(eng::Object* model, eng::Object* crane, bool single) {
  const Layout& l = kFrame;
  eng::Object* zone = single ? part("CylinderZone", model, at(l.gate.at + vec2(0, 0.4f), depth::part))
                             : part("CylinderZone", crane, vec3(0));
  zone->setTag("cev");
  zone->AddComponent<eng::BoxCollider>(vec3(0), vec3(l.zone, 3), true);
}

// A drag loader: the picture at rest, its legacy clips (back to rest, the
// slow load of a tool button, the short one after a drop in the zone), an
// animator the finger switches off, and its sound source.
eng::Object* buildDragLoader(eng::Object* root, const char* name, bool moonClip, vec3 loadAt,
                             const RevolverModel& m) {
  const Layout& l = kFrame;
  const vec3 rest = at(moonClip ? l.clipRest : l.roundRest, depth::part);
  eng::Object* o = part(name, root, rest);
  const vec2 picture = moonClip ? vec2(0.8f, 0.8f) : vec2(0.75f, 0.28f);
  sprite(o, picture, PartKind::Round, moonClip ? colour::moonClip : colour::brass, true, 3);
  o->AddComponent<eng::BoxCollider>(vec3(0), parts::touchSize(slab(picture, kThin)));
  o->AddComponent<eng::Animator>()->addState("Rest");
  const char* idle = moonClip ? "mooniddle" : "metakIdle";
  const char* slow = moonClip ? "moonload" : "metakload";
  const char* quick = moonClip ? "moonloadShort" : "metakloadShort";
  const vec3 dropped = loadAt + vec3(0.5f, 0.4f, 0);
  addClips(o->AddComponent<eng::Animation>(),
           {moveClip(idle, rest, rest), moveClip(slow, rest, loadAt), moveClip(quick, dropped, loadAt)});
  o->AddComponent<eng::AudioSource>();
  auto* d = o->AddComponent<DragObjRev>();
  d->single = !moonClip;
  d->moon = moonClip;
  d->singleShot = m.action == Action::Single;
  d->distance = kDragDistance;
  d->pickingBullet = sound("RevolverPickUp");
  d->grenadeIn = sound("RevolverSeated");
  d->PatronOff = sound("RevolverLoadRefused");
  return o;
}

// A tap loader of its kind.
template <class Loader>
void buildTapLoader(eng::Object* root, const char* name, bool moonClip) {
  eng::Object* copy = nullptr;
  auto* loader = revolvers::buildTapLoader(root, name, moonClip, copy)->AddComponent<Loader>();
  if constexpr (std::is_same_v<Loader, moon>)
    loader->moonobj = copy;
  else
    loader->metakobj = copy;
}

void buildEffectHolders(eng::Object* model) {
  eng::Object *flash1 = nullptr, *flash2 = nullptr, *smoke = nullptr;
  auto* flash = buildFlashHolder(model, flash1, flash2, smoke)->AddComponent<gunflash>();
  flash->flash1 = flash1;
  flash->flash2 = flash2;
  flash->animeSmoke = smoke;
  eng::Object* shake = part("ShakeHolder", model, vec3(0));
  shake->AddComponent<eng::Animator>()->addState("iddlegun");
  // A puff at the gap between cylinder and barrel, with the particle effects on.
  eng::Object* split = part("SplitGO", model, at(kFrame.split, depth::part));
  sprite(split, {0.25f, 0.35f}, PartKind::Smoke, colour::smoke, false, 4);
  shake->AddComponent<gunshake>()->SplitGO = split;
}

}  // namespace

void buildFullSet(const RevolverModel& m, eng::Object* root) {
  const bool single = m.action == Action::Single;
  eng::Object* model = buildModel(root, single);
  // The gun kicks at a shot.
  auto kick = std::make_shared<eng::AnimationClip>("gunshake", static_cast<float>(clipLength("gunshake")));
  kick->rotation("", {{0, {0, 0, 0}}, {0.05f, {0, 0, 6}}, {0.25f, {0, 0, 0}}});
  model->AddComponent<eng::Animation>()->addClip(kick);
  guncontrol* control = buildController(model, m);
  eng::Object* crane = buildCrane(model);
  eng::Object* cyl = buildCylinder(crane, displaysOf(*control));
  auto* turning = cyl->AddComponent<chamber3d>();
  turning->singleShot = single;
  turning->BurenceZat = source(cyl, "RevolverCylinderShut");
  turning->Spin1 = source(cyl, "RevolverSpin");
  turning->Spin2 = source(cyl, "RevolverClick");
  turning->Off = source(cyl, "RevolverOff");
  buildDiagram(root, displaysOf(*control), single)->AddComponent<Spinning>();
  eng::Object* hammer = buildHammer(model, m);
  eng::Object* trigger = buildTrigger(model, m);
  if (m.action == Action::Double) buildCockIndicator(model);
  lockSC* latch = buildLatch(model, crane, m);
  eng::Object* rod = buildEjector(model, crane, m);
  buildZone(model, crane, single);
  buildEffectHolders(model);

  const vec3 loadAt = loadPoint(single);
  auto* tools = root->GetComponent<_toolScript>();
  tools->scrFIRE = trigger;
  tools->scrRELOAD = rod;
  tools->scrLOCK = &latch->gameObject();
  tools->scrSilencer = hammer;
  tools->caption(2, "EJECT");
  tools->caption(3, "CYLINDER");
  tools->caption(6, "HAMMER");
  if (m.loaders == Loaders::Drag) {
    tools->scrAttGrenade = buildDragLoader(root, DragObjRev::kRound, false, loadAt, m);
    if (!single) {
      tools->scrSilencer = buildDragLoader(root, DragObjRev::kClip, true, loadAt, m);
      tools->caption(6, "");
    }
  } else {
    buildTapLoader<metakload>(root, "RoundTap", false);
    buildTapLoader<moon>(root, "MoonTap", true);
  }
}

}  // namespace content::weapons::revolvers
