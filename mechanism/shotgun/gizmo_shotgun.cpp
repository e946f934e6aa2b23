/*
 * Runs the shotgun's action and keeps the chamber state that the trigger and the loader read. A
 * dragged handle is judged by its place, through the zones in OnTouchDrag to rearLimit and
 * forwardLimit; button 2, jerks and lever swipes go through ReloadBackReflect and
 * ReloadFwdReflect. Both paths share their flags: a back stroke tests for a live shell before it
 * marks the next one ready, and closing clears MaxLeftPos and reloaded, which block the shot.
 * Ejection, falling sounds and tilt finish in routines, so some flags change shortly after the
 * stroke.
 */
#include "mechanism/shotgun/gizmo_shotgun.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/input.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/shotgun/shotguntrigger.h"
#include "shell/main_init.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/bullets_no.h"
#include "weapon_kit/feed.h"
#include "weapon_kit/swipe.h"
#include "weapon_kit/tilt.h"

namespace {

constexpr const char* kShakeHint = "ShakeShotgun";
constexpr float kFullyForward = -0.2f;  // a fixed place, whatever the travel
constexpr double kJerkLockout = 0.3;

}  // namespace

eng::OpTable gizmoShotgun::MakeOps() {
  return {{"OnTouchDown", &gizmoShotgun::OnTouchDown},
          {"OnTouchDrag", &gizmoShotgun::OnTouchDrag},
          {"OnTouchUp", &gizmoShotgun::OnTouchUp},
          {"ReloadBack", &gizmoShotgun::ReloadBack},
          {"ReloadFwd", &gizmoShotgun::ReloadFwd},
          {"ReloadBackReflect", &gizmoShotgun::ReloadBackReflect},
          {"ReloadFwdReflect", &gizmoShotgun::ReloadFwdReflect},
          {"SarzerReklama", &gizmoShotgun::SarzerReklama},
          {"SmokeCAnim", &gizmoShotgun::SmokeCAnim},
          {"BulletsAnim", &gizmoShotgun::BulletsAnim},
          {"ShellsAnim", &gizmoShotgun::ShellsAnim},
          {"cockHammer", &gizmoShotgun::cockHammer}};
}

// ---- creation ----

void gizmoShotgun::OnEnable() {
  anim_ = look_.on<eng::Animation>(&gameObject(), "rel_button");
  animator_ = look_.on<eng::Animator>(&gameObject(), "rel_button");
  aud_ = look_.on<eng::AudioSource>(&gameObject(), "rel_button");
  tilt_ = look_.component<shakeRotate>("MasterParent");
  meci_ = look_.component<eng::ParticleSystem>("Meci");
  caure_ = look_.component<eng::ParticleSystem>("Caure");
  smokeC_ = look_.component<eng::ParticleSystem>("SmokeC");
  StartRoutine("DropStaleHint", dropStaleHint());
}

void gizmoShotgun::Start() {
  desno = skrozDesno = true;
  // The weapon starts closed on an empty chamber whatever the count, so the first shot needs a
  // back stroke to set OnceReloaded.
  MaxLeftPos = reloaded = OnceReloaded = prstDole = false;
  brojac = 2;
  shakeMoze = true;
  moved = animRun = bioZvukLevo = false;
  metakOut = true;
  level(1);
  showChambered(false);
  shake_.start();
  mech::setPitch(aud_.get(), 1.1f);
  if (Transp) tube_.find(look_);
  // A slide left locked back by a weapon of the universal trigger is no
  // business of this one: button 2 would send the handle to that slide's place.
  if (!mech::quiet<mguntrigger>("trigger")) mguntrigger::zadnjiMetak = false;
}

eng::Routine gizmoShotgun::dropStaleHint() {
  co_await eng::Seconds(0.5);
  mech::dropShakeHint(kShakeHint);
}

// ---- each frame ----

void gizmoShotgun::Update() {
  jerk();
  skrozDesno = x() > kFullyForward;
  // A lever is moved by its clips, so the zones and the clamp are not for it; jerks and skrozDesno
  // above still are.
  if (mode() == Mode::Lever) return;
  const float M = XlockMax, px = x();
  // The limits are negative, so the larger fraction lies further back. With XlockMax -0.6 and
  // XlockMin 0 this zone runs from -0.23 to -0.05, and the rear one below from -0.6 to -0.47.
  // Testing isOn makes each act once on entry.
  if (M / 2.61f < px && px < XlockMin - 0.05f && isOn) {
    level(2);
    isOn = false;
  }
  if (M < px && px < M / 1.28f && !isOn) {
    level(3);
    isOn = true;
  }
  gameObject().setLocalPosition({std::clamp(px, M, XlockMin), 0, 0});
}

