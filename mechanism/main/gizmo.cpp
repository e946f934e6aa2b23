/*
 * Turns drags and tool-button presses on the handle into chambering, ejection, sound and tilt. A
 * drag runs through OnTouchDown, OnTouchDrag and OnTouchUp, where the zone reached sets L1, L2 or
 * L3 and the two ends of the travel call rearLimit and forwardLimit; the button runs through
 * ReloadBackReflect and ReloadFwdReflect, which mostly play clips instead. Both paths share
 * OnceReloaded for a chambered round, reloaded for a stroke that has one ready, and metakOut to
 * stop a second ejection. Delayed effects run in routines that read such flags after their waits,
 * so the order of writes around a StartRoutine call matters.
 */
#include "mechanism/main/gizmo.h"

#include <algorithm>
#include <string>

#include "engine/camera.h"
#include "engine/input.h"
#include "mechanism/main/clip_script.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/oroz_s.h"
#include "mechanism/main/panel_up.h"
#include "mechanism/main/swipe_horiz.h"
#include "shell/main_init.h"
#include "shell/shake_rotate.h"
#include "weapon_kit/bullets_no.h"

namespace {
bool unlimited() { return main_init::_unlimitAmmo; }
constexpr float kStechkinScale = 1.73f;
}  // namespace

eng::OpTable gizmo::MakeOps() {
  return {{"OnTouchDown", &gizmo::OnTouchDown},
          {"OnTouchDrag", &gizmo::OnTouchDrag},
          {"OnTouchUp", &gizmo::OnTouchUp},
          {"ReloadBack", &gizmo::ReloadBack},
          {"ReloadFwd", &gizmo::ReloadFwd},
          {"ReloadBackReflect", &gizmo::ReloadBackReflect},
          {kForwardReflect, &gizmo::ReloadFwdReflect},
          {kHideIndicator, &gizmo::HideIndicator},
          {"ShowIndicator", &gizmo::ShowIndicator},
          {kCycleSound, &gizmo::ZvukRepetira},
          {"SmokeCAnim", &gizmo::SmokeCAnim},
          {"BulletsAnim", &gizmo::BulletsAnim},
          {"ShellsAnim", &gizmo::ShellsAnim},
          {"cockHammer", &gizmo::cockHammer},
          {"HapticsOn", &gizmo::HapticsOn},
          {"AfterInit", &gizmo::AfterInit}};
}

eng::OpUses gizmo::MakeUses() {
  // The same four pairs of target and message are sent below by cockHammer, rearLimit, MeciAnim
  // and ReloadFwdReflect.
  return {.messages = {{"Oroz", orozS::kBack},
                       {"trigger", mguntrigger::kHalfPull},
                       {"trigger", mguntrigger::kMagazineDisplay},
                       {"clip", clip_script::kHaptics}}};
}

// ---- creation ----

mguntrigger* gizmo::trigger() { return mech::quiet<mguntrigger>("trigger"); }

void gizmo::OnEnable() {
  scripta_ = mech::quiet<shakeRotate>("MasterParent");
  zvukBio = false;
  mguntrigger* t = look_.component<mguntrigger>("trigger");
  stechkin = t && t->stechkin;
  metakEff_ = look_.component<eng::ParticleSystem>("Meci");
  cauraEff_ = look_.component<eng::ParticleSystem>("Caure");
  smokeC_ = look_.component<eng::ParticleSystem>("SmokeC");
}

void gizmo::Start() {
  if (Indicator) indicRenderer_ = look_.component<eng::SpriteRenderer>("Indic");
  if (stechkin) {
    Skala = kStechkinScale;
  } else {
    eng::Object* parent = gameObject().parent();
    eng::Object* grandparent = parent ? parent->parent() : nullptr;
    // OnTouchDrag divides the dragged position by this scale to get local units: at a scale of 2,
    // a dragged x of -0.5 puts the handle at -0.25.
    Skala = grandparent ? grandparent->localScale().x : 0.f;
    // A divisor of nothing would put the handle at infinity, where no zone is ever reached.
    if (!grandparent || Skala == 0.f) {
      eng::Log::warning("gizmo on '" + name() + "': no scale to divide the drag by; 1 is used");
      Skala = 1;
    }
  }
  // OnceReloaded is a reference to a shared flag, so this also empties the chamber for other code
  // that reads it. metakOut starts true, which keeps the rear limit from ejecting until the handle
  // has crossed the L2 zone, closed or been released.
  animRun = NaKlik = MaxLeftPos = prstDole = rotiran = reloaded = OnceReloaded = false;
  L1 = true;
  L2 = L3 = false;
  metakOut = true;
  showChambered(false);
  repetA_ = look_.on<eng::Animator>(&gameObject(), "rel_button");
  relAnim_ = look_.on<eng::Animation>(&gameObject(), "rel_button");
  aud_ = look_.on<eng::AudioSource>(&gameObject(), "rel_button");
  mech::setPitch(aud_.get(), 1.1f);
}

