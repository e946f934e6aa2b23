// Set B's dragged charging handle on the gun of catalogue row 6, pulled by a
// finger along the receiver and worked by tool button 2.
#include <gtest/gtest.h>

#include "mechanism/machine_gun_b/mg_gizmo.h"
#include "tests/mechanism/machine_gun_kit.h"

namespace {

// Pulls are made by finger or by button 2, and each is judged by the round counter and the static
// charged flag, which can change at different moments.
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
  // The counter is already at 0 when the pull ends, while the flag is given a little longer to
  // fall.
  d.seconds(0.05);
  EXPECT_FALSE(mg_gizmo::OnceReloaded);
  insertBox();
  tapButton(2);
  EXPECT_TRUE(mg_gizmo::OnceReloaded) << "no box needed, rounds are";
  // From here the forward play and the falling round belong to the second use of button 2 alone.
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
    // Offsets count from the first touch, so the last one asks for 400 pixels back, not the sum.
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

}  // namespace
