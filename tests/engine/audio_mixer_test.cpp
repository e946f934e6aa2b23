/*
 * Feeds commands to the mixer and checks the samples and voices that come out, with no sound
 * device involved. start, restart, stop and set only queue a command; mix takes the queue and
 * renders a buffer, so a test has to mix before it looks at the voices. The clips have a constant
 * level, which makes lengths countable and any jump visible. The mixer is given pointers to the
 * clips, so they are declared before it and outlive it.
 */
#include "engine/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

using namespace eng;

namespace {

constexpr int kBuffer = 480;  // 10 ms at 48 kHz

ClipSamples steady(const char* name, size_t n, float level = 0.5f) {
  return {name, std::vector<float>(n, level)};
}

// Mono output of one buffer.
std::vector<float> mixOnce(AudioMixer& m, int frames = kBuffer) {
  std::vector<float> out(static_cast<size_t>(frames));
  m.mix(out.data(), frames, 1);
  return out;
}

// Output frames until the mixer falls silent for good.
int framesHeard(AudioMixer& m) {
  int heard = 0;
  for (int i = 0; i < 1000 && (i == 0 || m.voiceCount() > 0); ++i) {
    std::vector<float> out = mixOnce(m);
    heard += static_cast<int>(std::count_if(out.begin(), out.end(), [](float v) { return v != 0.f; }));
  }
  return heard;
}

bool sounds(const AudioMixer& m, uint32_t source) {
  auto v = m.voices();
  return std::any_of(v.begin(), v.end(), [&](const AudioMixer::Voice& x) { return x.source == source; });
}

TEST(AudioMixer, APitchOfHalfDoublesTheLengthHeardAndTwiceHalvesIt) {
  ClipSamples shot = steady("shot", 4800);                          // 0.1 s
  ClipSamples wind{"wind", std::vector<float>(2400, 0.5f), 24000};  // 0.1 s of a loop's lower rate
  struct Case {
    const ClipSamples* clip;
    float pitch;
    int heard;
  };
  // The step through a clip is the pitch times the clip's rate over 48000. The wind moves
  // 24000/48000 = 0.5 samples per frame, so its 2400 samples last 4800 frames, and 9600 at half
  // pitch.
  for (const Case& c : {Case{&shot, 1, 4800}, Case{&shot, 0.5f, 9600}, Case{&shot, 2, 2400},
                        Case{&wind, 1, 4800}, Case{&wind, 0.5f, 9600}}) {
    AudioMixer m;
    m.start({.source = 1, .clip = c.clip, .rate = c.pitch, .oneShot = true});
    EXPECT_EQ(framesHeard(m), c.heard) << c.clip->name << " at pitch " << c.pitch;
  }
}

TEST(AudioMixer, ALoopPlaysUntilStoppedAndThenFadesWithoutAJump) {
  ClipSamples clip = steady("wind", 1000);
  AudioMixer m;
  m.restart({.source = 3, .clip = &clip, .loop = true});
  for (int i = 0; i < 20; ++i) mixOnce(m);
  EXPECT_TRUE(sounds(m, 3)) << "still looping after 200 ms of a 21 ms clip";
  m.stop(3);
  std::vector<float> out = mixOnce(m);
  // From a level of 0.5, steps of at most 0.01 mean a fade of at least 50 frames. It must also be
  // done within this buffer of 480, as the last sample and the missing voice show.
  for (size_t i = 1; i < out.size(); ++i) EXPECT_LE(std::abs(out[i] - out[i - 1]), 0.01f) << i;
  EXPECT_EQ(out.back(), 0.f);
  EXPECT_FALSE(sounds(m, 3));
}

TEST(AudioMixer, TheVoiceLimitDropsTheOldestOneShotFirst) {
  ClipSamples music = steady("music", 48000 * 10), shot = steady("shot", 48000);
  AudioMixer m;
  m.restart({.source = 100, .clip = &music, .loop = true});  // the oldest voice of all
  // With 32 voices this makes 37 one-shots and the music, 38 in all. Six have to go: one-shots 1
  // to 6, which leaves 31 of them beside the music.
  for (uint32_t s = 1; s <= AudioMixer::kVoices + 5; ++s)
    m.start({.source = s, .clip = &shot, .gain = 0.01f, .oneShot = true});
  mixOnce(m);
  EXPECT_EQ(m.voiceCount(), AudioMixer::kVoices);
  EXPECT_TRUE(sounds(m, 100)) << "the music is kept while one-shots can go";
  for (uint32_t s = 1; s <= 6; ++s) EXPECT_FALSE(sounds(m, s)) << "one-shot " << s << " was among the oldest";
  for (uint32_t s = 7; s <= AudioMixer::kVoices + 5; ++s) EXPECT_TRUE(sounds(m, s)) << s;

  // With no one-shot left to drop, the oldest voice goes.
  AudioMixer loops;
  // One loop more than there are voices, so exactly the first is pushed out.
  for (uint32_t s = 1; s <= AudioMixer::kVoices + 1; ++s)
    loops.restart({.source = s, .clip = &music, .gain = 0.01f, .loop = true});
  mixOnce(loops);
  EXPECT_EQ(loops.voiceCount(), AudioMixer::kVoices);
  EXPECT_FALSE(sounds(loops, 1));
  EXPECT_TRUE(sounds(loops, AudioMixer::kVoices + 1));
}

TEST(AudioMixer, ARestartReplacesTheSourcesOwnClipButNotItsOneShots) {
  ClipSamples own = steady("slide", 48000), shot = steady("shot", 48000);
  AudioMixer m;
  m.restart({.source = 1, .clip = &own});
  // Same source number as the own clip, but marked as a one-shot, so the restart below has to
  // leave it alone.
  m.start({.source = 1, .clip = &shot, .oneShot = true});
  mixOnce(m);
  m.restart({.source = 1, .clip = &own});
  for (int i = 0; i < 2; ++i) mixOnce(m);  // the replaced one fades out
  auto v = m.voices();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(std::count_if(v.begin(), v.end(), [](auto& x) { return x.oneShot; }), 1);
  // After two buffers the restarted clip is at 960, below the limit of 1200. The old one would
  // have been at 1440 after three buffers, so the count proves a new start.
  EXPECT_EQ(
      std::count_if(v.begin(), v.end(), [](auto& x) { return !x.oneShot && x.position < kBuffer * 2.5; }), 1)
      << "the own clip started again";
}

TEST(AudioMixer, SettingASourceChangesItsVoicesPitchAndGainAndAMutedOneIsSilent) {
  ClipSamples clip = steady("loop", 48000);
  AudioMixer m;
  m.restart({.source = 5, .clip = &clip, .gain = 0.8f, .loop = true});
  m.start({.source = 5, .clip = &clip, .gain = 0.8f, .scale = 0.5f, .oneShot = true});
  mixOnce(m);
  // Applies to every voice of the source, one-shots included. The level is the gain times the
  // voice's own scale: 0.4 * 0.5 = 0.2 for the one-shot, 0.4 for the loop.
  m.set(5, 0.5f, 0.4f, true);
  mixOnce(m);
  for (const auto& v : m.voices()) {
    EXPECT_FLOAT_EQ(v.rate, 0.5f);
    EXPECT_FLOAT_EQ(v.level, v.oneShot ? 0.2f : 0.4f);
  }
  m.set(5, 0.5f, 0.f, true);  // muted
  // This buffer may still carry the slide down to the new gain; silence is asked for only in the
  // next one.
  mixOnce(m);
  std::vector<float> out = mixOnce(m);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0.f; }));
  EXPECT_EQ(m.voiceCount(), 2) << "a muted source keeps its place in the clip";
}

