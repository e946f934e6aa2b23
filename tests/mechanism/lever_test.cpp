// The modular set's safety and fire selector, swiped with a finger and
// stepped by tool button 3.
#include <gtest/gtest.h>

#include <cmath>

#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/oroz_s.h"
#include "mechanism/main/panel_up.h"
#include "mechanism/main/swipe_horiz.h"
#include "shell/settings_flags.h"
#include "shell/stored_arrays.h"
#include "weapon_kit.h"

using namespace eng;

namespace {

// The order is part of the tests: the values index the tables of expected positions and equal the
// number of button presses needed from safe.
enum Pos { Safe, Semi, Full };

// The safety is looked at first, so auto_ has no say while the lever is locked.
Pos position() { return swipeHoriz::locked ? Safe : swipeHoriz::auto_ ? Semi : Full; }

// Degrees run counterclockwise from the right: 0 is right, 90 up, 180 left and 270 down.
glm::vec2 towards(float degrees) {
  float r = glm::radians(degrees);
  return {std::cos(r), std::sin(r)};
}

struct LeverKit : kit::Weapon {
  // The settings are written before the weapon is shown, with every flag off except perhaps the
  // mirrored view. Row 0 of the catalogue is pointed at the wanted model, and then that row is
  // shown.
  void showIn(const std::string& model, bool mirrored) {
    start();
    std::vector<bool> flags(Flag::kCount, false);
    flags[Flag::kMirror] = mirrored;
    StoredArrays::writeBools(kFlagsKey, flags);
    view().oruzja[0] = "Weapons/Modular/" + model;
    showBound(0);
  }
  swipeHoriz& lever() { return d.require("lock").RequireComponent<swipeHoriz>(); }
  void swipeLever(glm::vec2 direction) {
    swipe("lock", direction * 90.f);
    // The lever takes no new step until it has settled, so two swipes in a row need this pause.
    d.seconds(0.1);  // settled
  }
  void buttonThree() {
    tapButton(3);
    d.seconds(0.1);
  }
};

// Takes in the kit as a base, so test bodies call its methods directly. The table tests build
// their own LeverKit for each case instead, to start from a fresh weapon.
struct Lever : ::testing::Test, LeverKit {};

TEST(TwoPositionLever, SwipesByViewAndPosition) {
  struct Case {
    bool mirrored;
    bool fromOffSafe;
    float degrees;  // the swipe's direction; NAN for a release where it was pressed
    bool safeAfter;
    int moves;    // off / on sounds
    int refused;  // lockedsnd
  };
  // In the plain view left and down take the safety off; in the mirrored view right and up do. At
  // 28 degrees a swipe counts as both right and up, each is refused, and so two refusals sound.
  const Case cases[] = {
      {false, false, 180, false, 1, 0}, {false, false, 0, true, 0, 1},   {false, false, 90, true, 0, 1},
      {false, false, 270, false, 1, 0}, {false, false, 28, true, 0, 2},  {false, false, NAN, true, 0, 0},
      {true, false, 180, true, 0, 1},   {true, false, 0, false, 1, 0},   {true, false, 90, false, 1, 0},
      {false, true, 0, true, 1, 0},     {false, true, 180, false, 0, 1}, {true, true, 180, true, 1, 0},
  };
  for (const Case& c : cases) {
    LeverKit w;
    w.showIn("HammerPistol", c.mirrored);
    ASSERT_EQ(w.lever().invert, !c.mirrored);
    // The setup step makes sounds of its own, which is why the records are cleared after it.
    if (c.fromOffSafe) w.buttonThree();
    w.clearRecords();
    // NAN equals nothing, not even itself, so the tap case can be told only with isnan.
    if (std::isnan(c.degrees))
      w.tapPart("lock");
    else
      w.swipeLever(towards(c.degrees));
    SCOPED_TRACE(testing::Message() << "mirrored " << c.mirrored << " from off safe " << c.fromOffSafe
                                    << " at " << c.degrees);
    EXPECT_EQ(swipeHoriz::locked, c.safeAfter);
    EXPECT_EQ(w.sounds("off") + w.sounds("on"), c.moves);
    EXPECT_EQ(w.sounds("lockedsnd"), c.refused);
  }
}

TEST(ThreePositionLever, EverySwipeFromEveryPositionWithAndWithoutXm8) {
  // The position after a swipe right, up, left, down, from safe, semi and full.
  const Pos plain[4][3] = {{Safe, Safe, Semi}, {Safe, Safe, Full}, {Semi, Full, Full}, {Semi, Semi, Semi}};
  // With xm8 set, right and down step towards full while left and up step towards safe. Right from
  // safe gives semi, and right from full stays at full.
  const Pos xm8[4][3] = {{Semi, Full, Full}, {Safe, Safe, Semi}, {Safe, Safe, Semi}, {Semi, Full, Full}};
  // A refusal goes with a swipe that cannot move the lever, such as right from safe. Down in the
  // plain table is the exception: from semi it stays at semi without a refusal.
  const bool refusedPlain[4][3] = {
      {true, false, false}, {true, false, true}, {false, false, true}, {false, false, false}};
  const bool refusedXm8[4][3] = {
      {false, false, true}, {true, false, false}, {true, false, false}, {false, false, true}};
  const float directions[4] = {0, 90, 180, 270};
  for (bool withXm8 : {false, true}) {
    for (int s = 0; s < 4; ++s) {
      for (int from = Safe; from <= Full; ++from) {
        LeverKit w;
        w.showIn("TransparentRifle", false);
        w.lever().xm8 = withXm8;
        // Presses button 3 once for each position to pass: none for safe, one for semi, two for
        // full.
        for (int i = Safe; i < from; ++i) w.buttonThree();
        ASSERT_EQ(position(), from);
        w.clearRecords();
        w.swipeLever(towards(directions[s]));
        SCOPED_TRACE(testing::Message()
                     << "xm8 " << withXm8 << " swipe " << directions[s] << " from " << from);
        EXPECT_EQ(position(), withXm8 ? xm8[s][from] : plain[s][from]);
        // Exactly one refusal sound counts as refused; none or two would both read as false.
        EXPECT_EQ(w.sounds("lockedsnd") == 1, withXm8 ? refusedXm8[s][from] : refusedPlain[s][from]);
      }
    }
  }
}

// The second tap comes too early and is dropped, so semi is seen twice before full. The cover flag
// is true in semi alone, both the first time and after the full round.
TEST_F(Lever, ButtonThreeCyclesSafeSemiFullSafeOncePerSettledPress) {
  showIn("TransparentRifle", false);
  std::vector<Pos> seen;
  std::vector<bool> coverOpen;
  tapButton(3);
  seen.push_back(position());
  tapButton(3);  // 0.05 s after the first: not settled yet
  seen.push_back(position());
  d.seconds(0.1);
  coverOpen.push_back(PanelUp::panelOpen);
  for (int i = 0; i < 3; ++i) {
    buttonThree();
    seen.push_back(position());
    coverOpen.push_back(PanelUp::panelOpen);
  }
  EXPECT_EQ(seen, (std::vector<Pos>{Semi, Semi, Full, Safe, Semi}));
  EXPECT_EQ(coverOpen, (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Lever, ApplyingTheSafetyLowersACockedHammerInTheSameFrame) {
  showIn("HammerPistol", false);
  seatMagazine();
  charge();
  ASSERT_TRUE(orozS::cocked);
  buttonThree();  // off safe
  clearRecords();
  pressButton(3);  // on safe
  // Checked while the button is still held, so the hammer must react to the press and not to the
  // release.
  EXPECT_EQ(plays("orozFwdSlow", "Oroz"), 1);
  EXPECT_EQ(plays("triggerOdPola", "trigger"), 1);
  EXPECT_FALSE(orozS::cocked);
  releaseButton();
  tapButton(1, 9);
  EXPECT_EQ(sounds("GunShot"), 0) << "on safe";
}

// With this flag a lowered hammer blocks both ways of moving the lever, so the button and the
// swipe each add one refusal. Tapping the hammer cocks it, and the same button then works.
TEST_F(Lever, AnM1911StyleHammerDownHoldsTheLever) {
  showIn("HammerPistol", false);
  d.require("trigger").RequireComponent<mguntrigger>().M1911 = true;
  ASSERT_FALSE(orozS::cocked);
  buttonThree();
  swipeLever(towards(180));
  EXPECT_TRUE(swipeHoriz::locked);
  EXPECT_EQ(sounds("lockedsnd"), 2);
  tapPart("Oroz");  // cocked
  buttonThree();
  EXPECT_FALSE(swipeHoriz::locked);
}

TEST_F(Lever, AFingerLeftOnTheLeverIsForgottenWithTheWeapon) {
  showIn("HammerPistol", false);
  d.pressOn("lock");
  d.frame();
  ASSERT_TRUE(swipeHoriz::prstDole);
  // The weapon goes away with the finger still down. The flag belongs to the class and not to the
  // weapon, so it would stay set for the next weapon unless it is cleared here.
  view().BackKey();
  d.frame();
  EXPECT_FALSE(swipeHoriz::prstDole);
  // The finger lifts when its lever no longer exists, and the frame after must cope with that.
  d.release();
  d.frame();
}

}  // namespace
