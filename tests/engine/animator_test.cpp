/*
 * Checks the state machine on top of clips: which state is current, when its time restarts, and
 * whose position wins when another component writes to the same object. States are added first,
 * and the first one added is the default. A play call, a parameter or the end of a clip then
 * changes the state, and parameters take effect on the next frame. As with plain clips, the frame
 * that enters a state shows its time 0.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "stage.h"

using namespace eng;

namespace {

// Keys at 0 and at the full length, so the position follows the state's time in a straight line.
std::shared_ptr<AnimationClip> moveClip(const char* name, float length, glm::vec3 from, glm::vec3 to) {
  auto c = std::make_shared<AnimationClip>(name, length);
  c->position("", {{0, from}, {length, to}});
  return c;
}

TEST(Animator, PlayingTheCurrentStateGoesOnAndAnExplicitTimeRestartsIt) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("Kocnica");
  auto* a = o->AddComponent<Animator>();
  a->addState("idle");
  // The last two arguments are the speed and looping, so one second of the clip is one round.
  a->addState("chamberstart", moveClip("turn", 1, {0, 0, 0}, {1, 0, 0}), 1, true);
  o->AddComponent<stage::Cue>([&] { a->play("chamberstart"); });
  d.frames(31);
  EXPECT_EQ(a->currentState(), "chamberstart");
  EXPECT_NEAR(a->stateTime(), 0.5, 1e-9);

  // Three frames add 3/60 to 0.5, giving 0.55. If the repeated calls restarted the state, its time
  // would stay at 0; they are not recorded as plays either.
  for (int i = 0; i < 3; ++i) {  // as a part that plays its state every frame
    a->play("chamberstart");
    d.frame();
  }
  EXPECT_NEAR(a->stateTime(), 0.55, 1e-9);
  EXPECT_NEAR(o->localPosition().x, 0.55f, 1e-5f);

  a->play("chamberstart", 0.0);
  d.frame();
  EXPECT_EQ(a->stateTime(), 0.0);
  EXPECT_EQ(o->localPosition().x, 0.f);
  EXPECT_EQ(E().need<AnimationModule>().plays().size(), 2u);  // the start and the restart
}

// Writes a position every Update, as a drag handler does.
struct Dragger : Component {
  ENG_COMPONENT(Dragger)
 public:
  bool on = false;
  glm::vec3 to{0.f};
  // Runs before the Animator writes its pose, so what it sets lasts only where no enabled Animator
  // overwrites it.
  void Update() override {
    if (on) gameObject().setLocalPosition(to);
  }
};

TEST(Animator, WhileEnabledItsPoseWinsEvenAtSpeedZeroAndReEnabledItWritesItsDefaultPose) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* handle = CreateObject("rel_button");
  auto* drag = handle->AddComponent<Dragger>();
  auto* a = handle->AddComponent<Animator>();
  a->addState("rel_part_idle", moveClip("idle", 0.1f, {0, 0, 0}, {0, 0, 0}));
  a->addState("rel_part_back", moveClip("back", 0.2f, {0, 0, 0}, {-0.5f, 0, 0}));
  a->play("rel_part_back");
  // 0.33 s, longer than the 0.2 s clip, so the state is held at its last key.
  d.frames(20);
  EXPECT_EQ(handle->localPosition(), glm::vec3(-0.5f, 0, 0));

  // Speed 0 stops the time but not the writing of the pose: -0.5 keeps replacing the dragged -0.3.
  // To let a drag through, the Animator has to be disabled.
  a->setSpeed(0);
  drag->on = true;
  drag->to = {-0.3f, 0, 0};
  d.frames(3);
  EXPECT_EQ(handle->localPosition(), glm::vec3(-0.5f, 0, 0));

  a->setEnabled(false);
  d.frame();
  EXPECT_EQ(handle->localPosition(), glm::vec3(-0.3f, 0, 0));

  // Switched off so that the zero position below can only come from the Animator. Enabling it
  // again drops rel_part_back and returns to the first state added.
  drag->on = false;
  a->setEnabled(true);
  EXPECT_EQ(a->currentState(), "rel_part_idle");
  d.frame();
  EXPECT_EQ(handle->localPosition(), glm::vec3(0, 0, 0));
}

TEST(Animator, ParametersAreObservableAndDriveTransitions) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("Oroz");
  auto* a = o->AddComponent<Animator>();
  a->addState("rest");
  a->addState("fire", moveClip("fire", 0.1f, {0, 0, 0}, {0, 1, 0}));
  a->addState("hidden");
  a->addParameter("shoot", ParamType::Trigger);
  a->addParameter("isHidden", ParamType::Bool);
  a->addParameter("shots", ParamType::Int);
  a->addParameter("weight", ParamType::Float);
  a->addTriggerTransition("rest", "fire", "shoot");
  a->addEndTransition("fire", "rest");
  // An empty source name is not tied to one state; here the transition is taken from "rest".
  a->addBoolTransition("", "hidden", "isHidden", true);
  a->setInteger("shots", 3);
  a->setFloat("weight", 0.25f);
  EXPECT_EQ(a->getInteger("shots"), 3);
  EXPECT_EQ(a->getFloat("weight"), 0.25f);

  d.frame();
  EXPECT_EQ(a->currentState(), "rest");
  a->setTrigger("shoot");
  EXPECT_TRUE(a->isTriggerSet("shoot"));
  d.frame();
  EXPECT_EQ(a->currentState(), "fire");
  // Taking the transition uses the trigger up, otherwise "fire" would start again as soon as it
  // returned to "rest".
  EXPECT_FALSE(a->isTriggerSet("shoot"));
  d.frames(6);  // 0.1 s
  EXPECT_EQ(a->currentState(), "rest");
  a->setBool("isHidden", true);
  d.frame();
  EXPECT_EQ(a->currentState(), "hidden");
  EXPECT_TRUE(a->getBool("isHidden"));
  EXPECT_EQ(Log::count(LogType::Warning), 0u);

  a->setBool("noSuch", true);
  // A value of the wrong type is turned down with a warning, just like an unknown name, and
  // isHidden stays true.
  a->setInteger("isHidden", 2);
  EXPECT_FALSE(a->getBool("noSuch"));
  EXPECT_TRUE(a->getBool("isHidden"));
  EXPECT_EQ(Log::count(LogType::Warning), 2u);
}

TEST(Animator, StateClipEventsFireOncePerRoundAndNotAgainWhileHeld) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("breath");
  auto* marks = o->AddComponent<stage::Marks>();
  auto* a = o->AddComponent<Animator>();
  auto sway = std::make_shared<AnimationClip>("sway", 0.5f);
  sway->event(0.25f, "Ping");
  auto settle = std::make_shared<AnimationClip>("settle", 0.2f);
  settle->event(0.2f, "Mark", "settled");
  a->addState("sway", sway, 1, true);
  a->addState("settle", settle);
  // 60 steps after the entering frame make 1 s, two rounds of 0.5 s, with the event passed at 0.25
  // and 0.75 s.
  d.frames(61);
  EXPECT_EQ(marks->seen, (std::vector<std::string>{"ping", "ping"}));
  a->play("settle");
  // The clip ends after 0.2 s and is held for the rest of the second. Its event sits right on the
  // last moment, which the held state must not keep firing.
  d.frames(60);
  EXPECT_EQ(marks->seen, (std::vector<std::string>{"ping", "ping", "settled"}));
}

TEST(Animator, AnUnknownStateIsLoggedOnceAndChangesNothing) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  auto* a = CreateObject("clip")->AddComponent<Animator>();
  a->addState("clip_up");
  d.frame();
  // Both forms of play return false and keep clip_up, and they share one logged error for the
  // unknown name.
  EXPECT_FALSE(a->play("clip_sideways"));
  EXPECT_FALSE(a->play("clip_sideways", 0.0));
  EXPECT_EQ(a->currentState(), "clip_up");
  EXPECT_EQ(Log::count(LogType::Error), 1u);
}

}  // namespace
