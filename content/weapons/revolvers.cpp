// The revolvers, one row each. Chambers, latches, loaders and fire rates of
// every model are in this one table.
#include "content/weapons/revolvers.h"

#include <array>
#include <stdexcept>

#include "content/weapons/revolver_kit.h"

namespace content::weapons {

namespace {

// clang-format off
const std::array<RevolverModel, 4> kRevolvers{{
    // Catalogue row 5: a single action, its six chambers loaded one at a
    // time through the loading gate at half cock, the hammer cocked by hand
    // for each shot.
    {.name = "SingleActionRevolver", .row = 5, .action = Action::Single, .latch = Latch::Gate,
     .loaders = Loaders::Drag, .fireRate = 0.35f},
    // Catalogue row 7: a double action with a swing-out cylinder, loaded by
    // dragged rounds or a moon clip; the trigger's shot reaches its own
    // receiver SW_629_eff.
    {.name = "SafeWitness", .row = 7, .action = Action::Double, .latch = Latch::Colt, .loaders = Loaders::Drag,
     .sw629Receiver = true, .fireRate = 0.35f},
    // Catalogue row 2: the simplified set's double action, six chambers
    // behind a sliding latch, loaded by taps, with an on-screen fire button.
    {.name = "Revolver3", .row = 2, .set = RevolverSet::Simplified, .action = Action::Double,
     .latch = Latch::Slide, .loaders = Loaders::Tap, .fireRate = 0.35f},
    // A five-shot Colt double action with a rotating latch, loaded by taps.
    {.name = "FiveShot", .action = Action::DoubleColt, .chambers = 5, .latch = Latch::Rotate,
     .loaders = Loaders::Tap, .fireRate = 0.35f},
}};
// clang-format on

}  // namespace

eng::Object* buildRevolver(const RevolverModel& m, const std::string& rootName) {
  if (m.chambers != 5 && m.chambers != 6)
    throw std::invalid_argument(std::string("revolver ") + m.name + ": a cylinder has 5 or 6 chambers");
  if ((m.action == Action::Single) != (m.latch == Latch::Gate))
    throw std::invalid_argument(std::string("revolver ") + m.name +
                                ": a single action, and only one, has a gate");
  if (m.set == RevolverSet::Simplified && (m.action == Action::Single || m.loaders != Loaders::Tap))
    throw std::invalid_argument(std::string("revolver ") + m.name +
                                ": the simplified set is double action, loaded by taps");
  eng::Object* root = revolvers::buildRoot(rootName.empty() ? std::string(m.name) : rootName);
  if (m.set == RevolverSet::Full)
    revolvers::buildFullSet(m, root);
  else
    revolvers::buildSimplifiedSet(m, root);
  return root;
}

std::string revolverPath(const RevolverModel& m) { return std::string("Weapons/Revolver/") + m.name; }

void registerRevolvers(eng::Engine& e) {
  for (const RevolverModel& m : kRevolvers)
    e.registerTemplate(revolverPath(m), [m] { return buildRevolver(m); });
}

const RevolverModel* revolverOfRow(int row) {
  for (const RevolverModel& m : kRevolvers)
    if (m.row >= 0 && m.row == row) return &m;
  return nullptr;
}

eng::Object* buildRevolverRow(int row, const std::string& name) {
  const RevolverModel* m = revolverOfRow(row);
  if (!m) throw std::invalid_argument("catalogue row " + std::to_string(row) + " is not a revolver");
  return buildRevolver(*m, name);
}

}  // namespace content::weapons
