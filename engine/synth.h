// Sounds made by the game itself: a recipe of named numbers renders to mono
// samples of a given length. There are no sound files; every clip the game
// registers is rendered from its recipe when the sound is first needed.
//
//   SoundRecipe click{.hit = {.toneLevel = 1, .toneHz = 1200, .decay = 0.03f}};
//   std::vector<float> s = renderSound(click, 0.2, "btn_short");  // 0.2 s at kSoundRate
//
// A recipe is one struck sound (`hit`: a tone and a burst of noise under one
// envelope) that sounds once, a few times (`pattern`) or scattered at random,
// over an optional steady bed of noise and hum. A recipe with `loopSeconds`
// is a loop: one period is rendered seamless and repeated to the clip's
// length. Every render is scaled so that its loudest sample is `peak`. The
// same recipe and name always give the same samples (the name seeds the
// noise); the game's own random numbers are never drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr int kSoundRate = 48000;  // samples a second of a rendered clip
// A loop's: the ambience and the music carry nothing high, and they are long.
inline constexpr int kLoopRate = 24000;

enum class Wave : uint8_t { Sine, Triangle, Square };

struct SoundHit {
  float toneLevel = 0;
  float toneHz = 440;   // at the strike
  float toneEndHz = 0;  // glides there over the decay; 0: steady
  Wave wave = Wave::Sine;
  float noiseLevel = 0;
  float noiseLowHz = 0;       // noise below this is taken out; 0: none
  float noiseHighHz = 20000;  // noise above this is taken out
  float attack = 0.001f;      // seconds to full level
  float decay = 0.05f;        // seconds for the level to fall by 60 dB
};

// When the hit sounds: `count` strikes `every` seconds apart (each `fade`
// times the one before), or `perSecond` strikes at random times. In a loop
// the counted strikes spread evenly over the period instead, so the loop
// keeps its beat at any length.
struct SoundPattern {
  int count = 1;
  float every = 0;
  float jitter = 0;  // each strike moves by up to this many seconds
  float fade = 1;
  float perSecond = 0;
  float detune = 0;  // each strike's tone moves by up to this many semitones
  // A tune: strike i adds steps[i % stepCount] semitones to the tone.
  std::array<int8_t, 8> steps{};
  int stepCount = 0;
};

// A steady sound under the whole clip: filtered noise and a hum, rising and
// falling `swellHz` times a second by `swellDepth` (0..1).
struct SoundBed {
  float noiseLevel = 0;
  float noiseLowHz = 0;
  float noiseHighHz = 20000;
  float humLevel = 0;
  float humHz = 0;
  float swellHz = 0;
  float swellDepth = 0;
};

struct SoundRecipe {
  SoundHit hit{};
  SoundPattern pattern{};
  SoundBed bed{};
  float loopSeconds = 0;  // above 0: a loop of about this period
  float peak = 0.7f;      // the loudest sample, below 1
};

// What a clip without a recipe plays.
const SoundRecipe& neutralClick();

// Samples a second of the recipe's renders: kLoopRate for a loop, else kSoundRate.
int renderRate(const SoundRecipe& r);
// `seconds` of sound at renderRate(r) (at least one sample).
std::vector<float> renderSound(const SoundRecipe& r, double seconds, std::string_view name);

}  // namespace eng
