/*
 * Toggles the silencer on a tap, with sil_anim_on as a lock that drops further taps until a timed
 * routine clears it. The on flag flips when the turn starts, not when it ends.
 */
#include "weapon_sets/as/as_silencer.h"

#include "engine/animation.h"

namespace {

constexpr double kScrewOn = 1.15;   // the rifle waits, then the sound
constexpr double kOffSound = 0.35;  // the sound of screwing off
constexpr double kScrewOff = 2.5;   // the rifle waits
constexpr float kTurnSpeed = 1.5f;

}  // namespace

void as_silencer::OnTouchUp() {
  if (sil_anim_on) return;
  sil_anim_on = true;
  if (!silencer_on) {
    silencer_on = true;
    StartRoutine("Silencer", Silencer());
    turn(0, kTurnSpeed);
  } else {
    silencer_on = false;
    // Starts at the clip's end and runs it backwards.
    turn(1, -kTurnSpeed);
    // Both routines count from the same tap: the sound comes at 0.35 s and the lock lifts at 2.5
    // s, not 2.85.
    StartRoutine("Wait", Wait());
    StartRoutine("Silencer2", Silencer2());
  }
}

void as_silencer::turn(double from, float speed) {
  mech::playClip(look_.component<eng::Animation>(kObject), "sil", from, speed, true);
}

void as_silencer::sound(const std::shared_ptr<eng::AudioClip>& clip) {
  mech::oneShot(look_.component<eng::AudioSource>(kObject), clip);
}

eng::Routine as_silencer::Silencer() {
  co_await eng::Seconds(kScrewOn);
  sil_anim_on = false;
  sound(silencer);
}

eng::Routine as_silencer::Wait() {
  co_await eng::Seconds(kOffSound);
  sound(silencer_reverse);
}

eng::Routine as_silencer::Silencer2() {
  co_await eng::Seconds(kScrewOff);
  sil_anim_on = false;
}
