/*
 * Decides once, half a second after Start, between phone and tablet by comparing the display's
 * rotation with its present orientation.
 */
#include "shell/orient.h"

#include "services/host_names.h"

void orient::Start() { StartRoutine(decideLater()); }

eng::Routine orient::decideLater() {
  co_await eng::Seconds(0.5);
  GetDeviceDefaultOrientation();
}

int orient::GetDeviceDefaultOrientation() {
  int rotation = eng::HostBridge::queryInt(host_query::DisplayRotation);
  int orientation = eng::HostBridge::queryInt(host_query::ConfigurationOrientation);
  // Landscape at ROTATION_90 means a natural portrait, so a phone. Pairs not listed,
  // ORIENTATION_UNDEFINED included, also count as a phone.
  bool landscapeNatural =
      ((rotation == ROTATION_0 || rotation == ROTATION_180) && orientation == ORIENTATION_LANDSCAPE) ||
      ((rotation == ROTATION_90 || rotation == ROTATION_270) && orientation == ORIENTATION_PORTRAIT);
  tablet = landscapeNatural;
  mobilePhone = !landscapeNatural;
  return landscapeNatural ? LANDSCAPE : PORTRAIT;
}
