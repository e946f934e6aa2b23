// The catalogue rows built on the machine-gun sets, end to end through the
// real gun view and its tool buttons: the belt or box put in (set A behind
// its feed cover), the gun charged and off safe, fired until empty with the
// belt shortening as the count falls, and the interstitial after four belts'
// or boxes' worth of shots.
#include <gtest/gtest.h>

#include "content/weapons/machine_gun_kit.h"
#include "engine/log.h"
#include "engine/touch_router.h"
#include "mechanism/machine_gun_a/panel_up_mg.h"
#include "shell/hints.h"
#include "shell/weapon_catalogue.h"
#include "tests/mechanism/machine_gun_kit.h"

using namespace eng;

namespace {

enum class Kind { SetABelt, SetBBelt, SetBBox };

struct Row {
  int row;
  Kind kind;
  int capacity;
  void (*offSafe)(kit::MachineGun&);  // what takes it off safe, the first time
};

class MachineGunRows : public ::testing::TestWithParam<Row>, public kit::MachineGun {};

void load(kit::MachineGun& g, Kind kind) {
  if (kind == Kind::SetABelt) {
    if (!PanelUp_MG::panelOpen) g.tapButton(3);
    g.tapButton(4);
    g.tapButton(3);
    g.d.seconds(1.2);
  } else {
    g.insertBox();
  }
}

// Where the gun asks for an interstitial after its feed is empty: set A as
// its cover opens, set B's belt gun a moment after its last round, the box
// gun as the box comes out.
void unload(kit::MachineGun& g, Kind kind) {
  if (kind == Kind::SetABelt)
    g.tapButton(3);
  else if (kind == Kind::SetBBelt)
    g.d.seconds(1);
  else
    g.tapButton(4);
}

TEST_P(MachineGunRows, LoadedChargedFiredEmptyAndPacedByFourFeeds) {
  const Row r = GetParam();
  start();
  d.seconds(2.5);  // a moment in the menu: its own delayed steps are done
  const size_t from = Log::entries().size();
  showBound(r.row);
  ASSERT_EQ(weapon()->name(), std::string(catalogue::titleKey(r.row)));
  for (int k = 1; k <= catalogue::kButtons; ++k)
    EXPECT_EQ(d.require("panel_gun_menu").findChild(button(k))->activeSelf(),
              catalogue::showsButton(r.row, k))
        << k;
  const std::string cap = std::to_string(r.capacity);
  const bool belt = r.kind != Kind::SetBBox;
  std::vector<int> asked;
  for (int feed = 0; feed < 4; ++feed) {
    SCOPED_TRACE(feed);
    load(*this, r.kind);
    ASSERT_EQ(counter(), cap + "/" + cap);
    charge();
    if (feed == 0 && r.offSafe) r.offSafe(*this);
    if (belt) {
      fireUntil("30/" + cap);
      EXPECT_EQ(beltRoundsShown(), 30) << "the belt follows the count";
    }
    fireUntil("0/" + cap);
    releaseButton();
    ASSERT_EQ(counter(), "0/" + cap);
    if (belt) {
      d.seconds(0.8);
      EXPECT_EQ(beltRoundsShown(), 50) << "a new belt is drawn";
    }
    const int shots = this->shots(), clicks = this->clicks();
    holdFire(10);
    EXPECT_EQ(this->shots(), shots) << "an empty gun only clicks";
    EXPECT_GT(this->clicks(), clicks);
    unload(*this, r.kind);
    asked.push_back(interstitials());
  }
  EXPECT_EQ(shots(), 4 * r.capacity);
  EXPECT_EQ(asked, (std::vector<int>{0, 0, 0, 1}));
  for (size_t i = from; i < Log::entries().size(); ++i)
    EXPECT_EQ(Log::entries()[i].type, LogType::Log) << Log::entries()[i].message;
}

// Every part a finger works is at least 48 pixels across on a 1920 x 1080
// screen, and a finger on the middle of it touches that part and no other,
// with the feed out and in; no set-B gun carries the magazine's touch proxy.
TEST_P(MachineGunRows, EveryTouchPartIsBigEnoughAndTouchedWhereItLies) {
  const Row r = GetParam();
  start();
  d.setScreen(1920, 1080);
  showBound(r.row);
  for (bool feedIn : {false, true}) {
    SCOPED_TRACE(feedIn ? "feed in" : "feed out");
    if (feedIn) load(*this, r.kind);
    int parts = 0;
    for (const auto& p : touchParts()) {
      SCOPED_TRACE(p.object->name());
      ++parts;
      EXPECT_GE(p.hi.x - p.lo.x, 48.f);
      EXPECT_GE(p.hi.y - p.lo.y, 48.f);
      // The gun dragged as a whole is touched wherever no part of it lies.
      if (p.object != weapon()) {
        EXPECT_EQ(touchedAt(0.5f * (p.lo + p.hi)), p.object);
      }
      // The magazine's touch proxy would leave set B's box held for good.
      if (r.kind != Kind::SetABelt) {
        EXPECT_EQ(p.object->GetComponent<pozoviSarzer>(), nullptr);
      }
    }
    EXPECT_GE(parts, 5) << "trigger, handle, lever, feed and its cover or a second selector";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MachineGunRows,
                         ::testing::Values(Row{1, Kind::SetABelt, 250, nullptr},
                                           Row{26, Kind::SetABelt, 100,
                                               [](kit::MachineGun& g) {
                                                 g.swipe("lock", {-90, 0});
                                               }},
                                           Row{6, Kind::SetBBelt, 100, nullptr},
                                           Row{3, Kind::SetBBox, 30,
                                               [](kit::MachineGun& g) {
                                                 g.tapButton(3);
                                                 g.swipe("Kocnica", {0, -90});
                                               }}),
                         [](const auto& p) { return "Row" + std::to_string(p.param.row); });

TEST(MachineGunRowsTable, EveryMachineGunRowHasItsModel) {
  for (int row = 0; row < catalogue::kRows; ++row) {
    bool machineGun = row == 1 || row == 3 || row == 6 || row == 26;
    EXPECT_EQ(content::weapons::machineGunModelOfRow(row) != nullptr, machineGun) << row;
  }
}

}  // namespace
