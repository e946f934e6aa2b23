/*
 * Builds the revolver's parts on which the weapon sets put their scripts: the frame, the swinging
 * crane with its cylinder, the diagram, hammer, trigger, latch, ejector rod, loaders and muzzle
 * effects. Positions and sizes come from one layout, and clip and sound lengths from two tables
 * looked up by name. A set builds the root, then the model, then the crane, since later parts hang
 * on these. The chamber pictures are handed back through ChamberDisplays, and the trigger blade,
 * loader copy and flash parts through reference parameters. The parts carry named animator states,
 * so scripts and clips have to agree on the spelling.
 */
#include "content/weapons/revolver_kit.h"

#include <cmath>
#include <string_view>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/text_mesh.h"
#include "shell/tool_buttons.h"

namespace content::weapons::revolvers {

using eng::PartKind;
using glm::vec2;
using glm::vec3;
using parts::addStates;
using parts::box;
using parts::Length;
using parts::part;
using parts::sprite;

// All places are in the model's own units, and several depend on each other. The barrel spans x
// 0.80 to 3.90 (2.35 plus or minus 1.55): its rear end meets the cylinder's front at 0.15 + 0.65 =
// 0.80 and its front end is the muzzle's x, so moving one means moving the others. For boxes "at"
// is the centre, but for the gate it is the foot, and the hammer and trigger are placed by their
// pivots.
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
    .latch = {.at = {-1.0f, 0.5f}, .size = {0.5f, 0.5f}},
    .gate = {.at = {-0.78f, 0.0f}, .size = {0.5f, 0.8f}},
    .rodOnCrane = {.at = {1.25f, -0.3f}, .size = {1.1f, 0.45f}},
    .rodUnderBarrel = {.at = {1.6f, 0.42f}, .size = {1.3f, 0.45f}},
    .pin = {-0.78f, 0.85f},
    .zone = {1.6f, 1.5f},
    .roundRest = {2.3f, -2.0f},
    .clipRest = {3.7f, -2.0f},
    .split = {0.86f, 0.7f},
};

namespace {

// Clips built here take their length from this table, but a few also have key times written as
// plain numbers: smokestart in buildFlashHolder ends at 0.3, and gunshake and extractShell in
// revolver_full.cpp end at 0.25 and 0.3. Change such a length together with its last key.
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
    // the latches and the gate
    {"lockIdle", 0.05},
    {"lockcolt", 0.12},
    {"lockcoltidle", 0.12},
    {"lockstart", 0.12},
    {"lockstop", 0.12},
    {"lockrotate", 0.15},
    {"lockrotatestop", 0.15},
    {"locksingle", 0.2},
    {"locksingleBack", 0.2},
    // the ejector rod, the falling cases and the gate's ejector pin
    {"gunIdle", 0.05},
    {"gunanime", 0.3},
    {"gunanime stop", 0.3},
    {"emptyIdle", 0.05},
    {"emptyanim", 0.9},
    {"emptystop", 0.05},
    {"extractShell", 0.3},
    // the loaders: the round, the moon clip, their copies going in
    {"metakIdle", 0.05},
    {"metakload", 1.0},
    {"metakloadShort", 0.3},
    {"mooniddle", 0.05},
    {"moonload", 1.0},
    {"moonloadShort", 0.3},
    {"iddle", 0.05},
    // the muzzle's smoke and the weapon's kick at a shot
    {"smokeIdle", 0.05},
    {"smokestart", 0.3},
    {"gunshake", 0.25},
    {"iddlegun", 0.05},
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
    // the latch; the rod, a case and a live round dropping, the rod refusing
    {"RevolverLatchOpen", 0.15}, {"RevolverLatchShut", 0.15},
    {"RevolverEjectorRod", 0.3}, {"RevolverCaseDrop", 0.3}, {"RevolverRoundDrop", 0.3}, {"RevolverRefused", 0.1},
    // the drag loaders: picked up, seated, refused
    {"RevolverPickUp", 0.1}, {"RevolverSeated", 0.2}, {"RevolverLoadRefused", 0.15},
};
// clang-format on

}  // namespace

