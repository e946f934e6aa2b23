// Builds the weapons of the modular part set: pistols, rifles and bolt-action
// rifles on the universal trigger, with the slide or bolt handle, the
// magazine and, as the model has them, the lever, the hammer, the slide
// stop, the dust cover, the transparent magazine, the silencer, the folding
// stock and front handle. Every part is a box or sprite of a size and colour
// of its kind, laid out so that a touch on its picture hits its collider.
//
// A family file lists its models in one table of `ModularModel` rows and
// registers each under its template path; the layouts of the two frames and
// the lengths of every clip and sound of the family are named tables in
// modular_kit.cpp.
#pragma once

#include <span>
#include <string>

#include "engine/engine.h"

class mguntrigger;

namespace content::weapons {

enum class Frame { Pistol, Rifle };
enum class Lever { None, TwoPositions, ThreePositions };

struct ModularModel {
  const char* name;  // the root's name and the last part of the template path
  int row = -1;      // the catalogue row it is the weapon of, if any
  Frame frame = Frame::Pistol;
  // The trigger's model and behaviour flags.
  void (*trigger)(mguntrigger&) = nullptr;
  float fireRate = 0.15f;
  int capacity = 15;
  // The handle: its rear limit and kind.
  float xlockMax = -0.5f;
  bool pistolSlide = false;  // cocks the hammer, chambers on the forward stroke
  bool boltAction = false;   // lifting knob, spent case on the back stroke
  bool staysWhereReleased = false;
  bool papPs = false;  // blocked while the selector is on safe
  bool indicator = false;
  // The lever.
  Lever lever = Lever::None;
  bool leverLockFree = false;
  bool leverOpensCover = false;
  bool xm8Order = false;
  // Further parts.
  bool hammer = false;  // "Oroz" with orozS
  bool slideStop = false;
  bool dustCover = false;
  bool transparent = false;        // 30 round sprites and the spring in the magazine
  bool magazineNeedsPush = false;  // seating needs a second action (shake hints)
  bool silencer = false;
  bool stock = false;
  bool frontHandle = false;
};

// The root of a modular weapon, with its _toolScript bound to its parts;
// named after the model unless told.
eng::Object* buildModular(const ModularModel& m, const std::string& rootName = "");
// The weapon of a catalogue row built on the modular set; nothing for another row.
const ModularModel* modularModelOfRow(int row);
eng::Object* buildModularRow(int row, const std::string& name);

// Registers each model of a family table under "Weapons/Modular/" + its name.
std::string modularPath(const ModularModel& m);
void registerModular(eng::Engine& e, std::span<const ModularModel> family);
// The model of a family table that is the weapon of a catalogue row.
const ModularModel* modelOfRow(std::span<const ModularModel> family, int row);

// The family tables, and the catalogue rows among them.
void registerModularPistols(eng::Engine& e);
void registerModularRifles(eng::Engine& e);
const ModularModel* modularPistolOfRow(int row);
const ModularModel* modularRifleOfRow(int row);

}  // namespace content::weapons
