// The hammer of the simplified revolver set: a press draws it back (turning
// the cylinder one chamber when it is closed) or lets it forward; the code
// turns its model toward the cocked or the rest angle each frame, and holds
// it where it is in the frame of a shot.
#pragma once

#include "engine/audio.h"
#include "engine/engine.h"

class backtrigerVexa : public eng::Component {
  ENG_COMPONENT(backtrigerVexa)
 public:
  // ---- process-wide ----
  static inline bool prstDole = false;   // a finger is on the hammer
  static inline bool cock = false;       // cocked; kept from the simplified revolver before
  static inline bool backtrig1 = false;  // drawn back: the model turns to its cocked angle

  // ---- set on the template ----
  eng::Ref<eng::AudioSource> BTrigerAudio;

  void OnTouchDown();
  void OnTouchUp() { prstDole = false; }

  void Start() override;
  void Update() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine WaitCock();
};
