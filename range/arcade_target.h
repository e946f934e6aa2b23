// What the arcade modes' targets share. A target has hit points and a value;
// a shot that finds it sends it "ReduceHP", which takes a hit point and, by
// the hit points it had, changes its colour or destroys it. A destroyed
// target adds its value times the current combo to the range's score and
// leaves a burst of the hit effect where it was. Shown again from its pool,
// a target is dressed anew: its hit points, colour, scale and value, and no
// marks of earlier shots (its children).
//
// Each kind of target is a class of its own over this base, with its rules
// (does its colour tell its hit points, its scale by hit points, does any
// hit destroy it) and what its destruction does besides.
#pragma once

#include <array>

#include "engine/engine.h"

class ArcadeTarget : public eng::Component {
 public:
  int HP = 0;
  int value = 0;

  void ReduceHP();

  static eng::OpTable MakeOps() { return {{"ReduceHP", &ArcadeTarget::ReduceHP}}; }

 protected:
  struct Rules {
    bool coloured;                // yellow, magenta, red for 1, 2, 3 hit points
    std::array<float, 3> scales;  // by 1, 2, 3 hit points; none: the scale stays
    bool anyHitDestroys;          // a hit destroys it whatever its hit points
  };
  virtual const Rules& rules() const = 0;

  // 1, 2 or 3 hit points at random, dressed.
  void rollHitPoints();
  // These hit points, their colour and scale, a value of as many points
  // (or `points` when given), and the old marks removed.
  void dress(int hitPoints, int points = 0);
  // The target's end: by default it is hidden, scores and bursts.
  virtual void onDestroyed();
  void scoreAndBurst();
  // A child that is part of the target and no mark.
  virtual bool ownChild(const eng::Object&) const { return false; }
  void colourFor(int hitPoints);
};
