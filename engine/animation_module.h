// Evaluates every clip player and animator once a frame, in the after-late
// phase (after LateUpdate): poses written to the transforms, clip events
// fired. Also keeps a record of the play calls for tests.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace eng {

// A component that the animation module steps each frame while it is
// awake; one that sleeps has nothing to do in a frame.
class ClipDriver {
 public:
  virtual ~ClipDriver() = default;
  virtual void evaluateFrame() = 0;
  virtual Component& driverComponent() = 0;

 private:
  friend class AnimationModule;
  uint64_t order_ = 0;  // when it joined: the drivers are stepped in this order
  bool awake_ = false;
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
  void add(ClipDriver* d, bool awake = true) {
    d->component_ = &d->driverComponent();
    d->order_ = joined_++;
    if (awake) wake(d);
  }
  void remove(ClipDriver* d) { sleep(d); }
  void wake(ClipDriver* d);
  void sleep(ClipDriver* d);

  void note(const Component& player, std::string name, PlayKind kind, double normalizedTime, float speed);
  const std::deque<AnimationPlay>& plays() const { return plays_; }
  void clearPlays() { plays_.clear(); }
  uint64_t noted() const { return noted_; }  // calls ever noted, dropped and cleared ones too

 private:
  static bool before(const ClipDriver* d, uint64_t order);
  static void insert(std::vector<ClipDriver*>& list, ClipDriver* d);
  static void erase(std::vector<ClipDriver*>& list, ClipDriver* d);
  void sortOut();
  std::vector<ClipDriver*> awake_;  // in the order they joined
  // The awake ones but those on inactive objects when it was made: only
  // SetActive, a re-parenting (both a UI change) or the end of a
  // construction switch an object on.
  std::vector<ClipDriver*> live_;
  uint64_t liveAt_ = ~0ull;  // the UI changes then; ~0 while something was being built
  uint64_t joined_ = 0;
  uint64_t changes_ = 0;  // of live_: the frame's walk finds its place again after one
  std::deque<AnimationPlay> plays_;
  uint64_t noted_ = 0;
};

}  // namespace eng
