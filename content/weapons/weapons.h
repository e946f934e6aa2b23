// The weapon templates of the catalogue: one registration per row, so that
// each row's stand-in can be replaced by its real template on its own.
#pragma once

#include <string>

#include "engine/engine.h"

namespace content::weapons {

// The template path of a catalogue row ("Weapons/" + the row's key).
std::string templatePath(int row);
void registerAll(eng::Engine& e);

}  // namespace content::weapons
