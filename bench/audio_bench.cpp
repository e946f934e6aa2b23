// Speed goals of the game's sound (see bench/README.md): one buffer of the
// mixer with every voice busy, and rendering every clip the game registers.
#include <benchmark/benchmark.h>

#include "content/content.h"
#include "content/sounds.h"
#include "engine/sound_output.h"

using namespace eng;

namespace {

void BM_MixThirtyTwoVoicesForTenMilliseconds(benchmark::State& state) {
  const SoundRecipe shot{.hit = {.toneLevel = 0.8f, .toneHz = 120, .noiseLevel = 1, .decay = 0.3f}};
  std::vector<ClipSamples> clips;
  for (int i = 0; i < AudioMixer::kVoices; ++i)
    clips.push_back({"clip" + std::to_string(i), renderSound(shot, 30, "clip" + std::to_string(i))});
  AudioMixer mixer;
  for (uint32_t i = 0; i < AudioMixer::kVoices; ++i)  // every voice at another pitch, half of them looping
    mixer.restart({.source = i + 1,
                   .clip = &clips[i],
                   .rate = 0.5f + 0.05f * static_cast<float>(i),
                   .gain = 0.5f,
                   .loop = i % 2 == 0});
  std::vector<float> out(480 * 2);
  for (auto _ : state) {
    mixer.mix(out.data(), 480, 2);
    benchmark::DoNotOptimize(out.data());
  }
  if (mixer.voiceCount() < AudioMixer::kVoices / 2) state.SkipWithError("the voices ran out");
}
BENCHMARK(BM_MixThirtyTwoVoicesForTenMilliseconds)->Unit(benchmark::kMicrosecond);

void BM_SynthesiseEveryClipAtStart(benchmark::State& state) {
  Engine e(std::make_unique<RecordingHost>(), std::make_unique<MemoryStore>());
  content::RegisterAll(e);
  e.loadSceneNow(content::kLoaderScene);
  e.loadSceneNow(content::kMainScene);  // the carousel makes every weapon's clips
  Object* holder = CreateObject("holder");
  holder->SetActive(false);
  for (const std::string& path : e.templatePaths()) e.instantiateUnder(path, holder);
  for (auto _ : state) {
    SoundOutput out(content::soundRecipe);
    out.prepare();
    benchmark::DoNotOptimize(out.neutral().data());
  }
  state.counters["clips"] = static_cast<double>(e.need<AudioModule>().clips().size());
}
BENCHMARK(BM_SynthesiseEveryClipAtStart)->Unit(benchmark::kMillisecond);

}  // namespace
