// Builds the launchers of the per-weapon control sets: the rocket launcher
// (set bz) with its second camera on the explosion far away, the M16's
// grenade launcher under the rifle's barrel, and the templates of the
// rocket and the grenade that lie beside them ("Ammo/bz_011_bulletB",
// "Ammo/m16_016_grenade").
#pragma once

#include <string>

#include "engine/engine.h"

class _toolScript;

namespace content::weapons {

// The rocket launcher, its root named `name` (the set's prefix when empty).
eng::Object* buildRocketRow(int row, const std::string& name);
// The grenade launcher's parts on an M16 built by the control sets' frame,
// bound to tool buttons 5 (the grenade), 6 (its trigger) and 7 (its breech).
void buildGrenadeLauncher(eng::Object* root, _toolScript& tools);
void registerLaunchers(eng::Engine& e);

}  // namespace content::weapons
