/*
 * Checks what each shot sets off, the menu settings that control it, and the running total of
 * shots. A shot is counted first, then may vibrate, then may flash, and a failure in one step
 * stops those after it. The settings come from the menu controller and from loaded flags, both
 * reached through static fields. The total is static as well and has to be merged with the stored
 * one whichever of loading and storing comes first.
 */
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "services/host_names.h"
#include "shell/init_script_global_var.h"
#include "shell/save_load_global_settings.h"
#include "shell/start_init.h"

using namespace eng;

namespace {

// A menu scene's globals and its menu controller with the two check marks.
void menuScene(Engine& e) {
  e.registerScene(1, "main", [] {
    // The object bears the name the host addresses its answers to; under another name the
    // permission answer wouldn't arrive.
    Object* globals = CreateObject(host_object::_initScript_globalVar);
    auto* g = globals->AddComponent<_initScript_globalVar>();
    g->settings1 = CreateObject("settings1", globals);
    g->settings2 = CreateObject("settings2", globals);
    g->settings2->SetActive(false);
    auto* menu = CreateObject("_init_menu")->AddComponent<start_init>();
    menu->check1 = CreateObject("check1", &menu->gameObject());
    menu->check2 = CreateObject("check2", &menu->gameObject());
  });
}

struct Feedback : ::testing::Test {
  TestDriver d{menuScene};
  void SetUp() override {
    d.load(1);
    d.frame();
  }
  // Valid once the scene is loaded, as the menu controller sets Instance itself.
  start_init& menu() { return *start_init::Instance; }
};

// The failing vibration shows the order: the shot is counted and one vibration is attempted, but
// no flash follows. A light setting of 2 gives no flash, so just the value 1 counts as on.
TEST(PerShot, EachShotIsCountedThenVibratesAndFlashesAsTheSettingsAllow) {
  struct Case {
    const char* what;
    std::optional<bool> vibrate;  // nothing: the panel's flags not loaded yet
    int flash;
    bool vibrateFails;
    bool editor;
    size_t vibrations, flashes;
  };
  for (const Case& c :
       {Case{"nothing on", false, 0, false, false, 0, 0}, Case{"vibration", true, 0, false, false, 1, 0},
        Case{"light", false, 1, false, false, 0, 1}, Case{"light set to 2", false, 2, false, false, 0, 0},
        Case{"both", true, 1, false, false, 1, 1}, Case{"failing vibration", true, 1, true, false, 1, 0},
        Case{"flags not loaded", std::nullopt, 1, false, false, 0, 0},
        Case{"in the editor", true, 1, false, true, 0, 0}}) {
    TestDriver d{menuScene};
    d.load(1);
    d.frame();
    if (c.vibrate) {
      // Of the 20 flags, the one at index 0 is the vibration setting.
      SettingsFlags flags(std::vector<bool>(20, false));
      flags.set(0, *c.vibrate);
      save_load_GlobalSettings::checkKontrole_b = flags;
    } else {
      // With no flags loaded the light stays off too, although its own setting is 1.
      save_load_GlobalSettings::checkKontrole_b.reset();
    }
    start_init::Instance->FlashTurnedOn = c.flash;
    d.host().fail(host_method::Vibrate, c.vibrateFails);
    d.engine().setEditor(c.editor);
    // The total is static and keeps growing from case to case, so the difference is checked.
    int before = _initScript_globalVar::ukupno_metaka;
    bool failed = false;
    try {
      // Unlike the requests of the service facades, a failing vibration reaches the caller as an
      // exception.
      _initScript_globalVar::a_PucajnEfekti();
    } catch (const HostError&) {
      failed = true;
    }
    EXPECT_EQ(_initScript_globalVar::ukupno_metaka, before + 1) << c.what;
    EXPECT_EQ(failed, c.vibrateFails) << c.what;
    EXPECT_EQ(d.host().count(host_method::Vibrate), c.vibrations) << c.what;
    EXPECT_EQ(d.host().count(host_method::Flash), c.flashes) << c.what;
    for (const auto& call : d.host().calls()) EXPECT_EQ(call.arg, std::optional<std::string>("")) << c.what;
  }
}

// A second component removes itself but leaves its object, while a new scene load replaces the
// first.
TEST_F(Feedback, OneGlobalsComponentAScene) {
  auto* first = _initScript_globalVar::instance.get();
  auto* second = CreateObject("second")->AddComponent<_initScript_globalVar>();
  d.frame();
  EXPECT_EQ(_initScript_globalVar::instance.get(), first);
  EXPECT_EQ(FindObjectsOfType<_initScript_globalVar>().size(), 1u);
  EXPECT_NE(d.find("second"), nullptr);  // its object stays
  (void)second;
  // The reference turns empty when the scene unloads its component, which a plain pointer couldn't
  // show.
  Ref<_initScript_globalVar> old = first;
  d.load(1);
  EXPECT_TRUE(old.empty());
  ASSERT_NE(_initScript_globalVar::instance.get(), nullptr);
  EXPECT_EQ(&_initScript_globalVar::instance->gameObject(), d.find(host_object::_initScript_globalVar));
}

// The two checks lie on either side of one second, at about 0.95 and 1.05. The same step clears
// the new-weapon flag.
TEST_F(Feedback, TheSecondSettingsObjectReplacesTheFirstAfterASecond) {
  _initScript_globalVar::novoOruzje = true;
  EXPECT_NE(d.find("settings1"), nullptr);
  d.seconds(0.95);
  EXPECT_EQ(d.find("settings2"), nullptr);
  d.seconds(0.1);
  EXPECT_EQ(d.find("settings1"), nullptr);
  EXPECT_NE(d.find("settings2"), nullptr);
  EXPECT_FALSE(_initScript_globalVar::novoOruzje);
}

// The rows build on each other. Before a grant the light stays at 0; "TRUE" sets it to 1, in any
// case of letters, and stores it. The later "false" withdraws the permission but leaves the
// setting, its marks and its stored key.
TEST_F(Feedback, TheHostsCameraPermissionAnswerTurnsTheLightOnOnlyWhenGranted) {
  menu().showFlashMarks(false);
  struct Case {
    const char* text;
    bool permission;
    int flash;  // the setting, 1 once granted
  };
  for (const Case& c : {Case{"maybe", false, 0}, Case{"false", false, 0}, Case{"TRUE", true, 1},
                        Case{"false", false, 1}, Case{"true", true, 1}}) {
    d.answer(host_object::_initScript_globalVar, host_answer::GivePremissionToCameraFromAS, c.text);
    d.frame();
    EXPECT_EQ(start_init::hasCameraPremission, c.permission) << c.text;
    EXPECT_EQ(menu().FlashTurnedOn, c.flash) << c.text;
    EXPECT_EQ(menu().check1->activeSelf(), c.flash == 1) << c.text;
    EXPECT_EQ(menu().check2->activeSelf(), c.flash == 1) << c.text;
    EXPECT_EQ(d.store().persisted().count("FlashUkljucen"), c.flash == 1 ? 1u : 0u) << c.text;
  }
}

// Each case in a process of its own: the total lives for the process.
struct ShotTotal : ::testing::TestWithParam<int> {};

// Parameter 0 loads before storing, 1 stores before loading, and 2 does the same with two shots
// already counted.
TEST_P(ShotTotal, AStartNeverLowersTheStoredTotalAndNoCountedShotIsLost) {
  const bool storeFirst = GetParam() >= 1;          // the menu stores before the globals' enable step loads
  const int shotsBefore = GetParam() == 2 ? 2 : 0;  // shots counted before anything loaded the total
  TestDriver d;
  d.store().setInt("ukupno_metaka", 100);
  for (int i = 0; i < shotsBefore; ++i) _initScript_globalVar::a_PucajnEfekti();
  d.engine().registerScene(1, "main", [storeFirst] {
    Object* globals = CreateObject("GlobalVar");
    // Switched off, the object doesn't run the component's enable step until it is switched on
    // below, so the test decides whether storing or loading comes first.
    globals->SetActive(false);
    globals->AddComponent<_initScript_globalVar>();
    if (storeFirst) _initScript_globalVar::storeTotal();
    globals->SetActive(true);
    if (!storeFirst) _initScript_globalVar::storeTotal();
  });
  d.load(1);
  // The stored 100 is added to the shots already counted, giving 102 for parameter 2, rather than
  // one replacing the other.
  EXPECT_EQ(d.store().getInt("ukupno_metaka"), 100 + shotsBefore);
  for (int i = 0; i < 10; ++i) _initScript_globalVar::a_PucajnEfekti();
  // Enabling a second time must not add the stored total again: parameter 2 ends at 100 + 2 + 10 =
  // 112.
  d.require("GlobalVar").SetActive(false);  // the globals' enable step runs again
  for (Object* o : d.engine().activeScene()->roots()) o->SetActive(true);
  _initScript_globalVar::storeTotal();
  EXPECT_EQ(d.store().getInt("ukupno_metaka"), 110 + shotsBefore);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, ShotTotal, ::testing::Values(0, 1, 2));

}  // namespace
