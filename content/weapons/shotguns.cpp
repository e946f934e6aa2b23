#include "content/weapons/shotguns.h"

#include <array>

#include "content/weapons/model_family.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/collider.h"
#include "mechanism/shotgun/drag_object.h"
#include "mechanism/shotgun/gizmo_shotgun.h"
#include "mechanism/shotgun/shotguntrigger.h"
#include "mechanism/shotgun/sp_clip_button.h"
#include "mechanism/shotgun/swipe_lock_shotgun.h"
#include "shell/tool_buttons.h"
#include "weapon_kit/bullets_no.h"

namespace content::weapons {

namespace {

using namespace parts;

// clang-format off
// The three shotguns. Capacities, fire rates and actions are in this one table.
const std::array<ShotgunModel, 3> kShotguns{{
    // A pump gun: the pump is dragged along the tube, or worked by button 2 or a jerk.
    {.name = "PumpShotgun", .action = ShotgunAction::Pump, .capacity = 5},
    // A lever-action gun: a swipe on the lever opens and closes it; shells
    // go in through the side gate, open from the start.
    {.name = "LeverShotgun", .action = ShotgunAction::Lever, .capacity = 5, .winchester = true,
     .gate = false},
    // A semi-automatic gun: one shot a pull with the gate closed and the
    // handle forward; the handle let go at the rear runs forward.
    {.name = "SemiAutoShotgun", .action = ShotgunAction::SpringBack, .capacity = 7, .fireRate = 0.15f,
     .semiAuto = true, .spas = true, .clipButton = true},
}};

constexpr parts::Length kClipLengths[] = {
    {"trigger_back", 0.1}, {"trigger_idle", 0.1},
    // the action and the shell it lifts
    {"rel_part_idle", 0.05}, {"rel_part_back2", 0.12}, {"rel_part_fwd2", 0.12}, {"UbaciMetak", 0.2},
    // the safety, the loading gate, its release button, the lever gun's side gate
    {"locked_auto", 0.12}, {"gateDown", 0.15}, {"clipButAn", 0.1},
    {"gateIdle", 0.05}, {"gateOpen", 0.2}, {"gateClosed", 0.2},
    // the loose shell: at its place, dropped in, loaded from the button
    {"GranSpawn", 0.05}, {"GranUlazi", 0.3}, {"GranUlazi2", 0.6},
};
constexpr parts::Length kSoundLengths[] = {
    {"ShotgunShot", 0.8}, {"Locked", 0.15}, {"LockedReleased", 0.1},
    {"Gun_Reload_Back", 0.3}, {"Gun_Reload_Fwd", 0.3}, {"Bull_Fall", 0.3}, {"Shell_Fall", 0.3},
    {"on", 0.15}, {"off", 0.15}, {"clip_in", 0.3}, {"clip_out", 0.3}, {"cant", 0.1},
    {"grenadeIn", 0.25}, {"PatronOff", 0.12},
};
// clang-format on
constexpr parts::Family kFamily{"shotguns", kClipLengths, kSoundLengths};

// Where the parts lie in the weapon's plane, in its own units (the screen is
// 10 high, so 0.45 is a finger's 48 pixels at 1080).
struct Layout {
  Place receiver, barrel, tube, stock, grip;
  Place trigger, lock, gate, clipButton, sideGate;
  Place pump, lever, handle;  // the action of each kind, at rest
  vec2 port;                  // the chambered shell, the hull and the ejection effects
  vec2 muzzle;
  Place shell;  // the loose shell at its place beside the weapon
};

const Layout kFrame{
    .receiver = {.at = {-0.6f, 0}, .size = {3.f, 1.f}},
    .barrel = {.at = {2.9f, 0.3f}, .size = {4.f, 0.3f}},
    .tube = {.at = {2.6f, -0.2f}, .size = {3.4f, 0.35f}},
    .stock = {.at = {-3.6f, -0.25f}, .size = {3.f, 0.8f}},
    .grip = {.at = {-1.85f, -0.85f}, .size = {0.7f, 1.1f}},
    .trigger = {.at = {-1.05f, -0.78f}, .size = {0.5f, 0.6f}},
    .lock = {.at = {-1.7f, 0.3f}, .size = {0.55f, 0.5f}},
    .gate = {.at = {0.2f, -0.72f}, .size = {1.1f, 0.5f}},
    .clipButton = {.at = {-0.9f, 0.1f}, .size = {0.5f, 0.5f}},
    .sideGate = {.at = {0.2f, -0.2f}, .size = {1.0f, 0.5f}},
    .pump = {.at = {2.8f, -0.2f}, .size = {1.5f, 0.6f}},
    .lever = {.at = {-0.95f, -1.3f}, .size = {1.3f, 0.5f}},
    .handle = {.at = {0.5f, 0.2f}, .size = {0.6f, 0.5f}},
    .port = {0.f, 0.2f},
    .muzzle = {4.95f, 0.3f},
    .shell = {.at = {0.2f, -2.6f}, .size = {0.9f, 0.5f}},
};

constexpr float kTravel = -0.6f;  // the action's rear limit

eng::Object* touch(const std::string& name, eng::Object* parent, const Place& p, float z, PartKind kind,
                   Color c) {
  return touchPart(name, parent, at(p.at, z), slab(p.size, kThin), kind, c);
}

// ---- the parts ----

void buildBody(eng::Object* root, const Layout& l) {
  box(part("Receiver", root, at(l.receiver.at, depth::body)), slab(l.receiver.size, kThick), PartKind::Metal,
      kColours.metal);
  box(part("Barrel", root, at(l.barrel.at, depth::body)), slab(l.barrel.size, kThick), PartKind::Metal,
      kColours.barrel);
  box(part("Tube", root, at(l.tube.at, depth::body - 0.1f)), slab(l.tube.size, kThick), PartKind::Magazine,
      kColours.feed);
  box(part("Stock", root, at(l.stock.at, depth::body)), slab(l.stock.size, kThick), PartKind::Grip,
      kColours.wood);
  box(part("Grip", root, at(l.grip.at, depth::body)), slab(l.grip.size, kThick), PartKind::Grip,
      kColours.wood);
  eng::Object* chambered = part("Metak", root, at(l.port, depth::port));
  sprite(chambered, {0.45f, 0.2f}, PartKind::Round, kColours.shell, false);
  sprite(part("Caura", root, at(l.port, depth::port)), {0.4f, 0.2f}, PartKind::Case, kColours.brass, false);
  for (const char* name : {"Caure", "Meci", "SmokeC"}) emitter(name, root, at(l.port, depth::port));
  emitter("Smoke", root, at(l.muzzle, depth::body));
}

eng::Object* buildTrigger(eng::Object* body, const Layout& l, const ShotgunModel& m) {
  eng::Object* o = touch("trigger", body, l.trigger, depth::part, PartKind::Metal, kColours.trigger);
  parts::addClips(o->AddComponent<eng::Animation>(),
                  {kFamily.turn("trigger_back", "", 0, 25), kFamily.turn("trigger_idle", "", 25, 0)});
  o->AddComponent<eng::AudioSource>();
  auto* t = o->AddComponent<shotguntrigger>();
  t->fireRate = m.fireRate;
  t->SemiAuto = m.semiAuto;
  t->spas = m.spas;
  t->Winchester = m.winchester;
  t->GunShot = kFamily.sound("ShotgunShot");
  t->Locked = kFamily.sound("Locked");
  t->LockedReleased = kFamily.sound("LockedReleased");
  for (const char* name : {"eff_pucaj", "smoke"}) emitter(name, body, at(l.muzzle, depth::body));
  return o;
}

// The action: on a rail for the pump and the handle, which slide along x;
// the lever turns where it is.
eng::Object* buildAction(eng::Object* root, const Layout& l, const ShotgunModel& m) {
  const Place& p = m.action == ShotgunAction::Pump    ? l.pump
                   : m.action == ShotgunAction::Lever ? l.lever
                                                      : l.handle;
  eng::Object* rail = part("ActionRail", root, at(p.at, depth::part));
  eng::Object* o =
      touch("rel_button", rail, {.at = {0, 0}, .size = p.size}, 0, PartKind::Metal, kColours.action);
  const vec3 rest(0), back(kTravel, 0, 0);
  parts::addStates(o->AddComponent<eng::Animator>(), {kFamily.hold("rel_part_idle", rest)});
  auto* clips = o->AddComponent<eng::Animation>();
  if (m.action == ShotgunAction::Lever)
    parts::addClips(clips,
                    {kFamily.turn("rel_part_back2", "", 0, -35), kFamily.turn("rel_part_fwd2", "", -35, 0)});
  else
    parts::addClips(clips, {kFamily.move("rel_part_back2", "", rest, back),
                            kFamily.move("rel_part_fwd2", "", back, rest)});
  eng::Object* lift = part("Lift", o, {0, 0, -0.1f});
  sprite(lift, {0.3f, 0.15f}, PartKind::Round, kColours.shell, false);
  clips->addClip(kFamily.move("UbaciMetak", "Lift", {-0.3f, -0.1f, -0.1f}, {0.3f, 0, -0.1f}));
  o->AddComponent<eng::AudioSource>();
  auto* g = o->AddComponent<gizmoShotgun>();
  g->XlockMin = 0;
  g->XlockMax = kTravel;
  g->sacmara = m.action == ShotgunAction::Pump;
  g->leverAction = m.action == ShotgunAction::Lever;
  g->metakCev = root->findChild("Metak");
  g->Gun_Reload_Back = kFamily.sound("Gun_Reload_Back");
  g->Gun_Reload_Fwd = kFamily.sound("Gun_Reload_Fwd");
  g->Bull_Fall = kFamily.sound("Bull_Fall");
  g->Shell_Fall = kFamily.sound("Shell_Fall");
  return o;
}

eng::Object* buildSafety(eng::Object* root, const Layout& l) {
  eng::Object* o = touch("lock", root, l.lock, depth::control, PartKind::Metal, kColours.lever);
  o->AddComponent<eng::Animation>()->addClip(kFamily.turn("locked_auto", "", 0, 45));
  o->AddComponent<eng::AudioSource>();
  auto* s = o->AddComponent<swipeLockShotgun>();
  s->on = kFamily.sound("on");
  s->off = kFamily.sound("off");
  return o;
}

// The tube's gate below the receiver, the loading port where it opens.
eng::Object* buildGate(eng::Object* root, const Layout& l, const ShotgunModel& m) {
  eng::Object* o = buildLoadingGate(root, l.gate.at, l.gate.size);
  o->GetComponent<sp_clip_button>()->clipButton = m.clipButton;
  if (m.clipButton) {
    eng::Object* button = part("clip_button", root, at(l.clipButton.at, depth::control));
    box(button, slab(l.clipButton.size, kThin), PartKind::Metal, kColours.lever);
    const vec3 out = button->localPosition(), in = out + vec3(0.1f, 0, 0);
    button->AddComponent<eng::Animation>()->addClip(kFamily.move("clipButAn", "", out, in));
  }
  return o;
}

// The lever gun's side gate, opened and closed by every shell loaded.
void buildSideGate(eng::Object* root, const Layout& l) {
  eng::Object* o = part("LoadingGate1", root, at(l.sideGate.at, depth::control));
  box(o, slab(l.sideGate.size, kThin), PartKind::Magazine, kColours.gate);
  parts::addStates(o->AddComponent<eng::Animator>(),
                   {kFamily.turn("gateIdle", "", 0, 0), kFamily.turn("gateOpen", "", 0, -40),
                    kFamily.turn("gateClosed", "", -40, 0)});
}

// The loading port, a zone where the gate or the side gate opens, and the
// loose shell dragged into it, which its clips carry in and back.
eng::Object* buildShell(eng::Object* root, const Layout& l, const ShotgunModel& m) {
  const Place& into = m.gate ? l.gate : l.sideGate;
  eng::Object* zone = part("LoadingPort", root, at(into.at, depth::part));
  zone->setTag("cev");
  zone->AddComponent<eng::BoxCollider>(vec3(0), vec3(into.size.x + 0.2f, into.size.y + 0.4f, 2.f), true);

  const vec3 rest = at(l.shell.at, depth::part), port = at(into.at, depth::part),
             inside = port + vec3(0, 0.35f, 0);
  eng::Object* o = touch("LooseShell", root, l.shell, depth::part, PartKind::Round, kColours.shell);
  auto goesIn = [&](const char* clip, vec3 from) {
    parts::ClipPtr c = kFamily.move(clip, "", from, inside);
    c->scale("", {{0, {1, 1, 1}}, {c->length(), {0.05f, 0.05f, 1}}});
    return c;
  };
  parts::ClipPtr spawn = kFamily.hold("GranSpawn", rest);
  spawn->scale("", {{0, {1, 1, 1}}, {spawn->length(), {1, 1, 1}}});
  parts::addClips(o->AddComponent<eng::Animation>(),
                  {spawn, goesIn("GranUlazi", port), goesIn("GranUlazi2", rest)});
  o->AddComponent<eng::AudioSource>();
  auto* d = o->AddComponent<DragObject>();
  d->distance = kPartDepth + 1.5f;
  d->leverAction = !m.gate;
  d->grenadeIn = kFamily.sound("grenadeIn");
  d->PatronOff = kFamily.sound("PatronOff");
  return o;
}

}  // namespace

eng::Object* buildLoadingGate(eng::Object* root, glm::vec2 at, glm::vec2 size) {
  // Its touch zone reaches down, clear of the port above it, which the open
  // gate swings towards.
  eng::Object* o = hangingTouchPart("clip", root, parts::at(at, depth::control), slab(size, kThin),
                                    PartKind::Magazine, kColours.gate);
  o->AddComponent<eng::Animation>()->addClip(kFamily.turn("gateDown", "", 0, -30));
  o->AddComponent<eng::AudioSource>();
  auto* g = o->AddComponent<sp_clip_button>();
  g->clip_in = kFamily.sound("clip_in");
  g->clip_out = kFamily.sound("clip_out");
  g->cant = kFamily.sound("cant");
  return o;
}

eng::Object* buildShotgun(const ShotgunModel& m) {
  const Layout& l = kFrame;
  eng::Object* root = eng::CreateObject(m.name);
  auto* tools = root->AddComponent<_toolScript>();
  // The counter first: its creation empties the count before the loader's
  // unlimited-ammunition rule fills it.
  eng::Object* counter = part("gui_bullets", root, vec3(0));
  counter->AddComponent<bulletsNo>()->brojMetkova = m.capacity;
  buildBody(root, l);
  // The trigger's parent also holds the flash and the barrel's smoke.
  eng::Object* body = part("Body", root, vec3(0));
  // The gate before the trigger: a lever gun's trigger opens it at its creation.
  if (m.gate) tools->scrCLIP = buildGate(root, l, m);
  if (!m.gate) buildSideGate(root, l);
  tools->scrFIRE = buildTrigger(body, l, m);
  tools->scrRELOAD = buildAction(root, l, m);
  tools->scrLOCK = buildSafety(root, l);
  tools->scrAttGrenade = buildShell(root, l, m);
  tools->caption(2, m.action == ShotgunAction::Pump    ? "PUMP"
                    : m.action == ShotgunAction::Lever ? "LEVER"
                                                       : "");
  tools->caption(4, "GATE");
  tools->caption(5, "SHELL");
  return root;
}

std::string shotgunPath(const ShotgunModel& m) { return std::string("Weapons/Shotgun/") + m.name; }

void registerShotguns(eng::Engine& e) {
  for (const ShotgunModel& m : kShotguns) e.registerTemplate(shotgunPath(m), [m] { return buildShotgun(m); });
}

}  // namespace content::weapons
