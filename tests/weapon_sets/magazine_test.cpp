// The magazines of the twelve sets, as a table over the sets: the touch
// that takes them out or seats them, the count they leave, their clips,
// sounds and tilts, the interstitial pacing at a removal and the tool
// button's release.
#include <gtest/gtest.h>

#include "tests/weapon_sets/sets_kit.h"

using namespace eng;
using kit::SetCase;
using sets::Entry;
using sets::SeatSound;

namespace {

// Runs a set's magazine through the gun view and reads the outcome from the set's flags, its
// counter text and the recorded clips, sounds and tilts. The flags are static members reached
// through the pointers in SetCase, so a test can also write them to set up a state it does not
// play through. A set is shown with its magazine out: the first touch seats it, the second takes
// it out, and so on, and the tests count their touches by that order.
struct Magazine : kit::SetTest {
  const sets::MagazineRow& row() { return *set().magazine; }
  int capacity() { return set().counter->capacity; }
  // The counter text after a seating: with a capacity of 30, full() is "30/30" and full(1) is
  // "31/30".
  std::string full(int extra = 0) {
    return std::to_string(capacity() + extra) + "/" + std::to_string(capacity());
  }
  // One touch on the magazine, to its release.
  void toggle() { touch(row().object); }
  int removalSounds(const std::string& object) { return sounds("clip_out", object); }
  int seatingSounds(const std::string& object) { return sounds("clip_in", object); }
};

TEST_P(Magazine, OneTouchSeatsItFullWithNothingChambered) {
  showSet(set().prefix);
  d.pressOn(row().object);
  d.frame();
  // Read between the press and the release, the one moment at which the two kinds of entry differ.
  EXPECT_EQ(*set().seated, row().entry == Entry::Press)
      << "seated on the press only by a press-entry magazine";
  d.release();
  d.frame();
  EXPECT_TRUE(*set().seated);
  EXPECT_EQ(counter(), full());
  EXPECT_FALSE(*set().chambered);
  EXPECT_EQ(plays(row().seatingClip, row().object), 1);
}

TEST_P(Magazine, RemovalKeepsOnlyAChamberedRoundAndReseatingAddsIt) {
  showSet(set().prefix);
  toggle();
  toggle();
  EXPECT_EQ(counter(), "0/" + std::to_string(capacity()));
  EXPECT_EQ(plays(row().removalClip, row().object), 1);
  // Seats it again, so that the chambered flag is up when the next touch takes the magazine out.
  // For 30 rounds the count then goes from 30 to 1, and to 31 at the reseating.
  toggle();
  *set().chambered = true;
  toggle();
  EXPECT_EQ(*set().count, 1) << "the chambered round stays";
  toggle();
  EXPECT_EQ(counter(), full(1));
}

TEST_P(Magazine, RemovalSoundsAndTiltsAtOnceAndSeatingRocksTheWeaponBack) {
  showSet(set().prefix);
  toggle();
  // Lets the first seating's routine run out; otherwise its late sound and tilt would mix with
  // those of the removal.
  d.seconds(0.5);
  clearRecords();
  toggle();
  EXPECT_EQ(removalSounds(row().object), 1);
  // Some sets have no release button, and there is nothing to ask of it then.
  if (row().button) {
    EXPECT_EQ(removalSounds(row().button), row().removalSoundOnButton ? 1 : 0);
  }
  EXPECT_FLOAT_EQ(tiltAngle(), row().removalTilt.angle);
  EXPECT_FLOAT_EQ(tiltRate(), row().removalTilt.rate);

  clearRecords();
  toggle();  // seated in the release frame's touch step
  // A seating sounds in the touch itself (AtOnce), by the end of the first wait, or only after it
  // (AtEnd). The three looks at the count, now, after firstWait and 0.15 s later, tell these
  // apart.
  const int atOnce = row().seatSound == SeatSound::AtOnce ? 1 : 0;
  EXPECT_EQ(seatingSounds(row().object), atOnce);
  d.seconds(row().firstWait);
  if (row().seatingTilt) {
    EXPECT_FLOAT_EQ(tiltAngle(), row().seatingTilt->angle);
    EXPECT_FLOAT_EQ(tiltRate(), row().seatingTilt->rate);
    EXPECT_EQ(seatingSounds(row().object), row().seatSound == SeatSound::AtEnd ? 0 : 1);
  }
  // By now the routine has levelled the weapon, and whatever the kind the sound was heard exactly
  // once.
  d.seconds(0.15);
  EXPECT_FLOAT_EQ(tiltAngle(), 0);
  EXPECT_FLOAT_EQ(tiltRate(), 0.2f);
  EXPECT_EQ(seatingSounds(row().object), 1);
  if (row().button) {
    EXPECT_EQ(seatingSounds(row().button), row().seatSoundOnButton ? 1 : 0);
  }
}

using ReleaseButton = Magazine;

// The records are not cleared after the first seating, so the zero count for the pull-off clip
// also shows that seating did not play it.
TEST_P(ReleaseButton, IsPressedInAsTheMagazineComesOutAndSpringsBack) {
  showSet(set().prefix);
  toggle();
  d.pressOn(row().object);
  d.frame();
  EXPECT_EQ(plays(row().buttonPullUp, row().button), 1);
  EXPECT_EQ(plays(row().buttonPullOff, row().button), 0);
  d.release();
  d.frame();
  EXPECT_EQ(plays(row().buttonPullOff, row().button), 1);
  toggle();
  EXPECT_EQ(plays(row().buttonPullOff, row().button), 1) << "a touch that seats it plays nothing more";
}

// The touches alternate between seating and removal, starting with a seating. With a capacity of
// 30 the threshold is 120: a removal at 119 shots asks for nothing and keeps the count, one at 120
// asks once and sets it to 0, and the removal after that asks for nothing.
TEST_P(Magazine, FourMagazinesOfShotsAskForOneInterstitialAtTheNextRemoval) {
  showSet(set().prefix);
  const int threshold = 4 * capacity();
  toggle();
  *set().shots = threshold - 1;
  toggle();
  EXPECT_EQ(interstitials(), 0);
  EXPECT_EQ(*set().shots, threshold - 1);
  toggle();
  *set().shots = threshold;
  toggle();
  EXPECT_EQ(interstitials(), 1);
  EXPECT_EQ(*set().shots, 0);
  toggle();
  toggle();
  EXPECT_EQ(interstitials(), 1);
}

// The request fails in the middle of the removal, which must still finish: the flag, the count and
// the shots end as they would after a successful one.
TEST_P(Magazine, AFailingInterstitialStillLeavesTheMagazineOutAndTheCountEmpty) {
  showSet(set().prefix);
  d.host().fail(host_method::ShowInterstitial_NoAdmob);
  toggle();
  *set().shots = 4 * capacity();
  toggle();
  EXPECT_FALSE(*set().seated);
  EXPECT_EQ(*set().count, 0);
  EXPECT_EQ(*set().shots, 0);
}

TEST_P(Magazine, TheToolButtonsReleaseTogglesOnlyTheReleaseEntryMagazines) {
  showSet(set().prefix);
  tapButton(4);
  EXPECT_EQ(*set().seated, row().entry == Entry::Release);
  // Expected of both kinds of entry, so a magazine that stays out was still reached by the button.
  EXPECT_TRUE(d.logged("SendMessage SarzerF has no receiver on '" + std::string(row().object) + "'"));
}

INSTANTIATE_TEST_SUITE_P(Sets, Magazine, ::testing::ValuesIn(kit::magazineSets()), kit::caseName);

// Keeps the sets whose row names a pull-up clip, as the button test has no clip to count for the
// others.
std::vector<SetCase> withReleaseButtonClips() {
  std::vector<SetCase> out;
  for (const SetCase& c : kit::magazineSets())
    if (c.magazine->buttonPullUp) out.push_back(c);
  return out;
}
// The alias gives the same fixture a second suite name, so this suite can run over fewer sets than
// Magazine does.
INSTANTIATE_TEST_SUITE_P(Sets, ReleaseButton, ::testing::ValuesIn(withReleaseButtonClips()), kit::caseName);

struct Magazines : ::testing::Test, kit::SetWeapon {};

TEST_F(Magazines, TheUziStandsTiltedFromItsCreationEvenAfterAModularWeapon) {
  showModular("TransparentRifle");
  showAgain("uz");
  d.seconds(1);
  EXPECT_FLOAT_EQ(shakeRotate::rotate, -0.4f);
  // Euler angles read back between 0 and 360, so a turn of -0.4 appears as 359.6.
  EXPECT_NEAR(holder().localEulerAngles().z, 359.6f, 0.05f) << "the follower turns the Uzi";
}

// The second touch takes the magazine out while the first one's seating routine is still waiting.
// The removal does not stop that routine, whose last write puts the tilt back to 0.
TEST_F(Magazines, AFastDoubleTapEndsAtTheLastTiltWritten) {
  showSet("ak");
  touch("AK_007_clip_full");
  touch("AK_007_clip_full");
  EXPECT_FALSE(ak_clip_button::ak_clip);
  d.seconds(0.5);
  EXPECT_FLOAT_EQ(shakeRotate::rotate, 0) << "the seating routine ran on and wrote last";
}

TEST_F(Magazines, AFingerOnTheAkOrM16MagazineIsNoted) {
  showSet("ak");
  d.pressOn("AK_007_clip_full");
  d.frame();
  EXPECT_TRUE(ak_clip_button::pDole);
  d.release();
  d.frame();
  EXPECT_FALSE(ak_clip_button::pDole);
  showAgain("m16");
  d.pressOn("m16_016_clip_empty");
  d.frame();
  EXPECT_TRUE(m16_clip_script::pDole);
  d.release();
  d.frame();
  EXPECT_FALSE(m16_clip_script::pDole);
}

TEST_F(Magazines, TheM16sRemovalLetsItsChargingHandleForward) {
  showSet("m16");
  touch("m16_016_clip_empty");
  // Raised by hand in place of a stroke of the handle; the touch that follows is the removal that
  // must lower it.
  m16_reload_script::m16_reloaded = true;
  touch("m16_016_clip_empty");
  EXPECT_FALSE(m16_reload_script::m16_reloaded);
}

// Both removals find awp_Once_Reloaded up, and only awp_clicked differs: up, the count left is 0;
// down, the round is still live and 1 stays.
TEST_F(Magazines, TheSnipersRemovalDropsAFiredCaseFromTheCount) {
  showSet("awp");
  touch("awp_013_clip_full");
  awp_reload::awp_Once_Reloaded = true;
  awp_trigger::awp_clicked = true;
  touch("awp_013_clip_full");
  EXPECT_EQ(awp_bullets::Bullets_Awp, 0) << "a fired case is no round";
  touch("awp_013_clip_full");
  awp_reload::awp_Once_Reloaded = true;
  awp_trigger::awp_clicked = false;
  touch("awp_013_clip_full");
  EXPECT_EQ(awp_bullets::Bullets_Awp, 1);
}

}  // namespace
