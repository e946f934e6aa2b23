// The catalogue rows built on the revolvers, end to end through the real
// gun view and its tool buttons, from an empty cylinder to an empty one
// again, the diagram showing each chamber's round, case or nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text_mesh.h"
#include "revolver/full/backtriger.h"
#include "revolver/full/lock_sc.h"
#include "revolver/simplified/guncontrol_vexa.h"
#include "shell/weapon_catalogue.h"
#include "tests/revolver/revolver_kit.h"

using namespace eng;

namespace {

struct RevolverRows : kit::RevolverTest {
  void SetUp() override { start(); }
  std::string chambers() {
    std::string out;
    for (int n = 1; n <= 6; ++n) out += diagram(n).substr(0, 1);
    return out;  // r: round, s: spent, e: empty
  }
  // Swung out and the rod pushed: the six cases drop and fall out, and a
  // round goes in again.
  template <class Controller>
  void ejectSixCasesAndLoadOne() {
    clearRecords();
    tapButton(3);
    tapButton(2);
    d.seconds(1.6);
    EXPECT_EQ(chambers(), "eeeeee");
    EXPECT_EQ(sounds("RevolverCaseDrop"), 6);
    EXPECT_EQ(Controller::metakint, 0);
    tapButton(5);
    d.seconds(1.4);
    EXPECT_EQ(counter(), "1/6");
  }
  void checkButtons(int row) {
    for (int k = 1; k <= catalogue::kButtons; ++k)
      EXPECT_EQ(d.require("panel_gun_menu").findChild(button(k))->activeSelf(),
                catalogue::showsButton(row, k))
          << "button " << k;
  }
};

TEST_F(RevolverRows, TheSingleActionIsLoadedAtTheGateAndFiredSixTimesFromFullCock) {
  showBound(5);
  ASSERT_EQ(weapon()->name(), std::string(catalogue::titleKey(5)));
  checkButtons(5);
  EXPECT_EQ(counter(), "0/6");
  d.seconds(0.4);
  Object& tips = d.require("Tips");
  EXPECT_TRUE(tips.activeSelf());
  EXPECT_EQ(tips.RequireComponent<TextMesh>().text(), "Cock the hammer, then pull the trigger");
  tapPart("otvarac");  // the gate open
  tapButton(6);        // half cock: a chamber at the gate
  ASSERT_TRUE(lockSC::locktrig && backtriger::halfcock);
  for (int k = 0; k < 6; ++k) {
    tapButton(5);
    d.seconds(1.4);
    tapPart("barel3d");  // the next chamber to the gate
  }
  EXPECT_EQ(counter(), "6/6");
  EXPECT_EQ(chambers(), "rrrrrr");
  tapPart("otvarac");
  std::vector<std::string> counts;
  for (int shot = 0; shot < 6; ++shot) {
    if (shot > 0) tapButton(6);  // half cock
    tapButton(6);                // full cock
    tapButton(1);
    d.seconds(0.4);
    counts.push_back(counter());
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"5/6", "4/6", "3/6", "2/6", "1/6", "0/6"}));
  EXPECT_EQ(chambers(), "ssssss");
  EXPECT_EQ(sounds("RevolverShot"), 6);
}

TEST_F(RevolverRows, TheDoubleActionTakesAMoonClipFiresSixAndIsEjected) {
  showBound(7);
  ASSERT_EQ(weapon()->name(), std::string(catalogue::titleKey(7)));
  checkButtons(7);
  tapButton(3);  // swung out
  tapButton(6);  // the moon clip
  d.seconds(1.5);
  EXPECT_EQ(counter(), "6/6");
  EXPECT_EQ(chambers(), "rrrrrr");
  tapButton(3);
  for (int shot = 0; shot < 6; ++shot) {
    tapButton(1);
    d.seconds(0.4);
  }
  EXPECT_EQ(counter(), "0/6");
  EXPECT_EQ(chambers(), "ssssss");
  ejectSixCasesAndLoadOne<guncontrol>();
}

TEST_F(RevolverRows, AFewRoundsDraggedInAndFiredLeaveCasesAndEmptyChambersApart) {
  showBound(7);
  tapButton(3);
  for (int k = 0; k < 3; ++k) {
    tapButton(5);
    d.seconds(1.4);
  }
  EXPECT_EQ(chambers(), "errree") << "the rounds go in by rising angle from the first chamber";
  tapButton(3);
  tapButton(1);
  d.seconds(0.4);
  EXPECT_EQ(counter(), "2/6");
  EXPECT_EQ(chambers(), "errsee") << "closed at the fifth, the pull turned back to the fourth";
}

// Every part a finger works is at least 48 pixels across on a 1920 x 1080
// screen, the cylinder's zone aside (it takes no touches).
TEST_F(RevolverRows, EveryTouchPartIsBigEnoughForAFinger) {
  for (int row : {2, 5, 7}) {
    SCOPED_TRACE(catalogue::titleKey(row));
    start();
    d.setScreen(1920, 1080);
    showBound(row);
    int parts = 0;
    for (const auto& p : touchParts()) {
      ++parts;
      EXPECT_GE(p.hi.x - p.lo.x, 48.f) << p.object->name();
      EXPECT_GE(p.hi.y - p.lo.y, 48.f) << p.object->name();
    }
    EXPECT_GE(parts, 7) << "trigger, hammer, cylinder, diagram, latch, rod and a loader";
  }
}

TEST_F(RevolverRows, TheSimplifiedDoubleActionTakesAMoonClipFiresSixAndIsEjected) {
  showBound(2);
  ASSERT_EQ(weapon()->name(), std::string(catalogue::titleKey(2)));
  checkButtons(2);
  tapButton(3);
  tapButton(6);
  d.seconds(1.2);
  EXPECT_EQ(counter(), "6/6");
  EXPECT_EQ(chambers(), "rrrrrr");
  tapButton(3);
  for (int shot = 0; shot < 3; ++shot) {
    tapPart("FireButton");
    d.seconds(0.4);
  }
  EXPECT_EQ(counter(), "3/6");
  // The on-screen button leaves the trigger pulled: the first press of the
  // fire tool button only lets it return.
  tapButton(1);
  d.seconds(0.4);
  EXPECT_EQ(counter(), "3/6");
  for (int shot = 0; shot < 3; ++shot) {
    tapButton(1);
    d.seconds(0.4);
  }
  EXPECT_EQ(counter(), "0/6");
  EXPECT_EQ(chambers(), "ssssss");
  ejectSixCasesAndLoadOne<guncontrolVexa>();
}

}  // namespace
