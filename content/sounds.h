// The game's sounds: every clip it registers, and the kind of sound each one
// makes, rendered from that kind's recipe when the game is heard.
#pragma once

#include <span>
#include <string_view>

#include "engine/synth.h"

namespace content {

struct SoundKind {
  const char* name;
  eng::SoundRecipe recipe;
};

// A clip by name and the kind of sound it makes.
struct ClipSound {
  const char* clip;
  const char* kind;
};

std::span<const SoundKind> soundKinds();
std::span<const ClipSound> clipSounds();

// The recipe of a clip; nothing for a clip that has no row.
const eng::SoundRecipe* soundRecipe(std::string_view clip);

}  // namespace content
