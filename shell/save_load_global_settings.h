// The settings panel (one in the main menu, one in the gun view), the speed
// slider's label, and the first-run carousel order with the launch-day count.
#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/ui_controls.h"
#include "shell/settings_flags.h"

class save_load_GlobalSettings : public eng::Component {
  ENG_COMPONENT(save_load_GlobalSettings)
 public:
  static constexpr int kPositions = 28;

  // The toggles in flag order (toggle i edits flag i) and the speed slider.
  std::vector<eng::Ref<eng::Toggle>> checkKontrole;
  eng::Ref<eng::Slider> slider;
  // "_init_menu" and "_init", looked up on the panel's first frame.
  eng::Ref<eng::Object> initMenuGO, initGO;

  // The panel's copy of the flags; nothing until a panel first loads it.
  static inline std::optional<SettingsFlags> checkKontrole_b;
  // The carousel order: entry p is the catalogue row at carousel position p.
  static inline std::vector<int32_t> vr_Oruzja = std::vector<int32_t>(kPositions, 1);
  static inline int32_t br_dostupnih_oruzja = 10;

  // The catalogue row at a carousel position; a position outside 0..27 is 0.
  static int rowAt(int position);

  // First-run carousel order and launch-day bookkeeping; saves the store.
  static void cold_Init();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  static eng::OpUses MakeUses();
};

// The speed slider's label: its value times 5 as a percentage.
class sli_slow_tools : public eng::Component {
  ENG_COMPONENT(sli_slow_tools)
 public:
  void sli_calc_text(float value);
  static eng::OpTable MakeOps() { return {{"sli_calc_text", &sli_slow_tools::sli_calc_text}}; }
};
