// The machine guns of machine-gun sets A and B. Capacities, fire rates and
// handle limits of every model are in this one table.
#include <array>

#include "content/weapons/machine_gun_kit.h"

namespace content::weapons {

namespace {

// clang-format off
const std::array<MachineGunModel, 6> kMachineGuns{{
    // Catalogue row 1: a belt gun of set A without a safety, on 250-round belts.
    {.name = "ColtM1895", .row = 1, .set = MgSet::A, .capacity = 250, .fireRate = 0.13f, .safetyOff = true},
    // Catalogue row 26: a belt gun of set A with a safety, on 100-round belts.
    {.name = "MachineGunM84", .row = 26, .set = MgSet::A, .model = MgModel::MG4, .capacity = 100,
     .fireRate = 0.09f},
    // Catalogue row 6: a water-cooled belt gun of set B, its safety off.
    {.name = "MG8", .row = 6, .set = MgSet::B, .model = MgModel::MG8, .capacity = 100, .fireRate = 0.13f,
     .safetyOff = true, .waterJacket = true},
    // Catalogue row 3: a set-B gun on a 30-round box on top, with a safety and
    // a three-position selector.
    {.name = "Type99", .row = 3, .set = MgSet::B, .feed = MgFeed::Box, .capacity = 30, .fireRate = 0.1f,
     .selector = true},
    // A set-B belt gun worked by a tap-operated bolt that each shot cycles,
    // on a short 40-round belt.
    {.name = "TapBoltBelt", .set = MgSet::B, .capacity = 40, .safetyOff = true, .tapBolt = true,
     .doubleBarrel = true, .shortBelt = true},
    // A set-B box gun whose see-through box shows its last rounds.
    {.name = "SeeThroughBox", .set = MgSet::B, .feed = MgFeed::Box, .model = MgModel::MG12, .capacity = 30,
     .transparent = true},
}};
// clang-format on

}  // namespace

const MachineGunModel* machineGunModelOfRow(int row) {
  for (const MachineGunModel& m : kMachineGuns)
    if (m.row == row) return &m;
  return nullptr;
}

void registerMachineGuns(eng::Engine& e) {
  for (const MachineGunModel& m : kMachineGuns)
    e.registerTemplate(machineGunPath(m), [m] { return buildMachineGun(m); });
}

}  // namespace content::weapons
