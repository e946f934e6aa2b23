/*
 * Runs a whole pistol-like mechanism as one state machine: touches, tool buttons and the slide
 * handle's messages all change the same few flags and the round count. Each slide movement made by
 * recoil() flips repetirOn, and okidacOn tells it whether that movement belongs to a shot or to
 * working the slide by hand. firstRecoil stands for an empty chamber and blocks firing until the
 * slide has closed or been pulled. Timed routines finish what a shot or a magazine press begins,
 * so they share these flags with whatever input arrives in between.
 */
#include "mechanism/simplified/control_vexa.h"

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/colors.h"
#include "engine/input.h"
#include "mechanism/simplified/gizmo_vexa.h"
#include "mechanism/simplified/shake_rotate_vexa.h"
#include "shell/main_init.h"
#include "weapon_kit/shot_feedback.h"
#include "weapon_kit/tilt.h"

namespace {

// A state played from its start, even when it is the one playing.
void restart(eng::Animator* a, std::string_view state) {
  if (a) a->play(state, 0.0);
}

// A part left unset on the template gives null here, and restart() then plays nothing for it.
eng::Animator* animatorOf(const eng::Ref<eng::Object>& o) {
  return o ? o->GetComponent<eng::Animator>() : nullptr;
}

}  // namespace

eng::OpTable ControlVexa::MakeOps() {
  return {{"OnTouchOver", &ControlVexa::OnTouchOver},      {"OnTouchUp", &ControlVexa::OnTouchUp},
          {"ReloadBack", &ControlVexa::ReloadBack},        {"ReloadFwd", &ControlVexa::ReloadFwd},
          {"LockState", &ControlVexa::LockState},          {"SarzerF", &ControlVexa::SarzerF},
          {kGrabbed, &ControlVexa::repetirReflectionDOWN}, {kPulled, &ControlVexa::repetirReflection},
          {kLetGo, &ControlVexa::repetirReflectionUP},     {"OkidacGui", &ControlVexa::OkidacGui},
          {"okidacStopGui", &ControlVexa::okidacStopGui},  {"recoilBut", &ControlVexa::recoilBut}};
}

// ---- creation ----

void ControlVexa::Start() {
  main_init::ShowTipsOnStart = false;
  firstRecoil = true;
  bulletfired = 0;
  mech::showSprite(metakCev.get(), false);
  mech::showSprite(cauraObj.get(), false);
  triggerAudio_ = look_.component<eng::AudioSource>("TrigerAudio");
  lockAudio_ = look_.component<eng::AudioSource>("LockAudio");
  hammerAudio_ = look_.component<eng::AudioSource>("BtrigerAudio");
  clipAudio_ = look_.component<eng::AudioSource>("ClipAudio");
  slideStartAudio_ = look_.component<eng::AudioSource>("RepetirStartAudio");
  slideStopAudio_ = look_.component<eng::AudioSource>("RepetirStopAudio");
  shellFall_ = look_.component<eng::AudioSource>("ShellFall");
  sparks_ = look_.component<eng::ParticleSystem>("SparkEFF");
  smoke_ = look_.component<eng::ParticleSystem>("SmokeEFF");
  caseOut_ = look_.component<eng::ParticleSystem>("CauraEFF");
  roundOut_ = look_.component<eng::ParticleSystem>("MetakEFF");
  okidacA_ = animatorOf(okidac);
  repetirA_ = animatorOf(repetirObj);
  backtrigA_ = animatorOf(backTrig);
  kocnicaA_ = animatorOf(kocnica);
  sarzerA_ = animatorOf(sarzer);
  shake_ = look_.on<eng::Animator>(&gameObject(), "Telo");
  thisShoot_ = look_.on<eng::AudioSource>(&gameObject(), "Telo");
  // These values are static and outlive the component; without the reset a new weapon would begin
  // with the last one's rounds, slide and safety.
  brojmetkova = 0;
  repetirOn = okidacOn = false;
  kocnicaOn = dugmeOn = true;
}

void ControlVexa::play(eng::AudioSource* s) const {
  if (s && s->clip()) s->play();
}

