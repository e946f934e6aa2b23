/*
 * Derives playback from a real-time start stamp, so nothing has to tick it each frame.
 */
#include "engine/video.h"

#include <cmath>

namespace eng {

void VideoPlayer::play() {
  if (!isActiveAndEnabled()) {
    Log::warning("VideoPlayer on '" + name() + "': cannot play while disabled or inactive");
    return;
  }
  playing_ = true;
  startedAt_ = Time::realtime();
  ++plays_;
}

bool VideoPlayer::isPlaying() const {
  return playing_ && (loop_ || Time::realtime() - startedAt_ < length_ - 1e-9);
}

double VideoPlayer::time() const {
  if (!isPlaying()) return 0;
  double t = Time::realtime() - startedAt_;
  // Ten seconds into a looping 4 s video, fmod gives 2.
  return loop_ && length_ > 0 ? std::fmod(t, length_) : t;
}

}  // namespace eng
