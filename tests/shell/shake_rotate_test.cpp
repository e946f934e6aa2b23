/*
 * Steps a shakeRotate component frame by frame and checks the z angle it gives its object. Target
 * and rate are static members, written on the class before the frames run, while `mirror` belongs
 * to the component. SetUp spends the component's first frame, so frame n of a test is the n-th
 * that can turn the holder.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/driver.h"
#include "shell/shake_rotate.h"

using namespace eng;

namespace {

struct Tilt : ::testing::Test {
  TestDriver d{[](Engine& e) {
    e.registerScene(1, "main", [] {
      CreateObject("_init");
      CreateObject("MasterParent")->AddComponent<shakeRotate>();
    });
  }};
  shakeRotate* tilt = nullptr;
  void SetUp() override {
    d.load(1);
    tilt = d.require("MasterParent").GetComponent<shakeRotate>();
    d.frame();  // its first frame finds "_init" and turns nothing
  }
  // The holder's angle about +z in degrees, in -180..180.
  float angle() {
    float z = d.require("MasterParent").eulerAngles().z;
    // A reading of 359.5 becomes -0.5, the first step the mirrored case expects.
    return z > 180 ? z - 360 : z;
  }
};

TEST_F(Tilt, TheHolderApproachesTheTargetByTheRateEachFrame) {
  shakeRotate::rotate = 1;
  shakeRotate::rotateFloat = 0.05f;
  for (int n = 1; n <= 20; ++n) {
    d.frame();
    // A frame covers 5% of what is left: 0.05 after one, 0.0975 after two, so 0.95^n of the way
    // remains.
    EXPECT_NEAR(angle(), 1 - std::pow(0.95, n), 1e-4) << n;
  }
}

TEST_F(Tilt, SlowMotionTurnsAtItsOwnRateAndKeepsTheViewsAxis) {
  struct Case {
    const char* what;
    bool slow, mirrored;
    float firstStep, target;
  };
  // Slow motion steps by 0.04 although rotateFloat is 0.5, and ignores the mirror: the last case
  // still ends at +1.
  for (const Case& c : {Case{"slow motion", true, false, 0.04f, 1}, Case{"mirrored", false, true, -0.5f, -1},
                        Case{"mirrored in slow motion", true, true, 0.04f, 1}}) {
    // The previous case ends at its target; firstStep holds only from no rotation.
    d.require("MasterParent").setRotation(glm::quat(1, 0, 0, 0));
    shakeRotate::rotate = 1;
    shakeRotate::rotateFloat = 0.5f;
    shakeRotate::slowMotion = c.slow;
    tilt->mirror = c.mirrored;
    d.frame();
    EXPECT_NEAR(angle(), c.firstStep, 1e-4) << c.what;
    d.frames(400);
    EXPECT_NEAR(angle(), c.target, 1e-3) << c.what;
  }
}

TEST_F(Tilt, ASwitchedOffFollowerHoldsStillAndOtherTurnsArePulledBack) {
  shakeRotate::rotate = 2;
  d.frame();
  float held = angle();
  tilt->setEnabled(false);
  d.frames(10);
  EXPECT_FLOAT_EQ(angle(), held);
  tilt->setEnabled(true);
  d.require("MasterParent").setEulerAngles({10, 0, held});
  d.frames(60);
  EXPECT_NEAR(angle(), 2, 1e-3);
  float x = d.require("MasterParent").eulerAngles().x;
  EXPECT_NEAR(x > 180 ? x - 360 : x, 0, 1e-3);
}

}  // namespace