bool ControlVexa::slowMotion() const { return main_init::checkKontrole_b[Flag::kSlowMotion]; }

// ---- each frame ----

void ControlVexa::Update() {
  // Refilled each frame, but only with the magazine in: a shot takes 15 to 14 and the next update
  // puts back 15, so an ejected magazine still leaves just the chambered round.
  if (main_init::_unlimitAmmo && !dugmeOn) brojmetkova = BulletNum;
  GuiNum = BulletNum;
  if (brojmetkova == 0) {
    mech::showSprite(metakCev.get(), false);
    mech::showSprite(cauraObj.get(), false);
  }
  if (eng::Input::pointerDown()) castTouch();
  if (eng::Input::pointerUp()) touchEnds();
}

// The part a touch goes down on, by the name of what the camera's ray meets
// first; the tool buttons over the weapon do not stop it.
void ControlVexa::castTouch() {
  eng::Camera* cam = eng::Camera::main();
  auto* colliders = eng::E().module<eng::ColliderModule>();
  if (!cam || !colliders) return;
  eng::TouchHit hit;
  if (!colliders->nearestHit(cam->screenPointToRay(eng::Input::pointerPosition()), hit) || !hit.object)
    return;
  const std::string& name = hit.object->name();
  auto is = [&](const eng::Ref<eng::Object>& part) { return part && part->name() == name; };
  // The tests are separate, not a chain, and compare names only, so two parts sharing a name would
  // both be worked by one touch.
  if (is(backTrig)) hammerTapped();
  if (is(okidac)) Okidac();
  if (is(kocnica)) kocnicaMode();
  if (is(dugme)) SarzerF();
}

// Automatic fire ends at every touch end; a slide pulled back by hand closes.
void ControlVexa::touchEnds() {
  // Read before okidacStopGui(), which clears rep as it closes the slide.
  const bool closes = rep;
  okidacStopGui();
  if (closes) mech::tiltTo<shakeRotateVexa>(0, 0.4f);
}

void ControlVexa::okidacStopGui() {
  mech::playState(okidacA_.get(), "okidacstop");
  rafalBool = false;
  if (rep) {
    recoil();
    rep = false;
    play(slideStopAudio_.get());
  }
}

void ControlVexa::hammerTapped() {
  play(hammerAudio_.get());
  // The hammer's flag only picks the animation here; Okidac() decides on a shot without it.
  const bool wasCocked = btrigOn;
  btrigOn = !btrigOn;
  restart(backtrigA_.get(), wasCocked ? "backtrigerStop" : "backtriger");
}

// ---- the trigger ----

void ControlVexa::OnTouchOver() {
  // Hold steps repeat, so canFire lets the first one through and OnTouchUp() arms the next. With
  // no rounds the flag is left alone.
  if (!canFire || brojmetkova <= 0) return;
  canFire = false;
  Okidac();
}

void ControlVexa::OnTouchUp() { canFire = true; }

void ControlVexa::Okidac() {
  play(triggerAudio_.get());
  if (eng::Animator* a = shake_.get()) a->setSpeed(1);
  // A burst still running would otherwise go on beside the one this pull may start.
  StopRoutine("rafalControl");
  okidacOn = true;
  if (!kocnicaOn) {
    btrigOn = false;
    restart(backtrigA_.get(), "backtrigerStop");
  }
  if (eng::Animator* a = okidacA_.get()) a->setSpeed(1);
  restart(okidacA_.get(), okidacSlide ? "okidacSlide" : "okidac");
  // The trigger's sound and animation have already played, so a pull that cannot fire still moves
  // the trigger.
  if (repetirOn || kocnicaOn || brojmetkova <= 0 || firstRecoil) return;
  if (!rafalBo) {
    recoil();
  } else {
    rafalBool = true;
    StartRoutine("rafalControl", rafalControl());
  }
}

