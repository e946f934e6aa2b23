/*
 * Renders recipes to lists of samples and checks them as plain numbers: length, peak,
 * repeatability and the places where a jump would be heard as a click. The recipes stand for a
 * single hit, a looped bed of noise and a looped pattern of notes.
 */
#include "engine/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

float loudest(const std::vector<float>& s) {
  float m = 0;
  for (float v : s) m = std::max(m, std::abs(v));
  return m;
}

// Starting at from + 1 keeps both neighbours inside the range; fewer than two samples give 0. The
// caller keeps `to` within the size of the list.
float largestStep(const std::vector<float>& s, size_t from, size_t to) {
  float m = 0;
  for (size_t i = from + 1; i < to; ++i) m = std::max(m, std::abs(s[i] - s[i - 1]));
  return m;
}

const SoundRecipe kShot{
    .hit = {.toneLevel = 0.8f, .toneHz = 120, .toneEndHz = 45, .noiseLevel = 1, .decay = 0.3f}, .peak = 0.9f};
const SoundRecipe kWind{.bed = {.noiseLevel = 1, .noiseHighHz = 600, .swellHz = 0.13f, .swellDepth = 0.7f},
                        .loopSeconds = 2};
const SoundRecipe kTune{.hit = {.toneLevel = 1, .toneHz = 220, .wave = Wave::Triangle, .decay = 0.4f},
                        .pattern = {.count = 4, .steps = {0, 7}, .stepCount = 2},
                        .loopSeconds = 1};

TEST(Synth, ARenderHasTheLengthAskedAndItsRecipesPeakAndNeverReachesFullScale) {
  struct Case {
    const SoundRecipe* recipe;
    double seconds;
    size_t samples;
    float peak;
  };
  const SoundRecipe tooLoud{.hit = {.noiseLevel = 1}, .peak = 1.5f};
  // Recipes with loopSeconds are rendered at half the rate: 5 s of kWind are 120000 samples (24000
  // a second), 0.6 s of kShot are 28800 (48000 a second). A peak of 1.5 is held at 0.95, a recipe
  // that sets none gets 0.7, and zero seconds still give one sample.
  const Case cases[] = {{&kShot, 0.6, 28800, 0.9f},   {&kShot, 0.01, 480, 0.9f},
                        {&kWind, 5, 120000, 0.7f},    {&kTune, 2.5, 60000, 0.7f},
                        {&tooLoud, 0.2, 9600, 0.95f}, {&neutralClick(), 0.15, 7200, 0.4f},
                        {&kShot, 0, 1, 0.9f}};
  for (const Case& c : cases) {
    std::vector<float> s = renderSound(*c.recipe, c.seconds, "clip");
    EXPECT_EQ(s.size(), c.samples) << c.seconds;
    if (c.samples > 1) {
      EXPECT_NEAR(loudest(s), c.peak, 1e-4) << c.seconds;
    }
    EXPECT_LT(loudest(s), 1.f);
  }
}

TEST(Synth, TheSameNameGivesTheSameSoundAndAnotherNameOtherNoise) {
  EXPECT_EQ(renderSound(kShot, 0.3, "GunShot"), renderSound(kShot, 0.3, "GunShot"));
  EXPECT_NE(renderSound(kShot, 0.3, "GunShot"), renderSound(kShot, 0.3, "SupressedShot"));
}

TEST(Synth, ALoopRepeatsOnePeriodAndJoinsWithoutAJump) {
  for (const SoundRecipe* r : {&kWind, &kTune}) {
    std::vector<float> s = renderSound(*r, 6, "Ambience_Wind");
    size_t period = static_cast<size_t>(r->loopSeconds * kLoopRate);
    ASSERT_EQ(s.size(), 6u * kLoopRate);
    // The clip holds three periods of kWind or six of kTune, so i + 2 * period stays inside it.
    for (size_t i = 0; i < period; i += 997) EXPECT_EQ(s[i], s[i + 2 * period]) << i;
    // Where the clip's end meets its start, no step is bigger than inside.
    float seam = std::abs(s.front() - s.back());
    // The joint is measured against the sound's own steepest step, as noise and notes differ in
    // how far neighbouring samples lie apart.
    EXPECT_LE(seam, 2.f * largestStep(s, 0, period)) << r->loopSeconds;
  }
}

TEST(Synth, ASoundCutShortEndsInSilence) {
  std::vector<float> s = renderSound(kShot, 0.05, "GunShot");  // the shot decays over 0.3 s
  // At 0.05 s the shot is far from decayed, so an exact 0 shows that the render itself brings the
  // end down.
  EXPECT_EQ(s.back(), 0.f);
  EXPECT_GT(loudest(std::vector<float>(s.begin(), s.begin() + 100)), 0.1f) << "it starts at once";
}

}  // namespace
