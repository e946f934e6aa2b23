/*
 * Drives the gun view through simulated frames, clicks and touches, and checks what its small
 * helpers leave behind in the scene, the camera and the log. The Zoom cases build their own
 * kit::Stage because the screen size has to change per case; the others use the GunView fixture. A
 * test opens the view first, changes something, and steps frames before looking, since the helpers
 * act while frames run. Several helpers are steered by static state such as mirror::mirorBool,
 * which is shared by whatever runs in the process.
 */
#include <gtest/gtest.h>

#include "content/weapons/stand_in.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/material.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "gun_view_kit.h"
#include "shell/btn_zoom.h"
#include "shell/hints.h"
#include "shell/mirror.h"
#include "shell/view_utilities.h"

using namespace eng;

namespace {

using kit::GunView;

// The aspects are 1920/1080 = 1.78 and 1440/1080 = 1.33, one on each side of the 1.55 limit, so
// each uses its own set of camera sizes. The third press closes the cycle.
TEST(Zoom, ThreePressesStepTheCameraAndPlaceTheParticlesEachTime) {
  struct Case {
    int width, height;
    std::array<float, 3> sizes;
    float firstSparkSize;  // the particles placed for the first step
  };
  for (const Case& c : {Case{1920, 1080, {4, 2, 5}, 1.1f}, Case{1440, 1080, {3, 1.6f, 4.2f}, 0.5f}}) {
    kit::Stage t;
    t.start();
    t.d.setScreen(c.width, c.height);
    t.view().oruzja[0] = content::weapons::kStandInPath;
    t.showBound(0);
    Object& group = *t.view().efekti3;
    std::vector<float> sizes;
    for (int press = 0; press < 3; ++press) {
      // Moved off centre only before the last press, so the check for (0, 0, -3) below proves that
      // the third step puts the holder back.
      if (press == 2) t.holder().setPosition({1, 1, -3});
      t.d.clickUI("btn_zoom");
      sizes.push_back(Camera::main()->orthographicSize);
      if (press == 0) {
        EXPECT_FLOAT_EQ(group.GetComponent<ParticleSystem>()->startSize(), c.firstSparkSize);
      }
    }
    // An exact comparison of floats: the sizes have to be set from constants, not reached by
    // adding or scaling.
    EXPECT_EQ(sizes, std::vector<float>(c.sizes.begin(), c.sizes.end())) << c.width;
    EXPECT_EQ(btn_Zoom::zoom_ratio, 0);
    EXPECT_EQ(t.holder().position(), glm::vec3(0, 0, -3));
    EXPECT_EQ(t.d.errors(), 0u);
  }
}

// 1550/1000 is exactly 1.55 and takes the wide values 5 and 1; 1549/1000 = 1.549 already takes the
// narrow 4.2 and 0.75. The limit itself belongs to the wide side.
TEST(Zoom, AnAspectOfExactly1_55IsWide) {
  struct Case {
    int width, height;
    float cameraSize, particleScale;
  };
  for (const Case& c : {Case{1550, 1000, 5, 1}, Case{1549, 1000, 4.2f, 0.75f}}) {
    kit::Stage t;
    t.start();
    t.d.setScreen(c.width, c.height);
    std::vector<bool> flags(20, false);
    flags[12] = true;  // the first ambience effect, made at the show
    // Has to be stored before showBound, because the effect is created from these flags during the
    // show.
    StoredArrays::writeBools("checkKontrole", flags);
    t.showBound(0);
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, c.cameraSize) << c.width;
    auto* effect = t.view().Particle_Media_Effect[0]->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(effect->startSize(), c.particleScale) << c.width;
  }
}

// Writes down the touches it gets.
struct Touched : Component {
  ENG_COMPONENT(Touched)
 public:
  int downs = 0;
  void OnTouchDown() { ++downs; }
  // Ties the message name to the method, so a touch sent by name reaches this component.
  static OpTable MakeOps() { return {{"OnTouchDown", &Touched::OnTouchDown}}; }
};

