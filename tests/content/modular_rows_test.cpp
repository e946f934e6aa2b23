// The catalogue rows built on the modular set, end to end through the real
// gun view and its tool buttons: a magazine seated, the weapon charged and
// off safe, fired until empty, and the interstitial after four magazines.
#include <gtest/gtest.h>

#include <map>

#include "content/weapons/modular_kit.h"
#include "mechanism/main/gizmo.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/swipe_horiz.h"
#include "shell/weapon_catalogue.h"
#include "tests/mechanism/weapon_kit.h"

using namespace eng;

namespace {

struct Row {
  int row;
  int capacity;
  bool lever;      // button 3 takes the safety off
  bool locksBack;  // the slide stays back after the last round
};

class ModularRows : public ::testing::TestWithParam<Row>, public kit::Weapon {};

struct ModularRow : kit::WeaponTest {
  void SetUp() override { start(); }
  size_t faults() { return d.errors() + Log::count(LogType::Warning); }
};

TEST_P(ModularRows, ShownChargedFiredEmptyAndPacedByMagazines) {
  const Row r = GetParam();
  start();
  showBound(r.row);
  ASSERT_EQ(weapon()->name(), std::string(catalogue::titleKey(r.row)));
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(d.require("panel_gun_menu").findChild(button(k))->activeSelf(),
              catalogue::showsButton(r.row, k))
        << k;
  const std::string full = std::to_string(r.capacity) + "/" + std::to_string(r.capacity);
  const std::string empty = "0/" + std::to_string(r.capacity);

  if (r.lever) tapButton(3);  // off safe first: a blocked handle would refuse to charge
  d.seconds(0.1);
  std::vector<int> asked;
  for (int magazine = 0; magazine < 4; ++magazine) {
    seatMagazine();
    ASSERT_EQ(counter(), full);
    for (int pulls = 0; counter() != empty && pulls < 2 * r.capacity; ++pulls) {
      if (!gizmo::OnceReloaded) charge();  // the first round, and every round of a bolt action
      tapButton(1, 9);
    }
    ASSERT_EQ(counter(), empty);
    auto& t = d.require("trigger").RequireComponent<mguntrigger>();
    if (r.locksBack) {
      EXPECT_TRUE(mguntrigger::zadnjiMetak);
      EXPECT_EQ(t.objToMove->localPosition(), mguntrigger::BoltPos);
    }
    int shots = sounds("GunShot"), clicks = sounds("Locked");
    tapButton(1, 9);
    EXPECT_EQ(sounds("GunShot"), shots) << "an empty gun only clicks";
    EXPECT_EQ(sounds("Locked"), clicks + 1);
    tapButton(4);  // dropped
    asked.push_back(interstitials());
  }
  EXPECT_EQ(asked, (std::vector<int>{0, 0, 0, 1}));
  EXPECT_EQ(d.errors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ModularRows,
                         ::testing::Values(Row{15, 12, false, true}, Row{23, 15, false, true},
                                           Row{24, 30, true, true}, Row{25, 5, false, false},
                                           Row{27, 10, true, true}),
                         [](const auto& p) { return "Row" + std::to_string(p.param.row); });

// Where every part of the weapon stands, by its path in the weapon.
std::map<std::string, std::pair<glm::vec3, glm::vec3>> poses(Object& o, const std::string& path = "") {
  std::map<std::string, std::pair<glm::vec3, glm::vec3>> out;
  for (Object* c : o.children()) {
    if (c->name().find("(Clone)") != std::string::npos) continue;
    std::string at = path + "/" + c->name();
    out[at] = {c->localPosition(), c->localEulerAngles()};
    out.merge(poses(*c, at));
  }
  return out;
}

// Loaded and charged, emptied, reloaded and charged again: every moving part
// is back where it stood the first time (a bolt carrier left back in the
// receiver, a slide left forward, would show here).
TEST_P(ModularRows, AReloadedAndChargedWeaponStandsAsItDidTheFirstTime) {
  const Row r = GetParam();
  start();
  showBound(r.row);
  if (r.lever) tapButton(3);
  d.seconds(0.1);
  auto loadAndCharge = [&] {
    seatMagazine();
    charge();
    d.seconds(1);
  };
  loadAndCharge();
  const auto first = poses(*weapon());
  const std::string empty = "0/" + std::to_string(r.capacity);
  for (int pulls = 0; counter() != empty && pulls < 2 * r.capacity; ++pulls) {
    if (!gizmo::OnceReloaded) charge();
    tapButton(1, 9);
  }
  ASSERT_EQ(counter(), empty);
  tapButton(4);
  d.seconds(1);
  loadAndCharge();
  for (const auto& [part, pose] : poses(*weapon())) {
    auto was = first.find(part);
    if (was == first.end()) continue;
    EXPECT_LT(glm::length(pose.first - was->second.first), 1e-3f) << part << " has moved";
    EXPECT_LT(glm::length(pose.second - was->second.second), 0.1f) << part << " has turned";
  }
}

TEST_F(ModularRow, TheStockFoldsAboutItsHingeUnderTheReceiver) {
  showBound(24);
  d.seconds(0.5);  // unfolded on the first show
  Object& stock = d.require("Stock");
  Object& shape = *stock.findChild("StockShape");
  const glm::vec3 hinge = stock.position(), out = shape.position();
  const float rearOfBody = d.require("Body").position().x - 3.5f * weapon()->lossyScale().x;
  EXPECT_LT(out.x, rearOfBody) << "unfolded, it stands behind the receiver";
  swipe("Stock", {0, -80});  // a swipe down folds it
  d.seconds(0.5);
  EXPECT_LT(glm::length(stock.position() - hinge), 1e-4f) << "the hinge stays where it is";
  EXPECT_GT(shape.position().x, rearOfBody) << "folded, it lies under the receiver";
  EXPECT_LT(shape.position().y, hinge.y);
  swipe("StockShape", {0, -80});  // and unfolds it
  d.seconds(0.5);
  EXPECT_LT(glm::length(shape.position() - out), 1e-3f) << "and it unfolds to where it was";
}

TEST_F(ModularRow, ThePapHandleBlockedOnSafeShowsTheHandHintOnce) {
  showBound(27);
  ASSERT_TRUE(swipeHoriz::locked);
  tapButton(2);
  d.seconds(0.6);
  EXPECT_EQ(sounds("off", "rel_button"), 1) << "the handle refuses on safe";
  Object& hint = d.require("HelpMe(Clone)");
  EXPECT_EQ(hint.parent()->name(), "empty");
  EXPECT_TRUE(hint.parent()->isChildOf(weapon()));
  tapButton(2);
  d.seconds(0.6);
  EXPECT_EQ(d.engine().objectsNamed("HelpMe(Clone)").size(), 1u) << "one hand at a time";
  EXPECT_EQ(faults(), 0u);
}

TEST(ModularRowsTable, EveryModularRowHasItsModel) {
  for (int row = 0; row < catalogue::kRows; ++row) {
    bool modular = row == 15 || row == 23 || row == 24 || row == 25 || row == 27;
    EXPECT_EQ(content::weapons::modularModelOfRow(row) != nullptr, modular) << row;
  }
}

}  // namespace
