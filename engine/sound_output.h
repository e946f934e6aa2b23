// The engine's sound sources made heard: the bridge from the audio module's
// plays, one-shots and stops, on the frame thread, to an AudioMixer that an
// audio device drains on its own thread.
//
//   SoundOutput out(content::soundRecipe);  // on the running engine
//   out.prepare();                          // every clip registered so far
//   ... each frame: e.step(dt); out.frame();
//   device callback: out.mixer().mix(buffer, frames, channels);
//
// Each clip is rendered once from the recipe its name has (synth.h), at its
// registered length; a clip without one plays the neutral click and is named
// once in the log. A source's voices follow its pitch, volume, mute and loop
// flag after every frame and stop when it stops, is disabled or is destroyed.
// Nothing here runs unless a front end makes one: headless runs and tests
// without one hear nothing and change nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_mixer.h"
#include "engine/ref.h"
#include "engine/synth.h"

namespace eng {

class SoundOutput {
 public:
  // The recipe of a clip by its name; nothing when it has none.
  using Recipes = std::function<const SoundRecipe*(std::string_view clip)>;

  // Listens to the current engine's audio module until destroyed; the engine
  // must outlive it, and so must the mixer's device be closed before it.
  explicit SoundOutput(Recipes recipes, int outputRate = kSoundRate);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  AudioMixer& mixer() { return mixer_; }

  // Renders every registered clip not rendered yet, on a few threads at once.
  void prepare();
  // After each frame: new clips rendered, playing sources followed.
  void frame();

  // Clips that play the neutral click, in the order they were met.
  const std::vector<std::string>& neutral() const { return neutral_; }

 private:
  struct Tracked {
    Ref<AudioSource> source;
    uint32_t id;
    float rate, gain;
    bool loop;
  };
  void heard(AudioSource& s, AudioKind kind, const AudioClip* clip, float volume);
  const ClipSamples& samplesOf(const AudioClip& clip);
  // The clip's samples when rendered at its length; nothing otherwise.
  const ClipSamples* rendered(const AudioClip& clip);
  const ClipSamples& keep(const AudioClip& clip, bool neutral, std::unique_ptr<ClipSamples> made);
  Tracked& track(AudioSource& s);

  AudioModule& audio_;
  Recipes recipes_;
  AudioMixer mixer_;
  size_t clipsSeen_ = 0;
  // By name; a clip registered again at another length is rendered again,
  // and the old samples stay with the mixer's voices that may still use them.
  struct Rendered {
    double length;  // the clip's registered length
    std::unique_ptr<ClipSamples> samples;
  };
  std::map<std::string, Rendered, std::less<>> bank_;
  std::vector<std::unique_ptr<ClipSamples>> retired_;
  std::vector<std::string> neutral_;
  std::vector<Tracked> tracked_;
  uint32_t nextId_ = 1;
};

}  // namespace eng
