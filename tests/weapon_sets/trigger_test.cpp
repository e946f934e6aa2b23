// The triggers of the eleven magazine sets: every catalogue row worked end to
// end through the gun view as a table (seat, rack, select, fire to empty by
// touch and by the fire button, smoke, the interstitial after four
// magazines), and the shot's own rules.
#include <gtest/gtest.h>

#include "content/weapons/weapons.h"
#include "shell/settings_flags.h"
#include "tests/weapon_sets/sets_kit.h"

using namespace eng;
using kit::SetCase;

namespace {

// One catalogue row as the table test needs it: the row number opens the gun, the set supplies its
// parts and live counters, and the last three fields say how it is fired and whether smoke is
// expected. A gun joins the walk by gaining a line in rows(), with no test code of its own.
struct RowCase {
  int row;
  SetCase set;
  int selectorTaps;  // to the mode the row is fired in
  bool automatic;    // held down; else a press a shot
  bool smokes;       // a puff on each magazine's last round
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase;
// failures then name the gun's prefix.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.set.prefix; }

const std::vector<RowCase>& rows() {
  // Built on the first call, so the table does not depend on the order in which other files'
  // globals are initialised.
  static const std::vector<RowCase> all{
      {0, kit::caseOf<sets::hg>("hg"), 1, false, false},  {4, kit::caseOf<sets::gl>("gl"), 0, false, false},
      {14, kit::caseOf<sets::be>("be"), 1, false, false}, {11, kit::caseOf<sets::de>("de"), 1, false, false},
      {21, kit::caseOf<sets::uz>("uz"), 1, true, false},  {13, kit::caseOf<sets::as>("as"), 2, true, true},
      {9, kit::caseOf<sets::ak>("ak"), 1, true, true},    {17, kit::caseOf<sets::he>("he"), 1, false, true},
      {20, kit::caseOf<sets::t21>("t21"), 2, true, true}, {18, kit::caseOf<sets::mp>("mp"), 1, false, false},
      {8, kit::caseOf<sets::m16>("m16"), 1, true, true},
  };
  return all;
}

struct Row : ::testing::TestWithParam<RowCase>, kit::SetWeapon {
  const RowCase& c() { return GetParam(); }
  const SetCase& set() { return c().set; }
  std::string trigger() { return tools(1); }
  // The part a tool button is bound to.
  std::string tools(int k) {
    // Read from the panel at each call, so the table needs no names for the trigger, rack or
    // selector. The gun must already be shown, or there is no bound part to find.
    return d.require("panel_gun_menu")
        .findChild(button(k))
        ->RequireComponent<_toolScript_ButtonsReflection>()
        .button->name();
  }
  int capacity() { return set().counter->capacity; }
  void toggleMagazine() { touch(set().magazine->object); }
  void rack() { touch(tools(2)); }
  // Fires until the count stops falling, by a touch on the trigger or by
  // the fire button.
  void fireToEmpty(bool byButton) {
    const std::string target = byButton ? "btn_gun_meny_1" : trigger();
    // The guard ends the loop for a gun that never fires: with 30 rounds it gives up after 90
    // presses, and the caller's counter check fails instead of the test hanging.
    for (int guard = 0; guard < 3 * capacity() && *set().count > 0; ++guard) {
      d.pressOn(target);
      // An automatic may spend several rounds in one quarter-second press; the others get a brief
      // press for a single shot.
      d.seconds(c().automatic ? 0.25 : 0.02);
      d.release();
      d.seconds(0.3);
    }
  }
};

TEST_P(Row, FourMagazinesFiredToEmptyByTouchAndByTheButtonThenTheInterstitial) {
  start();
  showBound(c().row);
  ASSERT_EQ(weapon()->name(), std::string(catalogue::titleKey(c().row)));
  // Must come before any firing. The gl row takes no tap, while as and t21 need two to reach
  // automatic.
  for (int tap = 0; tap < c().selectorTaps; ++tap) touch(tools(3));
  for (int magazine = 0; magazine < 4; ++magazine) {
    // From the second magazine on there are two touches, one to drop the empty and one to seat a
    // full one.
    if (magazine > 0) toggleMagazine();  // out, empty
    toggleMagazine();
    EXPECT_EQ(counter(), std::to_string(capacity()) + "/" + std::to_string(capacity()));
    rack();
    // Magazines 0 and 1 are fired by touch, 2 and 3 by the fire button.
    fireToEmpty(magazine >= 2);
    d.frame();
    EXPECT_EQ(counter(), "0/" + std::to_string(capacity())) << "magazine " << magazine;
  }
  EXPECT_EQ(*set().shots, 4 * capacity());
  EXPECT_EQ(sounds("GunShot"), 4 * capacity());
  EXPECT_EQ(effectPlays("SmokeF"), c().smokes ? 4 : 0);
  EXPECT_EQ(interstitials(), 0);
  // Seating four and dropping three asked for nothing; taking out the fourth empty is the touch
  // that brings the interstitial.
  toggleMagazine();
  EXPECT_EQ(interstitials(), 1);
}

// The prefix becomes part of the test's name, so it must be unique in the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Rows, Row, ::testing::ValuesIn(rows()),
                         [](const auto& p) { return std::string(p.param.set.prefix); });

// Unlike Row, this shows no gun by itself: each test calls showSet first and names the parts it
// touches.
struct Trigger : ::testing::Test, kit::SetWeapon {
  void holdTrigger(const std::string& trigger, double seconds) {
    d.pressOn(trigger);
    d.seconds(seconds);
    d.release();
    // One more frame after the release, so that the trigger can respond to it before records are
    // read.
    d.frame();
  }
};

TEST_F(Trigger, TheFirstFrameClicksOnceForEachUnmetCondition) {
  showSet("ak");
  holdTrigger("AK_007_trigger", 0.5);
  EXPECT_EQ(sounds("Locked"), 4) << "no round, safe, no magazine, empty";
  EXPECT_EQ(plays("ak_trigger_pull_off"), 4);
  touch("AK_007_clip_full");
  touch("AK_007_reload_part");
  // Drops the four clicks above, so the next count belongs to the second press alone.
  clearRecords();
  holdTrigger("AK_007_trigger", 0.5);
  EXPECT_EQ(sounds("Locked"), 1) << "only safe";
  EXPECT_EQ(sounds("GunShot"), 0);
}

TEST_F(Trigger, AFingerOnAnotherPartHoldsTheAkAndM16Triggers) {
  showSet("ak");
  touch("AK_007_clip_full");
  touch("AK_007_reload_part");
  // Taken off safe first, with a round chambered, so only the resting finger can explain the
  // silence.
  touch("AK_007_lock");
  d.pressOn("AK_007_lock", 1);  // a second finger rests on the selector
  d.frame();
  holdTrigger("AK_007_trigger", 0.3);
  EXPECT_EQ(sounds("GunShot"), 0);
  EXPECT_EQ(sounds("Locked"), 0) << "not even a dry click";
  d.release(1);
  d.frame();
  EXPECT_FALSE(ak_lock::pDole);
}

TEST_F(Trigger, TheM16FiresOnlyWithItsDustCoverOpen) {
  showSet("m16");
  touch("m16_016_clip_empty");
  touch("m16_016_reload_part_button");
  touch("m16_016_lock");                  // fire: the cover opens
  touch("m16_016_reload_part_panel_up");  // closed again by hand
  holdTrigger("m16_016_trigger", 0.3);
  EXPECT_EQ(sounds("GunShot"), 0);
  EXPECT_EQ(sounds("Locked"), 1) << "the closed cover";
  touch("m16_016_reload_part_panel_up");
  holdTrigger("m16_016_trigger", 0.3);
  // Held on automatic, so the number of rounds is left open.
  EXPECT_GT(sounds("GunShot"), 0);
}

TEST_F(Trigger, ThePistolsLastRoundLeavesTheSlideLockedBackWithNoBoltReturn) {
  showSet("hg");
  touch("hg_002_clip");
  touch("hg_002_reload_part");
  touch("hg_002_lock");
  // Eight of the nine rounds, leaving one for the shot that must lock the slide.
  for (int shot = 0; shot < 8; ++shot) {
    holdTrigger("hg_002_trigger", 0.02);
    d.seconds(0.3);
  }
  EXPECT_EQ(sounds("Gun_Reload_Fwd", "hg_002_trigger"), 8) << "the slide returns after each shot";
  holdTrigger("hg_002_trigger", 0.02);
  d.seconds(0.5);
  EXPECT_EQ(counter(), "0/9");
  EXPECT_TRUE(hg_reload_script::reloaded) << "locked back";
  EXPECT_EQ(sounds("Gun_Reload_Fwd", "hg_002_trigger"), 8);
  EXPECT_FALSE(mech::spriteShown(&d.require("BulletSprite")));
  // A full magazine and one touch send it home with a round chambered.
  touch("hg_002_clip");
  touch("hg_002_clip");
  // The slide is already back, so a single touch chambers a round; from forward it would take a
  // whole cycle.
  touch("hg_002_reload_part");
  EXPECT_FALSE(hg_reload_script::reloaded);
  EXPECT_TRUE(hg_reload_script::OnceReloaded);
  EXPECT_EQ(counter(), "9/9");
}

TEST_F(Trigger, APistolFiresOnceAPressAndItsHammerFallsAndIsCockedByTheShot) {
  showSet("be");
  touch("be_004_clip_full");
  touch("be_004_reload_part");
  touch("be_004_lock");
  EXPECT_TRUE(be_back_trigger::be_trigger_) << "the slide cocked it";
  // Lowered before the shot, so that the cocked hammer checked afterwards is the shot's own doing.
  touch("be_004_back_trigger");
  EXPECT_FALSE(be_back_trigger::be_trigger_) << "lowered by hand";
  holdTrigger("be_004_trigger", 1);
  EXPECT_EQ(sounds("GunShot"), 1) << "one shot a press";
  EXPECT_TRUE(be_back_trigger::be_trigger_);
  EXPECT_EQ(plays("be_back_trigger_back"), 4) << "cocked by the slide, lowered, and the shot's fall and cock";
}

TEST_F(Trigger, UnderUnlimitedAmmunitionAChamberedRoundFiresWithoutEndButNotFromAPistol) {
  showSet("uz");
  touch("uz_005_clip_full");
  touch("uz_005_reloading_button");
  touch("uz_005_lock");
  touch("uz_005_clip_full");  // out, a round chambered
  // Set only once the gun is down to its chambered round. More than 35 shots then exceeds even a
  // full magazine of 32, and the count stays at 1.
  main_init::_unlimitAmmo = true;
  holdTrigger("uz_005_trigger", 3);
  EXPECT_GT(sounds("GunShot"), 35);
  EXPECT_EQ(counter(), "1/32");
  showAgain("hg");
  // The flag is static and outlives the change of gun, so it is cleared while the pistol is loaded
  // normally and set again for the press.
  main_init::_unlimitAmmo = false;
  touch("hg_002_clip");
  touch("hg_002_reload_part");
  touch("hg_002_lock");
  touch("hg_002_clip");
  main_init::_unlimitAmmo = true;
  clearRecords();
  holdTrigger("hg_002_trigger", 0.2);
  EXPECT_EQ(sounds("GunShot"), 0);
  EXPECT_EQ(sounds("Locked"), 1) << "the missing magazine";
}

TEST_F(Trigger, AFailingPerShotFeedbackDoesNotStopTheShot) {
  // Only vibration is switched on, so the failing host call below is the feedback under test; the
  // count going from 9 to 8 shows the shot still ran through.
  StoredArrays::writeBools(kFlagsKey, [] {
    std::vector<bool> flags(Flag::kCount, false);
    flags[Flag::kVibrate] = true;
    return flags;
  }());
  showSet("de");
  d.host().fail(host_method::Vibrate);
  touch("de_017_clip_full");
  touch("de_017_reload_part");
  touch("de_017_lock");
  holdTrigger("de_017_trigger", 0.05);
  EXPECT_EQ(sounds("GunShot"), 1);
  EXPECT_EQ(counter(), "8/9");
}

TEST_F(Trigger, TheSmokePuffsOnlyOnALastRoundAfterItsThresholdOfShots) {
  showSet("he");
  touch("he_008_clip_full");
  touch("he_008_reload_part");
  touch("he_008_lock");
  touch("he_008_lock");  // automatic
  he_trigger* t = d.require("he_008_trigger").GetComponent<he_trigger>();
  // From -10, thirty rounds bring the tally to 20, too few for a puff on the last one. The second
  // magazine adds thirty more, and only its last round smokes.
  t->bFired = -10;  // as if a puff came ten shots ago, before this magazine
  holdTrigger("he_008_trigger", 4);
  EXPECT_EQ(counter(), "0/30");
  EXPECT_EQ(effectPlays("SmokeF"), 0) << "20 shots since the last puff";
  touch("he_008_clip_full");
  touch("he_008_clip_full");
  // The last shot emptied the chamber, so the new magazine needs racking before it can fire.
  touch("he_008_reload_part");
  holdTrigger("he_008_trigger", 4);
  EXPECT_EQ(effectPlays("SmokeF"), 1);
}

}  // namespace