// Jerks make back and forward strokes in turn, at most one in 0.3 s.
void gizmoShotgun::jerk() {
  if (!shake_.jerked() || !shakeMoze) return;
  shakeMoze = false;
  // Set before the stroke starts, because ReloadBackReflect reads it to leave out the shake hint
  // for a player who has just shaken the phone.
  trzajOn = true;
  StartRoutine("JerkLockout", jerkLockout());
  if (moved)
    ReloadFwdReflect();
  else
    ReloadBackReflect();
}

eng::Routine gizmoShotgun::jerkLockout() {
  co_await eng::Seconds(kJerkLockout);
  shakeMoze = true;
  trzajOn = false;
}

// ---- small steps ----

int gizmoShotgun::count() { return bulletsNo::Bullets; }

void gizmoShotgun::decrement() { mech::countDown<bulletsNo>(look_); }

// Keeps exactly one of the three set; strokeVolume and afterRelease choose by them.
void gizmoShotgun::level(int l) {
  L1 = l == 1;
  L2 = l == 2;
  L3 = l == 3;
}

void gizmoShotgun::strokeVolume() {
  if (L2)
    mech::setVolume(aud_.get(), 0.2f);
  else if (L3)
    mech::setVolume(aud_.get(), 0.45f);
  else if (L1)
    mech::setVolume(aud_.get(), 0.7f);
}

void gizmoShotgun::tiltOn(bool on) {
  mech::setEnabled(look_.need(tilt_, "tilt follower on MasterParent"), on);
}

// ---- the finger ----

void gizmoShotgun::OnTouchDown() {
  tiltOn(true);
  prstDole = true;
  mech::tiltTo<shakeRotate>(0.25f, 0.05f);
  if (mode() == Mode::Lever) {
    pressPoint = eng::Input::pointerPosition();
    return;
  }
  level(2);
  isOn = true;
  // An animator left running could write its own place over the one the finger gives.
  if (eng::Animator* a = animator_.get()) {
    a->setSpeed(0);
    a->setEnabled(false);
  }
  mech::grabAlongX(look_, gameObject(), 0, screenPoint, offset);
}

void gizmoShotgun::OnTouchDrag() {
  prstDole = true;
  if (mode() == Mode::Lever) return;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  gameObject().setLocalPosition(mech::fingerAlongX(*cam, 0, screenPoint) + offset);

  // The zones read the place the finger gave, before the frame's clamp.
  const float M = XlockMax, px = x();
  // For a travel of -0.6 this is -0.54 and beyond. Clearing desno here closes the loader before
  // the handle reaches the limit.
  if (px <= 0.9f * M && !MaxLeftPos) {
    MaxLeftPos = true;
    animRun = desno = false;
  }
  if (px <= 0.2f * M && !MaxLeftPos && !animRun && OnceReloaded && count() > 0) {
    showChambered(true);
    mech::playClip(anim_.get(), "UbaciMetak", 1, -1.5f, true);
    animRun = true;
  }
  // From -0.186 to -0.1 with the default travel: clearing metakOut near the front lets the coming
  // back stroke throw out a live shell.
  if (0.31f * M < px && px < XlockMin - 0.1f) {
    isOn = false;
    level(2);
    metakOut = false;
  }
  if (0.55f * M <= px && px < 0.33f * M) {
    isOn = false;
    mech::tiltTo<shakeRotate>(0.52f, 0.016f);
    bioZvukLevo = false;
  }
  // From -0.462 to -0.378 with the default travel. Setting isOn here arms rearLimit; with
  // MaxLeftPos already set the handle is coming forward again, and animRun lets the shell's clip
  // start once.
  if (0.77f * M <= px && px <= 0.63f * M) {
    isOn = true;
    level(3);
    if (MaxLeftPos && !animRun) {
      mech::playClip(anim_.get(), "UbaciMetak", 0, 1.5f, true);
      animRun = true;
    }
    if (count() > 0 && OnceReloaded) showChambered(true);
    mech::tiltTo<shakeRotate>(0.88f, 0.016f);
  }
  // rearLimit clears isOn, so a finger resting at the limit does not run it again with every drag
  // event.
  if (isOn && px <= M) rearLimit();
  if (px > XlockMin) forwardLimit();
}

void gizmoShotgun::rearLimit() {
  level(1);
  MaxLeftPos = true;
  mech::setVolume(aud_.get(), 0.7f);
  if (!bioZvukLevo) {
    mech::oneShot(aud_.get(), Gun_Reload_Back);
    bioZvukLevo = true;
  }
  isOn = false;
  mech::tiltTo<shakeRotate>(1.1f, 0.03f);
  if (count() > 0) {
    reloaded = true;
    if (Transp) tube_.hideFor(count());
  }
  // Must stay ahead of the last line, which sets OnceReloaded for the next shell. With 3 shells
  // and one chambered, one is thrown out, 2 remain and the next is ready; with 1, none remain and
  // the flag stays false. Once ejectLive has set metakOut, a handle wobbling at the limit throws
  // out no second shell.
  if (count() > 0 && OnceReloaded && !metakOut) {
    ejectLive();
    OnceReloaded = false;
  }
  if (shotguntrigger::Shooted) {
    StartRoutine("HullOut", hullOut());
    shotguntrigger::Shooted = false;
  }
  if (count() > 0 && reloaded) OnceReloaded = true;
}

