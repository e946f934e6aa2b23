/*
 * Ties the shared tap loaders to this set's latch and gives them message names besides the touch.
 * DodajMetak and DodajMoon go through OnTouchDown, so a tool button meets the same refusals as a
 * finger. The moon clip also vibrates the phone from its loaded hook.
 */
#include "revolver/simplified/loaders_vexa.h"

#include <exception>
#include <string>

#include "engine/host.h"
#include "revolver/simplified/lock_sc_vexa.h"
#include "shell/save_load_global_settings.h"

eng::OpTable metakloadVexa::MakeOps() {
  return {{"OnTouchDown", &metakloadVexa::OnTouchDown},
          {"DodajMetak", &metakloadVexa::DodajMetak},
          {"PrstGore", &metakloadVexa::PrstGore}};
}

bool metakloadVexa::latchOpen() { return lockSCVexa::locktrig; }

void metakloadVexa::DodajMetak() {
  eng::Log::info("Dodaj metak prolazi");
  OnTouchDown();
}

void metakloadVexa::PrstGore() { eng::Log::info("PrstGore Ide"); }

eng::OpTable moonVexa::MakeOps() {
  return {{"OnTouchDown", &moonVexa::OnTouchDown},
          {"DodajMoon", &moonVexa::DodajMoon},
          {"PrstGore", &moonVexa::PrstGore},
          {"vibrate2", &moonVexa::vibrate2}};
}

bool moonVexa::latchOpen() { return lockSCVexa::locktrig; }

void moonVexa::DodajMoon() {
  OnTouchDown();
  eng::Log::info("DodajMoon_moonVexa");
}

void moonVexa::PrstGore() { eng::Log::info("Prst Gore"); }

// The phone vibrates as the clip goes home, when the player lets it; a
// failing phone is logged and the loading finishes all the same.
void moonVexa::vibrate2() {
  // Settings that are not there count as vibration off, and the editor never reaches the phone.
  const auto& flags = save_load_GlobalSettings::checkKontrole_b;
  if (eng::IsEditor() || !flags || !(*flags)[Flag::kVibrate]) return;
  // moonwait calls this through loaded() before it drops moontrig and shows the clip again; an
  // exception escaping here would skip both and leave the loaders refusing.
  try {
    eng::HostBridge::call("Vibrate", "2");
  } catch (const std::exception& e) {
    eng::Log::warning(std::string("The moon clip's vibration failed: ") + e.what());
  }
}
