#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace app {

namespace {
constexpr int kUnknownRate = 60;
}

int paceRate(int displayRate, bool vsync) { return vsync && displayRate > 0 ? displayRate : kUnknownRate; }

FramePacer::FramePacer(int rate)
    // Rounded up, so that the frames are never a hair faster than the rate.
    : period_(std::chrono::ceil<Clock::duration>(
          std::chrono::duration<double>(1.0 / (rate > 0 ? rate : kUnknownRate)))) {}

FramePacer::Clock::time_point FramePacer::nextStart(Clock::time_point now) {
  Clock::time_point next = started_ ? std::max(now, last_ + period_) : now;
  started_ = true;
  last_ = next;
  return next;
}

FramePacer::Clock::time_point FramePacer::waitForNext() {
  Clock::time_point next = nextStart(Clock::now());
  std::this_thread::sleep_until(next);
  return next;
}

}  // namespace app
