#include "content/weapons/revolvers.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "content/weapons/model_parts.h"
#include "engine/collider.h"
#include "engine/text_mesh.h"
#include "revolver/full/backtriger.h"
#include "revolver/full/chamber3d.h"
#include "revolver/full/guncontrol.h"
#include "revolver/full/trigerscript.h"
#include "shell/tool_buttons.h"

namespace content::weapons {

namespace {

using eng::Color;
using eng::PartKind;
using glm::vec2;
using glm::vec3;
using parts::addClips;
using parts::addStates;
using parts::box;
using parts::ClipPtr;
using parts::part;
using parts::sprite;

// ---- the models ----

// clang-format off
const std::array<RevolverModel, 2> kRevolvers{{
    // A single-action revolver: six chambers loaded one at a time through
    // the loading gate at half cock, fired by cocking the hammer each shot.
    {.name = "SingleActionRevolver", .action = Action::Single, .fireRate = 0.35f},
    // A double-action revolver with a swing-out cylinder; the trigger's
    // shot reaches its own receiver SW_629_eff.
    {.name = "SafeWitness", .action = Action::Double, .sw629Receiver = true, .fireRate = 0.35f},
}};
// clang-format on

// ---- colours ----

namespace colour {
const Color frame{0.66f, 0.67f, 0.72f, 1};
const Color barrel{0.58f, 0.6f, 0.65f, 1};
const Color cylinder{0.5f, 0.53f, 0.6f, 1};
const Color grip{0.5f, 0.3f, 0.16f, 1};
const Color hammer{0.36f, 0.37f, 0.44f, 1};
const Color trigger{0.85f, 0.2f, 0.2f, 1};
const Color indicator{0.95f, 0.3f, 0.25f, 1};
const Color bulletTip{0.85f, 0.5f, 0.28f, 1};
const Color brass{1.f, 0.82f, 0.25f, 1};
const Color diagram{0.24f, 0.25f, 0.3f, 0.95f};
const Color hole{0.05f, 0.05f, 0.06f, 1};
// A live round in the diagram: drawn full (the game colours it over-white
// when it loads, white when it fills, gray when it is spent).
const Color round{1.f, 0.85f, 0.f, 1};
const Color struckPrimer{0.85f, 0.1f, 0.1f, 1};
const Color marker{0.9f, 0.9f, 0.95f, 1};
}  // namespace colour

// ---- the frame every revolver shares ----

using parts::Place;

// Where the parts lie, in the weapon's own units (the screen is 10 high);
// the frame's centre is near the origin, the muzzle to the right.
struct Layout {
  Place frame, barrel, underlug, grip;
  Place guardBottom, guardFront, frontSight;
  float gripTilt;  // degrees; the grip's foot leans back
  vec2 hammerPivot, hammerSize;
  vec2 triggerPivot, triggerSize;  // the blade hangs below its pivot
  Place cylinder;                  // "barel3d", closed
  vec2 swungOut;                   // from its place, when the crane swings it out
  float chamberRadius;             // the chambers' circle in the cylinder
  vec2 muzzle;
  vec2 cockIndicator;
  vec2 diagram;  // the cylinder seen from behind, beside the weapon
  float diagramRadius, diagramChamber;
  vec2 hintHolder;
};

const Layout kFrame{
    .frame = {.at = {-0.3f, 0.45f}, .size = {2.4f, 1.3f}},
    .barrel = {.at = {2.35f, 0.85f}, .size = {3.1f, 0.45f}},
    .underlug = {.at = {1.9f, 0.45f}, .size = {2.2f, 0.3f}},
    .grip = {.at = {-1.8f, -0.85f}, .size = {0.95f, 1.9f}},
    .guardBottom = {.at = {-0.45f, -0.95f}, .size = {1.1f, 0.1f}},
    .guardFront = {.at = {0.05f, -0.55f}, .size = {0.1f, 0.8f}},
    .frontSight = {.at = {3.75f, 1.15f}, .size = {0.15f, 0.18f}},
    .gripTilt = -14,
    .hammerPivot = {-1.3f, 1.0f},
    .hammerSize = {0.45f, 0.6f},
    .triggerPivot = {-0.55f, -0.2f},
    .triggerSize = {0.55f, 0.7f},
    .cylinder = {.at = {0.15f, 0.45f}, .size = {1.3f, 1.05f}},
    .swungOut = {0.35f, -1.35f},
    .chamberRadius = 0.42f,
    .muzzle = {3.9f, 0.85f},
    .cockIndicator = {-0.85f, 1.2f},
    .diagram = {3.7f, 2.6f},
    .diagramRadius = 0.55f,
    .diagramChamber = 0.42f,
    .hintHolder = {0, 0},
};

// How far in front of the frame each kind of part stands (the camera looks
// along +z), and how thick the parts are.
namespace depth {
constexpr float frame = 0;
constexpr float cylinder = -0.1f;
constexpr float part = -0.35f;  // the hammer, trigger, latch and rod
constexpr float diagram = -0.5f;
}  // namespace depth
constexpr float kThick = 0.4f, kThin = 0.2f;

vec3 at(vec2 p, float z) { return {p.x, p.y, z}; }
vec3 slab(vec2 size, float thickness) { return {size.x, size.y, thickness}; }

// ---- clips and sounds ----

using parts::Length;

constexpr Length kClipLengths[] = {
    // the hammer
    {"orozIdle", 0.05},
    {"orozHalfCock", 0.12},
    {"orozCock", 0.12},
    {"orozDecock", 0.1},
    {"orozDecockF", 0.04},
    {"orozHalfCockMalo", 0.06},
    {"orozHalfCockMaloBack", 0.06},
    // the trigger
    {"triggerRest", 0.05},
    {"triggeranim", 0.08},
    {"triggerdecock", 0.08},
    {"triggerDoPola", 0.08},
    {"triggerDoKraja", 0.06},
    {"triggerOdPola", 0.08},
    {"triggerback", 0.1},
    {"triggerMalo", 0.05},
    {"triggerMaloBack", 0.05},
    {"triggeriddle", 0.1},
    // the crane
    {"chamberIdle", 0.05},
    {"chamberstart", 0.3},
    {"chamberBack", 0.3},
    {"chamberstop", 0.3},
    // the weapon's kick at a shot
    {"gunshake", 0.25},
};

// clang-format off
constexpr Length kSoundLengths[] = {
    // the controller: a round in, the hammer on a case or an empty chamber,
    // the shot, a moon clip in, a round and a case falling out of the gate
    {"RevolverRoundIn", 0.2}, {"RevolverHammerOnCase", 0.1}, {"RevolverHammerOnEmpty", 0.1},
    {"RevolverShot", 0.7}, {"RevolverMoonClipIn", 0.3}, {"RevolverRoundFalls", 0.3}, {"RevolverCaseFalls", 0.3},
    // the hammer and the trigger
    {"RevolverCock", 0.15}, {"RevolverHammerDown", 0.12},
    {"RevolverTriggerCock", 0.12}, {"RevolverDryShot", 0.08}, {"RevolverTriggerBack", 0.08},
    // the 3D cylinder: closed by a tap, spinning, one turn's click, a tap that turns nothing
    {"RevolverCylinderShut", 0.15}, {"RevolverSpin", 0.3}, {"RevolverClick", 0.05}, {"RevolverOff", 0.06},
};
// clang-format on

double lengthOf(std::span<const Length> table, std::string_view name) {
  return parts::lengthOf(table, name, "revolvers");
}

std::shared_ptr<eng::AudioClip> sound(const std::string& name) {
  return parts::sound(name, lengthOf(kSoundLengths, name));
}

ClipPtr moveClip(const std::string& name, vec3 from, vec3 to) {
  return parts::moveClip(name, lengthOf(kClipLengths, name), "", from, to);
}

ClipPtr turnClip(const std::string& name, float fromDeg, float toDeg) {
  return parts::turnClip(name, lengthOf(kClipLengths, name), "", fromDeg, toDeg);
}

// A sound source of its own on an object, playing one clip.
eng::AudioSource* source(eng::Object* o, const std::string& clip) {
  auto* s = o->AddComponent<eng::AudioSource>();
  s->setClip(sound(clip));
  return s;
}

// ---- the parts ----

void buildBody(eng::Object* model, const Layout& l, bool singleAction) {
  box(part("Frame", model, at(l.frame.at, depth::frame)), slab(l.frame.size, kThick), PartKind::Metal,
      colour::frame);
  box(part("Barrel", model, at(l.barrel.at, depth::frame)), slab(l.barrel.size, kThick), PartKind::Metal,
      colour::barrel);
  if (!singleAction)
    box(part("Underlug", model, at(l.underlug.at, depth::frame)), slab(l.underlug.size, kThick),
        PartKind::Metal, colour::barrel);
  const std::pair<const char*, Place> fittings[] = {
      {"GuardBottom", l.guardBottom}, {"GuardFront", l.guardFront}, {"FrontSight", l.frontSight}};
  for (const auto& [name, p] : fittings)
    box(part(name, model, at(p.at, depth::frame)), slab(p.size, kThin), PartKind::Metal, colour::frame);
  eng::Object* grip = part("Grip", model, at(l.grip.at, depth::frame));
  grip->setLocalEulerAngles({0, 0, l.gripTilt});
  box(grip, slab(l.grip.size, kThick), PartKind::Grip, colour::grip);
  parts::emitter("eff_pucaj", model, at(l.muzzle, depth::frame));
}

// The crane "chamber" carries the cylinder (and a swing-out cylinder's rod)
// out of the frame and back.
eng::Object* buildCrane(eng::Object* model, const Layout& l) {
  const vec3 closed = at(l.cylinder.at, depth::cylinder), out = closed + vec3(l.swungOut, 0);
  eng::Object* crane = part("chamber", model, closed);
  auto* states = crane->AddComponent<eng::Animator>();
  addStates(states, {moveClip("chamberIdle", closed, closed), moveClip("chamberstart", closed, out),
                     moveClip("chamberBack", out, closed), moveClip("chamberstop", out, closed)});
  return crane;
}

// The cylinder turns about the barrel's axis; each chamber's case and bullet
// lie on its circle, so the rounds on the side facing the player show and
// move as it turns (those behind it are drawn behind it).
eng::Object* buildCylinder(eng::Object* holder, const Layout& l, guncontrol& control) {
  eng::Object* cyl = part("barel3d", holder, vec3(0));
  const vec3 size(l.cylinder.size.x, l.cylinder.size.y, l.cylinder.size.y);
  box(cyl, size, PartKind::Metal, colour::cylinder);
  cyl->AddComponent<eng::BoxCollider>(vec3(0), size);
  auto* turning = cyl->AddComponent<chamber3d>();
  turning->singleShot = control.singleShot;
  turning->BurenceZat = source(cyl, "RevolverCylinderShut");
  turning->Spin1 = source(cyl, "RevolverSpin");
  turning->Spin2 = source(cyl, "RevolverClick");
  turning->Off = source(cyl, "RevolverOff");
  for (int n = 1; n <= control.bulletnumberInt; ++n) {
    // Chamber n comes under the hammer (the top) when the cylinder has
    // turned 60 (n - 1) degrees.
    const float a = glm::radians(60.f * static_cast<float>(n - 1));
    const vec3 onCircle(0, l.chamberRadius * std::cos(a), -l.chamberRadius * std::sin(a));
    const float caseLength = size.x * 0.7f, tip = size.x * 0.2f;
    eng::Object* c = part("shell" + std::to_string(n), cyl, onCircle + vec3(-size.x * 0.1f, 0, 0));
    sprite(c, {caseLength, 0.13f}, PartKind::Case, colour::brass, false, 0);
    eng::Object* b = part("bullet" + std::to_string(n), cyl, onCircle + vec3(size.x * 0.36f, 0, 0));
    sprite(b, {tip, 0.12f}, PartKind::Round, colour::bulletTip, false, 0);
    control.shell[static_cast<size_t>(n - 1)] = c;
    control.bullet[static_cast<size_t>(n - 1)] = b;
  }
  return cyl;
}

// The cylinder seen from behind: a chamber for each hole, its round drawn
// when it holds one, a struck primer on a spent case. The hammer's place is
// marked at the top and, on a single action, the gate's at the right.
eng::Object* buildDiagram(eng::Object* root, const Layout& l, guncontrol& control, bool singleAction) {
  const vec3 centre = at(l.diagram, depth::diagram);
  const float across = 2 * l.diagramRadius + l.diagramChamber + 0.15f;
  eng::Object* d = part("Diagram", root, centre);
  sprite(d, {across, across}, PartKind::Round, colour::diagram, true, 1);
  d->AddComponent<eng::BoxCollider>(vec3(0), vec3(across, across, kThin));
  d->AddComponent<Spinning>();
  for (int n = 1; n <= control.bulletnumberInt; ++n) {
    // Chamber n reaches the top when the diagram has turned 60 (n - 1)
    // degrees counter-clockwise.
    const float a = glm::radians(90.f - 60.f * static_cast<float>(n - 1));
    const vec3 p(l.diagramRadius * std::cos(a), l.diagramRadius * std::sin(a), 0);
    const vec2 hole(l.diagramChamber, l.diagramChamber);
    sprite(part("Hole" + std::to_string(n), d, p), hole, PartKind::Round, colour::hole, true, 2);
    eng::Object* r = part("metak" + std::to_string(n), d, p);
    sprite(r, hole * 0.9f, PartKind::Round, colour::round, false, 3);
    eng::Object* s = part("buletUsed" + std::to_string(n), d, p);
    sprite(s, hole * 0.35f, PartKind::Round, colour::struckPrimer, false, 4);
    control.metak[static_cast<size_t>(n - 1)] = r;
    control.buletUsed[static_cast<size_t>(n - 1)] = s;
  }
  const float edge = l.diagramRadius + l.diagramChamber * 0.5f + 0.12f;
  sprite(part("DiagramHammer", root, centre + vec3(0, edge, 0)), {0.12f, 0.22f}, PartKind::Metal,
         colour::marker, true, 2);
  if (singleAction)
    sprite(part("DiagramGate", root, centre + vec3(edge, 0, 0)), {0.22f, 0.12f}, PartKind::Metal,
           colour::marker, true, 2);
  auto* label =
      part("DiagramLabel", root, centre + vec3(0, -edge - 0.25f, 0))->AddComponent<eng::TextMesh>("CYLINDER");
  label->setSize(0.28f);
  label->setColor(colour::marker);
  return d;
}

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
  return c;
}

eng::Object* buildHammer(eng::Object* model, const Layout& l, const RevolverModel& m) {
  // The hammer turns back about its foot.
  eng::Object* o = part("Oroz", model, at(l.hammerPivot, depth::part));
  const vec3 size = slab(l.hammerSize, kThin), centre(0, l.hammerSize.y * 0.5f, 0);
  box(part("Spur", o, centre), size, PartKind::Metal, colour::hammer);
  o->AddComponent<eng::BoxCollider>(centre, size);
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

eng::Object* buildTrigger(eng::Object* model, const Layout& l, const RevolverModel& m) {
  eng::Object* o = part(trigerscript::kObject, model, at(l.triggerPivot, depth::part));
  const vec3 size = slab(l.triggerSize, kThin), centre(0, -l.triggerSize.y * 0.5f, 0);
  o->AddComponent<eng::BoxCollider>(centre, size);
  // The blade, "okidac", turns back about its pivot.
  eng::Object* blade = part("okidac", o, vec3(0, 0, -0.02f));
  box(part("Blade", blade, centre), {0.22f, l.triggerSize.y, kThin}, PartKind::Metal, colour::trigger);
  const float rest = 0, half = -12, full = -25, nudge = -5;
  auto* states = blade->AddComponent<eng::Animator>();
  addStates(states, {turnClip("triggerRest", rest, rest), turnClip("triggeranim", rest, full),
                     turnClip("triggerdecock", rest, full), turnClip("triggerDoPola", rest, half),
                     turnClip("triggerDoKraja", half, full), turnClip("triggerOdPola", half, rest),
                     turnClip("triggerback", full, rest), turnClip("triggerMalo", rest, nudge),
                     turnClip("triggerMaloBack", nudge, rest), turnClip("triggeriddle", full, rest)});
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
void buildCockIndicator(eng::Object* model, const Layout& l) {
  eng::Object* holder = part("CockIndicator", model, at(l.cockIndicator, depth::part));
  box(part("CockInd", holder, vec3(0)), {0.12f, 0.2f, kThin}, PartKind::Metal, colour::hammer);
  sprite(part("Indicator", holder, {0.22f, 0, -0.05f}), {0.14f, 0.14f}, PartKind::Round, colour::indicator,
         false);
}

}  // namespace

eng::Object* buildRevolver(const RevolverModel& m, const std::string& rootName) {
  if (m.chambers != 5 && m.chambers != revolver::kMaxChambers)
    throw std::invalid_argument(std::string("revolver ") + m.name + ": a cylinder has 5 or 6 chambers");
  const Layout& l = kFrame;
  const bool single = m.action == Action::Single;
  eng::Object* root = eng::CreateObject(rootName.empty() ? std::string(m.name) : rootName);
  auto* tools = root->AddComponent<_toolScript>();

  // Everything of the gun kicks together at a shot.
  eng::Object* model = part("Model", root, vec3(0));
  auto kick = std::make_shared<eng::AnimationClip>("gunshake",
                                                   static_cast<float>(lengthOf(kClipLengths, "gunshake")));
  kick->rotation("", {{0, {0, 0, 0}}, {0.05f, {0, 0, 6}}, {0.25f, {0, 0, 0}}});
  model->AddComponent<eng::Animation>()->addClip(kick);

  buildBody(model, l, single);
  guncontrol* control = buildController(model, m);
  eng::Object* crane = buildCrane(model, l);
  buildCylinder(crane, l, *control);
  buildDiagram(root, l, *control, single);
  eng::Object* hammer = buildHammer(model, l, m);
  eng::Object* trigger = buildTrigger(model, l, m);
  if (m.action == Action::Double) buildCockIndicator(model, l);
  control->GO_To_Transform = part("HintHolder", model, at(l.hintHolder, depth::diagram));

  tools->scrFIRE = trigger;
  tools->scrSilencer = hammer;
  return root;
}

std::string revolverPath(const RevolverModel& m) { return std::string("Weapons/Revolver/") + m.name; }

void registerRevolvers(eng::Engine& e) {
  for (const RevolverModel& m : kRevolvers)
    e.registerTemplate(revolverPath(m), [m] { return buildRevolver(m); });
}

const RevolverModel* revolverOfRow(int row) {
  for (const RevolverModel& m : kRevolvers)
    if (m.row >= 0 && m.row == row) return &m;
  return nullptr;
}

eng::Object* buildRevolverRow(int row, const std::string& name) {
  const RevolverModel* m = revolverOfRow(row);
  if (!m) throw std::invalid_argument("catalogue row " + std::to_string(row) + " is not a revolver");
  return buildRevolver(*m, name);
}

}  // namespace content::weapons
