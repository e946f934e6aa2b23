// The camera background (the phone's front or rear camera shown on a plane
// behind the weapon) and the device kind (phone or tablet, from the
// display's rotation and the configuration's orientation).
#pragma once

#include <memory>
#include <string>

#include "engine/device_camera.h"
#include "engine/engine.h"

class DeviceCamera : public eng::Component {
  ENG_COMPONENT(DeviceCamera)
 public:
  std::shared_ptr<eng::CameraFeed> frontCam;  // the feed shown
  std::string frontCamName, rearCamName;

  void turnOnFrontCamera() { turnOn(true); }
  void turnOnRearCamera() { turnOn(false); }
  void turnOFF();

  void Start() override;
  static eng::OpTable MakeOps() {
    return {{"turnOnFrontCamera", &DeviceCamera::turnOnFrontCamera},
            {"turnOnRearCamera", &DeviceCamera::turnOnRearCamera},
            {"turnOFF", &DeviceCamera::turnOFF}};
  }

 private:
  void turnOn(bool front);
  eng::Routine fitFeed();
};

class orient : public eng::Component {
  ENG_COMPONENT(orient)
 public:
  static inline bool mobilePhone = false;  // natural orientation portrait
  static inline bool tablet = false;       // natural orientation landscape
  static constexpr int ORIENTATION_UNDEFINED = 0, ORIENTATION_PORTRAIT = 1, ORIENTATION_LANDSCAPE = 2;
  static constexpr int ROTATION_0 = 0, ROTATION_90 = 1, ROTATION_180 = 2, ROTATION_270 = 3;
  static constexpr int PORTRAIT = 0, PORTRAIT_UPSIDEDOWN = 1, LANDSCAPE = 2, LANDSCAPE_LEFT = 3;

  // Decides the device kind; the result (the natural orientation) is not used.
  int GetDeviceDefaultOrientation();

  void Start() override;

 private:
  eng::Routine decideLater();
};
