// Catalogue row 16, the simplified magazine-weapon controller's pistol,
// worked from empty to empty in the gun view by its tool buttons.
#include <gtest/gtest.h>

#include "content/weapons/simplified.h"
#include "mechanism/simplified/control_vexa.h"
#include "tests/mechanism/weapon_kit.h"

using namespace eng;

namespace {

// Brings the weapon into view before the test body, which relies on starting with an empty
// magazine, nothing chambered and the selector on safe.
struct SimplifiedRow : kit::WeaponTest {
  void SetUp() override {
    start();
    showBound(content::weapons::kSimplifiedRow);
  }
  int shots() { return sounds("PistolShot"); }
};

TEST_F(SimplifiedRow, MagazineRackSelectorSingleShotsAndAutomaticFireFromButtonOne) {
  EXPECT_EQ(counter(), "0/17");
  tapButton(1, 10);
  EXPECT_EQ(shots(), 0) << "a fresh weapon: nothing at all";

  tapButton(4);
  d.seconds(0.4);
  EXPECT_EQ(counter(), "17/17") << "the magazine in";
  tapButton(1, 10);
  EXPECT_EQ(shots(), 0) << "nothing chambered yet";

  tapButton(2);
  d.seconds(0.3);
  EXPECT_FALSE(ControlVexa::firstRecoil) << "racked: a round is chambered";
  tapButton(1, 10);
  EXPECT_EQ(shots(), 0) << "still safe";

  tapButton(3);
  EXPECT_EQ(plays("kocnicaOff"), 1) << "the selector off safe, semi-automatic";
  tapButton(1, 30);
  d.seconds(0.3);
  EXPECT_EQ(shots(), 1) << "one shot a press however long it is held";
  EXPECT_EQ(counter(), "16/17");
  tapButton(1);
  d.seconds(0.3);
  EXPECT_EQ(shots(), 2);

  // The second tap moves the selector on from semi-automatic to automatic.
  tapButton(3);
  EXPECT_EQ(plays("kocnicaRep"), 1) << "automatic";
  pressButton(1);
  d.seconds(0.6);
  releaseButton();
  d.seconds(0.3);
  // Takes off the two single shots fired above, leaving the rounds of this burst.
  const int burst = shots() - 2;
  // 0.6 s at 0.15 s a round gives 4, or 5 if a round also goes at the very start.
  EXPECT_GE(burst, 4) << "a round every 0.15 s while held";
  EXPECT_LE(burst, 5);
  // 17 less the two single shots is 15, so a burst of 4 leaves "11/17".
  EXPECT_EQ(counter(), std::to_string(15 - burst) + "/17");

  pressButton(1);
  // 3 s has time for about 20 rounds, more than the 11 at most that are left, so the magazine runs
  // dry with the button still held.
  d.seconds(3);
  releaseButton();
  d.seconds(0.3);
  EXPECT_EQ(counter(), "0/17");
  EXPECT_EQ(shots(), 17);
  EXPECT_TRUE(ControlVexa::repetirOn) << "empty, the slide stays back";
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
