/*
 * Plays animation clips on objects in an empty scene and checks the poses, the events and the play
 * state they produce. A test adds clips to an Animation, calls play with an optional normalized
 * start time and speed, then steps the driver by frames of 1/60 s. The first frame after play
 * shows the start time without advancing, which is why 31 frames appear where half a second is
 * meant. Events reach components on the same object by name, and stage::Marks keeps the order in
 * which they came.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/renderer.h"
#include "stage.h"

using namespace eng;
using Texts = std::vector<std::string>;

namespace {

// A clip of one second with marks at its start, quarters and end.
std::shared_ptr<AnimationClip> markedClip(WrapMode wrap = WrapMode::Once) {
  auto c = std::make_shared<AnimationClip>("marked", 1.f, wrap);
  c->position("", {{0, {0, 0, 0}}, {1, {1, 0, 0}}})
      .event(0, "Mark", "start")
      .event(0.25f, "Mark", "quarter")
      .event(0.5f, "Mark", "half")
      .event(0.75f, "Mark", "three")
      .event(1, "Mark", "end");
  return c;
}

TEST(ClipPlayer, FromTheEndAtSpeedMinusTwoReachesTheStartInHalfItsLengthFiringEventsBackward) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("clip_button");
  auto* marks = o->AddComponent<stage::Marks>();
  auto* anim = o->AddComponent<Animation>();
  auto clip = std::make_shared<AnimationClip>("UbaciMetak", 1.f);
  clip->position("", {{0, {0, 0, 0}}, {1, {1, 0, 0}}})
      .event(0, "Mark", "start")
      .event(0.25f, "Mark", "quarter")
      .event(0.75f, "Mark", "three quarters")
      .event(1, "Mark", "end");
  anim->addClip(clip);
  double calledAt = -1;
  // Play is called from within a frame, as a game component would do it, and the time is noted so
  // that the duration can be measured from the call.
  o->AddComponent<stage::Cue>([&] {
    calledAt = Time::time();
    anim->play("UbaciMetak", 1.0, -2.f);
  });

  d.frame();  // the call, and the pose at the end
  EXPECT_EQ(marks->seen, Texts{"end"});
  EXPECT_NEAR(o->localPosition().x, 1.f, 1e-5f);
  // At speed -2 each frame takes off 1/30, so 29 frames leave 1 - 29/30 = 0.033 and the clip still
  // runs. The next one lands on 0, fires "start" and ends it.
  d.frames(29);
  EXPECT_TRUE(anim->isPlaying());
  d.frame();
  EXPECT_NEAR(Time::time() - calledAt, 0.5, 1e-9);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(marks->seen, (Texts{"end", "three quarters", "quarter", "start"}));
  EXPECT_NEAR(o->localPosition().x, 0.f, 1e-5f);
  EXPECT_EQ(anim->state("UbaciMetak")->time(), 0.0);
  // Further frames must not fire the events again now that the clip rests at its start.
  d.frames(10);
  EXPECT_EQ(marks->seen.size(), 4u);

  // The module records each play with the arguments it was given, so tests can check requests as
  // well as results.
  auto& plays = E().need<AnimationModule>().plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].name, "UbaciMetak");
  EXPECT_EQ(plays[0].normalizedTime, 1.0);
  EXPECT_EQ(plays[0].speed, -2.f);
}

TEST(ClipPlayer, EventsFireOnceEachInTheOrderTimePassesThem) {
  struct Case {
    const char* what;
    WrapMode wrap;
    double from;
    float speed;
    int frames;
    Texts expected;
  };
  // The frame counts leave some to spare: half a clip at speed 2 needs 15 frames of the 40, and at
  // -0.5 it needs 60 of the 80. Looping for 130 frames covers two full rounds and the start of a
  // third, where "end" comes before the "start" of the next round.
  const Case cases[] = {
      {"forward", WrapMode::Once, 0, 1, 80, {"start", "quarter", "half", "three", "end"}},
      {"backward", WrapMode::Once, 1, -1, 80, {"end", "three", "half", "quarter", "start"}},
      {"from the middle, fast", WrapMode::Once, 0.5, 2, 40, {"half", "three", "end"}},
      {"from the middle, slowly back", WrapMode::Once, 0.5, -0.5, 80, {"half", "quarter", "start"}},
      {"held at the end", WrapMode::Clamp, 0.6, 1, 80, {"three", "end"}},
      {"looping",
       WrapMode::Loop,
       0,
       1,
       130,
       {"start", "quarter", "half", "three", "end", "start", "quarter", "half", "three", "end", "start"}},
  };
  for (const Case& c : cases) {
    TestDriver d(stage::emptyScene());
    d.load(0);
    Object* o = CreateObject("part");
    auto* marks = o->AddComponent<stage::Marks>();
    auto* anim = o->AddComponent<Animation>();
    anim->addClip(markedClip(c.wrap));
    anim->play("marked", c.from, c.speed);
    d.frames(c.frames);
    EXPECT_EQ(marks->seen, c.expected) << c.what;
    // Only Once stops by itself. Clamp counts as playing while it holds the last pose.
    EXPECT_EQ(anim->isPlaying(), c.wrap != WrapMode::Once) << c.what;
  }
}

// A trigger zone's stand-in: notes when its object enters and leaves a box.
struct ZoneWatch : Component {
  ENG_COMPONENT(ZoneWatch)
 public:
  Bounds zone;
  bool inside = false;
  Texts seen;
  // Compares with the previous frame, so crossing a border is noted once however long the object
  // stays on one side.
  void Update() override {
    bool now = zone.contains(gameObject().position());
    if (now != inside) seen.push_back(now ? "enter" : "exit");
    inside = now;
  }
};

TEST(ClipPlayer, CurvesCarryADescendantIntoAZoneAndBackOut) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* loader = CreateObject("loader");
  loader->setPosition({0, 1, 0});
  Object* round = CreateObject("round", loader);
  round->setLocalPosition({-2, 0, 0});
  auto* watch = round->AddComponent<ZoneWatch>();
  // In world space, centred on the loader at y = 1. The curve moves the round by 4 units per
  // second, so it crosses x = -0.5 at 0.375 s and x = 0.5 at 0.625 s.
  watch->zone = {{-0.5f, 0.5f, -0.5f}, {0.5f, 1.5f, 0.5f}};
  auto spawn = std::make_shared<AnimationClip>("GranSpawn", 1.f);
  // The path is relative to the object with the Animation, and the keys are local positions; the
  // loader's own place is added on top.
  spawn->position("round", {{0, {-2, 0, 0}}, {0.5f, {0, 0, 0}}, {1, {2, 0, 0}}});
  auto* anim = loader->AddComponent<Animation>();
  anim->addClip(spawn);
  loader->AddComponent<stage::Cue>([&] { anim->play("GranSpawn"); });

  d.frames(31);  // half the clip after the call
  EXPECT_NEAR(glm::distance(round->position(), glm::vec3(0, 1, 0)), 0.f, 1e-5f);
  EXPECT_EQ(watch->seen, Texts{"enter"});
  // 71 frames in all, past the end of the clip at 61. The last pose stays although nothing plays
  // any more.
  d.frames(40);
  EXPECT_EQ(watch->seen, (Texts{"enter", "exit"}));
  EXPECT_EQ(round->localPosition(), glm::vec3(2, 0, 0));
  EXPECT_FALSE(anim->isPlaying());
}

// Halfway between keys the values are blended linearly: at 0.25 the position is a quarter of (2,
// 4, 0), the angle 90/4 = 22.5 and the scale 1 + 2/4 = 1.5.
TEST(ClipPlayer, PoseAtATimeInterpolatesPositionRotationAndScaleOfAPath) {
  struct Case {
    double time;
    glm::vec3 position;
    float angleZ;
    float scale;
  };
  const Case cases[] = {
      {0, {0, 0, 0}, 0, 1},    {0.25, {0.5f, 1, 0}, 22.5f, 1.5f},
      {0.5, {1, 2, 0}, 45, 2}, {1, {2, 4, 0}, 90, 3},
      {2, {2, 4, 0}, 90, 3},  // past the end: the last key
  };
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* root = CreateObject("MasterParent");
  Object* part = CreateObject("b", CreateObject("a", root));
  auto clip = std::make_shared<AnimationClip>("pose", 1.f);
  clip->position("a/b", {{0, {0, 0, 0}}, {1, {2, 4, 0}}})
      .rotation("a/b", {{0, {0, 0, 0}}, {1, {0, 0, 90}}})
      .scale("a/b", {{0, glm::vec3(1)}, {1, glm::vec3(3)}});
  auto* anim = root->AddComponent<Animation>();
  anim->addClip(clip);
  for (const Case& c : cases) {
    // Speed 0 freezes the clip at the given time. An explicit time moves it there even though the
    // same clip is already playing.
    anim->play("pose", c.time, 0.f);
    d.frame();
    EXPECT_NEAR(glm::distance(part->localPosition(), c.position), 0.f, 1e-5f) << c.time;
    EXPECT_NEAR(part->localEulerAngles().z, c.angleZ, 1e-3f) << c.time;
    EXPECT_NEAR(part->localScale().x, c.scale, 1e-5f) << c.time;
  }
}

// Flags are stepped, not blended: a key's value holds from its own time until the next key. So
// 0.29 is still true and exactly 0.3 is false.
TEST(ClipPlayer, FlagCurvesSwitchADescendantAndASpriteRenderer) {
  struct Case {
    double time;
    bool flashActive;
    bool caseShown;
  };
  // The last step, 0.59 to 0.7, has to switch the flash on again, so the path must still reach a
  // child that is inactive.
  const Case cases[] = {{0, true, false},   {0.29, true, false}, {0.3, false, false},
                        {0.5, false, true}, {0.59, false, true}, {0.7, true, true}};
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* gun = CreateObject("gun");
  Object* flash = CreateObject("flash", gun);
  auto* caseSprite = CreateObject("case", gun)->AddComponent<SpriteRenderer>();
  auto clip = std::make_shared<AnimationClip>("shot", 1.f);
  clip->active("flash", {{0, true}, {0.3f, false}, {0.6f, true}})
      .spriteEnabled("case", {{0, false}, {0.5f, true}});
  auto* anim = gun->AddComponent<Animation>();
  anim->addClip(clip);
  for (const Case& c : cases) {
    anim->play("shot", c.time, 0.f);
    d.frame();
    EXPECT_EQ(flash->activeSelf(), c.flashActive) << c.time;
    EXPECT_EQ(caseSprite->enabled(), c.caseShown) << c.time;
  }
}

TEST(ClipPlayer, PlayingTheClipThatPlaysGoesOnAndPlayingAnotherRewindsIt) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("trigger");
  auto* anim = o->AddComponent<Animation>();
  // The second argument is the name to play it by; two separate clips, both called "marked", can
  // thus sit side by side.
  anim->addClip(markedClip(), "pull");
  anim->addClip(markedClip(), "idle");
  anim->play("pull");
  d.frames(31);
  EXPECT_NEAR(anim->state("pull")->time(), 0.5, 1e-9);
  // Play without a time leaves a running clip alone. Were it to rewind, the time after the next
  // frame would be near 0 instead of above 0.5.
  anim->play("pull");
  d.frame();
  EXPECT_GT(anim->state("pull")->time(), 0.5);
  anim->crossFade("idle");
  // Checked without a frame in between: crossFade disables and rewinds the old state at once.
  EXPECT_FALSE(anim->state("pull")->enabled());
  EXPECT_EQ(anim->state("pull")->time(), 0.0);
  EXPECT_TRUE(anim->isPlaying("idle"));
  anim->stop();
  EXPECT_FALSE(anim->isPlaying());
}

// Reacts to clip events as the game's parts do: plays another clip, or
// removes its object. What it heard outlives the object.
struct EventParts : Component {
  ENG_COMPONENT(EventParts)
 public:
  static Texts& heard() {
    static Texts h;
    return h;
  }
  // Called in the middle of the player's own event loop, which must cope with the playing clip
  // changing under it.
  void Reload() { gameObject().GetComponent<Animation>()->play("back"); }
  void UnistiME() { Destroy(&gameObject()); }
  void Mark(std::string text) { heard().push_back(std::move(text)); }
  static OpTable MakeOps() {
    return {
        {"Reload", &EventParts::Reload}, {"UnistiME", &EventParts::UnistiME}, {"Mark", &EventParts::Mark}};
  }
};

TEST(ClipPlayer, AnEventThatPlaysAnotherClipEndsTheFramesEventsAndOneThatDestroysEndsTheRest) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("Meci");
  o->AddComponent<EventParts>();
  auto* anim = o->AddComponent<Animation>();
  auto fwd = std::make_shared<AnimationClip>("fwd", 0.1f);
  // Both events share one moment and fire in the order they were added, so the Mark is next in
  // line when Reload switches clips.
  fwd->event(0.05f, "Reload").event(0.05f, "Mark", "after the reload");
  auto back = std::make_shared<AnimationClip>("back", 0.1f);
  back->event(0, "Mark", "back").event(0.1f, "UnistiME").event(0.1f, "Mark", "end of back");
  anim->addClip(fwd);
  anim->addClip(back);
  Ref<Object> round = o;
  anim->play("fwd");
  // 0.33 s, enough for 0.05 s of the first clip and 0.1 s of the second.
  d.frames(20);
  EXPECT_FALSE(round);
  // Not "after the reload"; nor "end of back": a marked object receives nothing.
  EXPECT_EQ(EventParts::heard(), Texts{"back"});
  EXPECT_EQ(d.errors(), 0u);
}

TEST(ClipPlayer, AMissingClipOrPathIsLoggedOnceAndSkipped) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("lock");
  auto* anim = o->AddComponent<Animation>();
  auto clip = std::make_shared<AnimationClip>("open", 1.f);
  // This path matches no child. Its curve is skipped with a single warning over 70 frames, while
  // the curve for the object itself still runs to (1, 0, 0).
  clip->position("no/such/part", {{0, {0, 0, 0}}, {1, {1, 1, 1}}})
      .position("", {{0, {0, 0, 0}}, {1, {1, 0, 0}}});
  anim->addClip(clip);
  // All three calls fail, but the error is logged only for the first, so a part that retries every
  // frame can't flood the log.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(anim->play("gone"));
  EXPECT_EQ(Log::count(LogType::Error), 1u);
  EXPECT_TRUE(anim->play("open"));
  d.frames(70);
  EXPECT_EQ(Log::count(LogType::Warning), 1u);
  EXPECT_EQ(o->localPosition(), glm::vec3(1, 0, 0));
}

TEST(ClipPlayer, AnInactiveObjectsClipDoesNotMove) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("stock");
  auto* anim = o->AddComponent<Animation>();
  anim->addClip(markedClip());
  anim->play("marked");
  d.frames(10);
  double before = anim->state("marked")->time();
  o->SetActive(false);
  // Time stands still while the object is inactive: it neither runs on nor goes back to 0.
  d.frames(10);
  EXPECT_EQ(anim->state("marked")->time(), before);
}

}  // namespace
