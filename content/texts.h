// The text resources of the game.
#pragma once

#include <string>

#include "engine/engine.h"

namespace content {
// The English table in the msgid/msgstr form, ending with an empty line.
std::string englishTable();
void registerTexts(eng::Engine& e);
}  // namespace content
