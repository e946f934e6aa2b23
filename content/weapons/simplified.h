// Builds the weapon of the simplified magazine-weapon controller, catalogue
// row 16: a pistol whose body "Telo" carries the whole mechanism, its parts
// (hammer, trigger, selector, magazine button, slide, magazine) only boxes
// and colliders found by name, tilted by its own follower and counted by
// the round counter in its controller mode.
#pragma once

#include <string>

#include "engine/engine.h"

namespace content::weapons {

inline constexpr int kSimplifiedRow = 16;

eng::Object* buildSimplifiedRow(int row, const std::string& name);

}  // namespace content::weapons
