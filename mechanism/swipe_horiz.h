// The safety and fire selector of the modular part set, on "lock". Its
// process-wide flags are the set's safety and fire mode, read by the
// universal trigger before every shot.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "mechanism/part_kit.h"

class swipeHoriz : public eng::Component {
  ENG_COMPONENT(swipeHoriz)
 public:
  static inline bool locked = false;    // safety on
  static inline bool auto_ = false;     // the first firing position (semi-automatic on three positions)
  static inline bool fAutob = false;    // full automatic
  static inline bool prstDole = false;  // a finger is on the lever

  // ---- set on the template ----
  bool lockFree = false;
  bool threeStates = false;
  bool xm8 = false;
  bool vertical = false;
  bool invert = false;
  bool openPanel = false;  // the lever also works the dust cover
  bool zoomLock = false;
  glm::vec3 movePosOnZoom{0.f}, movePosOnZoom43{0.f};
  std::shared_ptr<eng::AudioClip> on, off, lockedsnd;

  // ---- state ----
  bool done = false;
  bool OnClick = false;

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
};
