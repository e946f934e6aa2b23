// The machine guns' trigger design, through the guns that carry it: a weapon
// left with a finger still on its trigger never hears the release, and the
// next one shown must still answer its first pull with the trigger's clip
// and its dry clicks.
#include <gtest/gtest.h>

#include <string>

#include "tests/mechanism/machine_gun_kit.h"

namespace {

TEST(HeldTrigger, AWeaponLeftDuringAPullLeavesTheNextOnesFirstPullWhole) {
  for (const char* gun : {"MachineGunM84", "MG8", "Type99"}) {
    SCOPED_TRACE(gun);
    kit::MachineGun g;
    g.showMachineGun(gun);
    g.d.pressOn("trigger");
    g.d.frame();
    const int clicks = g.clicks();
    ASSERT_GT(clicks, 0) << "an empty, uncharged gun clicks";
    g.view().btn_menu_back();  // the finger still on the trigger
    g.d.frame();
    g.d.release();
    g.d.frame();
    g.showBound(0);
    g.clearRecords();
    g.d.pressOn("trigger");
    g.d.frame();
    EXPECT_EQ(g.clicks(), clicks);
    EXPECT_EQ(g.plays("trigger_back", "trigger"), 1);
    g.d.release();
    g.d.frame();
  }
}

}  // namespace
