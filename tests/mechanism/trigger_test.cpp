// The universal trigger, worked through the gun view's tool buttons.
#include <gtest/gtest.h>

#include "mechanism/main/clip_script.h"
#include "mechanism/main/drag_go.h"
#include "mechanism/main/gizmo.h"
#include "mechanism/main/mguntrigger.h"
#include "mechanism/main/oroz_s.h"
#include "mechanism/main/swipe_horiz.h"
#include "shell/init_script_global_var.h"
#include "shell/save_load_global_settings.h"
#include "shell/settings_flags.h"
#include "shell/stored_arrays.h"
#include "weapon_kit.h"

using namespace eng;

namespace {

enum class Position { Safe, Semi, Full };

struct Trigger : kit::WeaponTest {
  mguntrigger& trigger() { return d.require("trigger").RequireComponent<mguntrigger>(); }
  // Exactly one of the three flags is true for each position, so a lever set earlier leaves
  // nothing behind.
  void setLever(Position p) {
    swipeHoriz::locked = p == Position::Safe;
    swipeHoriz::auto_ = p == Position::Semi;
    swipeHoriz::fAutob = p == Position::Full;
  }
  // 30 in the magazine and one in the chamber: seated, charged, dropped
  // (the chambered round stays) and seated again.
  void loadThirtyOne() {
    seatMagazine();
    charge();
    tapButton(4);
    seatMagazine();
  }
  // pressButton already runs one frame, hence frames - 1: the button is down for `frames` frames
  // in all, and the release adds one more. Expects at least 1.
  void holdFire(int frames) {
    pressButton(1);
    d.frames(frames - 1);
    releaseButton();
  }
};

// Every row starts with 31 rounds, so the counter confirms the sounds: 31 - 8 = 23 and 31 - 1 =
// 30. ak47_lock swaps the two lever positions, making Semi fire continuously and Full fire once.
// The single-shot rows are held for 120 frames, twice as long, to show that no second shot
// follows.
TEST(TriggerModes, FireModeDecidesHowManyShotsAHoldFires) {
  struct Case {
    Position lever;
    bool ak47_lock;
    int frames;
    int shots;
    const char* counter;
  };
  for (const Case c :
       {Case{Position::Semi, false, 120, 1, "30/30"}, Case{Position::Full, false, 60, 8, "23/30"},
        Case{Position::Semi, true, 60, 8, "23/30"}, Case{Position::Full, true, 120, 1, "30/30"}}) {
    // A new stage for each row keeps the magazine, the counter and the sound records of one case
    // out of the next.
    kit::Weapon w;
    w.showModular("TransparentRifle");
    w.tapButton(4);
    w.tapButton(4);
    w.charge();
    w.tapButton(4);
    w.tapButton(4);
    w.tapButton(4);
    ASSERT_EQ(w.counter(), "31/30");
    w.d.require("trigger").RequireComponent<mguntrigger>().ak47_lock = c.ak47_lock;
    swipeHoriz::locked = false;
    swipeHoriz::auto_ = c.lever == Position::Semi;
    swipeHoriz::fAutob = c.lever == Position::Full;
    w.pressButton(1);
    w.d.frames(c.frames - 1);
    w.releaseButton();
    SCOPED_TRACE(c.frames);
    EXPECT_EQ(w.sounds("GunShot"), c.shots);
    EXPECT_EQ(w.counter(), c.counter);
    EXPECT_EQ(w.d.errors(), 0u);
  }
}

TEST_F(Trigger, TheDryClickSoundsOnceOnTheFirstStepOfAHold) {
  showModular("TransparentRifle");
  setLever(Position::Full);
  holdFire(30);  // nothing in it
  EXPECT_EQ(sounds("Locked"), 1);
  holdFire(30);
  EXPECT_EQ(sounds("Locked"), 2);

  loadThirtyOne();
  tapButton(4);  // dropped: one round left in the chamber
  ASSERT_EQ(counter(), "1/30");
  holdFire(30);
  // The click tells of the missing magazine, not of an empty chamber, so this hold gives both a
  // click and a shot.
  EXPECT_EQ(sounds("Locked"), 3) << "the magazine is out";
  EXPECT_EQ(sounds("GunShot"), 1) << "the chambered round still fires";
  EXPECT_EQ(counter(), "0/30");
  EXPECT_FALSE(gizmo::OnceReloaded);
}

TEST_F(Trigger, AFingerOnTheSlideKeepsTheTriggerSilent) {
  showModular("TransparentRifle");
  loadThirtyOne();
  setLever(Position::Full);
  // The slide is grabbed by finger 0 a frame before finger 1 presses the trigger. The weapon is
  // loaded and set to Full, so only that grab can account for the silence.
  d.press(at("rel_button"), 0);
  d.frame();
  d.press(at(button(1)), 1);
  d.frames(20);
  EXPECT_EQ(sounds("GunShot"), 0);
  // Not even the dry click may sound.
  EXPECT_EQ(sounds("Locked"), 0);
  d.release(1);
  d.release(0);
  d.frame();
}

TEST_F(Trigger, UnlimitedAmmunitionNeverLowersTheCount) {
  start();
  std::vector<bool> flags(Flag::kCount, false);
  flags[Flag::kUnlimitedAmmo] = true;
  // The flag has to be in the store before showBound, so that the weapon is shown with it already
  // set.
  StoredArrays::writeBools(kFlagsKey, flags);
  // showTemplate would call start() again, so the path is put into row 0 by hand and shown with
  // showBound.
  view().oruzja[0] = "Weapons/Modular/TransparentRifle";
  showBound(0);
  EXPECT_EQ(counter(), "1/30") << "a new weapon has its round";
  seatMagazine();
  EXPECT_EQ(counter(), "31/30");
  charge();
  setLever(Position::Full);
  holdFire(60);
  // The same 8 shots in 60 frames as with limited ammunition; only the count stands still.
  EXPECT_EQ(sounds("GunShot"), 8);
  EXPECT_EQ(counter(), "31/30");
}

TEST_F(Trigger, AFailingPerShotFeedbackIsLoggedEachShotAndDoesNotStopIt) {
  showModular("TransparentRifle");
  std::vector<bool> flags(Flag::kCount, false);
  flags[Flag::kVibrate] = true;
  save_load_GlobalSettings::checkKontrole_b = SettingsFlags(flags);
  // Makes the host's Vibrate call fail, so each shot meets the failure while giving its feedback.
  d.host().fail("Vibrate");
  loadThirtyOne();
  setLever(Position::Semi);
  holdFire(10);
  holdFire(10);
  EXPECT_EQ(sounds("GunShot"), 2);
  EXPECT_EQ(counter(), "29/30");
  // The running total of rounds must advance too, which shows that the failure does not cut short
  // the rest of the shot's work.
  EXPECT_EQ(_initScript_globalVar::ukupno_metaka, 2);
  size_t warned = 0;
  // Two shots must give two warnings: the failure is reported each time, not just the first.
  for (const LogEntry& e : Log::entries())
    if (e.type == LogType::Warning && e.message.find("Per-shot feedback failed") != std::string::npos)
      ++warned;
  EXPECT_EQ(warned, 2u);
}

// Rows with two flags fix the order of precedence: Desert wins over ak47, and M05 over EZ9. M1911
// gives the same clip and speed as no flag at all. For Assault the silencer chooses between two
// clips.
TEST(TriggerRecoil, EachModelHasItsClipAndSpeedTheFirstSetFlagWinning) {
  struct Case {
    void (*set)(mguntrigger&);
    bool silencer;
    const char* clip;
    float speed;
  };
  for (const Case c : {
           Case{[](mguntrigger&) {}, false, "PistolRecoil", 1},
           Case{[](mguntrigger& t) { t.Bereta = true; }, false, "BeretaRecoil", 1.5f},
           Case{[](mguntrigger& t) { t.Desert = t.ak47 = true; }, false, "desert_recoil", 1.3f},
           Case{[](mguntrigger& t) { t.ak47 = true; }, false, "ak47_recoil", 0.7f},
           Case{[](mguntrigger& t) { t.MK2 = true; }, false, "MK2_recoil", 1.2f},
           Case{[](mguntrigger& t) { t.HK417 = true; }, false, "HK417_recoil", 1.1f},
           Case{[](mguntrigger& t) { t.Assault = true; }, false, "as_recoil_sil_off", 1},
           Case{[](mguntrigger& t) { t.Assault = true; }, true, "as_recoil_sil_on", 1},
           Case{[](mguntrigger& t) { t.M05 = t.EZ9 = true; }, false, "m05_Recoil", 1},
           Case{[](mguntrigger& t) { t.M1911 = true; }, false, "PistolRecoil", 1},
       }) {
    // A bare component with no scene is enough, since recoil() is asked only for a choice and
    // plays nothing here.
    mguntrigger t;
    c.set(t);
    // Set for every row because it is static; otherwise the silenced Assault row would carry over
    // into the ones after it.
    dragGO::silencer_on = c.silencer;
    mguntrigger::Recoil r = t.recoil();
    EXPECT_STREQ(r.clip, c.clip);
    EXPECT_FLOAT_EQ(r.speed, c.speed) << c.clip;
  }
}

}  // namespace
