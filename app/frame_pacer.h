// Keeps the window's frames to the display's rate. A renderer may say it
// waits for the display (vsync) and still present at once (the software
// renderer does, and so do drivers without a screen), so the loop never
// trusts it: a frame starts no sooner than one period after the last one
// began. Where presenting does wait, the frames already take a period and
// the pacer never sleeps, so it follows the display's beat.
#pragma once

#include <chrono>

namespace app {

// The rate the window keeps to: the display's when the renderer waits for
// it and the rate is known, else 60 frames a second.
int paceRate(int displayRate, bool vsync);

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(int rate);

  // When the next frame may start, given the time now (its work and its
  // present done); now itself when the frame ran a period or more.
  Clock::time_point nextStart(Clock::time_point now);
  // Waits until then and returns the time the frame starts.
  Clock::time_point waitForNext();

  Clock::duration period() const { return period_; }

 private:
  Clock::duration period_;
  Clock::time_point last_{};
  bool started_ = false;
};

}  // namespace app