// One movement of the slide, back or forward by where it stands.
void ControlVexa::recoil() {
  if (eng::Animator* a = repetirA_.get()) a->setSpeed(rafalFloat + 2);
  // Callers give no direction, so repetirOn must be true to the slide's position before the call:
  // a wrong value would open the slide where it should close. Closing after a hand movement fills
  // the chamber; closing after a shot only cocks the hammer, as firstRecoil is already false.
  repetirOn = !repetirOn;
  if (!repetirOn) {
    restart(repetirA_.get(), "repetir");
    if (okidacOn)
      restart(backtrigA_.get(), "backtriger");
    else
      firstRecoil = false;
    return;
  }
  restart(repetirA_.get(), "start");
  play(hammerAudio_.get());
  if (brojmetkova < 1) return;
  if (okidacOn) {
    --brojmetkova;
    // Started before shakeWait(), because pukniWait() stops any running "shakeWait" and could cut
    // short the kick of its own shot.
    StartRoutine("pukniWait", pukniWait());
    StartRoutine("shakeWait", shakeWait());
  } else if (!firstRecoil) {
    throwOutChambered();
  }
}

void ControlVexa::throwOutChambered() {
  mech::showSprite(metakCev.get(), false);
  mech::emit(roundOut_.get(), 1);
  StartRoutine("shell", shell());
  --brojmetkova;
}

eng::Routine ControlVexa::pukniWait() {
  ++bulletfired;
  StopRoutine("shakeWait");  // the kick of an earlier shot
  restart(backtrigA_.get(), "backtrigerStop");
  StartRoutine("shell", shell());
  mech::emit(sparks_.get(), 15);
  play(thisShoot_.get());
  // Two thirds of the shot interval: with rafalFloat at 0.15 the slide closes after 0.10 s,
  // leaving 0.05 s before automatic fire calls recoil() again. Since recoil() toggles, the closing
  // has to come before that call.
  co_await eng::Seconds(rafalFloat / 1.5f);
  mech::emit(smoke_.get(), 5);
  if (brojmetkova != 0) {
    recoil();
    play(slideStopAudio_.get());
  } else {
    // The last round: the slide stays back.
    firstRecoil = true;
    // Cleared so that the next closing counts as one by hand and takes firstRecoil down again;
    // otherwise a fresh magazine could not be fired after the slide is released.
    okidacOn = false;
  }
  mech::showSprite(cauraObj.get(), false);
  mech::showSprite(metakCev.get(), false);
  mech::emit(caseOut_.get(), 1);
  mech::shotFeedback();
}

eng::Routine ControlVexa::shakeWait() {
  mech::showSprite(cauraObj.get(), true);
  co_await eng::Seconds(0.065);
  mech::tiltTo<shakeRotateVexa>(5, 0.4f);
  restart(shake_.get(), "shake");
  co_await eng::Seconds(0.08);
  mech::tiltTo<shakeRotateVexa>(0, 0.2f);
}

eng::Routine ControlVexa::shell() {
  mech::setPitch(shellFall_.get(), slowMotion() ? 0.5f : 1.f);
  co_await eng::Seconds(1.2);
  play(shellFall_.get());
}

// One shot every `rafalFloat` while the finger stays down and rounds last.
eng::Routine ControlVexa::rafalControl() {
  // Checked again after each wait, so a touch end, the last round or an emptied chamber ends the
  // burst before another shot.
  while (rafalBool && brojmetkova >= 1 && !firstRecoil) {
    okidacOn = true;
    recoil();
    co_await eng::Seconds(rafalFloat);
  }
}

// ---- the selector ----

void ControlVexa::kocnicaMode() {
  play(lockAudio_.get());
  auto safe = [&] {
    swtichKocnica = 1;
    restart(kocnicaA_.get(), "kocnica");
    kocnicaOn = true;
    rafalBo = rafalBool = false;
  };
  // With rafal the presses go 1, 2, 3, 1; without it 1, 2, 1. Any other value falls back to safe.
  switch (swtichKocnica) {
    case 1:
      swtichKocnica = 2;
      restart(kocnicaA_.get(), "kocnicaOff");
      kocnicaOn = rafalBo = false;
      break;
    case 2:
      if (rafal) {
        swtichKocnica = 3;
        restart(kocnicaA_.get(), "kocnicaRep");
        kocnicaOn = false;
        rafalBo = rafalBool = true;
      } else {
        safe();
      }
      break;
    default:
      safe();
      break;
  }
}

