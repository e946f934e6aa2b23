// Set B's box: toggled by a touch or button 4, kept shut by a closed dust
// cover, what it keeps of the count, and the interstitial at its removal.
#include <gtest/gtest.h>

#include "mechanism/machine_gun_b/mg_clip_script.h"
#include "mechanism/machine_gun_b/mg_gatlingtrigger.h"
#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "mechanism/machine_gun_b/mg_mguntrigger.h"
#include "mechanism/machine_gun_b/reload_script.h"
#include "mechanism/machine_gun_b/set_b_utilities.h"
#include "mechanism/main/panel_up.h"
#include "tests/mechanism/machine_gun_kit.h"

namespace {

struct SetBBox : kit::MachineGunTest {};

TEST_F(SetBBox, EachTouchTogglesItUnlessTheDustCoverIsClosed) {
  showMachineGun("Type99");
  tapPart("clip");
  EXPECT_TRUE(mg_clip_script::clip);
  EXPECT_EQ(counter(), "30/30");
  d.seconds(0.55);
  EXPECT_FLOAT_EQ(mg_shakeRotate::rotate, -1) << "the jolt of the box going in";
  tapPart("clip");
  EXPECT_FALSE(mg_clip_script::clip);
  // Nothing was chambered, so the count leaves with the box.
  EXPECT_EQ(counter(), "0/30");
  EXPECT_FALSE(mg_clip_script::prstDole) << "the finger's release is read";
  // The dust cover's state is shared with the main set, so the test closes it by writing the flag.
  PanelUp::panelOpen = false;
  clearRecords();
  tapButton(4);
  EXPECT_FALSE(mg_clip_script::clip);
  EXPECT_EQ(sounds("off"), 1);
}

TEST_F(SetBBox, AChargedGunKeepsItsRoundAndIsFilledOnTopOfIt) {
  showMachineGun("TapBoltBelt");
  insertBox();
  // The bolt is worked by taps, and it takes two of them to charge the gun.
  tapPart("rel_button");
  tapPart("rel_button");
  ASSERT_TRUE(reload_script::OnceReloaded);
  mg_gizmo::OnceReloaded = true;  // as a dragged handle would have left it
  tapButton(4);
  // The chambered round stays when the box comes out. A full box of 40 is then added to it, which
  // gives 41.
  EXPECT_EQ(counter(), "1/40");
  tapButton(4);
  EXPECT_EQ(counter(), "41/40");
  EXPECT_FALSE(reload_script::OnceReloaded) << "the tap bolt must be worked again";
}

TEST_F(SetBBox, ARemovalAfterFourFeedsOfEitherTriggersShotsAsksOnceAndRestartsBoth) {
  showMachineGun("Type99");
  // Button 4 toggles, so the box goes in first and the next press is a removal.
  tapButton(4);
  // The limit is four feeds of 30, or 120 shots, and 119 stays just below it.
  mg_gatlingtrigger::P = 119;
  mg_mguntrigger::P = 0;
  tapButton(4);
  EXPECT_EQ(interstitials(), 0);
  tapButton(4);
  mg_gatlingtrigger::P = 120;
  // A small count on the other trigger shows that the request sets both back to 0, not only the
  // one that reached the limit.
  mg_mguntrigger::P = 7;
  tapButton(4);
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(mg_gatlingtrigger::P, 0);
  EXPECT_EQ(mg_mguntrigger::P, 0);
}

}  // namespace
