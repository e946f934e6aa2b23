// The game in a desktop window: SDL2, landscape and resizable. The window's
// size in pixels is the engine's screen; the mouse and touch screens feed
// the pointer stream, Escape is the back key and every other key goes in by
// its name; what the keyboard types goes to the text field being edited.
// Frames follow the display's rate on the engine's clock; closing the window
// quits the game (its store is saved). The game is heard through the default
// audio device unless sound is off; a device that will not open leaves the
// game silent, with a warning in the log.
#pragma once

#include <SDL.h>

#include <ostream>
#include <string>

#include "app/window.h"
#include "engine/audio_mixer.h"
#include "engine/engine.h"
#include "engine/sound_output.h"

namespace app {

// Opens the window, loads the first scene and plays until the window is
// closed or the game quits; the program's exit status.
int runWindow(eng::Engine& e, std::ostream& err, const WindowSound& sound);

// The speaker: SDL's default audio device at 48 kHz, float stereo, about
// 10 ms a buffer, filled by the mixer on SDL's audio thread.
class SoundDevice {
 public:
  SoundDevice() = default;
  ~SoundDevice() { close(); }
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // The mixer must outlive the device (or its close()). False, with SDL's
  // reason, when there is no device to play on.
  bool open(eng::AudioMixer& mixer, std::string& why);
  // Waits for the audio thread to leave the mixer.
  void close();
  bool isOpen() const { return id_ != 0; }

 private:
  static void fill(void* mixer, Uint8* stream, int bytes);
  SDL_AudioDeviceID id_ = 0;
  bool started_ = false;  // the audio subsystem is ours to quit
};

}  // namespace app
