// The simplified set's slide handle: dragged by a finger, it racks the
// weapon once a grab however often it passes its rear limit.
#include <gtest/gtest.h>

#include "content/weapons/simplified.h"
#include "mechanism/simplified/control_vexa.h"
#include "mechanism/simplified/gizmo_vexa.h"
#include "tests/mechanism/weapon_kit.h"

using namespace eng;

namespace {

// The finger crosses the rear limit twice without lifting, yet only one round leaves: 17 drops to
// 16, because a grab racks once and the touch must end before the next.
TEST(VexaHandle, PulledPastItsRearLimitSeveralTimesInOneGrabItThrowsOutOneRound) {
  kit::Weapon w;
  w.start();
  w.showBound(content::weapons::kSimplifiedRow);
  w.tapButton(4);
  w.tapButton(2);
  w.d.seconds(0.4);
  ASSERT_EQ(w.counter(), "17/17");
  const float u = w.pixelsPerUnit();
  const glm::vec2 from = w.at("VexaSlide");
  // Offsets are in world units times u, since drag takes pixels. The slide stops at -0.5, so each
  // -0.7 stroke goes 0.2 past the limit.
  w.d.drag({from, from + glm::vec2(-0.7f * u, 0), from, from + glm::vec2(-0.7f * u, 0), from}, 40);
  EXPECT_EQ(w.counter(), "16/17") << "one round out";
  EXPECT_EQ(w.sounds("off", "Click"), 1) << "the grab's sound";
  EXPECT_FALSE(ControlVexa::repetirOn) << "closed again at the touch end";
  w.d.seconds(0.2);
  EXPECT_NEAR(w.localX("VexaSlide"), 0, 1e-4) << "and home";
}

TEST(VexaHandle, HeldBetweenItsLimitsAndAtTheRearOncePulledPastIt) {
  kit::Weapon w;
  w.start();
  w.showBound(content::weapons::kSimplifiedRow);
  const float u = w.pixelsPerUnit();
  const glm::vec2 from = w.at("VexaSlide");
  w.d.press(from);
  w.d.frame();
  // Two units forward is well beyond the front limit at 0, so the slide has to clamp there instead
  // of following the finger.
  w.d.move(from + glm::vec2(2 * u, 0));
  w.d.frame();
  EXPECT_NEAR(w.localX("VexaSlide"), 0, 1e-4) << "its front limit";
  w.d.move(from + glm::vec2(-2 * u, 0));
  w.d.frame();
  EXPECT_NEAR(w.localX("VexaSlide"), -0.5f, 1e-4) << "its rear limit";
  // The finger is back at its start, but reaching the rear has latched the slide at -0.5; only the
  // release below sends it home.
  w.d.move(from);
  w.d.frame();
  EXPECT_NEAR(w.localX("VexaSlide"), -0.5f, 1e-4) << "the slide is back until the touch ends";
  w.d.release();
  w.d.seconds(0.2);
  EXPECT_NEAR(w.localX("VexaSlide"), 0, 1e-4);
}

}  // namespace
