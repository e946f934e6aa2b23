// Speed goal of the settings store (see bench/README.md): one save of a
// player's store of 100 settings on disk, one of them changed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "engine/store.h"

namespace {

namespace fs = std::filesystem;

void BM_SaveTheSettingsStore(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / ("armsim-bench-store-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    eng::SqliteStore store((dir / "settings.db").string());
    for (int k = 0; k < 100; ++k) {
      std::string key = "setting" + std::to_string(k);
      if (k % 3 == 0) store.setInt(key, k);
      if (k % 3 == 1) store.setFloat(key, 0.5f * static_cast<float>(k));
      if (k % 3 == 2) store.setString(key, "a text of about thirty letters");
    }
    store.save();
    int n = 0;
    for (auto _ : state) {
      store.setInt("setting" + std::to_string(3 * (n % 33)), n);
      ++n;
      if (!store.save()) state.SkipWithError("the store was not saved");
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveTheSettingsStore)->Unit(benchmark::kMicrosecond);

}  // namespace
