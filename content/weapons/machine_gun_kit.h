// Builds the machine guns of machine-gun sets A and B: a long receiver with
// its barrel, stock and grip; the trigger; the charging handle (or set B's
// tap-worked bolt); the feed, either a belt box hanging under the receiver
// with its belt of 50 rounds drawn up to the feed, or a box magazine on top;
// set A's feed cover and lever, set B's safety, its three-position selector
// and the gun drag. Every part is a box or sprite of a size and colour of
// its kind, laid out so that a touch on its picture hits its collider.
//
// machine_guns.cpp lists the models in one table of `MachineGunModel` rows
// and registers each under "Weapons/MachineGun/" + its name; the layout of
// the frame and the lengths of every clip and sound of the family are named
// tables in machine_gun_kit.cpp.
#pragma once

#include <span>
#include <string>

#include "engine/engine.h"

namespace content::weapons {

enum class MgSet { A, B };
enum class MgFeed { Belt, Box };
// The trigger's model flag, which chooses its recoil clip (and for MG12 its pitch).
enum class MgModel { Plain, MG3, MG4, MG5, MG8, MG12 };

struct MachineGunModel {
  const char* name;  // the root's name and the last part of the template path
  int row = -1;      // the catalogue row it is the weapon of, if any
  MgSet set = MgSet::A;
  MgFeed feed = MgFeed::Belt;
  MgModel model = MgModel::Plain;
  int capacity = 100;
  float fireRate = 0.12f;
  float xlockMax = -0.6f;     // the handle's rear limit
  bool safetyOff = false;     // the lever (set A) or the safety (set B) starts off safe
  bool selector = false;      // set B: the three-position selector beside the safety
  bool tapBolt = false;       // set B: a tap-worked bolt on "rel_button" instead of the dragged handle
  bool doubleBarrel = false;  // each shot sends the tap-worked bolt its fast return
  bool shortBelt = false;     // rounds 14 to 23 of the belt are never drawn
  bool transparent = false;   // set B's box shows its last four rounds
  bool waterJacket = false;   // a wide cooling jacket round the barrel
};

eng::Object* buildMachineGun(const MachineGunModel& m, const std::string& rootName = "");
// The weapon of a catalogue row built on a machine-gun set; nothing for another row.
const MachineGunModel* machineGunModelOfRow(int row);
eng::Object* buildMgRow(int row, const std::string& name);

std::string machineGunPath(const MachineGunModel& m);
void registerMachineGuns(eng::Engine& e);

}  // namespace content::weapons
