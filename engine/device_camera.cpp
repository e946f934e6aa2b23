/*
 * Simulates camera feeds: play starts a countdown that DeviceCameras lowers each frame until the
 * feed takes its device's size and rotation. DeviceCameras holds the feeds weakly, so their users
 * decide how long they live.
 */
#include "engine/device_camera.h"

#include <algorithm>

namespace eng {

const CameraDevice* DeviceCameras::device(std::string_view name) const {
  for (const CameraDevice& d : devices_)
    if (d.name == name) return &d;
  return nullptr;
}

void DeviceCameras::frameBegin() {
  // Dropping the expired entries first lets the loop below use lock() without a null test.
  feeds_.erase(std::remove_if(feeds_.begin(), feeds_.end(), [](auto& w) { return w.expired(); }),
               feeds_.end());
  for (auto& w : feeds_) {
    auto f = w.lock();
    if (!f->playing_ || f->framesLeft_ == 0) continue;
    // With 3 ready frames the third call settles the feed. The device is looked up anew; if it has
    // left the list, the size stays as it was.
    if (--f->framesLeft_ == 0) f->settle(device(f->device_));
  }
}

void DeviceCameras::playing(CameraFeed& f) {
  for (auto& w : feeds_) {
    auto other = w.lock();
    if (!other || other.get() == &f || !other->playing_) continue;
    Log::info("Camera feed of '" + other->device_ + "' stopped: '" + f.device_ + "' was opened");
    other->stop();
  }
}

std::shared_ptr<CameraFeed> CameraFeed::open(std::string deviceName) {
  auto f = std::make_shared<CameraFeed>();
  f->device_ = std::move(deviceName);
  f->name = "camera:" + f->device_;
  f->unready();
  E().need<DeviceCameras>().opened(f);
  return f;
}

bool CameraFeed::play() {
  auto& cams = E().need<DeviceCameras>();
  const CameraDevice* d = cams.device(device_);
  if (!d) {
    Log::error("No camera device named '" + device_ + "'");
    return false;
  }
  if (playing_) return true;
  cams.playing(*this);
  playing_ = true;
  framesLeft_ = cams.readyFrames();
  unready();
  // Zero ready frames must settle here, since frameBegin passes over a feed with nothing left to
  // count.
  if (framesLeft_ == 0) settle(d);
  return true;
}

void CameraFeed::stop() {
  playing_ = false;
  unready();
}

void CameraFeed::settle(const CameraDevice* d) {
  if (!d) return;
  width = d->width;
  height = d->height;
  rotation_ = d->rotation;
}

void CameraFeed::unready() {
  width = height = DeviceCameras::kNotReadySize;
  rotation_ = 0;
}

}  // namespace eng
