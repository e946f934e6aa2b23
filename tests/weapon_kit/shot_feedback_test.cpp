// The per-shot feedback every weapon calls: a failing phone call is one
// warning line a failure, and the shot is counted all the same.
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "services/host_names.h"
#include "shell/init_script_global_var.h"
#include "shell/save_load_global_settings.h"
#include "shell/settings_flags.h"
#include "weapon_kit/shot_feedback.h"

using namespace eng;

namespace {

size_t failureLines() {
  size_t n = 0;
  for (const LogEntry& e : Log::entries())
    if (e.type == LogType::Warning && e.message.find("Per-shot feedback failed") != std::string::npos) ++n;
  return n;
}

TEST(ShotFeedback, EachFailureIsOneWarningNamingItAndTheShotIsCounted) {
  TestDriver d;
  std::vector<bool> flags(Flag::kCount, false);
  flags[Flag::kVibrate] = true;
  save_load_GlobalSettings::checkKontrole_b = SettingsFlags(flags);
  const int before = _initScript_globalVar::ukupno_metaka;

  mech::shotFeedback();
  EXPECT_EQ(failureLines(), 0u) << "a working phone logs nothing";

  d.host().fail(host_method::Vibrate);
  mech::shotFeedback();
  mech::shotFeedback();
  EXPECT_EQ(failureLines(), 2u);
  EXPECT_TRUE(d.logged("Per-shot feedback failed: host call failed: Vibrate; the shot goes on"));
  EXPECT_EQ(_initScript_globalVar::ukupno_metaka, before + 3);
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
