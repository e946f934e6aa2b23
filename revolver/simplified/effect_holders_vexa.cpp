/*
 * Plays the flashes and the kick of a shot, both triggered by the controller's static fireend. The
 * shake only reads the flag and the flash clears it, so the shake has to be stepped first or it
 * would miss the shot.
 */
#include "revolver/simplified/effect_holders_vexa.h"

#include "revolver/simplified/guncontrol_vexa.h"
#include "weapon_kit/part_kit.h"

namespace {

// The flashes from the shot: the small one, the holder's own, the large one,
// then the smoke.
constexpr double kSmallFlash = 0.02, kOwnFlash = 0.03, kLargeFlash = 0.03, kSmoke = 0.04;
constexpr double kShaken = 0.2;

}  // namespace

void gunflashVexa::Update() {
  if (!guncontrolVexa::fireend) return;
  StartRoutine("firespritewait", firespritewait());
  // Cleared in the frame it is seen, so one shot starts one sequence.
  guncontrolVexa::fireend = false;
}

// From the shot, flash2 shows until 0.02 s, the holder's own sprite from 0.05 to 0.08 s and flash1
// from 0.08 to 0.12 s, when the smoke starts.
eng::Routine gunflashVexa::firespritewait() {
  mech::showSprite(flash2.get(), true);
  co_await eng::Seconds(kSmallFlash);
  mech::showSprite(flash2.get(), false);
  co_await eng::Seconds(kOwnFlash);
  mech::showSprite(&gameObject(), true);
  co_await eng::Seconds(kLargeFlash);
  mech::showSprite(&gameObject(), false);
  mech::showSprite(flash1.get(), true);
  co_await eng::Seconds(kSmoke);
  mech::showSprite(flash1.get(), false);
  mech::playState(anime.get(), "smokestart");
}

void gunshakeVexa::Update() {
  if (!guncontrolVexa::fireend) return;
  mech::playState(animeshake.get(), "gunshake");
  StartRoutine("gunshakewait", gunshakewait());
}

eng::Routine gunshakeVexa::gunshakewait() {
  co_await eng::Seconds(kShaken);
  mech::playState(animeshake.get(), "iddlegun");
}
