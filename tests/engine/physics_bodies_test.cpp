/*
 * Runs rigid bodies and their colliders through a headless scene and checks positions, velocities
 * and solidity against values worked out by hand. Each case builds its own World, sets a body up
 * through its setters, advances whole frames, then reads the body, its transform or the contact
 * journal. A frame is one step of 0.02 s, so 10 frames are 0.2 s and 50 are one second, and the
 * expected numbers follow from that. Most tests set the gravity scale to 0, so that the effect
 * under test is the one thing moving the body.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

using namespace eng;
using namespace phys;

namespace {

// The 50 frames at scale 0 are a full second of rest before the scale changes. If the new scale
// did not reach a body that had come to rest, its velocity would stay 0 and the cases with a pull
// would fail.
TEST(Bodies, GravityScaleChangeActsOnABodyThatRestedAtZero) {
  struct Case {
    float scale;
    float velocityAfter10;  // the world pulls with (0, -9.81)
  };
  // Expected velocity is gravity times scale times 0.2 s: scale 1.5 gives -2.943, and scale -0.02
  // gives a slow rise of about 0.039. The tiny negative scale shows that even a weak pull gets a
  // resting body moving.
  for (Case c : {Case{1.5f, -9.81f * 1.5f * 0.2f}, Case{-0.02f, 9.81f * 0.02f * 0.2f}, Case{0.f, 0.f}}) {
    World w;
    EXPECT_EQ(physics2D().gravity(), glm::vec2(0, -9.81f));
    Rigidbody2D* b = World::ball("Ball", {0, 0});
    b->setGravityScale(0);
    w.d.frames(50);
    ASSERT_EQ(b->position(), glm::vec2(0.f));
    b->setGravityScale(c.scale);
    w.d.frames(10);
    EXPECT_NEAR(b->velocity().y, c.velocityAfter10, 1e-3f) << c.scale;
    // Together with the next check this covers three outcomes: for scale 0 both comparisons must
    // be false, so y has to be exactly 0.
    EXPECT_EQ(b->gameObject().position().y > 0, c.scale < 0) << c.scale;
    EXPECT_EQ(b->gameObject().position().y<0, c.scale> 0) << c.scale;
  }
}

// An impulse changes velocity by impulse over mass, so (2, 4) on mass 2 gives (1, 2). The velocity
// is read before another frame runs, and framesBefore 0 covers a body that has not been stepped at
// all.
TEST(Bodies, ImpulseShowsInTheVelocityAtOnce) {
  struct Case {
    const char* when;
    int framesBefore;
    float mass;
    BodyType2D type;
    glm::vec2 expected;
  };
  for (Case c : {Case{"before its first step", 0, 1, BodyType2D::Dynamic, {2, 4}},
                 Case{"after steps", 5, 1, BodyType2D::Dynamic, {2, 4}},
                 Case{"of mass 2", 5, 2, BodyType2D::Dynamic, {1, 2}},
                 Case{"kinematic: not pushed", 5, 1, BodyType2D::Kinematic, {0, 0}}}) {
    World w;
    Rigidbody2D* b = World::ball("Ball", {0, 0});
    b->setGravityScale(0);
    b->setBodyType(c.type);
    b->setMass(c.mass);
    w.d.frames(c.framesBefore);
    b->addImpulse({2, 4});
    EXPECT_EQ(b->velocity(), c.expected) << c.when;
    // Mass must read back as set even for the kinematic body, whose motion it does not affect.
    EXPECT_FLOAT_EQ(b->mass(), c.mass) << c.when;
    w.d.frame();
    // One step at the new velocity moves the ball by velocity times 0.02, for example 2 * 0.02 =
    // 0.04, so the impulse also counts in the very next step.
    EXPECT_NEAR(b->position().x, c.expected.x * 0.02f, 1e-4f) << c.when;
  }
}

// A force, unlike an impulse, leaves the velocity alone until a step runs. Then 10 / 2 * 0.02 adds
// 0.1. The second frame must still read 0.1; a force that was kept would give 0.2.
TEST(Bodies, ForceActsOverTheNextStepOnly) {
  for (int framesBefore : {0, 5}) {
    World w;
    Rigidbody2D* b = World::ball("Ball", {0, 0});
    b->setGravityScale(0);
    b->setMass(2);
    w.d.frames(framesBefore);
    b->addForce({10, 0});
    EXPECT_EQ(b->velocity(), glm::vec2(0.f)) << framesBefore;
    w.d.frame();
    EXPECT_NEAR(b->velocity().x, 10.f / 2 * 0.02f, 1e-5f) << framesBefore;
    w.d.frame();
    EXPECT_NEAR(b->velocity().x, 0.1f, 1e-5f) << framesBefore;
  }
}

// Ten steps under a pull of 2 along x give 2 * 0.2 = 0.4. The y velocity near 0 shows that the new
// vector replaces the default downward pull instead of adding to it.
TEST(Bodies, WorldGravityIsSettable) {
  World w;
  Rigidbody2D* b = World::ball("Ball", {0, 0});
  physics2D().setGravity({2, 0});
  w.d.frames(10);
  EXPECT_NEAR(b->velocity().x, 0.4f, 1e-4f);
  EXPECT_NEAR(b->velocity().y, 0.f, 1e-6f);
}

// A position written to the object wins over the one the body had reached, about x = 0.1 after
// five frames. The write is taken up before the step of the same frame, so the body ends at 10 + 1
// * 0.02 = 10.02.
TEST(Bodies, TransformWrittenByCodeTeleportsTheBodyAndKeepsItsVelocity) {
  World w;
  Rigidbody2D* b = World::ball("Ball", {0, 0});
  b->setGravityScale(0);
  b->setVelocity({1, 0});
  w.d.frames(5);
  b->gameObject().setPosition({10, 3, 0});
  w.d.frame();
  EXPECT_NEAR(b->position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(b->position().y, 3.f, 1e-4f);
  EXPECT_EQ(b->velocity(), glm::vec2(1, 0));
}

// A requested move is held until the next step: the transform is unchanged right after the calls,
// and of two requests the later one counts. Depth 4 must survive because the 2D body carries no z.
// The last frame checks that the ball stays put and does not coast on past the target.
TEST(Bodies, MovePositionArrivesAtTheNextStepAndTheLastRequestWins) {
  World w;
  Rigidbody2D* b = World::ball("Ball", {0, 0});
  b->setGravityScale(0);
  b->gameObject().setPosition({0, 0, 4});
  w.d.frame();
  b->movePosition({1, 0});
  b->movePosition({2, 1});
  EXPECT_EQ(b->gameObject().position(), glm::vec3(0, 0, 4));
  w.d.frame();
  EXPECT_EQ(b->gameObject().position(), glm::vec3(2, 1, 4));
  w.d.frame();
  EXPECT_EQ(b->position(), glm::vec2(2, 1));
}

TEST(Bodies, WriteBackTurnsAboutZAndKeepsDepthAndAMirroringTurnAboutX) {
  World w;
  Object* o = World::place("Figure", {0, 0});
  o->setPosition({0, 0, 5});
  // The half turn about x makes the object face away, a rotation that a body's single angle cannot
  // hold. Writing back a pure z rotation would lose it, and forward.z would come out as 1.
  o->setEulerAngles({180, 0, 0});
  auto* b = o->AddComponent<Rigidbody2D>();
  auto* bar = o->AddComponent<BoxCollider2D>();
  bar->setSize({2, 0.2f});
  b->setGravityScale(0);
  b->setAngularVelocity(90);
  w.d.frames(50);  // one second
  EXPECT_NEAR(b->rotation(), 90.f, 0.5f);
  EXPECT_NEAR(o->position().z, 5.f, 1e-5f);
  glm::vec3 right = o->right(), forward = o->forward();
  EXPECT_NEAR(right.x, 0.f, 1e-2f);
  EXPECT_NEAR(right.y, 1.f, 1e-2f);     // the drawn x axis turned counter-clockwise with the body
  EXPECT_NEAR(forward.z, -1.f, 1e-4f);  // still facing away: the half turn about x is kept
  // The bar's half sizes start as (1, 0.1) and swap after a quarter turn, so the collider has
  // turned along with the drawn object.
  EXPECT_NEAR(bar->bounds().extents.x, 0.1f, 1e-2f);
  EXPECT_NEAR(bar->bounds().extents.y, 1.f, 1e-2f);
}

// The unfixed run is the control: 90 degrees a second for 50 frames gives 90 degrees, which proves
// that the fixed ball's 0 is due to the flag.
TEST(Bodies, FixedRotationIgnoresTurningSpeed) {
  for (bool fixed : {false, true}) {
    World w;
    Rigidbody2D* b = World::ball("Ball", {0, 0});
    b->setGravityScale(0);
    b->setFixedRotation(fixed);
    b->setAngularVelocity(90);
    w.d.frames(50);
    EXPECT_NEAR(b->rotation(), fixed ? 0.f : 90.f, 0.5f) << fixed;
  }
}

// A ball is dropped onto a shelf, a child collider of "Figure" at local (0, 1)
// and 0.2 thick; where it comes to rest shows where the solid shape is.
TEST(Bodies, ChildShapeFollowsItsParentsScaleAndFlip) {
  struct Case {
    const char* change;
    std::function<void(Object&)> apply;
    float restY;
  };
  // The rest height is the shelf's top plus the ball's radius of 0.5. Unchanged, that is 1.1 + 0.5
  // = 1.6. Scale 3 moves the shelf's centre to 3 and its half thickness to 0.3, giving 3.8. The
  // flip puts its centre at -1 and its top at -0.9, giving -0.4.
  for (const Case& c : {Case{"none", [](Object&) {}, 1.6f},
                        Case{"moved up 2",
                             [](Object& f) {
                               f.setPosition({0, 2, 0});
                             },
                             3.6f},
                        Case{"vertical scale 3",
                             [](Object& f) {
                               f.setLocalScale({1, 3, 1});
                             },
                             3.8f},
                        Case{"flipped about x",
                             [](Object& f) {
                               f.setLocalEulerAngles({180, 0, 0});
                             },
                             -0.4f}}) {
    World w;
    Object* figure = World::place("Figure", {0, 0});
    World::box("Shelf", {0, 1}, {2, 0.2f}, false, figure);
    Rigidbody2D* ball = World::ball("Ball", {0, 6});
    // One frame runs before the change, so the parent is altered in a world that has already been
    // stepped, not while it is being set up.
    w.d.frame();
    c.apply(*figure);
    w.d.frames(150);
    EXPECT_NEAR(ball->position().y, c.restY, 0.03f) << c.change;
  }
}

// The crate starts as a collider without a body and must hold still at 3. With a body it falls,
// and once that body is destroyed it must stop where it is and still be found by queries.
TEST(Bodies, StandingColliderJoinsABodyAddedLaterAndStandsAgainWhenItGoes) {
  World w;
  World::box("Floor", {0, 0}, {10, 1});
  BoxCollider2D* crate = World::box("Crate", {0, 3}, {1, 1});
  w.d.frames(5);
  EXPECT_EQ(crate->gameObject().position().y, 3.f);
  auto* body = crate->gameObject().AddComponent<Rigidbody2D>();
  w.d.frames(15);
  // After 15 steps the crate has dropped by roughly 0.47 to about 2.53. It is still well above its
  // resting height of 1, so it stops in mid-air later because the body is gone, not because the
  // floor holds it. That is also why the journal must be empty.
  EXPECT_LT(crate->gameObject().position().y, 2.7f);
  Destroy(body);
  w.d.frame();  // the body is removed at the end of this frame
  float y = crate->gameObject().position().y;
  w.d.frames(5);
  EXPECT_EQ(crate->attachedRigidbody(), nullptr);
  EXPECT_EQ(crate->gameObject().position().y, y);
  EXPECT_EQ(take(), (std::vector<std::string>{}));
  EXPECT_EQ(physics2D().overlapPoint({0, y}), crate);
}

// A hidden ball must neither fall nor lose its place, so it is back at its old height after
// reappearing. Hiding the floor then has to set a resting ball falling: 30 frames are 0.6 s,
// enough for about 1.8 units.
TEST(Bodies, HiddenObjectsLeaveTheWorldAndComeBack) {
  World w;
  BoxCollider2D* floor = World::box("Floor", {0, 0}, {10, 1});
  Rigidbody2D* ball = World::ball("Ball", {0, 1.0f});
  w.d.frames(10);
  float rest = ball->position().y;
  ball->gameObject().SetActive(false);
  w.d.frames(10);
  ball->gameObject().SetActive(true);
  w.d.frames(10);
  EXPECT_NEAR(ball->position().y, rest, 1e-3f);
  floor->gameObject().SetActive(false);
  w.d.frames(30);
  EXPECT_LT(ball->position().y, rest - 1.f);
}

// Shapes the library cannot take are left out rather than replaced by some
// other shape: a ball falls straight through where they are.
TEST(Bodies, DegenerateShapesAreNotSolid) {
  struct Case {
    const char* shape;
    std::function<void(Object&)> make;
  };
  for (const Case& c : {
           Case{"box of zero scale",
                [](Object& o) {
                  o.AddComponent<BoxCollider2D>();
                  o.setLocalScale({0, 0, 1});
                }},
           Case{"box of non-finite scale",
                [](Object& o) {
                  o.AddComponent<BoxCollider2D>();
                  o.setLocalScale({NAN, 1, 1});
                }},
           Case{"polygon of two points",
                [](Object& o) {
                  o.AddComponent<PolygonCollider2D>()->setPoints({{-1, 0}, {1, 0}});
                }},
           Case{"circle of radius 0", [](Object& o) { o.AddComponent<CircleCollider2D>()->setRadius(0); }},
           Case{"edge through one point twice",
                [](Object& o) {
                  o.AddComponent<EdgeCollider2D>()->setPoints({{-1, 0}, {-1, 0}});
                }},
       }) {
    World w;
    c.make(*World::place("Thing", {0, 0}));
    Rigidbody2D* ball = World::ball("Ball", {0, 2}, 0.25f);
    w.d.frames(60);
    // A solid shape around y = 0 would stop the ball above this height. In free fall 1.2 s takes
    // it to about -5, so -1 leaves plenty of margin.
    EXPECT_LT(ball->position().y, -1.f) << c.shape;
    // The shapes are left out quietly: the ball gets no contact events and the driver counts no
    // errors.
    EXPECT_TRUE(take().empty()) << c.shape;
    EXPECT_EQ(w.d.errors(), 0u) << c.shape;
  }
}

// The outline is a U with its inner floor at 0.5, so a ball of radius 0.4 settles at 0.9. If the
// shape were filled in to its convex hull, the ball would stop on top at about 2.4 instead.
TEST(Bodies, ConcaveOutlineOfManyPointsHoldsABallInItsNotch) {
  World w;
  auto* cup = World::place("Cup", {0, 0})->AddComponent<PolygonCollider2D>();
  cup->setPoints(
      {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 0.5f}, {-1, 0.5f}, {-1, 2}, {-2, 2}});
  Rigidbody2D* ball = World::ball("Ball", {0, 4}, 0.4f);
  w.d.frames(120);
  EXPECT_NEAR(ball->position().y, 0.9f, 0.03f);
  // This point lies inside the notch and above the ball, whose top is near 1.3, so nothing may be
  // found there. The next two points lie in the right wall and in the base.
  EXPECT_EQ(physics2D().overlapPoint({0, 1.5f}), nullptr);
  EXPECT_EQ(physics2D().overlapPoint({1.5f, 1.5f}), cup);
  EXPECT_EQ(physics2D().overlapPoint({0, 0.25f}), cup);
}

TEST(Bodies, EdgeIsSolidFromBothSides) {
  for (float side : {1.f, -1.f}) {
    World w;
    World::place("Line", {0, 0})->AddComponent<EdgeCollider2D>()->setPoints({{-3, 0}, {3, 0}});
    Rigidbody2D* ball = World::ball("Ball", {0, 2 * side});
    // A scale of -1 turns gravity upwards, so the ball that starts below at -2 rises against the
    // underside of the line and rests at -0.5.
    ball->setGravityScale(side);
    w.d.frames(100);
    EXPECT_NEAR(ball->position().y, 0.5f * side, 0.03f) << side;
  }
}

}  // namespace
