/*
 * Renders a recipe by adding layers into one buffer: the steady bed, then the strikes, then a
 * scaling to the peak. A single clip gets a short fade at its end, while a loop is built as one
 * period that joins itself and is copied to the clip's length. One noise generator, seeded by the
 * name, runs through both layers, so the order of draws is part of the result: adding, removing or
 * moving a draw changes the samples that follow it.
 */
#include "engine/synth.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kSixtyDb = 6.9077553f;  // ln(1000)
constexpr float kHighestPeak = 0.95f;
constexpr float kEndFade = 0.005f;         // seconds; a clip cut short ends without a click
constexpr float kStrikeTail = 1.5f;        // decays rendered: 1.5 of them fall by 90 dB
constexpr float kLongestCrossfade = 0.5f;  // seconds where a loop's end runs into its start
constexpr size_t kSwellStep = 32;

uint64_t seedOf(std::string_view name) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  // The generator's state must not be 0, because shifts and xors of 0 stay 0 and the noise would
  // be silent. Setting the lowest bit rules that out.
  return h | 1;
}

class Noise {
 public:
  explicit Noise(uint64_t seed) : s_(seed) {}
  float next() {  // -1..1
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return static_cast<float>(static_cast<int32_t>((s_ * 2685821657736338717ull) >> 32)) *
           (1.f / 2147483648.f);
  }
  float between(float a, float b) { return a + (b - a) * 0.5f * (next() + 1.f); }

 private:
  uint64_t s_;
};

// A sine of a phase in turns, close enough for sound (error below 0.1 %).
float sineOf(float turns) {
  float x = turns - std::floor(turns);  // 0..1
  x = x < 0.5f ? x : x - 1.f;           // -0.5..0.5
  // A parabola through the sine's zeros and peaks, which the next step bends closer. At a twelfth
  // of a turn y is 0.6667 - 0.1111 = 0.5556, and the correction of -0.0556 brings it to 0.5.
  float y = 8.f * x - 16.f * x * std::abs(x);
  return 0.225f * (y * std::abs(y) - y) + y;
}

float waveOf(Wave w, float turns) {
  switch (w) {
    case Wave::Triangle: {
      float x = turns - std::floor(turns);
      return 4.f * std::abs(x - 0.5f) - 1.f;
    }
    case Wave::Square:
      return turns - std::floor(turns) < 0.5f ? 1.f : -1.f;
    default:
      return sineOf(turns);
  }
}

// The share of the gap to its input that a one-pole low-pass closes in each sample: 1000 Hz at a
// rate of 48000 gives 1 - exp(-0.1309), about 0.123. A corner of 0 or less gives 0, a filter that
// never moves.
float poleFor(float hz, float rate) { return 1.f - std::exp(-kTwoPi * std::max(hz, 0.f) / rate); }

// Noise between two corners: a low-pass at the high corner, less a low-pass
// at the low corner.
class Band {
 public:
  // The high corner is held below half the rate: at 24000 samples a second the default 20000 Hz
  // becomes 10800.
  Band(float lowHz, float highHz, float rate)
      : high_(poleFor(std::min(highHz, 0.45f * rate), rate)), low_(poleFor(lowHz, rate)) {}
  float operator()(float x) {
    top_ += high_ * (x - top_);
    bottom_ += low_ * (top_ - bottom_);
    return low_ > 0 ? top_ - bottom_ : top_;
  }

 private:
  float high_, low_;
  float top_ = 0, bottom_ = 0;
};

