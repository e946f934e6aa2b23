// Which template each catalogue row shows. A row's entry names its builder;
// until a row's mechanism is built, its builder is the stand-in.
#include <array>

#include "content/weapons/control_sets.h"
#include "content/weapons/launchers.h"
#include "content/weapons/machine_gun_kit.h"
#include "content/weapons/modular_kit.h"
#include "content/weapons/revolvers.h"
#include "content/weapons/shotguns.h"
#include "content/weapons/simplified.h"
#include "content/weapons/stand_in.h"
#include "content/weapons/weapons.h"
#include "shell/weapon_catalogue.h"

namespace content::weapons {

namespace {

using Builder = eng::Object* (*)(int row, const std::string& name);

struct RowTemplate {
  int row;
  Builder build;
};

// One entry a row, in catalogue order, with the part set the row is to get.
constexpr std::array<RowTemplate, catalogue::kRows> kRowTemplates{{
    {.row = 0, .build = buildControlSetRow},   // "Handgun6": per-weapon set hg
    {.row = 1, .build = buildMgRow},           // "Colt M1895": machine-gun set A, belt
    {.row = 2, .build = buildRevolverRow},     // "Revolver 3": simplified revolver set
    {.row = 3, .build = buildMgRow},           // "type 99": machine-gun set B, box magazine
    {.row = 4, .build = buildControlSetRow},   // "Handgun13": per-weapon set gl
    {.row = 5, .build = buildRevolverRow},     // "SINGLE ACTION Revolver": revolver set, single action
    {.row = 6, .build = buildMgRow},           // "MG8": machine-gun set B, belt
    {.row = 7, .build = buildRevolverRow},     // "Safe .44 Witness": revolver set, double action
    {.row = 8, .build = buildControlSetRow},   // "SG-61": per-weapon set m16
    {.row = 9, .build = buildControlSetRow},   // "Assault K": per-weapon set ak
    {.row = 10, .build = buildRocketRow},      // "GRP-x7": per-weapon set bz
    {.row = 11, .build = buildControlSetRow},  // "Magnus 9": per-weapon set de
    {.row = 12, .build = buildControlSetRow},  // "Sniper Rifle 5A": per-weapon set awp
    {.row = 13, .build = buildControlSetRow},  // "RAC-B": per-weapon set as
    {.row = 14, .build = buildControlSetRow},  // "Jagetta 29SF": per-weapon set be
    {.row = 15, .build = buildModularRow},     // "Taurean Cruser LLL": modular pistol
    {.row = 16, .build = buildSimplifiedRow},  // "Nightfall Shadow": simplified controller
    {.row = 17, .build = buildControlSetRow},  // "Ekler & Hoock": per-weapon set he
    {.row = 18, .build = buildControlSetRow},  // "3PM-7": per-weapon set mp
    {.row = 19, .build = buildControlSetRow},  // "12 PASS": per-weapon set sp
    {.row = 20, .build = buildControlSetRow},  // "21 ARTi": per-weapon set t21
    {.row = 21, .build = buildControlSetRow},  // "EZZI9": per-weapon set uz
    {.row = 22, .build = buildControlSetRow},  // "The Winner 5 Shoots": per-weapon set wn
    {.row = 23, .build = buildModularRow},     // "Pistol EZ9": modular pistol
    {.row = 24, .build = buildModularRow},     // "Assault rifle M05 N1": modular rifle
    {.row = 25, .build = buildModularRow},     // "Sniper Rifle M07": modular bolt action
    {.row = 26, .build = buildMgRow},          // "Machine Gun M84": machine-gun set A, belt
    {.row = 27, .build = buildModularRow},     // "Sporting Rifle PAP": modular rifle
}};

constexpr bool inCatalogueOrder() {
  for (size_t k = 0; k < kRowTemplates.size(); ++k)
    if (kRowTemplates[k].row != static_cast<int>(k)) return false;
  return true;
}
static_assert(inCatalogueOrder(), "one entry a catalogue row, in row order");

}  // namespace

std::string templatePath(int row) { return "Weapons/" + std::string(catalogue::titleKey(row)); }

void registerAll(eng::Engine& e) {
  for (const RowTemplate& t : kRowTemplates) {
    std::string name(catalogue::titleKey(t.row));
    e.registerTemplate(templatePath(t.row), [t, name] { return t.build(t.row, name); });
  }
  registerModularPistols(e);
  registerModularRifles(e);
  registerControlSets(e);
  registerRevolvers(e);
  registerMachineGuns(e);
  registerShotguns(e);
  e.registerTemplate(kStandInPath, [] { return buildStandIn(-1, "StandIn"); });
}

}  // namespace content::weapons
