// A small game for the program's tests: a loader whose Continue button opens
// "main", where a pistol (or another weapon template) lies in view with a
// touchable trigger (a shot sounds, smokes and moves the slide), a round
// counter, a name label, a back button and the object "_LNG" that takes the
// phone's SetLanguage answer. Beside it: labels that show the accelerometer
// ("txt_tilt"), the wall clock's date ("txt_date"), the fingers down
// ("txt_touches") and the phone's answer to "IsNativeAdLoaded" ("txt_ad",
// asked by "btn_ad"); a toggle "tgl_tips", a slider "sld_speed", a name
// field "fld_name" that logs "named NAME" when its edit ends, and two
// "caption" labels under "panel_left" and "panel_right", whose inactive
// "hint" is below the right one.
#pragma once

#include <string>

#include "app/game.h"

namespace fixture {

// Capacity of the fixture's weapons: the counter starts at "30/30".
inline constexpr int kCapacity = 30;

// The fixture's templates: "weapons/pistol" (row 0) and "weapons/rifle".
app::Game game();

}  // namespace fixture
