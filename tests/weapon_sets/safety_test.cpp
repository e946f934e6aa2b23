// The safeties and fire selectors of the ten sets that have one, as a table
// over the sets: every showing starts safe, each touch is one step, the
// selector's cycle and clips, the tool button's release, and the M16's
// safety working its dust cover.
#include <gtest/gtest.h>

#include "tests/weapon_sets/sets_kit.h"
#include "weapon_sets/m16/m16_panel_up_down_open_close.h"

using namespace eng;
using kit::SetCase;
using sets::SafetyKind;

namespace {

// Works a set's safety by touch or tool button and compares its flags with the position expected.
// The helpers turn a set's row into the object to touch, the object its clips and sounds play on,
// and a single position number. Two-state safeties have a fire flag and no mode flags, selectors
// the reverse, so the tests branch on the row's kind or on whether a pointer is null.
struct Safety : kit::SetTest {
  const sets::SafetyRow& row() { return *set().safety; }
  // The object to touch. A row that finds its lever by tag, or names the reload part as its lever,
  // is touched on the set's "lock" object instead.
  std::string lever() {
    const std::string prefix = content::weapons::controlSetPath(set().prefix);
    return row().leverByTag || std::string(row().lever) == std::string(objectPrefix()) + "reload_part"
               ? std::string(objectPrefix()) + "lock"
               : row().lever;
  }
  // Cuts the magazine's name after its second underscore: "AK_007_clip_full" gives "AK_007_".
  std::string objectPrefix() {
    std::string name = set().magazine->object;
    return name.substr(0, name.find('_', name.find('_') + 1) + 1);
  }
  // Where the clips and sounds are recorded, which is not always the part touched: a row naming
  // the reload part is touched on its lock but heard on the reload part.
  std::string clipObject() {
    if (row().leverByTag) return lever();
    return row().lever;
  }
  // Which position the flags show: 0 locked, 1 first mode, 2 second, 3 round.
  int position() {
    // A two-state safety has null mode pointers, which read here as lowered flags.
    const bool flags[] = {*set().locked, set().first && *set().first, set().second && *set().second,
                          set().round && *set().round};
    int at = -1, raised = 0;
    for (int k = 0; k < 4; ++k)
      if (flags[k]) {
        at = k;
        ++raised;
      }
    // Exactly one flag may be up; none or several give -1, which matches no expected position.
    return raised == 1 ? at : -1;
  }
};

TEST_P(Safety, EveryShowingStartsSafe) {
  *set().locked = false;
  // The flags are static and outlive a weapon, so they are set wrong first to show that the
  // creation itself puts them right.
  if (set().first) *set().first = true;
  showSet(set().prefix);
  EXPECT_TRUE(*set().locked);
  if (set().first) {
    EXPECT_EQ(position(), 0);
  }
}

TEST_P(Safety, EachTouchIsOneStepRoundItsPositionsWithItsClipAndSound) {
  showSet(set().prefix);
  const std::string cock = "cock";
  if (row().kind == SafetyKind::Selector) {
    for (int tap = 1; tap <= 4; ++tap) {
      touch(lever());
      // Taps 1, 2 and 3 give the three modes, and tap 4 gives 4 % 4 = 0, locked again. The sounds
      // are counted from the start, so they equal the number of taps.
      EXPECT_EQ(position(), tap % 4) << "after tap " << tap;
      EXPECT_EQ(plays(row().steps[static_cast<size_t>(tap - 1)], clipObject()), 1) << "tap " << tap;
      EXPECT_EQ(sounds(cock, clipObject()), tap);
    }
  } else {
    touch(lever());
    EXPECT_FALSE(*set().locked);
    EXPECT_TRUE(*set().fire);
    EXPECT_EQ(plays(row().toFire, clipObject()), 1);
    touch(lever());
    EXPECT_TRUE(*set().locked);
    EXPECT_FALSE(*set().fire);
    EXPECT_EQ(plays(row().toSafe, clipObject()), 1);
    EXPECT_EQ(sounds(cock, clipObject()), 2);
  }
}

TEST_P(Safety, TheToolButtonSwitchesOnItsReleaseOnly) {
  showSet(set().prefix);
  pressButton(3);
  EXPECT_TRUE(*set().locked) << "the press answers nothing";
  EXPECT_TRUE(d.logged("SendMessage LockState has no receiver"));
  // The lever moves only now, though the press did send its message.
  releaseButton();
  EXPECT_FALSE(*set().locked);
}

INSTANTIATE_TEST_SUITE_P(Sets, Safety, ::testing::ValuesIn(kit::setsWithSafety()), kit::caseName);

struct Safeties : ::testing::Test, kit::SetWeapon {};

// The AK's selector gives automatic fire first; the others single shots.
TEST_F(Safeties, TheAkSelectorsFirstModeIsAutomatic) {
  showSet("ak");
  touch("AK_007_lock");
  EXPECT_TRUE(ak_lock::ak_auto);
  touch("AK_007_lock");
  EXPECT_TRUE(ak_lock::ak_semi);
  touch("AK_007_lock");
  EXPECT_TRUE(ak_lock::ak_round);
  showAgain("he");
  touch("he_008_lock");
  EXPECT_TRUE(he_lock::he_semi);
  touch("he_008_lock");
  EXPECT_TRUE(he_lock::he_auto);
}

// After the second creation the locked and fire flags are both up. The next touch must read that
// as safe and unlock; testing the fire flag first would leave the weapon locked.
TEST_F(Safeties, TheFireFlagOfThreeSafetiesOutlivesTheirCreation) {
  showSet("be");
  touch("be_004_lock");
  showAgain("be");
  EXPECT_TRUE(be_lock_script::be_locked);
  EXPECT_TRUE(be_lock_script::be_fire) << "both up after a creation";
  touch("be_004_lock");
  EXPECT_FALSE(be_lock_script::be_locked) << "safe is tested first";
  showAgain("m16");
  EXPECT_FALSE(m16_lock::m16_fire);
}

TEST_F(Safeties, AFingerOnTheAkOrM16LeverIsNoted) {
  showSet("m16");
  d.pressOn("m16_016_lock");
  d.frame();
  EXPECT_TRUE(m16_lock::pDole);
  d.release();
  d.frame();
  EXPECT_FALSE(m16_lock::pDole);
}

TEST_F(Safeties, TheM16SafetyOpensTheDustCoverAtFireAndClosesItAtSafe) {
  showSet("m16");
  const std::string closed = m16_panel_up_down_open_close::kClosed,
                    open = m16_panel_up_down_open_close::kOpen;
  EXPECT_FLOAT_EQ(d.require("m16_016_lock").RequireComponent<AudioSource>().pitch(), 0.85f);
  touch("m16_016_lock");
  EXPECT_TRUE(m16_panel_up_down_open_close::m16_panel_opened);
  EXPECT_TRUE(mech::spriteShown(&d.require(open)));
  EXPECT_FALSE(mech::spriteShown(&d.require(closed)));
  EXPECT_EQ(sounds("PanelSnd", closed), 1);
  // The touch goes to the kClosed object even while its sprite is hidden and the open one is
  // shown.
  touch(closed);
  EXPECT_FALSE(m16_panel_up_down_open_close::m16_panel_opened) << "closed by hand";
  EXPECT_TRUE(m16_lock::m16_fire) << "the cover does not move the safety";
  EXPECT_FLOAT_EQ(lastPitch("PanelSnd"), 1.15f);
  // Opens the cover again by hand, so that the move to safe has an open cover to close.
  touch(closed);
  touch("m16_016_lock");
  EXPECT_TRUE(m16_lock::m16_locked);
  EXPECT_FALSE(m16_panel_up_down_open_close::m16_panel_opened) << "safe closes it";
  EXPECT_TRUE(mech::spriteShown(&d.require(closed)));
}

TEST_F(Safeties, AFingerOnTheDustCoverIsNoted) {
  showSet("m16");
  d.pressOn(m16_panel_up_down_open_close::kClosed);
  d.frame();
  EXPECT_TRUE(m16_panel_up_down_open_close::pDole);
  // The release ends the note, and the same touch has by then opened the cover.
  d.release();
  d.frame();
  EXPECT_FALSE(m16_panel_up_down_open_close::pDole);
  EXPECT_TRUE(m16_panel_up_down_open_close::m16_panel_opened);
}

}  // namespace
