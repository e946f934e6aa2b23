// Builds the revolvers: the full part set (single action with its loading
// gate, double action plain or Colt) and the simplified double-action set.
// Every revolver has the same frame: a barrel, a grip, the hammer "Oroz"
// and the trigger, a cylinder "barel3d" whose chambers show their rounds
// and cases as it turns, and beside the weapon the cylinder seen from
// behind, each chamber drawn full, spent (a struck primer) or empty.
//
// Each model is a row of one table (revolvers.cpp), registered under
// "Weapons/Revolver/" + its name; a catalogue row's model is also that
// row's template.
#pragma once

#include <string>

#include "engine/engine.h"

namespace content::weapons {

enum class RevolverSet { Full, Simplified };
enum class Action { Single, Double, DoubleColt };
// How the cylinder opens: a swing-out cylinder's latch of three kinds, or a
// single action's loading gate.
enum class Latch { Colt, Slide, Rotate, Gate };
// How it is loaded: rounds and moon clips dragged in (or by tool buttons 5
// and 6), or tapped.
enum class Loaders { Drag, Tap };

struct RevolverModel {
  const char* name;  // the root's name and the last part of the template path
  int row = -1;      // the catalogue row it is the weapon of, if any
  RevolverSet set = RevolverSet::Full;
  Action action = Action::Double;
  int chambers = 6;
  Latch latch = Latch::Colt;
  Loaders loaders = Loaders::Drag;
  bool python = false;         // the view rig's model
  bool sw629Receiver = false;  // the trigger's shot reaches SW_629_eff
  float fireRate = 0.35f;      // the hold path's pace (tool button 1)
};

// The root of a revolver, its _toolScript bound to its parts; named after
// the model unless told.
eng::Object* buildRevolver(const RevolverModel& m, const std::string& rootName = "");
std::string revolverPath(const RevolverModel& m);
void registerRevolvers(eng::Engine& e);
// The revolver of a catalogue row; nothing for another row.
const RevolverModel* revolverOfRow(int row);
eng::Object* buildRevolverRow(int row, const std::string& name);

}  // namespace content::weapons
