/*
 * Tracks what would be heard without producing sound. A source's place is worked out from game
 * time whenever it is asked for, so nothing has to run each frame. Plays, one-shots and stops are
 * written to the module's bounded record and then passed to its listener.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Frame times add up with rounding; an end this close counts as reached.
constexpr double kEps = 1e-9;
}  // namespace

std::shared_ptr<AudioClip> AudioModule::addClip(const std::string& name, double seconds) {
  auto c = std::make_shared<AudioClip>(AudioClip{name, seconds < 0 ? 0 : seconds});
  clips_[name] = c;
  return c;
}

std::shared_ptr<AudioClip> AudioModule::clip(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

void AudioModule::note(AudioEvent e) {
  // Dropping the oldest first keeps the record at its limit, while the running count still rises.
  if (record_.size() >= kRecordLimit) record_.pop_front();
  record_.push_back(std::move(e));
  ++noted_;
}

AudioSource::AudioSource() : module_(&E().need<AudioModule>()) {}

bool AudioSource::canPlay(const char* what, const AudioClip* c) const {
  if (!c) {
    Log::warning(std::string("AudioSource on '") + name() + "': " + what + " without a clip");
    return false;
  }
  if (!isActiveAndEnabled()) {
    Log::warning(std::string("AudioSource on '") + name() + "': cannot " + what +
                 " while disabled or inactive");
    return false;
  }
  return true;
}

void AudioSource::note(AudioKind kind, const AudioClip* c, float volume) {
  module_->note({Time::time(), name(), c ? c->name : "", kind, pitch_, volume, group_, mute_});
  // An empty std::function throws when called, hence the test. The listener runs after the event
  // is recorded, so it can find it there.
  if (module_->listener()) module_->listener()(*this, kind, c, volume);
}

void AudioSource::play() {
  if (!canPlay("play", clip_.get())) return;
  playing_ = true;
  position_ = 0;
  since_ = Time::time();
  note(AudioKind::Play, clip_.get(), volume_);
}

void AudioSource::stop() {
  playing_ = false;
  position_ = 0;
  note(AudioKind::Stop, clip_.get(), volume_);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!canPlay("play one shot", c.get())) return;
  note(AudioKind::OneShot, c.get(), volume_ * volumeScale);
}

// Pitch counts by its size only: 2 s at pitch -1.5 advances 3 s.
double AudioSource::positionNow() const { return position_ + (Time::time() - since_) * std::abs(pitch_); }

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip_) return false;
  return loop_ || positionNow() < clip_->length - kEps;
}

double AudioSource::playbackTime() const {
  if (!isPlaying()) return 0;
  double p = positionNow();
  // A looping 2 s clip at place 5 reports 1. A zero length skips fmod, which would give NaN.
  return loop_ && clip_->length > 0 ? std::fmod(p, clip_->length) : p;
}

// One second at pitch 1 and one at pitch 2 make 3 s; without the new base, pitch 2 would apply to
// both and give 4.
void AudioSource::setPitch(float p) {
  // The place reached so far was at the old pitch.
  position_ = positionNow();
  since_ = Time::time();
  pitch_ = p;
}

void AudioSource::setVolume(float v) { volume_ = std::clamp(v, 0.f, 1.f); }

void AudioSource::setOutputGroup(std::string_view group) {
  if (!group.empty() && !module_->hasMixerGroup(group)) {
    Log::error("AudioSource on '" + name() + "': no mixer group '" + std::string(group) + "'");
    return;
  }
  group_ = group;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) play();
}

void AudioSource::OnDisable() {
  // Clears the state directly, so disabling leaves no stop in the record.
  playing_ = false;
  position_ = 0;
}

}  // namespace eng