void gizmoShotgun::forwardLimit() {
  mech::tiltTo<shakeRotate>(0, 0.03f);
  level(3);
  metakOut = MaxLeftPos = animRun = false;
  desno = true;
  mguntrigger::zadnjiMetak = false;
  // isOn is false only on the first arrival from further back, so the closing sound plays once
  // while the finger pulls on past the limit.
  if (!isOn) {
    mech::setVolume(aud_.get(), 0.45f);
    mech::oneShot(aud_.get(), Gun_Reload_Fwd);
    bioZvukLevo = false;
    reloaded = false;
  }
  isOn = true;
  if (count() > 0 && reloaded) OnceReloaded = true;
}

// A live shell thrown out: it falls, and the count loses it.
void gizmoShotgun::ejectLive() {
  metakOut = true;
  StartRoutine("LiveShellOut", liveShellOut());
  StartRoutine("ShellFalls", shellFalls());
  decrement();
}

void gizmoShotgun::OnTouchUp() {
  tiltOn(true);
  prstDole = false;
  SarzerReklama();
  if (mode() == Mode::Lever) {
    leverSwipe();
  } else {
    const float px = x();
    const bool springBack = mode() == Mode::SpringBack;
    if (px < XlockMin - 0.12f) isOn = false;
    if (springBack) {
      mech::setEnabled(animator_.get(), true);
      metakOut = false;
    }
    // Clearing reloaded does not free the trigger of a pump let go at the rear: MaxLeftPos still
    // blocks the shot until the action closes.
    if (count() > 0 && reloaded) {
      OnceReloaded = true;
      reloaded = false;
    }
    if (px < XlockMax + 0.02f) {
      mech::tiltTo<shakeRotate>(0, 0.03f);
      metakOut = true;
      if (springBack) {
        if (count() > 0 && OnceReloaded) showChambered(true);
        mech::playClip(anim_.get(), "rel_part_fwd2");
        mguntrigger::zadnjiMetak = false;
        animRun = true;
        eng::Log::info("rel_part_fwd2");
      }
    }
    if (!isOn) {
      strokeVolume();
      if (springBack) mech::oneShot(aud_.get(), Gun_Reload_Fwd);
    }
    mech::tiltTo<shakeRotate>(0, 0.055f);
    StartRoutine("AfterRelease", afterRelease());
  }
  StartRoutine("ShakeHint", shakeHint());
}

void gizmoShotgun::leverSwipe() {
  glm::vec2 v = mech::swipeVector(pressPoint, eng::Input::pointerPosition());
  // Swipes whose y reaches 0.9 either way are too steep and do nothing. Otherwise a swipe to
  // positive x opens the lever and one to negative x closes it, swapped by invert, and done
  // refuses a stroke the lever has already made.
  if (!(-0.9f < v.y && v.y < 0.9f)) return;
  auto back = [&] {
    ReloadBackReflect();
    StartRoutine("SetDone", setDone(true));
  };
  auto forward = [&] {
    ReloadFwdReflect();
    StartRoutine("SetDone", setDone(false));
  };
  if (v.x > 0) {
    if (invert) {
      if (done) forward();
    } else if (!done && !vertical) {
      back();
    }
  } else if (v.x < 0) {
    if (invert) {
      if (!done) back();
    } else if (done && !vertical) {
      forward();
    }
  }
}

// ---- scripted strokes and button 2 ----

void gizmoShotgun::ReloadBackReflect() {
  // Set even when the action is already open. After a drag to the rear the first jerk then changes
  // only this flag, and the second closes the action.
  moved = true;
  if (!desno) return;
  mech::setEnabled(animator_.get(), false);
  tiltOn(true);
  mech::playClip(anim_.get(), "rel_part_back2");
  showChambered(OnceReloaded && count() > 0);
  desno = false;
  StartRoutine("SetDone", setDone(true));
  if (!trzajOn) StartRoutine("ShakeHint", shakeHint());
  mech::oneShot(aud_.get(), Gun_Reload_Back);
  mech::tiltTo<shakeRotate>(0.88f, 0.016f);
  if (count() > 0) {
    reloaded = true;
    if (Transp) tube_.hideFor(count());
  }
  // Still tells of the shell chambered before this stroke, so it must be read before the last line
  // sets OnceReloaded for the next one.
  if (count() > 0 && OnceReloaded && !MaxLeftPos) StartRoutine("LiveShellLater", liveShellLater());
  if (shotguntrigger::Shooted) {
    StartRoutine("HullOut", hullOut());
    shotguntrigger::Shooted = false;
  }
  if (count() > 0 && reloaded) OnceReloaded = true;
}

