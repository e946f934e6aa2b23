/*
 * Pins down when routines and delayed calls run, what they wait for and what ends them. Most tests
 * build a Fixture, whose scene holds one Runner, start something on it and step frames by hand;
 * each step leaves a mark with its frame number, which the test then looks up. The driver steps 60
 * frames a second, so the expected frame counts follow from the waits. The tests on awaiting
 * across a removal use a component of their own and the shared journal instead.
 */
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "journal.h"
#include "probe.h"

using namespace eng;

namespace {

// Writes down (label, frame) at every step of its routines.
class Runner : public Component {
  ENG_COMPONENT(Runner)
 public:
  std::vector<std::pair<std::string, uint64_t>> marks;
  bool flag = false;
  int updates = 0;

  void mark(const std::string& s) { marks.emplace_back(s, Time::frameCount()); }
  // Gives the frame of the first such mark. 0 means either no mark or a mark made before the first
  // frame, so ask has() whether there is one.
  uint64_t at(const std::string& s) const {
    for (auto& [l, f] : marks)
      if (l == s) return f;
    return 0;
  }
  bool has(const std::string& s) const {
    // The search by name catches marks made in frame 0, for which at() can't tell a hit from a
    // miss.
    return at(s) != 0 || std::any_of(marks.begin(), marks.end(), [&](auto& m) { return m.first == s; });
  }

  void Update() override {
    ++updates;
    mark("update");
  }

  Routine WaitFor(double s) {
    // Comes before the first wait, so it shows how far a routine gets inside StartRoutine.
    mark("begin");
    co_await Seconds(s);
    mark("after");
  }
  Routine WaitReal(double s) {
    co_await RealSeconds(s);
    mark("real");
  }
  Routine EndFrame() {
    co_await EndOfFrame();
    mark("end");
  }
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame();
      mark("tick");
    }
  }
  Routine WaitFlag() {
    co_await Until([this] { return flag; });
    mark("flag");
  }
  Routine Named() {
    co_await Seconds(1);
    mark("named");
  }
  Routine Parent() {
    RoutineHandle child = StartRoutine(WaitFor(0.1));
    // Waits on the handle of a routine that is already running, not on a fresh one.
    co_await child;
    mark("parent");
  }
  Routine Breaks() {
    // The wait makes the failure happen when the routine is resumed in a frame, not inside
    // StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("routine broke");
  }
  void Delayed() { mark("invoked"); }

  // The names by which the tests start "Named" as a routine and call "Delayed" later.
  static OpTable MakeOps() { return {{"Named", &Runner::Named}, {"Delayed", &Runner::Delayed}}; }
};

struct Fixture {
  TestDriver d{[](Engine& e) { e.registerScene(0, "s", [] { CreateObject("r")->AddComponent<Runner>(); }); }};
  // The object belongs to the loaded scene, so this pointer is good only until a test destroys the
  // object or the component.
  Runner* r;
  Fixture() {
    d.load(0);
    r = d.find("r")->GetComponent<Runner>();
  }
};

TEST(Routines, RunSynchronouslyToTheirFirstWait) {
  Fixture f;
  f.r->StartRoutine(f.r->WaitFor(0.5));
  ASSERT_EQ(f.r->marks.size(), 1u);
  EXPECT_EQ(f.r->marks[0].first, "begin");
  // No frame has run yet, hence frame 0.
  EXPECT_EQ(f.r->marks[0].second, 0u);
}

TEST(Routines, ScaledWaitFollowsTheTimeScaleAndStopsAtZero) {
  struct Case {
    double scale;
    int framesUntilDone;  // at 60 frames a second; -1: never within 200 frames
  };
  // 0.15 seconds is 9 frames of 1/60. At half scale a frame adds 1/120 second, so it takes 18; at
  // zero no scaled time passes.
  for (Case c : {Case{1.0, 9}, Case{0.5, 18}, Case{0.0, -1}}) {
    Fixture f;
    Time::setTimeScale(c.scale);
    f.r->StartRoutine(f.r->WaitFor(0.15));
    int frames = 0;
    // The cap ends the loop in the case where the wait never does.
    while (!f.r->has("after") && frames < 200) {
      f.d.frame();
      ++frames;
    }
    if (c.framesUntilDone < 0)
      EXPECT_FALSE(f.r->has("after"));
    else
      EXPECT_EQ(frames, c.framesUntilDone) << "time scale " << c.scale;
  }
}

TEST(Routines, RealTimeWaitIgnoresTheTimeScale) {
  Fixture f;
  Time::setTimeScale(0);
  f.r->StartRoutine(f.r->WaitReal(0.5));
  // 29 frames make about 0.483 seconds, just short of the wait; the 30th brings it to 0.5.
  f.d.frames(29);
  EXPECT_FALSE(f.r->has("real"));
  f.d.frame();
  EXPECT_TRUE(f.r->has("real"));
}

