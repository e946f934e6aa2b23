// The frame clock. Game time is scaled by the time scale; real time is not.
#pragma once

#include <cstdint>

namespace eng {

struct Clock {
  double time = 0;           // scaled game time, seconds
  double deltaTime = 0;      // scaled length of this frame
  double realtime = 0;       // unscaled time since start
  double realDeltaTime = 0;  // unscaled length of this frame
  double timeScale = 1;
  double fixedDeltaTime = 0.02;
  double sceneLoadTime = 0;  // game time at the last scene load
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

namespace Time {
double time();
float deltaTime();  // the fixed step inside FixedUpdate
double realtime();
float realDeltaTime();
double timeScale();
void setTimeScale(double s);  // clamped at 0
double fixedDeltaTime();
double timeSinceLevelLoad();
uint64_t frameCount();
}  // namespace Time

}  // namespace eng
