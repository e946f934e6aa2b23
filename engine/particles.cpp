/*
 * Counts particles from elapsed game time instead of simulating them. settle() brings the count up
 * to now under the settings in force, so the methods that change playing, emission, rate or
 * looping call it first; otherwise the new setting would apply to time already past. Plays and
 * bursts also go to the module's record.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

void ParticleModule::note(ParticleEvent e) {
  if (record_.size() >= kRecordLimit) record_.pop_front();
  record_.push_back(std::move(e));
  ++noted_;
}

ParticleSystem::ParticleSystem() : module_(&E().need<ParticleModule>()) {}

double ParticleSystem::endTime() const {
  return looping_ ? std::numeric_limits<double>::infinity() : startedAt_ + duration_;
}

void ParticleSystem::settle() const {
  double now = Time::time();
  if (playing_ && emission_ && rate_ > 0) {
    double until = std::min(now, endTime());
    if (until > settledTo_) {
      // At rate 3, half a second gives 1.5: one particle is counted and 0.5 carried, so the next
      // half second adds 2. The 1e-9 saves a particle when rounding leaves the sum just under a
      // whole number.
      fraction_ += (until - settledTo_) * rate_;
      double whole = std::floor(fraction_ + 1e-9);
      emitted_ += static_cast<long>(whole);
      fraction_ -= whole;
    }
  }
  // Moves on even when nothing is given off, so idle time is not counted later.
  settledTo_ = std::max(settledTo_, now);
}

void ParticleSystem::play() {
  settle();
  playing_ = true;
  startedAt_ = Time::time();
  settledTo_ = startedAt_;
  fraction_ = 0;
  ++plays_;
  module_->note({startedAt_, name(), ParticleKind::Play, 0});
}

void ParticleSystem::stop() {
  settle();
  playing_ = false;
}

void ParticleSystem::emit(int count) {
  if (count <= 0) return;
  emitted_ += count;
  module_->note({Time::time(), name(), ParticleKind::Emit, count});
}

bool ParticleSystem::isPlaying() const { return playing_ && Time::time() < endTime() - 1e-9; }

void ParticleSystem::setEmissionEnabled(bool on) {
  settle();
  emission_ = on;
}

void ParticleSystem::setRateOverTime(float perSecond) {
  settle();
  rate_ = perSecond < 0 ? 0 : perSecond;
}

void ParticleSystem::setLooping(bool on) {
  settle();
  looping_ = on;
}

long ParticleSystem::particlesEmitted() const {
  settle();
  return emitted_;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) play();
}

void ParticleSystem::OnDisable() { stop(); }

}  // namespace eng