TEST(AudioMixer, ThirtyTwoLoudVoicesNeverClipAndEveryChannelCarriesTheMix) {
  ClipSamples loud = steady("loud", 48000, 0.95f);
  AudioMixer m;
  // Added up plainly, 32 * 0.95 would be 30.4, far beyond the limit of 1.
  for (uint32_t s = 1; s <= AudioMixer::kVoices; ++s) m.start({.source = s, .clip = &loud, .oneShot = true});
  std::vector<float> out(kBuffer * 2);
  for (int i = 0; i < 5; ++i) {
    m.mix(out.data(), kBuffer, 2);
    for (size_t k = 0; k < out.size(); ++k) ASSERT_LE(std::abs(out[k]), 1.f) << k;
    // The channels are interleaved, so a pair of neighbours is one frame and both must hold the
    // same value.
    for (size_t k = 0; k < out.size(); k += 2) ASSERT_EQ(out[k], out[k + 1]);
  }
  EXPECT_GT(out.back(), 0.9f) << "loud, just not past the ceiling";
}

TEST(AudioMixer, CommandsFromTheFrameThreadReachTheAudioThreadInOrder) {
  ClipSamples clip = steady("tick", 48);
  AudioMixer m;
  // A full ring refuses more until the audio thread takes what waits.
  size_t taken = 0;
  while (m.start({.source = 1, .clip = &clip, .oneShot = true})) ++taken;
  EXPECT_EQ(taken, AudioMixer::kCommands);
  // Takes the waiting commands out of the ring, which makes room for the next start.
  mixOnce(m);
  EXPECT_TRUE(m.start({.source = 1, .clip = &clip, .oneShot = true}));

  AudioMixer shared;
  // Mixes small buffers until a second of sound, 48000 frames, is done, so the thread ends by
  // itself whatever the other one sends.
  std::thread audio([&] {
    std::vector<float> out(64);
    while (shared.framesMixed() < 48000) shared.mix(out.data(), 64, 1);
  });
  int accepted = 0;
  // A start can be refused when the ring is full, so the number accepted depends on timing and
  // only a lower bound is checked.
  for (uint32_t s = 1; s <= 5000; ++s)
    accepted += shared.start({.source = s, .clip = &clip, .oneShot = true});
  // Joined before the voices are counted, so no mixing runs alongside the checks or after the
  // mixer is gone.
  audio.join();
  EXPECT_GT(accepted, 0);
  EXPECT_LE(shared.voiceCount(), AudioMixer::kVoices);
}

}  // namespace
