// A loose piece the player drags onto the weapon (the silencer onto the
// muzzle, a shell, grenade or flare into the loading port): held under the
// finger at `distance` − 1.5 in front of the main camera, and recognised
// over its target, a trigger zone whose object is tagged "cev".
#pragma once

#include <string_view>

#include "engine/collider.h"
#include "engine/engine.h"

namespace mech {

inline constexpr std::string_view kTargetTag = "cev";

// The piece put under the finger; false (and nothing moved) without a main camera.
bool holdUnderFinger(eng::Object& piece, float distance);

inline bool isTarget(const eng::Collider& zone) { return zone.gameObject().compareTag(kTargetTag); }

}  // namespace mech
