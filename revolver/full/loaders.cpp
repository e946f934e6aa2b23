/*
 * Ties both tap loaders to the latch flag of lockSC, and starts the weapon's delayed tilt when a
 * moon clip begins to go in.
 */
#include "revolver/full/loaders.h"

#include <string>

#include "revolver/full/lock_sc.h"

namespace {

constexpr double kTiltAfter = 1;  // from the tap

}  // namespace

bool metakload::latchOpen() { return lockSC::locktrig; }
bool moon::latchOpen() { return lockSC::locktrig; }

eng::OpTable moon::MakeOps() { return {{"OnTouchDown", &moon::OnTouchDown}, {"vibrate2", &moon::vibrate2}}; }

void moon::started() {
  StartRoutine("Shake", revolver::tiltAsItGoesIn(kTiltAfter));
  eng::Log::info(std::to_string(guncontrol::metakint));
}

void moon::vibrate2() { eng::Log::info("vib2"); }