// Adds one strike at sample `at`; in a loop of n samples its tail wraps.
void strike(std::vector<float>& out, size_t n, bool wrap, size_t at, float level, float semitones,
            const SoundHit& h, float rate, Noise& noise) {
  const float attack = std::max(h.attack, 1.f / rate);
  const float decay = std::max(h.decay, 1.f / rate);
  const size_t attackN = static_cast<size_t>(attack * rate);
  const size_t length = attackN + static_cast<size_t>(decay * kStrikeTail * rate);
  // Multiplied into env once a sample, this reaches 1/1000 after decay * rate samples. A decay of
  // 0.05 s at 48000 takes 2400 of them, and the strike runs on to about 3600.
  const float fall = std::exp(-kSixtyDb / (decay * rate));
  const float shift = std::exp2(semitones / 12.f);
  float hz = h.toneHz * shift;
  // The pitch ratio per sample that covers the whole glide in decay * rate steps. It is taken from
  // the unshifted tones, so a strike raised by an octave also ends an octave higher.
  const float glide = h.toneEndHz > 0 ? std::pow(h.toneEndHz / h.toneHz, 1.f / (decay * rate)) : 1.f;
  const size_t glideN = static_cast<size_t>(decay * rate);
  Band band(h.noiseLowHz, h.noiseHighHz, rate);
  const bool toned = h.toneLevel != 0, noisy = h.noiseLevel != 0;
  float phase = 0, env = 1;
  for (size_t i = 0; i < length; ++i) {
    size_t k = at + i;
    if (k >= n) {
      if (!wrap) break;
      // With a period of 1000, sample 150 of a strike at 900 lands on 50. The modulo also holds
      // for a tail longer than several periods.
      k %= n;
    }
    float e = i < attackN ? static_cast<float>(i) / static_cast<float>(attackN) : (env *= fall);
    float v = 0;
    if (toned) v += h.toneLevel * waveOf(h.wave, phase);
    if (noisy) v += h.noiseLevel * band(noise.next());
    out[k] += level * e * v;
    phase += hz / rate;
    if (phase > 1.f) phase -= 1.f;
    if (i >= attackN && i - attackN < glideN) hz *= glide;
  }
}

void strikes(std::vector<float>& out, size_t n, bool wrap, const SoundRecipe& r, float rate, Noise& noise) {
  const SoundHit& h = r.hit;
  const SoundPattern& p = r.pattern;
  if (h.toneLevel == 0 && h.noiseLevel == 0) return;
  const float span = static_cast<float>(n) / rate;
  const bool scattered = p.perSecond > 0;
  // 3 strikes a second over 2.5 s is 7.5, rounded to 8; a scattered pattern has at least one
  // strike however short the span.
  const int count = scattered ? std::max(1, static_cast<int>(std::lround(p.perSecond * span))) : p.count;
  float level = 1;
  for (int i = 0; i < count; ++i) {
    // In a loop, 4 counted strikes over 2 s stand 0.5 s apart, whatever p.every says.
    float every = wrap ? span / static_cast<float>(std::max(1, count)) : p.every;
    float t = scattered ? noise.between(0, span) : static_cast<float>(i) * every;
    if (p.jitter > 0) t = std::max(0.f, t + noise.between(-p.jitter, p.jitter));
    float semitones = p.stepCount > 0 ? p.steps[static_cast<size_t>(i % p.stepCount)] : 0;
    if (p.detune > 0) semitones += noise.between(-p.detune, p.detune);
    size_t at = static_cast<size_t>(t * rate);
    // A strike that falls past the end is skipped, but its turn still counts for the fade and the
    // tune's steps.
    if (at < n)
      strike(out, n, wrap, at, scattered ? noise.between(0.4f, 1.f) : level, semitones, h, rate, noise);
    level *= p.fade;
  }
}

// A frequency moved to whole turns in a loop's period, so the loop joins.
float wholeTurns(float hz, size_t n, bool loop, float rate) {
  if (!loop || hz <= 0) return hz;
  float seconds = static_cast<float>(n) / rate;
  // 50.3 Hz over 2 s is 100.6 turns, moved to 101, so 50.5 Hz. A very slow frequency still gets
  // one full turn.
  return std::max(1.f, std::round(hz * seconds)) / seconds;
}

