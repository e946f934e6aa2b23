// The slides and bolts of the eleven magazine sets: chambering from a seated
// magazine, throwing out a chambered round, the schemes' own rules, the
// hammers they cock.
#include <gtest/gtest.h>

#include "tests/weapon_sets/sets_kit.h"

using namespace eng;
using kit::SetCase;

namespace {

// Works the slides and bolts through the gun view, usually after seating a magazine, and checks
// the chambered flag, the count and what is thrown out. The table test keeps to what the schemes
// share, and the single tests below it take up the rules in which they differ. Flags, counter and
// records carry over from one touch to the next, so the order of the touches is part of each test.
struct Slide : kit::SetTest {
  // The part tool button 2 is bound to.
  std::string slideObject() {
    // Read from the menu's live binding, so a weapon must be on show before this is called.
    return d.require("panel_gun_menu")
        .findChild(button(2))
        ->RequireComponent<_toolScript_ButtonsReflection>()
        .button->name();
  }
  void seat() { touch(set().magazine->object); }
};

// Everything but the sniper, whose bolt is its own.
std::vector<SetCase> slideSets() {
  std::vector<SetCase> out;
  for (const SetCase& c : kit::magazineSets())
    if (std::string(c.prefix) != "awp") out.push_back(c);
  return out;
}

TEST_P(Slide, ASeatedMagazineIsChamberedAndTheNextStrokeThrowsTheRoundOut) {
  showSet(set().prefix);
  seat();
  const int full = set().counter->capacity;
  // With its cover closed the M16's handle chambers but throws nothing out, and the checks on the
  // thrown round would fail.
  if (std::string(set().prefix) == "m16") touch("m16_016_lock");  // the cover open
  touch(slideObject());
  EXPECT_TRUE(*set().chambered);
  EXPECT_EQ(*set().count, full) << "chambering never changes the count";
  clearRecords();
  // Taken before the strokes, so that only the rounds they throw out are counted.
  const long rounds = particles("Meci");
  touch(slideObject());
  // Schemes differ in how many rounds two strokes throw out, so the checks below ask for at least
  // one and not for an exact number.
  touch(slideObject());  // the stroke schemes eject on a press after a release
  d.seconds(1.2);
  EXPECT_LT(*set().count, full) << "a round thrown out";
  EXPECT_GE(particles("Meci") - rounds, 1);
  EXPECT_GE(sounds("Bull_Fall"), 1);
  EXPECT_TRUE(*set().chambered) << "the next round is chambered";
}

INSTANTIATE_TEST_SUITE_P(Sets, Slide, ::testing::ValuesIn(slideSets()), kit::caseName);

struct Slides : ::testing::Test, kit::SetWeapon {};

TEST_F(Slides, APistolSlideChambersOnThePressAndGoesForwardOnTheRelease) {
  showSet("gl");
  // The slide needs a seated magazine to chamber from.
  touch("gl_003_clip");
  d.pressOn("gl_003_reload_part");
  d.frame();
  EXPECT_TRUE(gl_reload_script::gl_OnceReloaded);
  EXPECT_TRUE(gl_reload_script::gl_reload) << "back while held";
  EXPECT_EQ(plays("gl_reload_back"), 1);
  d.release();
  d.frame();
  EXPECT_FALSE(gl_reload_script::gl_reload);
  EXPECT_EQ(plays("gl_reload_back"), 2) << "played back from its end";
  EXPECT_TRUE(mech::spriteShown(&d.require("BulletSprite")));
}

// The bolt chambers whatever the magazine holds; the counter's frame clears
// the flag again, so nothing fires.
TEST_F(Slides, ABoltWorkedOnAnEmptyRifleChambersNothingToFire) {
  for (const char* set : {"ak", "as"}) {
    if (std::string(set) == "ak")
      showSet(set);
    else
      showAgain(set);
    const std::string prefix = set == std::string("ak") ? "AK_007_" : "as_006_";
    touch(prefix + (set == std::string("ak") ? "reload_part" : "reloading_button"));
    // Takes the safety off, so that the missing shot is owed to the empty chamber and not to a
    // locked trigger.
    touch(prefix + "lock");
    d.pressOn(prefix + "trigger");
    d.seconds(0.3);
    d.release();
    d.frame();
    EXPECT_FALSE(ak_reload_script::ak_OnceReloaded || as_reload_script::as_OnceReloaded) << set;
    EXPECT_EQ(sounds("GunShot"), 0) << set;
  }
}

TEST_F(Slides, TheM16HandleThrowsNothingOutWithTheCoverClosedButStillChambers) {
  showSet("m16");
  touch("m16_016_clip_empty");
  // The lock is not touched first, so the cover stays closed for both strokes. The first chambers,
  // and the second would throw the round out if the cover were open.
  touch("m16_016_reload_part_button");
  EXPECT_TRUE(m16_reload_script::m16_OnceReloaded);
  touch("m16_016_reload_part_button");
  d.seconds(1.2);
  EXPECT_EQ(counter(), "30/30");
  EXPECT_EQ(particles("Meci"), 0);
}

// Seating gives 30, the removal leaves the chambered 1, and the stroke throws that out for 0. The
// stroke flag then stays up, and a further stroke with no magazine chambers nothing. Once a
// magazine is seated, the next one chambers and the count stays at 30.
TEST_F(Slides, AfterAnEjectionWithNoMagazineTheStrokeWaitsForALoadedOne) {
  showSet("t21");
  touch("t21_009_clip_full");
  touch("t21_009_reload_part");  // chambered
  touch("t21_009_clip_full");    // out: the chambered round stays
  touch("t21_009_reload_part");  // thrown out
  EXPECT_EQ(counter(), "0/30");
  d.frame();
  EXPECT_TRUE(t21_reload_script::t21_reloaded) << "the stroke waits";
  touch("t21_009_reload_part");
  EXPECT_FALSE(t21_reload_script::t21_OnceReloaded);
  touch("t21_009_clip_full");
  touch("t21_009_reload_part");
  EXPECT_TRUE(t21_reload_script::t21_OnceReloaded) << "chambered on the release";
  EXPECT_EQ(counter(), "30/30");
}

TEST_F(Slides, UnderUnlimitedAmmunitionThrownOutRoundsNeverLowerTheCount) {
  showSet("ak");
  touch("AK_007_clip_full");
  touch("AK_007_reload_part");
  // Raised only after the magazine is in and a round chambered, so the three strokes that follow
  // have a round to throw out while the count holds at 30.
  main_init::_unlimitAmmo = true;
  for (int k = 0; k < 3; ++k) touch("AK_007_reload_part");
  EXPECT_EQ(counter(), "30/30");
}

TEST_F(Slides, APistolHammerTogglesOnEveryTouchWithItsSound) {
  showSet("de");
  for (int k = 1; k <= 3; ++k) {
    touch("de_017_back_trigger");
    // Odd touches raise the flag and even ones lower it.
    EXPECT_EQ(de_back_trigger::de_trigger, k % 2 == 1) << "touch " << k;
  }
  EXPECT_EQ(sounds("cock", "de_017_back_trigger"), 3);
  touch("de_017_reload_part");
  EXPECT_TRUE(de_back_trigger::de_trigger) << "the slide cocks it";
}

}  // namespace
