/*
 * Checks when the engine calls the steps of components: waking, enabling, starting, updating,
 * disabling and destroying. Probe and the small components here write notes such as "a:awake" into
 * one process-wide journal, and take() returns and empties it, so the order of calls becomes a
 * list to compare. Loading a scene wakes and enables its components, while the first start needs
 * d.frame(). Where earlier notes do not matter, a bare take() drops them before the part under
 * test.
 */
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "probe.h"

using namespace eng;
using probe::Probe;
using testlog::take;

namespace {

TEST(Lifecycle, TreeActivatesDepthFirstParentBeforeChildrenComponentsInOrder) {
  TestDriver d([](Engine& e) {
    e.registerScene(0, "s", [] {
      Object* root = CreateObject("root");
      root->AddComponent<Probe>("r1");
      root->AddComponent<Probe>("r2");
      Object* a = CreateObject("a", root);
      a->AddComponent<Probe>("a");
      Object* b = CreateObject("b", a);
      b->AddComponent<Probe>("b");
      CreateObject("c", root)->AddComponent<Probe>("c");
    });
  });
  d.load(0);
  // Each component is enabled right after it wakes and before the next one wakes. "b", the child
  // of "a", comes before "c", the sibling of "a".
  EXPECT_EQ(take(), (std::vector<std::string>{"r1:awake", "r1:enable", "r2:awake", "r2:enable", "a:awake",
                                              "a:enable", "b:awake", "b:enable", "c:awake", "c:enable"}));
  d.frame();
  EXPECT_EQ(take(), (std::vector<std::string>{"r1:start", "r2:start", "a:start", "b:start", "c:start"}));
}

TEST(Lifecycle, SwitchedOffAndOnBeforeFirstFrameRunsEnableDisableEnableThenStartOnce) {
  TestDriver d([](Engine& e) { e.registerScene(0, "s", [] {}); });
  d.load(0);
  Object* o = CreateObject("o");
  auto* p = o->AddComponent<Probe>("w");
  o->SetActive(false);
  // Waking is not repeated, and the start still comes once, at the first frame.
  o->SetActive(true);
  d.frames(3);
  EXPECT_EQ(take(), (std::vector<std::string>{"w:awake", "w:enable", "w:disable", "w:enable", "w:start"}));
  // The frame that starts a component also updates it, so three frames give three updates.
  EXPECT_EQ(p->updates, 3);
}

TEST(Lifecycle, StartWaitsForTheFirstFrameAtWhichItIsActive) {
  TestDriver d([](Engine& e) { e.registerScene(0, "s", [] {}); });
  d.load(0);
  Object* o = CreateObject("o");
  o->AddComponent<Probe>("q");
  o->SetActive(false);
  d.frames(2);
  // Two frames have passed and there is no start, because the object was off during both.
  EXPECT_EQ(take(), (std::vector<std::string>{"q:awake", "q:enable", "q:disable"}));
  o->SetActive(true);
  d.frame();
  // Enabling happens inside SetActive; the start comes with the frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"q:enable", "q:start"}));
}

TEST(Lifecycle, InactiveObjectWakesAtFirstActivation) {
  TestDriver d([](Engine& e) {
    e.registerScene(0, "s", [] {
      Object* g = CreateObject("group");
      // Switched off before the child is made, so the Probe inside does not wake when the scene
      // loads.
      g->SetActive(false);
      CreateObject("inner", g)->AddComponent<Probe>("i");
    });
  });
  d.load(0);
  d.frame();
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(d.find("inner"), nullptr);  // inactive objects are not found
  // find() passes over inactive objects, so the group has to be reached by going through them all.
  d.engine().forEachObject([](Object& o) {
    if (o.name() == "group") o.SetActive(true);
  });
  EXPECT_EQ(take(), (std::vector<std::string>{"i:awake", "i:enable"}));
  EXPECT_NE(d.find("inner"), nullptr);
}

TEST(Lifecycle, DestroyedObjectIsFoundUntilTheEndOfTheFrameThenHandlesReadEmpty) {
  // Destroys the victim and looks for it again within the same step, when it must still be found
  // and still hang on its parent.
  struct Killer : Component {
    ENG_COMPONENT(Killer)
   public:
    bool seenAfterDestroy = false;
    void Update() override {
      if (Object* v = Find("victim")) {
        Destroy(v);
        seenAfterDestroy = Find("victim") != nullptr && v->parent() != nullptr;
      }
    }
  };
  TestDriver d([](Engine& e) {
    e.registerScene(0, "s", [] {
      Object* holder = CreateObject("holder");
      CreateObject("victim", holder)->AddComponent<Probe>("v");
      CreateObject("killer")->AddComponent<Killer>();
    });
  });
  d.load(0);
  // A Ref reads empty once its object is gone; a plain pointer would be left dangling.
  Ref<Object> victim = d.find("victim");
  take();
  d.frame();
  EXPECT_TRUE(d.find("killer")->GetComponent<Killer>()->seenAfterDestroy);
  EXPECT_FALSE(victim);
  EXPECT_EQ(d.find("holder")->childCount(), 0u);
  // The victim starts in this frame before the killer's update marks it; disabling and destruction
  // follow at the frame's end.
  EXPECT_EQ(take(), (std::vector<std::string>{"v:start", "v:disable", "v:destroy"}));
}

TEST(Lifecycle, AnObjectMarkedForDestructionIsNotEnabledAgain) {
  TestDriver d(
      [](Engine& e) { e.registerScene(0, "s", [] { CreateObject("doomed")->AddComponent<Probe>("x"); }); });
  d.load(0);
  Object* o = d.find("doomed");
  take();
  o->SetActive(false);
  Destroy(o);
  // Must have no effect on a marked object: the list has neither an enable nor a second disable.
  o->SetActive(true);
  d.frame();
  EXPECT_EQ(take(), (std::vector<std::string>{"x:disable", "x:destroy"}));
}

TEST(Lifecycle, DestroyAfterSecondsSurvivesDeactivation) {
  TestDriver d([](Engine& e) { e.registerScene(0, "s", [] {}); });
  d.load(0);
  Ref<Object> o = CreateObject("burst");
  Destroy(o.get(), 1.0);
  o->SetActive(false);
  // The wait goes on while the object is off: 0.9 seconds is short of 1.0, and 0.2 more passes it.
  d.seconds(0.9);
  EXPECT_TRUE(o);
  d.seconds(0.2);
  EXPECT_FALSE(o);
}

TEST(Lifecycle, FailureInAStepIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    ENG_COMPONENT(Thrower)
   public:
    void Update() override { throw std::runtime_error("broken part"); }
  };
  TestDriver d([](Engine& e) {
    e.registerScene(0, "s", [] {
      CreateObject("bad")->AddComponent<Thrower>();
      CreateObject("good")->AddComponent<Probe>();
    });
  });
  d.load(0);
  d.frames(2);
  // The thrower was made first, so these two updates show that the rest of the pass still ran
  // after it failed.
  EXPECT_EQ(d.find("good")->GetComponent<Probe>()->updates, 2);
  // One for each frame: a component that throws is called again in the next.
  EXPECT_EQ(Log::count(LogType::Exception), 2u);
  EXPECT_TRUE(d.logged("broken part"));
}

