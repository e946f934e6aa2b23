// Every request of the facades reaches the host as exactly one call: the
// method as the host spells it, with one text or with no argument.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/driver.h"
#include "services/ad_manager.h"
#include "services/ads.h"
#include "services/leader_board.h"
#include "services/native_ad_control.h"
#include "services/notification_manager.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

// One row of the table: a label for failure messages, the request to make, and the call the host
// must then have recorded.
struct Case {
  const char* what;
  std::function<void()> request;
  Call expected;
};

// An absent argument differs from an empty one: Share must reach the host with no argument,
// HideBanner with the text "". The comparison of calls tells the two apart, so a row has to use
// the right one.
std::optional<std::string> none = std::nullopt;

// The table is built once, at the first call, and the tests share it by reference, so a row added
// here is checked for its call, for silence in the editor and for a failing host. Some rows pin
// how arguments are joined: AddScore("57", 0) must arrive as "57_0", and a stacked event's two
// texts arrive with "***" between them.
const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"Ads::ShowBanner", [] { Ads::ShowBanner("UP"); }, {"ShowBanner", "UP"}},
      {"Ads::HideBanner", [] { Ads::HideBanner(); }, {"HideBanner", ""}},
      {"Ads::ShowInterstitial",
       [] { Ads::ShowInterstitial("BackFromShootingRange"); },
       {"ShowInterstitial", "BackFromShootingRange"}},
      {"Ads::ShowStartInterstital",
       [] { Ads::ShowStartInterstital("ShowInterstitial_5_back"); },
       {"ShowStartInterstital", "ShowInterstitial_5_back"}},
      {"Ads::ShowInterstitial_NoAdmob",
       [] { Ads::ShowInterstitial_NoAdmob(); },
       {"ShowInterstitial_NoAdmob", none}},
      {"Ads::HaveWW", [] { Ads::HaveWW(); }, {"HaveWW", ""}},
      {"Ads::ShowVideo", [] { Ads::ShowVideo(""); }, {"ShowVideo", ""}},
      {"Ads::ShowExitPanel", [] { Ads::ShowExitPanel(); }, {"ShowExitPanel", none}},
      {"Ads::FlurryCall", [] { Ads::FlurryCall("Video: x"); }, {"FlurryCall", "Video: x"}},
      {"Ads::FlurrySingle",
       [] { Ads::FlurrySingle("ShowInterstitial_5_back"); },
       {"FlurryCall", "ShowInterstitial_5_back"}},
      {"Ads::FlurryStackedEvent",
       [] { Ads::FlurryStackedEvent("MoreGamesClicked", "menu"); },
       {"FlurryCall2", "MoreGamesClicked***menu"}},
      {"Ads::Share", [] { Ads::Share(); }, {"Share", none}},
      {"Ads::MoreGames", [] { Ads::MoreGames(); }, {"MoreGames", none}},
      {"Ads::Rate", [] { Ads::Rate(); }, {"Rate", none}},
      {"Ads::RateOnBack", [] { Ads::RateOnBack(); }, {"RateOnBack", none}},
      {"Ads::showPrivacyPolicy", [] { Ads::showPrivacyPolicy(); }, {"showPrivacyPolicy", none}},
      {"Ads::ShowCustomerService", [] { Ads::ShowCustomerService(); }, {"showCS", none}},
      {"AdManager::ShowBanner", [] { AdManager::ShowBanner("UP"); }, {"ShowBanner", "UP"}},
      {"AdManager::HideBanner", [] { AdManager::HideBanner(); }, {"HideBanner", ""}},
      {"AdManager::CheckIfVideoAvailable", [] { AdManager::CheckIfVideoAvailable(); }, {"HaveWW", ""}},
      {"AdManager::ShowRewardVideo", [] { AdManager::ShowRewardVideo(); }, {"ShowVideo", ""}},
      {"AdManager::ShowFirstStartInterstitial",
       [] { AdManager::ShowFirstStartInterstitial(); },
       {"ShowStartInterstital", none}},
      {"AdManager::ShowInterstitial",
       [] { AdManager::ShowInterstitial("GameOver"); },
       {"ShowInterstitial", "GameOver"}},
      {"AdManager::FlurrySingle", [] { AdManager::FlurrySingle("e"); }, {"FlurryCall", "e"}},
      {"AdManager::FlurryStackedEvent",
       [] { AdManager::FlurryStackedEvent("MoreGamesClicked", "mini"); },
       {"FlurryCall2", "MoreGamesClicked***mini"}},
      {"LeaderBoard::LogIn", [] { LeaderBoard::LogIn(); }, {"LogIn", ""}},
      {"LeaderBoard::LogOut", [] { LeaderBoard::LogOut(); }, {"LogOut", ""}},
      {"LeaderBoard::LeaderboardOpen", [] { LeaderBoard::LeaderboardOpen(1); }, {"LeaderboardOpen", "1"}},
      {"LeaderBoard::AddScore 57 on 0", [] { LeaderBoard::AddScore("57", 0); }, {"AddScore", "57_0"}},
      {"LeaderBoard::AddScore 0 on 1", [] { LeaderBoard::AddScore("0", 1); }, {"AddScore", "0_1"}},
      {"NotificationManager::SendNotif", [] { NotificationManager::SendNotif(); }, {"SetNotification", none}},
      {"NativeADControl::RefreshAd", [] { NativeADControl::RefreshAd(); }, {"refresh_Native_AdMob", none}},
      {"NativeADControl::IsNativeAdLoaded",
       [] { NativeADControl::IsNativeAdLoaded(); },
       {"IsNativeAdLoaded", none}},
      {"NativeADControl::ClickOnNativeAd",
       [] { NativeADControl::ClickOnNativeAd(); },
       {"prikaziNativeP", none}},
      {"NativeADControl::DeleteNativeAdContentFromMemory",
       [] { NativeADControl::DeleteNativeAdContentFromMemory(); },
       {"DeleteNativeAdsContent", none}},
  };
  return table;
}

