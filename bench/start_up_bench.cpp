// Speed goals of the program's start (see bench/README.md): the built
// program run without a window as a whole process, from its start to the
// first frame, and to the main menu, then quitting (which saves the store).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The exit status of the program with these arguments, its output thrown away.
int runProgram(const std::vector<std::string>& args) {
  std::vector<std::string> words{ARMSIM_PROGRAM};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&quiet);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A data folder of a player who has been there before, and a script.
struct Played {
  fs::path dir = fs::temp_directory_path() / ("armsim-bench-start-" + std::to_string(::getpid()));
  fs::path script = dir / "to_menu.txt";
  Played() {
    fs::create_directories(dir);
    // The loader shows its Continue button on frame 248; it opens the menu.
    std::ofstream(script) << "frames 248\ntap ContinueBtn\nframes 1\n";
    runProgram({"--script", script.string(), "--data-dir", data()});
  }
  ~Played() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string data() const { return (dir / "data").string(); }
};

void timeRuns(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state)
    if (runProgram(args) != 0) state.SkipWithError("the program failed");
}

void BM_StartUpToTheFirstFrame(benchmark::State& state) {
  Played p;
  timeRuns(state, {"--frames", "1", "--data-dir", p.data()});
}
BENCHMARK(BM_StartUpToTheFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartUpToTheMainMenu(benchmark::State& state) {
  Played p;
  timeRuns(state, {"--script", p.script.string(), "--data-dir", p.data()});
}
BENCHMARK(BM_StartUpToTheMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
