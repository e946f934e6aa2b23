// Sound, headless: clips with a length, sources that play them, mixer groups
// by name, and a record of every play that tests read.
//
//   auto& audio = E().need<AudioModule>();
//   auto shot = audio.addClip("GunShot", 0.4);
//   auto* src = trigger->AddComponent<AudioSource>();
//   src->setPitch(1.2f);
//   src->playOneShot(shot, 0.5f);          // overlapping, recorded
//   audio.record().back().pitch;           // 1.2
//
// A source's own clip plays from play() on; its place advances by the
// scaled game time times the absolute pitch, so it stops being "playing" once
// that reaches the clip's length (never while looping, never at pitch 0).
// At time scale 0.5 a clip plays twice as long in real time.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace eng {

struct AudioClip {
  std::string name;
  double length = 0;  // seconds
};

enum class AudioKind : uint8_t { Play, OneShot, Stop };

struct AudioEvent {
  double time;         // game time
  std::string object;  // the source's object
  std::string clip;
  AudioKind kind;
  float pitch;
  float volume;       // the source's volume times the one-shot's scale
  std::string group;  // output mixer group, empty for none
  bool muted;
};

class AudioSource;

class AudioModule : public Module {
 public:
  // Told of every play, one-shot and stop as it happens (a front end that
  // makes the sources heard); one at a time, none by default.
  using Listener = std::function<void(AudioSource&, AudioKind, const AudioClip*, float volume)>;

  static constexpr size_t kRecordLimit = 10000;  // the oldest entries are dropped beyond this

  // Replaces a clip of the same name.
  std::shared_ptr<AudioClip> addClip(const std::string& name, double seconds);
  std::shared_ptr<AudioClip> clip(std::string_view name) const;  // nothing when unknown
  const std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& clips() const { return clips_; }

  void addMixerGroup(const std::string& name) { groups_.insert(name); }
  bool hasMixerGroup(std::string_view name) const { return groups_.find(name) != groups_.end(); }

  const std::deque<AudioEvent>& record() const { return record_; }
  void clearRecord() { record_.clear(); }
  void note(AudioEvent e);
  void setListener(Listener l) { listener_ = std::move(l); }
  const Listener& listener() const { return listener_; }
  uint64_t noted() const { return noted_; }  // entries ever noted, dropped and cleared ones too

 private:
  Listener listener_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
  std::set<std::string, std::less<>> groups_;
  std::deque<AudioEvent> record_;
  uint64_t noted_ = 0;
};

class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)
 public:
  AudioSource();

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }

  // Plays the source's clip from its start, also when it plays already.
  // Nothing plays (a warning is logged) without a clip or on a disabled or
  // inactive source.
  void play();
  void stop();
  // Plays a clip over whatever plays, at the source's settings; it does not
  // count as the source playing.
  void playOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.f);
  bool isPlaying() const;
  double playbackTime() const;  // seconds into the clip

  float pitch() const { return pitch_; }
  void setPitch(float p);
  float volume() const { return volume_; }
  void setVolume(float v);  // kept within 0..1
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  bool mute() const { return mute_; }
  void setMute(bool on) { mute_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }  // off unless set
  const std::string& outputGroup() const { return group_; }
  // An unknown group is logged and the output left as it was; "" is none.
  void setOutputGroup(std::string_view group);

  // Play-on-awake plays at every enable; disabling stops.
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool canPlay(const char* what, const AudioClip* c) const;
  void note(AudioKind kind, const AudioClip* c, float volume);
  double positionNow() const;

  AudioModule* module_;
  std::shared_ptr<AudioClip> clip_;
  float pitch_ = 1.f;
  float volume_ = 1.f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  std::string group_;
  bool playing_ = false;
  double position_ = 0;  // at game time since_
  double since_ = 0;
};

}  // namespace eng
