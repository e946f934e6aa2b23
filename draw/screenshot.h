// Screenshots: the picture of the engine's scenes at its screen size, drawn
// in software on an SDL surface by the window's own painter.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace draw {

// Width and height are the engine's screen; nothing (and the reason) when
// the surface cannot be made.
std::optional<eng::Texture> capture(eng::Engine& e, std::string* error = nullptr);

// Writes the picture as a PNG file: to a temporary file beside it, then
// renamed over it, so a failed write never leaves half a file behind.
bool savePng(const std::string& path, const eng::Texture& picture, std::string* error = nullptr);

}  // namespace draw
