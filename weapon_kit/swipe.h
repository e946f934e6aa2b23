// How the levers read a swipe: the normalised vector from the press point to
// the release point (a release at the press point is the zero vector, which
// passes no test), tested right, up, left, down in that order, each test on
// the state the one before it left, all bounds strict.
#pragma once

#include <glm/glm.hpp>

namespace mech {

inline glm::vec2 swipeVector(glm::vec2 from, glm::vec2 to) {
  glm::vec2 v = to - from;
  float len = glm::length(v);
  return len > 0 ? v / len : glm::vec2(0);
}

inline bool swipedRight(glm::vec2 v) { return v.x > 0 && -0.5f < v.y && v.y < 0.5f; }
inline bool swipedLeft(glm::vec2 v) { return v.x < 0 && -0.5f < v.y && v.y < 0.5f; }
// T bounds the horizontal part of a vertical swipe.
inline bool swipedUp(glm::vec2 v, float T) { return v.y > 0 && -T < v.x && v.x < T; }
inline bool swipedDown(glm::vec2 v, float T) { return v.y < 0 && -T < v.x && v.x < T; }

// The two-position rule: the move depends on `invert` and `done`, not on
// whether the safety is on. The lever gives leave(), apply(), refuse();
// before its right and left moves it may note something.
template <class L, class BeforeRight, class BeforeLeft>
void twoPositionRule(L& l, glm::vec2 v, float T, bool horizontals, BeforeRight beforeRight,
                     BeforeLeft beforeLeft) {
  auto rightOrUp = [&] {
    if (l.invert)
      l.done ? l.apply() : l.refuse();
    else
      l.done ? l.refuse() : l.leave();
  };
  auto leftOrDown = [&] {
    if (l.invert)
      l.done ? l.refuse() : l.leave();
    else
      l.done ? l.apply() : l.refuse();
  };
  if (horizontals && swipedRight(v)) {
    beforeRight();
    rightOrUp();
  }
  if (swipedUp(v, T)) rightOrUp();
  if (horizontals && swipedLeft(v)) {
    beforeLeft();
    leftOrDown();
  }
  if (swipedDown(v, T)) leftOrDown();
}

template <class L>
void twoPositionRule(L& l, glm::vec2 v, float T, bool horizontals) {
  twoPositionRule(
      l, v, T, horizontals, [] {}, [] {});
}

}  // namespace mech

namespace mech {

// The three-position rule (safe, semi-automatic, full automatic): the first
// of `locked`, `auto_`, `fAutob` that is set is the position.
enum class LeverMove { Refuse, Nothing, OffSafe, ToSafe, ToFull, FullToSemi };

// Each swipe's move from safe, semi and full automatic, without / with the
// reversed order of `xm8`.
inline LeverMove threePositionMove(int swipe, int position, bool xm8) {
  using M = LeverMove;
  static constexpr M table[4][3][2] = {
      /* right */ {{M::Refuse, M::OffSafe}, {M::ToSafe, M::ToFull}, {M::FullToSemi, M::Refuse}},
      /* up    */ {{M::Refuse, M::Refuse}, {M::ToSafe, M::ToSafe}, {M::Refuse, M::FullToSemi}},
      /* left  */ {{M::OffSafe, M::Refuse}, {M::ToFull, M::ToSafe}, {M::Refuse, M::FullToSemi}},
      /* down  */ {{M::OffSafe, M::OffSafe}, {M::Nothing, M::ToFull}, {M::FullToSemi, M::Refuse}},
  };
  return table[swipe][position][xm8 ? 1 : 0];
}

// The swipes in the order they are tested, as the table's first index.
enum Swipe { kRight, kUp, kLeft, kDown };

// The lever gives its flags and lockedOff(), LockedOn(), toFull(),
// fullToSemi(), refuse(), and is told each move before it is made
// (threePositionStep: the swipe, the position, -1 with no flag set, and the
// move).
template <class L>
void threePositionRule(L& l, glm::vec2 v, float T) {
  const bool passed[4] = {swipedRight(v), swipedUp(v, T), swipedLeft(v), swipedDown(v, T)};
  for (int swipe = 0; swipe < 4; ++swipe) {
    if (!passed[swipe]) continue;
    int position = L::locked ? 0 : L::auto_ ? 1 : L::fAutob ? 2 : -1;
    if (position < 0) {
      l.threePositionStep(swipe, position, LeverMove::Refuse);
      l.refuse();
      continue;
    }
    const LeverMove move = threePositionMove(swipe, position, l.xm8);
    l.threePositionStep(swipe, position, move);
    switch (move) {
      case LeverMove::Refuse:
        l.refuse();
        break;
      case LeverMove::Nothing:
        break;
      case LeverMove::OffSafe:
        l.lockedOff();
        break;
      case LeverMove::ToSafe:
        l.LockedOn();
        break;
      case LeverMove::ToFull:
        l.toFull();
        break;
      case LeverMove::FullToSemi:
        l.fullToSemi();
        break;
    }
  }
}

}  // namespace mech
