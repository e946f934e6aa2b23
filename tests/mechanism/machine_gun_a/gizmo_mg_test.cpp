// Set A's charging handle, pulled by a finger along the receiver of the gun
// of catalogue row 26, and worked by tool button 2.
#include <gtest/gtest.h>

#include "mechanism/machine_gun_a/bullets_no_mg.h"
#include "mechanism/machine_gun_a/clip_script_mg.h"
#include "mechanism/machine_gun_a/gizmo_mg.h"
#include "mechanism/machine_gun_a/panel_up_mg.h"
#include "tests/mechanism/machine_gun_kit.h"

namespace {

// The part the finger drags. The animations of button 2 are recorded on another object,
// rel_button.
const char* const kHandle = "ChargingHandle";

struct SetAHandle : kit::MachineGunTest {
  void SetUp() override { showMachineGun("MachineGunM84"); }
  void setCount(int n) { d.require("gui_bullets").RequireComponent<bulletsNo_MG>().set_bulets(n); }
};

// Each case leaves one condition unmet at most, so a pull that does not charge can be blamed on
// that condition alone. A new gun is built for every case because the charge is shared state.
TEST(SetAHandleCharges, OnlyWithTheCoverClosedAndTheBeltIn) {
  struct Case {
    const char* what;
    bool coverOpen, beltOut, charges;
  };
  for (const Case c : {Case{"closed, belt in", false, false, true}, Case{"cover open", true, false, false},
                       Case{"no belt", false, true, false}}) {
    SCOPED_TRACE(c.what);
    kit::MachineGun g;
    g.showMachineGun("MachineGunM84");
    g.loadBelt();
    // The cover must be open for the belt to come out, so it is opened, the belt taken and the
    // cover closed again. Taking the belt out also un-charges the gun, which makes a later charge
    // visible.
    if (c.beltOut) {
      g.charge();  // so that the belt keeps its rounds when it comes out
      g.tapButton(3);
      g.tapButton(4);
      g.tapButton(3);
      ASSERT_FALSE(gizmo_MG::OnceReloaded);
      ASSERT_EQ(g.counter(), "100/100");
    }
    if (c.coverOpen) g.tapButton(3);
    g.pullHandle(kHandle);
    EXPECT_EQ(gizmo_MG::OnceReloaded, c.charges);
    // The records are not cleared, so the case without a belt also counts the stroke that charged
    // the gun in its setup.
    EXPECT_EQ(g.sounds("Gun_Reload_Back"), c.beltOut ? 2 : 1) << "the stroke always sounds";
  }
}

TEST_F(SetAHandle, AChargedPullThrowsTheChamberedRoundOutAndStaysCharged) {
  loadBelt();
  pullHandle(kHandle);
  ASSERT_TRUE(gizmo_MG::OnceReloaded);
  // The first pull only chambers a round, which still belongs to the count. The second throws that
  // round out and chambers the next, leaving 99.
  ASSERT_EQ(counter(), "100/100");
  pullHandle(kHandle);
  EXPECT_EQ(counter(), "99/100");
  EXPECT_TRUE(gizmo_MG::OnceReloaded);
  EXPECT_EQ(particles("Meci"), 1);
  EXPECT_EQ(sounds("Bull_Fall"), 0);
  d.seconds(0.85);
  EXPECT_EQ(sounds("Bull_Fall"), 1) << "the round falls 0.8 s after";

  // With one round left the pull has nothing to chamber in its place, so the count reaches 0 and
  // the charge is lost.
  setCount(1);
  pullHandle(kHandle, -0.75f, -0.75f, 10);  // let go at the rear, the round just thrown out
  EXPECT_EQ(counter(), "0/100");
  EXPECT_FALSE(gizmo_MG::OnceReloaded);
}

TEST_F(SetAHandle, TheForwardSoundIsAsLoudAsTheStrokeWasLong) {
  loadBelt();
  struct Case {
    const char* what;
    float to, endAt;
    float volume;  // -1: not heard
  };
  // The three pulls end where they turn, so the handle is let go at its farthest point: at 0.03
  // nothing is heard, at 0.15 the volume is 0.2 and at 0.75 it is 0.7.
  for (const Case c : {Case{"a touch that hardly moves it", -0.03f, -0.03f, -1},
                       Case{"into the front of the travel", -0.15f, -0.15f, 0.2f},
                       Case{"let go at the rear limit", -0.75f, -0.75f, 0.7f}}) {
    SCOPED_TRACE(c.what);
    clearRecords();
    pullHandle(kHandle, c.to, c.endAt, 10);
    d.seconds(0.3);
    // The volume is asked for only where a sound is expected; the silent case checks the number of
    // sounds instead.
    if (c.volume < 0)
      EXPECT_EQ(sounds("Gun_Reload_Fwd"), 0);
    else
      EXPECT_FLOAT_EQ(lastVolume("Gun_Reload_Fwd"), c.volume);
  }
}

TEST_F(SetAHandle, ButtonTwoChargesAndNeverThrowsOut) {
  tapButton(2);
  EXPECT_FALSE(gizmo_MG::OnceReloaded) << "nothing to chamber";
  loadBelt();
  // Drops what the first tap and the belt recorded, so the two animations below belong to one
  // press and its release.
  clearRecords();
  pressButton(2);
  EXPECT_TRUE(gizmo_MG::OnceReloaded) << "the press already charges";
  EXPECT_EQ(plays("rel_part_back2", "rel_button"), 1);
  releaseButton();
  EXPECT_EQ(plays("rel_part_fwd2", "rel_button"), 1);
  // The gun is charged already. A finger's pull would now throw a round out, but the button leaves
  // both the count and the chamber alone.
  tapButton(2);
  EXPECT_EQ(counter(), "100/100");
  EXPECT_EQ(particles("Meci"), 0);
}

using SetAHandleUnlimited = kit::MachineGunTest;

// Uses the bare kit, since the gun is shown here in its unlimited form and not by a SetUp. The
// round is still seen flying out, but the counter stays at 100.
TEST_F(SetAHandleUnlimited, ARoundThrownOutLeavesTheCount) {
  showUnlimited("MachineGunM84");
  loadBelt();
  charge();
  pullHandle("ChargingHandle");
  EXPECT_EQ(particles("Meci"), 1);
  EXPECT_EQ(counter(), "100/100");
}

}  // namespace