TEST(Lifecycle, MissingReferenceThrowsInsteadOfCrashing) {
  Ref<Object> empty;
  EXPECT_THROW(empty->name(), MissingReference);
}

TEST(Lifecycle, RuntimeAddedComponentWakesAtOnce) {
  TestDriver d([](Engine& e) { e.registerScene(0, "s", [] { CreateObject("host"); }); });
  d.load(0);
  // In a loaded scene, waking and enabling happen within AddComponent, without a frame.
  d.find("host")->AddComponent<Probe>("late");
  EXPECT_EQ(take(), (std::vector<std::string>{"late:awake", "late:enable"}));
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
  TestDriver d(
      [](Engine& e) { e.registerScene(0, "s", [] { CreateObject("host")->AddComponent<Probe>("c"); }); });
  d.load(0);
  Object* h = d.find("host");
  // Only marks the component; the frame below removes it.
  Destroy(h->GetComponent<Probe>());
  d.frame();
  EXPECT_EQ(h->GetComponent<Probe>(), nullptr);
  EXPECT_NE(d.find("host"), nullptr);
}

// Each step's pass goes through the per-frame components in the order they
// woke, each once, while a step adds one and another is destroyed.
TEST(Lifecycle, EachStepRunsInWakeOrderWhileStepsAddAndDestroyComponents) {
  // Notes its updates and, when told to, adds a component or destroys one in the middle of the
  // update pass.
  struct Stepper : Component {
    ENG_COMPONENT(Stepper)
   public:
    explicit Stepper(std::string l = "s") : label(std::move(l)) {}
    std::string label;
    bool addsOne = false;
    Component* destroys = nullptr;
    void Update() override {
      testlog::journal().push_back(label + ":update");
      if (addsOne) gameObject().AddComponent<Stepper>(label + "+");
      // Cleared after use, as is destroys below, so each order is carried out once.
      addsOne = false;
      if (destroys) Destroy(destroys);
      destroys = nullptr;
    }
    void LateUpdate() override { testlog::journal().push_back(label + ":late"); }
  };
  // Has no Update, yet must keep its place by wake order in the late pass, between "a" and "b".
  struct LateOnly : Component {
    ENG_COMPONENT(LateOnly)
   public:
    void LateUpdate() override { testlog::journal().push_back("m:late"); }
  };
  TestDriver d([](Engine& e) {
    e.registerScene(0, "s", [] {
      CreateObject("A")->AddComponent<Stepper>("a")->addsOne = true;
      CreateObject("M")->AddComponent<LateOnly>();
      CreateObject("B")->AddComponent<Stepper>("b");
      CreateObject("C")->AddComponent<Stepper>("c");
    });
  });
  d.load(0);
  // Empties the journal, so that the list below holds this frame alone.
  take();
  d.frame();  // "a+" wakes at once and starts at the next frame
  // "a+" is missing from the late pass too: having woken during the update pass, it gets no step
  // at all until the next frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:update", "b:update", "c:update", "a:late", "m:late",
                                              "b:late", "c:late"}));
  // "b" runs before "c", so "c" is destroyed before its turn and is left out of both passes.
  d.find("B")->GetComponent<Stepper>()->destroys = d.find("C")->GetComponent<Stepper>();
  d.frame();  // "c" is passed over from its destruction on
  // "a+" comes after "b" although it sits on the first object, because waking order counts and not
  // the place in the scene.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:update", "b:update", "a+:update", "a:late", "m:late",
                                              "b:late", "a+:late"}));
  d.frame();
  EXPECT_EQ(take(), (std::vector<std::string>{"a:update", "b:update", "a+:update", "a:late", "m:late",
                                              "b:late", "a+:late"}));
}

