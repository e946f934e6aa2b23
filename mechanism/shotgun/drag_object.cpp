/*
 * Loads cartridges one at a time, whether dropped in the zone or sent by the button. Both ways
 * meet in UbaciMetak, which raises animRun and the count at once and leaves the rest to two
 * routines: loadSound times the sound and clears animRun, comesBack returns the cartridge.
 * UbaciMetak checks only animRun itself, so callers must ask accepts() first.
 */
#include "mechanism/shotgun/drag_object.h"

#include "engine/animator.h"
#include "mechanism/shotgun/gizmo_shotgun.h"
#include "mechanism/shotgun/sp_clip_button.h"
#include "shell/main_init.h"
#include "weapon_kit/bullets_no.h"
#include "weapon_kit/loose_piece.h"

namespace {

constexpr const char* kLeverGate = "LoadingGate1";
// A dropped cartridge's load is quicker than one from the button.
constexpr double kDroppedSound = 0.15, kDroppedEnd = 0.2;
// Seconds before and after the sound. A button load keeps animRun set for 0.6 + 0.5 = 1.1 s, a
// dropped one for 0.15 + 0.2 = 0.35 s; a side gate adds 0.21 s to either.
constexpr double kButtonSound = 0.6, kButtonEnd = 0.5;
constexpr double kLeverGateOpen = 0.21;
constexpr double kBack = 0.8, kBackAfterLeverGate = 0.4;

}  // namespace

eng::OpTable DragObject::MakeOps() {
  return {{"OnTouchDrag", &DragObject::OnTouchDrag}, {"OnTouchUp", &DragObject::OnTouchUp},
          {"DodajMetak", &DragObject::DodajMetak},   {"PrstGore", &DragObject::PrstGore},
          {"UbaciMetak", &DragObject::UbaciMetak},   {"NeIdeAnim", &DragObject::NeIdeAnim}};
}

// ---- creation ----

// Unlimited ammunition never leaves the gun without a shell to fire.
void DragObject::unlimitedRule(const char* line) {
  if (!main_init::_unlimitAmmo || bulletsNo::Bullets != 0) return;
  if (auto* counter = look_.component<bulletsNo>("gui_bullets"))
    counter->set_bulets(1);
  else
    bulletsNo::Bullets = 1;
  eng::Log::info(line);
}

void DragObject::OnEnable() {
  anim_ = look_.on<eng::Animation>(&gameObject(), name());
  aud_ = look_.on<eng::AudioSource>(&gameObject(), name());
  animRun = MousePress = false;
  mech::playClip(anim_.get(), "GranSpawn");
  unlimitedRule("ubacen metak Enable");
}

void DragObject::Start() {
  unlimitedRule("ubacen metak start");
  MousePress = animRun = prstDole = false;
}

// ---- the finger and the button ----

void DragObject::OnTouchDrag() {
  if (!mech::holdUnderFinger(gameObject(), distance)) return;
  MousePress = prstDole = true;
}

void DragObject::OnTriggerEnter(eng::Collider& other) {
  if (mech::isTarget(other)) entered = true;
}

void DragObject::OnTouchUp() {
  prstDole = false;
  if (entered && accepts())
    UbaciMetak();
  else
    NeIdeAnim();
}

void DragObject::DodajMetak() {
  prstDole = true;
  // With a load running or the action open, only the sound plays: restarting GranSpawn here would
  // cut into the running load's clip.
  if (animRun || !gizmoShotgun::desno) {
    refusal(1);
  } else if (accepts()) {
    UbaciMetak();
  } else {
    mech::playClip(anim_.get(), "GranSpawn");
    refusal(1);
  }
}

// The action closed, the gate open, and room in the tube: the tube holds
// the capacity, the chamber one more.
bool DragObject::accepts() const {
  // With a capacity of 5, a count of 5 takes one more only if a shell is chambered, making 6; at 6
  // nothing goes in.
  const int n = bulletsNo::Bullets, cap = bulletsNo::max_bullets;
  return gizmoShotgun::desno && !sp_clip_button::sp_clip &&
         (n < cap || (n < cap + 1 && gizmoShotgun::OnceReloaded));
}

// ---- loading ----

void DragObject::UbaciMetak() {
  if (animRun) {
    // The cartridge stays where it was dropped until the running load brings it back.
    refusal(1);
    return;
  }
  if (MousePress) {
    mech::playClip(anim_.get(), "GranUlazi");
    StartRoutine("LoadSound", loadSound(kDroppedSound, kDroppedEnd));
  } else {
    mech::playClip(anim_.get(), "GranUlazi2");
    StartRoutine("LoadSound", loadSound(kButtonSound, kButtonEnd));
  }
  animRun = true;
  MousePress = false;
  // Counted when the load starts, not when its sound plays, so a weapon put away halfway keeps the
  // shell.
  ++bulletsNo::Bullets;
  entered = false;
  StartRoutine("ComesBack", comesBack());
}

bool DragObject::leverGate() const { return leverAction && eng::Find(kLeverGate); }

eng::Routine DragObject::loadSound(double first, double last) {
  co_await eng::Seconds(first);
  if (leverGate()) {
    auto* gate = mech::quiet<eng::Animator>(kLeverGate);
    mech::playState(gate, "gateOpen");
    co_await eng::Seconds(kLeverGateOpen);
    mech::playState(gate, "gateClosed");
  }
  mech::oneShot(aud_.get(), grenadeIn);
  co_await eng::Seconds(last);
  animRun = false;
}

eng::Routine DragObject::comesBack() {
  co_await eng::Seconds(kBack);
  if (FlarePistol) co_return;
  // Tests the flag and not leverGate(): a lever gun's cartridge returns after 0.8 + 0.4 = 1.2 s
  // even if the scene has no side gate.
  if (leverAction) co_await eng::Seconds(kBackAfterLeverGate);
  mech::playClip(anim_.get(), "GranSpawn");
}

// Twice at once sounds louder; a flare pistol's once.
void DragObject::refusal(int sounds) {
  for (int i = 0; i < sounds; ++i) mech::oneShot(aud_.get(), PatronOff);
}

void DragObject::NeIdeAnim() {
  refusal(FlarePistol ? 1 : 2);
  // Otherwise the next button load would pass for a dropped one and take its clip and times.
  MousePress = false;
  mech::playClip(anim_.get(), "GranSpawn");
}
