/*
 * Checks which box a ray hits and when trigger zones report a part entering, staying or leaving,
 * above all for turned, stretched and parented boxes. Rays are checked against hand-worked
 * positions and against a separate calculation in the box's own space. Contacts are found in the
 * physics step, so the zone tests move a part, run frames and only then read the notes. Those
 * notes share the kit's journal with the touch steps, and reading the journal empties it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input.h"
#include "engine/touch_router.h"
#include "touch_kit.h"

using namespace eng;
using kit::take;
using V = std::vector<std::string>;

namespace {

// Looks straight along +z from z = -10, so x and y alone decide whether a box near the origin is
// hit.
Ray along(float x, float y) { return Ray{{x, y, -10.f}, {0.f, 0.f, 1.f}}; }

// Gives null on a miss, so comparing the result with a box covers both a miss and a hit on
// something else.
Object* hitBy(const Ray& r) {
  TouchHit h;
  return raycast(r, h) ? h.object : nullptr;
}

TEST(BoxCollider, ItsWorldBoxFollowsTheWholeTransformTurnsAndUnevenScalesIncluded) {
  struct Case {
    const char* what;
    std::function<void(Object& box)> place;
    glm::vec2 at;
    bool hit;
  };
  // Its x axis, stretched to 2, turned onto the parent's y, stretched by 3: 6 units tall, 1 wide.
  auto underTallParent = [](Object& b) {
    Object* p = CreateObject("parent");
    p->setLocalScale({1, 3, 1});
    b.setParent(p, false);
    b.setLocalScale({2, 1, 1});
    // The box's x reaches 1 either way after its own scale and 3 after the parent's, so 2.9 is
    // inside and 3.1 past the end. Its y, now across, still reaches only 0.5, so 0.6 is beside it.
    b.setLocalEulerAngles({0, 0, 90});
  };
  std::vector<Case> cases = {
      {"stretched along x, inside",
       [](Object& b) {
         // A box one unit wide now reaches 2 either side of its middle: 1.5 is inside, 2.5 is not.
         b.setLocalScale({4, 1, 1});
       },
       {1.5f, 0},
       true},
      {"stretched along x, past its end",
       [](Object& b) {
         b.setLocalScale({4, 1, 1});
       },
       {2.5f, 0},
       false},
      {"stretched then turned, off the old axis",
       [](Object& b) {
         // After the quarter turn below, the long side runs along y and x reaches only 0.5.
         b.setLocalScale({4, 1, 1});
         b.setLocalEulerAngles({0, 0, 90});
       },
       {1.5f, 0},
       false},
      {"stretched then turned, along the new axis",
       [](Object& b) {
         b.setLocalScale({4, 1, 1});
         b.setLocalEulerAngles({0, 0, 90});
       },
       {0, 1.5f},
       true},
      {"under an unevenly scaled parent, inside", underTallParent, {0, 2.9f}, true},
      {"under an unevenly scaled parent, past its end", underTallParent, {0, 3.1f}, false},
      {"under an unevenly scaled parent, beside it", underTallParent, {0.6f, 0}, false},
      {"off centre",
       [](Object& b) {
         // The box now spans 4.5 to 5.5 in x while its object stays at the origin.
         b.GetComponent<BoxCollider>()->center = {5, 0, 0};
       },
       {5.4f, 0},
       true},
      {"flattened to nothing",
       [](Object& b) {
         // A zero scale leaves a matrix without an inverse; such a box takes no ray, not even one
         // through its centre.
         b.setLocalScale({0, 1, 1});
       },
       {0, 0},
       false},
  };
  for (const Case& c : cases) {
    auto d = kit::emptyScene();
    kit::start(d);
    Object* box = kit::part("box", {0, 0, 0});
    c.place(*box);
    EXPECT_EQ(hitBy(along(c.at.x, c.at.y)) == box, c.hit) << c.what;
  }
}

TEST(BoxCollider, TheNearestTouchableBoxTakesTheRay) {
  struct Case {
    const char* what;
    std::function<void(Object& front)> change;
    const char* taker;
  };
  std::vector<Case> cases = {
      {"both touchable", [](Object&) {}, "front"},
      {"front is a trigger zone", [](Object& f) { f.GetComponent<BoxCollider>()->isTrigger = true; }, "back"},
      {"front collider disabled", [](Object& f) { f.GetComponent<BoxCollider>()->setEnabled(false); },
       "back"},
      {"front object inactive", [](Object& f) { f.SetActive(false); }, "back"},
  };
  for (const Case& c : cases) {
    auto d = kit::emptyScene();
    kit::start(d);
    // Made first but lying farther away, so "front" can win only by distance. When front does not
    // count, the ray goes on to this one.
    kit::part("back", {0, 0, 3});
    c.change(*kit::part("front", {0, 0, 0}));
    TouchHit h;
    ASSERT_TRUE(raycast(along(0.2f, 0.2f), h)) << c.what;
    EXPECT_EQ(h.object->name(), c.taker) << c.what;
  }
  auto d = kit::emptyScene();
  kit::start(d);
  kit::part("far", {0, 0, 5});
  TouchHit h;
  ASSERT_TRUE(raycast(along(0, 0), h));
  // From z = -10 to the face at 5 - 0.5 = 4.5.
  EXPECT_FLOAT_EQ(h.distance, 14.5f);  // to its near face
}

// The box in its own space, worked out here the long way: whether the ray
// meets it at all.
bool meetsInItsOwnSpace(const Object& o, const BoxCollider& b, const Ray& r) {
  // Taking the ray into the box's space makes any turned or skewed box a plain one with sides
  // along the axes. The matrix must have an inverse, so no scale here may be zero.
  glm::mat4 inv = glm::inverse(o.localToWorld());
  // The origin is moved as a point, the direction without the translation. The direction is not
  // brought back to length one, so a distance t means the same along both rays.
  glm::vec3 p = glm::vec3(inv * glm::vec4(r.origin, 1.f)), d = glm::mat3(inv) * r.direction;
  glm::vec3 lo = b.center - b.size * 0.5f, hi = b.center + b.size * 0.5f;
  float tmin = -1e30f, tmax = 1e30f;
  for (int k = 0; k < 3; ++k) {
    // The ray runs parallel to this pair of faces, and dividing by d[k] would give infinities or
    // NaN. It either lies between them all the way or misses the box.
    if (std::abs(d[k]) < 1e-12f) {
      if (p[k] < lo[k] || p[k] > hi[k]) return false;
      continue;
    }
    float t1 = (lo[k] - p[k]) / d[k], t2 = (hi[k] - p[k]) / d[k];
    // The ray is inside the box only while it is between all three pairs of faces: from the latest
    // entry to the earliest exit. For faces at -0.5 and 0.5 seen from -10, that pair gives 9.5 and
    // 10.5.
    tmin = std::max(tmin, std::min(t1, t2));
    tmax = std::min(tmax, std::max(t1, t2));
  }
  // A negative tmax means the whole box lies behind the start; a negative tmin alone means the ray
  // starts inside, which counts as meeting it.
  return tmin <= tmax && tmax >= 0.f;
}

TEST(BoxCollider, ATurnedUnevenlyScaledBoxIsHitByEveryRayThatMeetsItAndByNoOther) {
  auto d = kit::emptyScene();
  kit::start(d);
  Object* holder = CreateObject("holder");
  holder->setLocalPosition({1.f, -0.5f, 2.f});
  holder->setLocalEulerAngles({20, 35, 50});
  // Uneven scales above a child with its own turn skew the box, so in the world its corners are no
  // longer right angles. A test that kept only a position, a turn and a size would go wrong here.
  holder->setLocalScale({2.f, 0.5f, 1.5f});
  Object* box = kit::part("box", {0.3f, 0.1f, -0.2f}, {1.f, 3.f, 0.2f});
  box->setParent(holder, false);
  box->setLocalEulerAngles({0, 0, -23});
  auto* collider = box->GetComponent<BoxCollider>();
  collider->center = {0.2f, -0.1f, 0.05f};
  int hits = 0, misses = 0;
  for (int i = -40; i <= 40; ++i)
    for (int j = -40; j <= 40; ++j)
      for (const glm::vec3& dir : {glm::vec3(0, 0, 1), glm::normalize(glm::vec3(0.3f, -0.2f, 1.f))}) {
        // The grid covers -4 to 4 in x and y in steps of 0.1, once straight on and once at a
        // slant: 81 * 81 * 2 rays.
        Ray r{{0.1f * static_cast<float>(i), 0.1f * static_cast<float>(j), -10.f}, dir};
        bool meets = meetsInItsOwnSpace(*box, *collider, r);
        (meets ? hits : misses) += 1;
        EXPECT_EQ(hitBy(r) == box, meets) << i << ", " << j;
      }
  // Makes sure that both answers were really put to the test; a grid that passed the box by would
  // otherwise agree at every ray.
  EXPECT_GT(hits, 50);
  EXPECT_GT(misses, 50);
  // Starts beyond the box and heads away from it.
  Ray behind{{2.f, 0.f, 30.f}, {0.f, 0.f, 1.f}};
  EXPECT_EQ(hitBy(behind), nullptr);
}

// Follows the finger at the depth where it was picked up.
struct Dragged : Component {
  ENG_COMPONENT(Dragged)
 public:
  // Kept from the touch down, since a pointer position has no depth of its own; the part so stays
  // as far from the camera as it was.
  float depth = 0;
  glm::vec3 offset{0.f};
  void OnTouchDown() {
    Camera* cam = Camera::main();
    // Must come before the offset, which is worked out at this depth.
    depth = cam->worldToScreenPoint(gameObject().position()).z;
    // From the finger's point to the part's middle. Without it the part would jump to centre
    // itself under the finger at the first drag.
    offset = gameObject().position() - cam->screenToWorldPoint(glm::vec3(Input::pointerPosition(), depth));
  }
  void OnTouchDrag() {
    gameObject().setPosition(Camera::main()->screenToWorldPoint(glm::vec3(Input::pointerPosition(), depth)) +
                             offset);
  }
  static OpTable MakeOps() {
    return {{"OnTouchDown", &Dragged::OnTouchDown}, {"OnTouchDrag", &Dragged::OnTouchDrag}};
  }
};

// Notes each enter and exit with the other object's tag; counts the stays.
struct Contact : Component {
  ENG_COMPONENT(Contact)
 public:
  int stays = 0;
  void OnTriggerEnter(Collider& other) override {
    // The space before the tag is what contacts() goes by.
    kit::journal().push_back(name() + ":enter " + other.gameObject().tag());
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override {
    kit::journal().push_back(name() + ":exit " + other.gameObject().tag());
  }
};

struct DropZone : ::testing::Test {
  TestDriver d = kit::emptyScene();
  Object* part = nullptr;
  Object* zone = nullptr;
  void SetUp() override {
    kit::start(d);
    d.setDelta(0.02);  // one physics step a frame
    kit::mainCamera();
    part = kit::part("magazine", {-4, 0, 0});
    part->setTag("Part");
    part->AddComponent<Dragged>();
    part->AddComponent<Contact>();
    zone = CreateObject("well");
    zone->setTag("cev");
    zone->setLocalPosition({3, 0, 0});
    // Spans 2 to 4 in x. The last argument makes it a trigger, so it reports contacts but takes no
    // touches.
    zone->AddComponent<BoxCollider>(glm::vec3(0.f), glm::vec3(2, 2, 2), true);
    zone->AddComponent<Contact>();
    // Lets the new objects go through one frame and drops what was noted, so each test starts with
    // an empty journal.
    d.frame();
    take();
  }
  glm::vec2 screenOf(glm::vec3 world) { return glm::vec2(Camera::main()->worldToScreenPoint(world)); }
  // The contact notes only, without the touch steps.
  static V contacts() {
    // Picks the notes by their space, so it works only while the objects have names without one.
    // The touch steps it leaves out are gone as well, since take() empties the journal.
    V out;
    for (auto& s : take())
      if (s.find(' ') != std::string::npos) out.push_back(s);
    return out;
  }
};

TEST_F(DropZone, APartDraggedIntoTheZoneEntersItAndDraggedOutLeavesIt) {
  d.drag({screenOf({-4, 0, 0}), screenOf({3, 0, 0})}, 10);
  d.frame();
  EXPECT_EQ(contacts(), (V{"well:enter Part", "magazine:enter cev"}));  // the zone's side first
  EXPECT_NEAR(part->position().x, 3.f, 1e-3);
  d.drag({screenOf({3, 0, 0}), screenOf({3, 5, 0})}, 5);
  d.frame();
  EXPECT_EQ(contacts(), (V{"well:exit Part", "magazine:exit cev"}));
}

TEST_F(DropZone, TheZoneTakesNoTouchesSoADragOverItGoesOn) {
  d.pressOn("well");
  d.frame();
  d.release();
  d.frame();
  // The part still lies at x = -4, away from the zone.
  EXPECT_EQ(part->GetComponent<Contact>()->stays, 0);
  EXPECT_TRUE(take().empty());  // neither touch steps nor contact
}

TEST_F(DropZone, ADisabledColliderGetsNeitherEnterNorExit) {
  part->GetComponent<BoxCollider>()->setEnabled(false);
  part->setPosition({3, 0, 0});
  d.frames(3);
  part->setPosition({-4, 0, 0});
  d.frames(3);
  EXPECT_TRUE(contacts().empty());
}

TEST_F(DropZone, StaysComeEachPhysicsStepWhileInside) {
  part->setPosition({3, 0, 0});
  d.frames(4);
  // The first of the four steps brings the enter, the other three a stay each.
  EXPECT_EQ(part->GetComponent<Contact>()->stays, 3);
  EXPECT_EQ(zone->GetComponent<Contact>()->stays, 3);
}

TEST_F(DropZone, SwitchingASideOffEndsThePairSilentlyAndBackOnEntersAgain) {
  part->setPosition({3, 0, 0});
  d.frame();
  take();
  // One way for each side: the part loses its collider, then the zone's whole object is hidden.
  // Each round ends with the pair in contact again, as the next one needs.
  for (auto off : std::vector<std::function<void(bool)>>{
           [&](bool on) { part->GetComponent<BoxCollider>()->setEnabled(on); },
           [&](bool on) { zone->SetActive(on); },
       }) {
    off(false);
    d.frames(2);
    EXPECT_TRUE(contacts().empty());
    off(true);
    d.frame();
    EXPECT_EQ(contacts(), (V{"well:enter Part", "magazine:enter cev"}));
  }
}

TEST_F(DropZone, MovingFromOneZoneToAnotherInOneStepLeavesBeforeEntering) {
  // Has no Contact of its own, so only the magazine notes this meeting, while leaving the well is
  // noted by both sides.
  Object* other = CreateObject("shelf");
  other->setTag("Shelf");
  other->setLocalPosition({-3, 3, 0});
  other->AddComponent<BoxCollider>(glm::vec3(0.f), glm::vec3(1.f), true);
  part->setPosition({3, 0, 0});
  d.frame();
  take();
  part->setPosition({-3, 3, 0});
  d.frame();
  EXPECT_EQ(contacts(), (V{"well:exit Part", "magazine:exit cev", "magazine:enter Shelf"}));
}

TEST(TriggerZones, TurnedAndStretchedBoxesTouchOnlyWhereTheyReallyOverlap) {
  auto d = kit::emptyScene();
  kit::start(d);
  // Hands back the world box by value, so each case holds its own two. All the objects stay in the
  // scene, but overlaps() looks only at the two boxes it is given.
  auto box = [](glm::vec3 pos, glm::vec3 euler, glm::vec3 scale, glm::vec3 size = glm::vec3(1.f)) {
    Object* o = CreateObject("b");
    o->setLocalPosition(pos);
    o->setLocalEulerAngles(euler);
    o->setLocalScale(scale);
    return o->AddComponent<BoxCollider>(glm::vec3(0.f), size)->worldBox();
  };
  struct Case {
    const char* what;
    WorldBox a, b;
    bool touch;
  };
  // The diamond's corner reaches 0.707: a box at 1.25 begins at 0.75 and is missed, one at 1.15
  // begins at 0.65 and is met. Faces that just meet at 0.5 count as touching. A size of zero still
  // makes a zone that can be crossed, but a scale of zero touches nothing.
  std::vector<Case> cases = {
      {"apart", box({0, 0, 0}, {}, {1, 1, 1}), box({1.1f, 0, 0}, {}, {1, 1, 1}), false},
      {"faces touching", box({0, 0, 0}, {}, {1, 1, 1}), box({1, 0, 0}, {}, {1, 1, 1}), true},
      {"a long bar reaches", box({0, 0, 0}, {}, {4, 0.2f, 0.2f}), box({1.8f, 0, 0}, {}, {1, 1, 1}), true},
      {"the bar turned away", box({0, 0, 0}, {0, 0, 90}, {4, 0.2f, 0.2f}), box({1.8f, 0, 0}, {}, {1, 1, 1}),
       false},
      {"diamond corner short of a face", box({0, 0, 0}, {0, 0, 45}, {1, 1, 1}),
       box({1.25f, 0, 0}, {}, {1, 1, 1}), false},
      {"diamond corner into a face", box({0, 0, 0}, {0, 0, 45}, {1, 1, 1}), box({1.15f, 0, 0}, {}, {1, 1, 1}),
       true},
      {"a flat zone crossed", box({0, 0, 0}, {}, {1, 1, 1}, {2, 2, 0}), box({0, 0, 0.4f}, {}, {1, 1, 1}),
       true},
      {"a flat zone missed", box({0, 0, 0}, {}, {1, 1, 1}, {2, 2, 0}), box({0, 0, 0.6f}, {}, {1, 1, 1}),
       false},
      {"a box squashed to nothing", box({0, 0, 0}, {}, {1, 1, 0}), box({0, 0, 0}, {}, {1, 1, 1}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(overlaps(c.a, c.b), c.touch) << c.what;
}

}  // namespace
