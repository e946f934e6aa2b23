/*
 * Gathers the static flags of the set's parts into the answers both triggers share, so that the
 * two cannot disagree about a finger on a part or the fire mode.
 */
#include "mechanism/machine_gun_b/set_b_triggers.h"

#include "mechanism/machine_gun_b/mg_clip_script.h"
#include "mechanism/machine_gun_b/mg_gatlingtrigger.h"
#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "mechanism/machine_gun_b/mg_mguntrigger.h"
#include "mechanism/machine_gun_b/reload_script.h"
#include "mechanism/machine_gun_b/set_b_levers.h"
#include "mechanism/machine_gun_b/set_b_utilities.h"

namespace set_b {

bool fingerOnAPart() {
  return mg_gizmo::prstDole || reload_script::prstDole || mg_clip_script::prstDole || kalasLock::prstDole ||
         _drag::pDole || mg_swipeHoriz::prstDole;
}

mech::FireMode fireMode(bool lockFree) {
  // Tested first because the safety's `auto_` can be true at the same time; semi-automatic then
  // wins over it and over `lockFree`.
  if (kalasLock::semi) return mech::FireMode::Single;
  if (mg_swipeHoriz::auto_ || kalasLock::auto_ || lockFree) return mech::FireMode::Automatic;
  return mech::FireMode::None;
}

void resetShotCounts() { mg_gatlingtrigger::P = mg_mguntrigger::P = 0; }

}  // namespace set_b
