/*
 * Plays AudioSource components in an otherwise empty scene and checks two things: what the audio
 * module recorded and what isPlaying answers. Each test or table case builds its own Rig, so the
 * record starts empty and the counts hold exactly. Time moves on only through the driver's frames,
 * so the end of a clip is pinned down by counting frames at 60 a second.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "stage.h"

using namespace eng;

namespace {

struct Rig {
  TestDriver d{stage::emptyScene()};
  AudioModule* audio = nullptr;
  Rig() {
    d.load(0);
    audio = &E().need<AudioModule>();
    audio->addMixerGroup("Forest");
  }
  // Without a clip name the source stays clipless, as the one-shot and warning tests need. The
  // default half second is 30 frames at normal speed.
  AudioSource* source(const char* object, const char* clip = nullptr, double seconds = 0.5) {
    auto* s = CreateObject(object)->AddComponent<AudioSource>();
    if (clip) s->setClip(audio->addClip(clip, seconds));
    return s;
  }
};

TEST(AudioSource, OneShotsAreRecordedWithThePitchVolumeGroupAndMuteOfTheSource) {
  struct Case {
    float pitch, volume, scale;
    bool mute;
    const char* group;
    // Volume times scale: 0.5 * 0.6 gives 0.3. Mute does not lower it: the third case still
    // records 0.7, with the muted flag beside it.
    float recordedVolume;
  };
  const Case cases[] = {
      {0.5f, 1, 1, false, "", 1},
      {1.1f, 0.5f, 0.6f, false, "Forest", 0.3f},
      {1.8f, 0.7f, 1, true, "Forest", 0.7f},
  };
  for (const Case& c : cases) {
    Rig r;
    auto* s = r.source("trigger");
    s->setPitch(c.pitch);
    s->setVolume(c.volume);
    s->setMute(c.mute);
    s->setOutputGroup(c.group);
    auto shot = r.audio->addClip("GunShot", 0.4);
    // Moves the clock off its starting value, so that the check of the event's time below means
    // something.
    r.d.frames(3);
    s->playOneShot(shot, c.scale);
    s->playOneShot(shot, c.scale);  // overlapping: both heard
    ASSERT_EQ(r.audio->record().size(), 2u) << c.pitch;
    const AudioEvent& e = r.audio->record().back();
    EXPECT_EQ(e.kind, AudioKind::OneShot);
    EXPECT_EQ(e.object, "trigger");
    EXPECT_EQ(e.clip, "GunShot");
    EXPECT_EQ(e.pitch, c.pitch);
    EXPECT_FLOAT_EQ(e.volume, c.recordedVolume);
    EXPECT_EQ(e.group, c.group);
    EXPECT_EQ(e.muted, c.mute);
    EXPECT_DOUBLE_EQ(e.time, Time::time());
    EXPECT_FALSE(s->isPlaying());  // a one-shot is not the source's own clip
  }
}

TEST(AudioSource, IsPlayingLastsTheClipLengthInScaledTimeOverThePitch) {
  struct Case {
    double timeScale;
    float pitch;
    // 30 frames over the time scale times the size of the pitch: 0.5 and 0.5 give 30 / 0.25 = 120.
    // The sign of the pitch does not count, so -1 lasts as long as 1.
    int frames;  // at 60 a second, for a clip of half a second
  };
  const Case cases[] = {{1, 1, 30}, {0.5, 1, 60}, {1, 2, 15}, {1, 0.5f, 60}, {0.5, 0.5f, 120}, {1, -1, 30}};
  for (const Case& c : cases) {
    Rig r;
    auto* s = r.source("Spin1", "spin");
    Time::setTimeScale(c.timeScale);
    s->setPitch(c.pitch);
    s->play();
    r.d.frames(c.frames - 1);
    EXPECT_TRUE(s->isPlaying()) << c.timeScale << " " << c.pitch;
    r.d.frame();
    EXPECT_FALSE(s->isPlaying()) << c.timeScale << " " << c.pitch;
  }
}

TEST(AudioSource, PlayRestartsAPlayingSourceAndAPitchChangeCountsFromThen) {
  Rig r;
  auto* s = r.source("PanelDown", "on");
  s->play();
  r.d.frames(20);
  s->play();
  r.d.frames(20);
  EXPECT_TRUE(s->isPlaying());  // 40 frames after the first play, 20 after the second
  EXPECT_NEAR(s->playbackTime(), 20 / 60.0, 1e-9);
  s->setPitch(2);  // the last 1/6 s of the clip now takes 1/12 s
  // 1/12 s is 5 frames: still playing after 4, over at the fifth.
  r.d.frames(4);
  EXPECT_TRUE(s->isPlaying());
  r.d.frame();
  EXPECT_FALSE(s->isPlaying());
  const auto& rec = r.audio->record();
  // Neither the restart nor running out at the end adds a Stop to the record.
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_EQ(rec[0].kind, AudioKind::Play);
  EXPECT_EQ(rec[1].kind, AudioKind::Play);
}

TEST(AudioSource, LoopsUntilStoppedAndHidingStopsIt) {
  Rig r;
  auto* s = r.source("menu", "music", 2);
  s->setLoop(true);
  s->play();
  // 5 seconds, two and a half passes of the 2 second clip.
  r.d.frames(300);
  EXPECT_TRUE(s->isPlaying());
  s->stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(r.audio->record().back().kind, AudioKind::Stop);
  // Played again so that hiding has something to stop.
  s->play();
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSource, NothingPlaysWithoutAClipOrOnAHiddenSourceAndPlayOnAwakePlaysAtEachShow) {
  Rig r;
  auto* bare = r.source("bare");
  bare->play();
  auto* hidden = r.source("hidden", "click");
  hidden->gameObject().SetActive(false);
  hidden->play();
  hidden->playOneShot(r.audio->clip("click"));
  EXPECT_TRUE(r.audio->record().empty());
  // One warning for each refused call: the play without a clip, then the play and the one-shot on
  // the hidden source.
  EXPECT_EQ(Log::count(LogType::Warning), 3u);

  auto* ambience = r.source("Forest", "birds");
  ambience->setPlayOnAwake(true);
  ambience->gameObject().SetActive(false);
  ambience->gameObject().SetActive(true);
  EXPECT_TRUE(ambience->isPlaying());
  ambience->gameObject().SetActive(false);
  ambience->gameObject().SetActive(true);
  // One record for each of the two shows; the hiding between them leaves none.
  EXPECT_EQ(r.audio->record().size(), 2u);
}

TEST(AudioSource, AnUnknownMixerGroupIsLoggedAndTheOutputKept) {
  Rig r;
  auto* s = r.source("trigger");
  s->setOutputGroup("Forest");
  // Only "Forest" was added to the mixer, by the Rig.
  s->setOutputGroup("Desert");
  EXPECT_EQ(s->outputGroup(), "Forest");
  EXPECT_EQ(r.d.errors(), 1u);
}

TEST(AudioSource, EverySourceOfTheSceneIsFoundByTypeToFollowTheTimeScale) {
  Rig r;
  r.source("a");
  // Sits on a child object, so the search has to reach below the top level.
  CreateObject("b", CreateObject("gun"))->AddComponent<AudioSource>()->setPitch(1.3f);
  r.source("c")->setPitch(1.2f);
  Time::setTimeScale(0.3);
  auto sources = FindObjectsOfType<AudioSource>();
  // The time scale of 0.3 is under the floor, so each source gets 0.5.
  for (AudioSource* s : sources) s->setPitch(static_cast<float>(std::max(Time::timeScale(), 0.5)));
  ASSERT_EQ(sources.size(), 3u);
  for (AudioSource* s : sources) EXPECT_EQ(s->pitch(), 0.5f);
}

}  // namespace
