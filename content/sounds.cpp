// The game's sound clips by name and length.
#include "engine/audio.h"
#include "content/scenes.h"

namespace content {

void registerSounds(eng::Engine& e) {
  auto& audio = e.need<eng::AudioModule>();
  audio.addClip("btn_next_click", 0.2);
}

}  // namespace content
