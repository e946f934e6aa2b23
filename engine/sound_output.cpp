#include "engine/sound_output.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace eng {

namespace {

constexpr double kShortestClick = 0.05;  // seconds of the neutral click, whatever the clip's length

float gainOf(const AudioSource& s) { return s.mute() ? 0.f : s.volume(); }
float rateOf(const AudioSource& s) { return std::abs(s.pitch()); }

}  // namespace

SoundOutput::SoundOutput(Recipes recipes, int outputRate)
    : audio_(E().need<AudioModule>()), recipes_(std::move(recipes)), mixer_(outputRate) {
  audio_.setListener([this](AudioSource& s, AudioKind kind, const AudioClip* clip, float volume) {
    heard(s, kind, clip, volume);
  });
}

SoundOutput::~SoundOutput() { audio_.setListener(nullptr); }

const ClipSamples& SoundOutput::samplesOf(const AudioClip& clip) {
  auto it = bank_.find(clip.name);
  if (it != bank_.end()) {
    if (it->second.length == clip.length) return *it->second.samples;
    retired_.push_back(std::move(it->second.samples));
    bank_.erase(it);
  }
  const SoundRecipe* recipe = recipes_ ? recipes_(clip.name) : nullptr;
  auto made = std::make_unique<ClipSamples>();
  made->name = clip.name;
  const SoundRecipe& used = recipe ? *recipe : neutralClick();
  made->rate = renderRate(used);
  made->samples = renderSound(used, recipe ? clip.length : std::max(clip.length, kShortestClick), clip.name);
  if (!recipe && std::find(neutral_.begin(), neutral_.end(), clip.name) == neutral_.end()) {
    neutral_.push_back(clip.name);
    Log::warning("No sound recipe for the clip '" + clip.name + "': it plays a click");
  }
  return *bank_.emplace(clip.name, Rendered{clip.length, std::move(made)}).first->second.samples;
}

void SoundOutput::prepare() {
  for (const auto& [name, clip] : audio_.clips()) samplesOf(*clip);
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
    v.scale = s.volume() > 0 ? volume / s.volume() : 1.f;
    mixer_.start(v);
  } else {
    v.loop = t.loop;
    mixer_.restart(v);
  }
}

void SoundOutput::frame() {
  if (audio_.clips().size() != clipsSeen_) prepare();
  for (auto it = tracked_.begin(); it != tracked_.end();) {
    AudioSource* s = it->source.get();
    if (!s || !s->isActiveAndEnabled()) {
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
