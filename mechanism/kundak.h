// The folding pieces: the modular set's stock (`kundak`, button 9
// "GunStock") and front handle (`kundak2`, button 8 "DodajBarut"), and the
// front handle of machine-gun set A (`kundakMG`, button 8). A swipe on the
// piece or its button plays its one clip forward or backward; the piece's
// sound tells the movement by its pitch (0.96 or 1.1 a movement, 1.8 a swipe
// toward where the piece already is). Nothing else reads them.
#pragma once

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "mechanism/part_kit.h"

namespace mech {

// The state and gestures the three share.
struct FoldingPiece {
  bool out = false;
  bool OnClick = false;
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};
  eng::Ref<eng::AudioSource> aud;
  eng::Ref<eng::Animation> anim;

  void take(eng::Component& c);
  // Plays the clip from normalised time t at speed s, sets the pitch and the flag.
  void move(const char* clip, double t, float s, float pitch, bool nowOut);
  void refuse() { setPitch(aud.get(), 1.8f); }
  void sound();
  glm::vec2 releaseSwipe();
};

}  // namespace mech

class kundak : public eng::Component {
  ENG_COMPONENT(kundak)
 public:
  bool animOnStart = false;  // unfold once at the first show
  bool startAnim = false;
  mech::FoldingPiece piece;
  bool buttOut() const { return piece.out; }

  void OnTouchDown();
  void OnTouchUp();
  void GunStock();
  void OnEnable() override;
  void Start() override;
  static eng::OpTable MakeOps();

 private:
  eng::Routine OpenStock();
};

class kundak2 : public eng::Component {
  ENG_COMPONENT(kundak2)
 public:
  mech::FoldingPiece piece;
  bool handleOut() const { return piece.out; }

  void OnTouchDown();
  void OnTouchUp();
  void DodajBarut();
  void Start() override;
  static eng::OpTable MakeOps();
};

class kundakMG : public eng::Component {
  ENG_COMPONENT(kundakMG)
 public:
  mech::FoldingPiece piece;
  bool handleOut() const { return piece.out; }

  void OnTouchDown();
  void OnTouchUp();
  void DodajBarut();
  void Start() override;
  static eng::OpTable MakeOps();
};
