/*
 * Checks the camera helper on a bare object: where it places itself, how a shake or a target moves
 * it frame by frame, and what its static calls do when there is no helper. The last test runs
 * smoothDamp on its own, without a scene.
 */
#include "minigames/frame/camera_follow.h"

#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "services/host_names.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

struct Stage {
  // Stays the first member: members are built in the order they are declared, and creating the
  // camera object needs the engine to be up.
  TestDriver d;
  Object* cam = CreateObject("Main Camera");
  CameraFollow* follow = nullptr;
  // The camera is its own player, so following does not move it until a test sets another target.
  // Starting at (3, 3, 3) makes the move to the origin visible.
  Stage() {
    cam->setPosition({3, 3, 3});
    follow = cam->AddComponent<CameraFollow>();
    follow->player = cam;
    d.frame();
  }
};

TEST(CameraFollow, StartsAtTheOriginTenInFrontOrOneHigherForTheStickBridge) {
  Stage t;
  EXPECT_EQ(t.cam->position(), glm::vec3(0, 0, -10));
  EXPECT_EQ(CameraFollow::Instance.get(), t.follow);
  Object* other = CreateObject("Other");
  auto* bridge = other->AddComponent<CameraFollow>();
  EXPECT_EQ(CameraFollow::Instance.get(), bridge) << "the last one created";
  bridge->stickBridge = true;
  // stickBridge was set after the component had been added, so the object is switched off and on
  // to be placed again with the flag.
  other->SetActive(false);
  other->SetActive(true);
  EXPECT_EQ(other->position(), glm::vec3(0, 1, -10));
}

TEST(CameraFollow, AShakeMovesTheViewByAtMostItsPowerEachFrameForItsTime) {
  Stage t;
  t.follow->ShakeCamera(0.14f, 0.75f);
  int moved = 0;
  // A full second outlasts the 0.75 s shake: 46 frames move the camera and the remaining 14 must
  // leave it still.
  for (int f = 0; f < 60; ++f) {
    glm::vec3 before = t.cam->position();
    t.d.frame();
    glm::vec3 step = t.cam->position() - before;
    EXPECT_LE(glm::length(glm::vec2(step)), 0.14f + 1e-6f);
    EXPECT_EQ(step.z, 0);
    moved += glm::length(step) > 0;
  }
  EXPECT_EQ(moved, 46) << "0.75 s of frames at 60 a second, the frame that reaches 0 included";
}

TEST(CameraFollow, FollowsItsTargetOnThePhysicsStepsWithoutOvershooting) {
  Stage t;
  Object* target = CreateObject("Target");
  target->setPosition({4, -2, 0});
  t.follow->player = target;
  float lastX = 0;
  for (int f = 0; f < 120; ++f) {
    t.d.frame();
    EXPECT_GE(t.cam->position().x, lastX);
    EXPECT_LE(t.cam->position().x, 4.f);
    lastX = t.cam->position().x;
  }
  EXPECT_NEAR(t.cam->position().x, 4, 1e-3);
  EXPECT_NEAR(t.cam->position().y, -2, 1e-3);
  EXPECT_EQ(t.cam->position().z, -10);
}

TEST(CameraFollow, WithoutACameraHelperTheShakeIsSkippedAndTheVibrationStillAskedFor) {
  TestDriver d;
  CameraFollow::shake(0.14f, 0.75f);
  CameraFollow::vibrate();
  EXPECT_EQ(d.host().calls(), (std::vector<Call>{{host_method::Vibrate, ""}}));
  // In the editor the next request is dropped, so the count stays at 1.
  d.engine().setEditor(true);
  CameraFollow::vibrate();
  EXPECT_EQ(d.host().calls().size(), 1u);
}

TEST(SmoothDamp, ReachesItsTargetFromEitherSide) {
  for (float from : {-5.f, 5.f}) {
    float v = 0, x = from;
    // 200 steps of 0.02 s are 4 s, twenty times the smoothing time. The velocity v lives outside
    // this loop because it is carried from one step to the next.
    for (int i = 0; i < 200; ++i) x = minigames::smoothDamp(x, 0, v, 0.2f, 0.02f);
    EXPECT_NEAR(x, 0, 1e-4) << from;
  }
}

}  // namespace
