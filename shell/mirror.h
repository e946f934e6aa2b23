// The mirrored-view camera: before each culling of its camera the
// projection is flipped left-right while the mirrored view is on, and faces
// are culled the other way round during that camera's rendering only. Its
// process-wide flag is the mirrored view in force: set from settings flag 3
// by the gun view, cleared by the menu, read by the gun view's particle
// placement and the weapons' levers. Touches go through the same
// projection, so a touch hits what is drawn under it.
#pragma once

#include "engine/camera.h"
#include "engine/engine.h"

class mirror : public eng::Component, public eng::CameraListener {
  ENG_COMPONENT(mirror)
 public:
  static inline int mir = 1;  // horizontal scale of the projection: 1 normal, -1 mirrored
  static inline bool mirorBool = false;

  eng::Ref<eng::Camera> camera;

  void Start() override;
  void OnPreCull(eng::Camera& cam) override;
  void OnPreRender(eng::Camera& cam) override;
  void OnPostRender(eng::Camera& cam) override;
};
