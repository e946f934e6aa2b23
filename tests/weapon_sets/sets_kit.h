// A control set's weapon shown in the real gun view and worked as a player
// works it, and a view of each set's flags by role so that one test runs as
// a table over the sets.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>

#include "content/weapons/control_sets.h"
#include "shell/shake_rotate.h"
#include "tests/mechanism/weapon_kit.h"
#include "weapon_sets/parts.h"

namespace kit {

// One set, by role: its rows and where its flags live.
struct SetCase {
  const char* prefix;
  const sets::CounterRow* counter;
  const sets::MagazineRow* magazine;
  const sets::SafetyRow* safety;  // none for the sets without one
  int* count;
  bool* chambered;
  bool* slideBack;
  bool* seated;
  int* shots;  // the trigger's shots since the last interstitial
  bool* locked;
  bool* fire;  // 2-state safeties
  bool* first;
  bool* second;
  bool* round;  // selectors
};

template <class Set>
SetCase caseOf(const char* prefix) {
  SetCase c{prefix,
            &Set::counter,
            &Set::magazine,
            nullptr,
            &Set::Counter::count,
            &Set::Slide::chambered,
            &Set::Slide::back,
            &Set::Magazine::seated,
            &Set::Trigger::P,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            nullptr};
  using Safety = typename Set::Safety;
  if constexpr (!std::is_same_v<Safety, sets::NoSafety>) {
    c.safety = &Set::safety;
    c.locked = &sets::Safety<Safety, Set>::locked;
    using Selector = sets::Selector<Safety, Set>;
    if constexpr (std::is_base_of_v<Selector, Safety>) {
      c.first = &Selector::first;
      c.second = &Selector::second;
      c.round = &Selector::round;
    } else {
      c.fire = &sets::TwoStateSafety<Safety, Set>::fire;
    }
  }
  return c;
}

inline void PrintTo(const SetCase& c, std::ostream* os) { *os << c.prefix; }

inline const std::vector<SetCase>& magazineSets() {
  static const std::vector<SetCase> all{
      caseOf<sets::hg>("hg"), caseOf<sets::gl>("gl"),   caseOf<sets::be>("be"),   caseOf<sets::uz>("uz"),
      caseOf<sets::as>("as"), caseOf<sets::ak>("ak"),   caseOf<sets::he>("he"),   caseOf<sets::t21>("t21"),
      caseOf<sets::mp>("mp"), caseOf<sets::awp>("awp"), caseOf<sets::m16>("m16"), caseOf<sets::de>("de")};
  return all;
}

inline std::vector<SetCase> setsWithSafety() {
  std::vector<SetCase> out;
  for (const SetCase& c : magazineSets())
    if (c.safety) out.push_back(c);
  return out;
}

inline std::string caseName(const ::testing::TestParamInfo<SetCase>& p) { return p.param.prefix; }

class SetWeapon : public Weapon {
 public:
  void showSet(const std::string& prefix, int row = 0) {
    showTemplate(content::weapons::controlSetPath(prefix.c_str()), row);
  }
  // Back to the carousel, then another weapon at the same position.
  void showAgain(const std::string& prefix) {
    view().btn_menu_back();
    d.frame();
    view().oruzja[0] = content::weapons::controlSetPath(prefix.c_str());
    showBound(0);
  }
  // A touch on a part: the press frame, then the release frame.
  void touch(const std::string& part) { tapPart(part); }
  float tiltAngle() { return shakeRotate::rotate; }
  float tiltRate() { return shakeRotate::rotateFloat; }
};

struct SetTest : ::testing::TestWithParam<SetCase>, SetWeapon {
  const SetCase& set() { return GetParam(); }
};

}  // namespace kit
