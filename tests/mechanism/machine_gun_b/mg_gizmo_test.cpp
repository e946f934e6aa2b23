// Set B's charging handles: the dragged one on the gun of catalogue row 6,
// and the tap-operated bolt.
#include <gtest/gtest.h>

#include "mechanism/machine_gun_b/mg_bullets_no.h"
#include "mechanism/machine_gun_b/mg_clip_script.h"
#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "mechanism/machine_gun_b/reload_script.h"
#include "tests/mechanism/machine_gun_kit.h"

namespace {

struct SetBHandle : kit::MachineGunTest {};

TEST_F(SetBHandle, ItChargesWithRoundsWhateverTheBoxAndButtonTwoThrowsARoundOut) {
  showMachineGun("MG8");
  insertBox();
  pullHandle("rel_button");
  ASSERT_TRUE(mg_gizmo::OnceReloaded);
  tapButton(4);  // out: the chambered round stays
  ASSERT_EQ(counter(), "1/100");
  pullHandle("rel_button", -0.75f, 0.05f);
  EXPECT_EQ(counter(), "0/100") << "a charged belt gun's pull throws the round out";
  d.seconds(0.05);
  EXPECT_FALSE(mg_gizmo::OnceReloaded);
  insertBox();
  tapButton(2);
  EXPECT_TRUE(mg_gizmo::OnceReloaded) << "no box needed, rounds are";
  clearRecords();
  pressButton(2);
  EXPECT_EQ(counter(), "99/100") << "the button's pull throws one out of a charged belt gun";
  EXPECT_TRUE(mg_gizmo::OnceReloaded);
  releaseButton();
  EXPECT_EQ(plays("rel_part_fwd", "rel_button"), 1);
  d.seconds(0.8);
  EXPECT_EQ(sounds("Bull_Fall"), 1) << "0.7 s after";
}

TEST_F(SetBHandle, TheDraggedHandleIsHeldBetweenItsLimits) {
  showMachineGun("MG8");
  const glm::vec2 from = at("rel_button");
  d.press(from);
  d.frame();
  for (float dx : {-40.f, -80.f, -160.f, -400.f}) {
    d.move(from + glm::vec2(dx, 0));
    d.frame();
    EXPECT_GE(localX("rel_button"), -0.6f - 1e-5f) << dx;
  }
  d.move(from + glm::vec2(400, 0));
  d.frame();
  EXPECT_LE(localX("rel_button"), 1e-5f);
  d.release();
  d.frame();
}

TEST_F(SetBHandle, TheTapBoltAlternatesAndChargesOnlyForwardWithTheBoxIn) {
  showMachineGun("TapBoltBelt");
  struct Tap {
    bool boxIn;
    bool back, charged;
  };
  for (const Tap t : {Tap{false, true, false}, Tap{false, false, false}, Tap{true, true, false},
                      Tap{true, false, true}, Tap{true, true, false}}) {
    if (t.boxIn != mg_clip_script::clip) insertBox();
    tapPart("rel_button");
    EXPECT_EQ(reload_script::reloaded, t.back);
    EXPECT_EQ(reload_script::OnceReloaded, t.charged);
  }
  eng::Object& bolt = d.require("rel_button");
  bolt.RequireComponent<reload_script>().noReload = true;
  bolt.SetActive(false);
  bolt.SetActive(true);
  EXPECT_TRUE(reload_script::OnceReloaded) << "enabled with noReload, it counts as charged";
}

}  // namespace
