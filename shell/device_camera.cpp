/*
 * Shows one device camera's feed on this object's plane and scales the plane to cover the main
 * camera's view. Turning on looks through the devices, opens and plays the chosen feed, then
 * starts a routine that waits for real frame dimensions before it corrects the texture scale.
 * Whichever way the camera faces, the current feed is held in frontCam.
 */
#include "shell/device_camera.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/material.h"
#include "engine/renderer.h"
#include "services/host_names.h"

// ---- DeviceCamera ----

void DeviceCamera::Start() {
  auto* plane = gameObject().GetComponent<eng::MeshRenderer>();
  eng::Camera* cam = eng::Camera::main();
  if (!plane || !cam) return;
  // The plane is measured at scale 1, so that wanted size divided by measured size gives the scale
  // directly.
  gameObject().setLocalScale({1, 1, 1});
  glm::vec3 size = plane->bounds().size();
  if (size.x <= 0 || size.y <= 0) return;
  const auto& screen = eng::E().screen();
  float o = cam->orthographicSize;
  float sx = (2 * o / static_cast<float>(screen.height) * static_cast<float>(screen.width)) / size.x;
  float sy = 2 * o / size.y;
  // The larger factor covers the view on both axes. With orthographicSize 5, a 1920x1080 screen
  // and a 1x1 plane, sx is about 17.8 and sy is 10, so 17.8 is used.
  float s = std::max(sx, sy);
  gameObject().setLocalScale({s, s, 1});
}

void DeviceCamera::turnOn(bool front) {
  const auto& devices = eng::E().need<eng::DeviceCameras>().devices();
  // When several cameras face the same way, the last one listed gives the name.
  for (size_t i = 0; i < devices.size(); ++i) {
    eng::Log::info("camera " + std::to_string(i) + ": " + devices[i].name);
    (devices[i].frontFacing ? frontCamName : rearCamName) = devices[i].name;
  }
  auto& plane = gameObject().RequireComponent<eng::MeshRenderer>();
  plane.setEnabled(true);
  const std::string& name = front ? frontCamName : rearCamName;
  if (name.empty()) {
    eng::Log::info("no such camera as " + name);
    return;
  }
  // One feed at a time: the one shown before is closed.
  if (frontCam && frontCam->isPlaying()) frontCam->stop();
  eng::Log::info("powering up this cam name: " + name);
  frontCam = eng::CameraFeed::open(name);
  if (eng::Material* m = plane.material()) m->mainTexture = frontCam;
  frontCam->play();
  if (frontCam->isPlaying()) eng::Log::info("isPlaying is now true ...........");
  StartRoutine(fitFeed());
  gameObject().setLocalEulerAngles({0, 0, -static_cast<float>(frontCam->videoRotationAngle())});
}

eng::Routine DeviceCamera::fitFeed() {
  // Its own hold on the feed, compared with frontCam below: a later turnOn replaces frontCam while
  // this routine waits, and the old wait then ends.
  std::shared_ptr<eng::CameraFeed> feed = frontCam;
  while (feed->width < 100) {
    if (feed != frontCam || !feed->isPlaying()) co_return;  // a feed closed before it was ready
    eng::Log::info("the width/height values are not yet ready. " + std::to_string(feed->width) + " " +
                   std::to_string(feed->height));
    co_await eng::NextFrame();
  }
  eng::Log::info("the width/height values are now meaningful. " + std::to_string(feed->width) + " " +
                 std::to_string(feed->height));
  // A 1280x720 feed gets 720 / 1280 = 0.5625 across, which samples as many columns as rows; a feed
  // that is not wider than high keeps its scale.
  if (feed->width > feed->height)
    if (auto* plane = gameObject().GetComponent<eng::MeshRenderer>())
      if (eng::Material* m = plane->material())
        m->setMainTextureScale({static_cast<float>(feed->height) / static_cast<float>(feed->width), 1});
}

void DeviceCamera::turnOFF() {
  if (frontCam && frontCam->isPlaying()) frontCam->stop();
  if (auto* plane = gameObject().GetComponent<eng::MeshRenderer>()) plane->setEnabled(false);
}
