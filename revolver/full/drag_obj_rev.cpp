/*
 * Takes a round or a moon clip from the finger or a tool button to the cylinder. A drop or a
 * button first checks the latch and the room, UbaciMetak adds a single action's gate check, and
 * BulletInBarrel starts the sound, animation, tilt and request routines side by side. No chamber
 * state is written here: the routines raise metakplustrig or moontrig and the controller does the
 * loading. animRun keeps a second load out until AnimatorOff ends.
 */
#include "revolver/full/drag_obj_rev.h"

#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "revolver/full/chamber3d.h"
#include "revolver/full/guncontrol.h"
#include "revolver/full/lock_sc.h"
#include "revolver/loaders.h"

namespace {

// The drag's depth: farther in on a wide screen.
constexpr float kWideOffset = 4.5f, kNarrowOffset = 3.4f;
constexpr float kRoundRefused = 1.25f, kClipRefused = 0.8f;

// The two sequences of a load, from its start: dragged in (quick) or by a
// tool button (slow). The slow one waits the first figure more.
constexpr double kSeatedQuick = 0.09, kSeatedSlow = 0.33;
constexpr double kRoundRequestMore = 0.7, kRoundRequest = 0.1;
constexpr double kClipRequestMore = 0.8, kClipRequest = 0.26;
constexpr double kIdleMore = 0.43, kIdle = 0.36, kLoadEnds = 0.2;
constexpr double kTiltMore = 0.7, kTilt = 0.35;

}  // namespace

eng::OpTable DragObjRev::MakeOps() {
  return {{"OnTouchDown", &DragObjRev::OnTouchDown},       {"OnTouchDrag", &DragObjRev::OnTouchDrag},
          {"OnTouchUp", &DragObjRev::OnTouchUp},           {"DodajMetak", &DragObjRev::DodajMetak},
          {"DodajMoon", &DragObjRev::DodajMoon},           {"PrstGore", &DragObjRev::PrstGore},
          {kRefusedAtGate, &DragObjRev::IdleAnimMetak},    {"UbaciMetak", &DragObjRev::UbaciMetak},
          {"BulletInBarrel", &DragObjRev::BulletInBarrel}, {"NeIdeAnim", &DragObjRev::NeIdeAnim},
          {"zvukPatrona", &DragObjRev::zvukPatrona}};
}

eng::OpUses DragObjRev::MakeUses() {
  return {
      .messages = {{chamber3d::kObject, chamber3d::kGateCheck}, {guncontrol::kObject, guncontrol::kHint}}};
}

// ---- creation ----

void DragObjRev::OnEnable() {
  // Apart from Start, only the end of AnimatorOff clears animRun, so a loader enabled again must
  // not inherit it from a load that never finished.
  animRun = isDragged = false;
  MetakGO = look_.object(kRound);
  metakAnim = look_.on<eng::Animation>(MetakGO.get(), kRound);
  // A single action has no moon clip.
  MoonGO = singleShot ? eng::Find(kClip) : look_.object(kClip);
  moonAnim = MoonGO ? look_.on<eng::Animation>(MoonGO.get(), kClip) : nullptr;
  mech::playClip(metakAnim.get(), "metakIdle");
  if (!singleShot) mech::playClip(moonAnim.get(), "mooniddle");
}

void DragObjRev::Start() {
  entered = isDragged = animRun = prstDole = false;
  eng::Camera* cam = eng::Camera::main();
  // A 16:9 view (about 1.78) takes 4.5; a 4:3 view (about 1.33) or a missing camera takes 3.4.
  OduzmiDistanceOnDrag = cam && static_cast<double>(cam->aspect()) > 1.5 ? kWideOffset : kNarrowOffset;
  grA = gameObject().GetComponent<eng::AudioSource>();
}

// ---- the finger ----

void DragObjRev::sound(const std::shared_ptr<eng::AudioClip>& clip, float pitch) {
  eng::AudioSource* s = look_.need(grA, "sound source of the loader");
  mech::setPitch(s, pitch);
  mech::oneShot(s, clip);
}

void DragObjRev::OnTouchDown() {
  mech::setEnabled(gameObject().GetComponent<eng::Animator>(), false);
  prstDole = true;
  sound(pickingBullet, 1);
}

void DragObjRev::OnTouchDrag() {
  isDragged = prstDole = true;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  const glm::vec2 finger = eng::Input::pointerPosition();
  gameObject().setPosition(cam->screenToWorldPoint({finger.x, finger.y, distance - OduzmiDistanceOnDrag}));
}

void DragObjRev::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().compareTag("cev")) entered = true;
}

// metakint counts spent cases too: four live and two spent fill a cylinder of six, and a single
// spent case keeps a moon clip out.
bool DragObjRev::full() const { return guncontrol::metakint >= guncontrol::bulletnumber; }
bool DragObjRev::empty() const { return guncontrol::metakint <= 0; }

// The answer reaches chamber3d::Popunjeno about 0.02 s later, so UbaciMetak, which must decide at
// once, reads the chamber state itself.
void DragObjRev::checkGate() {
  eng::SendMessage(chamber3d::kObject, chamber3d::kGateCheck, {}, eng::Receiver::Optional);
}

void DragObjRev::refuse(const char* log) {
  eng::Log::info(log);
  NeIdeAnim();
}

void DragObjRev::OnTouchUp() {
  prstDole = false;
  checkGate();
  // The order decides which refusal is logged: target not reached, latch closed, then no room. A
  // round needs one free chamber, a moon clip a wholly empty cylinder.
  if (!entered)
    refuse("anim NOT started");
  else if (!lockSC::locktrig)
    refuse("burence nije spusteno");
  else if ((single && !full()) || (moon && empty()))
    UbaciMetak();
  else
    refuse("burence je puno");
}

