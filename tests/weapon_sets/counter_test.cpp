// The round counters of the control sets, as a table over the twelve sets
// with a magazine: the count shown, its set operation clearing the chamber
// at the set's own value, the decrement's floor and the unlimited
// ammunition, the flags each showing resets and those it keeps.
#include <gtest/gtest.h>

#include "engine/text_mesh.h"
#include "shell/settings_flags.h"
#include "shell/stored_arrays.h"
#include "tests/weapon_sets/sets_kit.h"

using namespace eng;
using kit::SetCase;

namespace {

struct Counter : kit::SetTest {
  void sendCount(int n) { SendMessage(set().counter->object, set().counter->setOp, n, Receiver::Required); }
  void decrement() { SendMessage(set().counter->object, set().counter->decOp, {}, Receiver::Required); }
};

TEST_P(Counter, AFreshWeaponReadsEmptyOverItsCapacity) {
  *set().count = 31;  // what an earlier showing left
  showSet(set().prefix);
  EXPECT_EQ(counter(), "0/" + std::to_string(set().counter->capacity));
  EXPECT_EQ(*set().count, 0);
}

TEST_P(Counter, SettingTheCountClearsTheChamberOnlyAtTheSetsOwnValue) {
  showSet(set().prefix);
  const int capacity = set().counter->capacity;
  for (int n : {1, capacity, capacity + 1}) {
    *set().chambered = true;
    sendCount(n);
    const bool clears = n == set().counter->clearsChamberAt;
    EXPECT_EQ(*set().chambered, !clears) << "count set to " << n;
    d.frame();
    EXPECT_EQ(counter(), std::to_string(n) + "/" + std::to_string(capacity));
  }
}

TEST_P(Counter, AChamberFlagRaisedOnAnEmptyCountIsClearedTheNextFrame) {
  showSet(set().prefix);
  *set().chambered = true;
  d.frame();
  EXPECT_FALSE(*set().chambered);
}

TEST_P(Counter, TheDecrementStopsAtZeroAndDoesNothingUnderUnlimitedAmmunition) {
  showSet(set().prefix);
  sendCount(2);
  decrement();
  decrement();
  decrement();
  EXPECT_EQ(*set().count, 0);
  sendCount(5);
  main_init::_unlimitAmmo = true;
  decrement();
  EXPECT_EQ(*set().count, 5);
}

INSTANTIATE_TEST_SUITE_P(Sets, Counter, ::testing::ValuesIn(kit::magazineSets()), kit::caseName);

struct Counters : ::testing::Test, kit::SetWeapon {};

TEST_F(Counters, TheBigPistolShowsTheBareCountOnItsModel) {
  showSet("de");
  SendMessage("de_gui_bullets", "set_bulets_de", 9);
  d.frame();
  EXPECT_EQ(d.require("de_gui_bullets").RequireComponent<TextMesh>().text(), "9");
  EXPECT_EQ(counter(), "9/9");
}

TEST_F(Counters, WithoutTheCountTextTheErrorIsLoggedAndTheWeaponStillStartsEmpty) {
  showSet("hg");
  d.require("txt_bullets_num").setName("txt_gone");
  ak47_bullets::Bullets_AK = 31;
  de_bullets::Bullets_de = 10;
  showAgain("ak");
  EXPECT_TRUE(d.logged("Couldn't find an object with tag 'txt_bullets_num' . "));
  EXPECT_EQ(ak47_bullets::Bullets_AK, 0);
  showAgain("de");
  EXPECT_TRUE(d.logged("Couldn't find an object with tag 'de_gui_bullets' . "));
  EXPECT_EQ(de_bullets::Bullets_de, 0);
}

// The AK's flags live on while another weapon is shown and are reset by its
// next showing, but for those no creation resets.
TEST_F(Counters, AnotherSetShownBetweenKeepsTheFlagsTheNextShowingResets) {
  showSet("ak");
  tapPart("AK_007_lock");
  d.pressOn("AK_007_clip_full");
  d.frame();
  ak_trigger::pressed = true;
  ak_trigger::P = 17;
  m16_reload_script::m16_OnceReloaded = true;
  showAgain("m16");
  EXPECT_TRUE(ak_lock::ak_auto) << "the AK's selector kept while the M16 is shown";
  EXPECT_TRUE(ak_clip_button::ak_clip);
  EXPECT_TRUE(ak_clip_button::pDole);
  EXPECT_EQ(ak47_bullets::Bullets_AK, 30);
  EXPECT_FALSE(m16_reload_script::m16_OnceReloaded) << "the M16's counter clears it on its first frame";
  d.release();
  showAgain("ak");
  EXPECT_TRUE(ak_lock::ak_locked);
  EXPECT_FALSE(ak_lock::ak_auto);
  EXPECT_FALSE(ak_clip_button::ak_clip);
  EXPECT_FALSE(ak_clip_button::pDole);
  EXPECT_EQ(ak47_bullets::Bullets_AK, 0);
  EXPECT_EQ(ak_trigger::P, 0);
  EXPECT_TRUE(ak_trigger::pressed) << "a trigger's first-frame flag is not reset";
}

TEST_F(Counters, TheIrregularOperationNamesAreTheOnesAnswered) {
  showSet("ak");
  EXPECT_TRUE(SendMessage("ak47_gui_bullets", "inc_bulets_ar", {}, Receiver::Required));
  EXPECT_EQ(ak47_bullets::Bullets_AK, 1);
  showAgain("m16");
  EXPECT_TRUE(SendMessage("m16_gui_bullets", "set_bulets_m", 30, Receiver::Required));
  d.frame();
  EXPECT_EQ(counter(), "30/30");
}

}  // namespace
