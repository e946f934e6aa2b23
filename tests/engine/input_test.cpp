/*
 * Feeds pointer, key, text and sensor events through the TestDriver and checks what Input reports
 * after each frame. Events queue up until d.frame() takes them in, so a test queues, runs a frame
 * and only then reads. A press and its release queued together are spread over two frames, and
 * many expectations here rest on that. Each test begins with an empty scene and kit::start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input.h"
#include "touch_kit.h"

using namespace eng;

namespace {

// Writes down what the pointer looked like in each physics step and update.
struct Watcher : Component {
  ENG_COMPONENT(Watcher)
 public:
  std::vector<std::string> seen;
  void FixedUpdate() override { seen.push_back("fixed:" + state()); }
  void Update() override { seen.push_back("update:" + state()); }
  // Three places for down, held and up: "DH-" is the frame of the press, "-H-" a frame in between
  // and "--U" the frame of the release, when the button no longer counts as held.
  static std::string state() {
    std::string s;
    s += Input::pointerDown() ? "D" : "-";
    s += Input::buttonHeld("Fire1") ? "H" : "-";
    s += Input::pointerUp() ? "U" : "-";
    return s;
  }
};

TEST(Input, WhatAFrameReadsIsStableFromItsPhysicsStepsToItsUpdates) {
  auto d = kit::emptyScene();
  kit::start(d);
  d.setDelta(0.04);  // two physics steps a frame
  auto* w = CreateObject("w")->AddComponent<Watcher>();
  d.frame();
  // Drops the notes of the first frame, which ran before the press.
  w->seen.clear();
  d.press({10, 10});
  d.frame();
  d.frame();
  d.release();
  d.frame();
  // Three frames of two physics steps and one update each; within a frame all three must read the
  // same.
  EXPECT_EQ(w->seen,
            (std::vector<std::string>{"fixed:DH-", "fixed:DH-", "update:DH-", "fixed:-H-", "fixed:-H-",
                                      "update:-H-", "fixed:--U", "fixed:--U", "update:--U"}));
}

TEST(Input, ATapQueuedBetweenTwoFramesGoesDownInOneAndUpInTheNext) {
  auto d = kit::emptyScene();
  kit::start(d);
  d.press({100, 200});
  d.move({120, 200});
  d.release({130, 200});
  d.frame();
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::buttonHeld("Fire1"));
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(120, 200));  // the move before the release counts at once
  // The release was held back for this frame, so the tap is never down and up at once.
  d.frame();
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::buttonHeld("Fire1"));
  d.frame();
  EXPECT_FALSE(Input::pointerUp());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(130, 200));  // the last position stays readable
}

TEST(Input, TouchPhasesAndDeltas) {
  auto d = kit::emptyScene();
  kit::start(d);
  // What to do before a frame and what the touch must read after it.
  struct Step {
    std::function<void()> act;
    PointerPhase phase;
    glm::vec2 delta;
  };
  // Deltas count from the frame before, not from the press: (60, 45) - (50, 50) = (10, -5), and
  // the release still brings its own (70, 45) - (60, 45) = (10, 0).
  std::vector<Step> steps = {
      {[&] {
         d.press({50, 50});
       },
       PointerPhase::Began,
       {0, 0}},
      {[] {}, PointerPhase::Stationary, {0, 0}},
      {[&] {
         d.move({60, 45});
       },
       PointerPhase::Moved,
       {10, -5}},
      {[&] {
         d.release({70, 45});
       },
       PointerPhase::Ended,
       {10, 0}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].act();
    d.frame();
    ASSERT_EQ(Input::touchCount(), 1) << i;
    EXPECT_EQ(Input::touch(0).phase, steps[i].phase) << i;
    EXPECT_EQ(Input::touch(0).delta, steps[i].delta) << i;
    // The place of the press stays the same while the touch moves.
    EXPECT_EQ(Input::touch(0).pressPosition, glm::vec2(50, 50)) << i;
  }
  // A touch that ended is listed for that one frame and then gone.
  d.frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, TheFirstFingerDownIsFire1AndASecondNeverTakesItOver) {
  auto d = kit::emptyScene();
  kit::start(d);
  d.press({10, 10}, 1);
  d.frame();
  d.press({300, 300}, 2);
  d.frame();
  // The second finger counts as a touch but neither presses the pointer nor moves it.
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(10, 10));
  EXPECT_EQ(Input::touchCount(), 2);
  d.release(1);
  d.frame();
  EXPECT_TRUE(Input::buttonUp("Fire1"));
  d.frame();
  EXPECT_FALSE(Input::buttonHeld("Fire1"));  // finger 2 still rests, but it is not the primary
  // With no primary left, the next finger to go down becomes it, even though finger 2 has been
  // down longer.
  d.press({500, 100}, 3);
  d.frame();
  EXPECT_TRUE(Input::buttonDown("Fire1"));
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(500, 100));
}

TEST(Input, ANewPrimaryGoesDownTheFrameAfterTheOldOneWentUp) {
  auto d = kit::emptyScene();
  kit::start(d);
  d.press({10, 10}, 1);
  d.frame();
  d.release(1);
  // Queued in the same frame as the release of finger 1. Its press waits a frame, so pointerUp and
  // pointerDown are not both true.
  d.press({90, 90}, 2);
  d.frame();
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerDown());
  d.frame();
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(90, 90));
}

TEST(Input, KeysByNameAreDownForOneFrameAndHeldUntilReleased) {
  auto d = kit::emptyScene();
  kit::start(d);
  for (std::string_view key : {Key::Back, Key::Space, Key::R, std::string_view("f")}) {
    d.keyDown(key);
    d.frame();
    EXPECT_TRUE(Input::keyDown(key)) << key;
    EXPECT_TRUE(Input::keyHeld(key)) << key;
    d.frame();
    EXPECT_FALSE(Input::keyDown(key)) << key;
    EXPECT_TRUE(Input::keyHeld(key)) << key;
    d.keyUp(key);
    d.frame();
    EXPECT_TRUE(Input::keyUp(key)) << key;
    EXPECT_FALSE(Input::keyHeld(key)) << key;
  }
  d.keyDown("space");
  d.keyUp("SPACE");
  d.frame();
  EXPECT_TRUE(Input::keyDown(Key::Space));  // names compare without case; the release waits a frame
  d.frame();
  EXPECT_TRUE(Input::keyUp(Key::Space));
}

TEST(Input, TextTypedBeforeAFrameIsAllThatFramesTextWhileItsKeysWaitTheirTurn) {
  auto d = kit::emptyScene();
  kit::start(d);
  d.input().typeText("Re");
  d.keyDown("x");
  d.keyUp("x");
  // Text does not wait for the keys between its parts: "Re" and "x" are joined in one frame, while
  // the release of "x" comes a frame later.
  d.input().typeText("x");
  d.frame();
  EXPECT_EQ(d.input().typedText(), "Rex");
  d.frame();
  EXPECT_EQ(d.input().typedText(), "");
  EXPECT_TRUE(Input::keyUp("x"));
}

TEST(Input, AxesAreClampedAndTheAccelerometerIsReadInG) {
  auto d = kit::emptyScene();
  kit::start(d);
  struct Case {
    float set, read;
  };
  // What the axis read after the last frame, 0 at first; setAxis must not show until the next one.
  float before = 0.f;
  // Values are held within -1 and 1, so 2 reads 1 and -3 reads -1, and NaN reads 0.
  for (Case c : std::vector<Case>{{0.5f, 0.5f}, {2.f, 1.f}, {-3.f, -1.f}, {NAN, 0.f}, {-0.25f, -0.25f}}) {
    d.setAxis("Horizontal", c.set);
    EXPECT_EQ(Input::axis("Horizontal"), before);  // not before the next frame
    d.frame();
    before = c.read;
    EXPECT_EQ(Input::axis("Horizontal"), c.read) << c.set;
  }
  EXPECT_EQ(Input::axis("Vertical"), 0.f);
  EXPECT_EQ(Input::acceleration(), glm::vec3(0.f));
  d.setAcceleration({0.1f, -0.9f, 0.2f});
  d.frame();
  EXPECT_EQ(Input::acceleration(), glm::vec3(0.1f, -0.9f, 0.2f));
}

TEST(Input, APositionThatIsNotANumberIsDropped) {
  auto d = kit::emptyScene();
  kit::start(d);
  d.press({NAN, 10});
  // Infinity is refused just as NaN is, so neither finger becomes a touch.
  d.press({INFINITY, 10}, 2);
  d.frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(d.logged("not a number"));
}

TEST(Input, OrientationRequestsAreRecorded) {
  auto d = kit::emptyScene();
  kit::start(d);
  EXPECT_EQ(requestedOrientation(), Orientation::Unset);
  requestOrientation(Orientation::LandscapeLeft);
  EXPECT_EQ(requestedOrientation(), Orientation::LandscapeLeft);
  requestOrientation(Orientation::Portrait);
  EXPECT_EQ(d.engine().screen().orientation, static_cast<int>(Orientation::Portrait));
}

}  // namespace