TEST(Routines, EndOfFrameRunsAfterThatFramesUpdates) {
  Fixture f;
  f.d.frame();
  // Drops the first frame's update mark, so exactly one update and one end remain to compare.
  f.r->marks.clear();
  f.r->StartRoutine(f.r->EndFrame());
  f.d.frame();
  ASSERT_EQ(f.r->marks.size(), 2u);
  EXPECT_EQ(f.r->marks[0].first, "update");
  EXPECT_EQ(f.r->marks[1].first, "end");
  EXPECT_EQ(f.r->marks[0].second, f.r->marks[1].second);
}

TEST(Routines, NextFrameResumesOnceAFrameAndNeverInTheFrameItBegan) {
  Fixture f;
  f.r->StartRoutine(f.r->Frames(3));
  f.d.frame();
  f.d.frame();
  f.d.frame();
  std::vector<uint64_t> ticks;
  for (auto& [l, fr] : f.r->marks)
    if (l == "tick") ticks.push_back(fr);
  // Begun in frame 0, the routine gets its first tick in frame 1, then one a frame.
  EXPECT_EQ(ticks, (std::vector<uint64_t>{1, 2, 3}));
}

TEST(Routines, UntilChecksEachFrame) {
  Fixture f;
  f.r->StartRoutine(f.r->WaitFlag());
  f.d.frames(3);
  EXPECT_FALSE(f.r->has("flag"));
  // Set between frames, so the routine notices at its check in the next one.
  f.r->flag = true;
  f.d.frame();
  EXPECT_TRUE(f.r->has("flag"));
}

TEST(Routines, AwaitingAnotherRoutineResumesWhenItEnds) {
  Fixture f;
  f.r->StartRoutine(f.r->Parent());
  f.d.frames(6);
  // Must hold first: without both marks at() would give 0 twice and the comparison below would
  // pass for nothing.
  EXPECT_TRUE(f.r->has("after"));
  EXPECT_EQ(f.r->at("parent"), f.r->at("after"));
}

TEST(Routines, StopByHandleAndByNameStopsEveryInstanceOfThatName) {
  Fixture f;
  RoutineHandle h = f.r->StartRoutine(f.r->WaitFor(0.1));
  f.r->StartRoutine("Named");
  f.r->StartRoutine("Named");
  // Starting the same name twice gives two routines, not one restarted.
  EXPECT_EQ(f.r->runningRoutines(), 3u);
  f.r->StopRoutine(h);
  f.r->StopRoutine("Named");
  EXPECT_EQ(f.r->runningRoutines(), 0u);
  // Longer than both waits, so a routine that was still alive would have left its mark.
  f.d.seconds(2);
  EXPECT_FALSE(f.r->has("after"));
  EXPECT_FALSE(f.r->has("named"));
}

TEST(Routines, DeactivationEndsRoutinesButNotDelayedCalls) {
  Fixture f;
  f.r->StartRoutine(f.r->WaitFor(0.2));
  f.r->Invoke("Delayed", 0.2);
  f.r->gameObject().SetActive(false);
  // Switching the object on again doesn't bring the routine back, while the delayed call still
  // comes due.
  f.r->gameObject().SetActive(true);
  f.d.seconds(0.5);
  EXPECT_FALSE(f.r->has("after"));
  EXPECT_TRUE(f.r->has("invoked"));
}

TEST(Routines, DisablingTheComponentKeepsItsRoutines) {
  Fixture f;
  f.r->StartRoutine(f.r->WaitFor(0.1));
  // Disables the component alone; its object stays active, which is what keeps the routine going.
  f.r->setEnabled(false);
  f.d.seconds(0.2);
  EXPECT_TRUE(f.r->has("after"));
}

TEST(Routines, StartingOnAnInactiveObjectLogsAndDoesNothing) {
  Fixture f;
  f.r->gameObject().SetActive(false);
  RoutineHandle h = f.r->StartRoutine(f.r->WaitFor(0.1));
  EXPECT_FALSE(h.running());
  // Not even "begin" is marked: calling the method only makes the routine, and StartRoutine
  // refuses to run it.
  EXPECT_TRUE(f.r->marks.empty());
  EXPECT_EQ(Log::count(LogType::Error), 1u);
}

TEST(Routines, DestroyEndsThem) {
  Fixture f;
  f.r->StartRoutine(f.r->Frames(100));
  f.d.frame();
  // The Runner goes with its object, so from the next frame on the test looks by name and no
  // longer touches f.r.
  Destroy(&f.r->gameObject());
  f.d.frames(3);
  EXPECT_EQ(f.d.find("r"), nullptr);
}

