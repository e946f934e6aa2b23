// Particle effects, headless: what a system was told to do, and how many
// particles it has given off.
//
// play() starts the system from its start (also when it plays already); a
// non-looping system stops playing `duration` seconds of game time later.
// While it plays with emission on it gives off `rateOverTime` particles a
// second; emit(n) gives off n at once whatever the state. With play-on-awake
// the system restarts each time its object is shown; hiding it stops it.
// Every play and burst is recorded.
#pragma once

#include <deque>
#include <string>

#include "engine/engine.h"

namespace eng {

enum class ParticleKind : uint8_t { Play, Emit };

struct ParticleEvent {
  double time;         // game time
  std::string object;  // the system's object
  ParticleKind kind;
  int count;  // particles of a burst; 0 for a play
};

class ParticleModule : public Module {
 public:
  static constexpr size_t kRecordLimit = 10000;  // the oldest entries are dropped beyond this

  const std::deque<ParticleEvent>& record() const { return record_; }
  void clearRecord() { record_.clear(); }
  void note(ParticleEvent e);
  uint64_t noted() const { return noted_; }  // entries ever noted, dropped and cleared ones too

 private:
  std::deque<ParticleEvent> record_;
  uint64_t noted_ = 0;
};

class ParticleSystem : public Component {
  ENG_COMPONENT(ParticleSystem)
 public:
  ParticleSystem();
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

  ParticleModule* module_;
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