// A weapon left while a finger is on the handle must not keep the next trigger from firing.
void gizmo::OnDisable() { prstDole = false; }
void gizmo::OnDestroy() { prstDole = false; }

void gizmo::Update() {
  // XlockMax is the lower bound because the travel is negative, and std::clamp needs it to be no
  // greater than XlockMin. OnTouchDrag tests x right after writing it, before this clamp;
  // forwardLimit depends on that, since it runs only for x above XlockMin, which a clamped x never
  // reaches.
  float clamped = std::clamp(x(), XlockMax, XlockMin);
  gameObject().setLocalPosition({clamped, 0, 0});
}

// ---- small steps ----

int gizmo::count() const { return bulletsNo::Bullets; }

void gizmo::decrement() {
  if (auto* counter = mech::quiet<bulletsNo>("gui_bullets"))
    counter->dec_bulets();
  else
    bulletsNo::Bullets = mech::decremented(bulletsNo::Bullets);
}

bool gizmo::blocked() const { return pap_ps && !swipeHoriz::auto_ && !swipeHoriz::fAutob; }

void gizmo::tilt(float angle, float rate) {
  shakeRotate::rotate = angle;
  shakeRotate::rotateFloat = rate;
}

void gizmo::tiltOn(bool on) { mech::setEnabled(look_.need(scripta_, "tilt follower on MasterParent"), on); }

void gizmo::strokeVolume() {
  // rearLimit calls this with L1 alone set, for full volume, and forwardLimit with L3 alone, for
  // 0.45.
  if (L2)
    mech::setVolume(aud_.get(), 0.2f);
  else if (L3)
    mech::setVolume(aud_.get(), 0.45f);
  else if (L1)
    mech::setVolume(aud_.get(), 1.f);
}

void gizmo::topRoundRule() {
  eng::Object* top = MetakSarzer.get();
  if (pistol && count() <= 1 && top && top->activeSelf() && clip_script::clipGore) top->SetActive(false);
}

void gizmo::HideIndicator() {
  if (Indicator) mech::setEnabled(indicRenderer_.get(), false);
}

void gizmo::ShowIndicator() {
  if (Indicator) mech::setEnabled(indicRenderer_.get(), true);
}

void gizmo::ZvukRepetira() {
  mech::setVolume(aud_.get(), 0.5f);
  mech::oneShot(aud_.get(), Gun_Reload_Fwd);
}

void gizmo::cockHammer() {
  mguntrigger* t = trigger();
  // cocked is tested here and set below, so the hammer gets its message once even if the rear
  // limit is reached again before other code clears the flag.
  if (orozS::cocked || !t || !t->Oroz) return;
  if (eng::Object* hammer = look_.object("Oroz")) eng::SendMessage(hammer, orozS::kBack);
  orozS::cocked = true;
  if (!mguntrigger::zadnjiMetak)
    if (eng::Object* tr = look_.object("trigger")) eng::SendMessage(tr, mguntrigger::kHalfPull);
}

void gizmo::slideStopDown() {
  eng::Object* stop = look_.object("slideRel");
  if (!stop) return;
  mech::playClip(look_.on<eng::Animation>(stop, "slideRel"), "slideDown");
  auto* sound = look_.on<eng::AudioSource>(stop, "slideRel");
  mech::setPitch(sound, 1.1f);
  if (sound && sound->clip()) sound->play();
}

// ---- the finger ----

void gizmo::OnTouchDown() {
  tiltOn(true);
  tilt(0.25f, 0.05f);
  if (sniper) {
    if (x() > XlockMin - 0.1f) {
      mech::playClip(look_.need(relAnim_, "clip player on rel_button"), "ruckaGore", 0, 2, true);
      mech::oneShot(aud_.get(), SniperHandle);
    }
    if (count() > 0 && MaxLeftPos) showChambered(true);
  }
  L2 = true;
  isOn = true;
  prstDole = true;
  // The animator is stopped for the drag, which writes the position itself. OnTouchUp enables it
  // again for the return, and MetakCevRot disables it when the return is over.
  if (repetA_) {
    repetA_->setSpeed(0);
    repetA_->setEnabled(false);
  }
  lockedYPosition = 0;
  mech::grabAlongX(look_, gameObject(), lockedYPosition, screenPoint, offset);
}

