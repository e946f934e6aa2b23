/*
 * Plays sources of an otherwise empty scene through a SoundOutput and checks the voices its mixer
 * then holds. A Heard ties the parts together: the driver steps the engine, the output takes in
 * what the audio module did in that frame, and a short mix moves the voices on. A test changes a
 * source first and then calls frame(), whose result is the state after that mix.
 */
#include "engine/sound_output.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "stage.h"

using namespace eng;

namespace {

const SoundRecipe kTick{.hit = {.toneLevel = 1, .toneHz = 1000, .decay = 0.05f}};

// An empty scene heard through a mixer that the test drains itself.
struct Heard {
  // The order of these members matters: audio refers into the engine of d, so d has to be built
  // first.
  TestDriver d{stage::emptyScene()};
  AudioModule& audio = d.engine().need<AudioModule>();
  // The lookup hands out a pointer to kTick, which lives as long as the program. Null is the
  // answer for "nameless", the one clip here without a recipe.
  SoundOutput out{[](std::string_view clip) { return clip == "nameless" ? nullptr : &kTick; }};

  Heard() { d.load(0); }
  AudioSource* source(const char* object, const char* clip, double seconds = 0.5) {
    auto* s = CreateObject(object)->AddComponent<AudioSource>();
    s->setClip(audio.addClip(clip, seconds));
    return s;
  }
  // A frame as the window steps it, then 10 ms of sound.
  std::vector<AudioMixer::Voice> frame() {
    d.frame();
    out.frame();
    std::vector<float> buffer(480 * 2);
    out.mixer().mix(buffer.data(), 480, 2);
    return out.mixer().voices();
  }
};

TEST(SoundOutput, ASourceIsHeardWithItsPitchVolumeMuteAndLoopUntilItStops) {
  Heard h;
  AudioSource* s = h.source("Ambience", "Ambience_Wind", 30);
  s->setLoop(true);
  s->setPitch(1.2f);
  s->setVolume(0.3f);
  s->play();
  auto v = h.frame();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].clip->name, "Ambience_Wind");
  EXPECT_EQ(v[0].clip->samples.size(), 30u * kSoundRate) << "the clip's registered length";
  EXPECT_FLOAT_EQ(v[0].rate, 1.2f);
  EXPECT_FLOAT_EQ(v[0].gain, 0.3f);
  EXPECT_TRUE(v[0].loop);

  s->setPitch(0.5f);  // the game slowed down
  s->setVolume(0.8f);
  v = h.frame();
  EXPECT_FLOAT_EQ(v[0].rate, 0.5f);
  EXPECT_FLOAT_EQ(v[0].gain, 0.8f);
  s->setMute(true);
  // Taking [0] relies on a muted source keeping its voice in the list, with a gain of 0.
  EXPECT_FLOAT_EQ(h.frame()[0].gain, 0.f);

  s->stop();
  // The list right after the stop is not checked; the voice has to be gone by the end of the
  // following mix.
  h.frame();
  EXPECT_TRUE(h.frame().empty());
}

TEST(SoundOutput, OneShotsOverlapAtTheirOwnScaleAndPlayingAgainRestartsTheOwnClip) {
  Heard h;
  AudioSource* s = h.source("trigger", "Gun_Reload_Back");
  s->setVolume(0.5f);
  auto shot = h.audio.addClip("GunShot", 0.6);
  s->playOneShot(shot, 0.4f);
  s->playOneShot(shot);
  s->play();
  s->play();
  h.frame();
  auto v = h.frame();
  std::vector<float> gains;
  // The level heard is gain times scale: 0.5 x 0.4 = 0.2 for the first shot, 0.5 x 1 for the
  // second shot and for the source's own clip. Sorting makes the check independent of the order of
  // the voices.
  for (auto& x : v) gains.push_back(x.gain * x.scale);
  std::sort(gains.begin(), gains.end());
  EXPECT_EQ(v.size(), 3u) << "two shots and one slide";
  EXPECT_FLOAT_EQ(gains[0], 0.2f);
  EXPECT_FLOAT_EQ(gains[1], 0.5f);
  EXPECT_FLOAT_EQ(gains[2], 0.5f);
}

TEST(SoundOutput, ADisabledOrDestroyedSourceFallsSilent) {
  for (bool destroy : {false, true}) {
    Heard h;
    AudioSource* s = h.source("music", "MenuMusic", 90);
    // Neither sound can run out by itself within three mixes of 10 ms: the music loops and the
    // one-shot lasts 0.2 s.
    s->setLoop(true);
    s->play();
    s->playOneShot(h.audio.addClip("btn_short", 0.2));
    EXPECT_EQ(h.frame().size(), 2u);
    if (destroy)
      Destroy(&s->gameObject());
    else
      s->gameObject().SetActive(false);
    h.frame();
    EXPECT_TRUE(h.frame().empty()) << (destroy ? "destroyed" : "switched off");
  }
}

TEST(SoundOutput, EveryClipIsRenderedOnceAndOneWithoutARecipeClicksAndIsNamedOnce) {
  Heard h;
  h.audio.addClip("GunShot", 0.6);
  h.audio.addClip("nameless", 0.3);
  h.out.prepare();
  EXPECT_EQ(h.out.neutral(), std::vector<std::string>{"nameless"});
  AudioSource* s = h.source("odd", "nameless", 0.3);
  s->play();
  s->play();
  auto v = h.frame();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].clip->samples.size(), static_cast<size_t>(0.3 * kSoundRate));
  EXPECT_EQ(h.out.neutral(), std::vector<std::string>{"nameless"});
  size_t named = 0;
  // A bool adds as 0 or 1, so this counts the log entries that hold the name in quotes.
  for (const auto& e : Log::entries()) named += e.message.find("'nameless'") != std::string::npos;
  EXPECT_EQ(named, 1u);

  // A clip registered later, as a weapon's builder does, is rendered after the frame.
  h.audio.addClip("clip_in", 0.3);
  h.frame();
  AudioSource* mag = h.source("clip", "clip_in", 0.3);
  mag->play();
  // After 30 ms the 0.3 s "nameless" still sounds beside the new clip, hence two voices.
  EXPECT_EQ(h.frame().size(), 2u);
  EXPECT_EQ(h.out.neutral().size(), 1u);
}

}  // namespace
