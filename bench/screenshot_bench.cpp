// Speed goal of the screenshots (see bench/README.md): the main menu at
// 1920 x 1080, drawn in software and written as a PNG file, as a script's
// `shot` does.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "bench/shown_weapon.h"
#include "draw/screenshot.h"

namespace {

void BM_ScreenshotOfTheMainMenu(benchmark::State& state) {
  bench::MainMenu m;
  m.e.screen().width = 1920;
  m.e.screen().height = 1080;
  m.frames(2);
  namespace fs = std::filesystem;
  fs::path file = fs::temp_directory_path() / ("armsim-bench-shot-" + std::to_string(::getpid()) + ".png");
  std::string why;
  for (auto _ : state) {
    std::optional<eng::Texture> picture = draw::capture(m.e, &why);
    if (!picture || !draw::savePng(file.string(), *picture, &why)) {
      state.SkipWithError(why.c_str());
      break;
    }
  }
  std::error_code ec;
  state.counters["bytes"] = static_cast<double>(fs::file_size(file, ec));
  fs::remove(file, ec);
}
BENCHMARK(BM_ScreenshotOfTheMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
