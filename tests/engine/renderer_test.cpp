/*
 * Checks what renderers report about themselves: world bounds, colours, materials, visibility and
 * draw order. Nothing is drawn; each scene test loads an empty scene, creates the objects it needs
 * and reads the values back at once, without running a frame. Bounds are compared through one
 * helper with a small tolerance, since rotations don't come out exact in floats.
 */
#include <gtest/gtest.h>

#include "engine/colors.h"
#include "engine/renderer.h"
#include "engine/text_mesh.h"
#include "stage.h"

using namespace eng;

namespace {

// Compares corners by distance, so an error along any axis counts; the text names the case that
// failed.
void expectBox(const Bounds& b, glm::vec3 min, glm::vec3 max, const char* what) {
  EXPECT_NEAR(glm::distance(b.min, min), 0.f, 1e-5f) << what;
  EXPECT_NEAR(glm::distance(b.max, max), 0.f, 1e-5f) << what;
}

TEST(SpriteRenderer, WorldBoundsFollowPositionRotationScaleFlipAndPivot) {
  struct Case {
    const char* what;
    glm::vec2 pivot;
    glm::vec3 position, euler, scale;
    bool flipX;
    glm::vec3 min, max;
  };
  // A picture 2 wide and 1 high.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, false, {-1, -0.5f, 0}, {1, 0.5f, 0}},
      {"moved and scaled", {0.5f, 0.5f}, {3, 0, 2}, {0, 0, 0}, {2, 1, 1}, false, {1, -0.5f, 2}, {5, 0.5f, 2}},
      {"turned a quarter",
       {0.5f, 0.5f},
       {0, 0, 0},
       {0, 0, 90},
       {1, 1, 1},
       false,
       {-0.5f, -1, 0},
       {0.5f, 1, 0}},
      {"pivot at the bottom, flipped about x",
       {0.5f, 0},
       {0, 0, 0},
       {180, 0, 0},
       {1, 1, 1},
       false,
       {-1, -1, 0},
       {1, 0, 0}},
      {"pivot at the left, mirrored",
       {0, 0.5f},
       {0, 0, 0},
       {0, 0, 0},
       {1, 1, 1},
       true,
       {-2, -0.5f, 0},
       {0, 0.5f, 0}},
  };
  TestDriver d(stage::emptyScene());
  d.load(0);
  // Two cases by numbers: a picture 2 wide, scaled by 2 about x = 3, reaches from 1 to 5. With the
  // pivot at the left it covers 0 to 2, and mirroring turns it about the pivot, not the middle,
  // giving -2 to 0.
  for (const Case& c : cases) {
    Object* o = CreateObject("figure");
    auto sprite = makeSolidSprite("block", {2, 1}, colors::white);
    sprite->pivot = c.pivot;
    auto* r = o->AddComponent<SpriteRenderer>(sprite);
    // The transform is set after the renderer was added, so the bounds must follow the object's
    // present placement, not the one at creation.
    o->setPosition(c.position);
    o->setEulerAngles(c.euler);
    o->setLocalScale(c.scale);
    r->setFlipX(c.flipX);
    expectBox(r->bounds(), c.min, c.max, c.what);
  }
}

TEST(SpriteRenderer, ColourKeepsUnclampedFloatsAndHidingKeepsTheObjectFindable) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  // Made without a sprite: colour and visibility don't depend on having a picture.
  auto* r = CreateObject("MetakR1")->AddComponent<SpriteRenderer>();
  r->setColor({100, 100, 100, 1});
  EXPECT_EQ(r->color(), Color(100, 100, 100, 1));
  r->setEnabled(false);
  EXPECT_FALSE(r->visible());
  // Disabling the renderer leaves the object itself active, so it can still be found by name.
  EXPECT_EQ(Find("MetakR1"), &r->gameObject());
}

TEST(Bounds, TouchingBoxesIntersectAndSeparateOnesDoNot) {
  // A flat box: its depth runs from 0 to 0, so another box must include depth 0 to meet it.
  Bounds a{{0, 0, 0}, {1, 1, 0}};
  // The boxes share just the edge at x = 1, which counts as meeting.
  EXPECT_TRUE(a.intersects({{1, 0.5f, 0}, {2, 2, 0}}));
  EXPECT_FALSE(a.intersects({{1.01f, 0, 0}, {2, 1, 0}}));
  EXPECT_FALSE(a.intersects({{0, 0, 1}, {1, 1, 1}}));  // another depth
}