// Components whose classes override no step, or only some of them, or
// inherit them: the engine calls only the steps a class has, and those in
// the same order as ever.
class Quiet : public Component {
  ENG_COMPONENT(Quiet)
};

// Overrides a single step and writes no label, so two of these on one object leave equal notes.
class OffOnly : public Component {
  ENG_COMPONENT(OffOnly)
  void OnDisable() override { testlog::journal().push_back("off"); }
};

// Declares no step itself; all of its notes come from the steps inherited from Probe.
class Heir : public Probe {
  ENG_COMPONENT(Heir)
 public:
  Heir() : Probe("heir") {}
};

TEST(Lifecycle, OnlyTheStepsAClassHasAreCalledInTheirOrder) {
  TestDriver d([](Engine& e) {
    e.registerScene(0, "s", [] {
      Object* root = CreateObject("root");
      root->AddComponent<Quiet>();
      root->AddComponent<Probe>("p");
      root->AddComponent<OffOnly>();
      Object* child = CreateObject("child", root);
      child->AddComponent<Heir>();
      child->AddComponent<Quiet>();
    });
  });
  d.load(0);
  EXPECT_EQ(take(), (std::vector<std::string>{"p:awake", "p:enable", "heir:awake", "heir:enable"}));
  Object* root = d.find("root");
  root->SetActive(false);
  // Disabling follows the same order as waking: the root's components first, then the child's.
  EXPECT_EQ(take(), (std::vector<std::string>{"p:disable", "off", "heir:disable"}));
  root->SetActive(true);
  // Leaves no note when added, but accounts for the second "off" when the root is destroyed.
  root->AddComponent<OffOnly>();
  EXPECT_EQ(take(), (std::vector<std::string>{"p:enable", "heir:enable"}));
  Destroy(root);
  d.frame();
  // The whole tree is disabled before anything in it is destroyed.
  EXPECT_EQ(take(), (std::vector<std::string>{"p:disable", "off", "off", "heir:disable", "p:destroy",
                                              "heir:destroy"}));
}

