/*
 * Checks that a Transcript merges the log with the engine's records of sounds, particles, clips
 * and states into one numbered list. Components in an empty scene make the entries, and all()
 * reads the lines from begin() up to end(). A line's number is lasting: new lines count on even
 * after the log or a record has been emptied.
 */
#include "engine/transcript.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "stage.h"

using namespace eng;
using Lines = std::vector<std::string>;

namespace {

struct Transcripts : ::testing::Test {
  TestDriver d{stage::emptyScene()};
  void SetUp() override { d.load(0); }

  Lines all(Transcript& t) {
    Lines out;
    for (uint64_t n = t.begin(), end = t.end(); n < end; ++n) out.push_back(t.line(n));
    return out;
  }
  AudioSource* source(const std::string& object, const std::string& clip) {
    auto* s = CreateObject(object)->AddComponent<AudioSource>();
    s->setClip(E().need<AudioModule>().addClip(clip, 0.3));
    return s;
  }
};

TEST_F(Transcripts, ShowWhatWasPlayedBetweenTheLogLinesInTheOrderItHappened) {
  // The fixture does not empty the log, so lines from before the test could otherwise come first.
  Log::clear();
  Log::info("before");
  // Made after "before" was logged, yet that line is expected first: a new transcript takes in
  // what the log already holds.
  Transcript t(d.engine());
  AudioSource* shot = source("trigger", "GunShot");
  auto* smoke = CreateObject("SmokeC")->AddComponent<ParticleSystem>();
  auto* slide = CreateObject("rel_button")->AddComponent<Animation>();
  slide->addClip(std::make_shared<AnimationClip>("slide_back", 0.2f));
  auto* lever = CreateObject("lock")->AddComponent<Animator>();
  lever->addState("lock_idle");
  lever->addState("lock_up");

  shot->play();
  smoke->emit(12);
  Log::warning("jammed");
  shot->playOneShot(E().need<AudioModule>().addClip("Empty", 0.1));
  shot->stop();
  smoke->play();
  slide->play("slide_back");
  slide->stop();
  lever->play("lock_up");
  lever->play("lock_up");  // the state it is in already: not started again
  // A burst of no particles leaves no line, and neither do the calls of stop() above.
  smoke->emit(0);

  EXPECT_EQ(all(t), (Lines{"[Log] before", "sound: GunShot on trigger", "burst: SmokeC 12",
                           "[Warning] jammed", "sound: Empty on trigger", "particles: SmokeC",
                           "clip: slide_back on rel_button", "state: lock_up on lock"}));
  EXPECT_EQ(Log::entries().size(), 2u) << "the log itself carries none of the played lines";
}

TEST_F(Transcripts, KeepTheirNumbersWhenTheRecordsOrTheLogDropTheirOldest) {
  Log::clear();
  Transcript t(d.engine());
  AudioSource* click = source("btn", "Click");
  // These plays all happen before the transcript is first read, so the five oldest are gone by
  // then and get no number.
  for (size_t i = 0; i < AudioModule::kRecordLimit + 5; ++i) click->play();
  EXPECT_EQ(t.end(), AudioModule::kRecordLimit) << "only what the record still keeps";
  E().need<AudioModule>().clearRecord();
  // The emptied record takes no number back: this play gets the one after the last, and end()
  // grows by one.
  click->play();
  EXPECT_EQ(t.end(), AudioModule::kRecordLimit + 1);
  Log::clear();
  Log::info("after a clear");
  EXPECT_EQ(t.line(t.end() - 1), "[Log] after a clear");

  for (size_t i = 0; i < Transcript::kLineLimit; ++i) Log::info("more");
  uint64_t end = t.end();
  // The sum is kRecordLimit + 1 sounds, the one line after the clear and kLineLimit more. That is
  // above what is kept, so begin() has left 0 while end() still counts the dropped lines.
  EXPECT_EQ(end, AudioModule::kRecordLimit + 2 + Transcript::kLineLimit);
  EXPECT_GT(t.begin(), 0u);
  EXPECT_EQ(t.line(end - 1), "[Log] more");
}

}  // namespace
