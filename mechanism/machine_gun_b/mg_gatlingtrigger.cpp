/*
 * Supplies the hooks BeltTrigger calls for the belt-fed gun: what keeps it from firing, its fire
 * mode, its recoil clip and what follows the last round. Apart from its shot counts it reads
 * static flags of the box, both handles and both selectors, so a change to any of them counts at
 * the next check without a call to this class.
 */
#include "mechanism/machine_gun_b/mg_gatlingtrigger.h"

#include "mechanism/machine_gun_b/mg_clip_script.h"
#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "mechanism/machine_gun_b/reload_script.h"
#include "mechanism/machine_gun_b/set_b_levers.h"
#include "mechanism/machine_gun_b/set_b_triggers.h"
#include "weapon_kit/feed.h"

namespace {

bool charged() { return mg_gizmo::OnceReloaded || reload_script::OnceReloaded; }

}  // namespace

void mg_gatlingtrigger::Start() {
  BeltTrigger::Start();
  bulFired = 0;
  set_b::resetShotCounts();
}

bool mg_gatlingtrigger::fingerOnAPart() { return set_b::fingerOnAPart(); }

std::array<bool, 4> mg_gatlingtrigger::unmetConditions() const {
  return {!charged(), !mg_clip_script::clip, count() == 0, mg_swipeHoriz::locked || kalasLock::locked};
}

mech::FireMode mg_gatlingtrigger::fireMode() const { return set_b::fireMode(false); }

bool mg_gatlingtrigger::mayFire() const { return charged() && count() >= 1 && !mg_swipeHoriz::locked; }

mech::Recoil mg_gatlingtrigger::recoilClip() const {
  if (MG5) return {"mg5recoil", 1};
  if (MG8) return {"mg8recoil", 1};
  return {"recoil", 1};
}

void mg_gatlingtrigger::lastRoundOut() {
  StartRoutine("PozReklamu", PozReklamu());
  // With belts of 100, a gun emptied after 150 shots does not smoke and goes on counting.
  if (bulFired >= 2 * mg_bulletsNo::max_bullets) smokeBarrel();
}

// P is cleared only when the interstitial is due, so shots from several belts add up.
eng::Routine mg_gatlingtrigger::PozReklamu() {
  co_await eng::Seconds(0.74);
  if (!mech::interstitialDue(P, mg_bulletsNo::max_bullets)) co_return;
  main_init::SarzerReklama();
  P = 0;
}

bool& mg_gatlingtrigger::beltIn() { return mg_clip_script::clip; }

// Either flag alone counts as charged, so both are cleared.
void mg_gatlingtrigger::uncharge() { mg_gizmo::OnceReloaded = reload_script::OnceReloaded = false; }