// A component with no step of its own, which counts the frames of the
// routines others start on it.
class Counter : public Component {
  ENG_COMPONENT(Counter)
 public:
  int ticks = 0;
  // Never returns, so it runs until the engine ends it. It waits before it counts, so starting it
  // adds nothing and each later frame adds one.
  Routine Ticks() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
};

// Wakes only, and starts a routine on another component as it does.
class Waker : public Component {
  ENG_COMPONENT(Waker)
 public:
  explicit Waker(Counter* target_) : target(target_) {}
  Counter* target;
  // Runs during the switch that wakes this component, so the target gains a routine while that
  // switch is still under way.
  void Awake() override { target->StartRoutine(target->Ticks()); }
};

// Objects switched on and off again and again whose components have nothing
// to do at a switch still end routines, greet new components and start the
// ones enabled while they were off.
TEST(Lifecycle, ASwitchStillDoesWhatComponentsWithoutStepsNeedAfterManySwitches) {
  TestDriver d([](Engine& e) { e.registerScene(0, "s", [] {}); });
  d.load(0);
  Object* o = CreateObject("o");
  // Off before anything is added, so the components wait for the SetActive(true) below.
  o->SetActive(false);
  auto* counter = o->AddComponent<Counter>();
  auto* off = o->AddComponent<Quiet>();
  // Disabled by itself, so switching the object on does not start it.
  off->setEnabled(false);
  o->SetActive(true);
  // Three times off and on, ending on, so that the later checks run on an object already switched
  // many times.
  auto flip = [&](Object* x) {
    for (int i = 0; i < 3; ++i) {
      x->SetActive(false);
      x->SetActive(true);
    }
  };
  flip(o);
  d.frame();

  counter->StartRoutine(counter->Ticks());
  d.frames(2);
  EXPECT_EQ(counter->ticks, 2);
  o->SetActive(false);
  d.frames(2);
  // Still 2 after two more frames, and no routine is left: switching off ends a routine rather
  // than pausing it.
  EXPECT_EQ(counter->ticks, 2);
  EXPECT_EQ(counter->runningRoutines(), 0u);

  // Enabled while its object is off: started once the object is on again.
  EXPECT_FALSE(off->started());
  off->setEnabled(true);
  o->SetActive(true);
  // No frame has run since the switch, yet this component already counts as started; a Probe's
  // start would wait for the frame.
  EXPECT_TRUE(off->started());
  flip(o);

  // A component added while the object is off gets its steps at the switches.
  o->SetActive(false);
  o->AddComponent<Probe>("late");
  // Adding to an object that is off wakes nothing.
  EXPECT_TRUE(take().empty());
  o->SetActive(true);
  o->SetActive(false);
  o->SetActive(true);
  // It wakes at the first switch on only, and there is no start because no frame has run.
  EXPECT_EQ(take(), (std::vector<std::string>{"late:awake", "late:enable", "late:disable", "late:enable"}));

  // A component taken away before it: the one after it still gets its steps.
  Object* pair = CreateObject("pair");
  auto* before = pair->AddComponent<Quiet>();
  pair->AddComponent<Probe>("after");
  flip(pair);
  // Marks the component in front; the frame below removes it, which leaves the Probe as the only
  // one on the object.
  Destroy(before);
  d.frame();
  take();
  pair->SetActive(false);
  pair->SetActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"after:disable", "after:enable"}));

  // A routine started on a component by a neighbour's waking, during the
  // switch that wakes them both, ends at the next switch.
  Object* w = CreateObject("w");
  w->SetActive(false);
  auto* woken = w->AddComponent<Counter>();
  // Added behind the Counter, so the Counter has already had its turn in the switch when the Waker
  // starts a routine on it.
  w->AddComponent<Waker>(woken);
  w->SetActive(true);
  d.frame();
  // The routine began during the switch, so the first frame after it gives the first tick.
  EXPECT_EQ(woken->ticks, 1);
  w->SetActive(false);
  d.frames(2);
  // The count stands still, so this switch ended the routine even though it was started after the
  // Counter's own turn.
  EXPECT_EQ(woken->ticks, 1);
  EXPECT_EQ(woken->runningRoutines(), 0u);
}

}  // namespace
