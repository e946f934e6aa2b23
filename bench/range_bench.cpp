// Speed goals of the shooting range (see bench/README.md): reading and
// checking the built-in level file, and a frame of the range scene with a
// round running (a moving target, the breath sway, the countdown, the sky
// and the target preview).
#include <benchmark/benchmark.h>

#include "content/content.h"
#include "content/range/range_parts.h"
#include "range/level_file.h"
#include "range/level_manager_script.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_ReadTheBuiltInLevelFile(benchmark::State& state) {
  const std::string text = content::range_scene::builtInLevelFile();
  for (auto _ : state) {
    range::LevelFileReading read = range::readLevelFile(text);
    benchmark::DoNotOptimize(read.tables);
  }
}
BENCHMARK(BM_ReadTheBuiltInLevelFile)->Unit(benchmark::kMicrosecond);

void BM_RangeFrameWithARoundRunning(benchmark::State& state) {
  Engine e{std::make_unique<RecordingHost>(), std::make_unique<MemoryStore>()};
  content::RegisterAll(e);
  e.store().setInt("gun4level31", 1);
  e.loadSceneNow(content::kRangeScene);
  e.step(kFrame);
  LevelManagerScript& range = *LevelManagerScript::Instance;
  range.GetGunLevelScale(1);
  range.SelectWeapon(4);
  range.SelectPrecisionLevel(31);  // a moving target and a countdown
  range.PassLevelNotification();
  for (int f = 0; f < 120; ++f) e.step(kFrame);
  for (auto _ : state) {
    range.time = 1000;  // the round goes on
    e.step(kFrame);
  }
  state.counters["shots left"] = range.numberOfBullets;
}
BENCHMARK(BM_RangeFrameWithARoundRunning)->Unit(benchmark::kMicrosecond);

}  // namespace
