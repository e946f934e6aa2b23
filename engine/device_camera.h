// The device's cameras and their live feeds, headless. Tests (and the
// desktop host) set the device list; a feed opened for a device name is a
// texture that a material can show.
//
//   E().need<DeviceCameras>().setDevices({{"front", true}, {"back", false}});
//   auto feed = CameraFeed::open("front");
//   plane->GetComponent<MeshRenderer>()->material()->mainTexture = feed;
//   feed->play();   // 16 x 16 until ready a few frames later, then the device's size
//
// One camera is open at a time: playing a feed stops any other that plays.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace eng {

struct CameraDevice {
  std::string name;
  bool frontFacing = false;
  int width = 640;  // the picture once the feed is ready
  int height = 480;
  int rotation = 0;  // degrees the picture is turned, once ready
};

class CameraFeed;

class DeviceCameras : public Module {
 public:
  static constexpr int kNotReadySize = 16;

  void setDevices(std::vector<CameraDevice> devices) { devices_ = std::move(devices); }
  const std::vector<CameraDevice>& devices() const { return devices_; }
  const CameraDevice* device(std::string_view name) const;
  // Frames from play until a feed reports its real size.
  void setReadyFrames(int n) { readyFrames_ = n < 0 ? 0 : n; }
  int readyFrames() const { return readyFrames_; }

  void frameBegin() override;

  // Used by the feeds.
  void opened(const std::shared_ptr<CameraFeed>& f) { feeds_.push_back(f); }
  void playing(CameraFeed& f);

 private:
  std::vector<CameraDevice> devices_;
  std::vector<std::weak_ptr<CameraFeed>> feeds_;
  int readyFrames_ = 3;
};

class CameraFeed : public Texture {
 public:
  // A feed for the device of that name; playing it fails when there is none.
  static std::shared_ptr<CameraFeed> open(std::string deviceName);

  const std::string& deviceName() const { return device_; }
  // False (and an error logged) when the device list has no such name.
  bool play();
  void stop();
  bool isPlaying() const { return playing_; }
  bool ready() const { return playing_ && framesLeft_ == 0; }
  int videoRotationAngle() const { return rotation_; }

  friend class DeviceCameras;

 private:
  void settle(const CameraDevice* d);
  void unready();

  std::string device_;
  bool playing_ = false;
  int framesLeft_ = 0;
  int rotation_ = 0;
};

}  // namespace eng