// The lookup goes by the exact spelling, odd ones included, so a renamed state needs its row
// renamed too.
double clipLength(const std::string& name) { return parts::lengthOf(kClipLengths, name, "revolvers"); }

// The length comes from the sound table, not the clip table, so a new sound needs a row there
// before a set can ask for it.
std::shared_ptr<eng::AudioClip> sound(const std::string& name) {
  return parts::sound(name, parts::lengthOf(kSoundLengths, name, "revolvers"));
}

// Moves in a straight line between two positions local to the animated object's parent. The way
// back is the same call with the ends swapped under another name.
parts::ClipPtr moveClip(const std::string& name, vec3 from, vec3 to, const std::string& path) {
  return parts::moveClip(name, clipLength(name), path, from, to);
}

// As moveClip, but turning between two angles in degrees, so a chain of clips stays smooth when
// one starts at the angle where the last one ended.
parts::ClipPtr turnClip(const std::string& name, float fromDeg, float toDeg, const std::string& path) {
  return parts::turnClip(name, clipLength(name), path, fromDeg, toDeg);
}

// Adds a further source at each call, so an object with several sounds gets one source per sound
// and can keep a pointer to each, as the controller does for its five.
eng::AudioSource* source(eng::Object* o, const std::string& clip) {
  auto* s = o->AddComponent<eng::AudioSource>();
  s->setClip(sound(clip));
  return s;
}

// ---- the frame ----

eng::Object* buildRoot(const std::string& name) {
  // The tool script goes on at once because buildFullSet later fetches it from the root to bind
  // the trigger, rod, latch and loaders.
  eng::Object* root = eng::CreateObject(name);
  root->AddComponent<_toolScript>();
  return root;
}

// Builds the fixed body and returns the object that the moving parts are hung on.
eng::Object* buildModel(eng::Object* root, bool singleAction) {
  const Layout& l = kFrame;
  // The model sits at the root's origin, so a point means the same under either parent. The
  // loaders hang on the root while the cylinder and gate hang on the model; with an offset here,
  // loaded rounds would miss them.
  eng::Object* model = part("Model", root, vec3(0));
  box(part("Frame", model, at(l.frame.at, depth::frame)), slab(l.frame.size, kThick), PartKind::Metal,
      colour::frame);
  box(part("Barrel", model, at(l.barrel.at, depth::frame)), slab(l.barrel.size, kThick), PartKind::Metal,
      colour::barrel);
  // A single action leaves this piece out because its ejector rod lies there: the rod covers x
  // 0.95 to 2.25, within the underlug's 0.80 to 3.00, at almost the same height.
  if (!singleAction)
    box(part("Underlug", model, at(l.underlug.at, depth::frame)), slab(l.underlug.size, kThick),
        PartKind::Metal, colour::barrel);
  const std::pair<const char*, Place> fittings[] = {
      {"GuardBottom", l.guardBottom}, {"GuardFront", l.guardFront}, {"FrontSight", l.frontSight}};
  for (const auto& [name, p] : fittings)
    box(part(name, model, at(p.at, depth::frame)), slab(p.size, kThin), PartKind::Metal, colour::frame);
  eng::Object* grip = part("Grip", model, at(l.grip.at, depth::frame));
  // The tilt is set on the grip object itself, so its box leans about the grip's centre.
  grip->setLocalEulerAngles({0, 0, l.gripTilt});
  box(grip, slab(l.grip.size, kThick), PartKind::Grip, colour::grip);
  parts::emitter("eff_pucaj", model, at(l.muzzle, depth::frame));
  return model;
}

