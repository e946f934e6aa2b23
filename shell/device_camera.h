// The camera background (the phone's front or rear camera shown on a plane
// behind the weapon) and the device kind (phone or tablet, from the
// display's rotation and the configuration's orientation).
#pragma once

#include <memory>
#include <string>

#include "engine/device_camera.h"
#include "engine/engine.h"
#include "shell/orient.h"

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
