// A first launch on a fresh store, the way a player goes: through the
// loader to the menu, the first reward claimed, its weapon chosen and fired.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/weapons/control_sets.h"
#include "content/weapons/weapons.h"
#include "engine/date.h"
#include "engine/input.h"
#include "engine/testing/driver.h"
#include "engine/ui_graphics.h"
#include "services/host_names.h"
#include "tests/content/gun_view_kit.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

TEST(FirstLaunch, FromTheLoaderToAnEmptiedMagazineAndBackToTheMenu) {
  TestDriver d(content::RegisterAll);
  d.engine().need<Calendar>().setNow(*DateTime::parse("2026-03-04T10:00:00"));
  d.load(content::kLoaderScene);
  d.frames(248);
  d.clickUI("ContinueBtn");
  d.frame();
  ASSERT_EQ(d.engine().activeSceneName(), "main");
  d.answer(host_object::LeaderBoard, host_answer::IsLogIn, "Tester");

  d.seconds(1.5);  // day 1 is granted
  ASSERT_NE(d.find("DailyPanel"), nullptr);
  EXPECT_EQ(d.store().getInt("redniDan"), 1);
  d.clickUI("Claim");  // day 1's claim button
  d.seconds(1.4);
  ASSERT_NE(d.find("PanelMenu2"), nullptr);
  EXPECT_EQ(d.find("DailyPanel"), nullptr);

  d.clickUI("btn_Oruzje");
  d.seconds(0.3);  // the gun view is shown and its buttons bound
  ASSERT_NE(d.find("_init"), nullptr);
  EXPECT_EQ(d.require("txt_gun_name").RequireComponent<Text>().text, "Handgun6");

  d.clickUI("btn_settings");  // vibration on, in the gun view's settings
  d.clickUI("Flag0");
  d.clickUI("btn_settings_close");

  // The handgun: its magazine seated, its slide worked, its safety off, and
  // the trigger pulled until the magazine is empty.
  d.host().clear();
  for (const char* part : {"hg_002_clip", "hg_002_reload_part", "hg_002_lock"}) {
    d.pressOn(part);
    d.frame();
    d.release();
    d.frame();
  }
  for (int shot = 0; shot < 10; ++shot) {
    d.pressOn("hg_002_trigger");
    d.frame();
    d.release();
    d.seconds(0.2);
  }
  EXPECT_EQ(d.require("txt_bullets_num").RequireComponent<Text>().text, "0/9");
  EXPECT_EQ(d.host().callsOf(host_method::Vibrate), std::vector<Call>(9, Call{host_method::Vibrate, ""}));

  d.keyDown(Key::Back);
  d.frame();
  EXPECT_NE(d.find("PanelMenu2"), nullptr);
  EXPECT_EQ(d.store().getInt("ukupno_metaka"), 9);
  EXPECT_EQ(d.host().callsOf(host_method::AddScore), (std::vector<Call>{{host_method::AddScore, "9_0"}}));
  const std::vector<std::string> unanswered =
      content::weapons::unansweredToolMessages(content::weapons::templatePath(0));
  for (const auto& e : Log::entries())
    EXPECT_TRUE((e.type != LogType::Error && e.type != LogType::Exception) ||
                kit::unansweredToolLine(e.message, unanswered))
        << e.message;
}

}  // namespace
