/*
 * Builds the pistol of the simplified controller as a tree of objects. The root carries the tool
 * bindings, the tilt follower, the round counter and most of the sounds; the mechanism hangs under
 * "Telo", together with the controller that drives it. Parts are made first, with animator states
 * whose lengths come from the family's tables, and the controller is handed them at the end.
 * Places and strokes come from one layout and one model constant, so a change made there reaches
 * the clips as well.
 */
#include "content/weapons/simplified.h"

#include <stdexcept>

#include "content/weapons/model_family.h"
#include "engine/animation_clip.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "mechanism/simplified/control_vexa.h"
#include "mechanism/simplified/gizmo_vexa.h"
#include "mechanism/simplified/shake_rotate_vexa.h"
#include "shell/tool_buttons.h"
#include "weapon_kit/bullets_no.h"

namespace content::weapons {

namespace {

using namespace parts;

// The model: its magazine, its selector's positions and its slide's travel.
struct SimplifiedModel {
  int magazine;
  bool automatic;
  // Signed, along x: a negative travel runs away from the muzzle, which lies at positive x.
  float slideTravel;
};
constexpr SimplifiedModel kNightfallShadow{.magazine = 17, .automatic = true, .slideTravel = -0.5f};

// clang-format off
constexpr parts::Length kClipLengths[] = {
    {"shake", 0.15},
    {"okidac", 0.1}, {"okidacSlide", 0.1}, {"okidacstop", 0.1},
    {"backtriger", 0.08}, {"backtrigerStop", 0.05},
    {"kocnica", 0.1}, {"kocnicaOff", 0.1}, {"kocnicaRep", 0.1},
    {"sarzer", 0.2}, {"sarzerStop", 0.2},
    {"slide_idle", 0.05}, {"start", 0.1}, {"repetir", 0.1},
};
// Each name given to kFamily.sound below is listed here, so a new source needs its length added
// too.
constexpr parts::Length kSoundLengths[] = {
    {"PistolShot", 0.5}, {"Locked", 0.15}, {"on", 0.15}, {"cock", 0.15}, {"clip_in", 0.3},
    {"Gun_Reload_Back", 0.3}, {"Gun_Reload_Fwd", 0.3}, {"Shell_Fall", 0.3}, {"off", 0.15},
};
// clang-format on
constexpr parts::Family kFamily{"simplified pistol", kClipLengths, kSoundLengths};

// Where the parts lie, in the weapon's own units (0.45 is a finger at 1080).
struct Layout {
  vec2 body;  // its size, at the origin
  Place grip, slide, trigger, hammer, selector, button;
  vec2 magazineSeated, magazineOut, magazineSize;
  vec2 port, muzzle;
};

// The magazine shares x = -1.25 with the grip in both its places, so it travels straight down.
// With sizes centred on their points, the grip ends at -1.05 - 0.7 = -1.75 and the pulled magazine
// starts at -3.1 + 0.7 = -2.4, which leaves 0.65 between them.
const Layout kFrame{
    .body = {3.8f, 0.9f},
    .grip = {.at = {-1.25f, -1.05f}, .size = {0.85f, 1.4f}},
    .slide = {.at = {0.15f, 0.7f}, .size = {3.6f, 0.55f}},
    .trigger = {.at = {-0.45f, -0.7f}, .size = {0.5f, 0.6f}},
    .hammer = {.at = {-2.05f, 0.95f}, .size = {0.5f, 0.55f}},
    .selector = {.at = {-1.3f, 0.15f}, .size = {0.55f, 0.5f}},
    .button = {.at = {0.15f, -0.15f}, .size = {0.5f, 0.5f}},
    .magazineSeated = {-1.25f, -1.3f},
    .magazineOut = {-1.25f, -3.1f},
    .magazineSize = {0.6f, 1.4f},
    .port = {0.7f, 0.75f},
    .muzzle = {2.0f, 0.55f},
};

eng::Object* touch(const std::string& name, eng::Object* parent, const Place& p, PartKind kind, Color c) {
  return touchPart(name, parent, at(p.at, depth::part), slab(p.size, kThin), kind, c);
}

// A sound source of its own, found by its object's name.
void source(eng::Object* parent, const char* name, const char* clip) {
  part(name, parent, vec3(0))->AddComponent<eng::AudioSource>()->setClip(kFamily.sound(clip));
}

// The body's kick at a shot: a few degrees and back.
parts::ClipPtr kick() {
  auto c = std::make_shared<eng::AnimationClip>(
      "shake", static_cast<float>(lengthOf(kClipLengths, "shake", "simplified pistol")));
  // The last key takes its time from the clip, so the body is level again exactly at the end. The
  // 0.05 s peak must stay inside the table's length: with 0.15 s the body rises for a third of the
  // clip and settles over the rest.
  c->rotation("", {{0, {0, 0, 0}}, {0.05f, {0, 0, 4}}, {c->length(), {0, 0, 0}}});
  return c;
}

// The rail holds the slide's place in the body, and the slide moves about the rail's origin. Clips
// and drag limits can then both count from zero: a full stroke is 0 to -0.5 on the rail, or x =
// 0.15 to -0.35 in the body.
eng::Object* buildSlide(eng::Object* telo, const Layout& l, const SimplifiedModel& m) {
  eng::Object* rail = part("SlideRail", telo, at(l.slide.at, depth::part));
  eng::Object* o =
      touch("VexaSlide", rail, {.at = {0, 0}, .size = l.slide.size}, PartKind::Metal, kColours.action);
  // The rail already stands at the part depth; without this reset the depth would be added twice
  // and the slide would jump when a clip starts from zero.
  o->setLocalPosition(vec3(0));
  const vec3 rest(0), back(m.slideTravel, 0, 0);
  parts::addStates(o->AddComponent<eng::Animator>(),
                   {kFamily.hold("slide_idle", rest), kFamily.move("start", "", rest, back),
                    kFamily.move("repetir", "", back, rest)});
  auto* handle = o->AddComponent<gizmoVexa>();
  // The limits are the same two ends the clips use. As the travel is negative, XlockMin is the
  // rest position and not the lower number.
  handle->XlockMin = 0;
  handle->XlockMax = m.slideTravel;
  return o;
}

// The states are made with an empty path, so they turn the part's own object about its origin, the
// point p.at.
eng::Object* turningPart(const std::string& name, eng::Object* telo, const Place& p, Color c,
                         std::initializer_list<parts::ClipPtr> states) {
  eng::Object* o = touch(name, telo, p, PartKind::Metal, c);
  parts::addStates(o->AddComponent<eng::Animator>(), states);
  return o;
}

}  // namespace

eng::Object* buildSimplifiedRow(int row, const std::string& name) {
  // Checked before anything is created, so a wrong row leaves no half-built weapon behind.
  if (row != kSimplifiedRow)
    throw std::invalid_argument("catalogue row " + std::to_string(row) +
                                " is not the simplified controller's");
  const Layout& l = kFrame;
  const SimplifiedModel& m = kNightfallShadow;
  eng::Object* root = eng::CreateObject(name);
  auto* tools = root->AddComponent<_toolScript>();
  root->AddComponent<shakeRotateVexa>();
  eng::Object* counter = part("gui_bullets", root, vec3(0));
  counter->AddComponent<bulletsNo>()->newWeapons = true;

  // The body holds every part, so that its kick moves the whole weapon.
  eng::Object* telo = part("Telo", root, vec3(0));
  box(telo, slab(l.body, kThick), PartKind::Metal, kColours.metal);
  box(part("Grip", telo, at(l.grip.at, depth::body)), slab(l.grip.size, kThick), PartKind::Grip,
      kColours.wood);
  parts::addStates(telo->AddComponent<eng::Animator>(), {kick()});
  telo->AddComponent<eng::AudioSource>()->setClip(kFamily.sound("PistolShot"));

  // The weapon starts with its magazine out: the object is created at `out`, and sarzerStop brings
  // it from there to its seat, 1.8 units up in 0.2 s. sarzer runs the same path back, so the two
  // clips join without a jump.
  const vec3 seated = at(l.magazineSeated, depth::magazine), out = at(l.magazineOut, depth::magazine);
  eng::Object* magazine = part("VexaMagazine", telo, out);
  box(magazine, slab(l.magazineSize, kThin), PartKind::Magazine, kColours.feed);
  parts::addStates(magazine->AddComponent<eng::Animator>(),
                   {kFamily.move("sarzer", "", seated, out), kFamily.move("sarzerStop", "", out, seated)});

  eng::Object* slide = buildSlide(telo, l, m);
  // okidac and okidacSlide are the same pull from 0 to 25 degrees under two state names;
  // okidacstop undoes either.
  eng::Object* trigger =
      turningPart("VexaTrigger", telo, l.trigger, kColours.trigger,
                  {kFamily.turn("okidacstop", "", 25, 0), kFamily.turn("okidac", "", 0, 25),
                   kFamily.turn("okidacSlide", "", 0, 25)});
  eng::Object* hammer =
      turningPart("VexaHammer", telo, l.hammer, kColours.hammer,
                  {kFamily.turn("backtrigerStop", "", 40, 0), kFamily.turn("backtriger", "", 0, 40)});
  // Three positions 45 degrees apart: kocnicaOff turns from 0 to 45, kocnicaRep goes on to 90, and
  // kocnica turns from 45 back to 0.
  eng::Object* selector =
      turningPart("VexaSelector", telo, l.selector, kColours.lever,
                  {kFamily.turn("kocnica", "", 45, 0), kFamily.turn("kocnicaOff", "", 0, 45),
                   kFamily.turn("kocnicaRep", "", 45, 90)});
  eng::Object* button = part("VexaMagButton", telo, at(l.button.at, depth::part));
  button->AddComponent<eng::BoxCollider>(vec3(0), parts::touchSize(slab(l.button.size, kThin)));
  sprite(button, l.button.size, PartKind::Metal, kColours.button, true);

  eng::Object* round = part("VexaRound", telo, at(l.port, depth::port));
  sprite(round, {0.35f, 0.15f}, PartKind::Round, kColours.round, false);
  eng::Object* caseSprite = part("VexaCase", telo, at(l.port, depth::port));
  sprite(caseSprite, {0.3f, 0.15f}, PartKind::Case, kColours.brass, false);
  for (const char* effect : {"SparkEFF", "SmokeEFF"}) emitter(effect, telo, at(l.muzzle, depth::body));
  for (const char* effect : {"CauraEFF", "MetakEFF"}) emitter(effect, telo, at(l.port, depth::port));

  // Hung on the root and not on Telo, so the kick does not turn them; the shot's own source sits
  // on Telo.
  eng::Object* sounds = part("Sounds", root, vec3(0));
  source(sounds, "TrigerAudio", "Locked");
  source(sounds, "LockAudio", "on");
  source(sounds, "BtrigerAudio", "cock");
  source(sounds, "ClipAudio", "clip_in");
  source(sounds, "RepetirStartAudio", "Gun_Reload_Back");
  source(sounds, "RepetirStopAudio", "Gun_Reload_Fwd");
  source(sounds, "ShellFall", "Shell_Fall");
  source(sounds, "Click", "off");

  // Comes after the parts because its fields point at them. The slide's travel is not passed on:
  // it is already in the slide's clips and handle.
  auto* c = telo->AddComponent<ControlVexa>();
  c->BulletNum = m.magazine;
  c->rafal = m.automatic;
  c->backTrig = hammer;
  c->okidac = trigger;
  c->kocnica = selector;
  c->dugme = button;
  c->repetirObj = slide;
  c->sarzer = magazine;
  c->metakCev = round;
  c->cauraObj = caseSprite;
  // All four tools are bound to the body, the object that carries the controller, and not to the
  // single parts.
  tools->scrFIRE = tools->scrRELOAD = tools->scrLOCK = tools->scrCLIP = telo;
  return root;
}

}  // namespace content::weapons
