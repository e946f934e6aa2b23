#include "app/desktop.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include "app/game.h"
#include "app/program.h"
#include "engine/input.h"
#include "engine/ui_rect.h"

using namespace app;

namespace {

// SDL's "dummy" driver plays nothing but asks for buffers as a sound card does.
struct DummyAudio : ::testing::Test {
  void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }
};

bool waitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 300 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return done();
}

TEST_F(DummyAudio, TheDeviceDrainsTheMixerOnItsOwnThreadUntilClosed) {
  eng::ClipSamples clip{"shot", std::vector<float>(48000, 0.5f)};
  eng::AudioMixer mixer;
  mixer.start({.source = 1, .clip = &clip, .oneShot = true});
  SoundDevice speaker;
  std::string why;
  ASSERT_TRUE(speaker.open(mixer, why)) << why;
  EXPECT_TRUE(waitFor([&] { return mixer.framesMixed() >= 4800; })) << "the device asked for sound";
  speaker.close();
  EXPECT_FALSE(speaker.isOpen());
  uint64_t after = mixer.framesMixed();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(mixer.framesMixed(), after) << "nothing mixes once the device is closed";
}

TEST_F(DummyAudio, ADeviceThatCannotOpenSaysWhy) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  eng::AudioMixer mixer;
  SoundDevice speaker;
  std::string why;
  EXPECT_FALSE(speaker.open(mixer, why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(speaker.isOpen());
}

// The window on SDL's screenless driver, the real game in it: the loader,
// its Continue button tapped when it shows, then the menu. Watched from the
// engine's frame: frames counted, the process's time and memory read.
namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double residentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Where the watch is at a moment of the run.
struct Mark {
  WallClock::time_point at;
  uint64_t frames = 0;
  double cpu = 0, megabytes = 0;
};

// What the watch saw over a stretch of the run.
struct Stretch {
  double rate = 0, cpu = 0, growth = 0;  // frames a second, cores, megabytes
};

struct Seen {
  Stretch loader, menu;
  bool tapped = false;
};

class Watch : public eng::Module {
 public:
  static constexpr double kLoaderSeconds = 5, kMenuSeconds = 5, kSettle = 2;

  Watch(eng::Engine& e, Seen& seen) : e_(e), seen_(seen) {}

  void frameEnd() override {
    ++frames_;
    double t = std::chrono::duration<double>(WallClock::now() - start_).count();
    if (!seen_.tapped && t >= kSettle && from_.frames == 0) from_ = mark();
    if (!seen_.tapped && t >= kLoaderSeconds) {
      seen_.loader = since(from_);
      seen_.tapped = tapContinue();
      if (!seen_.tapped) SDL_PushEvent(&quit_);
      tappedAt_ = t;
      from_ = {};
    }
    if (seen_.tapped && from_.frames == 0 && t >= tappedAt_ + kSettle) from_ = mark();
    if (seen_.tapped && t >= tappedAt_ + kMenuSeconds) {
      seen_.menu = since(from_);
      SDL_PushEvent(&quit_);
    }
  }

 private:
  Mark mark() const { return {WallClock::now(), frames_, cpuSeconds(), residentMegabytes()}; }
  Stretch since(const Mark& m) const {
    double seconds = std::chrono::duration<double>(WallClock::now() - m.at).count();
    return {.rate = static_cast<double>(frames_ - m.frames) / seconds,
            .cpu = (cpuSeconds() - m.cpu) / seconds,
            .growth = residentMegabytes() - m.megabytes};
  }
  bool tapContinue() {
    eng::Object* button = e_.find("ContinueBtn");
    if (!button) return false;
    glm::vec2 at = button->RequireComponent<eng::RectTransform>().screenRect().center();
    auto& in = e_.need<eng::InputModule>();
    in.pointerDown(0, at);
    in.pointerUp(0, at);
    return true;
  }
  eng::Engine& e_;
  Seen& seen_;
  WallClock::time_point start_ = WallClock::now();
  uint64_t frames_ = 0;
  Mark from_;
  double tappedAt_ = 0;
  SDL_Event quit_{.type = SDL_QUIT};
};

// The pace and the memory are asserted; the time the game takes is shown
// (bench/README.md keeps the figure), as the shared machine's load moves it.
TEST(Window, KeepsToSixtyFramesASecondWithFlatMemoryWithoutAScreen) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  fs::path dir = fs::temp_directory_path() / ("armsim-window-" + std::to_string(::getpid()));
  Seen seen;
  Game game = theGame();
  auto content = game.content;
  game.content = [&](eng::Engine& e) {
    content(e);
    e.addModule<Watch>(e, seen);
  };
  std::ostringstream out, err;
  int status = run({"--mute", "--data-dir", dir.string()}, game, out, err);
  fs::remove_all(dir);
  ASSERT_EQ(status, 0) << err.str();
  ASSERT_TRUE(seen.tapped) << "the loader showed its Continue button";
  // A panel's backdrop the drawing keeps (plates.h) is a few megabytes.
  for (auto [where, s, keptMegabytes] :
       {std::tuple{"loader", seen.loader, 0.0}, std::tuple{"menu", seen.menu, 6.0}}) {
    std::printf("%s: %.1f frames a second, %.1f %% of a core, memory %+.2f MB\n", where, s.rate, 100 * s.cpu,
                s.growth);
    EXPECT_LE(s.rate, 60.5) << where;
    EXPECT_GT(s.rate, 0) << where << ": the window ran";
#ifndef __SANITIZE_ADDRESS__  // which draws slowly and keeps freed memory aside for a while
    EXPECT_GE(s.rate, 20) << where << ": the window kept up";
    EXPECT_LE(s.growth, 1 + keptMegabytes) << where << ": megabytes more after three seconds";
#endif
  }
}

}  // namespace
