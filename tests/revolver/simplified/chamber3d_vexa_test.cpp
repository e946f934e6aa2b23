// The simplified set's 3D cylinder: the fast spin with the hammer drawn back.
#include "revolver/simplified/chamber3d_vexa.h"

#include "tests/revolver/simplified/simplified_kit.h"

using namespace eng;

namespace {

struct SimplifiedCylinder : kit::SimplifiedTest {};

TEST_F(SimplifiedCylinder, WithTheHammerDrawnBackATapSpinsFast) {
  showSimplified();
  backtrigerVexa::backtrig1 = true;
  d.setDelta(0.001);
  clearRecords();
  tapPart("barel3d");
  int turns = 0, last = vangle();
  double lastAt = 0;
  const double from = Time::time();
  while (Time::time() - from < 2) {
    d.frame();
    if (vangle() != last) {
      last = vangle();
      ++turns;
      lastAt = Time::time() - from;
    }
  }
  const int steps = turns + 1;  // the first at the tap
  EXPECT_GE(steps, 31);
  EXPECT_LE(steps, 35);
  EXPECT_NEAR(lastAt, (steps - 1) * 0.04, 0.005);
  EXPECT_EQ(sounds("RevolverClick"), steps);
  EXPECT_FLOAT_EQ(chamber3dVexa::rotateFloat, 0.3f) << "a spin sets the turn's pace";
}

}  // namespace
