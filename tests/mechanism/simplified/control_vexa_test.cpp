// The simplified controller on catalogue row 16: touches on its parts found
// by name, the selector, the slide worked by hand and by its cycle, single
// and automatic fire, the magazine and its count, the interstitial pacing.
#include <gtest/gtest.h>

#include "content/weapons/simplified.h"
#include "mechanism/simplified/control_vexa.h"
#include "mechanism/simplified/gizmo_vexa.h"
#include "mechanism/simplified/shake_rotate_vexa.h"
#include "shell/main_init.h"
#include "tests/mechanism/weapon_kit.h"

using namespace eng;

namespace {

// Plays the simplified weapon through its buttons and through touches on its named parts, and
// follows rounds from magazine to chamber to shot by the counter and the static flags of
// ControlVexa. The count includes the chambered round, so it can reach 18 with a magazine of 17. A
// shot needs a racked slide and the selector off safe; the helpers below bring the weapon there,
// and their order matters because the buttons toggle or step a state instead of setting it.
constexpr int kMagazine = 17;

struct Vexa : kit::WeaponTest {
  void SetUp() override {
    start();
    showBound(content::weapons::kSimplifiedRow);
    clearRecords();
  }
  int shots() { return sounds("PistolShot"); }
  // The same press puts the magazine in or takes it out, depending on where it is, so a test has
  // to keep track of which comes next.
  void magazine() {
    tapButton(4);
    d.seconds(0.4);
  }
  void rack() {
    tapButton(2);
    d.seconds(0.2);
  }
  void selector() { tapButton(3); }
  void single() {
    tapButton(1);
    d.seconds(0.3);
  }
  // In, racked, off safe on semi-automatic.
  void ready() {
    // Meant for a fresh weapon: the magazine goes in first so that racking finds a round to
    // chamber, and one selector step leads from safe to semi-automatic.
    magazine();
    rack();
    selector();
    clearRecords();
  }
};

TEST_F(Vexa, AFreshWeaponsTriggerMovesAndSoundsButFiresNothing) {
  tapPart("VexaTrigger");
  EXPECT_EQ(plays("okidac", "VexaTrigger"), 1);
  EXPECT_EQ(sounds("Locked", "TrigerAudio"), 1);
  EXPECT_EQ(shots(), 0);
  clearRecords();
  tapButton(1, 10);
  EXPECT_EQ(plays("okidac", "VexaTrigger"), 0) << "button 1 does nothing at all with no rounds";
  EXPECT_EQ(counter(), "0/17");
}

TEST_F(Vexa, AMagazineInAnEmptyWeaponFiresNothingUntilTheSlideIsRacked) {
  magazine();
  // Off safe before the first try, so that the empty chamber alone is what stops the shot.
  selector();
  single();
  EXPECT_EQ(shots(), 0);
  rack();
  single();
  EXPECT_EQ(shots(), 1);
  EXPECT_EQ(counter(), "16/17");
}

TEST_F(Vexa, RackingAChamberedWeaponThrowsOutThatRound) {
  ready();
  const long thrown = particles("MetakEFF");
  rack();
  EXPECT_EQ(particles("MetakEFF"), thrown + 1);
  EXPECT_EQ(counter(), "16/17");
  d.seconds(1.3);
  EXPECT_EQ(sounds("Shell_Fall", "ShellFall"), 1);
}

TEST_F(Vexa, TheMagazineOutLeavesTheChamberedRoundAndANewOneAddsAFullMagazine) {
  ready();
  magazine();
  EXPECT_EQ(counter(), "1/17") << "out, the chambered round stays";
  single();
  EXPECT_EQ(shots(), 1);
  EXPECT_EQ(counter(), "0/17");
  EXPECT_TRUE(ControlVexa::repetirOn) << "the slide stays back";
  magazine();
  EXPECT_EQ(counter(), "17/17");
  // Chambers one of the 17; the magazine then goes out, leaving 1, and comes back in, giving 1 +
  // 17 = 18.
  rack();
  magazine();
  magazine();
  EXPECT_EQ(counter(), std::to_string(kMagazine + 1) + "/17") << "a full magazine and the chambered round";
}

TEST_F(Vexa, TheSelectorGoesSafeSemiAutomaticAndBackToSafe) {
  selector();
  EXPECT_EQ(plays("kocnicaOff"), 1);
  EXPECT_FALSE(ControlVexa::kocnicaOn);
  selector();
  EXPECT_EQ(plays("kocnicaRep"), 1) << "this model has an automatic position";
  selector();
  EXPECT_EQ(plays("kocnica"), 1);
  EXPECT_TRUE(ControlVexa::kocnicaOn);
  // Without it, semi-automatic goes back to safe.
  weapon()->findChild("Telo")->RequireComponent<ControlVexa>().rafal = false;
  // From safe, two taps now go to semi-automatic and straight back, so the automatic clip keeps
  // its one play while the safe clip gains a second.
  tapPart("VexaSelector");
  tapPart("VexaSelector");
  EXPECT_EQ(plays("kocnicaRep"), 1);
  EXPECT_EQ(plays("kocnica"), 2);
}

TEST_F(Vexa, OnAutomaticButtonOneFiresEveryFifteenHundredthsUntilLiftedOrEmpty) {
  ready();
  selector();
  pressButton(1);
  // Shots fall at about 0, 0.15, 0.3 and 0.45 s, which makes four; the fifth would come at 0.6 s.
  d.frames(29);  // half a second from the press
  EXPECT_EQ(shots(), 4);
  releaseButton();
  d.seconds(0.5);
  EXPECT_EQ(shots(), 4) << "the lifted finger ended it";
  pressButton(1);
  // The 13 rounds left need about 2 s at this rate, so 4 s also shows that firing stops by itself
  // at empty.
  d.seconds(4);
  EXPECT_EQ(shots(), kMagazine);
  EXPECT_EQ(counter(), "0/17");
  EXPECT_TRUE(ControlVexa::repetirOn && ControlVexa::firstRecoil)
      << "empty: the slide back, nothing chambered";
  releaseButton();
}

TEST_F(Vexa, AFingerLiftedAnywhereEndsAutomaticFireAndClosesAHandPulledSlide) {
  ready();
  selector();
  // Down on the trigger, moved off it and lifted far away.
  const glm::vec2 trigger = at("VexaTrigger");
  d.press(trigger);
  d.frames(12);
  // The finger is off the trigger part when it lifts, so the end of fire cannot depend on a
  // release over that part.
  d.move({100, 900});
  d.frames(2);
  const int fired = shots();
  EXPECT_GE(fired, 1);
  d.release();
  d.frame();
  d.seconds(0.5);
  EXPECT_EQ(shots(), fired) << "no shot after the lift";
  // By hand: pulled back past its limit, the slide closes at the touch end.
  swipe("VexaSlide", {-0.7f * pixelsPerUnit(), 0}, 8);
  EXPECT_FALSE(ControlVexa::repetirOn);
  EXPECT_FALSE(ControlVexa::firstRecoil) << "a round chambered";
}

TEST_F(Vexa, UnderUnlimitedAmmunitionTheMagazineStaysFullWhileItIsIn) {
  ready();
  main_init::_unlimitAmmo = true;
  for (int i = 0; i < 5; ++i) single();
  EXPECT_EQ(counter(), "17/17");
  magazine();
  // Fires the chambered round, the one left when the magazine went out, and takes the count from 1
  // to 0.
  single();
  EXPECT_EQ(counter(), "0/17") << "out, the shots count";
}

TEST_F(Vexa, ATapOnTheHammerOnlyTogglesIt) {
  tapPart("VexaHammer");
  EXPECT_EQ(plays("backtriger", "VexaHammer"), 1);
  tapPart("VexaHammer");
  EXPECT_EQ(plays("backtrigerStop", "VexaHammer"), 1);
  ready();
  tapPart("VexaHammer");
  single();
  EXPECT_EQ(shots(), 1) << "firing does not depend on it";
}

TEST_F(Vexa, FourMagazinePressesEachAfterAShotAskForOneInterstitial) {
  ready();
  for (int press = 1; press <= 4; ++press) {
    single();
    magazine();
    magazine();  // in again: a press without a shot since counts nothing
    // Brings each pass back to where it began: 17, a shot to 16, magazine out 1, in 18, and
    // racking throws one out to 17.
    rack();
  }
  EXPECT_EQ(interstitials(), 1);
}

TEST_F(Vexa, InSlowMotionTheFallingCaseIsLowerAndTheTiltSlower) {
  ready();
  std::vector<bool> flags(Flag::kCount, false);
  flags[Flag::kSlowMotion] = true;
  main_init::checkKontrole_b = SettingsFlags(flags);
  single();
  d.seconds(1.3);
  EXPECT_FLOAT_EQ(lastPitch("Shell_Fall"), 0.5f);
  Object& gun = *weapon();
  // Starts from no rotation, so the angle read after one frame is that frame's tilt alone: 0.05 of
  // 10 degrees is 0.5.
  gun.setRotation(glm::quat(1, 0, 0, 0));
  shakeRotateVexa::rotate = 10;
  shakeRotateVexa::rotateFloat = 0.5f;
  d.frame();
  EXPECT_NEAR(glm::degrees(glm::angle(gun.rotation())), 0.5f, 0.05f) << "5 % of 10 degrees";
}

}  // namespace
