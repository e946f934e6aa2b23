/*
 * Turns the audio module's events into mixer voices. The listener passes each event to heard(),
 * which finds the source's tracked id, takes the clip's samples from the bank, rendering them on a
 * miss, and hands the mixer a voice. Once a frame, frame() compares the tracked sources with the
 * values last sent and passes on only the changes. prepare() fills the same bank ahead of time, so
 * that a play need not wait for a render.
 */
#include "engine/sound_output.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/log.h"

namespace eng {

namespace {

constexpr double kShortestClick = 0.05;  // seconds of the neutral click, whatever the clip's length
constexpr size_t kRenderThreads = 4;     // at start, the clips render on this many threads at most

float gainOf(const AudioSource& s) { return s.mute() ? 0.f : s.volume(); }
float rateOf(const AudioSource& s) { return std::abs(s.pitch()); }

}  // namespace

SoundOutput::SoundOutput(Recipes recipes, int outputRate)
    : audio_(E().need<AudioModule>()), recipes_(std::move(recipes)), mixer_(outputRate) {
  audio_.setListener([this](AudioSource& s, AudioKind kind, const AudioClip* clip, float volume) {
    heard(s, kind, clip, volume);
  });
}

// The listener holds this object's address, so it must be gone before the members are.
SoundOutput::~SoundOutput() { audio_.setListener(nullptr); }

namespace {

// A clip's samples from its recipe, or the click without one. Pure: clips
// render side by side on several threads.
std::unique_ptr<ClipSamples> render(const AudioClip& clip, const SoundRecipe* recipe) {
  auto made = std::make_unique<ClipSamples>();
  made->name = clip.name;
  const SoundRecipe& used = recipe ? *recipe : neutralClick();
  made->rate = renderRate(used);
  // Without a recipe a clip of 0.02 s still gets a 0.05 s click, while one of 0.3 s keeps its
  // length.
  made->samples = renderSound(used, recipe ? clip.length : std::max(clip.length, kShortestClick), clip.name);
  return made;
}

}  // namespace

const ClipSamples* SoundOutput::rendered(const AudioClip& clip) {
  auto it = bank_.find(clip.name);
  if (it == bank_.end()) return nullptr;
  if (it->second.length == clip.length) return it->second.samples.get();
  retired_.push_back(std::move(it->second.samples));
  bank_.erase(it);
  return nullptr;
}

const ClipSamples& SoundOutput::keep(const AudioClip& clip, bool neutral, std::unique_ptr<ClipSamples> made) {
  if (neutral && std::find(neutral_.begin(), neutral_.end(), clip.name) == neutral_.end()) {
    neutral_.push_back(clip.name);
    Log::warning("No sound recipe for the clip '" + clip.name + "': it plays a click");
  }
  // Both callers ask rendered() first, which retires samples of another length; assigning over
  // them here would free what a voice may still read.
  return *bank_.insert_or_assign(clip.name, Rendered{clip.length, std::move(made)}).first->second.samples;
}

const ClipSamples& SoundOutput::samplesOf(const AudioClip& clip) {
  if (const ClipSamples* done = rendered(clip)) return *done;
  const SoundRecipe* recipe = recipes_ ? recipes_(clip.name) : nullptr;
  return keep(clip, !recipe, render(clip, recipe));
}

void SoundOutput::prepare() {
  struct Job {
    const AudioClip* clip;
    const SoundRecipe* recipe;
    std::unique_ptr<ClipSamples> made;
  };
  std::vector<Job> jobs;
  for (const auto& [name, clip] : audio_.clips())
    if (!rendered(*clip)) jobs.push_back({clip.get(), recipes_ ? recipes_(name) : nullptr, nullptr});
  // The longest first, so that no thread is left with a long loop at the end.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const Job& a, const Job& b) { return a.clip->length > b.clip->length; });
  // Each index goes to one thread, so no two write the same job; the bank and the log wait until
  // all have joined.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();)
      jobs[i].made = render(*jobs[i].clip, jobs[i].recipe);
  };
  std::vector<std::thread> helpers;
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // Counts from 1 because the calling thread works too: 8 cores and 3 jobs make 2 helpers.
  for (size_t k = 1; k < std::min({cores, jobs.size(), kRenderThreads}); ++k) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  for (Job& j : jobs) keep(*j.clip, !j.recipe, std::move(j.made));
  clipsSeen_ = audio_.clips().size();
}

SoundOutput::Tracked& SoundOutput::track(AudioSource& s) {
  auto it =
      std::find_if(tracked_.begin(), tracked_.end(), [&](const Tracked& t) { return t.source.get() == &s; });
  if (it != tracked_.end()) return *it;
  return tracked_.emplace_back(Tracked{&s, nextId_++, rateOf(s), gainOf(s), s.loop()});
}

void SoundOutput::heard(AudioSource& s, AudioKind kind, const AudioClip* clip, float volume) {
  Tracked& t = track(s);
  if (kind == AudioKind::Stop) {
    mixer_.stop(t.id);
    return;
  }
  if (!clip) return;
  t.rate = rateOf(s);
  t.gain = gainOf(s);
  t.loop = s.loop();
  VoiceStart v{.source = t.id, .clip = &samplesOf(*clip), .rate = t.rate, .gain = t.gain};
  if (kind == AudioKind::OneShot) {
    v.oneShot = true;
    // A one-shot at 0.2 from a source at 0.5 gets the scale 0.4, relative to the source's own
    // volume; a source at 0 would divide by zero.
    v.scale = s.volume() > 0 ? volume / s.volume() : 1.f;
    mixer_.start(v);
  } else {
    v.loop = t.loop;
    mixer_.restart(v);
  }
}

void SoundOutput::frame() {
  // Only the count is compared: a clip registered again at another length is rendered when next
  // played.
  if (audio_.clips().size() != clipsSeen_) prepare();
  for (auto it = tracked_.begin(); it != tracked_.end();) {
    AudioSource* s = it->source.get();
    if (!s || !s->isActiveAndEnabled()) {
      // Stopped by id, since a destroyed source leaves nothing else to name its voices by.
      mixer_.stop(it->id);
      it = tracked_.erase(it);
      continue;
    }
    float rate = rateOf(*s), gain = gainOf(*s);
    if (rate != it->rate || gain != it->gain || s->loop() != it->loop) {
      it->rate = rate;
      it->gain = gain;
      it->loop = s->loop();
      mixer_.set(it->id, rate, gain, it->loop);
    }
    ++it;
  }
}

}  // namespace eng