// The whole recorded list is compared with a list of one, so a missing call, a second call, a
// wrong name and a wrong argument each fail the row.
TEST(Requests, EachReachesTheHostAsOneCallWithItsExactNameAndArgument) {
  TestDriver d;
  for (auto& c : cases()) {
    SCOPED_TRACE(c.what);
    // The driver is shared by all rows; without this the calls of earlier rows would still be in
    // the list.
    d.host().clear();
    c.request();
    EXPECT_EQ(d.host().calls(), std::vector<Call>{c.expected});
  }
}

TEST(Requests, NoneReachesTheHostInTheEditorButTheInterstitialLabelIsStillLogged) {
  TestDriver d;
  d.engine().setEditor(true);
  // Nothing is cleared between rows, so the single check after the loop covers all of them.
  for (auto& c : cases()) c.request();
  EXPECT_TRUE(d.host().calls().empty());
  // The two labels come from different facades, this one from Ads and the next from AdManager.
  EXPECT_TRUE(d.logged("ShowInterstitial BackFromShootingRange"));
  EXPECT_TRUE(d.logged("ShowInterstitial GameOver"));
}

// Just the row's own method is made to fail, and the failure is lifted again at the end of the
// round.
TEST(Requests, AFailingHostIsLoggedAndTheCallerGoesOn) {
  TestDriver d;
  for (auto& c : cases()) {
    SCOPED_TRACE(c.what);
    d.host().fail(c.expected.method);
    // Several rows share a method, such as ShowBanner. Without clearing, the message logged for an
    // earlier row would satisfy the check for a later one.
    Log::clear();
    EXPECT_NO_THROW(c.request());
    EXPECT_TRUE(d.logged("Host call " + c.expected.method + " failed")) << c.expected.method;
    d.host().fail(c.expected.method, false);
  }
}

// The host first answers yes, which shows that the later answers of no come from the failure and
// from the editor, not from an unset value.
TEST(Requests, TheNativeAdvertisementQuestionAnswersNoInTheEditorAndWhenTheHostFails) {
  TestDriver d;
  d.host().setBool("IsNativeAdLoaded", true);
  EXPECT_TRUE(NativeADControl::IsNativeAdLoaded());
  d.host().fail("IsNativeAdLoaded");
  EXPECT_FALSE(NativeADControl::IsNativeAdLoaded());
  // The failure is lifted before editor mode is switched on, so the last answer can't be explained
  // by it.
  d.host().fail("IsNativeAdLoaded", false);
  d.engine().setEditor(true);
  EXPECT_FALSE(NativeADControl::IsNativeAdLoaded());
}

}  // namespace