// Whatever is hung on the crane swings out with it: the cylinder and, on a swing-out revolver, the
// rod, the falling cases and the loading zone of the full set.
eng::Object* buildCrane(eng::Object* model) {
  const Layout& l = kFrame;
  // With the layout's numbers the crane goes from (0.15, 0.45) to (0.5, -0.9) at unchanged depth.
  // loadPoint adds the same two values, so rounds arrive where the cylinder has swung to.
  const vec3 closed = at(l.cylinder.at, depth::cylinder), out = closed + vec3(l.swungOut, 0);
  eng::Object* crane = part("chamber", model, closed);
  auto* states = crane->AddComponent<eng::Animator>();
  // chamberBack and chamberstop are the same closing move under two names, for scripts that ask
  // for either.
  addStates(states, {moveClip("chamberIdle", closed, closed), moveClip("chamberstart", closed, out),
                     moveClip("chamberBack", out, closed), moveClip("chamberstop", out, closed)});
  return crane;
}

// The cylinder turns about the barrel's axis; each chamber's case and bullet
// lie on its circle, so the rounds on the side facing the player show and
// move as it turns (those behind it are drawn behind it).
eng::Object* buildCylinder(eng::Object* crane, const ChamberDisplays& d) {
  const Layout& l = kFrame;
  eng::Object* cyl = part("barel3d", crane, vec3(0));
  // Depth equals height because the cylinder turns about x; otherwise its outline would change as
  // it turned.
  const vec3 size(l.cylinder.size.x, l.cylinder.size.y, l.cylinder.size.y);
  box(cyl, size, PartKind::Metal, colour::cylinder);
  cyl->AddComponent<eng::BoxCollider>(vec3(0), size);
  // The step is fixed at 60 degrees, so six chambers fill the circle, fewer leave a gap, and a
  // seventh would land on the first. The arrays behind d belong to the caller and need room for
  // d.chambers entries.
  for (int n = 1; n <= d.chambers; ++n) {
    // Chamber n comes under the hammer (the top) when the cylinder has
    // turned 60 (n - 1) degrees.
    const float a = glm::radians(60.f * static_cast<float>(n - 1));
    // Negative z faces the player. Chamber 1 is at the top (0, 0.42, 0), chamber 2 at (0, 0.21,
    // -0.364) in front, and chamber 5 at (0, -0.21, 0.364) behind.
    const vec3 onCircle(0, l.chamberRadius * std::cos(a), -l.chamberRadius * std::sin(a));
    // With a length of 1.3 the case is 0.91 long and spans x -0.585 to 0.325, and the tip spans
    // 0.338 to 0.598. The two nearly touch and stay inside the cylinder's end at 0.65.
    const float caseLength = size.x * 0.7f, tip = size.x * 0.2f;
    eng::Object* c = part("shell" + std::to_string(n), cyl, onCircle + vec3(-size.x * 0.1f, 0, 0));
    sprite(c, {caseLength, 0.13f}, PartKind::Case, colour::brass, false, 0);
    eng::Object* b = part("bullet" + std::to_string(n), cyl, onCircle + vec3(size.x * 0.36f, 0, 0));
    sprite(b, {tip, 0.12f}, PartKind::Round, colour::bulletTip, false, 0);
    d.shell[static_cast<size_t>(n - 1)] = c;
    d.bullet[static_cast<size_t>(n - 1)] = b;
  }
  return cyl;
}