void gizmo::OnTouchDrag() {
  prstDole = true;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  glm::vec3 p = mech::fingerAlongX(*cam, lockedYPosition, screenPoint) + offset;
  if (mguntrigger::zadnjiMetak) {
    gameObject().setLocalPosition(p * 1.3f);
  } else if (blocked()) {
    // While the handle is blocked, zvukBio lets only the first drag event play the refusal and
    // start the hint. With XlockMin at 0, the handle put at x = 0 lies outside the zones below
    // that clear zvukBio, so holding the finger down does not repeat the sound.
    if (!zvukBio) {
      gameObject().setLocalPosition(glm::vec3(0));
      zvukBio = true;
      mech::oneShot(aud_.get(), off);
      StartRoutine("NeedHelp", NeedHelp());
    }
  } else {
    gameObject().setLocalPosition(p / Skala);
  }

  // A is negative, so a larger fraction lies further back and each lower bound is the rear one.
  // With A = -0.5 and XlockMin = 0, L2 covers -0.18 up to -0.1, L3 covers -0.46 to -0.25, the
  // stretch between them mainly tilts, and the rear limit starts at -0.5.
  const float A = XlockMax;
  float px = x();
  // MaxLeftPos stays set until the handle closes or is released. Clearing animRun with it lets the
  // feed clip in the L3 zone play although the clip started near 0.2 A has already set that flag.
  if (px <= 0.9f * A && !MaxLeftPos) {
    MaxLeftPos = true;
    animRun = false;
  }
  if (px <= 0.2f * A && !MaxLeftPos && !animRun && OnceReloaded && count() > 0) {
    showChambered(true);
    mech::playClip(look_.need(relAnim_, "clip player on rel_button"), "UbaciMetak", 1, -1, true);
    animRun = true;
  }
  if (sniper && count() > 0 && MaxLeftPos) showChambered(true);
  if (0.36f * A <= px && px < XlockMin - 0.1f) {
    L2 = true;
    L1 = L3 = false;
    metakOut = false;
    zvukBio = false;
  }
  if (0.5f * A <= px && px < 0.36f * A) {
    zvukBio = false;
    if (!rotiran) tilt(0.52f, 0.016f);
    rotiran = true;
  } else {
    rotiran = false;
  }
  if (0.92f * A <= px && px <= 0.5f * A) {
    isOn = true;
    L3 = true;
    L1 = L2 = false;
    zvukBio = false;
    topRoundRule();
    if (MaxLeftPos && !animRun && pistol) {
      mech::playClip(look_.need(relAnim_, "clip player on rel_button"), "UbaciMetak", 0, 1.5f, true);
      topRoundRule();
      animRun = true;
    }
    if (count() > 0 && OnceReloaded) showChambered(true);
    if (!rotiran) tilt(0.88f, 0.016f);
    rotiran = true;
  } else {
    rotiran = false;
  }

  // isOn gives one rear event per pull: rearLimit clears it, and it is set again when the handle
  // comes forward into the L3 zone, closes or is touched anew. With A = -0.5, a finger trembling
  // between -0.5 and -0.47 therefore does not eject twice.
  if (isOn && px <= A) rearLimit();
  if (px > XlockMin) forwardLimit();
}

