/*
 * Reads the colours of the mode buttons and the hint text before and after a tap, then loads the
 * scene again to show that the choice isn't carried over.
 */
#include <gtest/gtest.h>

#include "arcade_kit.h"
#include "engine/ui_graphics.h"
#include "range/game_mode_bar.h"

using namespace eng;

namespace {

using ModeBar = kit::Arcade;

TEST_F(ModeBar, TheChosenModeStandsOutAndTheHintFollowsIt) {
  auto& bar = d.require("GameModes").RequireComponent<GameModeBar>();
  // Looks the button up at each call, so the same helper serves before and after the tap.
  auto colourOf = [&](const char* name) {
    return d.require(std::string("btn_mode_") + name).RequireComponent<Image>().color;
  };
  EXPECT_EQ(colourOf("PRECISION"), bar.chosen);
  EXPECT_EQ(colourOf("DUCKS"), bar.other);
  EXPECT_EQ(d.require("StartBtn").RequireComponent<Text>().text, "TAP THE WEAPON TO PLAY ITS LEVELS");

  tap("btn_mode_DUCKS");
  EXPECT_EQ(colourOf("PRECISION"), bar.other);
  EXPECT_EQ(colourOf("DUCKS"), bar.chosen);
  EXPECT_EQ(d.require("StartBtn").RequireComponent<Text>().text, "TAP THE WEAPON TO SHOOT DUCKS");
  EXPECT_EQ(plays("btn_next_click"), 1u) << "a click";

  // A new visit starts in the precision mode.
  d.engine().loadSceneNow(content::kRangeScene);
  d.frames(2);
  // Both objects are looked up again, since bar was taken from the scene before the load.
  EXPECT_EQ(d.require("btn_mode_PRECISION").RequireComponent<Image>().color,
            d.require("GameModes").RequireComponent<GameModeBar>().chosen);
}

}  // namespace