// A routine that awaits another of its component's: when the object goes,
// the one awaited may be stopped first; the waiter must not run on.
class Awaiter : public Component {
  ENG_COMPONENT(Awaiter)
 public:
  Routine Short() { co_await NextFrame(); }
  Routine Awaited() { co_await Seconds(1); }
  Routine Waiter() {
    co_await StartRoutine(Awaited());
    testlog::journal().push_back("ran on");
    // Reached only by a waiter that wrongly ran on. On an inactive object this start would log an
    // error as well, which the error count would show.
    StartRoutine(Awaited());
  }
};

TEST(Routines, AWaiterEndsWithTheRoutineItAwaitsWhenItsObjectGoes) {
  {  // the routine awaited is another component's on the same object
    TestDriver d([](Engine& e) {
      e.registerScene(0, "s", [] {
        Object* o = CreateObject("w");
        o->AddComponent<Awaiter>();
        o->AddComponent<Awaiter>();
      });
    });
    d.load(0);
    auto all = d.find("w")->GetComponents<Awaiter>();
    RoutineHandle awaited = all[0]->StartRoutine(all[0]->Awaited());
    // The handle is passed as a parameter because the routine keeps its own copy of parameters; a
    // captured one would live in the lambda, which is gone after this statement.
    all[1]->StartRoutine([](RoutineHandle h) -> Routine {
      co_await h;
      testlog::journal().push_back("ran on");
    }(awaited));
    d.frame();
    // Ends the routines of both components; the end of the first must not count as the result the
    // second waits for.
    d.find("w")->SetActive(false);
    d.frames(2);
    EXPECT_EQ(testlog::take(), std::vector<std::string>{}) << "another component's";
  }
  for (bool destroyed : {false, true}) {
    TestDriver d(
        [](Engine& e) { e.registerScene(0, "s", [] { CreateObject("w")->AddComponent<Awaiter>(); }); });
    d.load(0);
    auto* w = d.find("w")->GetComponent<Awaiter>();
    w->StartRoutine(w->Short());  // ends first, so the awaited one comes before its waiter
    w->StartRoutine(w->Waiter());
    d.frames(2);
    // Short has ended after one frame; the waiter and the one it awaits are left.
    ASSERT_EQ(w->runningRoutines(), 2u);
    if (destroyed)
      Destroy(&w->gameObject());
    else
      w->gameObject().SetActive(false);
    d.frames(2);
    EXPECT_EQ(testlog::take(), std::vector<std::string>{}) << (destroyed ? "destroyed" : "switched off");
    EXPECT_EQ(d.errors(), 0u);
  }
}

TEST(Routines, AFailureEndsOnlyThatRoutine) {
  Fixture f;
  f.r->StartRoutine(f.r->Breaks());
  // Waits on the same component and in the same frames as the failing routine, and still gets its
  // three ticks.
  f.r->StartRoutine(f.r->Frames(3));
  f.d.frames(4);
  EXPECT_TRUE(f.d.logged("routine broke"));
  EXPECT_EQ(Log::count(LogType::Exception), 1u);
  EXPECT_EQ(std::count_if(f.r->marks.begin(), f.r->marks.end(), [](auto& m) { return m.first == "tick"; }),
            3);
}

TEST(DelayedCalls, FireOnceRepeatAndCancelByName) {
  Fixture f;
  f.r->Invoke("Delayed", 0.1);
  EXPECT_TRUE(f.r->IsInvoking("Delayed"));
  f.d.seconds(0.12);
  EXPECT_FALSE(f.r->IsInvoking("Delayed"));
  f.r->marks.clear();
  f.r->InvokeRepeating("Delayed", 0, 0.25);
  f.d.seconds(1.01);
  // With no delay and 0.25 between calls, they come at 0, 0.25, 0.5, 0.75 and 1: five within 1.01
  // seconds.
  EXPECT_EQ(std::count_if(f.r->marks.begin(), f.r->marks.end(), [](auto& m) { return m.first == "invoked"; }),
            5);
  f.r->CancelInvoke("Delayed");
  f.r->marks.clear();
  f.d.seconds(1);
  // Updates go on leaving marks, so the list isn't empty; what counts is that none says "invoked".
  EXPECT_TRUE(f.r->marks.empty() || !f.r->has("invoked"));
}

TEST(DelayedCalls, FreezeAtTimeScaleZeroAndDropWithTheComponent) {
  Fixture f;
  f.r->Invoke("Delayed", 0.1);
  Time::setTimeScale(0);
  f.d.seconds(1);
  EXPECT_FALSE(f.r->has("invoked"));
  // Destroys the component, not its object, while the call is still pending.
  Destroy(f.r);
  f.d.frame();
  // With time running again the call would come due, had it outlived its component.
  Time::setTimeScale(1);
  f.d.seconds(1);  // nothing left to call, and no failure
  EXPECT_EQ(f.d.errors(), 0u);
}

}  // namespace
