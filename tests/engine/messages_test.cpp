/*
 * Checks how operations named by a string reach components: the tests load the small scene built
 * below, send a message or invoke a binding, then read the receivers' fields and the log. A send's
 * result tells whether some component took the operation, and the log tells whether a miss or a
 * failure was recorded. The log is shared state, so tests that send more than once clear it before
 * counting.
 */
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "probe.h"

using namespace eng;
using probe::Probe;

namespace {

// A second class with a Ping of its own, so that one message to "target" has two receivers. Ping
// is its only operation, so TakeInt and TakeText sent there change nothing in it.
struct Other : Component {
  ENG_COMPONENT(Other)
 public:
  int pings = 0;
  void Ping() { ++pings; }
  static OpTable MakeOps() { return {{"Ping", &Other::Ping}}; }
};

TestDriver scene() {
  return TestDriver([](Engine& e) {
    e.registerScene(0, "s", [] {
      Object* o = CreateObject("target");
      o->AddComponent<Probe>();
      o->AddComponent<Other>();
      Object* off = CreateObject("off");
      off->AddComponent<Probe>();
      off->SetActive(false);
      CreateObject("empty");
    });
  });
}

TEST(Messages, ReachEveryComponentThatHasTheOperationIncludingDisabledOnes) {
  auto d = scene();
  d.load(0);
  Object* t = d.find("target");
  t->GetComponent<Other>()->setEnabled(false);
  EXPECT_TRUE(SendMessage(t, "Ping"));
  EXPECT_EQ(t->GetComponent<Probe>()->pings, 1);
  EXPECT_EQ(t->GetComponent<Other>()->pings, 1);
}

TEST(Messages, ArgumentsOfEachKindAndANoArgumentOperationTakesAnyArgument) {
  auto d = scene();
  d.load(0);
  Object* t = d.find("target");
  auto* p = t->GetComponent<Probe>();
  SendMessage(t, "TakeInt", 26);
  SendMessage(t, "TakeText", std::string("UP"));
  SendMessage(t, "Ping", std::string("ignored text"));
  EXPECT_EQ(p->lastInt, 26);
  EXPECT_EQ(p->lastText, "UP");
  EXPECT_EQ(p->pings, 1);
}

TEST(Messages, RequiredWithNoReceiverLogsAnErrorAndTheCallerGoesOn) {
  auto d = scene();
  d.load(0);
  struct Case {
    const char* object;
    Receiver r;
    size_t errors;
  };
  // Both turns send to the same object without components and both return false; only the receiver
  // option changes the error count, 1 against 0. Without the clear in each turn the second count
  // would still hold the first turn's error.
  for (Case c : {Case{"empty", Receiver::Required, 1}, Case{"empty", Receiver::Optional, 0}}) {
    Log::clear();
    EXPECT_FALSE(SendMessage(d.find(c.object), "Ping", {}, c.r));
    EXPECT_EQ(Log::count(LogType::Error), c.errors);
  }
}

TEST(Messages, InactiveObjectsReceiveNothingAndCountAsNoReceiver) {
  auto d = scene();
  d.load(0);
  Object* off = nullptr;
  // The walk over the engine's objects reaches inactive ones too, so it yields "off" although the
  // object is switched off.
  d.engine().forEachObject([&](Object& o) {
    if (o.name() == "off") off = &o;
  });
  Log::clear();
  EXPECT_FALSE(SendMessage(off, "Ping"));
  EXPECT_EQ(off->GetComponent<Probe>()->pings, 0);
  EXPECT_EQ(Log::count(LogType::Error), 1u);
  EXPECT_FALSE(SendMessage(static_cast<Object*>(nullptr), "Ping"));  // empty target: nothing
  // Still the one error from the send to "off": a null target returns false but logs nothing,
  // unlike an object that has no receiver.
  EXPECT_EQ(Log::count(LogType::Error), 1u);
}

TEST(Messages, AFailingHandlerIsLoggedAndTheSenderGoesOn) {
  auto d = scene();
  d.load(0);
  EXPECT_TRUE(SendMessage(d.find("target"), "Fail"));
  EXPECT_EQ(Log::count(LogType::Exception), 1u);
}

TEST(Bindings, CallTheBoundOperationAndSendNothingOnceTheTargetIsGone) {
  auto d = scene();
  d.load(0);
  Object* t = d.find("target");
  Binding b(t->GetComponent<Probe>(), "TakeInt", 7);
  b.invoke();
  EXPECT_EQ(t->GetComponent<Probe>()->lastInt, 7);
  Destroy(t);
  // Destroy only marks the object; it is removed when the frame ends. After this line t must not
  // be used, and only the binding is touched.
  d.frame();
  b.invoke();
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
