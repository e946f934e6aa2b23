/*
 * Checks when and in what order objects leave a scene: through Destroy, through a scene unload,
 * and through an unload in the middle of an activation. A TestDriver builds an engine with small
 * scenes and steps it, while probes and other small components write their steps to one shared
 * journal. Taking the journal also empties it, so a test takes it just before the act it watches
 * and again after. Handles made before the removal show that they read empty afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scheduler.h"
#include "engine/testing/driver.h"
#include "probe.h"

using namespace eng;
using probe::Probe;
using testlog::journal;
using testlog::take;

namespace {

// A row of ten parts under "rack", each with a probe named after it.
TestDriver rack() {
  return TestDriver([](Engine& e) {
    e.registerScene(0, "rack", [] {
      Object* rack = CreateObject("rack");
      // The object is named "part7" but its probe is labelled just "7", which is what the journal
      // shows.
      for (int i = 0; i < 10; ++i)
        CreateObject("part" + std::to_string(i), rack)->AddComponent<Probe>(std::to_string(i));
    });
    e.registerScene(1, "empty", [] {});
  });
}

std::vector<std::string> childNames(const Object& o) {
  std::vector<std::string> out;
  for (const Object* c : o.children()) out.push_back(c->name());
  return out;
}

TEST(Removal, ManySiblingsGoInOneFrameInTheOrderTheyWereDestroyedAndTheRestKeepTheirPlaces) {
  auto d = rack();
  d.load(0);
  d.frame();
  Object& rack = d.require("rack");
  std::vector<Ref<Object>> gone;
  // Neither rising nor falling, so the journal can match only if removal follows the order of the
  // Destroy calls, not that of the children.
  for (int i : {7, 1, 4, 8}) {
    gone.emplace_back(rack.findChild("part" + std::to_string(i)));
    Destroy(gone.back().get());
  }
  // Drops the notes of the load and the first frame. A removal step run inside Destroy itself
  // would be lost here and fail the comparison below.
  take();
  d.frame();
  EXPECT_EQ(take(), (std::vector<std::string>{"7:disable", "7:destroy", "1:disable", "1:destroy", "4:disable",
                                              "4:destroy", "8:disable", "8:destroy"}));
  EXPECT_EQ(childNames(rack),
            (std::vector<std::string>{"part0", "part2", "part3", "part5", "part6", "part9"}));
  for (auto& r : gone) EXPECT_FALSE(r);
  EXPECT_EQ(d.find("part4"), nullptr);
  EXPECT_NE(d.find("part5"), nullptr);
}

// Destroys, from its destroy step, what it was told to; notes whether the
// handle it was given to an object removed before it already reads empty.
struct Chain : Component {
  ENG_COMPONENT(Chain)
 public:
  // Handles, not plain pointers: either object may be gone by the time the destroy step looks at
  // it.
  Ref<Object> next, earlier;
  bool watches = false;
  void OnDestroy() override {
    if (watches && !earlier) journal().push_back(name() + " sees its forerunner gone");
    // An unset or emptied handle gives null, which ends the chain.
    if (Object* n = next.get()) Destroy(n);
  }
};

TEST(Removal, AChildAndItsParentDestroyedTogetherAndADestroyStepThatDestroysMoreAllGoInThatFrame) {
  auto d = rack();
  d.load(0);
  Object& rack = d.require("rack");
  Object* last = CreateObject("last");
  auto* chain = rack.findChild("part2")->AddComponent<Chain>();
  // Destroying part2 makes its destroy step destroy "last", an object outside the rack that the
  // test never destroys directly.
  chain->next = last;
  auto* tail = last->AddComponent<Chain>();
  tail->earlier = rack.findChild("part2");
  tail->watches = true;
  d.frame();
  Ref<Object> child = rack.findChild("part2"), parent = &rack, lastRef = last;
  Destroy(child.get());
  Destroy(parent.get());
  take();
  d.frame();
  std::vector<std::string> steps = take();
  // part2 was destroyed by itself and again through its parent, yet its probe gets the step once.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "2:destroy"), 1);
  // part9 was never named in a Destroy call; it goes because its parent does.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "9:destroy"), 1);
  // "last" joins the removal while it is already running, so its note ends the journal, and by
  // then the handle to part2 reads empty.
  EXPECT_EQ(steps.back(), "last sees its forerunner gone");
  EXPECT_FALSE(child);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(lastRef);
  EXPECT_EQ(d.errors(), 0u);
}

TEST(Removal, UnloadingASceneRemovesEveryObjectLastMadeFirstAndEndsItsRoutinesAndDelayedCalls) {
  struct Busy : Component {
    ENG_COMPONENT(Busy)
   public:
    void Tick() { journal().push_back("tick"); }
    Routine Loop() {
      // Never finishes by itself, so only the removal of its object can end it.
      for (;;) co_await Seconds(0.1);
    }
    void Start() override {
      StartRoutine(Loop());
      Invoke("Tick", 1);
    }
    static OpTable MakeOps() { return {{"Tick", &Busy::Tick}}; }
    static OpUses MakeUses() { return {.delayed = {"Tick"}}; }
  };
  TestDriver d([](Engine& e) {
    e.registerScene(0, "s", [] {
      for (const char* n : {"a", "b", "c"}) {
        Object* o = CreateObject(n);
        o->AddComponent<Probe>(n);
        o->AddComponent<Busy>();
      }
    });
    e.registerScene(1, "empty", [] {});
  });
  d.load(0);
  d.frame();
  auto& scheduler = d.engine().scheduler();
  size_t waiting = scheduler.waitingCount();
  // Three objects with one loop and one delayed call apiece, yet the count is three, not six.
  EXPECT_EQ(waiting, 3u);
  take();
  d.load(1);
  // No frame is run between the load and this check: the steps happen inside the load, from c back
  // to a.
  EXPECT_EQ(take(), (std::vector<std::string>{"c:disable", "c:destroy", "b:disable", "b:destroy", "a:disable",
                                              "a:destroy"}));
  // The calls were due one second after Start, so 1.5 seconds would bring a "tick" had any
  // survived.
  d.seconds(1.5);
  EXPECT_TRUE(take().empty()) << "no delayed call of a removed object";
  EXPECT_EQ(d.find("a"), nullptr);
  EXPECT_TRUE(d.engine().activeScene()->roots().empty());
}

// A step of an activation that unloads the scene: the objects the walk had
// still to reach are gone and passed by, the new scene's are found.
class LoadsOnEnable : public Component {
  ENG_COMPONENT(LoadsOnEnable)
  void OnEnable() override { E().loadSceneNow(1); }
};

TEST(Removal, ASceneUnloadedByAnActivationStepEndsThatActivationWithoutItsObjects) {
  TestDriver d([](Engine& e) {
    e.registerScene(0, "first", [] {
      Object* top = CreateObject("top");
      // Switched off while the scene is built, so no component wakes until the test activates the
      // object.
      top->SetActive(false);
      top->AddComponent<Probe>("top");
      top->AddComponent<LoadsOnEnable>();
      // Placed after the component that loads the scene: the walk never reaches this probe, so it
      // gets neither an awake nor a destroy step.
      top->AddComponent<Probe>("after");
      CreateObject("under", top)->AddComponent<Probe>("under");
    });
    e.registerScene(1, "second", [] { CreateObject("next")->AddComponent<Probe>("next"); });
  });
  d.load(0);
  take();
  // Objects are found by name even under an inactive parent; the handle is taken now because the
  // next line removes the object.
  Ref<Object> under = E().objectsNamed("under").front();
  E().objectsNamed("top").front()->SetActive(true);
  // The first probe wakes and is enabled, then the load removes it and wakes the next scene's
  // probe, all before SetActive returns. "after" and "under" leave no note.
  EXPECT_EQ(take(), (std::vector<std::string>{"top:awake", "top:enable", "top:disable", "top:destroy",
                                              "next:awake", "next:enable"}));
  EXPECT_TRUE(under.empty());
  EXPECT_TRUE(E().objectsNamed("under").empty());
  EXPECT_TRUE(E().objectsNamed("top").empty());
  EXPECT_NE(Find("next"), nullptr);
  d.frame();
  EXPECT_EQ(take(), (std::vector<std::string>{"next:start"}));
}

}  // namespace
