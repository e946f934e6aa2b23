/*
 * Checks that trigger zones report enter, stay and exit for colliders moved by code, carried by a
 * parent or falling as bodies. A change is made first, then a frame runs, and take() empties the
 * shared journal so that the next comparison sees new entries alone. The parameterized test ends
 * the same overlap in several ways and separates exits delivered during the call from those that
 * arrive with the next frame.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace eng;
using namespace phys;

namespace {

using Log_ = std::vector<std::string>;

// Neither side has a body: the zone stands still, the mover is moved by code.
struct EndCase {
  const char* name;
  std::function<void(BoxCollider2D&)> end;
  Log_ atOnce;                               // journal right after the action
  Log_ byFrame;                              // journal after the next frame as well
  // Null where the case has nothing to bring back; the test then leaves out the second enter.
  std::function<void(BoxCollider2D&)> undo;  // brings it back while it still overlaps
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerEnds : public testing::TestWithParam<EndCase> {};

TEST_P(TriggerEnds, CodeMovedColliderEntersStaticZoneInTheSameStepAndAlwaysGetsItsExit) {
  World w;
  World::box("Zone", {5, 0}, {2, 2}, true);
  BoxCollider2D* mover = World::box("Mover", {0, 0}, {1, 1});
  // The first frame runs with the two apart, so the enter seen later comes from the move and not
  // from the setup.
  w.d.frame();
  EXPECT_TRUE(take().empty());

  mover->gameObject().setPosition({5, 0, 0});
  w.d.frame();
  EXPECT_EQ(take(), (Log_{"Zone>enter>Mover", "Mover>enter>Zone"}));
  w.d.frames(3);
  EXPECT_TRUE(take().empty());
  // The step that reports the enter does not also count as a stay, so three further frames give
  // exactly three.
  EXPECT_EQ(rec(mover).stays, 3);

  GetParam().end(*mover);
  // Read before another frame runs. Switching the collider or its object off delivers the exit
  // inside the call, while a move or Destroy shows up with the next frame.
  EXPECT_EQ(take(), GetParam().atOnce);
  w.d.frame();
  EXPECT_EQ(take(), GetParam().byFrame);
  // Three quiet frames make sure that the exit is not repeated.
  w.d.frames(3);
  EXPECT_TRUE(take().empty());

  if (GetParam().undo) {
    GetParam().undo(*mover);
    w.d.frame();
    EXPECT_EQ(take(), (Log_{"Zone>enter>Mover", "Mover>enter>Zone"}));
  }
}

// A mover that is hidden or destroyed gets no exit of its own, so just the zone's entry is
// expected. One that is moved or has its collider disabled is still active, and both sides are
// told.
INSTANTIATE_TEST_SUITE_P(Triggers, TriggerEnds,
                         testing::Values(EndCase{"MovedAway",
                                                 [](BoxCollider2D& m) {
                                                   m.gameObject().setPosition({0, 0, 0});
                                                 },
                                                 {},
                                                 {"Zone>exit>Mover", "Mover>exit>Zone"},
                                                 nullptr},
                                         EndCase{"ColliderDisabled",
                                                 [](BoxCollider2D& m) { m.setEnabled(false); },
                                                 {"Zone>exit>Mover", "Mover>exit>Zone"},
                                                 {},
                                                 [](BoxCollider2D& m) { m.setEnabled(true); }},
                                         EndCase{"ObjectHidden",
                                                 [](BoxCollider2D& m) { m.gameObject().SetActive(false); },
                                                 {"Zone>exit>Mover"},
                                                 {},
                                                 [](BoxCollider2D& m) { m.gameObject().SetActive(true); }},
                                         EndCase{"ObjectDestroyed",
                                                 [](BoxCollider2D& m) { Destroy(&m.gameObject()); },
                                                 {},
                                                 {"Zone>exit>Mover"},
                                                 nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

// Tip is made third of four, and the pairs must arrive in the order Platform, Bonus, PlatformEnd.
// Within a pair the collider made first is told first, which is why Tip leads in the last one.
TEST(Triggers, SeveralEnteredInOneStepArriveInTheOrderTheCollidersWereMade) {
  World w;
  World::box("Platform", {3, 0}, {2, 2}, true);
  World::box("Bonus", {3, 0.5f}, {0.5f, 0.5f}, true);
  BoxCollider2D* tip = World::box("Tip", {0, 0}, {0.2f, 0.2f}, true);
  World::box("PlatformEnd", {3.2f, 0.4f}, {0.5f, 0.5f}, true);
  w.d.frame();
  take();  // the zones overlapping each other
  // Here the tip lies inside all three zones at once, so the three pairs begin in the same step.
  tip->gameObject().setPosition({3.1f, 0.4f, 0});
  w.d.frame();
  EXPECT_EQ(take(), (Log_{"Platform>enter>Tip", "Tip>enter>Platform", "Bonus>enter>Tip", "Tip>enter>Bonus",
                          "Tip>enter>PlatformEnd", "PlatformEnd>enter>Tip"}));
}

TEST(Triggers, DynamicBodyFallsThroughAZoneWithEnterAndExit) {
  World w;
  World::box("Zone", {0, 0}, {4, 1}, true);
  World::ball("Ball", {0, 2}, 0.25f);
  // The ball touches the zone from y = 0.75 down to -0.75. Falling 2.75 units takes about 0.75 s,
  // well within the 1.2 s run here.
  w.d.frames(60);
  EXPECT_EQ(take(), (Log_{"Zone>enter>Ball", "Ball>enter>Zone", "Zone>exit>Ball", "Ball>exit>Zone"}));
}

TEST(Triggers, ChildZoneOfAGrowingParentReachesWhatTheGrowthCovers) {
  World w;
  Object* stick = World::place("Stick", {0, 0});
  BoxCollider2D* tip = World::box("Tip", {0, 1}, {0.2f, 0.2f}, true, stick);
  World::box("Platform", {0, 2.9f}, {1, 0.4f}, true);
  w.d.frame();
  EXPECT_TRUE(take().empty());
  // Scale 3 moves the tip's centre from 1 to 3 and its half height from 0.1 to 0.3, so it now
  // covers 2.7 to 3.3 and overlaps the platform at 2.7 to 3.1. The tip's own transform is not
  // touched.
  stick->setLocalScale({1, 3, 1});
  w.d.frame();
  EXPECT_EQ(take(), (Log_{"Tip>enter>Platform", "Platform>enter>Tip"}));
  EXPECT_NEAR(tip->bounds().center.y, 3.f, 1e-4f);
  EXPECT_NEAR(tip->bounds().extents.y, 0.3f, 1e-4f);
}

}  // namespace
