// A video player, headless: it plays for the length it is given, in real
// time (a film does not slow down with the game).
#pragma once

#include "engine/engine.h"

namespace eng {

class VideoPlayer : public Component {
  ENG_COMPONENT(VideoPlayer)
 public:
  double length() const { return length_; }
  void setLength(double seconds) { length_ = seconds < 0 ? 0 : seconds; }
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }

  // From the start; nothing (a warning logged) on a disabled or inactive player.
  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const;
  double time() const;  // seconds into the video, 0 when stopped
  int plays() const { return plays_; }

  void OnDisable() override { stop(); }

 private:
  double length_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  double startedAt_ = 0;  // real time
  int plays_ = 0;
};

}  // namespace eng