// ---- the slide by hand ----

void ControlVexa::ReloadBack() {
  // Stops the slide handle from holding its own position while the button works the slide;
  // ReloadFwd() hands it back.
  gizmoVexa::DragIsOff = true;
  restart(repetirA_.get(), "start");
  repetirReflection();
}

void ControlVexa::ReloadFwd() { gizmoVexa::DragIsOff = false; }

// Pulled back: a chambered round is thrown out and the hammer cocked; the
// slide closes, chambering, at the next touch end.
void ControlVexa::repetirReflection() {
  // Has to precede the clearing of firstRecoil. With 15 rounds and an empty chamber the first pull
  // throws nothing out and leaves 15; the next one throws a round out and leaves 14.
  if (!firstRecoil && brojmetkova >= 1) throwOutChambered();
  okidacOn = false;
  repetirOn = true;
  firstRecoil = false;
  rep = true;
  mech::tiltTo<shakeRotateVexa>(3, 0.3f);
  btrigOn = true;
  play(hammerAudio_.get());
  restart(backtrigA_.get(), "backtriger");
}

void ControlVexa::repetirReflectionDOWN() {
  if (!firstRecoil) mech::showSprite(metakCev.get(), true);
}

eng::Routine ControlVexa::recoilWait() {
  // A slide already back, as after the last round, skips the opening and is only closed. From the
  // front it opens, throwing out a chambered round, and closes 0.1 s later.
  if (!repetirOn) {
    mech::showSprite(cauraObj.get(), false);
    play(slideStartAudio_.get());
    okidacOn = false;
    recoil();
    co_await eng::Seconds(0.1);
  }
  recoil();
  play(slideStopAudio_.get());
}

// ---- the magazine ----

eng::Routine ControlVexa::dugmeS() {
  // Flipped first, so from here on it tells which press this is: true for taking the magazine out,
  // false for putting one in. Both run the steps down to reklamaStart().
  dugmeOn = !dugmeOn;
  mech::tiltTo<shakeRotateVexa>(-1, 0.08f);
  mech::showSprite(cauraObj.get(), false);
  play(clipAudio_.get());
  auto* button = dugme ? dugme->GetComponent<eng::SpriteRenderer>() : nullptr;
  if (button) button->setColor(eng::colors::gray);
  restart(sarzerA_.get(), "sarzer");
  // Out, the magazine leaves a chambered round; nothing with the slide back.
  if (brojmetkova <= 0 || repetirOn || firstRecoil) {
    firstRecoil = true;
    brojmetkova = 0;
    mech::showSprite(metakCev.get(), false);
  } else {
    brojmetkova = 1;
  }
  reklamaStart();
  if (dugmeOn) co_return;

  mech::showSprite(cauraObj.get(), false);
  mech::setPitch(clipAudio_.get(), 1.2f);
  play(clipAudio_.get());
  // Adds to what the chamber kept: 9 rounds drop to 1 when the magazine goes out, and a magazine
  // of 15 then makes 16. With an empty chamber the sum is 15.
  brojmetkova += BulletNum;
  if (button) button->setColor(eng::colors::white);
  restart(sarzerA_.get(), "sarzerStop");
  co_await eng::Seconds(0.28);
  mech::showSprite(metakCev.get(), true);
  mech::tiltTo<shakeRotateVexa>(0, 0.08f);
}

// Every fourth magazine press that follows shooting asks for an interstitial.
void ControlVexa::reklamaStart() {
  // A press with no shot since the last counted one leaves the count as it is, so working the
  // magazine idly does not bring the interstitial nearer.
  if (bulletfired != reklamaRate) {
    ++reklamaCount;
    reklamaRate = bulletfired;
  }
  // The count starts at 1, so four counted presses take it to 5, and the reset to 1 makes the next
  // round four again.
  if (reklamaCount < 5) return;
  reklamaCount = 1;
  main_init::SarzerReklama();
}
