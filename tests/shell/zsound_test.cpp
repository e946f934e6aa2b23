/*
 * Checks which promotions ZSound hides once the host reports the installed packages.
 * AppsByPackages and Promos are parallel lists: the package at an index decides whether the
 * promotion at that index stays active. The report is one string with `*` between packages.
 */
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "shell/zsound.h"

using namespace eng;

namespace {

struct Promotions : ::testing::Test {
  TestDriver d{[](Engine& e) { e.registerScene(1, "main", [] {}); }};
  ZSound* promo = nullptr;
  void SetUp() override {
    d.load(1);
    promo = CreateObject("ZSound")->AddComponent<ZSound>();
    for (const char* id : {"com.secret.a", "", "com.secret.b", "com.c"}) {
      promo->AppsByPackages.emplace_back(id);
      promo->Promos.emplace_back(CreateObject(std::string("promo ") + id));
    }
  }
  std::vector<bool> shown() {
    std::vector<bool> out;
    for (auto& p : promo->Promos) out.push_back(p->activeSelf());
    return out;
  }
};

TEST_F(Promotions, TheInstalledAppsHideTheirPromotions) {
  EXPECT_EQ(d.host().count("checkInstApps"), 1u);
  promo->InstalledApps("com.secret.a**com.secret.b");
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
  // Two stars in a row give an empty entry, which matches the empty package at index 1 and so
  // hides a third promotion.
  EXPECT_EQ(promo->Apps, (std::vector<std::string>{"com.secret.a", "", "com.secret.b"}));
  EXPECT_TRUE(d.logged("allapps : 3 packages, 3 promotions hidden"));
  EXPECT_FALSE(d.logged("com.secret"));  // the player's list stays out of the log
}

TEST_F(Promotions, AnEmptyListHidesOnlyThePromotionWithoutAPackage) {
  promo->InstalledApps("");
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, true}));
}

TEST_F(Promotions, FewerButtonsThanPackagesAreWalkedOverTheirCommonLength) {
  promo->Promos.pop_back();
  promo->Promos.pop_back();
  promo->InstalledApps("com.c*com.secret.b");
  // Two buttons are left for four packages; the reported ones sit at indices 2 and 3, past the end
  // of Promos, so nothing is hidden.
  EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