// A chamber for each hole, its round drawn when it holds one, a struck
// primer on a spent case. The hammer's place is marked at the top and, on a
// single action, the gate's at the right.
eng::Object* buildDiagram(eng::Object* root, const ChamberDisplays& d, bool singleAction) {
  const Layout& l = kFrame;
  const vec3 centre = at(l.diagram, depth::diagram);
  // The disc has to reach past the outer edge of the holes: 2 x 0.55 + 0.42 + 0.15 = 1.67 across.
  const float across = 2 * l.diagramRadius + l.diagramChamber + 0.15f;
  eng::Object* disc = part("Diagram", root, centre);
  sprite(disc, {across, across}, PartKind::Round, colour::diagram, true, 1);
  disc->AddComponent<eng::BoxCollider>(vec3(0), vec3(across, across, kThin));
  for (int n = 1; n <= d.chambers; ++n) {
    // Chamber n reaches the top when the diagram has turned 60 (n - 1)
    // degrees counter-clockwise.
    const float a = glm::radians(90.f - 60.f * static_cast<float>(n - 1));
    // Chamber 1 is at 90 degrees, the top, and chamber 2 at 30 degrees, about (0.476, 0.275), so
    // the numbers run clockwise. Holes and rounds are children of the disc and turn with it.
    const vec3 p(l.diagramRadius * std::cos(a), l.diagramRadius * std::sin(a), 0);
    const vec2 hole(l.diagramChamber, l.diagramChamber);
    sprite(part("Hole" + std::to_string(n), disc, p), hole, PartKind::Round, colour::hole, true, 2);
    // The round (0.378 across) and the primer (0.147) share the hole's centre and depth, so the
    // rising last argument settles which is drawn over which.
    eng::Object* r = part("metak" + std::to_string(n), disc, p);
    sprite(r, hole * 0.9f, PartKind::Round, colour::round, false, 3);
    eng::Object* s = part("buletUsed" + std::to_string(n), disc, p);
    sprite(s, hole * 0.35f, PartKind::Round, colour::struckPrimer, false, 4);
    d.metak[static_cast<size_t>(n - 1)] = r;
    d.buletUsed[static_cast<size_t>(n - 1)] = s;
  }
  // This puts the markers at 0.88 from the centre, just beyond the disc's radius of 0.835. They
  // hang on the root, not the disc, so they stay put while the chambers turn past them.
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
  return disc;
}

eng::Object* buildHammer(eng::Object* model) {
  const Layout& l = kFrame;
  eng::Object* o = part("Oroz", model, at(l.hammerPivot, depth::part));
  // The spur and its collider are centred half a height (0.3) above the object's origin, so that
  // turning the object swings the hammer about its foot.
  const vec3 size = slab(l.hammerSize, kThin), centre(0, l.hammerSize.y * 0.5f, 0);
  box(part("Spur", o, centre), size, PartKind::Metal, colour::hammer);
  o->AddComponent<eng::BoxCollider>(centre, parts::touchSize(size));
  return o;
}

eng::Object* buildTrigger(eng::Object* model, eng::Object*& blade) {
  const Layout& l = kFrame;
  eng::Object* o = part("trigger", model, at(l.triggerPivot, depth::part));
  const vec3 size = slab(l.triggerSize, kThin), centre(0, -l.triggerSize.y * 0.5f, 0);
  // The collider is on the outer object and only the blade inside it is animated, so the touch
  // area keeps still while the trigger is pulled.
  o->AddComponent<eng::BoxCollider>(centre, parts::touchSize(size));
  // The blade, "okidac", turns back about its pivot.
  blade = part("okidac", o, vec3(0, 0, -0.02f));
  box(part("Blade", blade, centre), {0.22f, l.triggerSize.y, kThin}, PartKind::Metal, colour::trigger);
  // Degrees of the blade. A pull in two stages runs triggerDoPola from 0 to -12, then
  // triggerDoKraja from -12 to -25; changing an angle here keeps the clips joined, as they share
  // these values.
  const float rest = 0, half = -12, full = -25, nudge = -5;
  auto* states = blade->AddComponent<eng::Animator>();
  addStates(states, {turnClip("triggerRest", rest, rest), turnClip("triggeranim", rest, full),
                     turnClip("triggerdecock", rest, full), turnClip("triggerDoPola", rest, half),
                     turnClip("triggerDoKraja", half, full), turnClip("triggerOdPola", half, rest),
                     turnClip("triggerback", full, rest), turnClip("triggerMalo", rest, nudge),
                     turnClip("triggerMaloBack", nudge, rest), turnClip("triggeriddle", full, rest)});
  return o;
}

