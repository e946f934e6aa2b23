// The game's sound clips by name and length.
#include "content/scenes.h"
#include "engine/audio.h"

namespace content {

void registerSounds(eng::Engine& e) {
  auto& audio = e.need<eng::AudioModule>();
  audio.addClip("btn_next_click", 0.2);
  audio.addClip("MenuMusic", 90);
  for (const char* click : {"btn_short", "btn_long", "promo_click_1", "promo_click_2"})
    audio.addClip(click, 0.2);
  audio.addClip("daily_explosion", 1);
  audio.addClip("reward_emitter", 1);
  audio.addClip("circle_burst", 0.5);
  for (const char* loop :
       {"Ambience_Birds", "Ambience_Wind", "Ambience_Rain", "Ambience_City", "Ambience_Night"})
    audio.addClip(loop, 30);
}

}  // namespace content
