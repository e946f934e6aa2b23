/*
 * Runs the settings panel on a bare canvas, with no menu or weapon scene around it. Each test puts
 * values in the store, opens the panel, which loads them into the toggles and the slider, then
 * closes it and checks the store and the receivers. The slider writes its value at once, while the
 * flags and the message to a receiver are checked after closing. Store values must therefore be
 * set before open(), and results that depend on closing read after close().
 */
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "content/ui.h"
#include "engine/testing/driver.h"
#include "shell/save_load_global_settings.h"
#include "shell/start_init.h"
#include "shell/stored_arrays.h"

using namespace eng;

namespace {

// Stands in for the controllers that re-apply the settings when a panel closes.
struct Receiver : Component {
  ENG_COMPONENT(Receiver)
 public:
  // Both receivers append to this one list, so it shows who was told and in what order.
  static inline std::vector<std::string> got;
  void init_obj_after_settings() { got.push_back(name()); }
  static OpTable MakeOps() { return {{"init_obj_after_settings", &Receiver::init_obj_after_settings}}; }
};

// A canvas with one settings panel, and the two receivers.
struct SettingsPanel : ::testing::Test {
  TestDriver d{[](Engine& e) {
    e.registerScene(0, "panel", [] {
      CreateObject("_init_menu")->AddComponent<Receiver>();
      CreateObject("_init")->AddComponent<Receiver>();
      content::buildSettingsPanel("PanelSettings", content::ui::canvas("UI"));
    });
  }};
  Object* panel = nullptr;
  void SetUp() override {
    d.store().setString("PrviPut", "no");
    d.store().setInt("br_dostupnih_o", 28);
    d.load(0);
    d.frame();
    panel = d.engine().find("UI")->findChild("PanelSettings");
  }
  // A flag with nothing to switch keeps its toggle out of sight; it still holds the flag.
  Toggle& flag(int i) { return panel->findChild("Flag" + std::to_string(i))->RequireComponent<Toggle>(); }
  Slider& speed() { return d.require("Slider").RequireComponent<Slider>(); }
  std::string percent() { return d.require("SliderLabel").RequireComponent<Text>().text; }
  // The frame after activation lets the panel do its first-frame work, including its search for a
  // receiver, before a test looks at it.
  void open() {
    panel->SetActive(true);
    d.frame();
  }
  void close() {
    panel->SetActive(false);
    d.frame();
  }
};

TEST_F(SettingsPanel, OpeningAndClosingCarriesTheFlagsAndTheSliderBetweenStoreAndControls) {
  std::vector<bool> stored(20, false);
  stored[0] = stored[3] = stored[16] = true;
  StoredArrays::writeBools("checkKontrole", stored);
  d.store().setFloat("slider", 10);
  open();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(flag(i).isOn(), stored[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(percent(), "50%");

  // Flag5 starts off and Flag3 on, so one click each covers both directions: the flags on go from
  // 0, 3, 16 to 0, 5, 16.
  d.clickUI("Flag5");
  d.clickUI("Flag3");
  speed().setValue(11);
  EXPECT_EQ(percent(), "55%");
  EXPECT_FLOAT_EQ(d.store().getFloat("slider"), 11);  // stored at every change
  EXPECT_TRUE(Receiver::got.empty());

  close();
  std::vector<bool> expected = stored;
  expected[5] = true;
  expected[3] = false;
  EXPECT_EQ(StoredArrays::readBools("checkKontrole", false, 20), expected);
  EXPECT_EQ(save_load_GlobalSettings::checkKontrole_b->values(), expected);
  // Both receivers are active here, yet just "_init_menu" is told.
  EXPECT_EQ(Receiver::got, (std::vector<std::string>{"_init_menu"}));
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(SettingsPanel, TheLabelShowsFivePercentASliderStep) {
  open();
  for (auto [value, text] : {std::pair{11.f, "55%"}, {20.f, "100%"}, {1.f, "5%"}, {10.f, "50%"}}) {
    // Calls the label's method directly, so the slider need not move: 11 * 5 gives "55%".
    d.require("SliderLabel").RequireComponent<sli_slow_tools>().sli_calc_text(value);
    EXPECT_EQ(percent(), text);
  }
}

TEST_F(SettingsPanel, WithNoStoredSliderThePanelShowsItsMaximumAndStoresIt) {
  open();
  EXPECT_FLOAT_EQ(speed().value(), 20);
  EXPECT_EQ(percent(), "100%");
  close();
  // The fallback of -1 would show up here if closing had left the key unwritten.
  EXPECT_FLOAT_EQ(d.store().getFloat("slider", -1), 20);
}

TEST_F(SettingsPanel, AShortStoredFlagArrayShowsItsFlagsAndTheRestOff) {
  StoredArrays::writeBools("checkKontrole", std::vector<bool>(18, true));
  open();
  // With 18 stored flags, index 17 is the last one stored; 18 and 19 have no stored value and show
  // as off.
  EXPECT_TRUE(flag(17).isOn());
  EXPECT_FALSE(flag(18).isOn());
  EXPECT_FALSE(flag(19).isOn());
  close();
  EXPECT_EQ(StoredArrays::readBools("checkKontrole", false, 20).size(), 20u);
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(SettingsPanel, ThePanelTellsTheControllerItFoundActiveOnItsFirstFrame) {
  d.require("_init_menu").SetActive(false);
  open();  // first frame: only "_init" is found
  close();
  EXPECT_EQ(Receiver::got, (std::vector<std::string>{"_init"}));
  d.require("_init").SetActive(false);
  open();
  close();
  EXPECT_EQ(Receiver::got.size(), 1u);  // neither is active: nothing is sent
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(SettingsPanel, TheCameraLightSettingIsReadFromTheStoreWhenThePanelOpensAndCloses) {
  auto* menu = CreateObject("menu")->AddComponent<start_init>();
  d.store().setInt("FlashUkljucen", 1);
  open();
  EXPECT_EQ(menu->FlashTurnedOn, 1);
  // Changed while the panel is open, so the 0 seen after close() shows that closing reads the
  // store again.
  d.store().setInt("FlashUkljucen", 0);
  close();
  EXPECT_EQ(menu->FlashTurnedOn, 0);
}

}  // namespace
