// The MP7's folding stock and fore grip, by touch and by their tool buttons'
// release.
#include <gtest/gtest.h>

#include "tests/weapon_sets/sets_kit.h"
#include "weapon_sets/mp/mp_folding.h"

using namespace eng;

namespace {

// Works the MP7's stock and grip by touch and by tool button, and tells from clips, sounds and the
// shared tilt whether they moved.
struct Folding : ::testing::Test, kit::SetWeapon {};

TEST_F(Folding, ClosingTheStockRocksTheWeaponAndOpeningItDoesNot) {
  showSet("mp");
  touch("mp_012_gunstock");
  EXPECT_EQ(plays("mp_gunstock_closed"), 1);
  EXPECT_EQ(sounds("StockSnd"), 1);
  // The tilt is a short pulse: -1 at 0.1 s, back to 0 by 0.25 s.
  d.seconds(0.1);
  EXPECT_FLOAT_EQ(shakeRotate::rotate, -1);
  d.seconds(0.15);
  EXPECT_FLOAT_EQ(shakeRotate::rotate, 0);
  touch("mp_012_gunstock");
  EXPECT_EQ(plays("mp_gunstock_open"), 1);
  d.seconds(0.1);
  EXPECT_FLOAT_EQ(shakeRotate::rotate, 0);
}

TEST_F(Folding, TheRowsButtonsNineAndEightWorkTheStockAndTheGripOnTheirRelease) {
  start();
  showBound(18);
  tapButton(9);
  EXPECT_EQ(plays("mp_gunstock_closed"), 1);
  EXPECT_TRUE(d.logged("SendMessage GunStock has no receiver on 'mp_012_gunstock'"));
  tapButton(8);
  EXPECT_EQ(plays("mp_handle_closed"), 0) << "button 8 sends nothing on its release";
  // Two touches close and open the grip. Exactly two sounds in all confirm that button 8 had not
  // moved it before.
  touch("mp_012_handle");
  touch("mp_012_handle");
  EXPECT_EQ(plays("mp_handle_closed"), 1);
  EXPECT_EQ(plays("mp_handle_open"), 1);
  EXPECT_EQ(sounds("FrontHandleSnd"), 2);
}

}  // namespace
