/*
 * Checks which collision events reach which object, in what order and with what data. Recorder
 * components turn the callbacks into "self>kind>other" entries in one shared journal, and take()
 * is used to compare the entries gathered since the previous call. Stays are counted on the
 * Recorder instead, so a resting contact adds nothing to the journal. The parameterized part
 * changes the world from inside a collision handler and checks what becomes of the events still
 * due in that step.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace eng;
using namespace phys;

namespace {

using Log_ = std::vector<std::string>;

TEST(Contacts, BouncingBallTellsBothSidesOnceWithTheOthersNameTagAndImpact) {
  World w;
  auto* floor = World::box("Floor", {0, 0}, {10, 1});
  floor->gameObject().setTag("reflect");
  floor->setBounciness(0.8f);
  Rigidbody2D* ball = World::ball("Ball", {0, 3}, 0.5f, 0.8f);
  ball->gameObject().setTag("Ball");

  float lowest = 3, peakAfter = 0;
  // Two seconds cover two bounces: the first hit comes after about 0.64 s and the next about a
  // second later. The following one would fall outside the loop, so the journal holds exactly two
  // hit and left rounds.
  for (int i = 0; i < 100; ++i) {
    w.d.frame();
    float y = ball->position().y;
    if (journal().empty())
      lowest = std::min(lowest, y);
    else
      peakAfter = std::max(peakAfter, y);
  }
  // Dropped 2 above the floor's top; with bounciness 0.8 it climbs back well over half of that.
  EXPECT_GT(peakAfter - 1.0f, 1.0f);
  EXPECT_EQ(take(), (Log_{"Floor>hit>Ball", "Ball>hit>Floor", "Floor>left>Ball", "Ball>left>Floor",
                          "Floor>hit>Ball", "Ball>hit>Floor", "Floor>left>Ball", "Ball>left>Floor"}));

  // The Recorder overwrites its last collision at each hit, so these values describe the second
  // bounce. Each side sees the other's object, and the relative velocity and normal have opposite
  // signs on the two sides.
  const Collision2D& onBall = rec(ball).last;
  EXPECT_EQ(onBall.gameObject->tag(), "reflect");
  // The floor is a collider without a body, so there is no rigidbody to report.
  EXPECT_EQ(onBall.rigidbody, nullptr);
  EXPECT_LT(onBall.relativeVelocity.y, -3.f);  // still falling when it first touched
  ASSERT_FALSE(onBall.contacts.empty());
  EXPECT_NEAR(onBall.contacts[0].point.y, 0.5f, 0.05f);
  EXPECT_NEAR(onBall.contacts[0].normal.y, 1.f, 1e-4f);  // out of the floor, towards the ball
  const Collision2D& onFloor = rec(floor).last;
  EXPECT_EQ(onFloor.gameObject->tag(), "Ball");
  EXPECT_EQ(onFloor.rigidbody, ball);
  EXPECT_GT(onFloor.relativeVelocity.y, 3.f);
  EXPECT_NEAR(onFloor.contacts[0].normal.y, -1.f, 1e-4f);
}

// The ball starts 0.01 above its resting height, so it settles without a second enter. Ten more
// frames must add exactly ten stays, even though the ball no longer moves.
TEST(Contacts, RestingBodyGetsOneEnterThenAStayEveryStep) {
  World w;
  World::box("Floor", {0, 0}, {10, 1});
  Rigidbody2D* ball = World::ball("Ball", {0, 1.01f});
  w.d.frames(30);
  EXPECT_EQ(take(), (Log_{"Floor>hit>Ball", "Ball>hit>Floor"}));
  int before = rec(ball).stays;
  w.d.frames(10);
  EXPECT_EQ(rec(ball).stays, before + 10);
  EXPECT_TRUE(take().empty());
}

TEST(Contacts, CollisionReachesTheBodysObjectWhenTheColliderIsOnAChild) {
  World w;
  World::box("Floor", {0, 0}, {10, 1});
  Object* body = World::place("Body", {0, 2});
  body->AddComponent<Rigidbody2D>();
  World::box("Skin", {0, 0}, {1, 1}, false, body);
  w.d.frames(40);
  // The floor is told once and hears the name of the collider's object, Skin. On the other side
  // both the collider's object and the one holding the body are told, in that order.
  EXPECT_EQ(take(), (Log_{"Floor>hit>Skin", "Skin>hit>Floor", "Body>hit>Floor"}));
}

// Counts its updates so that the test can tell in which frame enabling it takes effect.
struct Waiting : Component {
  ENG_COMPONENT(Waiting)
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// One falling ball lands on the seam of two boxes and touches both in the same step.
struct HandlerCase {
  const char* name;
  std::function<void(Rigidbody2D&)> act;
  Log_ journal;
  // GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
  friend void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }
};

class WithinHandler : public testing::TestWithParam<HandlerCase> {};

TEST_P(WithinHandler, SecondEventOfTheSameStepIsDropped) {
  World w;
  // The boxes meet at x = 0, right under the ball. Death is made first and its event comes first,
  // so the handler acts before the pair with Catcher is told.
  World::box("Death", {-0.5f, 0}, {1, 1});
  World::box("Catcher", {0.5f, 0}, {1, 1});
  Rigidbody2D* ball = World::ball("Ball", {0, 2});
  // The DestroyObject case removes the ball, so these references are tested before later use.
  Ref<Rigidbody2D> body(ball);
  Ref<Waiting> waiting(ball->gameObject().AddComponent<Waiting>());
  waiting->setEnabled(false);
  int handled = 0;
  // Starts at a non-zero value, so reading zero afterwards proves that the handler stored the new
  // velocity.
  glm::vec2 after{1.f};
  rec(ball).onCollision = [&](const Collision2D&) {
    ++handled;
    body->setVelocity({0, 0});
    waiting->setEnabled(true);
    after = body->velocity();
    GetParam().act(*body);
  };
  for (int i = 0; i < 60 && !handled; ++i) w.d.frame();
  ASSERT_EQ(handled, 1);
  EXPECT_EQ(after, glm::vec2(0.f));
  if (body) {
    EXPECT_EQ(body->velocity(), glm::vec2(0.f));  // no step ran after the handler in that frame
  }
  EXPECT_EQ(take(), GetParam().journal);
  w.d.frames(20);
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(take().empty());
  if (waiting && waiting->gameObject().activeInHierarchy()) {
    EXPECT_TRUE(waiting->enabled());
    // One update in the frame of the contact plus the 20 frames above make 21, so a component
    // enabled by a collision handler is updated in that same frame.
    EXPECT_EQ(waiting->updates, 21);  // from the frame of the contact on
  }
  EXPECT_EQ(w.d.errors(), 0u);
}

// Balls of diameter 1 stand 0.95 apart, so only neighbours touch. With A and B destroyed together,
// the pair A-B has nobody left to tell, B-C ends with one exit to C, and C-D carries on without a
// new enter.
TEST(Contacts, BodiesDestroyedTogetherEndTheirPairsWithOneExitToEachSideThatStays) {
  World w;
  physics2D().setGravity({0, 0});
  std::vector<Rigidbody2D*> row;
  for (int i = 0; i < 4; ++i)
    row.push_back(World::ball(std::string(1, static_cast<char>('A' + i)), {0.95f * i, 0}));
  w.d.frame();
  EXPECT_EQ(take().size(), 6u);  // three touching pairs, each side told
  Destroy(&row[0]->gameObject());
  Destroy(&row[1]->gameObject());
  w.d.frame();
  EXPECT_EQ(take(), (Log_{"C>left>B"}));
  int stays = rec(row[3]).stays;
  w.d.frame();
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(rec(row[3]).stays, stays + 1) << "C and D still touch";
}

// With just its collider off, the ball's object is still active and gets its own exit. A hidden or
// destroyed ball gets none, and Death alone is told.
INSTANTIATE_TEST_SUITE_P(
    Contacts, WithinHandler,
    testing::Values(
        // The ball's own collider switched off: its one told pair ends at once.
        HandlerCase{"DisableCollider",
                    [](Rigidbody2D& b) { b.gameObject().GetComponent<Collider2D>()->setEnabled(false); },
                    {"Death>hit>Ball", "Ball>hit>Death", "Death>left>Ball", "Ball>left>Death"}},
        HandlerCase{"HideObject",
                    [](Rigidbody2D& b) { b.gameObject().SetActive(false); },
                    {"Death>hit>Ball", "Ball>hit>Death", "Death>left>Ball"}},
        HandlerCase{"DestroyObject",
                    [](Rigidbody2D& b) { Destroy(&b.gameObject()); },
                    {"Death>hit>Ball", "Ball>hit>Death", "Death>left>Ball"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
