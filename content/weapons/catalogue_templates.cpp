// Which template each catalogue row shows. A row's entry names its builder;
// until a row's mechanism is built, its builder is the stand-in.
#include <array>
#include <functional>

#include "content/weapons/control_sets.h"
#include "content/weapons/modular_kit.h"
#include "content/weapons/stand_in.h"
#include "content/weapons/weapons.h"
#include "shell/weapon_catalogue.h"

namespace content::weapons {

namespace {

using Builder = std::function<eng::Object*(int row, const std::string& name)>;

// One entry a row, in catalogue order.
const std::array<Builder, catalogue::kRows> kBuilders = {
    buildStandIn,    buildStandIn,    buildStandIn, buildStandIn,    buildStandIn, buildStandIn,
    buildStandIn,    buildStandIn,    buildStandIn, buildStandIn,    buildStandIn, buildStandIn,
    buildStandIn,    buildStandIn,    buildStandIn, buildModularRow, buildStandIn, buildStandIn,
    buildStandIn,    buildStandIn,    buildStandIn, buildStandIn,    buildStandIn, buildModularRow,
    buildModularRow, buildModularRow, buildStandIn, buildModularRow,
};

}  // namespace

std::string templatePath(int row) { return "Weapons/" + std::string(catalogue::titleKey(row)); }

void registerAll(eng::Engine& e) {
  for (int row = 0; row < catalogue::kRows; ++row) {
    std::string name(catalogue::titleKey(row));
    Builder build = kBuilders[static_cast<size_t>(row)];
    e.registerTemplate(templatePath(row), [build, row, name] { return build(row, name); });
  }
  registerModularPistols(e);
  registerModularRifles(e);
  registerControlSets(e);
}

}  // namespace content::weapons
