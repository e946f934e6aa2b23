#include "app/desktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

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

}  // namespace
