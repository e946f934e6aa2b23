// The belt-fed machine gun's trigger, as machine-gun sets A and B share it
// (`gatlingtrigger`, `mg_gatlingtrigger`), on the HeldTrigger design: the
// shot with its sound, flash, smoke, recoil, cases and belt links; the feed
// piece "clipGO" jerked at each shot; the belt of up to 50 rounds hanging
// from the gun ("MetakR1" next to the feed .. "MetakR50") kept in step with
// the count; and after the last round the empty belt box dropped, the barrel
// smoked and the handle un-charged, the belt drawn full again 0.75 s later.
//
// Besides HeldTrigger's hooks the class gives:
//   void shotSound()           the shot's sound
//   void counted()             what else a shot counts
//   Recoil recoilClip()        its model's recoil
//   void shellSound()          the falling cases after the shot
//   void lastRoundOut()        what else the last round does (the barrel smoke)
//   static bool& beltIn()      its belt box's flag
//   static void uncharge()     clears its handles' chamber flags
//   void smoked()              what else the smoke sound does (may be empty)
#pragma once

#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/particles.h"
#include "weapon_kit/held_trigger.h"

namespace mech {

inline constexpr int kBeltRounds = 50;

// The belt display after a round: while the count is 1 to 49 the sprite
// past it is hidden; a count of 0 or of 50 and more changes nothing. No
// sprite is ever shown again by this rule, so a belt shortens from its far
// end one sprite a round.
inline int beltSpriteToHide(int count) { return count >= 1 && count < kBeltRounds ? count + 1 : 0; }

template <class Self, class Counter>
class BeltTrigger : public HeldTrigger<Self, Counter> {
  using Base = HeldTrigger<Self, Counter>;

 public:
  using Base::P;

  // ---- set on the template ----
  bool shortRed = false;      // a short belt: sprites 14 to 23 are never drawn
  bool noReload = false;      // the last round leaves the handle charged
  bool doubleBarrel = false;  // each shot sends the tap-worked bolt's fast return stroke
  std::shared_ptr<eng::AudioClip> SmokedBarrel;

  // ---- steps and operations ----
  void Update() override {
    if (int k = beltSpriteToHide(Base::count())) showBelt(k, k, false);
  }
  // A belt was taken out: drawn full again 0.75 s later.
  void RedDelay() { this->StartRoutine("ShowRed", ShowRed()); }
  void redenikOn() {
    showBelt(1, 13, true);
    if (!shortRed) showBelt(14, 23, true);
    showBelt(24, kBeltRounds, true);
  }
  void redenikOff() { showBelt(1, kBeltRounds, false); }
  void shortRON() { showBelt(13, 23, true); }
  void shortROFF() { showBelt(13, 23, false); }
  void smokeAnim1() { emit(smokeEff1_.get(), 1); }

  void OnEnable() override {
    Base::OnEnable();
    for (size_t k = 0; k < belt_.size(); ++k) belt_[k] = this->look_.object("MetakR" + std::to_string(k + 1));
    cauraEff_ = this->look_.template component<eng::ParticleSystem>("Caure");
    smokeEff_ = this->look_.template component<eng::ParticleSystem>("Smoke");
    smokeEff1_ = this->look_.template component<eng::ParticleSystem>("Smoke1");
    beltLinks_ = this->look_.template component<eng::ParticleSystem>("Links");
    clipHold_ = this->look_.object("clipGO");
  }
  void Start() override {
    Base::Start();
    shortROFF();
    redenikOn();
  }

  // What the belt box sends to "trigger" when a belt is taken out.
  static constexpr std::string_view kRedraw = "RedDelay";
  // What the tap-worked bolt on "rel_button" answers to each shot of a
  // `doubleBarrel` gun; a gun with the dragged handle there sends nothing,
  // so nothing is declared for the check.
  static constexpr std::string_view kFastReturn = "rel_part_fwdS";

  // A shot: the conditions are the class's mayFire().
  void shot() {
    const int before = Base::count();
    this->self().shotSound();
    emit(smokeEff_.get(), 2);
    ++P;
    this->self().counted();
    this->recoil(this->self().recoilClip(), true);
    this->playAtMuzzle("eff_pucaj");
    shotFeedback();
    this->self().shellSound();
    this->StartRoutine("WaitShells", WaitShells());
    this->StartRoutine("WaitAnim", WaitAnim());
    if (before == 1) {
      showBelt(1, 1, false);
      playState(this->look_.template component<eng::Animator>("clip"), "clip_down");
      Self::beltIn() = false;
      this->self().lastRoundOut();
      this->StartRoutine("ShowRed", ShowRed());
    }
    if (before <= 1 && !noReload) Self::uncharge();
    if (eng::Object* feed = this->look_.object(clipHold_, "clipGO")) feed->setLocalPosition(kFeedJerk);
    this->decrement();
  }
  void smoked() {}

  static eng::OpTable MakeOps() {
    return {{"OnTouchOver", &BeltTrigger::OnTouchOver},
            {"OnTouchUp", &BeltTrigger::OnTouchUp},
            {"Pucaj", &BeltTrigger::Pucaj},
            {kRedraw, &BeltTrigger::RedDelay},
            {"trigger_back", &BeltTrigger::trigger_back},
            {"trigger_fwd", &BeltTrigger::trigger_fwd},
            {"smokeAnim1", &BeltTrigger::smokeAnim1},
            {"shortRON", &BeltTrigger::shortRON},
            {"shortROFF", &BeltTrigger::shortROFF},
            {"redenikOn", &BeltTrigger::redenikOn},
            {"redenikOff", &BeltTrigger::redenikOff}};
  }

 protected:
  // The barrel smokes: its sound a second later, its smoke at once.
  void smokeBarrel() {
    this->StartRoutine("SmokeSound", SmokeSound());
    this->playAtMuzzle("smoke");
  }

 private:
  static constexpr glm::vec3 kFeedJerk{-0.074f, 0.03f, 0};

  void showBelt(int from, int to, bool on) {
    for (int k = from; k <= to; ++k) showSprite(belt_[static_cast<size_t>(k - 1)].get(), on);
  }
  eng::Routine WaitShells() {
    co_await eng::Seconds(0.003);
    emit(cauraEff_.get(), 1);
    emit(beltLinks_.get(), 1);
  }
  eng::Routine WaitAnim() {
    co_await eng::Seconds(0.055);
    if (eng::Object* feed = clipHold_.get()) feed->setLocalPosition(glm::vec3(0));
    if (doubleBarrel) eng::SendMessage(this->look_.object("rel_button"), kFastReturn);
  }
  eng::Routine ShowRed() {
    co_await eng::Seconds(0.75);
    redenikOn();
  }
  eng::Routine SmokeSound() {
    co_await eng::Seconds(1);
    oneShot(this->sound(), SmokedBarrel);
    this->self().smoked();
  }

  std::array<eng::Ref<eng::Object>, kBeltRounds> belt_;
  eng::Ref<eng::ParticleSystem> cauraEff_, smokeEff_, smokeEff1_, beltLinks_;
  eng::Ref<eng::Object> clipHold_;
};

}  // namespace mech
