// The handgun's loose round: a tap plays its clip, whose end removes it; the
// next showing brings it back.
#include <gtest/gtest.h>

#include "tests/weapon_sets/sets_kit.h"
#include "weapon_sets/hg/hg_bullet_script.h"

using namespace eng;

namespace {

struct LooseRound : ::testing::Test, kit::SetWeapon {};

TEST_F(LooseRound, ATapPlaysItsClipWhoseEndRemovesIt) {
  showSet("hg");
  touch(hg_bullet_script::kObject);
  EXPECT_EQ(plays(hg_bullet_script::kClip), 1);
  d.seconds(0.7);
  EXPECT_EQ(d.find(hg_bullet_script::kObject), nullptr);
  showAgain("hg");
  EXPECT_NE(d.find(hg_bullet_script::kObject), nullptr);
}

}  // namespace
