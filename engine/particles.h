// Particle effects, headless: what a system was told to do, and how many
// particles it has given off.
//
// play() starts the system from its start (also when it plays already); a
// non-looping system stops playing `duration` seconds of game time later.
// While it plays with emission on it gives off `rateOverTime` particles a
// second; emit(n) gives off n at once whatever the state. With play-on-awake
// the system restarts each time its object is shown; hiding it stops it.
#pragma once

#include "engine/engine.h"

namespace eng {

class ParticleSystem : public Component {
  ENG_COMPONENT(ParticleSystem)
 public:
  void play();
  void stop();
  void emit(int count);
  bool isPlaying() const;

  float startSize() const { return startSize_; }
  void setStartSize(float s) { startSize_ = s; }
  bool emissionEnabled() const { return emission_; }
  void setEmissionEnabled(bool on);
  float rateOverTime() const { return rate_; }
  void setRateOverTime(float perSecond);
  double duration() const { return duration_; }
  void setDuration(double seconds) { duration_ = seconds < 0 ? 0 : seconds; }
  bool looping() const { return looping_; }
  void setLooping(bool on);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }  // off unless set

  int plays() const { return plays_; }
  long particlesEmitted() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Adds what the rate gave off up to now.
  void settle() const;
  double endTime() const;

  float startSize_ = 1.f;
  bool emission_ = true;
  float rate_ = 0.f;
  double duration_ = 1.0;
  bool looping_ = false;
  bool playOnAwake_ = false;
  bool playing_ = false;
  double startedAt_ = 0;
  int plays_ = 0;
  mutable long emitted_ = 0;
  mutable double settledTo_ = 0;  // game time up to which the rate is counted
  mutable double fraction_ = 0;   // part of a particle carried over
};

}  // namespace eng
