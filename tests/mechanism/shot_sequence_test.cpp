// The universal trigger's hammer sequences, the last round and the
// see-through magazine, frame by frame at 60 frames a second.
#include <gtest/gtest.h>

#include "mechanism/main/gizmo.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/oroz_s.h"
#include "mechanism/main/swipe_horiz.h"
#include "weapon_kit.h"

using namespace eng;

namespace {

// A fixture for what follows a pull of the trigger on a seated and charged gun: the hammer, the
// shot, the slide and the rounds seen in the magazine. Tests set the selector through its static
// flags, fire by taps or holds, and compare recorded plays and sounds with the counter. The
// trigger has to be off safe first, or a pull only clicks.
struct Sequence : kit::WeaponTest {
  mguntrigger& trigger() { return d.require("trigger").RequireComponent<mguntrigger>(); }
  void offSafe(bool full = false) {
    swipeHoriz::locked = false;
    swipeHoriz::auto_ = !full;
    swipeHoriz::fAutob = full;
  }
  // One pull a tap, paced slower than the fire rate and the slide.
  void fireSingles(int n) {
    // Nine frames a tap, one more than the 8 an automatic shot takes, so no pull is lost.
    for (int i = 0; i < n; ++i) tapButton(1, 9);
  }
  // The frame (after the press) at which each watched thing first happened.
  std::vector<int> firstFrames(int frames, const std::vector<std::function<bool()>>& happened) {
    // -1 stands for something that never happened, so a missing step shows up in the comparison.
    std::vector<int> at(happened.size(), -1);
    pressButton(1);
    for (int f = 0; f <= frames; ++f) {
      // The checks come before the frame is run, so index 0 is the state right after the press.
      for (size_t i = 0; i < happened.size(); ++i)
        if (at[i] < 0 && happened[i]()) at[i] = f;
      d.frame();
    }
    releaseButton();
    return at;
  }
};

TEST_F(Sequence, DoubleActionCocksAndDropsTheHammerBeforeTheShot) {
  showModular("HammerPistol");
  seatMagazine();
  charge();
  tapPart("Oroz");  // the hammer lowered by hand
  ASSERT_FALSE(orozS::cocked);
  offSafe();
  // Drops what charging and lowering the hammer by hand recorded, so only the pull is timed.
  clearRecords();
  auto at =
      firstFrames(10, {[&] { return plays("orozBackSlow", "Oroz") > 0; },
                       [&] { return plays("orozFwd", "Oroz") > 0; }, [&] { return sounds("GunShot") > 0; }});
  // The hammer starts back at frame 2 and falls at frame 6, the frame of the shot: four frames,
  // about 0.07 s, between them.
  EXPECT_EQ(at, (std::vector<int>{2, 6, 6}));
  EXPECT_EQ(plays("trigger_back", "trigger"), 1);
  EXPECT_EQ(counter(), "14/15");
}

TEST_F(Sequence, WithoutDoubleActionAHammerDownOnlyMovesTheTrigger) {
  showModular("HammerPistol");
  seatMagazine();
  charge();
  tapPart("Oroz");
  trigger().doubleAction = false;
  offSafe();
  clearRecords();
  tapButton(1, 20);
  EXPECT_EQ(plays("triggerOdPolaDoKraja", "trigger"), 1);
  EXPECT_EQ(sounds("GunShot"), 0);
  EXPECT_EQ(counter(), "15/15");
}

TEST_F(Sequence, TheLastRoundLocksTheSlideBackAndRaisesTheSlideStop) {
  showModular("HammerPistol");
  seatMagazine();
  charge();
  offSafe();
  fireSingles(14);
  // Fourteen of the 15 rounds are gone; with one left the slide stop must not have risen yet.
  EXPECT_EQ(plays("slideUp", "slideRel"), 0);
  fireSingles(1);
  EXPECT_EQ(counter(), "0/15");
  EXPECT_FALSE(gizmo::OnceReloaded);
  EXPECT_TRUE(mguntrigger::zadnjiMetak);
  EXPECT_EQ(plays("slideUp", "slideRel"), 1);
  EXPECT_EQ(sounds("boltCatch"), 1);
  EXPECT_FLOAT_EQ(localX("rel_button"), -0.5f + 0.03f);

  int shots = sounds("GunShot"), clicks = sounds("Locked");
  tapButton(1, 20);
  EXPECT_EQ(sounds("GunShot"), shots);
  EXPECT_EQ(sounds("Locked"), clicks + 1);
  // The dry pull clicks but leaves the slide where the last round locked it.
  EXPECT_FLOAT_EQ(localX("rel_button"), -0.47f);
}

TEST_F(Sequence, TheSeeThroughMagazineShowsTheRoundsLeft) {
  showModular("TransparentRifle");
  seatMagazine();
  charge();
  offSafe();
  // The highest visible sprite is compared with the number of visible ones; if they are equal,
  // there is no gap below the top round.
  auto highestShown = [&] {
    int h = 0;
    for (int k = 1; k <= 30; ++k)
      if (d.require("MetakT" + std::to_string(k)).RequireComponent<SpriteRenderer>().enabled()) h = k;
    return h;
  };
  auto shownCount = [&] {
    int n = 0;
    for (int k = 1; k <= 30; ++k)
      n += d.require("MetakT" + std::to_string(k)).RequireComponent<SpriteRenderer>().enabled() ? 1 : 0;
    return n;
  };
  // The count before each shot, 30 down to 23, and the rounds seen after it.
  for (int before = 30; before >= 23; --before) {
    fireSingles(1);
    int expected = before == 30 ? 30 : before;
    // The sprites run one ahead of the counter: after the shot from 24 the counter says 23 and 24
    // sprites still show.
    EXPECT_EQ(highestShown(), expected) << before;
    EXPECT_EQ(shownCount(), expected) << before;
  }
  float spring = d.require("Opruga").localEulerAngles().z;
  // Each shot turns the spring by 1.3°, so the eight shots from 30 to 23 take it from 14° to 3.6°.
  EXPECT_NEAR(spring, 14.f - 8 * 1.3f, 1e-3f);
}

TEST_F(Sequence, AFreshMagazineShowsAllItsRoundsAgain) {
  showModular("TransparentRifle");
  seatMagazine();
  charge();
  offSafe();
  fireSingles(6);
  auto shown = [&] {
    int n = 0;
    for (int k = 1; k <= 30; ++k)
      n += d.require("MetakT" + std::to_string(k)).RequireComponent<SpriteRenderer>().enabled() ? 1 : 0;
    return n;
  };
  // Six shots leave 24 on the counter, and one sprite more.
  ASSERT_EQ(shown(), 25);
  tapButton(4);
  EXPECT_EQ(shown(), 0) << "the magazine dropped";
  seatMagazine();
  d.seconds(0.7);
  EXPECT_EQ(counter(), "31/30");
  // The chambered round makes 31 on the counter, but the magazine has just 30 sprites to show.
  EXPECT_EQ(shown(), 30);
}

TEST_F(Sequence, TheBarrelSmokesAfterTheLastRoundOnlyPastNineteenTenthsOfAMagazine) {
  showModular("TransparentRifle");
  offSafe(true);
  std::vector<int> smokes;
  for (int magazine = 0; magazine < 3; ++magazine) {
    seatMagazine();
    charge();
    pressButton(1);
    d.frames(8 * 31);
    releaseButton();
    ASSERT_EQ(counter(), "0/30");
    smokes.push_back(effectPlays("smoke"));
    tapButton(4);  // out
  }
  // 30, 60 (> 57: smoke, counted again from 0), then 30 shots.
  EXPECT_EQ(smokes, (std::vector<int>{0, 1, 1}));
}

}  // namespace
