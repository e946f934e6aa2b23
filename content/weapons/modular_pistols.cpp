// The pistols of the modular part set. Capacities, fire rates and handle
// limits of every model are in this one table.
#include <array>

#include "content/weapons/modular_kit.h"
#include "mechanism/mguntrigger.h"

namespace content::weapons {

namespace {

// clang-format off
const std::array<ModularModel, 1> kPistols{{
    // A hammer pistol with double action and a slide stop, on a two-position safety.
    {.name = "HammerPistol", .frame = Frame::Pistol,
     .trigger = [](mguntrigger& t) { t.Pistol = t.BoltBack = t.Oroz = t.doubleAction = t.slideRelease = true; },
     .fireRate = 0.15f, .capacity = 15, .xlockMax = -0.5f, .pistolSlide = true,
     .lever = Lever::TwoPositions, .hammer = true, .slideStop = true},
}};
// clang-format on

}  // namespace

void registerModularPistols(eng::Engine& e) {
  for (const ModularModel& m : kPistols) registerModular(e, m);
}

}  // namespace content::weapons
