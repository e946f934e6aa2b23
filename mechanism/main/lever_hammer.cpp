/*
 * Answers the levers' questions about the hammer and lowers it when a safety goes on.
 */
#include "mechanism/main/lever_hammer.h"

#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/oroz_s.h"

bool LeverHammer::m1911() {
  auto* t = mech::quiet<mguntrigger>("trigger");
  return t && t->M1911;
}

std::vector<eng::MessageUse> LeverHammer::sends() {
  return {{"Oroz", orozS::kFwdSlow}, {"trigger", mguntrigger::kHalfRelease}};
}

bool LeverHammer::holdsLever() { return m1911() && !orozS::cocked; }

void LeverHammer::lowerForSafety(mech::Lookups& look) {
  auto* t = mech::quiet<mguntrigger>("trigger");
  if (!t || t->M1911 || !t->Oroz || !orozS::cocked) return;
  eng::SendMessage(look.object("Oroz"), orozS::kFwdSlow);
  eng::SendMessage(look.object("trigger"), mguntrigger::kHalfRelease);
  // Cleared by hand, because orozFwdSlow only plays the move and its sound; left set, the trigger
  // could still fire.
  orozS::cocked = false;
}