void gizmoShotgun::ReloadFwdReflect() {
  moved = false;
  if (desno) return;
  tiltOn(true);
  mech::playClip(anim_.get(), "rel_part_fwd2");
  desno = true;
  StartRoutine("SetDone", setDone(false));
  mech::oneShot(aud_.get(), Gun_Reload_Fwd);
  // Both block the shot, so the trigger works again only from here. Clearing metakOut below lets
  // the next back stroke eject.
  MaxLeftPos = reloaded = false;
  mech::tiltTo<shakeRotate>(0, 0.055f);
  metakOut = false;
  mguntrigger::zadnjiMetak = false;
  if (count() > 0) showChambered(true);
}

// A pump goes back on the press and forward on the release. If it already stands at the rear, the
// press closes it and the release finds MaxLeftPos clear and does nothing.
void gizmoShotgun::ReloadBack() {
  if (mode() == Mode::Pump) {
    if (MaxLeftPos) {
      ReloadFwdReflect();
      eng::Log::info("Reload Fwd  Move pos");
    } else {
      ReloadBackReflect();
      eng::Log::info("Reload back");
      // Only after the stroke: ReloadBackReflect throws out a live shell only while this is still
      // false.
      MaxLeftPos = true;
    }
  } else if (mguntrigger::zadnjiMetak) {
    gameObject().setLocalPosition(mguntrigger::BoltPos * 1.07f);
  } else {
    ReloadBackReflect();
  }
}

void gizmoShotgun::ReloadFwd() {
  SarzerReklama();
  if (mode() != Mode::Pump || MaxLeftPos) ReloadFwdReflect();
}

// Four tubes' worth of shots since the last one ask for an interstitial.
void gizmoShotgun::SarzerReklama() {
  if (!mech::interstitialDue(shotguntrigger::P, bulletsNo::max_bullets)) return;
  main_init::SarzerReklama();
  shotguntrigger::P = 0;
}

// ---- routines ----

eng::Routine gizmoShotgun::setDone(bool value) {
  co_await eng::Seconds(0.1);
  done = value;
}

eng::Routine gizmoShotgun::liveShellLater() {
  co_await eng::Seconds(0.025);
  // The chamber may have been emptied during the wait; a second ejection would cost another shell.
  if (metakOut) co_return;
  metakOut = true;
  StartRoutine("LiveShellOut", liveShellOut());
  eng::Log::info("Izlaze Meci        odavde     !!!");
  StartRoutine("ShellFalls", shellFalls());
  if (!main_init::_unlimitAmmo) decrement();
}

eng::Routine gizmoShotgun::liveShellOut() {
  co_await eng::Seconds(mode() == Mode::Lever ? 0.026 : 0.01);
  BulletsAnim();
  showChambered(false);
  // A scripted stroke marks the next shell ready before the count drops. Throwing out the only
  // shell takes the count from 1 to 0, and the flags set too early are taken back here.
  if (count() == 0) reloaded = OnceReloaded = false;
}

eng::Routine gizmoShotgun::shellFalls() {
  co_await eng::Seconds(0.6);
  mech::setVolume(aud_.get(), 0.5f);
  mech::oneShot(aud_.get(), Bull_Fall);
}

eng::Routine gizmoShotgun::hullOut() {
  co_await eng::Seconds(0.06);
  SmokeCAnim();
  co_await eng::Seconds(0.01);
  ShellsAnim();
  showChambered(false);
  // From now on the fresh shell readied by the same stroke stays in if the handle touches the rear
  // limit again.
  metakOut = true;
  co_await eng::Seconds(0.65);
  mech::setVolume(aud_.get(), 0.5f);
  mech::oneShot(aud_.get(), Shell_Fall);
}

eng::Routine gizmoShotgun::afterRelease() {
  if (L2 && count() == 0) showChambered(false);
  if (L3) {
    co_await eng::Seconds(0.05);
    if (count() == 0) showChambered(false);
  }
  // The tilt follower stays on for 0.8 s after the release, so the weapon has time to settle
  // before it is switched off.
  co_await eng::Seconds(0.4);
  animRun = false;
  co_await eng::Seconds(0.4);
  mech::setEnabled(tilt_.get(), false);
}

// At most two hints a showing of the weapon.
eng::Routine gizmoShotgun::shakeHint() {
  if (brojac <= 0) co_return;
  co_await eng::Seconds(0.3);
  // Only a hint that was really shown uses up one of the two.
  if (mech::showShakeHint(look_, kShakeHint)) --brojac;
}
