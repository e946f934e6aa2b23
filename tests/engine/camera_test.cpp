/*
 * Checks how a Camera converts between world, screen, viewport and rays, which camera counts as
 * the main one, and in what order cameras render within a frame. Rendering and touch steps are
 * written to the one journal of the kit; take() hands over what has gathered and empties it, so
 * each comparison sees only the notes since the last take. The last test compares rays after a
 * change of view with those of a second camera given the same matrices.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input.h"
#include "touch_kit.h"

using namespace eng;
using kit::take;
using V = std::vector<std::string>;

namespace {

// The conversions go through float matrices and their inverses, so the results are compared within
// a thousandth of a pixel or unit rather than exactly.
void expectNear(glm::vec3 a, glm::vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST(Camera, WorldToScreenAndBackOnAnOrthographicAndAPerspectiveCamera) {
  auto d = kit::emptyScene();
  kit::start(d);                       // 800 x 500
  // The size of 5 is half the visible height: 500 pixels over 10 units. So {2, 1, 5} lands 100
  // pixels right of and 50 above the centre {400, 250}.
  Camera* cam = kit::mainCamera(5.f);  // at z = -10: 50 pixels a unit
  struct Case {
    bool ortho;
    // The z of a screen point is the depth in front of the camera in world units: world z 5 seen
    // from -10 gives 15. The way back to the world needs it.
    glm::vec3 world, screen;
  };
  std::vector<Case> cases = {
      {true, {0, 0, 0}, {400, 250, 10}},     {true, {2, 1, 5}, {500, 300, 15}},
      {true, {-8, -5, 0}, {0, 0, 10}},       {false, {0, 0, 0}, {400, 250, 10}},
      {false, {16, 10, 0}, {800, 500, 10}},  // 90 degrees: the view's corner at depth 10
      {false, {16, 10, 10}, {600, 375, 20}},
  };
  // Has no effect on the orthographic cases. At 90 degrees half the view's height equals the
  // depth: at depth 20 that is 20 units over 250 pixels, or 12.5 pixels a unit, so {16, 10, 10}
  // lands at 400 + 200, 250 + 125.
  cam->fieldOfView = 90.f;
  for (const Case& c : cases) {
    cam->orthographic = c.ortho;
    std::string what = (c.ortho ? "ortho " : "perspective ") + std::to_string(c.world.x);
    expectNear(cam->worldToScreenPoint(c.world), c.screen, what);
    expectNear(cam->screenToWorldPoint(c.screen), c.world, what);
    expectNear(cam->worldToViewportPoint(c.world), {c.screen.x / 800, c.screen.y / 500, c.screen.z}, what);
    expectNear(cam->viewportToWorldPoint(cam->screenToViewportPoint(c.screen)), c.world, what);
  }
}

TEST(Camera, ATurnedCameraConvertsThroughItsOwnPlacement) {
  auto d = kit::emptyScene();
  kit::start(d);
  Camera* cam = kit::mainCamera(5.f);
  cam->gameObject().setLocalPosition({-10, 0, 0});
  cam->gameObject().setEulerAngles({0, 90, 0});  // looks along +x; its right is -z
  expectNear(cam->worldToScreenPoint({0, 0, 0}), {400, 250, 10}, "centre");
  // Two units along -z are two units to the camera's right, hence 400 + 100.
  expectNear(cam->worldToScreenPoint({0, 1, -2}), {500, 300, 10}, "up and right");
  // The same pixel as the point just converted, so the ray has to pass through {0, 1, -2}. On an
  // orthographic camera it runs parallel to the view direction wherever the pixel is.
  Ray r = cam->screenPointToRay({500, 300});
  expectNear(r.direction, {1, 0, 0}, "ray direction");
  expectNear(r.origin, {-10 + cam->nearClip, 1, -2}, "ray origin on the near plane");
}

TEST(Camera, TheMainCameraIsTheFirstEnabledOneOnAnActiveObjectTaggedMainCamera) {
  auto d = kit::emptyScene();
  kit::start(d);
  EXPECT_EQ(Camera::main(), nullptr);
  // Made before the others, so it would be found first if the tag did not count.
  CreateObject("untagged")->AddComponent<Camera>();
  Camera* off = kit::mainCamera();
  Camera* hidden = kit::mainCamera();
  Camera* second = kit::mainCamera();
  off->setEnabled(false);
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  // It was made before the second one, so it takes over again: the order of creation decides, not
  // the order of enabling.
  off->setEnabled(true);
  EXPECT_EQ(Camera::main(), off);
}

TEST(Camera, AspectIsTheScreensWidthOverHeight) {
  auto d = kit::emptyScene();
  kit::start(d);
  Camera* cam = kit::mainCamera();
  struct Case {
    int w, h;
    float aspect;
  };
  for (Case c : std::vector<Case>{
           {800, 500, 1.6f}, {1920, 1080, 1920.f / 1080.f}, {1024, 768, 4.f / 3.f}, {1550, 1000, 1.55f}}) {
    // The camera itself is not touched; its aspect has to follow the new screen size by itself.
    d.setScreen(c.w, c.h);
    EXPECT_EQ(cam->aspect(), c.aspect) << c.w << "x" << c.h;
    EXPECT_EQ(cam->pixelWidth(), c.w);
  }
}

// Writes down its camera's rendering steps, and what the renderer would see.
struct Steps : Component, CameraListener {
  ENG_COMPONENT(Steps)
 public:
  void OnPreCull(Camera&) override { kit::journal().push_back(name() + ":cull"); }
  void OnPreRender(Camera&) override {
    kit::journal().push_back(name() + ":render");
    // Lets the painter below show that it runs after this step and before OnPostRender.
    Camera::setInvertCulling(true);
  }
  void OnPostRender(Camera&) override {
    kit::journal().push_back(name() + ":after");
    // The flag belongs to the Camera class, not to one camera, so left on it would outlast this
    // camera's rendering.
    Camera::setInvertCulling(false);
  }
};

TEST(Camera, EachEnabledCameraRendersInDepthOrderWithItsObjectsStepsAroundThePainting) {
  auto d = kit::emptyScene();
  kit::start(d);
  auto camera = [](const char* name, float depth) {
    Object* o = CreateObject(name);
    o->AddComponent<Camera>()->depth = depth;
    o->AddComponent<Steps>();
    return o;
  };
  // Made before "back" but with the greater depth, so the expected order can come only from depth.
  // The disabled camera has the lowest depth and would lead the journal if it were rendered.
  camera("front", 1);
  camera("back", 0);
  camera("off", -1)->GetComponent<Camera>()->setEnabled(false);
  d.engine().need<CameraModule>().addPainter([](Camera& c) {
    kit::journal().push_back(c.name() + ":paint" + (Camera::invertCulling() ? " inverted" : ""));
  });
  d.frame();
  EXPECT_EQ(take(), (V{"back:cull", "back:render", "back:paint inverted", "back:after", "front:cull",
                       "front:render", "front:paint inverted", "front:after"}));
  EXPECT_FALSE(Camera::invertCulling());
}

TEST(Camera, ItsRenderingStepsFollowTheListenersAddedAndDestroyedOnItsObject) {
  auto d = kit::emptyScene();
  kit::start(d);
  Object* o = CreateObject("cam");
  o->AddComponent<Camera>();
  d.frame();
  EXPECT_EQ(take(), V{});
  Steps* first = o->AddComponent<Steps>();
  d.frame();
  EXPECT_EQ(take(), (V{"cam:cull", "cam:render", "cam:after"}));
  // Two listeners on one object both get each step, and a step reaches both before the next one
  // begins.
  o->AddComponent<Steps>();
  d.frame();
  EXPECT_EQ(take(), (V{"cam:cull", "cam:cull", "cam:render", "cam:render", "cam:after", "cam:after"}));
  Destroy(first);
  d.frame();
  EXPECT_EQ(take(), (V{"cam:cull", "cam:render", "cam:after"}));
  // Added after a removal, to show that the listeners are still followed once one has gone.
  o->AddComponent<Steps>();
  d.frame();
  EXPECT_EQ(take(), (V{"cam:cull", "cam:cull", "cam:render", "cam:render", "cam:after", "cam:after"}));
}

// The mirrored view: the projection flipped left-right before each culling.
struct Mirror : Component, CameraListener {
  ENG_COMPONENT(Mirror)
 public:
  void OnPreCull(Camera& c) override {
    c.resetWorldToCameraMatrix();
    // Starts again from the plain projection each frame; otherwise the flip would be applied to
    // the already flipped matrix and every second frame would show the view unmirrored.
    c.resetProjectionMatrix();
    // The scale stands on the right, so it flips x in the camera's space before the projection is
    // applied.
    c.setProjectionMatrix(c.projectionMatrix() * glm::scale(glm::mat4(1.f), glm::vec3(-1, 1, 1)));
  }
};

TEST(Camera, InTheMirroredViewATouchAtTheLeftHitsThePartDrawnAtTheLeft) {
  auto d = kit::emptyScene();
  kit::start(d);
  Camera* cam = kit::mainCamera();
  cam->gameObject().AddComponent<Mirror>();
  kit::part("left part", {-3, 0, 0});
  kit::part("right part", {3, 0, 0});
  d.frame();  // the first rendering mirrors the projection
  take();
  // Unmirrored, x = 3 would be at 400 + 150 = 550; the flip puts it at 400 - 150 = 250, where the
  // press below lands.
  EXPECT_NEAR(cam->worldToScreenPoint({3, 0, 0}).x, 250.f, 1e-3);  // drawn at the left
  d.press({250, 250});
  d.frame();
  d.release();
  d.frame();
  EXPECT_EQ(take(), (V{"right part:enter", "right part:down", "right part:over", "right part:up",
                       "right part:button", "right part:exit"}));
}

}  // namespace

// A touch held on a still view reuses the view's inverse; after every change
// to the view the ray is the one worked out afresh from the same matrices.
TEST(Camera, AHeldTouchsRayFollowsEveryChangeOfTheView) {
  struct Case {
    const char* what;
    // Gets the driver too, for the case that resizes the screen rather than touching the camera.
    std::function<void(Camera&, TestDriver&)> change;
  };
  std::vector<Case> cases = {
      {"moved",
       [](Camera& c, TestDriver&) {
         c.gameObject().setLocalPosition({1, 2, -8});
       }},
      {"turned",
       [](Camera& c, TestDriver&) {
         c.gameObject().setLocalEulerAngles({10, 20, 0});
       }},
      {"its parent moved",
       [](Camera& c, TestDriver&) {
         Object* rig = CreateObject("rig");
         c.gameObject().setParent(rig);
         // Moved only after the camera hangs on it, so the view changes through the parent alone.
         rig->setLocalPosition({3, 0, 0});
       }},
      {"zoomed", [](Camera& c, TestDriver&) { c.orthographicSize = 2.f; }},
      {"made perspective", [](Camera& c, TestDriver&) { c.orthographic = false; }},
      {"its field of view widened",
       [](Camera& c, TestDriver&) {
         // The field of view counts only in perspective; on an orthographic camera the next line
         // would change nothing.
         c.orthographic = false;
         c.fieldOfView = 90.f;
       }},
      {"its near plane moved", [](Camera& c, TestDriver&) { c.nearClip = 2.f; }},
      {"the screen resized", [](Camera&, TestDriver& d) { d.setScreen(500, 800); }},
      {"a projection set",
       [](Camera& c, TestDriver&) { c.setProjectionMatrix(glm::ortho(-2.f, 2.f, -1.f, 1.f, 0.1f, 50.f)); }},
      {"a view set",
       [](Camera& c, TestDriver&) {
         c.setWorldToCameraMatrix(glm::translate(glm::mat4(1.f), glm::vec3(1, 1, -5)));
       }},
  };
  for (const Case& k : cases) {
    auto d = kit::emptyScene();
    kit::start(d);
    Camera* cam = kit::mainCamera(5.f);
    glm::vec2 at{600, 100};
    Ray before = cam->screenPointToRay(at);
    // Asks again at the same spot with nothing changed, so that the reuse has happened before the
    // change comes.
    cam->screenPointToRay(at);
    k.change(*cam, d);
    Ray now = cam->screenPointToRay(at);
    // A camera that has answered no ray yet, so it has nothing kept from before; it takes both
    // matrices as they stand after the change.
    Camera* fresh = CreateObject("fresh")->AddComponent<Camera>();
    fresh->setProjectionMatrix(cam->projectionMatrix());
    fresh->setWorldToCameraMatrix(cam->worldToCameraMatrix());
    Ray expected = fresh->screenPointToRay(at);
    // Compared exactly: the same matrices have to give the same floats, and a tolerance could hide
    // a slightly outdated inverse.
    EXPECT_EQ(now.origin, expected.origin) << k.what;
    EXPECT_EQ(now.direction, expected.direction) << k.what;
    // Guards the case itself: a change that left the ray alone would pass the checks above even
    // with an outdated inverse.
    EXPECT_FALSE(now.origin == before.origin && now.direction == before.direction)
        << k.what << " changed nothing";
  }
}
