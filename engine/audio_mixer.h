// The mixer behind the speaker: up to kVoices rendered clips at once, each
// with its own rate (the source's pitch), gain and looping, summed into the
// output buffer that the audio device asks for.
//
// Two threads use it and share no lock. The frame thread sends commands
// (start, stop, set) through a single-producer, single-consumer ring; the
// audio thread takes them at the start of each mix() and is the only one
// that touches the voices. Clip samples are owned outside the mixer and must
// outlive it; the mixer never allocates or frees while mixing.
//
//   AudioMixer mixer;
//   mixer.start({.source = 7, .clip = &shot, .rate = 1.1f, .gain = 0.8f, .oneShot = true});
//   mixer.mix(out, 480, 2);  // audio thread: 10 ms of stereo at 48 kHz
//
// A new voice beyond kVoices takes the place of the oldest one-shot, or the
// oldest voice when none is a one-shot. A stop or a gain change ramps over a
// few milliseconds, so nothing clicks.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct ClipSamples {
  std::string name;
  std::vector<float> samples;  // mono
  int rate = 48000;            // samples a second
};

struct VoiceStart {
  uint32_t source = 0;  // the voices of one source are stopped and set together
  const ClipSamples* clip = nullptr;
  float rate = 1;   // samples of the clip a sample of output; the pitch
  float gain = 1;   // the source's volume (0 when muted)
  float scale = 1;  // a one-shot's own volume scale, on top of the source's
  bool loop = false;
  bool oneShot = false;
};

class AudioMixer {
 public:
  static constexpr int kVoices = 32;
  static constexpr size_t kCommands = 1024;

  // outputRate: samples a second of the device.
  explicit AudioMixer(int outputRate = 48000);

  // ---- the frame thread ----
  // Each is false, and dropped, when the ring is full (the audio thread has
  // stalled for a long time).
  bool start(const VoiceStart& v);
  bool stop(uint32_t source);  // every voice of the source
  bool set(uint32_t source, float rate, float gain, bool loop);
  // Restarts the source's own clip: its earlier non-one-shot voice stops.
  bool restart(const VoiceStart& v);

  // ---- the audio thread ----
  // Writes frames x channels interleaved samples (every channel the same).
  void mix(float* out, int frames, int channels);

  // What plays, read on the audio thread or between mixes (tests, benches).
  struct Voice {
    const ClipSamples* clip = nullptr;
    uint32_t source = 0;
    uint64_t order = 0;                              // rising with each start
    double position = 0;                             // in clip samples
    float rate = 1, gain = 1, scale = 1, level = 0;  // level ramps toward gain * scale
    bool loop = false, oneShot = false, stopping = false;
  };
  std::vector<Voice> voices() const;
  int voiceCount() const;
  uint64_t framesMixed() const { return framesMixed_.load(std::memory_order_relaxed); }

 private:
  enum class Op : uint8_t { Start, Restart, Stop, Set };
  struct Command {
    Op op;
    VoiceStart v;
  };
  bool push(const Command& c);
  void take();
  void begin(const VoiceStart& v);
  Voice* freeVoice();

  double outputRate_;
  float recovery_;  // limiter gain regained per output sample
  float ramp_;      // level change per output sample
  std::array<Command, kCommands> ring_{};
  std::atomic<size_t> head_{0};  // written by the frame thread
  std::atomic<size_t> tail_{0};  // written by the audio thread
  std::array<Voice, kVoices> voices_{};
  uint64_t starts_ = 0;
  float limiter_ = 1;  // output gain that keeps the sum within -1..1
  std::array<float, 1024> scratch_{};
  std::atomic<uint64_t> framesMixed_{0};
};

}  // namespace eng
