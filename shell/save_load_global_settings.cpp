/*
 * Prepares the stored carousel order and copies settings between the store and a panel's controls.
 * cold_Init draws the order when needed, loads it into the shared static vr_Oruzja and counts the
 * day of use. Opening a panel fills its toggles and slider from the store and then runs cold_Init.
 * Closing it writes them back and only then messages the menu or the gun view, so the receiver
 * finds the new values stored.
 */
#include "shell/save_load_global_settings.h"

#include <cmath>
#include <utility>

#include "engine/date.h"
#include "engine/ui_graphics.h"
#include "shell/init_script_global_var.h"
#include "shell/main_init.h"
#include "shell/start_init.h"
#include "shell/stored_arrays.h"

namespace {

constexpr const char* kOrderKey = "vr_Oruzja";
constexpr const char* kFirstRunKey = "PrviPut";
constexpr const char* kAvailableKey = "br_dostupnih_o";
constexpr const char* kLaunchDayKey = "danzadnjegpokretanja";
constexpr const char* kAgeKey = "starost_app";
constexpr int kAvailableAtEnd = 28;

// An order that is not 28 rows of the catalogue counts as absent: every
// position shows row 1, as with no stored order at all.
std::vector<int32_t> loadOrder() {
  auto order = StoredArrays::readInts(kOrderKey, 1, save_load_GlobalSettings::kPositions);
  bool whole = order.size() == save_load_GlobalSettings::kPositions;
  // Only length and range are tested. Repeated rows pass, as they must: the order used when
  // nothing is stored is 28 times row 1.
  for (int32_t row : order) whole = whole && row >= 0 && row < save_load_GlobalSettings::kPositions;
  if (whole) return order;
  eng::Log::error("Stored carousel order vr_Oruzja is not 28 catalogue rows; read as absent");
  return std::vector<int32_t>(save_load_GlobalSettings::kPositions, 1);
}

void firstRunOrder() {
  std::vector<int32_t> order(save_load_GlobalSettings::kPositions);
  for (int i = 0; i < save_load_GlobalSettings::kPositions; ++i) order[static_cast<size_t>(i)] = i;
  // Positions 14 to 21 show rows 14 to 21 in an order drawn once per install.
  for (int n = 0; n < 100; ++n) {
    // Swapping two positions keeps each row present exactly once; drawing a equal to b changes
    // nothing.
    int a = eng::E().random().intInclusive(14, 21);
    int b = eng::E().random().intInclusive(14, 21);
    std::swap(order[static_cast<size_t>(a)], order[static_cast<size_t>(b)]);
  }
  StoredArrays::writeInts(kOrderKey, order);
}

void countLaunchDay() {
  auto& prefs = eng::Prefs();
  eng::DateTime now = eng::Now();
  // Day 3 of 2024 gives 2024 * 365 + 3 = 738763. With nothing stored the default is 738760, so the
  // first launch counts; a second launch that day, or one with the clock set back, does not.
  int today = now.year() * 365 + now.dayOfYear();
  if (prefs.getInt(kLaunchDayKey, now.year() * 365) >= today) return;
  prefs.setInt(kLaunchDayKey, today);
  int n = prefs.getInt(kAgeKey, 0);
  prefs.setInt(kAgeKey, n + 1);
  auto weekday = now.dayOfWeek();
  // n is the count before today, so the third counted day is the first that can pass.
  if (n >= 2 && (weekday == eng::DayOfWeek::Wednesday || weekday == eng::DayOfWeek::Saturday)) {
    auto& available = save_load_GlobalSettings::br_dostupnih_oruzja;
    if (++available > 27) {
      available = 28;
      _initScript_globalVar::novoOruzje = true;
    }
    prefs.setInt(kAvailableKey, available);
  }
}

}  // namespace

int save_load_GlobalSettings::rowAt(int position) {
  if (position < 0 || position >= kPositions || static_cast<size_t>(position) >= vr_Oruzja.size())
    position = 0;
  // An empty order gives row 1, the same row loadOrder falls back to.
  return vr_Oruzja.empty() ? 1 : vr_Oruzja[static_cast<size_t>(position)];
}

void save_load_GlobalSettings::cold_Init() {
  auto& prefs = eng::Prefs();
  br_dostupnih_oruzja = prefs.getInt(kAvailableKey, 10);
  // A store without the final 28 is treated as a first run and gets a new order; the 28 written at
  // the end keeps the drawn order for later calls.
  if (prefs.getInt(kAvailableKey, 0) != kAvailableAtEnd) prefs.setString(kFirstRunKey, "yes");
  br_dostupnih_oruzja = 27;
  if (prefs.getString(kFirstRunKey, "yes") == "yes") {
    prefs.setString(kFirstRunKey, "no");
    firstRunOrder();
  }
  vr_Oruzja = loadOrder();
  countLaunchDay();
  prefs.setInt(kAvailableKey, kAvailableAtEnd);
  prefs.save();
}

eng::OpUses save_load_GlobalSettings::MakeUses() {
  // These pairs repeat the targets and names OnDisable uses; change them together.
  return {
      .messages = {{"_init_menu", start_init::kInitAfterSettings}, {"_init", main_init::kInitAfterSettings}}};
}

void save_load_GlobalSettings::OnEnable() {
  auto& prefs = eng::Prefs();
  if (start_init* menu = start_init::Instance.get()) menu->FlashTurnedOn = prefs.getInt("FlashUkljucen", 0);
  checkKontrole_b = SettingsFlags(StoredArrays::readBools(kFlagsKey, false, checkKontrole.size()));
  for (size_t i = 0; i < checkKontrole.size(); ++i)
    if (eng::Toggle* t = checkKontrole[i].get()) t->setIsOn((*checkKontrole_b)[i]);
  if (eng::Slider* s = slider.get()) s->setValue(prefs.getFloat(kSliderKey, kSliderAbsent));
  cold_Init();
}

void save_load_GlobalSettings::Start() {
  initMenuGO = eng::Find("_init_menu");
  initGO = eng::Find("_init");
}

void save_load_GlobalSettings::OnDisable() {
  auto& prefs = eng::Prefs();
  // Starting from the loaded copy keeps the flags that have no toggle on this panel.
  SettingsFlags flags = checkKontrole_b.value_or(SettingsFlags());
  for (size_t i = 0; i < checkKontrole.size(); ++i)
    if (eng::Toggle* t = checkKontrole[i].get()) flags.set(i, t->isOn());
  checkKontrole_b = flags;
  // Must come before the message: start_init answers it by loading the flags from the store.
  flags.store();
  if (eng::Slider* s = slider.get()) prefs.setFloat(kSliderKey, s->value());
  eng::Object* menu = initMenuGO.get();
  eng::Object* gunView = initGO.get();
  if (menu && menu->activeInHierarchy())
    eng::SendMessage(menu, start_init::kInitAfterSettings);
  else if (gunView && gunView->activeInHierarchy())
    eng::SendMessage(gunView, main_init::kInitAfterSettings);
  if (start_init* m = start_init::Instance.get()) m->FlashTurnedOn = prefs.getInt("FlashUkljucen", 0);
}

void sli_slow_tools::sli_calc_text(float value) {
  // A value of 10.5 gives 52.5, shown as "53%"; the store keeps 10.5 itself.
  if (auto* label = gameObject().GetComponent<eng::Text>())
    label->text = std::to_string(static_cast<int>(std::lround(value * 5.f))) + "%";
  eng::Prefs().setFloat(kSliderKey, value);
}
