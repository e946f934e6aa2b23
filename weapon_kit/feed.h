// What the magazines, belts and boxes of every set share: how the count is
// filled when a feed goes in, and when the shots since the last check ask
// for an interstitial.
#pragma once

namespace mech {

// A feed seated in an empty gun fills it to the capacity; with a round kept
// in the chamber, to the capacity and that round. The kept round is tested
// first, so that a capacity of 1 is filled once. Any other count stays.
inline int refilled(int count, int capacity) {
  if (count == 1) return capacity + 1;
  if (count == 0) return capacity;
  return count;
}

// Four feeds' worth of shots ask for an interstitial. A capacity of 0 never
// does: a check against 0 would ask at every change of feed.
inline bool interstitialDue(int shots, int capacity) { return capacity > 0 && shots >= 4 * capacity; }

}  // namespace mech