TEST(MeshRenderer, EachRendererChangesOnlyItsOwnMaterialCopy) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  auto skin = std::make_shared<const Material>("skin", colors::white);
  auto* first = CreateObject("part1")->AddComponent<MeshRenderer>();
  auto* second = CreateObject("part2")->AddComponent<MeshRenderer>();
  // The same material fills both slots, so a change to slot 0 must reach neither slot 1 nor the
  // other renderer.
  first->setMaterials({skin, skin});
  second->setMaterials({skin});
  auto camo = std::make_shared<Texture>();
  // Asking for a slot's material gives a copy belonging to this renderer, which may be changed;
  // the shared one is const and stays as it was.
  first->material(0)->mainTexture = camo;
  first->material(0)->color = colors::red;
  first->material(1)->setTextureOffset("_DetailTex", {0.5f, 0});

  EXPECT_EQ(skin->mainTexture, nullptr);
  EXPECT_EQ(skin->color, colors::white);
  EXPECT_EQ(second->material()->mainTexture, nullptr);
  EXPECT_EQ(second->material()->color, colors::white);
  EXPECT_EQ(first->material(1)->color, colors::white);
  EXPECT_EQ(first->material(1)->textureOffset("_DetailTex"), glm::vec2(0.5f, 0));
  // Offsets are kept by texture name: moving "_DetailTex" leaves the main texture's offset at
  // zero.
  EXPECT_EQ(first->material(1)->mainTextureOffset(), glm::vec2(0));
  // The renderer has slots 0 and 1, so slot 2 gives null and logs the one error counted below.
  EXPECT_EQ(first->material(2), nullptr);
  EXPECT_EQ(d.errors(), 1u);
}

TEST(MeshRenderer, BoundsAreItsSizeThroughTheTransform) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  Object* o = CreateObject("plane");
  auto* r = o->AddComponent<MeshRenderer>(glm::vec3(10, 4, 0));
  o->setPosition({1, 0, 5});
  o->setEulerAngles({0, 0, 90});
  // Turned a quarter, the 10 by 4 size becomes 4 wide and 10 high: x is 1 ± 2 and y is 0 ± 5,
  // while the depth stays 5.
  expectBox(r->bounds(), {-1, -5, 5}, {3, 5, 5}, "plane");
}

TEST(TextMesh, KeepsTextColourAndSize) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  auto* t = CreateObject("block")->AddComponent<TextMesh>("12");
  t->setColor(colors::black);
  t->setSize(0.5f);
  EXPECT_EQ(t->text(), "12");
  EXPECT_EQ(t->kind(), PartKind::Text);
  // At size 0.5 the two characters make a box 0.5 wide and 0.5 high about the object, so one
  // character is 0.25 wide.
  expectBox(t->bounds(), {-0.25f, -0.25f, 0}, {0.25f, 0.25f, 0}, "two characters");
}

TEST(Renderers, DrawOrderIsSortingOrderThenFartherFirstAndSkipsHiddenOnes) {
  TestDriver d(stage::emptyScene());
  d.load(0);
  auto make = [](const char* name, int order, float z) {
    Object* o = CreateObject(name);
    o->setPosition({0, 0, z});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->setSortingOrder(order);
    return r;
  };
  // Made in another order than expected back, so the order of creation can't pass for the draw
  // order.
  make("dot", 0, 2);
  make("cannon", 0, 0);
  make("ball", 0, 1);
  // The higher sorting order draws it last, whatever its depth.
  make("label", 5, -3);
  // At depth 9 it would come first if disabled renderers weren't left out.
  make("hidden", 0, 9)->setEnabled(false);
  std::vector<std::string> names;
  for (Renderer* r : renderersInDrawOrder()) names.push_back(r->name());
  EXPECT_EQ(names, (std::vector<std::string>{"dot", "ball", "cannon", "label"}));
}

}  // namespace
