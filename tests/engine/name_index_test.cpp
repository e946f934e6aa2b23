#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/driver.h"

using namespace eng;

namespace {

// Two racks, each with a "bolt"; the second rack's bolt is made first, so
// the order of making and the order of the scene differ.
struct Finding : ::testing::Test {
  TestDriver d{[](Engine& e) {
    e.registerScene(0, "s", [] {
      Object* first = CreateObject("first rack");
      Object* second = CreateObject("second rack");
      CreateObject("bolt", second)->setTag("second");
      CreateObject("spacer", first);
      CreateObject("bolt", CreateObject("holder", first))->setTag("first");
    });
  }};
  Object* racks[2] = {};
  void SetUp() override {
    d.load(0);
    racks[0] = d.find("first rack");
    racks[1] = d.find("second rack");
  }
  std::string found(std::string_view name = "bolt") {
    Object* o = Find(name);
    return o ? o->tag() : "none";
  }
  Object& rack(std::string_view n) { return *racks[n == "first rack" ? 0 : 1]; }
  Object& boltOf(const char* r) {
    Object& o = rack(r);
    return o.findChild("bolt") ? *o.findChild("bolt") : *o.findChild("holder")->findChild("bolt");
  }
};

TEST_F(Finding, TakesTheFirstActiveObjectInSceneOrderDepthFirst) {
  EXPECT_EQ(found(), "first");
  boltOf("first rack").SetActive(false);
  EXPECT_EQ(found(), "second");
  boltOf("first rack").SetActive(true);
  rack("first rack").findChild("holder")->SetActive(false);  // an inactive parent hides it too
  EXPECT_EQ(found(), "second");
  rack("second rack").SetActive(false);
  EXPECT_EQ(found(), "none");
  EXPECT_EQ(Find("no such part"), nullptr);
}

TEST_F(Finding, SeesRenamesReparentingAndReorderingAtOnce) {
  Object& first = boltOf("first rack");
  first.setName("pin");
  EXPECT_EQ(found(), "second");
  EXPECT_EQ(found("pin"), "first");
  first.setName("bolt");
  first.setParent(&rack("second rack"));  // now after the second rack's own bolt
  EXPECT_EQ(found(), "second");
  rack("second rack").setSiblingIndex(0);  // still the second rack's bolt comes first in it
  first.setSiblingIndex(0);
  EXPECT_EQ(found(), "first");
  first.setParent(nullptr);  // a root of its own, last of the scene
  EXPECT_EQ(found(), "second");
}

TEST_F(Finding, AMarkedObjectIsFoundUntilTheFrameEndsAndSurvivorsComeAfterTheScene) {
  Object* keeper = CreateObject("bolt");
  keeper->setTag("survivor");
  DontDestroyOnLoad(keeper);
  rack("second rack").SetActive(false);
  Destroy(&boltOf("first rack"));
  EXPECT_EQ(found(), "first");
  d.frame();
  EXPECT_EQ(found(), "survivor");
  rack("second rack").SetActive(true);
  EXPECT_EQ(found(), "second");
}

// Tags are found as names are, and all of a tag come in scene order; a
// retag, a deactivation or a removal shows at once.
TEST_F(Finding, ByTagAllInSceneOrderAndEveryChangeSeenAtOnce) {
  Object* spacer = rack("first rack").findChild("spacer");
  for (Object* o : {&boltOf("second rack"), &boltOf("first rack"), spacer}) o->setTag("part");
  Object* keeper = CreateObject("keeper");
  keeper->setTag("part");
  DontDestroyOnLoad(keeper);
  auto parts = [](std::string_view tag = "part") {
    std::string out;
    for (Object* o : FindAllWithTag(tag))
      out += o->name() + (o->parent() ? " in " + o->parent()->name() : "") + ", ";
    return out;
  };
  EXPECT_EQ(parts(), "spacer in first rack, bolt in holder, bolt in second rack, keeper, ");
  EXPECT_EQ(FindWithTag("part"), spacer);
  spacer->setTag("Untagged");
  EXPECT_EQ(parts(), "bolt in holder, bolt in second rack, keeper, ");
  EXPECT_EQ(parts("Untagged"), "first rack, spacer in first rack, holder in first rack, second rack, ");
  rack("first rack").findChild("holder")->SetActive(false);
  EXPECT_EQ(FindWithTag("part")->parent()->name(), "second rack");
  boltOf("second rack").setTag("bolt");
  EXPECT_EQ(parts(), "keeper, ");
  EXPECT_EQ(parts("bolt"), "bolt in second rack, ");
  Destroy(keeper);
  EXPECT_EQ(parts(), "keeper, ") << "until the frame ends";
  d.frame();
  EXPECT_EQ(parts(), "");
  EXPECT_EQ(FindWithTag("part"), nullptr);
  rack("first rack").findChild("holder")->SetActive(true);
  EXPECT_EQ(parts(), "bolt in holder, ");
}

// A template's copies, and whatever else is named as one, are found by the
// mark in their names as they are made, renamed, hidden and removed.
TEST_F(Finding, CopiesAreTheActiveObjectsNamedAsCopiesInSceneOrder) {
  d.engine().registerTemplate("Parts/pin", [] { return CreateObject("pin"); });
  Object* loose = Instantiate("Parts/pin");
  d.engine().instantiateUnder("Parts/pin", &rack("first rack"));
  auto copies = [] {
    std::string out;
    for (Object* o : E().activeCopies())
      out += o->name() + (o->parent() ? " in " + o->parent()->name() : "") + ", ";
    return out;
  };
  EXPECT_EQ(copies(), "pin(Clone) in first rack, pin(Clone), ");
  loose->setName("pin");
  EXPECT_EQ(copies(), "pin(Clone) in first rack, ");
  Object& bolt = boltOf("second rack");
  bolt.setName("bolt(Clone) 2");
  EXPECT_EQ(copies(), "pin(Clone) in first rack, bolt(Clone) 2 in second rack, ");
  rack("first rack").SetActive(false);
  EXPECT_EQ(copies(), "bolt(Clone) 2 in second rack, ");
  Destroy(&bolt);
  EXPECT_EQ(copies(), "bolt(Clone) 2 in second rack, ") << "until the frame ends";
  d.frame();
  EXPECT_EQ(copies(), "");
  rack("first rack").SetActive(true);
  EXPECT_EQ(copies(), "pin(Clone) in first rack, ");
}

// Names that leave the index and come back, by removal and by renaming, and
// many names that never come back: each finder still sees exactly the
// objects a walk of the scene sees.
TEST_F(Finding, NamesThatComeAndGoAreFoundAsAWalkFindsThem) {
  auto walked = [](std::string_view name) {
    std::vector<Object*> out;
    E().forEachObject([&](Object& o) {
      if (o.name() == name) out.push_back(&o);
    });
    return out;
  };
  auto sameAsWalk = [&](std::string_view name) {
    std::vector<Object*> indexed = E().objectsNamed(name), walk = walked(name);
    std::sort(indexed.begin(), indexed.end());
    std::sort(walk.begin(), walk.end());
    return indexed == walk;
  };
  d.engine().registerTemplate("Parts/rack", [] {
    Object* r = CreateObject("loose rack");
    for (int i = 0; i < 3; ++i) CreateObject("shim", r);
    CreateObject("bolt", r);
    return r;
  });
  for (int round = 0; round < 3; ++round) {
    Object* copy = Instantiate("Parts/rack");
    std::vector<Object*> once;
    for (int i = 0; i < 400; ++i) once.push_back(CreateObject("once " + std::to_string(round * 400 + i)));
    once[7]->setName("shim");
    EXPECT_EQ(E().objectsNamed("shim").size(), 4u);
    EXPECT_EQ(found(), "first");
    for (Object* o : once) Destroy(o);
    Destroy(copy);
    d.frame();
    for (std::string_view name : {"shim", "bolt", "once 5", "rack(Clone)", "spacer"})
      EXPECT_TRUE(sameAsWalk(name)) << name << " in round " << round;
    EXPECT_EQ(Find("shim"), nullptr);
    EXPECT_EQ(Find("once 5"), nullptr);
    EXPECT_EQ(found(), "first");
    boltOf("first rack").setName("pin");
    EXPECT_EQ(found(), "second");
    EXPECT_EQ(found("pin"), "first");
    boltOf("second rack").setName("pin");
    EXPECT_EQ(Find("bolt"), nullptr);
    EXPECT_EQ(E().objectsNamed("pin").size(), 2u);
    for (Object* r : racks)
      (r->findChild("pin") ? r->findChild("pin") : r->findChild("holder")->findChild("pin"))->setName("bolt");
    EXPECT_EQ(found(), "first");
  }
}

}  // namespace