void gizmo::rearLimit() {
  mguntrigger* t = trigger();
  if (pistol) cockHammer();
  if (t && t->slideRelease && mguntrigger::zadnjiMetak) slideStopDown();
  // CaureAnim clears pucao only after its waits, so the test in front of MeciAnim below still sees
  // a fired round and does not throw a cartridge along with the shell.
  if (sniper && mguntrigger::pucao) StartRoutine("CaureAnim", CaureAnim());
  L1 = true;
  L2 = L3 = false;
  MaxLeftPos = true;
  strokeVolume();
  if (!sniper || !zvukBio) mech::oneShot(aud_.get(), Gun_Reload_Back);
  if (sniper) zvukBio = true;
  if (pomeriPanel && objToMove) objToMove->setLocalPosition(glm::vec3(0));
  isOn = false;
  rotiran = false;
  tilt(1.1f, 0.03f);
  if (count() == 30 && !reloaded) {
    reloaded = true;
    if (Transp && !OnceReloaded) {
      mguntrigger::gasiti = true;
      if (eng::Object* tr = look_.object("trigger")) eng::SendMessage(tr, mguntrigger::kMagazineDisplay);
    }
    showChambered(true);
  }
  // A pull with 12 rounds and an empty chamber ejects nothing and sets reloaded and, except on a
  // sniper, OnceReloaded. The next pull finds OnceReloaded set and metakOut false, ejects one,
  // counts down to 11 and chambers again. From a count of 1 the ejection leaves 0: skip then keeps
  // reloaded from being set and the chamber stays empty.
  if (count() > 0) {
    bool skip = false;
    if (OnceReloaded && !metakOut) {
      if (!staysWhereReleased && !NoBulletsOut) {
        metakOut = true;
        if (!(sniper && mguntrigger::pucao)) StartRoutine("MeciAnim", MeciAnim());
        StartRoutine("Bullets_Fall", Bullets_Fall());
        decrement();
        if (count() == 0) HideIndicator();
      }
      OnceReloaded = false;
      skip = count() == 0;
    }
    if (!skip && !reloaded) {
      reloaded = true;
      showChambered(true);
    }
  }
  if (count() > 0 && reloaded && !sniper) OnceReloaded = true;
}

void gizmo::forwardLimit() {
  tilt(0, 0.03f);
  L3 = true;
  L1 = L2 = false;
  metakOut = MaxLeftPos = animRun = false;
  if (sniper) {
    if (!mguntrigger::pucao && reloaded) OnceReloaded = true;
  } else {
    strokeVolume();
    reloaded = false;
  }
  if (!zvukBio) {
    mech::oneShot(aud_.get(), Gun_Reload_Fwd);
    zvukBio = true;
  }
  mguntrigger::zadnjiMetak = false;
  eng::Object* top = MetakSarzer.get();
  if (pistol && count() == 0 && top && top->activeSelf() && clip_script::clipGore) top->SetActive(false);
  isOn = true;
  // Only a sniper can arrive here with reloaded still true, since the branch above clears it for
  // the other handles; its bolt chambers on closing and not at the rear limit.
  if (count() > 0 && reloaded) OnceReloaded = true;
}

void gizmo::OnTouchUp() {
  const float A = XlockMax;
  float px = x();
  // A release more than 0.12 short of rest clears isOn, which tells MetakCevRot that the handle
  // still has to spring home and needs its closing sound, unless it is one that stays where it is
  // left.
  if (px < XlockMin - 0.12f) isOn = false;
  prstDole = false;
  if (!sniper && repetA_) repetA_->setEnabled(true);
  metakOut = false;
  MaxLeftPos = false;
  if (count() > 0 && reloaded && !sniper) {
    OnceReloaded = true;
    ShowIndicator();
    reloaded = false;
  }
  if (px < A + 0.02f) {
    tilt(0, 0.03f);
    if (!sniper) OnceReloaded = true;
    if (count() > 0 && OnceReloaded) showChambered(true);
    if (!staysWhereReleased && !sniper)
      mech::playClip(look_.need(relAnim_, "clip player on rel_button"), "rel_part_fwd2");
    mguntrigger::zadnjiMetak = false;
    if (pomeriPanel && objToMove) objToMove->setLocalPosition(glm::vec3(0));
    topRoundRule();
    animRun = true;
  }
  tilt(0, 0.055f);
  // For a handle that stays put, OnceReloaded follows the place where it was left and not the
  // count: at XlockMin it is cleared, anywhere behind that it is set.
  if (staysWhereReleased) {
    if (repetA_) repetA_->setEnabled(true);
    if (px >= XlockMin) {
      mech::playState(repetA_.get(), "rel_part_back");
      OnceReloaded = false;
    } else {
      mech::playState(repetA_.get(), "rel_part_fwd");
      OnceReloaded = true;
      ShowIndicator();
    }
  } else if (px < A) {
    if (repetA_) repetA_->setEnabled(true);
    mech::playState(repetA_.get(), "rel_part_back");
  }
  StartRoutine("MetakCevRot", MetakCevRot());
}

