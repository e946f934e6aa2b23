// The device kind: whether the game runs on a phone (natural orientation
// portrait) or a tablet, asked of the host's display half a second after
// the first frame. Both are false until then, which the magazine's shake
// gesture reads as a tablet.
#pragma once

#include "engine/engine.h"

class orient : public eng::Component {
  ENG_COMPONENT(orient)
 public:
  static inline bool mobilePhone = false;  // natural orientation portrait
  static inline bool tablet = false;       // natural orientation landscape
  static constexpr int ORIENTATION_UNDEFINED = 0, ORIENTATION_PORTRAIT = 1, ORIENTATION_LANDSCAPE = 2;
  static constexpr int ROTATION_0 = 0, ROTATION_90 = 1, ROTATION_180 = 2, ROTATION_270 = 3;
  static constexpr int PORTRAIT = 0, PORTRAIT_UPSIDEDOWN = 1, LANDSCAPE = 2, LANDSCAPE_LEFT = 3;

  // Decides the device kind; the result (the natural orientation) is not used.
  int GetDeviceDefaultOrientation();

  void Start() override;

 private:
  eng::Routine decideLater();
};
