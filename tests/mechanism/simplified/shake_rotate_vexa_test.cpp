// The simplified set's tilt turns its weapon toward whole degrees about the
// forward axis, the mirrored view notwithstanding, and tags it.
#include <gtest/gtest.h>

#include "content/weapons/simplified.h"
#include "mechanism/simplified/shake_rotate_vexa.h"
#include "shell/mirror.h"
#include "tests/mechanism/weapon_kit.h"

using namespace eng;

namespace {

TEST(VexaTilt, TurnsItsWeaponAFractionOfTheWayEachFrameAndTagsIt) {
  kit::Weapon w;
  w.start();
  w.showBound(content::weapons::kSimplifiedRow);
  Object& gun = *w.weapon();
  EXPECT_TRUE(gun.compareTag("GUNS"));
  mirror::mirorBool = true;
  gun.setRotation(glm::quat(1, 0, 0, 0));
  shakeRotateVexa::rotate = 10;
  shakeRotateVexa::rotateFloat = 0.5f;
  w.d.frame();
  EXPECT_NEAR(glm::degrees(glm::angle(gun.rotation())), 5.f, 0.05f);
  EXPECT_GT(glm::axis(gun.rotation()).z, 0.99f) << "about the forward axis, mirrored or not";
}

}  // namespace
