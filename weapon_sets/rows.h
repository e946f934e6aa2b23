// The rows that tell one control set from another. Every set of this layer
// is one design: a round counter, a magazine, a safety or selector, a slide
// or bolt, a trigger, each a class template (counter.h, magazine.h, ...)
// driven by the set's rows below. A set is a struct in its own folder that
// holds its rows as `static constexpr` members (`counter`, `magazine`,
// `safety`, ...), names its classes (`using Counter = ak47_bullets;`) and,
// where it differs from the design in more than numbers, a small hook
// beside its rows (see README.md).
#pragma once

#include <array>
#include <optional>

#include "shell/shake_rotate.h"

namespace sets {

// The weapon tilt written to the shell's follower: a target angle in
// degrees and the fraction of the way it turns each frame.
struct Tilt {
  float angle;
  float rate;
};

inline void tilt(Tilt t) {
  shakeRotate::rotateFloat = t.rate;
  shakeRotate::rotate = t.angle;
}
inline constexpr Tilt kLevel{.angle = 0, .rate = 0.2f};

// ---- the round counter ----

inline constexpr int kNeverClears = -1;

struct CounterRow {
  const char* object;  // the counter object, found by name
  int capacity;        // also the count and `max_bullets` at process start
  // The operations the other parts call, as the set names them.
  const char* setOp;
  const char* decOp;
  const char* incOp;
  int clearsChamberAt;  // a count set to this clears the chamber flag; or kNeverClears
  // The count also stands bare on the counter object's own text mesh.
  bool ownText = false;
  const char* missingText = "Couldn't find an object with tag 'txt_bullets_num' . ";
};

// ---- the magazine ----

// Which touch handler takes the magazine out or seats it.
enum class Entry { Press, Release };
// When the seating sound plays: with the seating, after the routine's first
// wait, or at its end.
enum class SeatSound { AtOnce, AfterFirstWait, AtEnd };

struct MagazineRow {
  Entry entry;
  const char* object;  // animated and sounded
  const char* removalClip;
  const char* seatingClip;
  Tilt removalTilt;
  // The seating routine: its first wait, then this tilt (none: straight back
  // to level), 0.13 s, then level.
  double firstWait;
  std::optional<Tilt> seatingTilt;
  SeatSound seatSound;
  // The release button beside the magazine, if any: its clips (the magazine
  // comes out; the finger lifts) and whether it sounds with the magazine.
  const char* button = nullptr;
  const char* buttonPullUp = nullptr;
  const char* buttonPullOff = nullptr;
  bool removalSoundOnButton = false;
  bool seatSoundOnButton = false;
  // The set asks for an interstitial at a removal once the trigger has fired
  // this many magazines since the last one.
  int magazinesPerAd = 4;
  // Creation also tilts the weapon to this angle, leaving the rate.
  std::optional<float> creationAngle = std::nullopt;
};

// ---- the safety or fire selector ----

// A 2-state safety (safe, fire) or a 4-position selector (locked, first
// mode, second mode, first mode again).
enum class SafetyKind { TwoState, Selector };

struct SafetyRow {
  SafetyKind kind;
  const char* lever;  // the object whose clips and sound play; a tag with `leverByTag`
  bool leverByTag = false;
  // 2-state: the clips off and onto safe.
  const char* toFire = nullptr;
  const char* toSafe = nullptr;
  // Selector: the clip of each step, from locked, from the first mode, from
  // the second mode, from the first mode again.
  std::array<const char*, 4> steps{};
  // Creation also puts the fire flag down and the lever's sound at this pitch.
  bool resetsFire = false;
  // The pump shotgun's 2-state switch: tests the fire flag first (so that a
  // showing begun with both flags up goes to safe), and logs its clip.
  bool testsFireFirst = false;
  std::optional<float> leverPitch = std::nullopt;
};

}  // namespace sets
