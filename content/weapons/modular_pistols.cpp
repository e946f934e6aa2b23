// The pistols of the modular part set. Capacities, fire rates and handle
// limits of every model are in this one table.
#include <array>

#include "content/weapons/modular_kit.h"
#include "mechanism/main/mguntrigger.h"

namespace content::weapons {

namespace {

// clang-format off
const std::array<ModularModel, 3> kPistols{{
    // A hammer pistol with double action and a slide stop, on a two-position safety.
    {.name = "HammerPistol", .frame = Frame::Pistol,
     .trigger = [](mguntrigger& t) { t.Pistol = t.BoltBack = t.Oroz = t.doubleAction = t.slideRelease = true; },
     .fireRate = 0.15f, .capacity = 15, .xlockMax = -0.5f, .pistolSlide = true,
     .lever = Lever::TwoPositions, .hammer = true, .slideStop = true},
    // Catalogue row 15: no safety, no visible hammer, one shot a pull.
    {.name = "TaureanCruser", .row = 15, .frame = Frame::Pistol,
     .trigger = [](mguntrigger& t) { t.Pistol = t.BoltBack = t.OrozFree = t.lockFree = t.Pojedinacna = true; },
     .fireRate = 0.15f, .capacity = 12, .xlockMax = -0.5f, .pistolSlide = true},
    // Catalogue row 23: as row 15, with its own recoil and a slide stop.
    {.name = "PistolEZ9", .row = 23, .frame = Frame::Pistol,
     .trigger = [](mguntrigger& t) {
       t.EZ9 = t.Pistol = t.BoltBack = t.OrozFree = t.lockFree = t.Pojedinacna = t.slideRelease = true;
     },
     .fireRate = 0.15f, .capacity = 15, .xlockMax = -0.5f, .pistolSlide = true, .slideStop = true},
}};
// clang-format on

}  // namespace

void registerModularPistols(eng::Engine& e) { registerModular(e, kPistols); }

const ModularModel* modularPistolOfRow(int row) { return modelOfRow(kPistols, row); }

}  // namespace content::weapons
