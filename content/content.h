// The game's content: every scene, template, text, sprite and sound, built
// by code in the game's own vocabulary. The program and the tests start here:
//
//   eng::TestDriver d(content::RegisterAll);
#pragma once

#include "engine/engine.h"

namespace content {

void RegisterAll(eng::Engine& e);

// Scene build indexes.
inline constexpr int kLoaderScene = 0;
inline constexpr int kMainScene = 1;
inline constexpr int kRangeScene = 2;

}  // namespace content
