#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "engine/ui_controls.h"
#include "probe.h"

using namespace eng;
using probe::Probe;

namespace {

// Sends "Ping" to the object "target" and schedules its own "Tick"; the
// planted twin sends "Pnig" and schedules "Tcik".
template <bool kPlanted>
struct Caller : Component {
  ENG_COMPONENT(Caller)
 public:
  void Tick() {}
  static OpTable MakeOps() { return {{"Tick", &Caller::Tick}}; }
  static OpUses MakeUses() {
    return {.messages = {{"target", kPlanted ? "Pnig" : "Ping"}}, .delayed = {kPlanted ? "Tcik" : "Tick"}};
  }
};
using GoodCaller = Caller<false>;
using PlantedCaller = Caller<true>;

size_t errorsMentioning(const std::string& text) {
  size_t n = 0;
  for (const LogEntry& e : Log::entries())
    if (e.type == LogType::Error && e.message.find(text) != std::string::npos) ++n;
  return n;
}

// Scene 0 holds the caller and the target; scene 1 only the caller; the
// template "Holder" brings a target later.
template <class C>
TestDriver stage() {
  return TestDriver([](Engine& e) {
    e.registerScene(0, "both", [] {
      CreateObject("caller")->AddComponent<C>();
      CreateObject("target")->AddComponent<Probe>();
    });
    e.registerScene(1, "caller only", [] { CreateObject("caller")->AddComponent<C>(); });
    e.registerTemplate("Holder", [] {
      Object* holder = CreateObject("holder");
      CreateObject("target", holder)->AddComponent<Probe>();
      return holder;
    });
  });
}

TEST(OpChecks, AWrongMessageOrDelayedCallIsAnErrorWhenTheSceneIsBuilt) {
  auto d = stage<PlantedCaller>();
  d.load(0);
  EXPECT_TRUE(d.logged("sends Pnig to 'target', which has no such operation (Probe) (scene 'both')"));
  EXPECT_TRUE(d.logged("schedules Tcik, which is not one of its operations (scene 'both')"));
  EXPECT_EQ(d.errors(), 2u);
  d.load(0);  // the same faults again: not logged twice
  EXPECT_EQ(d.errors(), 2u);
}

TEST(OpChecks, RightNamesInEveryBuildLogNothing) {
  auto d = stage<GoodCaller>();
  d.load(0);
  d.load(1);
  Instantiate("Holder");
  d.frame();
  EXPECT_EQ(d.errors(), 0u);
}

TEST(OpChecks, AReceiverThatComesLaterIsCheckedWhenItsTemplateIsBuilt) {
  auto d = stage<PlantedCaller>();
  d.load(1);
  EXPECT_EQ(errorsMentioning("Pnig"), 0u);  // no "target" yet: nothing to check against
  Instantiate("Holder");
  EXPECT_TRUE(d.logged("sends Pnig to 'target', which has no such operation (Probe) (template 'Holder')"));
  Instantiate("Holder");
  EXPECT_EQ(errorsMentioning("Pnig"), 1u);
}

// Two weapons in turn: "A" sends Ping to its own "target", "B"'s "target"
// is of a class without Ping; "B+" brings a sender of its own along.
struct Deaf : Component {
  ENG_COMPONENT(Deaf)
};

TestDriver twoWeapons() {
  return TestDriver([](Engine& e) {
    e.registerScene(0, "view", [] { CreateObject("view"); });
    e.registerTemplate("A", [] {
      Object* root = CreateObject("A");
      CreateObject("caller", root)->AddComponent<GoodCaller>();
      CreateObject("target", root)->AddComponent<Probe>();
      return root;
    });
    e.registerTemplate("B", [] {
      Object* root = CreateObject("B");
      CreateObject("target", root)->AddComponent<Deaf>();
      return root;
    });
    e.registerTemplate("B+", [] {
      Object* root = CreateObject("B+");
      CreateObject("target", root)->AddComponent<Deaf>();
      CreateObject("caller", root)->AddComponent<GoodCaller>();
      return root;
    });
  });
}

TEST(OpChecks, AReceiverIsCheckedOnlyAgainstSendersStillThere) {
  struct Case {
    const char* what;
    const char* putAway;  // the object of A destroyed before B is shown
    bool sameFrame;       // ...in the frame B is shown (still marked, not freed)
    const char* second;
    bool error;
  };
  const Case cases[] = {
      {.what = "A put away, then B",
       .putAway = "A(Clone)",
       .sameFrame = false,
       .second = "B",
       .error = false},
      {.what = "A put away as B comes",
       .putAway = "A(Clone)",
       .sameFrame = true,
       .second = "B",
       .error = false},
      {.what = "B brings its own sender",
       .putAway = "A(Clone)",
       .sameFrame = false,
       .second = "B+",
       .error = true},
      {.what = "A's sender stays", .putAway = "target", .sameFrame = false, .second = "B", .error = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = twoWeapons();
    d.load(0);
    Instantiate("A");
    d.frame();
    ASSERT_EQ(d.errors(), 0u);
    Destroy(&d.require(c.putAway));
    if (!c.sameFrame) d.frame();
    Instantiate(c.second);
    d.frame();
    std::string miss = std::string("sends Ping to 'target', which has no such operation (Deaf) (template '") +
                       c.second + "')";
    EXPECT_EQ(d.logged(miss), c.error);
    EXPECT_EQ(d.errors(), c.error ? 1u : 0u);
  }
}

TEST(OpChecks, AWrongBindingIsAnErrorNamingTheOperationAndTheClass) {
  TestDriver d([](Engine& e) {
    e.registerScene(0, "menu", [] {
      auto* target = CreateObject("target")->AddComponent<Probe>();
      auto* button = CreateObject("play")->AddComponent<Button>();
      button->onClick.bind(target, "Ping");
      button->onClick.bind(target, "Pnig");
    });
  });
  d.load(0);
  EXPECT_TRUE(d.logged("Binding Pnig names no operation of Probe on 'target' (scene 'menu')"));
  EXPECT_EQ(d.errors(), 1u);
  auto* late = d.require("play").GetComponent<Button>();  // a binding made in play: no build named
  late->onClick.bind(d.require("target").GetComponent<Probe>(), "TakeInnt", 3);
  EXPECT_TRUE(d.logged("Binding TakeInnt names no operation of Probe on 'target'"));
  EXPECT_FALSE(d.logged("TakeInnt names no operation of Probe on 'target' ("));
}

}  // namespace
