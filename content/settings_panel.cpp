// A settings panel: twenty toggles in flag order, the speed slider with its
// percentage label, and a close button.
#include <array>

#include "content/panel_switch.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "shell/save_load_global_settings.h"
#include "shell/settings_flags.h"
#include "shell/start_init.h"

namespace content {

namespace {
const std::array<const char*, Flag::kCount> kCaptions = {
    "VIBRATION",  "-",          "SLOW MOTION", "MIRRORED VIEW", "-",          "UNLIMITED AMMO",
    "AMBIENCE 1", "AMBIENCE 2", "AMBIENCE 3",  "AMBIENCE 4",    "RAIN",       "SMOKE",
    "SPARKS",     "-",          "FOREST",      "CITY",          "MENU MUSIC", "-",
    "AMBIENCE 5", "-",
};
}  // namespace

eng::Object* buildSettingsPanel(const std::string& name, eng::Object* parent, start_init* menu,
                                eng::Ref<eng::Object>* checkMark) {
  eng::Object* panel = ui::panel(name, parent, {0, 0}, {1560, 820}, ui::palette::panel);
  auto* settings = panel->AddComponent<save_load_GlobalSettings>();
  for (size_t i = 0; i < Flag::kCount; ++i) {
    glm::vec2 at{-570.f + 380.f * static_cast<float>(i % 4), 300.f - 85.f * static_cast<float>(i / 4)};
    settings->checkKontrole.emplace_back(ui::toggle("Flag" + std::to_string(i), panel, at, kCaptions[i]));
  }
  // The game's speed is the slider over 20; the minimum keeps it above zero.
  auto* speed = ui::slider("Slider", panel, {0, -230}, {900, 40}, 1, 20, 20, true);
  settings->slider = speed;
  auto* percent = ui::label("SliderLabel", panel, {0, -170}, {300, 50}, "100%", 28);
  speed->onValueChanged.bind(percent->object()->AddComponent<sli_slow_tools>(), "sli_calc_text");
  if (menu) {
    auto* flash =
        ui::button("FlashToggle", panel, {500, -320}, {360, 56}, ui::palette::toggle, "CAMERA LIGHT");
    flash->onClick.bind(menu, "AskForCameraPremission");
    eng::Object* mark = ui::panel("Checkmark", flash->object(), {-150, 0}, {40, 40}, ui::palette::mark);
    mark->GetComponent<eng::Image>()->raycastTarget = false;
    mark->SetActive(false);
    if (checkMark) *checkMark = mark;
  }
  auto* close = ui::button("btn_settings_close", panel, {720, 350}, {80, 80}, ui::palette::close, "X");
  close->onClick.bind(panel->AddComponent<PanelSwitch>(panel), "Hide");
  panel->SetActive(false);
  return panel;
}

}  // namespace content
