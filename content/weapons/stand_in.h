// A stand-in weapon until a row's real template is built: a body, a grip and
// one touchable part for each tool button the catalogue shows for the row,
// each bound in the root's _toolScript. Every part writes down what reaches
// it; the trigger fires one shot a press, through the per-shot feedback, and
// having no magazine to count it shows in the round count how many shots it
// has fired.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace content::weapons {

class StandInPart : public eng::Component {
  ENG_COMPONENT(StandInPart)
 public:
  explicit StandInPart(bool trigger_ = false) : trigger(trigger_) {}
  bool trigger;
  int shots = 0;
  std::vector<std::string> received;

  void Start() override;
  void OnTouchDown() { note("OnTouchDown"); }
  void OnTouchOver();
  void OnTouchUp();
  void ReloadBack() { note("ReloadBack"); }
  void ReloadFwd() { note("ReloadFwd"); }
  void LockState() { note("LockState"); }
  void SarzerF() { note("SarzerF"); }
  void DodajMetak() { note("DodajMetak"); }
  void DodajMoon() { note("DodajMoon"); }
  void PrstGore() { note("PrstGore"); }
  void StaviKapislu() { note("StaviKapislu"); }
  void DodajBarut() { note("DodajBarut"); }
  void GunStock() { note("GunStock"); }

  static eng::OpTable MakeOps();

 private:
  void note(const char* what) { received.emplace_back(what); }
  void showShots() const;
  bool held_ = false;
};

// Builds the stand-in of a catalogue row, or with a row of -1 one with a
// part for every tool button; the root is named `name`.
eng::Object* buildStandIn(int row, const std::string& name);
// The latter, registered for the tests of the gun view itself.
inline constexpr const char* kStandInPath = "Weapons/StandIn";

}  // namespace content::weapons
