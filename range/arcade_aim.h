// The aim point of the arcade modes (on the range's "AimPos"): while the aim
// mark shows, the on-screen stick moves it, inside the main camera's view,
// and the aim mark follows it. The arcade targets move too fast for the
// gun's own slow stick.
#pragma once

#include "engine/engine.h"

class ArcadeAim : public eng::Component {
  ENG_COMPONENT(ArcadeAim)
 public:
  eng::Ref<eng::Object> aim;  // the aim mark
  float speed = 1.2f;         // world units a second at a full stick
  float margin = 0.04f;       // of the view, kept free at its edges

  void Update() override;
};
