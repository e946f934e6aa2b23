// The slide and bolt handle: dragged by a finger along the weapon, and
// worked by tool button 2.
#include <gtest/gtest.h>

#include "mechanism/main/gizmo.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/oroz_s.h"
#include "mechanism/main/swipe_horiz.h"
#include "shell/shake_rotate.h"
#include "weapon_kit.h"

using namespace eng;

namespace {

struct Handle : kit::WeaponTest {
  // Writes the lever's shared state directly, with no swipe and no sound to record. The three
  // flags together mean single shots.
  void offSafe() {
    swipeHoriz::locked = false;
    swipeHoriz::auto_ = true;
    swipeHoriz::fAutob = false;
  }
  void fireSingles(int n) {
    for (int i = 0; i < n; ++i) tapButton(1, 9);
  }
  // A finger on the slide moved through these offsets (in world units
  // along the weapon), `frames` frames in all, then lifted.
  void rack(std::vector<float> offsets, int frames = 40) {
    // Each offset is measured from where the handle stood at the press, not from the point before.
    // So {0, -0.55, 0.05} goes 0.55 back and ends 0.05 ahead of the start.
    glm::vec2 from = at("rel_button");
    std::vector<glm::vec2> path;
    for (float o : offsets) path.push_back(from + glm::vec2(o * pixelsPerUnit(), 0));
    d.drag(path, frames);
  }
  // A pistol with 5 rounds, one of them chambered, its hammer lowered by hand.
  void fivePistol() {
    // The order matters: a magazine of 15, a round chambered, the lever off safe, then ten shots
    // leave 5. Firing leaves the hammer cocked, so one tap on it lowers it. The records are
    // cleared last, so that tests count only the sounds and animations of their own stroke.
    showModular("HammerPistol");
    seatMagazine();
    charge();
    offSafe();
    fireSingles(10);
    ASSERT_EQ(counter(), "5/15");
    tapPart("Oroz");
    ASSERT_FALSE(orozS::cocked);
    clearRecords();
  }
};

TEST_F(Handle, RackingACharged5RoundPistolThrowsOutOneRoundAndCocksTheHammer) {
  fivePistol();
  long thrown = particles("Meci");
  rack({0, -0.55f, 0.05f});
  EXPECT_EQ(particles("Meci"), thrown + 1);
  // The round leaves the gun during the stroke but is heard landing later: not yet when the drag
  // ends, and once within the next 0.75 s.
  EXPECT_EQ(sounds("Bull_Fall"), 0);
  d.seconds(0.75);
  EXPECT_EQ(sounds("Bull_Fall"), 1);
  // The chambered round is part of the count. One of the 5 is thrown out and the next takes its
  // place, so the gun stays charged with 4.
  EXPECT_EQ(counter(), "4/15");
  EXPECT_TRUE(gizmo::OnceReloaded);
  EXPECT_TRUE(orozS::cocked);
  EXPECT_EQ(plays("orozBack", "Oroz"), 1);
  EXPECT_EQ(plays("triggerDoPola", "trigger"), 1);
  EXPECT_EQ(sounds("Gun_Reload_Back"), 1);
}

TEST_F(Handle, TheStrokeTiltsTheWeaponZoneByZone) {
  fivePistol();
  std::vector<std::pair<float, float>> written;
  // Keeps a pair only when it differs from the one before, so all the frames spent in one zone
  // become a single entry and the list shows just the changes.
  auto sample = [&] {
    std::pair<float, float> now{shakeRotate::rotate, shakeRotate::rotateFloat};
    if (written.empty() || written.back() != now) written.push_back(now);
  };
  glm::vec2 from = at("rel_button");
  float u = pixelsPerUnit();
  std::vector<glm::vec2> path{from, from + glm::vec2(-0.56f * u, 0), from + glm::vec2(0.05f * u, 0)};
  d.press(from);
  d.frame();
  sample();
  const int steps = 60;
  for (int i = 1; i <= steps; ++i) {
    // The first half of the steps goes back and the second half comes home. Step 15 gives t =
    // 0.25, half of the way back at -0.28; step 30 gives t = 0.5 and stands at the rear, -0.56.
    // Without the cast the integer division would give 0 until the last step.
    float t = static_cast<float>(i) / steps;
    glm::vec2 p = t < 0.5f ? glm::mix(path[0], path[1], t * 2) : glm::mix(path[1], path[2], (t - 0.5f) * 2);
    d.move(p);
    d.frame();
    sample();
  }
  d.release();
  d.frame();
  sample();
  // Four tilts on the way back, then two of them again on the way home. The 0.25 of the first zone
  // does not return: the tilt goes straight to 0, and the last entry changes only the second
  // number.
  std::vector<std::pair<float, float>> expected{{0.25f, 0.05f}, {0.52f, 0.016f}, {0.88f, 0.016f},
                                                {1.1f, 0.03f},  {0.88f, 0.016f}, {0.52f, 0.016f},
                                                {0.f, 0.03f},   {0.f, 0.055f}};
  EXPECT_EQ(written, expected);
}

TEST_F(Handle, ReachingTheRearTwiceInOneStrokeCountsOnce) {
  fivePistol();
  // The finger eases off by 0.06 and pulls to the rear again without going home. Counted twice,
  // that would throw out two rounds and leave 3.
  rack({0, -0.55f, -0.49f, -0.55f, 0.05f}, 60);
  EXPECT_EQ(sounds("Gun_Reload_Back"), 1);
  EXPECT_EQ(counter(), "4/15");
}

TEST_F(Handle, LettingGoInTheFrontZonePlaysNoClosingSound) {
  fivePistol();
  // A pull of 0.05 is too short to leave the front zone, so the round stays chambered too.
  rack({0, -0.05f}, 6);
  d.seconds(1);
  EXPECT_EQ(sounds("Gun_Reload_Fwd"), 0);
  EXPECT_EQ(counter(), "5/15");
}

TEST_F(Handle, RackingAnEmptyGunChambersNothing) {
  showModular("HammerPistol");
  // No magazine was seated, so the full stroke finds no round to bring up.
  rack({0, -0.55f});
  d.frame();
  EXPECT_FALSE(gizmo::OnceReloaded);
  EXPECT_EQ(counter(), "0/15");
}

TEST_F(Handle, ButtonTwoOnAChargedPistolThrowsOutARoundOnTheNextFrame) {
  showModular("HammerPistol");
  seatMagazine();
  charge();
  long thrown = particles("Meci");
  pressButton(2);
  // The press alone does not change the count; the round goes out while the next frames run.
  EXPECT_EQ(counter(), "15/15");
  d.frames(2);
  EXPECT_EQ(counter(), "14/15");
  EXPECT_EQ(particles("Meci"), thrown + 1);
  releaseButton();
  EXPECT_TRUE(gizmo::OnceReloaded);
}

TEST_F(Handle, TheBoltThrowsOutTheCaseOnTheBackStrokeAndLowersItsKnob) {
  showModular("BoltSniper");
  seatMagazine();
  charge();
  tapButton(1, 4);
  ASSERT_EQ(counter(), "4/5");
  ASSERT_FALSE(gizmo::OnceReloaded) << "a bolt action fires once a stroke";
  // The shot before may already have made particles, so the test compares with these starting
  // numbers.
  long cases = particles("Caure"), smoke = particles("SmokeC");
  pressButton(2);
  d.frames(10);  // 0.18 s
  // The case is still inside after 10 frames and out after 14, which pins the moment between the
  // two.
  EXPECT_EQ(particles("Caure"), cases);
  d.frames(4);
  EXPECT_EQ(particles("Caure"), cases + 1);
  EXPECT_EQ(particles("SmokeC"), smoke + 15);
  // Taken while the button is still held, so that only plays caused by the release are added. The
  // knob's animation starts between 6 and 9 frames after it.
  int knob = plays("ruckaGore");
  releaseButton();
  d.frames(6);
  EXPECT_EQ(plays("ruckaGore"), knob);
  d.frames(3);
  EXPECT_EQ(plays("ruckaGore"), knob + 1);
  EXPECT_TRUE(gizmo::OnceReloaded);
}

// This handle has no spring home, so each press moves it to its other end: back charges the gun,
// forward un-charges it, and the third press charges it again.
TEST_F(Handle, AHandleThatStaysWhereReleasedTogglesTheChamberByButton) {
  showModular("StayHandleRifle");
  seatMagazine();
  struct Step {
    bool charged;
    const char* sound;
  };
  for (const Step s :
       {Step{true, "Gun_Reload_Back"}, Step{false, "Gun_Reload_Fwd"}, Step{true, "Gun_Reload_Back"}}) {
    clearRecords();
    tapButton(2);
    EXPECT_EQ(gizmo::OnceReloaded, s.charged);
    EXPECT_EQ(sounds(s.sound), 1) << s.sound;
    // With the expected sound heard once, a sum of 1 proves that the opposite one stayed silent.
    EXPECT_EQ(sounds("Gun_Reload_Back") + sounds("Gun_Reload_Fwd"), 1);
  }
}

TEST(HandleStays, AHandleThatStaysWhereReleasedIsLeftWhereTheFingerLetsGo) {
  struct Case {
    const char* what;
    std::vector<float> path;  // offsets along the weapon, in its units
    float leftAt;
    bool charged;
  };
  // The first path has two equal points, so the finger presses and lifts in place. The second
  // stops at -0.3, which is already enough to charge.
  for (const Case& c : {Case{"pressed and let go without moving", {0, 0}, 0, false},
                        Case{"let go half way back", {0, -0.3f}, -0.3f, true}}) {
    SCOPED_TRACE(c.what);
    kit::Weapon w;
    w.showModular("StayHandleRifle");
    w.seatMagazine();
    glm::vec2 from = w.at("rel_button");
    std::vector<glm::vec2> path;
    for (float o : c.path) path.push_back(from + glm::vec2(o * w.pixelsPerUnit(), 0));
    w.d.drag(path, 20);
    // Time for a handle that returns by itself to do so; this one must still be where it was left.
    w.d.seconds(1);
    EXPECT_NEAR(w.localX("rel_button"), c.leftAt, 0.02f);
    EXPECT_EQ(gizmo::OnceReloaded, c.charged);
  }
}

// A rifle's bolt carrier held back after the last round goes home when the
// handle is racked, and when a magazine is dropped or seated.
TEST(HandleCarrier, TheCarrierHeldBackGoesHomeWithTheRackOrANewMagazine) {
  struct Case {
    const char* what;
    bool newMagazine;
    const char* counterAfter;
  };
  // Both cases rack the handle. Without a new magazine the count stays 0, with one it is back at
  // 30.
  for (const Case& c : {Case{"racked empty", false, "0/30"}, Case{"a new magazine, racked", true, "30/30"}}) {
    SCOPED_TRACE(c.what);
    kit::Weapon w;
    w.start();
    w.showBound(24);  // the assault rifle of the catalogue
    w.tapButton(3);   // off safe
    w.seatMagazine();
    w.charge();
    while (w.counter() != "0/30" && w.sounds("GunShot") < 40) w.tapButton(1, 9);
    // The loop before this gives up after 40 shot sounds, so a count that does not fall with the
    // shots is reported here.
    ASSERT_EQ(w.counter(), "0/30");
    Object& carrier = w.d.require("rel_panel");
    ASSERT_EQ(carrier.localPosition(), mguntrigger::BoltPos) << "held back";
    // Button 4 drops the empty magazine before the full one is seated.
    if (c.newMagazine) {
      w.tapButton(4);
      w.seatMagazine();
    }
    w.charge();
    w.d.seconds(0.5);
    EXPECT_EQ(w.counter(), c.counterAfter);
    // Home is the zero local position, while held back is BoltPos.
    EXPECT_EQ(carrier.localPosition(), glm::vec3(0));
    EXPECT_FALSE(mguntrigger::zadnjiMetak);
  }
}

TEST_F(Handle, ABlockedHandleSnapsHomeSaysNoAndShowsTheHandOnce) {
  int hints = 0;
  // The template's factory runs for every hint made, so counting its calls counts the hints.
  d.engine().registerTemplate("HelpMe", [&hints] {
    ++hints;
    return CreateObject("HelpMe");
  });
  showModular("TransparentRifle");
  // The hint is hung under an object of this name, so it must exist before the handle is refused.
  CreateObject("empty");
  d.require("rel_button").RequireComponent<gizmo>().pap_ps = true;
  ASSERT_TRUE(swipeHoriz::locked);
  rack({0, -0.3f, -0.55f}, 20);
  // The finger went as far as -0.55, yet the handle is at its start again once the drag is over.
  EXPECT_FLOAT_EQ(localX("rel_button"), 0);
  EXPECT_EQ(sounds("off", "rel_button"), 1);
  d.seconds(0.6);
  EXPECT_EQ(hints, 1);
  Object& hint = d.require("HelpMe(Clone)");
  EXPECT_EQ(hint.parent()->name(), "empty");
  EXPECT_EQ(hint.localPosition(), glm::vec3(0, 0.5f, 0));
  EXPECT_EQ(hint.localScale(), glm::vec3(1.2f));

  // Button 2 is refused with the same sound, but the hint from the drag still counts as shown, so
  // no second one is made.
  tapButton(2);
  d.seconds(0.6);
  EXPECT_EQ(sounds("off", "rel_button"), 2);
  EXPECT_EQ(hints, 1) << "one hand at a time";
  EXPECT_EQ(counter(), "0/30");
}

}  // namespace