void bed(std::vector<float>& out, size_t n, bool loop, const SoundBed& b, float rate, Noise& noise) {
  const float swellHz = wholeTurns(b.swellHz, n, loop, rate);
  const float humHz = wholeTurns(b.humHz, n, loop, rate);
  // The swell is slow: worked out every kSwellStep samples and held between.
  auto swell = [&](size_t i, float& held) {
    if (swellHz <= 0) return 1.f;
    // The quarter turn added to the phase starts the swell at full level; half a cycle later it is
    // down to 1 - swellDepth. Both loops below begin at index 0, which sets held afresh.
    if (i % kSwellStep == 0)
      held = 1.f - b.swellDepth * 0.5f * (1.f - sineOf(swellHz * static_cast<float>(i) / rate + 0.25f));
    return held;
  };
  float held = 1;
  if (b.humLevel > 0)
    for (size_t i = 0; i < n; ++i)
      out[i] += b.humLevel * swell(i, held) * sineOf(humHz * static_cast<float>(i) / rate);
  if (b.noiseLevel <= 0) return;
  // A loop's noise runs on past its end, and that run fades into its start.
  size_t cross = loop ? std::min(n / 4, static_cast<size_t>(kLongestCrossfade * rate)) : 0;
  Band band(b.noiseLowHz, b.noiseHighHz, rate);
  std::vector<float> hiss(n + cross);
  for (size_t i = 0; i < hiss.size(); ++i)
    hiss[i] = b.noiseLevel * band(noise.next()) * swell(i < n ? i : i - n, held);
  // At i = 0 the sample is replaced by hiss[n], the one that follows hiss[n - 1], so the repeat
  // has no step. The squares of the two weights add up to 1, which keeps the loudness of unrelated
  // noise even across the fade.
  for (size_t i = 0; i < cross; ++i) {
    float w = static_cast<float>(i) / static_cast<float>(cross);
    hiss[i] = hiss[i] * std::sqrt(w) + hiss[n + i] * std::sqrt(1.f - w);
  }
  for (size_t i = 0; i < n; ++i) out[i] += hiss[i];
}

void scaleToPeak(std::vector<float>& s, float peak) {
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::abs(v));
  // Silence has no peak to scale to, and dividing by it would fill the buffer with invalid
  // numbers.
  if (loudest <= 0) return;
  float k = std::min(peak, kHighestPeak) / loudest;
  for (float& v : s) v *= k;
}

void fadeEnds(std::vector<float>& s, float rate) {
  // 240 samples at 48000, but at most a quarter of the clip. The weight counts back from the end,
  // so the last sample becomes 0.
  size_t n = std::min(s.size() / 4, static_cast<size_t>(kEndFade * rate));
  for (size_t i = 0; i < n; ++i) {
    float w = static_cast<float>(i) / static_cast<float>(n);
    s[s.size() - 1 - i] *= w;
  }
}

}  // namespace

const SoundRecipe& neutralClick() {
  static const SoundRecipe click{
      .hit = {.toneLevel = 0.6f, .toneHz = 1800, .noiseLevel = 0.4f, .noiseLowHz = 1000, .decay = 0.02f},
      .peak = 0.4f};
  return click;
}

int renderRate(const SoundRecipe& r) { return r.loopSeconds > 0 ? kLoopRate : kSoundRate; }

std::vector<float> renderSound(const SoundRecipe& r, double seconds, std::string_view name) {
  const int samplesPerSecond = renderRate(r);
  const float rate = static_cast<float>(samplesPerSecond);
  const size_t n =
      std::max<size_t>(1, static_cast<size_t>(std::lround(std::max(seconds, 0.0) * samplesPerSecond)));
  Noise noise(seedOf(name));
  const bool loop = r.loopSeconds > 0;
  size_t period = n;
  if (loop) {
    // The period bends to fit the clip: 10 s with loopSeconds 3 gives 3 periods of 80000 samples,
    // about 3.33 s each. When n does not divide evenly, the copying below fills the few samples
    // left from the start of the period.
    size_t periods = std::max<long>(1, std::lround(seconds / r.loopSeconds));
    period = std::max<size_t>(1, n / periods);
  }
  std::vector<float> one(period, 0.f);
  bed(one, period, loop, r.bed, rate, noise);
  strikes(one, period, loop, r, rate, noise);
  scaleToPeak(one, r.peak);
  if (!loop) {
    fadeEnds(one, rate);
    return one;
  }
  std::vector<float> out;
  out.reserve(n);
  while (out.size() < n) out.insert(out.end(), one.begin(), one.begin() + std::min(period, n - out.size()));
  return out;
}

}  // namespace eng
