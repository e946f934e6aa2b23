/*
 * Checks playback state and timing of the video player and the device camera feed, with the driver
 * stepping the frames. Camera tests share CameraRig, which loads an empty scene and installs two
 * made-up devices, so no real camera is needed.
 */
#include <gtest/gtest.h>

#include "engine/device_camera.h"
#include "engine/renderer.h"
#include "engine/video.h"
#include "stage.h"

using namespace eng;

namespace {

TEST(VideoPlayer, PlaysForItsLengthInRealTimeWhateverTheTimeScale) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("Video");
  auto* v = o->AddComponent<VideoPlayer>();
  v->setLength(7);
  // At half speed, scaled time would reach only 3.45 after 6.9 seconds; the player must show 6.9
  // and end between 6.9 and 7.1.
  Time::setTimeScale(0.5);
  v->play();
  d.seconds(6.9);
  EXPECT_TRUE(v->isPlaying());
  EXPECT_NEAR(v->time(), 6.9, 0.02);
  d.seconds(0.2);
  EXPECT_FALSE(v->isPlaying());
  v->play();
  o->SetActive(false);
  EXPECT_FALSE(v->isPlaying());
  v->play();  // hidden: refused
  EXPECT_FALSE(v->isPlaying());
  // The refused call is not counted as a play but leaves the one warning.
  EXPECT_EQ(v->plays(), 2);
  EXPECT_EQ(Log::count(LogType::Warning), 1u);
}

struct CameraRig {
  TestDriver d{stage::emptyScene()};
  DeviceCameras* cams = nullptr;
  CameraRig() {
    d.load(0);
    cams = &E().need<DeviceCameras>();
    cams->setDevices({{"Rear", false, 640, 480, 90}, {"Front", true, 480, 640, 270}});
  }
};

TEST(CameraFeed, ReportsASmallSizeUntilReadyAFewFramesAfterPlayThenTheDevicesPicture) {
  CameraRig r;
  ASSERT_EQ(r.cams->devices().size(), 2u);
  EXPECT_TRUE(r.cams->devices()[1].frontFacing);
  auto* plane = CreateObject("CameraPlane")->AddComponent<MeshRenderer>();
  plane->setMaterial(Material("feed"));
  auto feed = CameraFeed::open("Rear");
  // The material holds the same feed object, so its size is seen to change through the material
  // without being assigned again.
  plane->material()->mainTexture = feed;
  EXPECT_TRUE(feed->play());
  EXPECT_TRUE(feed->isPlaying());
  // The size must still be small before each of these frames and the picture there after the last.
  for (int i = 0; i < r.cams->readyFrames(); ++i) {
    EXPECT_LT(plane->material()->mainTexture->width, 100) << i;
    r.d.frame();
  }
  EXPECT_TRUE(feed->ready());
  EXPECT_EQ(plane->material()->mainTexture->width, 640);
  EXPECT_EQ(plane->material()->mainTexture->height, 480);
  EXPECT_EQ(feed->videoRotationAngle(), 90);
  feed->stop();
  EXPECT_FALSE(feed->isPlaying());
  EXPECT_LT(feed->width, 100);
}

TEST(CameraFeed, AnUnknownDeviceDoesNotPlay) {
  CameraRig r;
  auto feed = CameraFeed::open("");
  EXPECT_FALSE(feed->play());
  EXPECT_FALSE(feed->isPlaying());
  EXPECT_EQ(r.d.errors(), 1u);
}

TEST(CameraFeed, PlayingASecondCameraStopsTheFirstSoNoneIsLeftOpen) {
  CameraRig r;
  auto rear = CameraFeed::open("Rear");
  auto front = CameraFeed::open("Front");
  rear->play();
  r.d.frames(5);
  front->play();
  // Read with no frame in between: play() on the second camera has to stop the first by itself.
  EXPECT_FALSE(rear->isPlaying());
  EXPECT_TRUE(front->isPlaying());
  r.d.frames(5);
  EXPECT_EQ(front->width, 480);
  EXPECT_EQ(front->videoRotationAngle(), 270);
}

}  // namespace
