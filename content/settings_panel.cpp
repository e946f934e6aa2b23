// A settings panel: twenty toggles in flag order, the speed slider with its
// percentage label, and a close button, on a sheet of its own.
#include <array>

#include "content/panel_switch.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "shell/save_load_global_settings.h"
#include "shell/settings_flags.h"
#include "shell/start_init.h"

namespace content {

namespace {
// What each flag is called; a flag with no caption has nothing in the game
// to switch, and its toggle is left out of sight (it still keeps its value).
const std::array<const char*, Flag::kCount> kCaptions = {
    "VIBRATION",   "",     "SLOW MOTION", "MIRRORED VIEW", "",           "UNLIMITED AMMO",
    "BIRDS",       "WIND", "RAIN SOUND",  "CITY SOUND",    "RAIN",       "SMOKE",
    "SPARKS",      "",     "FOREST VIEW", "CITY VIEW",     "MENU MUSIC", "",
    "NIGHT SOUND", "",
};
constexpr int kColumns = 3;
constexpr glm::vec2 kFirstToggle{-400, 330};
constexpr glm::vec2 kToggleStep{400, -85};
}  // namespace

eng::Object* buildSettingsPanel(const std::string& name, eng::Object* parent, start_init* menu,
                                eng::Ref<eng::Object>* checkMark) {
  eng::Object* panel = ui::sheet(name, parent, ui::palette::sheet);
  auto* settings = panel->AddComponent<save_load_GlobalSettings>();
  ui::sheetTitle(panel, "SETTINGS");
  int shown = 0;
  for (size_t i = 0; i < Flag::kCount; ++i) {
    glm::vec2 at = kFirstToggle + kToggleStep * glm::vec2(static_cast<float>(shown % kColumns),
                                                          static_cast<float>(shown / kColumns));
    auto* t = ui::toggle("Flag" + std::to_string(i), panel, at, kCaptions[i]);
    settings->checkKontrole.emplace_back(t);
    if (*kCaptions[i] == '\0') {
      t->object()->SetActive(false);
      continue;
    }
    ui::keyed(t);
    ++shown;
  }
  // The game's speed is the slider over 20; the minimum keeps it above zero.
  auto* speed = ui::slider("Slider", panel, {0, -190}, {900, 48}, 1, 20, 20, true);
  settings->slider = speed;
  ui::keyed(ui::label("SpeedLabel", panel, {-560, -190}, {200, 50}, "SPEED", 28));
  auto* percent = ui::label("SliderLabel", panel, {560, -190}, {160, 50}, "100%", 28);
  speed->onValueChanged.bind(percent->object()->AddComponent<sli_slow_tools>(), "sli_calc_text");
  if (menu) {
    auto* flash = ui::button("FlashToggle", panel, {0, -300}, {360, 56}, ui::palette::toggle, "CAMERA LIGHT");
    ui::keyed(flash);
    flash->onClick.bind(menu, "AskForCameraPremission");
    eng::Object* mark = ui::panel("Checkmark", flash->object(), {-150, 0}, {40, 40}, ui::palette::mark);
    mark->GetComponent<eng::Image>()->raycastTarget = false;
    mark->SetActive(false);
    if (checkMark) *checkMark = mark;
  }
  ui::closeButton("btn_settings_close", panel)->onClick.bind(panel->AddComponent<PanelSwitch>(panel), "Hide");
  panel->SetActive(false);
  return panel;
}

}  // namespace content
