// The shotgun's action: the pump dragged along the barrel, button 2, jerks
// of the phone, and the lever's swipes.
#include <gtest/gtest.h>

#include "content/weapons/shotguns.h"
#include "mechanism/main/mguntrigger.h"
#include "shell/shake_rotate.h"
#include "tests/mechanism/shotgun_kit.h"

using namespace eng;

namespace {

// Works the shotgun's action by hand, by button 2, by jerks and by swipes, and checks that these
// ways lead to the same few static flags of gizmoShotgun. A back stroke throws out what is
// chambered and a forward stroke chambers the next shell, so most tests follow the counter and
// `OnceReloaded` through a sequence of strokes. The flags are shared by whatever weapon is shown,
// which is why one test sets leftovers of another weapon before showing its own. Stroke tests use
// the pump gun, swipe tests the lever gun.
struct Action : kit::ShotgunTest {
  // Three in the tube and none chambered: a test that wants to fire must pump first.
  void threeShells() { loadedPump(3); }
  // The pump dragged back to its rear limit and left there.
  void pumpBack() { fingerAlong("rel_button", {{-0.7f * pixelsPerUnit(), 0}}, 4); }
};

TEST_F(Action, PumpingAnEmptyGunSoundsAndTiltsButChambersNothing) {
  showShotgun("PumpShotgun");
  safetyOff();
  clearRecords();
  pump();
  EXPECT_EQ(sounds("Gun_Reload_Back"), 1);
  EXPECT_EQ(sounds("Gun_Reload_Fwd"), 1);
  EXPECT_FALSE(gizmoShotgun::OnceReloaded);
  pullTrigger();
  EXPECT_EQ(sounds("ShotgunShot"), 0);
  EXPECT_GE(sounds("Locked"), 1) << "the trigger still clicks";
}

TEST_F(Action, PumpingAfterAShotThrowsTheHullOutOnItsTimes) {
  threeShells();
  pump();
  pullTrigger();
  ASSERT_EQ(counter(), "2/5");
  // Particle counts are compared with these starting values rather than with zero.
  const long smoke = particles("SmokeC"), hulls = particles("Caure");
  clearRecords();
  // The pump pulled back until the rear-limit event; then frame by frame.
  glm::vec2 p = at("rel_button");
  d.press(p);
  d.frame();
  // Steps of 4 pixels, one a frame, and the loop ends in the very frame the rear-limit sound is
  // heard, so the frames counted below start at the event. The bound of 40 keeps a missing event
  // from hanging the test.
  for (int i = 0; i < 40 && sounds("Gun_Reload_Back") == 0; ++i) {
    p.x -= 4;
    d.move(p);
    d.frame();
  }
  ASSERT_EQ(sounds("Gun_Reload_Back"), 1);
  int frames = 0;
  while (particles("SmokeC") == smoke && frames < 10) {
    d.frame();
    ++frames;
  }
  EXPECT_EQ(frames, 4) << "18 smoke particles 0.06 s after the event (4 frames)";
  EXPECT_EQ(particles("SmokeC"), smoke + 18);
  EXPECT_EQ(particles("Caure"), hulls);
  d.frame();
  EXPECT_EQ(particles("Caure"), hulls + 1) << "the hull 0.01 s later";
  // With the 4 + 1 frames before, this is frame 41, about 0.68 s at 60 frames a second; four more
  // make 0.75 s, so the sound due at 0.72 s falls between the two checks.
  d.frames(36);
  EXPECT_EQ(sounds("Shell_Fall"), 0);
  d.frames(4);
  EXPECT_EQ(sounds("Shell_Fall"), 1) << "heard 0.72 s after the event";
  d.release();
  d.frame();
  EXPECT_EQ(counter(), "2/5") << "a hull takes no shell";
}

TEST_F(Action, PumpingALiveShellThrowsItOutAndTheLastLeavesTheGunEmpty) {
  threeShells();
  pump();
  ASSERT_TRUE(gizmoShotgun::OnceReloaded);
  const long thrown = particles("Meci");
  // The first pump only chambered a shell, with the count still 3; this back stroke throws it out
  // and leaves 2.
  pumpBack();
  EXPECT_EQ(counter(), "2/5");
  d.seconds(0.1);
  EXPECT_EQ(particles("Meci"), thrown + 1);
  d.seconds(0.4);
  EXPECT_EQ(sounds("Bull_Fall"), 0);
  d.seconds(0.15);
  EXPECT_EQ(sounds("Bull_Fall"), 1) << "0.6 s after the throw";
  // The offset is taken from where the handle now stands, so 0.8 units more than covers the 0.6
  // back to the front. Coming home chambers the next shell, which the first of the two pumps
  // throws out.
  fingerAlong("rel_button", {{0.8f * pixelsPerUnit(), 0}}, 4);
  pump();
  pump();
  EXPECT_EQ(counter(), "0/5");
  EXPECT_FALSE(gizmoShotgun::OnceReloaded) << "the last shell thrown out leaves the gun empty";
}

TEST_F(Action, APumpLeftAtTheRearStaysThereAndTheGunNeitherFiresNorLoads) {
  threeShells();
  openGate();
  pumpBack();
  d.seconds(1);
  // The finger went 0.7 units back, but the handle stops at its limit of 0.6.
  EXPECT_NEAR(localX("rel_button"), -0.6f, 1e-4) << "it stays where it was let go";
  EXPECT_FALSE(gizmoShotgun::desno);
  pullTrigger();
  EXPECT_EQ(sounds("ShotgunShot"), 0);
  dropShell();
  EXPECT_EQ(sounds("PatronOff"), 2) << "no shell goes in with the action open";
  // Nothing was chambered when the pump went back, so the stroke threw out no shell and the
  // refused one added none.
  EXPECT_EQ(counter(), "3/5");
  d.seconds(0.5);
  fingerAlong("rel_button", {{0.8f * pixelsPerUnit(), 0}}, 4);
  closeGate();
  pullTrigger();
  EXPECT_EQ(sounds("ShotgunShot"), 1) << "pushed home, it fires";
}

TEST_F(Action, ButtonTwoPullsThePumpBackOnItsPressAndHomeOnItsRelease) {
  threeShells();
  pressButton(2);
  EXPECT_EQ(plays("rel_part_back2"), 1);
  EXPECT_TRUE(gizmoShotgun::MaxLeftPos);
  EXPECT_TRUE(d.logged("Reload back"));
  releaseButton();
  EXPECT_EQ(plays("rel_part_fwd2"), 1);
  EXPECT_TRUE(gizmoShotgun::OnceReloaded && !gizmoShotgun::reloaded && !gizmoShotgun::MaxLeftPos);
  // Left at the rear by hand, the pump comes home on the button's press.
  d.seconds(0.5);
  // The release has just chambered a shell, and the pump is now left at the rear by hand, so the
  // next press finds the action already open.
  pumpBack();
  clearRecords();
  pressButton(2);
  EXPECT_EQ(plays("rel_part_fwd2"), 1);
  EXPECT_TRUE(d.logged("Reload Fwd  Move pos"));
  releaseButton();
  EXPECT_EQ(plays("rel_part_fwd2"), 1) << "nothing more on the release";
}

TEST_F(Action, JerksMakeBackAndForwardStrokesInTurnNeverTwoInThreeTenths) {
  threeShells();
  jerk();
  jerk();
  EXPECT_EQ(plays("rel_part_back2"), 1);
  EXPECT_EQ(plays("rel_part_fwd2"), 0);
  EXPECT_TRUE(d.logged("Shake event detected at time "));
  // The second jerk came too soon and was dropped, not kept for later: it takes this wait and a
  // new jerk to bring the pump forward.
  d.seconds(0.3);
  jerk();
  EXPECT_EQ(plays("rel_part_fwd2"), 1);
  d.seconds(0.35);
  jerk();
  EXPECT_EQ(plays("rel_part_back2"), 2);
  // Leaves a hint time to appear, so that finding none means something.
  d.seconds(1);
  EXPECT_EQ(d.find("ShakeShotgun(Clone)"), nullptr) << "a jerk's stroke shows no shake hint";
}

TEST_F(Action, TheShakeHintShowsAtMostTwiceAWeaponStart) {
  threeShells();
  int shown = 0;
  for (int i = 0; i < 4; ++i) {
    tapButton(2);
    d.seconds(0.4);
    if (Object* hint = d.find("ShakeShotgun(Clone)")) {
      ++shown;
      // Removed at once, so that a hint found in the next round must be a new one.
      Destroy(hint);
    }
    d.frame();
  }
  EXPECT_EQ(shown, 2);
}

TEST_F(Action, FourTubesOfShotsAskForOneInterstitialAtTheNextRelease) {
  threeShells();
  // One short of the 20 shots that make four tubes of five: the first pump asks nothing, the shot
  // brings the count to 20, and the next pump asks and sets it back to 0.
  shotguntrigger::P = 4 * 5 - 1;
  pump();
  EXPECT_EQ(interstitials(), 0);
  pullTrigger();
  pump();
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(shotguntrigger::P, 0);
  pump();
  EXPECT_EQ(interstitials(), 1);
}

// A slide left locked back by a weapon of the universal trigger does not
// send a lever gun's action to that slide's place.
TEST_F(Action, ASlideLockedBackByAnotherWeaponIsForgottenWhenTheActionIsMade) {
  // Set before the gun is shown, as statics left behind by an earlier weapon would be; making the
  // action has to clear them.
  mguntrigger::zadnjiMetak = true;
  mguntrigger::BoltPos = {-0.9f, 0, 0};
  showShotgun("LeverShotgun");
  EXPECT_FALSE(mguntrigger::zadnjiMetak);
  tapButton(2);
  EXPECT_EQ(plays("rel_part_back2"), 1) << "button 2 works the lever";
  EXPECT_EQ(plays("rel_part_fwd2"), 1);
}

// The lever's swipes by direction: right opens and left closes, swapped by
// `invert`; a steep swipe counts for nothing, nor any with `vertical`.
struct LeverSwipe {
  const char* name;
  bool invert, vertical;
  glm::vec2 open, close;
  bool opens;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const LeverSwipe& c, std::ostream* os) { *os << c.name; }

struct Lever : ::testing::TestWithParam<LeverSwipe>, kit::Shotgun {};

TEST_P(Lever, OpensAndClosesOnTheSwipesItsOptionsAllow) {
  const LeverSwipe& c = GetParam();
  showShotgun("LeverShotgun");
  // The options belong to this one component, so they can be set only once the gun has been shown.
  auto& lever = d.require("rel_button").RequireComponent<gizmoShotgun>();
  lever.invert = c.invert;
  lever.vertical = c.vertical;
  swipe("rel_button", c.open);
  d.seconds(0.3);
  EXPECT_EQ(!gizmoShotgun::desno, c.opens);
  EXPECT_EQ(lever.done, c.opens);
  swipe("rel_button", c.close);
  d.seconds(0.3);
  // Holds for the rows that never opened as well: there the second swipe must leave the lever
  // closed.
  EXPECT_TRUE(gizmoShotgun::desno);
  EXPECT_FALSE(lever.done);
}

// The steep row rises 120 pixels over 20, about 80 degrees from the horizontal, and so is refused
// although it leans to the right.
INSTANTIATE_TEST_SUITE_P(Swipes, Lever,
                         ::testing::Values(LeverSwipe{.name = "Plain",
                                                      .invert = false,
                                                      .vertical = false,
                                                      .open = {120, 0},
                                                      .close = {-120, 0},
                                                      .opens = true},
                                           LeverSwipe{.name = "Inverted",
                                                      .invert = true,
                                                      .vertical = false,
                                                      .open = {-120, 0},
                                                      .close = {120, 0},
                                                      .opens = true},
                                           LeverSwipe{.name = "Steep",
                                                      .invert = false,
                                                      .vertical = false,
                                                      .open = {20, 120},
                                                      .close = {-20, 120},
                                                      .opens = false},
                                           LeverSwipe{.name = "Vertical",
                                                      .invert = false,
                                                      .vertical = true,
                                                      .open = {120, 0},
                                                      .close = {-120, 0},
                                                      .opens = false}),
                         [](const auto& p) { return std::string(p.param.name); });

// A see-through tube hides its last shells by the count at each back stroke.
TEST_F(Action, ASeeThroughTubeHidesItsLastShellsAtABackStroke) {
  const content::weapons::ShotgunModel model{.name = "SeeThroughShotgun"};
  // The template is built later, when the gun is shown, so the lambda keeps its own copy of the
  // model.
  d.engine().registerTemplate("Weapons/Shotgun/SeeThroughShotgun", [model] {
    Object* root = content::weapons::buildShotgun(model);
    for (int k = 1; k <= 4; ++k) {
      Object* shell = CreateObject("MetakT" + std::to_string(k), root);
      shell->AddComponent<SpriteRenderer>(makeSolidSprite("shell", {0.3f, 0.1f}, {1, 0.5f, 0, 1}));
    }
    root->findChild("ActionRail")->findChild("rel_button")->RequireComponent<gizmoShotgun>().Transp = true;
    return root;
  });
  showShotgun("SeeThroughShotgun");
  openGate();
  loadShells(2);
  // One back stroke with two shells loaded hides MetakT1 and MetakT2 and leaves MetakT3 in sight.
  tapButton(2);
  EXPECT_FALSE(mech::spriteShown(d.find("MetakT1")));
  EXPECT_FALSE(mech::spriteShown(d.find("MetakT2")));
  EXPECT_TRUE(mech::spriteShown(d.find("MetakT3")));
}

}  // namespace
