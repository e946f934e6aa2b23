/*
 * Checks point, circle, ray and touch queries and collider bounds against scenes built on the
 * spot. No frames are run, so the answers must come from the transforms and switches as they stand
 * when the query is made. Objects are often made in an order that differs from the expected
 * result, which keeps a lucky first match from passing.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace eng;
using namespace phys;

namespace {

// Lets a query that found nothing be compared by name like the others, without following a null
// pointer.
std::string nameOf(const Collider2D* c) { return c ? c->name() : ""; }

TEST(Queries, OverlapPointFindsWhatIsThereNowAndSkipsWhatIsSwitchedOff) {
  struct Case {
    const char* scene;
    std::function<void()> make;
    const char* found;
  };
  for (const Case& c : {
           Case{"a box there",
                [] {
                  World::box("Target", {0, 0}, {2, 2});
                },
                "Target"},
           Case{"nothing there",
                [] {
                  World::box("Target", {5, 0}, {2, 2});
                },
                ""},
           Case{"a box on an inactive object",
                [] {
                  World::box("Target", {0, 0}, {2, 2})->gameObject().SetActive(false);
                },
                ""},
           Case{"a disabled box",
                [] {
                  World::box("Target", {0, 0}, {2, 2})->setEnabled(false);
                },
                ""},
           Case{"a box whose body is not simulated",
                [] {
                  World::ball("Ball", {0, 0})->setSimulated(false);
                },
                ""},
           Case{"a trigger zone",
                [] {
                  // Triggers are not solid, but a point query still reports them.
                  World::box("Zone", {0, 0}, {2, 2}, true);
                },
                "Zone"},
           Case{"two overlapping: the newer",
                [] {
                  World::box("Older", {0, 0}, {2, 2});
                  // This box spans x from -0.5 to 1.5, so the origin lies in both boxes and the
                  // one made later must win.
                  World::box("Newer", {0.5f, 0}, {2, 2});
                },
                "Newer"},
           Case{"an edge line through it",
                [] {
                  // An edge has no area, so a point lying exactly on the line is not inside
                  // anything.
                  World::place("Line", {0, 0})->AddComponent<EdgeCollider2D>()->setPoints({{-1, 0}, {1, 0}});
                },
                ""},
       }) {
    World w;
    c.make();  // no step has run since: queries see the transforms as they are
    EXPECT_EQ(nameOf(physics2D().overlapPoint({0, 0})), c.found) << c.scene;
  }
}

// A bullet mark's tiny circle against a box whose right side is at x = 1.
TEST(Queries, OverlapCircleIsExactAtTheEdgeOfAShape) {
  World w;
  World::box("Target", {0, 0}, {2, 2});
  struct Case {
    float x;
    const char* found;
  };
  // The circle reaches 0.001 to the left of x. From 1.0005 it gets to 0.9995, inside the box; from
  // 1.002 it gets to 1.001 and misses. So no margin around the shape may be counted as part of it.
  for (Case c : {Case{0.999f, "Target"}, Case{1.0005f, "Target"}, Case{1.002f, ""}, Case{1.011f, ""}})
    EXPECT_EQ(nameOf(physics2D().overlapCircle({c.x, 0}, 0.001f)), c.found) << c.x;
}

TEST(Queries, RayCastGivesTheNearestHitWithItsDistanceAndNormal) {
  World w;
  // The farther box is made first, so the order of creation cannot give the right answer by
  // chance.
  World::box("Far", {8, 0}, {2, 2});
  World::box("Near", {4, 0}, {2, 2});
  // Stands in the ray's way at x from 1.5 to 2.5, but belongs to an inactive object and must be
  // passed over.
  World::box("Hidden", {2, 0}, {1, 1})->gameObject().SetActive(false);
  // The direction has length 2, yet the distance must come out as 3 world units to the box's left
  // side at x = 3. The length of the direction therefore does not scale the result.
  RaycastHit2D hit = physics2D().raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(nameOf(hit.collider), "Near");
  EXPECT_NEAR(hit.distance, 3.f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 3.f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);
  // The limit of 2.5 ends the ray short of the box at distance 3.
  EXPECT_FALSE(physics2D().raycast({0, 0}, {1, 0}, 2.5f));
  EXPECT_FALSE(physics2D().raycast({0, 0}, {0, 1}));
  // A zero direction gives no hit instead of an error.
  EXPECT_FALSE(physics2D().raycast({0, 0}, {0, 0}));
  // This ray starts at the centre of the box, which counts as a hit at distance 0.
  RaycastHit2D inside = physics2D().raycast({4, 0}, {1, 0});
  EXPECT_EQ(nameOf(inside.collider), "Near");
  EXPECT_EQ(inside.distance, 0.f);
}

TEST(Queries, BoundsFollowScaleRotationAndOffset) {
  struct Case {
    const char* shape;
    std::function<Collider2D*()> make;
    Bounds2D expected;
  };
  for (const Case& c : {
           Case{"scaled box",
                [] {
                  auto* b = World::box("B", {1, 2}, {2, 1});
                  // Extents are half sizes: a 2 x 1 box scaled by 3 along x becomes 6 x 1, so they
                  // are (3, 0.5). In the next case a quarter turn swaps (1, 0.5) to (0.5, 1).
                  b->gameObject().setLocalScale({3, 1, 1});
                  return b;
                },
                {{1, 2}, {3, 0.5f}}},
           Case{"turned box",
                [] {
                  auto* b = World::box("B", {1, 2}, {2, 1});
                  b->gameObject().setEulerAngles({0, 0, 90});
                  return b;
                },
                {{1, 2}, {0.5f, 1}}},
           Case{"offset circle under a scaled parent",
                [] {
                  Object* p = World::place("P", {0, 0});
                  p->setLocalScale({2, 2, 1});
                  auto* k = World::place("K", {1, 0}, p)->AddComponent<CircleCollider2D>();
                  // The parent's scale of 2 acts on position, offset and radius alike: local (1,
                  // 0) plus offset (0, 1) lands at (2, 2), and the expected half size of 1 is a
                  // radius of 0.5 doubled.
                  k->setOffset({0, 1});
                  return k;
                },
                {{2, 2}, {1, 1}}},
       }) {
    World w;
    Bounds2D b = c.make()->bounds();
    EXPECT_NEAR(b.center.x, c.expected.center.x, 1e-4f) << c.shape;
    EXPECT_NEAR(b.center.y, c.expected.center.y, 1e-4f) << c.shape;
    EXPECT_NEAR(b.extents.x, c.expected.extents.x, 1e-4f) << c.shape;
    EXPECT_NEAR(b.extents.y, c.expected.extents.y, 1e-4f) << c.shape;
  }
}

// The colliders share one outline and differ in depth, so the hit depends on where the ray crosses
// each one's z plane.
TEST(Queries, TouchRayHitsTheNearestSolidColliderInItsOwnPlane) {
  World w;
  auto place = [](const char* name, float z, bool trigger) {
    BoxCollider2D* b = World::box(name, {0, 0}, {2, 2}, trigger);
    // World::box places objects at z = 0, so the depth is set afterwards.
    b->gameObject().setPosition({0, 0, z});
  };
  place("Far", 2, false);
  place("Near", -1, false);
  // This zone is the first thing in front of the ray, but as a trigger it must not take the touch.
  place("Zone", -5, true);
  ASSERT_EQ(E().touchSources().size(), 1u);
  const TouchSource& touch = *E().touchSources()[0];
  TouchHit hit;
  ASSERT_TRUE(touch.nearestHit({{0.5f, 0.5f, -10}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.object->name(), "Near");
  // From z = -10 to the plane at z = -1 is 9 units.
  EXPECT_NEAR(hit.distance, 9.f, 1e-4f);
  EXPECT_FALSE(touch.nearestHit({{3, 0, -10}, {0, 0, 1}}, hit));
  EXPECT_FALSE(touch.nearestHit({{0, 0, -10}, {0, 0, -1}}, hit));  // pointing away
  // A slanted ray meets each plane at another point.
  glm::vec3 dir = glm::normalize(glm::vec3(0.3f, 0, 1));
  // At z = -1 the ray has moved 9 * 0.3 = 2.7 to x = -1.3, outside the box that ends at -1. At z =
  // 2 it has moved 3.6 to x = -0.4, inside Far.
  ASSERT_TRUE(touch.nearestHit({{-4, 0, -10}, dir}, hit));
  EXPECT_EQ(hit.object->name(), "Far");
}

}  // namespace
