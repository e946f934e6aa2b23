// Every sound follows the game's speed, but never below half pitch.
#pragma once

namespace sound_speed {
inline constexpr float kLowestPitch = 0.5f;
// Sets the pitch of every active audio source to max(scale, 0.5).
void setEveryPitch(double scale);
}  // namespace sound_speed
