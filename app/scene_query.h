// The scene as a script looks at it: objects by name or by a path of names,
// and whether what an object carries is drawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace app {

// A name, or a path "A/B/C" that names C whose parent is B whose parent is
// A (A anywhere in the scene). The first active object so named in the
// engine's finding order, else the first inactive one; null for none.
eng::Object* lookUp(const eng::Engine& e, std::string_view nameOrPath);

// Why nothing answers to the name: "no object named 'X'", or for a path
// "no object at the path 'A/B'", saying where a 'B' stands when one does.
std::string nothingNamed(const eng::Engine& e, std::string_view nameOrPath);

// Whether the object's renderer or UI graphic is drawn: enabled on an
// active object (a UI graphic inside an enabled canvas); nothing when it
// carries neither.
std::optional<bool> drawn(const eng::Object& o);

}  // namespace app