eng::Routine gizmo::MetakCevRot() {
  // A bolt released short of XlockMin skips this block, so its handle clip does not play and the
  // indicator stays as it was.
  if (sniper && x() >= XlockMin) {
    if (reloaded) {
      OnceReloaded = true;
      ShowIndicator();
    }
    co_await eng::EndOfFrame();
    mech::playClip(relAnim_.get(), "ruckaGore", 1, -1, true);
    mech::oneShot(aud_.get(), SniperHandle);
  }
  if (!isOn && !staysWhereReleased) {
    if (L2)
      mech::setVolume(aud_.get(), 0.2f);
    else if (L3)
      mech::setVolume(aud_.get(), 0.45f);
    else
      mech::setVolume(aud_.get(), 1.f);
    if (!sniper) {
      mech::oneShot(aud_.get(), Gun_Reload_Fwd);
      zvukBio = true;
    } else if (!zvukBio) {
      mech::oneShot(aud_.get(), Gun_Reload_Fwd);
    }
  }
  // The zone decides how long the animator runs before it is disabled below: 0.7 s with L2 alone
  // set, 0.65 s with L3 alone and 0.6 s with L1 alone.
  if (L2) {
    showChambered(false);
    co_await eng::Seconds(0.1);
  }
  if (L3) {
    co_await eng::Seconds(0.05);
    showChambered(false);
    co_await eng::Seconds(0.3);
  } else {
    co_await eng::Seconds(0.3);
  }
  if (!sniper) showChambered(false);
  animRun = false;
  co_await eng::Seconds(0.3);
  mech::setEnabled(repetA_.get(), false);
  tiltOn(false);
}

// ---- tool button 2 ----

void gizmo::ReloadBack() {
  NaKlik = true;
  if (blocked()) {
    mech::oneShot(aud_.get(), off);
    StartRoutine("NeedHelp", NeedHelp());
    return;
  }
  // Only ReloadBack and ReloadFwd test blocked; a message sent straight to one of the Reflect
  // operations works the handle whatever the selector says.
  ReloadBackReflect();
}

void gizmo::ReloadFwd() {
  NaKlik = false;
  if (blocked()) return;
  ReloadFwdReflect();
}

void gizmo::ReloadBackReflect() {
  mech::setEnabled(repetA_.get(), false);
  tiltOn(true);
  if (OnceReloaded && count() > 0) showChambered(true);
  if (count() == 0) HideIndicator();
  eng::Animation* anim = look_.need(relAnim_, "clip player on rel_button");
  if (staysWhereReleased) {
    if (OnceReloaded) {
      mech::playClip(anim, "rel_part_back2");
      OnceReloaded = false;
      eng::Log::info("OnceReloaded JE " + std::string(OnceReloaded ? "True" : "False"));
      mech::oneShot(aud_.get(), Gun_Reload_Fwd);
    } else {
      mech::playClip(anim, "rel_part_fwd2");
      OnceReloaded = true;
      mech::oneShot(aud_.get(), Gun_Reload_Back);
      eng::Log::info("   Gun_Reload_Back    2");
    }
  } else {
    // With zadnjiMetak set the handle is placed from BoltPos instead of being moved by a clip, and
    // Update still clamps the result to the travel.
    if (mguntrigger::zadnjiMetak) {
      gameObject().setLocalPosition(mguntrigger::BoltPos * 1.05f);
      mguntrigger* t = trigger();
      if (t && t->slideRelease) {
        slideStopDown();
        eng::Log::info("SLIDE DOWN");
      }
    } else {
      mech::playClip(anim, "rel_part_back2");
      if (sniper) {
        mech::playClip(anim, "ruckaGore", 0, 5, true);
        mech::oneShot(aud_.get(), SniperHandle);
      }
    }
    mech::oneShot(aud_.get(), Gun_Reload_Back);
  }
  tiltOn(true);
  tilt(0.88f, 0.016f);
  if (sniper && mguntrigger::pucao) StartRoutine("CaureAnim", CaureAnim());
  // This test has to come before OnceReloaded is set below. With 12 rounds and an empty chamber
  // the first press only chambers; the next one finds the flag set and lets WaitReload eject a
  // round. Tested afterwards, the first press could throw one too.
  if (count() > 0 && OnceReloaded && !MaxLeftPos) StartRoutine("WaitReload", WaitReload());
  if (pistol) {
    cockHammer();
    reloaded = true;
  }
  if (count() > 0) {
    reloaded = true;
    if (!staysWhereReleased) OnceReloaded = true;
  } else {
    HideIndicator();
  }
}

