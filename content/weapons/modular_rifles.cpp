// The rifles and bolt-action rifles of the modular part set. Capacities,
// fire rates and handle limits of every model are in this one table.
#include <array>

#include "content/weapons/modular_kit.h"
#include "mechanism/main/mguntrigger.h"

namespace content::weapons {

namespace {

// clang-format off
const std::array<ModularModel, 6> kRifles{{
    // A hammerless rifle with a three-position selector that works the dust
    // cover, and a see-through 30-round magazine.
    {.name = "TransparentRifle", .frame = Frame::Rifle,
     .trigger = [](mguntrigger& t) { t.m16 = t.BoltBack = t.OrozFree = t.Transp = true; },
     .fireRate = 0.12f, .capacity = 30, .xlockMax = -0.6f,
     .lever = Lever::ThreePositions, .leverOpensCover = true, .dustCover = true, .transparent = true,
     .magazineNeedsPush = true},
    // A bolt-action rifle without a safety, one shot per pull.
    {.name = "BoltSniper", .frame = Frame::Rifle,
     .trigger = [](mguntrigger& t) { t.M07 = t.OrozFree = t.lockFree = t.Pojedinacna = true; },
     .fireRate = 0.12f, .capacity = 5, .xlockMax = -0.6f, .boltAction = true},
    // A rifle whose handle stays where it is let go.
    {.name = "StayHandleRifle", .frame = Frame::Rifle,
     .trigger = [](mguntrigger& t) { t.LWRC = t.BoltBack = t.OrozFree = t.lockFree = t.Pojedinacna = true; },
     .fireRate = 0.12f, .capacity = 30, .xlockMax = -0.6f, .staysWhereReleased = true},
    // Catalogue row 24: three-position selector with the dust cover, the
    // silencer and the folding stock.
    {.name = "M05N1", .row = 24, .frame = Frame::Rifle,
     .trigger = [](mguntrigger& t) { t.M05 = t.BoltBack = t.OrozFree = true; },
     .fireRate = 0.12f, .capacity = 30, .xlockMax = -0.6f,
     .lever = Lever::ThreePositions, .leverOpensCover = true, .dustCover = true, .silencer = true, .stock = true},
    // Catalogue row 25: bolt action, no safety.
    {.name = "SniperM07", .row = 25, .frame = Frame::Rifle,
     .trigger = [](mguntrigger& t) { t.M07 = t.OrozFree = t.lockFree = t.Pojedinacna = true; },
     .fireRate = 0.12f, .capacity = 5, .xlockMax = -0.6f, .boltAction = true},
    // Catalogue row 27: a two-position safety that also blocks the handle.
    {.name = "PAPPS", .row = 27, .frame = Frame::Rifle,
     .trigger = [](mguntrigger& t) { t.pap = t.BoltBack = t.OrozFree = true; },
     .fireRate = 0.12f, .capacity = 10, .xlockMax = -0.6f, .papPs = true, .lever = Lever::TwoPositions},
}};
// clang-format on

}  // namespace

void registerModularRifles(eng::Engine& e) { registerModular(e, kRifles); }

const ModularModel* modularRifleOfRow(int row) { return modelOfRow(kRifles, row); }

}  // namespace content::weapons
