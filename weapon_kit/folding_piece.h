// A piece of the weapon that folds in and out: a stock or a front handle on
// its own object, with its collider, an animation of one clip and an audio
// source. A swipe on the piece or its tool button plays the clip forward or
// backward; the piece's sound tells the movement by its pitch (a swipe
// toward where the piece already is only raises the pitch). What differs
// between the pieces is their FoldingRules row; nothing else reads them.
#pragma once

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "weapon_kit/part_kit.h"

namespace mech {

// A movement: the clip from normalised time `from` at `speed`, the sound at
// `pitch`, and whether the piece is out afterwards.
struct FoldMove {
  double from;
  float speed;
  float pitch;
  bool out;
};

struct FoldingRules {
  const char* clip;
  bool startsOut = false;
  // The tool button: a toggle.
  FoldMove buttonIn, buttonOut;
  bool buttonMarksClick = true;  // the next release skips the swipe
  // The swipes, tested right, left, down, each on what the one before left:
  // right brings the piece in, left brings it out, down toggles it (or, with
  // `downOnlyOut`, brings it out). Horizontal swipes lie within the bounds
  // on |y|; a down swipe has |x| < 0.87.
  FoldMove swipeIn, swipeOut;
  float rightBound = 0.5f, leftBound = 0.5f;
  bool downOnlyOut = false;
};

class FoldingPiece : public eng::Component {
 public:
  explicit FoldingPiece(const FoldingRules& rules) : rules_(rules) {}

  bool out = false;  // the stock is unfolded, the handle is out
  bool OnClick = false;
  glm::vec2 firstPressPos{0.f}, secondPressPos{0.f}, currentSwipe{0.f};

  void OnTouchDown();
  void OnTouchUp();
  void Start() override;

 protected:
  // The tool button's toggle.
  void toggle();
  void take();
  void move(const FoldMove& m);
  void sound();

  eng::Ref<eng::AudioSource> aud_;
  eng::Ref<eng::Animation> anim_;
  Lookups look_{this};

 private:
  const FoldingRules& rules_;
};

// A front handle: out or in by a swipe, or toggled by tool button 8
// ("DodajBarut").
template <const FoldingRules& rules>
class FoldingHandle : public FoldingPiece {
 public:
  FoldingHandle() : FoldingPiece(rules) {}
  bool handleOut() const { return out; }

  void DodajBarut() { toggle(); }
  static eng::OpTable MakeOps() {
    return {{"OnTouchDown", &FoldingHandle::OnTouchDown},
            {"OnTouchUp", &FoldingHandle::OnTouchUp},
            {"DodajBarut", &FoldingHandle::DodajBarut}};
  }
};

}  // namespace mech
