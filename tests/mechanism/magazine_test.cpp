// The magazine: three positions, one step per gesture, the refill and drop
// rules, the interstitial after four magazines' worth of shots, the shake.
#include <gtest/gtest.h>

#include "mechanism/main/clip_script.h"
#include "mechanism/main/gizmo.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/swipe_horiz.h"
#include "shell/orient.h"
#include "weapon_kit.h"
#include "weapon_kit/bullets_no.h"

using namespace eng;

namespace {

// A fixture that moves the magazine through its three positions, out, half and seated, by swipe,
// by button 4 or by shaking the device. Exactly one of three static flags is expected to be true
// after each step, and the counter shows what the step did to the rounds. The shot count
// mguntrigger::P links the trigger to the magazine: shots raise it, and a drop compares it with
// four magazines' worth.
struct Magazine : kit::WeaponTest {
  void fullAuto() {
    swipeHoriz::locked = false;
    swipeHoriz::auto_ = false;
    swipeHoriz::fAutob = true;
  }
  // Allows 8 frames a round and 8 to spare, so 30 rounds get 248 frames. It needs full automatic,
  // since the button is pressed only once.
  void empty(int capacity) {
    pressButton(1);
    d.frames(8 * (capacity + 1));
    releaseButton();
  }
  void swipeClip(float dy) { swipe("clip", {0, dy}); }
  // One frame of acceleration followed by one of rest, so that each call is a separate jolt.
  void shake(glm::vec3 g) {
    d.setAcceleration(g);
    d.frame();
    d.setAcceleration(glm::vec3(0));
    d.frame();
  }
};

TEST_F(Magazine, SwipesAndTheButtonMoveItOneStepEach) {
  showModular("TransparentRifle");
  struct Step {
    const char* what;
    std::function<void()> act;
    bool out, half, seated;
    const char* counter;
  };
  // Each step starts from where the one before left the magazine, so the order of the rows
  // matters.
  const std::vector<Step> steps{
      {"swipe down when out", [&] { swipeClip(-120); }, true, false, false, "0/30"},
      {"sideways swipe",
       [&] {
         // A swipe of no length and one more sideways than upward; neither may move the magazine.
         swipeClip(0), swipe("clip", {120, 40});
       },
       true, false, false, "0/30"},
      {"tap", [&] { tapPart("clip"); }, true, false, false, "0/30"},
      {"swipe up", [&] { swipeClip(120); }, false, true, false, "0/30"},
      {"swipe up again", [&] { swipeClip(120); }, false, false, true, "30/30"},
      {"swipe up when seated", [&] { swipeClip(120); }, false, false, true, "30/30"},
      {"button 4", [&] { tapButton(4); }, true, false, false, "0/30"},
      {"button 4", [&] { tapButton(4); }, false, true, false, "0/30"},
      {"swipe down from half", [&] { swipeClip(-120); }, true, false, false, "0/30"},
  };
  for (const Step& s : steps) {
    s.act();
    d.frame();
    SCOPED_TRACE(s.what);
    EXPECT_EQ(clip_script::clipDole, s.out);
    EXPECT_EQ(clip_script::clipSredina, s.half);
    EXPECT_EQ(clip_script::clipGore, s.seated);
    EXPECT_EQ(counter(), s.counter);
  }
}

TEST_F(Magazine, ASwipeAndTheButtonInOneFrameMakeOneStep) {
  showModular("TransparentRifle");
  glm::vec2 from = at("clip");
  d.press(from, 0);
  d.frame();
  d.move(from + glm::vec2(0, 120), 0);
  d.frame();
  d.release(0);
  // The lifted swipe and the press of button 4 reach the same frame. Two steps would seat the
  // magazine and show 30/30.
  d.press(at(button(4)), 1);
  d.frame();
  EXPECT_TRUE(clip_script::clipSredina);
  EXPECT_EQ(counter(), "0/30");
}

TEST_F(Magazine, WithoutAFirmPushAHalfMagazineSeatsItself) {
  showModular("HammerPistol");
  tapButton(4);
  d.seconds(0.25);
  EXPECT_EQ(counter(), "0/15");
  // Still half in after about 0.25 s and seated by about 0.4 s, with no second push.
  d.seconds(0.15);
  EXPECT_EQ(counter(), "15/15");
  EXPECT_TRUE(clip_script::clipGore);
}

TEST_F(Magazine, DroppingKeepsTheChamberedRoundAndSeatingTopsUp) {
  showModular("TransparentRifle");
  seatMagazine();
  charge();
  tapButton(4);
  EXPECT_EQ(counter(), "1/30");
  EXPECT_TRUE(gizmo::OnceReloaded) << "still charged";
  seatMagazine();
  // The round kept in the chamber comes on top of the full 30.
  EXPECT_EQ(counter(), "31/30");

  tapButton(4);
  tapButton(2);  // the chambered round thrown out
  d.frames(2);
  EXPECT_EQ(counter(), "0/30");
  seatMagazine();
  EXPECT_EQ(counter(), "30/30");
}

TEST_F(Magazine, AMagazineOfOneRoundIsFilledOnce) {
  showModular("TransparentRifle");
  d.require("gui_bullets").RequireComponent<bulletsNo>().brojMetkova = 1;
  d.frame();
  seatMagazine();
  EXPECT_EQ(counter(), "1/1");
}

TEST_F(Magazine, TheDropAfterFourMagazinesOfShotsAsksForOneInterstitial) {
  showModular("TransparentRifle");
  fullAuto();
  std::vector<int> asked;
  for (int magazine = 0; magazine < 4; ++magazine) {
    seatMagazine();
    charge();
    empty(30);
    tapButton(4);
    asked.push_back(interstitials());
  }
  // Each pass fires 30 rounds, so the count reaches 120, four times 30, just before the fourth
  // drop.
  EXPECT_EQ(asked, (std::vector<int>{0, 0, 0, 1}));
  EXPECT_EQ(mguntrigger::P, 0);
  seatMagazine();
  tapButton(4);
  // The count went back to 0 and no shot followed, so this drop asks for nothing.
  EXPECT_EQ(interstitials(), 1);
}

TEST_F(Magazine, AFailingInterstitialStillDropsTheMagazine) {
  showModular("TransparentRifle");
  seatMagazine();
  mguntrigger::P = 120;
  // The host call fails, but the drop, its sound and the reset of the count must still go through.
  d.host().fail(host_method::ShowInterstitial_NoAdmob);
  tapButton(4);
  EXPECT_TRUE(clip_script::clipDole);
  EXPECT_EQ(sounds("clip_out"), 1);
  EXPECT_EQ(counter(), "0/30");
  EXPECT_EQ(mguntrigger::P, 0);
  EXPECT_TRUE(d.logged("Host call ShowInterstitial_NoAdmob failed"));
}

TEST_F(Magazine, NoCapacityMeansNoPacing) {
  showModular("TransparentRifle");
  d.require("gui_bullets").RequireComponent<bulletsNo>().brojMetkova = 0;
  seatMagazine();
  // With no capacity four magazines' worth is 0, which a count of 0 would already reach; the drop
  // must not ask even so.
  mguntrigger::P = 0;
  tapButton(4);
  EXPECT_EQ(interstitials(), 0);
}

TEST(MagazineShake, AShakeSeatsAHalfMagazineOnATabletNotOnAPhone) {
  // Squared strength (1.3 × 59/60)² ≈ 1.63: above a tablet's 1.1, below a phone's 2.1.
  for (bool phone : {false, true}) {
    // Set before the weapon is built, and a new weapon is made for each kind of device.
    orient::mobilePhone = phone;
    kit::Weapon w;
    w.showModular("TransparentRifle");
    w.tapButton(4);
    w.d.setAcceleration({1.3f, 0, 0});
    w.d.frame();
    w.d.setAcceleration(glm::vec3(0));
    w.d.frames(2);
    EXPECT_EQ(clip_script::clipGore, !phone) << phone;
    EXPECT_EQ(w.counter(), phone ? "0/30" : "30/30");
  }
}

TEST_F(Magazine, TwoShakesWithinHalfASecondCountOnce) {
  showModular("TransparentRifle");
  // This shake seats nothing but still starts the half second, so the one about 0.1 s later is
  // ignored and the one after a further 0.5 s counts.
  shake({1.3f, 0, 0});  // nothing to seat yet
  tapButton(4);
  d.seconds(0.1);
  shake({1.3f, 0, 0});
  EXPECT_TRUE(clip_script::clipSredina);
  d.seconds(0.5);
  shake({1.3f, 0, 0});
  EXPECT_TRUE(clip_script::clipGore);
}

TEST_F(Magazine, AtMostThreeShakeHints) {
  int made = 0;
  d.engine().registerTemplate("ShakePhone", [&made] {
    ++made;
    return CreateObject("ShakePhone");
  });
  showModular("TransparentRifle");
  std::vector<int> shown;
  // Each pass goes from out to half, waits for the hint, seats the magazine and takes it out
  // again, so the next pass starts alike. The fourth makes no hint.
  for (int i = 0; i < 4; ++i) {
    tapButton(4);  // half
    d.seconds(1.1);
    shown.push_back(made);
    EXPECT_EQ(d.find("ShakePhone(Clone)") != nullptr, i < 3);
    if (Object* hint = d.find("ShakePhone(Clone)")) {
      EXPECT_EQ(hint->parent()->name(), "MasterParent");
    }
    tapButton(4);  // seated
    tapButton(4);  // out
    d.seconds(1);
    EXPECT_EQ(d.find("ShakePhone(Clone)"), nullptr);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 3}));
}

}  // namespace
