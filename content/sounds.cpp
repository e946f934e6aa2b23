// The game's sound clips by name and length.
#include "engine/audio.h"
#include "content/scenes.h"

namespace content {

void registerSounds(eng::Engine& e) {
  auto& audio = e.need<eng::AudioModule>();
  audio.addClip("btn_next_click", 0.2);
  for (const char* loop : {"Ambience_Birds", "Ambience_Wind", "Ambience_Rain", "Ambience_City", "Ambience_Night"})
    audio.addClip(loop, 30);
}

}  // namespace content
