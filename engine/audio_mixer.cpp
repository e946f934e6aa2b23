/*
 * Sums playing clips into one mono signal, limits it and copies it to each output channel.
 * Commands enter a ring on one thread; mix drains it on the other before touching any voice, so
 * the voices need no lock. A voice is in use exactly while its clip pointer is set, and clearing
 * that pointer frees the slot. The limiter gain carries over from block to block.
 */
#include "engine/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr double kRampSeconds = 0.005;
constexpr double kLimiterRecovery = 0.5;  // seconds for the limiter to come back from silence to full
constexpr float kCeiling = 0.98f;
}  // namespace

// Turns the times into steps per output sample: at 48000 the ramp moves 1/240 and the limiter
// recovers 1/24000. The rate is at least 1, so nothing divides by zero.
AudioMixer::AudioMixer(int outputRate)
    : outputRate_(std::max(1, outputRate)),
      recovery_(static_cast<float>(1.0 / (kLimiterRecovery * std::max(1, outputRate)))),
      ramp_(static_cast<float>(1.0 / (kRampSeconds * std::max(1, outputRate)))) {}

bool AudioMixer::push(const Command& c) {
  size_t h = head_.load(std::memory_order_relaxed);
  // Both counters only rise and are reduced to a slot on access, so their difference is the number
  // of waiting commands. The acquire pairs with the release in take, so a slot is reused only
  // after it was read.
  if (h - tail_.load(std::memory_order_acquire) >= kCommands) return false;
  ring_[h % kCommands] = c;
  // Published after the slot is written; the other way round, the audio thread could read a
  // half-written command.
  head_.store(h + 1, std::memory_order_release);
  return true;
}

bool AudioMixer::start(const VoiceStart& v) { return v.clip && push({Op::Start, v}); }
bool AudioMixer::restart(const VoiceStart& v) { return v.clip && push({Op::Restart, v}); }
bool AudioMixer::stop(uint32_t source) { return push({Op::Stop, {.source = source}}); }
bool AudioMixer::set(uint32_t source, float rate, float gain, bool loop) {
  return push({Op::Set, {.source = source, .rate = rate, .gain = gain, .loop = loop}});
}

void AudioMixer::take() {
  size_t t = tail_.load(std::memory_order_relaxed);
  const size_t h = head_.load(std::memory_order_acquire);
  for (; t != h; ++t) {
    const Command& c = ring_[t % kCommands];
    for (Voice& v : voices_) {
      if (!v.clip || v.source != c.v.source) continue;
      // Runs before begin adds the new voice, so a restart never stops the voice it starts.
      // One-shots play on through a restart.
      if (c.op == Op::Stop || (c.op == Op::Restart && !v.oneShot)) v.stopping = true;
      if (c.op == Op::Set && !v.stopping) {
        v.rate = c.v.rate;
        v.gain = c.v.gain;
        v.loop = c.v.loop && !v.oneShot;
      }
    }
    if (c.op == Op::Start || c.op == Op::Restart) begin(c.v);
  }
  // Slots are handed back only now because c refers into the ring during the loop.
  tail_.store(t, std::memory_order_release);
}

AudioMixer::Voice* AudioMixer::freeVoice() {
  auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; });
  if (it != voices_.end()) return &*it;
  // Full: a voice on its way out goes first, then the oldest one-shot, then the oldest.
  auto rank = [](const Voice& v) { return v.stopping ? 0 : v.oneShot ? 1 : 2; };
  return &*std::min_element(voices_.begin(), voices_.end(), [&](const Voice& a, const Voice& b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : a.order < b.order;
  });
}

void AudioMixer::begin(const VoiceStart& s) {
  // mix reads a sample before it checks the length, so an empty clip must not become a voice.
  if (!s.clip || s.clip->samples.empty()) return;
  Voice& v = *freeVoice();
  v = Voice{.clip = s.clip,
            .source = s.source,
            .order = ++starts_,
            .rate = s.rate,
            .gain = s.gain,
            .scale = s.scale,
            .level = s.gain * s.scale,
            .loop = s.loop && !s.oneShot,
            .oneShot = s.oneShot};
}

void AudioMixer::mix(float* out, int frames, int channels) {
  take();
  const int width = std::max(1, channels);
  int done = 0;
  // Works in blocks of the scratch size: 2500 frames become 1024, 1024 and 452.
  while (done < frames) {
    const int m = std::min(frames - done, static_cast<int>(scratch_.size()));
    std::fill_n(scratch_.begin(), m, 0.f);
    for (Voice& v : voices_) {
      if (!v.clip) continue;
      const float* s = v.clip->samples.data();
      const size_t n = v.clip->samples.size();
      const double length = static_cast<double>(n);
      // A 24000 Hz clip on a 48000 Hz device at pitch 1.5 advances 0.75 samples per output sample.
      const double inc = v.clip->rate / outputRate_ * std::abs(v.rate);
      const float target = v.stopping ? 0.f : v.gain * v.scale;
      double pos = v.position;
      bool ended = false;
      for (int i = 0; i < m; ++i) {
        v.level = v.level < target ? std::min(target, v.level + ramp_) : std::max(target, v.level - ramp_);
        const size_t k = static_cast<size_t>(pos);
        const float f = static_cast<float>(pos - static_cast<double>(k));
        const float a = s[k];
        // Position 10.25 between samples 0.4 and 0.8 gives 0.5. The last sample blends into the
        // first when looping, otherwise into silence.
        const float b = k + 1 < n ? s[k + 1] : v.loop ? s[0] : 0.f;
        scratch_[static_cast<size_t>(i)] += v.level * (a + (b - a) * f);
        pos += inc;
        if (pos >= length) {
          if (!v.loop) {
            ended = true;
            break;
          }
          // One step may be longer than a short clip, so a single subtraction might not bring it
          // back in range.
          pos = std::fmod(pos, length);
        }
      }
      v.position = pos;
      // A stopping voice keeps its slot until its ramp reaches zero.
      if (ended || (v.stopping && v.level <= 0.f)) v.clip = nullptr;
    }

    float loudest = 0;
    for (int i = 0; i < m; ++i) loudest = std::max(loudest, std::abs(scratch_[static_cast<size_t>(i)]));
    const float from = limiter_;
    const float recovered = std::min(1.f, limiter_ + recovery_ * static_cast<float>(m));
    // A peak of 2 at full gain sets 0.98 / 2 = 0.49. Silence takes the other branch, so there is
    // no division by zero.
    limiter_ = loudest * recovered > kCeiling ? kCeiling / loudest : recovered;
    for (int i = 0; i < m; ++i) {
      // Down at once, so nothing clips; back up smoothly.
      float g = limiter_ < from
                    ? limiter_
                    : from + (limiter_ - from) * static_cast<float>(i + 1) / static_cast<float>(m);
      float y = std::clamp(scratch_[static_cast<size_t>(i)] * g, -1.f, 1.f);
      for (int c = 0; c < width; ++c) out[static_cast<size_t>(done + i) * static_cast<size_t>(width) + c] = y;
    }
    done += m;
  }
  framesMixed_.fetch_add(static_cast<uint64_t>(std::max(0, frames)), std::memory_order_relaxed);
}

std::vector<AudioMixer::Voice> AudioMixer::voices() const {
  std::vector<Voice> out;
  for (const Voice& v : voices_)
    if (v.clip) out.push_back(v);
  return out;
}

int AudioMixer::voiceCount() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

}  // namespace eng
