/*
 * Checks scene loads, templates and transforms. Most tests share one set of scenes: the first
 * holds an object that asks for a load in frame 2 and a keeper that survives loads, the second a
 * single probe. The driver loads at once or steps frames, and the journal shows the steps objects
 * got on the way out and in. The transform tests need a scene just to create objects in, and check
 * placements against hand-worked numbers or a second way of computing them.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/testing/driver.h"
#include "probe.h"

using namespace eng;
using probe::Probe;

namespace {

// Asks for a scene load in its Update and writes down what ran after it.
struct Loader : Component {
  ENG_COMPONENT(Loader)
 public:
  // Static because the component goes with its scene, while the test reads the result after the
  // load.
  static inline bool stepAfterLoadRan = false;
  void Update() override {
    if (Time::frameCount() == 2) {
      E().loadScene(1);
      // The load was only asked for: the old scene's object must still be there for the rest of
      // this step.
      stepAfterLoadRan = Find("first") != nullptr;
    }
  }
};

void content(Engine& e) {
  e.registerScene(0, "first", [] {
    CreateObject("first")->AddComponent<Loader>();
    Object* keep = CreateObject("keeper");
    keep->AddComponent<Probe>("k");
    // Moves the keeper out of the scene, so a load leaves it in place unless it was destroyed
    // itself.
    DontDestroyOnLoad(keep);
  });
  e.registerScene(1, "main", [] { CreateObject("second")->AddComponent<Probe>("s"); });
  e.registerTemplate("Prefab/Spark", [] {
    Object* root = CreateObject("spark-root");
    CreateObject("glow", root)->AddComponent<Probe>("glow");
    // A template's build function returns the root of what it made; its children come along with
    // it.
    return root;
  });
}

TEST(Scenes, LoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
  TestDriver d(content);
  d.load(0);
  d.frame();
  // The second frame asks for the load and carries it out at its end, so the new scene is in place
  // when this returns.
  d.frame();
  EXPECT_TRUE(Loader::stepAfterLoadRan);
  EXPECT_EQ(d.find("first"), nullptr);
  EXPECT_NE(d.find("second"), nullptr);
  EXPECT_NE(d.find("keeper"), nullptr);
  EXPECT_EQ(d.engine().activeSceneName(), "main");
  EXPECT_EQ(d.engine().activeSceneIndex(), 1);
}

// Destroyed in the old scene or among the survivors just before a load at
// once: each goes once, the old scene's with its roots.
TEST(Scenes, ObjectsDestroyedJustBeforeALoadAtOnceGoOnce) {
  TestDriver d(content);
  d.load(0);
  Object* doomed = CreateObject("doomed");
  CreateObject("part", doomed)->AddComponent<Probe>("d");
  testlog::take();
  // No frame runs between these calls and the load, so the pending removals meet the load's own
  // clearing of the scene. The part is even due three ways: by itself, with its root and with the
  // scene.
  Destroy(d.find("part"));
  Destroy(doomed);
  Destroy(d.find("keeper"));
  d.load(1);
  EXPECT_EQ(testlog::take(), (std::vector<std::string>{"d:disable", "d:destroy", "k:disable", "k:destroy",
                                                       "s:awake", "s:enable"}));
  EXPECT_EQ(d.find("keeper"), nullptr);
  EXPECT_NE(d.find("second"), nullptr);
}

// One of the old scene's roots destroys, in its own destroy step, a part of a
// root that goes after it: the part goes once, with its root.
struct Wrecker : Component {
  ENG_COMPONENT(Wrecker)
 public:
  // Looks the part up by name, so it must still exist when this step runs.
  void OnDestroy() override { Destroy(Find("part")); }
};

TEST(Scenes, AnObjectDestroyedByAnEarlierRootsDestroyStepGoesOnce) {
  TestDriver d(content);
  d.load(0);
  CreateObject("part", CreateObject("later"))->AddComponent<Probe>("d");
  // Made after "later", so it is removed before it, since the last made goes first, and its step
  // still finds the part.
  CreateObject("wrecker")->AddComponent<Wrecker>();
  testlog::take();
  d.load(1);
  // A second removal left pending would show in this frame. It also brings the first start of the
  // keeper, which had not yet seen a frame.
  d.frame();
  EXPECT_EQ(testlog::take(), (std::vector<std::string>{"d:disable", "d:destroy", "s:awake", "s:enable",
                                                       "k:start", "s:start"}));
  EXPECT_NE(d.find("second"), nullptr);
}

TEST(Scenes, UnknownSceneLogsAnErrorAndChangesNothing) {
  TestDriver d(content);
  d.load(0);
  d.engine().loadScene(9);
  // An unknown name is refused like an unknown number, with one error apiece.
  d.engine().loadScene("nowhere");
  // One frame only: in frame 2 the scene's own component would ask for scene 1.
  d.frame();
  EXPECT_EQ(d.engine().activeSceneIndex(), 0);
  EXPECT_EQ(Log::count(LogType::Error), 2u);
}

TEST(Scenes, BackgroundLoadWaitsForActivation) {
  TestDriver d([](Engine& e) {
    e.registerScene(0, "loader", [] {});
    e.registerScene(1, "main", [] {});
  });
  d.load(0);
  d.engine().setAsyncLoadFrames(5);
  auto load = d.engine().loadSceneAsync("main");
  // Holds back the switch of scenes, not the loading.
  load->allowSceneActivation = false;
  // Twice the frames the load needs, so what holds it now is the missing permission: progress
  // stops at 0.9 and the old scene stays active.
  d.frames(10);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(d.engine().activeSceneIndex(), 0);
  load->allowSceneActivation = true;
  d.frame();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(d.engine().activeSceneIndex(), 1);
}

TEST(Templates, CopiesAreNamedCloneWakeInsideTheCallAndTakeRunTimeValues) {
  TestDriver d(content);
  d.load(0);
  probe::journal().clear();
  // Registered under a template and a key, and run on the copy made below, which comes out at
  // scale 2.
  d.engine().setTemplateValue("Prefab/Spark", "scale", [](Object& o) { o.setLocalScale({2, 2, 2}); });
  Object* parent = CreateObject("holder");
  parent->setPosition({10, 0, 0});
  // The position is in world space even with a parent: x = 1 under a parent at 10 gives a local x
  // of -9. The quaternion takes w first, so this one means no rotation.
  Object* c = Instantiate("Prefab/Spark", {1, 2, 3}, glm::quat(1, 0, 0, 0), parent);
  // The name comes from the last part of the template's path, not from the root's own name.
  EXPECT_EQ(c->name(), "Spark(Clone)");
  EXPECT_EQ(c->parent(), parent);
  EXPECT_FLOAT_EQ(c->position().x, 1);
  EXPECT_FLOAT_EQ(c->localPosition().x, -9);
  EXPECT_FLOAT_EQ(c->localScale().x, 2);
  EXPECT_EQ(probe::journal(), (std::vector<std::string>{"glow:awake", "glow:enable"}));
  d.frame();
  // Only the last note is compared, because the keeper starts in this frame too.
  EXPECT_EQ(probe::journal().back(), "glow:start");
  EXPECT_EQ(Instantiate("nothing"), nullptr);
  EXPECT_TRUE(d.logged("Template 'nothing' is not registered"));
}

TEST(Transforms, KeepWorldPlacementWhenReparented) {
  TestDriver d(content);
  d.load(0);
  Object* a = CreateObject("a");
  a->setPosition({1, 2, 0});
  a->setLocalScale({2, 2, 1});
  a->setLocalEulerAngles({0, 0, 90});
  Object* b = CreateObject("b");
  b->setPosition({3, 2, 0});
  b->setParent(a, true);
  EXPECT_NEAR(b->position().x, 3, 1e-5);
  EXPECT_NEAR(b->position().y, 2, 1e-5);
  // b lies 2 to the right of a. Undoing a's quarter turn makes that (0, -2), and undoing its scale
  // of 2 makes it (0, -1).
  EXPECT_NEAR(b->localPosition().y, -1, 1e-5);
  EXPECT_NEAR(b->lossyScale().x, 1, 1e-5);
  glm::vec3 e = eulerFromQuat(quatFromEuler({10, 20, 342.06f}));
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  // The angle comes back as 342.06, not as the equal turn of -17.94.
  EXPECT_NEAR(e.z, 342.06, 1e-3);
}

// Moves, re-parentings and reads of world placements in a mixed order, on
// a tree read only here and there: each read equals that of a twin tree
// read whole after every step, and the placement composed afresh.
TEST(Transforms, EveryMoveReachesTheDescendantsWhicheverWereReadSince) {
  TestDriver d(content);
  d.load(0);
  auto grow = [](std::vector<Object*>& parts) {
    parts.push_back(CreateObject("root"));
    // Gives the parent of parts 1 to 7 in turn. The longest line is 0, 1, 3, 5, 6, so a move near
    // the root has to reach four levels down.
    for (int parentOf : {0, 0, 1, 1, 3, 5, 2}) parts.push_back(CreateObject("part", parts[parentOf]));
  };
  std::vector<Object*> sparse, whole;
  grow(sparse);
  grow(whole);
  // Works only from local values, up to the root and back down, so it can't repeat a mistake in
  // the engine's world placements. It calls itself, hence std::function.
  std::function<glm::mat4(const Object*)> composed = [&](const Object* o) {
    glm::mat4 above = o->parent() ? composed(o->parent()) : glm::mat4(1.f);
    return glm::scale(glm::translate(above, o->localPosition()) * glm::mat4_cast(o->localRotation()),
                      o->localScale());
  };
  auto near = [](const glm::mat4& a, const glm::mat4& b) {
    // Starting at 1 keeps the tolerance at 1e-4 for small matrices; above that it grows with the
    // largest entry, so an entry of 50 allows 0.005.
    float most = 1, gap = 0;
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) {
        most = std::max(most, std::abs(b[c][r]));
        gap = std::max(gap, std::abs(a[c][r] - b[c][r]));
      }
    return gap <= 1e-4f * most;
  };
  uint32_t seed = 7;
  auto next = [&](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    // The fixed seed gives the same steps in each run. The lowest bits of such a generator repeat
    // after a few draws, so they are shifted out.
    return (seed >> 8) % n;
  };
  for (int step = 0; step < 400; ++step) {
    // Everything random is drawn here, before the loop over the two trees, so that both get the
    // very same change.
    size_t at = next(sparse.size()), to = next(sparse.size());
    float f = static_cast<float>(next(1000)) / 100.f;
    uint32_t kind = next(5);
    for (auto* parts : {&sparse, &whole}) {
      Object* o = (*parts)[at];
      Object* other = (*parts)[to];
      switch (kind) {
        case 0:
          o->setLocalPosition({f, -f, 1});
          break;
        case 1:
          o->setLocalEulerAngles({f * 9, 30, f * 20});
          break;
        case 2:
          o->setLocalScale({1, f + 0.5f, 2});
          break;
        case 3:
          // An object can't go under itself or one of its own descendants, as that would close a
          // loop. The drawn number also decides whether the world placement is kept: 5.01 keeps
          // it, 5 doesn't.
          if (other != o && !other->isChildOf(o)) o->setParent(other, f > 5);
          break;
        default:
          break;
      }
    }
    // Reads the whole tree in each step, while the sparse one is read at one object and only when
    // kind is 4, so moves pile up there unread.
    for (Object* o : whole) o->localToWorld();
    if (kind == 4) {
      // Exact equality, since both trees had the same changes and how often one was read must make
      // no difference. The placement composed afresh may round differently, so it only has to be
      // near.
      EXPECT_EQ(sparse[at]->localToWorld(), whole[at]->localToWorld()) << "step " << step;
      EXPECT_EQ(sparse[at]->position(), whole[at]->position()) << "step " << step;
      EXPECT_TRUE(near(sparse[at]->localToWorld(), composed(sparse[at]))) << "step " << step;
    }
  }
  // Reaches the objects that the random reads passed over or that moved after their last read.
  for (size_t i = 0; i < sparse.size(); ++i) EXPECT_EQ(sparse[i]->localToWorld(), whole[i]->localToWorld());
}

}  // namespace
