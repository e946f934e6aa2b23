/*
 * Checks the tally and the playing state of particle systems, with time advanced by the driver.
 * The tally grows in two ways, by direct emit calls and by the rate over time, and only the second
 * depends on the emission switch. Playing starts by a call or by the object's activation, and ends
 * by stop, by deactivation or, without looping, once the duration has passed.
 */
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "stage.h"

using namespace eng;

namespace {

TEST(ParticleSystem, EmitCountsEveryParticleWhateverTheStateAndPlaysAreCounted) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  auto* smoke = CreateObject("SmokeC")->AddComponent<ParticleSystem>();
  smoke->emit(15);
  smoke->emit(18);
  smoke->emit(0);
  smoke->emit(-2);
  // 15 + 18 = 33: zero and negative amounts add nothing, and particles count before any play.
  EXPECT_EQ(smoke->particlesEmitted(), 33);
  EXPECT_EQ(smoke->plays(), 0);
  smoke->play();
  smoke->play();
  EXPECT_EQ(smoke->plays(), 2);
  EXPECT_TRUE(smoke->isPlaying());
  smoke->stop();
  EXPECT_FALSE(smoke->isPlaying());
  smoke->setEmissionEnabled(false);
  smoke->emit(2);
  EXPECT_EQ(smoke->particlesEmitted(), 35);
}

TEST(ParticleSystem, PlaysForItsDurationUnlessLooping) {
  struct Case {
    bool looping;
    bool playingAfterTwoSeconds;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    TestDriver d(stage::emptyScene());
    d.load(0);
    auto* flash = CreateObject("eff_pucaj")->AddComponent<ParticleSystem>();
    flash->setDuration(1.5);
    flash->setLooping(c.looping);
    flash->play();
    d.seconds(1.4);
    EXPECT_TRUE(flash->isPlaying());
    // 1.4 + 0.6 = 2.0 seconds, past the duration of 1.5, so only the looping effect still plays.
    d.seconds(0.6);
    EXPECT_EQ(flash->isPlaying(), c.playingAfterTwoSeconds);
  }
}

TEST(ParticleSystem, TheRateGivesOffParticlesOnlyWhileEmissionIsOn) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  auto* splash = CreateObject("waterParticle")->AddComponent<ParticleSystem>();
  splash->setLooping(true);
  splash->setRateOverTime(10);
  splash->setEmissionEnabled(false);
  splash->play();
  d.seconds(1);
  EXPECT_EQ(splash->particlesEmitted(), 0);
  splash->setEmissionEnabled(true);
  splash->emit(30);
  d.seconds(0.5);
  splash->setEmissionEnabled(false);
  d.seconds(1);
  // 30 from the direct call plus 10 per second for 0.5 seconds makes 35; the seconds before and
  // after, with emission off, add none.
  EXPECT_EQ(splash->particlesEmitted(), 35);
}

TEST(ParticleSystem, PlayOnAwakeRestartsTheEffectWhenItsObjectIsShownAgain) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("circleParticle");
  // Switched off before the component is added, so that the flag is already set when the object
  // first becomes active. Each of the two activations then counts as one play.
  o->SetActive(false);
  auto* burst = o->AddComponent<ParticleSystem>();
  burst->setPlayOnAwake(true);
  o->SetActive(true);
  EXPECT_TRUE(burst->isPlaying());
  o->SetActive(false);
  EXPECT_FALSE(burst->isPlaying());
  o->SetActive(true);
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_EQ(burst->plays(), 2);
}

TEST(ParticleSystem, StartSizeIsKeptAsSet) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  auto* p = CreateObject("rays")->AddComponent<ParticleSystem>();
  p->setStartSize(2);
  p->setStartSize(p->startSize() * 0.75f);
  EXPECT_FLOAT_EQ(p->startSize(), 1.5f);
}

}  // namespace