TEST_F(GunView, TheMirroredViewFlipsThePictureAndTheTouchesButCullsOnlyItsOwnRendering) {
  showBound(0);
  Object* part = CreateObject("part");
  // Off centre in x, so that the mirrored and the plain screen points lie far apart and a press
  // can hit only one of them.
  part->setPosition({3, 1, 0});
  part->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(1));
  auto* touched = part->AddComponent<Touched>();
  glm::vec2 drawn = Camera::main()->worldToScreenPoint(part->position());
  // Filled from inside the camera's rendering. Mirroring x reverses the winding of triangles, so
  // culling has to be inverted there, yet be normal again once the frame is over.
  std::vector<bool> cullingWhileDrawing;
  d.engine().need<CameraModule>().addPainter(
      [&](Camera&) { cullingWhileDrawing.push_back(Camera::invertCulling()); });

  mirror::mirorBool = true;
  d.frame();
  EXPECT_LT(Camera::main()->projectionMatrix()[0][0], 0);
  EXPECT_FALSE(Camera::invertCulling());
  EXPECT_TRUE(cullingWhileDrawing.back());
  glm::vec2 mirrored = Camera::main()->worldToScreenPoint(part->position());
  EXPECT_NEAR(mirrored.x, 1920 - drawn.x, 1e-2);
  d.press(mirrored);  // where the part is drawn now
  d.frame();
  d.release();
  d.frame();
  EXPECT_EQ(touched->downs, 1);
  d.press(drawn);  // where it was
  d.frame();
  d.release();
  d.frame();
  EXPECT_EQ(touched->downs, 1);

  // The flag is static, so clearing it also keeps the mirror from leaking into later tests.
  mirror::mirorBool = false;
  d.frame();
  EXPECT_GT(Camera::main()->projectionMatrix()[0][0], 0);
  EXPECT_FALSE(cullingWhileDrawing.back());
}

TEST_F(GunView, RenderOrderScrollAndSpin) {
  Object* o = CreateObject("deco");
  auto* mesh = o->AddComponent<MeshRenderer>(glm::vec3(1));
  mesh->setMaterial(Material("m"));
  // Neither 0 nor 7, so both the reset on the first frame and the later assignment show up as
  // changes.
  mesh->setSortingOrder(9);
  o->AddComponent<RenderOrder>(7);
  auto* scroll = o->AddComponent<ScrollUV>();
  scroll->uvAnimationRate = {0.5f, 0.25f};
  Object* fan = CreateObject("fan");
  fan->AddComponent<_rotate>();
  const double made = Time::time();
  d.frame();
  EXPECT_EQ(mesh->sortingOrder(), 0);
  d.frame();  // 0.017 s later
  EXPECT_EQ(mesh->sortingOrder(), 0);
  d.frame();  // 0.033 s later
  EXPECT_EQ(mesh->sortingOrder(), 7);
  d.seconds(0.9);
  // About 0.95 s, which gives an offset near (0.475, 0.24) and a yaw near 57 degrees. The values
  // stay below a full turn or tile, so wrapping can't disturb the comparison.
  float elapsed = static_cast<float>(Time::time() - made);
  glm::vec2 offset = mesh->material()->textureOffset("_MainTex");
  EXPECT_NEAR(offset.x, 0.5f * elapsed, 1e-4);
  EXPECT_NEAR(offset.y, 0.25f * elapsed, 1e-4);
  EXPECT_NEAR(fan->eulerAngles().y, 60 * elapsed, 1e-2);
}

TEST_F(GunView, TheLightTurnsToItsYawWhenTheViewOpens) {
  show(0);
  d.frame();
  EXPECT_NEAR(d.require("SvetloRev").eulerAngles().y, 335, 1e-3);
  view().btn_menu_back();
  d.frame();
  // Set while the view is closed: the yaw is chosen at the next opening, 290 with the flag and 335
  // without.
  root("InitMain")->findChild("LightRig")->RequireComponent<okreniSvetlo>().darker = true;
  show(0);
  d.frame();
  EXPECT_NEAR(d.require("SvetloRev").eulerAngles().y, 290, 1e-3);
}

