// Evaluates every clip player and animator once a frame, in the after-late
// phase (after LateUpdate): poses written to the transforms, clip events
// fired. Also keeps a record of the play calls for tests.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/slot_list.h"

namespace eng {

// A component that the animation module steps each frame.
class ClipDriver {
 public:
  virtual ~ClipDriver() = default;
  virtual void evaluateFrame() = 0;
  virtual Component& driverComponent() = 0;

 private:
  friend class AnimationModule;
  size_t driverSlot_ = 0;           // its place in the module's list
  Component* component_ = nullptr;  // driverComponent(), kept when it joins
};

enum class PlayKind : uint8_t { Play, CrossFade, Stop, State };

struct AnimationPlay {
  double time;         // game time of the call
  std::string object;  // the player's object
  std::string name;    // clip or state; empty for a stop of everything
  PlayKind kind;
  double normalizedTime;
  float speed;
};

class AnimationModule : public Module {
 public:
  static constexpr size_t kRecordLimit = 10000;  // the oldest calls are dropped beyond this

  void afterLateUpdate() override;
  void add(ClipDriver* d) {
    d->component_ = &d->driverComponent();
    drivers_.add(d);
  }
  void remove(ClipDriver* d);

  void note(const Component& player, std::string name, PlayKind kind, double normalizedTime, float speed);
  const std::deque<AnimationPlay>& plays() const { return plays_; }
  void clearPlays() { plays_.clear(); }
  uint64_t noted() const { return noted_; }  // calls ever noted, dropped and cleared ones too

 private:
  SlotList<ClipDriver, &ClipDriver::driverSlot_> drivers_;  // in the order they were made
  std::deque<AnimationPlay> plays_;
  uint64_t noted_ = 0;
};

}  // namespace eng
