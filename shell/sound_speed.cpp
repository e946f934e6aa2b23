/*
 * Gives the audio sources it finds one pitch: scale 0.2 sounds at 0.5, scale 1 at 1.
 */
#include "shell/sound_speed.h"

#include <algorithm>

#include "engine/audio.h"

namespace sound_speed {

void setEveryPitch(double scale) {
  float pitch = std::max(static_cast<float>(scale), kLowestPitch);
  for (eng::AudioSource* s : eng::FindObjectsOfType<eng::AudioSource>()) s->setPitch(pitch);
}

}  // namespace sound_speed