// The cases that fall as the rod works: six around a swung-out cylinder,
// one at the gate.
eng::Object* buildFallingCases(eng::Object* holder, vec3 from, int cases) {
  eng::Object* o = part("Cases", holder, from);
  auto* states = o->AddComponent<eng::Animator>();
  auto idle = std::make_shared<eng::AnimationClip>("emptyIdle", static_cast<float>(clipLength("emptyIdle")));
  auto fall = std::make_shared<eng::AnimationClip>("emptyanim", static_cast<float>(clipLength("emptyanim")));
  auto stop = std::make_shared<eng::AnimationClip>("emptystop", static_cast<float>(clipLength("emptystop")));
  // The clips move the whole group, and their keys replace its position, so they have to start
  // from the place it was given. emptystop puts the group back there after the fall.
  fall->position("", {{0, from}, {fall->length(), from + vec3(-0.3f, -2.2f, 0)}});
  stop->position("", {{0, from}});
  for (int k = 1; k <= cases; ++k) {
    const std::string name = "Case" + std::to_string(k);
    // Centres the row on the group: six cases lie from -0.5 to 0.5 in steps of 0.2, and a single
    // one lies at 0.
    const float spread = 0.2f * static_cast<float>(k - 1) - 0.1f * static_cast<float>(cases - 1);
    sprite(part(name, o, vec3(spread, 0.05f * static_cast<float>(k % 2), 0)), {0.4f, 0.13f}, PartKind::Case,
           colour::brass, false, 5);
    // The clip finds the sprite by the child's name, so both use the same string. The cases are
    // hidden at rest, shown as the fall starts and hidden again at its end.
    idle->spriteEnabled(name, {{0, false}});
    fall->spriteEnabled(name, {{0, true}, {fall->length(), false}});
    stop->spriteEnabled(name, {{0, false}});
  }
  states->addState("emptyIdle", idle);
  states->addState("emptyanim", fall);
  states->addState("emptystop", stop);
  return o;
}

// A thumb piece that slides or turns, or the single action's loading gate,
// which folds back about its foot.
eng::Object* buildLatch(eng::Object* model, Latch kind) {
  const Layout& l = kFrame;
  const bool gate = kind == Latch::Gate;
  const Place& p = gate ? l.gate : l.latch;
  eng::Object* o = part("otvarac", model, at(p.at, depth::part));
  // The gate's leaf stands on its origin, which makes it fold about its foot; a thumb piece is
  // centred, so it turns about its middle.
  const vec3 size = slab(p.size, kThin), centre = gate ? vec3(0, p.size.y * 0.5f, 0) : vec3(0);
  box(part(gate ? "GateLeaf" : "ThumbPiece", o, centre), size, PartKind::Metal, colour::latch);
  o->AddComponent<eng::BoxCollider>(centre, parts::touchSize(size));
  const vec3 rest = o->localPosition(), back = rest + vec3(-0.15f, 0, 0), on = rest + vec3(0.15f, 0, 0);
  auto* states = o->AddComponent<eng::Animator>();
  states->addState("lockIdle");
  // Apart from lockIdle, a latch has just the states of its own kind, so its script has to know
  // the kind before it plays one.
  switch (kind) {
    case Latch::Colt:  // pulled back, whichever set names its states
      addStates(states, {moveClip("lockcolt", rest, back), moveClip("lockcoltidle", back, rest),
                         moveClip("lockstart", rest, back), moveClip("lockstop", back, rest)});
      break;
    case Latch::Slide:
      addStates(states, {moveClip("lockstart", rest, on), moveClip("lockstop", on, rest)});
      break;
    case Latch::Rotate:
      addStates(states, {turnClip("lockrotate", 0, 70), turnClip("lockrotatestop", 70, 0)});
      break;
    case Latch::Gate:
      addStates(states, {turnClip("locksingle", 0, 80), turnClip("locksingleBack", 80, 0)});
      break;
  }
  return o;
}

// On a single action the rod is fixed to the model; otherwise it hangs on the crane and can be
// reached once the cylinder is out.
eng::Object* buildRod(eng::Object* model, eng::Object* crane, bool singleAction) {
  const Layout& l = kFrame;
  const Place& p = singleAction ? l.rodUnderBarrel : l.rodOnCrane;
  eng::Object* o =
      parts::touchPart("ejector", singleAction ? model : crane,
                       singleAction ? at(p.at, depth::part) : vec3(p.at, depth::part - depth::cylinder),
                       slab(p.size, kThin), PartKind::Metal, colour::rod);
  // Read back from the object, so the stroke of 0.45 towards the rear is right under either
  // parent.
  const vec3 rest = o->localPosition(), pushed = rest + vec3(-0.45f, 0, 0);
  addStates(o->AddComponent<eng::Animator>(),
            {moveClip("gunIdle", rest, rest), moveClip("gunanime", rest, pushed),
             moveClip("gunanime stop", pushed, rest)});
  return o;
}

