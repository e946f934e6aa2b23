/*
 * Runs the sky frame by frame and counts the clouds whose objects are active, first over a long
 * stretch for the limit and the trip time, then across a level change for the tint.
 */
#include "range/cloud_manager_script.h"

#include <gtest/gtest.h>

#include "engine/renderer.h"
#include "range/clouds_script.h"
#include "range_kit.h"

using namespace eng;

namespace {

struct Sky : kit::Range {
  CloudManagerScript& sky() { return *range().cloudManager; }
  int drifting() {
    int n = 0;
    for (auto& c : sky().clouds) n += c->gameObject().activeSelf();
    return n;
  }
};

TEST_F(Sky, NeverMoreThanThreeCloudsDriftAndATripTakesHalfAMinuteOrMore) {
  d.frame();
  EXPECT_EQ(drifting(), 1) << "the first cloud sets off at once";
  CloudsScript& first = *sky().clouds[0];
  int most = 0;
  // Stays at -1 if the first cloud never finishes, which then fails the check for a long trip.
  double ended = -1;
  for (double t = 0; t < 90; t += d.delta()) {
    d.frame();
    most = std::max(most, drifting());
    if (ended < 0 && !first.gameObject().activeSelf()) ended = t;
  }
  EXPECT_LE(most, 3);
  EXPECT_GT(ended, 25) << "a trip is long";
}

TEST_F(Sky, CloudsTakeTheTintOfTheLevelsGroupAndABackStepClearsThem) {
  openLevel(4, 20);
  play(4, 20);
  // Clouds already drifting are removed, so the one checked next sets off under this level's tint.
  sky().ClearSkies();
  d.frame();
  CloudsScript& cloud = *sky().clouds[0];
  EXPECT_EQ(cloud.myColor, sky().desertColor);
  EXPECT_EQ(cloud.gameObject().RequireComponent<SpriteRenderer>().color(), sky().desertColor);
  key(Key::Back);
  EXPECT_LE(drifting(), 1) << "cleared, and one cloud setting off again";
  EXPECT_LE(sky().activeClouds, 1);
}

}  // namespace
