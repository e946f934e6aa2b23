// The dragged charging handle of the machine guns (`gizmo_MG` of set A,
// `mg_gizmo` of set B): pulled back along its local x from its rest
// `XlockMin` past its rear limit `XlockMax` (negative) and let go, it arms
// the gun with rounds in it (`reloaded`) and the forward stroke or the
// release charges it (`OnceReloaded`, which the set's trigger needs). On a
// belt gun (`gatling`) a pull of a charged gun throws the chambered live
// round out. The zones along the travel are quotients of `XlockMax`; the
// stroke level of the pull sets the volume of the forward sound; each step
// writes a target and a rate into the set's tilt.
//
// The class gives, as hooks:
//   static int count(), void decrement()   its set's round count
//   bool mayCharge()                       what else charging needs
//   void grab(), void letGo()              what the touch does to the animators
//   eng::AudioSource* findSound()          the strokes' sound source
// and a trait, the delay from a throw-out to the round's falling sound.
// Each class keeps its own process-wide flags.
#pragma once

#include <algorithm>
#include <memory>

#include <glm/glm.hpp>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "weapon_kit/part_kit.h"
#include "weapon_kit/seen_rounds.h"
#include "weapon_kit/tilt.h"

namespace mech {

struct HandleTraits {
  double roundFalls;  // seconds from a throw-out to the round's falling sound
};

template <class Self, class Tilt, HandleTraits traits>
class ChargingHandle : public eng::Component {
 public:
  // ---- process-wide ----
  static inline bool isOn = false;          // armed: the next pull past the rear limit counts
  static inline bool reloaded = false;      // back with rounds: the forward stroke charges
  static inline bool OnceReloaded = false;  // charged: the trigger may fire
  static inline bool prstDole = false;      // a finger is on the handle

  // ---- set on the template ----
  bool gatling = false;  // a belt gun: a charged pull throws the chambered round out
  float XlockMin = 0;
  float XlockMax = -0.6f;
  bool Transp = false;             // the last four rounds seen through the box
  eng::Ref<eng::Object> metakCev;  // the chambered round's sprite
  std::shared_ptr<eng::AudioClip> Gun_Reload_Back, Gun_Reload_Fwd, Bull_Fall;

  // ---- state ----
  glm::vec3 screenPoint{0.f}, offset{0.f};
  float lockedYPosition = 0;  // only the finger's x counts
  bool L1 = true, L2 = false, L3 = false;
  float Skala = 1;  // what the drag is divided by

  void OnTouchDown() {
    tiltTo<Tilt>(0.25f, 0.05f);
    L2 = true;
    isOn = true;
    prstDole = true;
    self().grab();
    lockedYPosition = 0;
    grabAlongX(look_, gameObject(), lockedYPosition, screenPoint, offset);
  }

  void OnTouchDrag() {
    prstDole = true;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    gameObject().setLocalPosition((fingerAlongX(*cam, lockedYPosition, screenPoint) + offset) / Skala);
    const double px = x(), M = XlockMax, N = XlockMin;
    if (M / 2.61 < px && px < N - 0.1) {
      isOn = false;
      level(2);
    }
    if (M / 2.61 <= px && px < XlockMax / 3.f) {
      isOn = false;
      tiltTo<Tilt>(0.52f, 0.016f);
    }
    if (M / 1.3 <= px && px <= M / 1.6) {
      isOn = true;
      level(3);
      tiltTo<Tilt>(0.88f, 0.016f);
    }
    if (isOn && px < M) rearLimit();
    if (px > N) forwardLimit();
  }

  void OnTouchUp() {
    const float px = x();
    if (px < XlockMin - 0.1f) isOn = false;
    prstDole = false;
    self().letGo();
    if (count() > 0 && reloaded && self().mayCharge()) {
      OnceReloaded = true;
      reloaded = false;
    }
    if (px < XlockMax) {
      tiltTo<Tilt>(0, 0.03f);
      if (eng::Animator* a = repetA_.get()) {
        a->setSpeed(1);
        a->play("rel_part_fwd");
      }
    }
    if (!isOn) forwardSound();
    tiltTo<Tilt>(0, 0.055f);
  }

