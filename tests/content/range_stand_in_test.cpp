/*
 * Enters the range straight after the loader scene, feeds in the answer for a video watched to its
 * end, and follows the home button back to the menu.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/testing/driver.h"
#include "services/host_names.h"

using namespace eng;

namespace {

TEST(RangeStandIn, AWatchedVideoShowsItsBonusPanelAndHomeLeadsBackToTheMenu) {
  TestDriver d(content::RegisterAll);
  d.load(content::kLoaderScene);  // the surviving advertising facade lives here
  d.engine().loadSceneNow(content::kRangeScene);
  d.frame();
  EXPECT_EQ(d.engine().activeSceneName(), "5.Precision");

  d.answer(host_object::Ads, host_answer::VideoEndedGood, "range");
  d.frame();
  // Fatal, because the way home is tested with the panel up.
  ASSERT_NE(d.find("afterRewardVideo"), nullptr);

  d.clickUI("btn_home");
  d.frames(2);
  EXPECT_EQ(d.engine().activeSceneName(), "main");
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
