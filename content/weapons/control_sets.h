// Builds the weapons of the per-weapon control sets (weapon_sets/): each set's
// template from its rows (object names, clips, capacities) and a frame of
// its family (where body, barrel, grip, magazine, lever, slide and trigger
// lie). Every part is a box or a sprite of its kind's colour, laid out so
// that a touch on its picture hits its collider. The three sets whose
// actions are still to come (pump shotgun, lever rifle, rocket launcher)
// are their named objects, tags and colliders only.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace content::weapons {

// "Weapons/Sets/" + the set's prefix.
std::string controlSetPath(const char* prefix);
void registerControlSets(eng::Engine& e);

// The press messages of the tool buttons that a control set's template
// binds to parts that do not answer them (the bar then logs the missing
// receiver, as the game does; the root README names the buttons). Nothing
// for another template.
std::vector<std::string> unansweredToolMessages(const std::string& path);

// The control set that a catalogue row shows, its root named `name`.
eng::Object* buildControlSetRow(int row, const std::string& name);

}  // namespace content::weapons