  void Update() override {
    const double px = x(), M = XlockMax, N = XlockMin;
    if (M / 2.61 < px && px < N - 0.05 && isOn) {
      level(2);
      isOn = false;
    }
    if (M < px && px < M / 1.28 && !isOn) {
      level(3);
      isOn = true;
    }
    // Held between its limits, also while dragged: the zones above are
    // only met on a travel between them.
    gameObject().setLocalPosition({std::clamp(x(), XlockMax, XlockMin), 0, 0});
    if (count() == 0 && spriteShown(metakCev.get())) showSprite(metakCev.get(), false);
  }

  void OnEnable() override {
    metakEff_ = look_.template component<eng::ParticleSystem>("Meci");
    repetA_ = look_.template component<eng::Animator>("rel_button");
  }
  void Start() override {
    reloaded = OnceReloaded = prstDole = false;
    level(1);
    showSprite(metakCev.get(), false);
    if (Transp) seen_.find(look_);
    aud_ = self().findSound();
    setPitch(aud_.get(), 1.1f);
  }
  // A weapon left while a finger is on the handle must not keep the next trigger from firing.
  void OnDisable() override { prstDole = false; }
  void OnDestroy() override { prstDole = false; }

 protected:
  float x() const { return gameObject().localPosition().x; }
  static int count() { return Self::count(); }
  void showChambered(bool on) { showSprite(metakCev.get(), on); }
  // The stroke level 1, 2 or 3 alone.
  void level(int l) {
    L1 = l == 1;
    L2 = l == 2;
    L3 = l == 3;
  }
  // The back stroke's sound, as at the rear limit.
  void backSound() {
    setVolume(aud_.get(), 0.7f);
    oneShot(aud_.get(), Gun_Reload_Back);
  }
  void forwardSound() {
    if (L2)
      setVolume(aud_.get(), 0.2f);
    else if (L3)
      setVolume(aud_.get(), 0.45f);
    else if (L1)
      setVolume(aud_.get(), 0.7f);
    oneShot(aud_.get(), Gun_Reload_Fwd);
  }
  // The chambered live round of a charged belt gun thrown out; the same
  // stroke chambers the next one, so the gun stays charged.
  void throwOutIfCharged() {
    if (count() <= 0 || !OnceReloaded || !gatling) return;
    StartRoutine("WaitCaure", WaitCaure());
    StartRoutine("Bullets_Fall", Bullets_Fall());
    self().decrement();
  }
  Self& self() { return static_cast<Self&>(*this); }

  Lookups look_{this};
  eng::Ref<eng::Animator> repetA_;
  eng::Ref<eng::AudioSource> aud_;

 private:
  void rearLimit() {
    level(1);
    backSound();
    isOn = false;
    tiltTo<Tilt>(1.1f, 0.03f);
    if (count() > 0 && !reloaded) {
      reloaded = true;
      showChambered(true);
    } else {
      showChambered(false);
    }
    if (Transp) seen_.hideFor(count());
    throwOutIfCharged();
  }
  void forwardLimit() {
    tiltTo<Tilt>(0, 0.03f);
    level(3);
    if (!isOn) {
      setVolume(aud_.get(), 0.45f);
      oneShot(aud_.get(), Gun_Reload_Fwd);
    }
    isOn = true;
    if (count() > 0 && reloaded && self().mayCharge()) OnceReloaded = true;
  }
  eng::Routine WaitCaure() {
    co_await eng::Seconds(0.01);
    emit(metakEff_.get(), 1);
    showChambered(false);
    if (count() == 0) reloaded = OnceReloaded = false;
    co_await eng::Seconds(0.05);
    if (count() > 0) showChambered(true);
  }
  eng::Routine Bullets_Fall() {
    co_await eng::Seconds(traits.roundFalls);
    setVolume(aud_.get(), 0.5f);
    oneShot(aud_.get(), Bull_Fall);
  }

  eng::Ref<eng::ParticleSystem> metakEff_;
  SeenRounds seen_;
};

}  // namespace mech
