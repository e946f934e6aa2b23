/*
 * Checks the camera feed drawn on a background plane and the guess whether the device is a phone
 * or a tablet. Turning a camera on shows the plane at once, but the feed's size is known only some
 * frames later, and the picture's scale is corrected then. The kind of device is asked of the host
 * about half a second after the scene starts and kept in two static flags.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/material.h"
#include "engine/renderer.h"
#include "engine/testing/driver.h"
#include "services/host_names.h"
#include "shell/device_camera.h"

using namespace eng;

namespace {

// A camera and the background plane of world size 10 x 10.
struct Background : ::testing::Test {
  TestDriver d{[](Engine& e) {
    e.registerScene(1, "main", [] {
      Object* cam = CreateObject("Main Camera");
      cam->setTag("MainCamera");
      cam->setPosition({0, 0, -10});
      // An orthographic size of 5 is half the view's height, so the view is 10 units high and, at
      // 1920 x 1080, 17.78 wide.
      cam->AddComponent<Camera>()->orthographicSize = 5;
      Object* planeObj = CreateObject("plane");
      auto* mesh = planeObj->AddComponent<MeshRenderer>(glm::vec3(10, 10, 0.01f));
      mesh->setMaterial(Material("feed"));
      // The plane starts hidden, so a test that finds it enabled knows that turning a camera on
      // did it.
      mesh->setEnabled(false);
      planeObj->AddComponent<DeviceCamera>();
    });
  }};
  DeviceCamera* background = nullptr;
  MeshRenderer* plane = nullptr;
  void SetUp() override {
    d.setScreen(1920, 1080);
    d.engine().need<DeviceCameras>().setDevices(
        {{"front", true, 640, 480, 90}, {"back", false, 480, 640, 0}});
    d.load(1);
    d.frame();
    background = d.require("plane").GetComponent<DeviceCamera>();
    plane = d.require("plane").GetComponent<MeshRenderer>();
  }
};

// The plane is 10 units wide, so covering 17.78 takes a scale of 1.7778. The height gets the same
// scale and reaches beyond the view.
TEST_F(Background, ThePlaneCoversTheScreen) {
  EXPECT_NEAR(d.require("plane").localScale().x, 1.7777778f, 1e-5);
  EXPECT_NEAR(d.require("plane").localScale().y, 1.7777778f, 1e-5);
}

TEST_F(Background, ALandscapeFeedIsScaledToKeepItsProportions) {
  background->turnOnFrontCamera();
  EXPECT_TRUE(plane->enabled());
  EXPECT_EQ(plane->material()->mainTexture, background->frontCam);
  d.frames(2);
  EXPECT_EQ(plane->material()->mainTextureScale(), glm::vec2(1, 1));  // not ready yet
  d.frames(3);
  // For the feed of 640 x 480 the horizontal scale is 480 / 640 = 0.75.
  EXPECT_EQ(plane->material()->mainTextureScale(), glm::vec2(0.75f, 1));
  EXPECT_TRUE(d.logged("the width/height values are now meaningful."));
}

TEST_F(Background, APortraitFeedKeepsItsScaleAndTurningAnotherOnClosesTheFirst) {
  background->turnOnFrontCamera();
  // The field frontCam holds whichever feed is on, the rear one too, so the first feed is kept
  // here before it is replaced.
  auto first = background->frontCam;
  background->turnOnRearCamera();
  EXPECT_FALSE(first->isPlaying());
  EXPECT_TRUE(background->frontCam->isPlaying());
  d.frames(5);
  EXPECT_EQ(plane->material()->mainTextureScale(), glm::vec2(1, 1));
  Log::clear();
  d.frame();
  EXPECT_FALSE(d.logged("not yet ready"));  // nothing waits on the closed feed
  background->turnOFF();
  EXPECT_FALSE(background->frontCam->isPlaying());
  EXPECT_FALSE(plane->enabled());
}

// The missing camera is reported as a plain log line, not as an error, and the plane is still
// shown.
TEST_F(Background, ADeviceWithoutTheCameraShowsTheEmptyPlane) {
  d.engine().need<DeviceCameras>().setDevices({{"back", false}});
  background->turnOnFrontCamera();
  EXPECT_TRUE(d.logged("no such camera as "));
  EXPECT_TRUE(plane->enabled());
  EXPECT_EQ(background->frontCam, nullptr);
  EXPECT_EQ(d.errors(), 0u);
}

// At rotation 0 or 2 the current orientation is the natural one, at 1 or 3 it is the other one.
// Landscape (2) at rotation 1 therefore means naturally portrait, a phone; portrait (1) at
// rotation 3 means naturally landscape, a tablet.
TEST(DeviceKind, APhoneIsADeviceWhoseNaturalOrientationIsPortrait) {
  struct Case {
    int rotation, orientation;
    bool phone;
  };
  for (const Case& c :
       {Case{1, 2, true}, Case{0, 2, false}, Case{3, 1, false}, Case{2, 1, true}, Case{0, 1, true}}) {
    TestDriver d{[](Engine& e) {
      e.registerScene(1, "main", [] { CreateObject("device")->AddComponent<orient>(); });
    }};
    d.host().setInt(host_query::DisplayRotation, c.rotation);
    d.host().setInt(host_query::ConfigurationOrientation, c.orientation);
    // Both flags are static and would carry the previous case's answer into the check at 0.4
    // seconds.
    orient::mobilePhone = orient::tablet = false;
    d.load(1);
    d.seconds(0.4);
    EXPECT_FALSE(orient::mobilePhone || orient::tablet);
    d.seconds(0.2);
    EXPECT_EQ(orient::mobilePhone, c.phone) << c.rotation << " " << c.orientation;
    EXPECT_EQ(orient::tablet, !c.phone) << c.rotation << " " << c.orientation;
  }
}

// With no answer neither flag is set, so code that reads them must cope with both being false.
TEST(DeviceKind, AFailingHostLeavesTheKindAsItWas) {
  TestDriver d{
      [](Engine& e) { e.registerScene(1, "main", [] { CreateObject("device")->AddComponent<orient>(); }); }};
  d.host().fail(host_query::DisplayRotation);
  orient::mobilePhone = orient::tablet = false;
  d.load(1);
  d.seconds(0.6);
  EXPECT_FALSE(orient::mobilePhone);
  EXPECT_FALSE(orient::tablet);
}

}  // namespace
