// The assault rifle's screw-on silencer: its turns refuse shots, its sound
// follows the turn, the shots it silences, and a fresh showing after a
// half-done turn.
#include <gtest/gtest.h>

#include "tests/weapon_sets/sets_kit.h"
#include "weapon_sets/as/as_silencer.h"

using namespace eng;

namespace {

struct Silencer : ::testing::Test, kit::SetWeapon {
  void ready() {
    showSet("as");
    touch("as_006_clip_full");
    touch("as_006_reloading_button");
    touch("as_006_lock");  // single shots
  }
  // Both shot sounds are added up, so the result holds with the silencer on or off, and only what
  // this press adds is returned. Waits accumulate over successive calls.
  int shotAfter(double seconds) {
    d.seconds(seconds);
    const int before = sounds("GunShot") + sounds("SupressedShot");
    d.pressOn("as_006_trigger");
    d.frame();
    d.release();
    d.frame();
    return sounds("GunShot") + sounds("SupressedShot") - before;
  }
};

TEST_F(Silencer, ScrewingOnRefusesShotsForItsTurnThenSilencesThem) {
  ready();
  touch(as_silencer::kObject);
  EXPECT_TRUE(as_silencer::silencer_on) << "on as soon as the turn begins";
  EXPECT_EQ(plays("sil", as_silencer::kObject), 1);
  EXPECT_EQ(shotAfter(1.0), 0) << "still turning";
  EXPECT_EQ(sounds("silencer"), 0);
  // This tap must not restart the turn: the press below comes little more than 1.2 s after the
  // first tap and has to fire.
  touch(as_silencer::kObject);
  EXPECT_EQ(plays("sil", as_silencer::kObject), 1) << "a tap while it turns does nothing";
  EXPECT_EQ(shotAfter(0.2), 1);
  EXPECT_EQ(sounds("silencer"), 1);
  EXPECT_EQ(sounds("SupressedShot"), 1);
  EXPECT_EQ(effectPlays("eff_pucaj_2"), 1);
  EXPECT_EQ(effectPlays("eff_pucaj"), 0);
}

TEST_F(Silencer, ScrewingOffRefusesShotsForTwoAndAHalfSeconds) {
  ready();
  touch(as_silencer::kObject);
  // The first turn must be over, or the next tap would be ignored.
  d.seconds(1.3);
  touch(as_silencer::kObject);
  EXPECT_FALSE(as_silencer::silencer_on);
  d.seconds(0.4);
  EXPECT_EQ(sounds("silencer"), 2) << "its sound 0.35 s after the tap";
  // Counted from the tap that unscrews it, this press comes at about 0.4 + 1.5 = 1.9 s and is
  // refused; the next, 0.7 s later, falls just past 2.5 s.
  EXPECT_EQ(shotAfter(1.5), 0);
  EXPECT_EQ(shotAfter(0.7), 1);
  EXPECT_EQ(sounds("GunShot"), 1);
}

TEST_F(Silencer, AShowingAfterAHalfDoneTurnStartsOffAndUsable) {
  showSet("as");
  touch(as_silencer::kObject);
  // No time is given for the turn to finish, so its flags are still up when the weapon is shown
  // anew.
  showAgain("as");
  EXPECT_FALSE(as_silencer::silencer_on);
  EXPECT_FALSE(as_silencer::sil_anim_on);
  // A turn flag left raised would make this tap do nothing.
  touch(as_silencer::kObject);
  EXPECT_TRUE(as_silencer::sil_anim_on);
}

}  // namespace