void gizmo::ReloadFwdReflect() {
  tiltOn(true);
  if (!staysWhereReleased) {
    mech::playClip(look_.need(relAnim_, "clip player on rel_button"), "rel_part_fwd2");
    mech::oneShot(aud_.get(), Gun_Reload_Fwd);
    if (eng::Object* clip = look_.object("clip")) eng::SendMessage(clip, clip_script::kHaptics, 86);
    if (sniper) StartRoutine("SpustiRucku", SpustiRucku());
  }
  topRoundRule();
  MaxLeftPos = false;
  reloaded = false;
  tilt(0, 0.055f);
  // This arms the next ejection. metakOut starts true and WaitReload gives up while it is, so
  // without this line a handle worked by the button alone would not eject at all.
  metakOut = false;
  mguntrigger::zadnjiMetak = false;
  if (pomeriPanel && objToMove) objToMove->setLocalPosition(glm::vec3(0));
  if (count() > 0) {
    showChambered(true);
    if (pistol && !staysWhereReleased && !sniper) {
      OnceReloaded = true;
      ShowIndicator();
    }
  }
}

// ---- routines ----

eng::Routine gizmo::WaitReload() {
  co_await eng::Seconds(0.0001);
  if (metakOut || staysWhereReleased || NoBulletsOut) co_return;
  metakOut = true;
  StartRoutine("MeciAnim", MeciAnim());
  StartRoutine("Bullets_Fall", Bullets_Fall());
  if (!unlimited()) {
    decrement();
    if (count() == 0) HideIndicator();
  }
}

eng::Routine gizmo::MeciAnim() {
  if (Transp) {
    mguntrigger::gasiti = true;
    if (eng::Object* tr = look_.object("trigger")) eng::SendMessage(tr, mguntrigger::kMagazineDisplay);
  }
  co_await eng::Seconds(0.01);
  if (!PanelUp::panelOpen) PanelUp::show(true);
  BulletsAnim();
  showChambered(false);
  mech::showSprite(look_.object("Caura"), false);
  // The count is read after the wait, when the decrement that follows StartRoutine in the callers
  // has been done. On a press with 1 round left, ReloadBackReflect sets reloaded and OnceReloaded,
  // WaitReload then brings the count to 0, and this line clears both; without it the empty weapon
  // would still count as chambered.
  if (count() == 0) reloaded = OnceReloaded = false;
  co_await eng::Seconds(0.05);
}

eng::Routine gizmo::CaureAnim() {
  // A press moves the handle by a clip, so the shell leaves 0.17 s later than in a drag. pucao is
  // thus cleared about 0.29 s after a press, but 0.12 s after a drag reaches the rear.
  if (NaKlik) co_await eng::Seconds(0.17);
  co_await eng::Seconds(0.02);
  showChambered(false);
  mech::showSprite(look_.object("Caura"), false);
  ShellsAnim();
  SmokeCAnim();
  co_await eng::Seconds(0.1);
  mguntrigger::pucao = false;
  metakOut = true;
  co_await eng::Seconds(0.75);
  mech::setVolume(aud_.get(), 0.5f);
  mech::oneShot(aud_.get(), Shell_Fall);
}

eng::Routine gizmo::Bullets_Fall() {
  co_await eng::Seconds(0.7);
  mech::setVolume(aud_.get(), 0.5f);
  mech::oneShot(aud_.get(), Bull_Fall);
}

eng::Routine gizmo::SpustiRucku() {
  co_await eng::Seconds(0.12);
  mech::playClip(relAnim_.get(), "ruckaGore", 1, -1, true);
  mech::oneShot(aud_.get(), SniperHandle);
}

eng::Routine gizmo::NeedHelp() {
  co_await eng::Seconds(0.5);
  // Several refusals can each start this routine; one that finds a hint already on screen ends
  // here, so hints do not pile up.
  if (eng::Find("HelpMe(Clone)")) co_return;
  eng::Object* place = look_.object("empty");
  if (!place) co_return;
  if (!eng::E().hasTemplate("HelpMe")) {
    look_.missing("hand-hint template 'HelpMe'");
    co_return;
  }
  eng::Object* hint = eng::E().instantiateUnder("HelpMe", place);
  if (!hint) co_return;
  hint->setLocalPosition({helpPosition.x, helpPosition.y, 0});
  hint->setLocalScale(glm::vec3(1.2f));
}

eng::Routine gizmo::AfterInit() {
  co_await eng::EndOfFrame();
  // Start leaves repetA_ empty when the part has no animator, and then there is no idle state to
  // enter.
  if (repetA_) {
    repetA_->setEnabled(true);
    repetA_->play("rel_part_idle");
  }
}
