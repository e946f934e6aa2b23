// A small game for the program's tests: a loader whose Continue button opens
// "main", where a pistol (or another weapon template) lies in view with a
// touchable trigger, a round counter, a name label, a back button and the
// object "_LNG" that takes the phone's SetLanguage answer.
#pragma once

#include <string>

#include "app/game.h"

namespace fixture {

// Capacity of the fixture's weapons: the counter starts at "30/30".
inline constexpr int kCapacity = 30;

// The fixture's templates: "weapons/pistol" (row 0) and "weapons/rifle".
app::Game game();

}  // namespace fixture