TEST_F(GunView, HintsPlayAndLeaveOnTheirOwn) {
  Object* shake = Instantiate("ShakePhone");
  Object* hand = Instantiate("HelpMe");
  Object* quick = Instantiate("HelpMeS");
  auto* anim = shake->GetComponent<Animator>();
  // Refs become empty when their object is destroyed, which a raw pointer could not tell.
  Ref<Object> shakeRef = shake, handRef = hand, quickRef = quick;
  d.seconds(0.85);
  EXPECT_NE(anim->currentState(), "ShakePhAnim");
  d.seconds(0.1);
  EXPECT_EQ(anim->currentState(), "ShakePhAnim");
  // 1.65 s since the start. The checks bracket each moment: the animation starts between 0.85 and
  // 0.95 s, the hand leaves between 1.65 and 1.85 s, the shake hint between 4.35 and 4.45 s.
  d.seconds(0.7);
  EXPECT_TRUE(quickRef.empty());
  EXPECT_FALSE(handRef.empty());
  d.seconds(0.2);
  EXPECT_TRUE(handRef.empty());
  d.seconds(2.5);
  EXPECT_FALSE(shakeRef.empty());
  d.seconds(0.1);
  EXPECT_TRUE(shakeRef.empty());
}

// The magazine: what the proxy sends it.
struct Magazine : Component {
  ENG_COMPONENT(Magazine)
 public:
  std::vector<std::string> got;
  void SarzerF() { got.emplace_back("SarzerF"); }
  void CallMouseUp() { got.emplace_back("CallMouseUp"); }
  static OpTable MakeOps() {
    return {{"SarzerF", &Magazine::SarzerF}, {"CallMouseUp", &Magazine::CallMouseUp}};
  }
};

TEST_F(GunView, AProxyColliderWorksTheMagazine) {
  view().oruzja[0] = content::weapons::kStandInPath;
  showBound(0);
  Object* proxy = CreateObject("release_button");
  proxy->setPosition({-5, -3, -4});
  proxy->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(0.5f));
  proxy->AddComponent<pozoviSarzer>();
  // The proxy finds its target by the object name "clip", so the recorder has to sit on that
  // object.
  auto* magazine = d.require("clip").AddComponent<Magazine>();
  d.pressOn("release_button");
  d.frame();
  d.move(d.screenPointOf("release_button") - glm::vec2(0, 200));  // a downward swipe off the proxy
  d.frame();
  // Let go away from the proxy, and CallMouseUp still arrives: the release belongs to the touch
  // that began there.
  d.release();
  d.frame();
  EXPECT_EQ(magazine->got, (std::vector<std::string>{"SarzerF", "CallMouseUp"}));
  Destroy(d.find("clip"));
  d.frame();
  d.pressOn("release_button");
  // The press alone is enough to send SarzerF; with its target gone the send ends in a log entry.
  d.frame();
  EXPECT_TRUE(d.logged("SendMessage SarzerF: no object 'clip'"));
}

TEST_F(GunView, TheSwipeLoggerNamesTheDirections) {
  auto* logger = CreateObject("swipes")->AddComponent<swipe_detection>();
  logger->minSwipeDistX = logger->minSwipeDistY = 50;
  d.drag({{500, 300}, {500, 500}}, 5);
  EXPECT_TRUE(d.logged("up swipe"));
  // Checked before the second drag, because that one logs two of these words.
  EXPECT_FALSE(d.logged("MoveRight") || d.logged("MoveLeft") || d.logged("down swipe"));
  // Moves -200 in x and -100 in y. Both exceed the minimum of 50, so one drag reports a direction
  // for each axis.
  d.drag({{500, 500}, {300, 400}}, 5);
  EXPECT_TRUE(d.logged("down swipe"));
  EXPECT_TRUE(d.logged("MoveLeft"));
}

TEST_F(GunView, ABackgroundSpriteCoversTheScreensWidth) {
  struct Case {
    glm::vec2 size;
    float scale;
  };
  // 17.777778 is 10 * 16/9, the visible width, and 1.15 a margin. A sprite 16 wide is scaled to
  // 20.44/16 = 1.278; one 40 wide would need only 0.511 but gets 1, so a sprite that already
  // covers the width is not shrunk. The earlier scale of 3 is replaced, not multiplied.
  for (const Case& c : {Case{{16, 9}, 17.777778f * 1.15f / 16}, Case{{40, 5}, 1}}) {
    Object* o = CreateObject("backdrop");
    o->setLocalScale({3, 3, 2});
    o->AddComponent<SpriteRenderer>(makeSolidSprite("b", c.size, Color(1)));
    o->AddComponent<_ResizeSprite>();
    d.frame();
    EXPECT_NEAR(o->localScale().x, c.scale, 1e-4) << c.size.x;
    EXPECT_NEAR(o->localScale().y, c.scale, 1e-4) << c.size.x;
  }
}

}  // namespace