void DragObjRev::DodajMetak() {
  prstDole = true;
  if (!lockSC::locktrig)
    refuse("burence nije spusteno");
  else if (animRun || full())
    refuse("burence je puno");
  else
    UbaciMetak();
}

void DragObjRev::DodajMoon() {
  prstDole = true;
  if (!lockSC::locktrig) {
    refuse("burence nije spusteno");
  } else if (!empty()) {
    refuse("burence je puno");
  } else {
    UbaciMetak();
    eng::Log::info("MOON je ubacen na klik");
  }
}

// ---- accepted, loaded, refused ----

void DragObjRev::UbaciMetak() {
  if (!singleShot) {
    BulletInBarrel();
    return;
  }
  // Room elsewhere in the cylinder is not enough for a single action: at 90 chamber 3 must be
  // empty, and at 60 no chamber is at the gate, so the round is refused. The test for 0 comes
  // first because bulletState(0) would return chamber 6.
  const int n = revolver::angle::chamberAtGate(guncontrol::metakid);
  if (n != 0 && guncontrol::bulletState(n) == revolver::kEmpty)
    BulletInBarrel();
  else
    NeIdeAnim();
  checkGate();
}

void DragObjRev::BulletInBarrel() {
  if (animRun) return;
  animRun = true;
  // The copy picks the quick or slow sequence and goes to GrenadeSnd, since isDragged is cleared
  // below for the next load.
  const bool dragged = isDragged;
  if (dragged)
    StartRoutine("ZvukOdmah", ZvukOdmah());
  else
    StartRoutine("ZvukKasni", ZvukKasni());
  StartRoutine("GrenadeSnd", GrenadeSnd(dragged));
  isDragged = entered = false;
}

void DragObjRev::playIdle() {
  if (single)
    mech::playClip(metakAnim.get(), "metakIdle");
  else
    mech::playClip(moonAnim.get(), "mooniddle");
}

void DragObjRev::NeIdeAnim() {
  sound(PatronOff, single ? kRoundRefused : kClipRefused);
  checkGate();
  eng::Log::info("PROSAO ZVUK NeIdeAnim");
  isDragged = false;
  // A refusal during a running load leaves that load's clip playing.
  if (!animRun) playIdle();
  eng::SendMessage(guncontrol::kObject, guncontrol::kHint, {}, eng::Receiver::Optional);
}

void DragObjRev::IdleAnimMetak() {
  if (eng::Animation* a = metakAnim.get()) a->stop();
  sound(PatronOff, kRoundRefused);
  eng::Log::info("PROSAO ZVUK NeIdeAnim");
}

void DragObjRev::zvukPatrona() { sound(grenadeIn, 1); }

// ---- the load's sequences ----

eng::Routine DragObjRev::ZvukOdmah() {
  if (single) {
    // The controller restarts its load in every frame that sees this flag, so the round goes in
    // just after metakwait lowers it: about 0.1 s after a drop, 0.8 s after a tool button.
    guncontrol::metakplustrig = true;
    mech::playClip(metakAnim.get(), "metakloadShort");
    StartRoutine("metakwait", metakwait(true));
  } else {
    mech::playClip(moonAnim.get(), "moonloadShort");
    // Counted as full before the clip is in, so that full() and empty() turn away another round or
    // clip while the fill is pending.
    guncontrol::metakint = guncontrol::bulletnumber;
    StartRoutine("moonwait", moonwait(true));
  }
  StartRoutine("AnimatorOff", AnimatorOff(true));
  co_await eng::Seconds(kSeatedQuick);
  zvukPatrona();
  checkGate();
}

eng::Routine DragObjRev::ZvukKasni() {
  if (single) {
    if (lockSC::locktrig && !guncontrol::moontrig) {
      guncontrol::metakplustrig = true;
      mech::playClip(metakAnim.get(), "metakload");
    }
    StartRoutine("metakwait", metakwait(false));
  } else {
    mech::playClip(moonAnim.get(), "moonload");
    guncontrol::metakint = guncontrol::bulletnumber;
    StopRoutine("moonwait");
    StartRoutine("moonwait", moonwait(false));
  }
  co_await eng::Seconds(kSeatedSlow);
  zvukPatrona();
  checkGate();
  StartRoutine("AnimatorOff", AnimatorOff(false));
}

eng::Routine DragObjRev::metakwait(bool dragged) {
  if (!dragged) co_await eng::Seconds(kRoundRequestMore);
  co_await eng::Seconds(kRoundRequest);
  guncontrol::metakplustrig = false;
  checkGate();
}

eng::Routine DragObjRev::moonwait(bool dragged) {
  if (!dragged) co_await eng::Seconds(kClipRequestMore);
  // The controller clears this flag as it serves it, which starts the fill once; the clear after
  // the wait drops a request still unserved.
  guncontrol::moontrig = true;
  co_await eng::Seconds(kClipRequest);
  guncontrol::moontrig = false;
}

// A drop holds animRun for about 0.56 s. A tool button's load adds 0.43 s here and 0.33 s before
// this routine starts, about 1.32 s in all.
eng::Routine DragObjRev::AnimatorOff(bool dragged) {
  if (!dragged) co_await eng::Seconds(kIdleMore);
  co_await eng::Seconds(kIdle);
  playIdle();
  co_await eng::Seconds(kLoadEnds);
  animRun = false;
}

eng::Routine DragObjRev::GrenadeSnd(bool dragged) {
  if (!dragged) co_await eng::Seconds(kTiltMore);
  StartRoutine("Shake", revolver::tiltAsItGoesIn(kTilt));
}