// Where a round ends its way in: (-0.78, 0.4) at the gate, or (0.5, -0.9) at the swung-out
// cylinder. The full set's loading zone is centred on the same x and y, so keep its gate offset of
// 0.4 equal to this one.
vec3 loadPoint(bool singleAction) {
  const Layout& l = kFrame;
  return singleAction ? at(l.gate.at + vec2(0, 0.4f), depth::part)
                      : at(l.cylinder.at + l.swungOut, depth::part);
}

eng::Object* buildTapLoader(eng::Object* root, const std::string& name, bool moonClip, eng::Object*& copy) {
  const Layout& l = kFrame;
  const vec3 rest = at(moonClip ? l.clipRest : l.roundRest, depth::part);
  const vec2 picture = moonClip ? vec2(0.8f, 0.8f) : vec2(0.75f, 0.28f);
  const eng::Color look = moonClip ? colour::moonClip : colour::brass;
  eng::Object* o = part(name, root, rest);
  sprite(o, picture, PartKind::Round, look, true, 3);
  o->AddComponent<eng::BoxCollider>(vec3(0), parts::touchSize(slab(picture, kThin)));
  // A second picture makes the trip, so the loader itself stays at rest with its collider and can
  // be tapped again.
  copy = part(name + "Going", root, rest);
  sprite(copy, picture, PartKind::Round, look, false, 3);
  addStates(copy->AddComponent<eng::Animator>(),
            {moveClip(moonClip ? "mooniddle" : "iddle", rest, rest),
             moveClip(moonClip ? "moonload" : "metakload", rest, loadPoint(false))});
  return o;
}

eng::Object* buildFlashHolder(eng::Object* model, eng::Object*& flash1, eng::Object*& flash2,
                              eng::Object*& smoke) {
  const Layout& l = kFrame;
  // The flash starts 0.35 beyond the barrel's end, at x 4.25. Its parts are children of the
  // holder, so their offsets count from there.
  const vec3 muzzle = at(l.muzzle + vec2(0.35f, 0), depth::part);
  eng::Object* holder = part("MuzzleFlash", model, muzzle);
  sprite(holder, {0.6f, 0.5f}, PartKind::Flash, colour::flash, false, 5);
  flash1 = part("Flash1", holder, vec3(0.2f, 0, 0));
  sprite(flash1, {0.9f, 0.6f}, PartKind::Flash, colour::flash, false, 5);
  flash2 = part("Flash2", holder, vec3(0.1f, 0, 0));
  sprite(flash2, {0.4f, 0.35f}, PartKind::Flash, colour::marker, false, 5);
  smoke = part("Smoke", holder, vec3(0.3f, 0.2f, 0));
  sprite(smoke, {0.7f, 0.5f}, PartKind::Smoke, colour::smoke, false, 4);
  auto* states = smoke->AddComponent<eng::Animator>();
  auto rise =
      std::make_shared<eng::AnimationClip>("smokestart", static_cast<float>(clipLength("smokestart")));
  // The first key repeats the place the smoke was built at, so it doesn't jump as the clip starts.
  // It drifts forward and up and is hidden at the last key.
  rise->position("", {{0, {0.3f, 0.2f, 0}}, {0.3f, {0.6f, 0.45f, 0}}})
      .spriteEnabled("", {{0, true}, {0.3f, false}});
  states->addState("smokeIdle");
  states->addState("smokestart", rise);
  states->addEndTransition("smokestart", "smokeIdle");  // so the next shot's smoke starts again
  return holder;
}

}  // namespace content::weapons::revolvers
