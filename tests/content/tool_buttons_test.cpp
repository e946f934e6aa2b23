#include <gtest/gtest.h>

#include "content/weapons/stand_in.h"
#include "engine/audio.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "gun_view_kit.h"
#include "shell/tool_buttons.h"

using namespace eng;
using content::weapons::StandInPart;

namespace {

struct ToolButtons : kit::GunView {
  // Tests also ask for buttons that the row hides, so the lookup goes through the bar and not
  // through the objects in view.
  Object& button(int k) {
    return *d.require("panel_gun_menu").findChild("btn_gun_meny_" + std::to_string(k));
  }
  std::string sprite(int k) {
    auto& s = button(k).RequireComponent<Image>().sprite;
    return s ? s->name : "";
  }
  StandInPart& part(const std::string& name) {
    return weapon()->findChild(name)->RequireComponent<StandInPart>();
  }
  // A weapon with a stand-in part on every one of the nine buttons.
  void useNinePartWeapon(int row) {
    d.engine().registerTemplate("Weapons/NineParts", [] {
      Object* r = CreateObject("NineParts");
      auto* tools = r->AddComponent<_toolScript>();
      // The position decides the button: entry k - 1 is the part of button k. The field names are
      // no guide to this, as button 9 sends GunStock to the part held in scrFireGranade.
      std::array<Ref<Object>*, 9> fields{&tools->scrFIRE,     &tools->scrRELOAD,      &tools->scrLOCK,
                                         &tools->scrCLIP,     &tools->scrAttGrenade,  &tools->scrSilencer,
                                         &tools->scrGunStock, &tools->scrFrontHandle, &tools->scrFireGranade};
      for (int k = 1; k <= 9; ++k) {
        Object* p = CreateObject("part" + std::to_string(k), r);
        p->AddComponent<StandInPart>(k == 1);
        *fields[static_cast<size_t>(k - 1)] = p;
      }
      return r;
    });
    view().oruzja[static_cast<size_t>(row)] = "Weapons/NineParts";
  }
};

TEST_F(ToolButtons, ARowShowsItsButtonsInAColumnWithoutGaps) {
  show(10);
  // Hidden buttons take up no room: button 5 is the second one shown, so it stands one step of 43
  // below the first, at -143.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(button(k).activeSelf(), k == 1 || k == 5) << k;
  EXPECT_FLOAT_EQ(button(1).RequireComponent<RectTransform>().anchoredPosition().y, -100);
  EXPECT_FLOAT_EQ(button(5).RequireComponent<RectTransform>().anchoredPosition().y, -143);
  // The sprite's number is the button's number less one, and a button the row does not use gets
  // "xx".
  EXPECT_EQ(sprite(1), "scene_gun/Menu_Guns/00");
  EXPECT_EQ(sprite(5), "scene_gun/Menu_Guns/04");
  EXPECT_EQ(sprite(2), "scene_gun/Menu_Guns/xx");

  view().btn_menu_back();
  d.frame();
  // The tagged object has to be there before the row is shown; the sprites then have three-digit
  // names, "000" for button 1.
  CreateObject("flint")->setTag("flint");
  show(18);
  EXPECT_EQ(sprite(1), "scene_gun/Menu_Guns/000");
  EXPECT_EQ(sprite(9), "scene_gun/Menu_Guns/008");
  // Five steps down makes button 9 the sixth one shown.
  EXPECT_FLOAT_EQ(button(9).RequireComponent<RectTransform>().anchoredPosition().y, -100 - 5 * 43);
  EXPECT_TRUE(button(5).activeSelf() == false && button(2).activeSelf());
}

TEST_F(ToolButtons, TheFireButtonReachesTheTriggerFromItsBindingAndHoldsEveryFrame) {
  view().oruzja[0] = content::weapons::kStandInPath;
  // Plain show() returns before the parts are bound, which lets the first press come too early on
  // purpose.
  show(0);
  d.pressOn("btn_gun_meny_1");
  d.frame();
  d.release();
  d.frame();
  EXPECT_TRUE(part("trigger").received.empty());  // not bound before 0.15 s

  d.seconds(0.2);
  d.pressOn("btn_gun_meny_1");
  d.frames(10);
  d.release();
  d.frame();
  // One message for the press plus one for each of the 10 frames makes 11.
  std::vector<std::string> expected(11,
                                    "OnTouchOver");  // the press, again in its frame, then each held frame
  expected.push_back("OnTouchUp");
  EXPECT_EQ(part("trigger").received, expected);
  // Eleven messages in one hold still make a single shot.
  EXPECT_EQ(part("trigger").shots, 1);
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(ToolButtons, EachButtonSendsItsPressAndReleaseMessages) {
  struct Case {
    int k;
    std::vector<std::string> received;
  };
  useNinePartWeapon(8);
  showBound(8);
  for (int k = 1; k <= 9; ++k) button(k).SetActive(true);  // the row hides 8 and 9
  // The messages are listed in the order of press, then release; buttons 7 and 8 send nothing on
  // release. Button 1 is left out, as it repeats its message while held.
  for (const Case& c : {Case{2, {"ReloadBack", "ReloadFwd"}}, Case{3, {"LockState", "OnTouchUp"}},
                        Case{4, {"SarzerF", "OnTouchUp"}}, Case{5, {"DodajMetak", "PrstGore"}},
                        Case{6, {"DodajMoon", "PrstGore"}}, Case{7, {"StaviKapislu"}},
                        Case{8, {"DodajBarut"}}, Case{9, {"GunStock", "OnTouchUp"}}}) {
    d.clickUI("btn_gun_meny_" + std::to_string(c.k));
    EXPECT_EQ(part("part" + std::to_string(c.k)).received, c.received) << c.k;
  }
  // The messages go by the name at the time of the press, so renaming a bound button is enough to
  // change them. The part keeps its record, hence the first two entries below come from the loop.
  button(3).setName("btn_extra");  // any other name: press and release handlers
  d.clickUI("btn_extra");
  EXPECT_EQ(part("part3").received,
            (std::vector<std::string>{"LockState", "OnTouchUp", "OnTouchDown", "OnTouchUp"}));
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(ToolButtons, AMissingReceiverIsLoggedAndAGonePartGetsNothing) {
  view().oruzja[0] = content::weapons::kStandInPath;
  showBound(0);
  Object* plain = CreateObject("plain");
  // Points the bound button at an object with no components, so the message finds nobody to take
  // it.
  button(2).RequireComponent<_toolScript_ButtonsReflection>().button = plain;
  d.clickUI("btn_gun_meny_2");
  EXPECT_TRUE(d.logged("SendMessage ReloadBack has no receiver on 'plain'"));
  // Removes the line just logged, so the check at the end covers the destroyed part alone.
  Log::clear();
  Destroy(weapon()->findChild("clip"));
  // Lets the destruction take effect before the button is pressed.
  d.frame();
  d.clickUI("btn_gun_meny_4");
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(ToolButtons, BindingAPartThatListsNoneOfItsButtonsOperationsLogsItAtOnce) {
  d.engine().registerTemplate("Weapons/BareParts", [] {
    Object* r = CreateObject("BareParts");
    auto* tools = r->AddComponent<_toolScript>();
    tools->scrRELOAD = CreateObject("bolt", r);  // no components: nothing answers
    tools->scrLOCK = CreateObject("lock", r);
    return r;
  });
  view().oruzja[8] = "Weapons/BareParts";
  showBound(8);
  for (const char* line :
       {"Tool button btn_gun_meny_2 sends ReloadBack to 'bolt', which has no such operation",
        "Tool button btn_gun_meny_2 sends ReloadFwd to 'bolt', which has no such operation",
        "Tool button btn_gun_meny_3 sends LockState to 'lock', which has no such operation"})
    EXPECT_TRUE(d.logged(line)) << line;
  EXPECT_FALSE(d.logged("sends OnTouchUp"));  // the release of button 3 is optional
  // Two lines for button 2, whose press and release both need a receiver, and one for the press of
  // button 3.
  EXPECT_EQ(d.errors(), 3u);
}

TEST_F(ToolButtons, AButtonSetsEverySoundsPitchWhenTheGamesSpeedChanged) {
  view().oruzja[0] = content::weapons::kStandInPath;
  showBound(0);
  // Belongs to neither the weapon nor the button, so a changed pitch shows that the press reaches
  // sources anywhere in the scene.
  auto* source = CreateObject("sound")->AddComponent<AudioSource>();
  Time::setTimeScale(0.3);
  d.clickUI("btn_gun_meny_3");
  EXPECT_FLOAT_EQ(source->pitch(), 0.5f);
  // A marker value: it survives the next press at the same speed and is overwritten once the speed
  // changes.
  source->setPitch(2);
  d.clickUI("btn_gun_meny_3");
  EXPECT_FLOAT_EQ(source->pitch(), 2);  // same speed: nothing touched
  Time::setTimeScale(1);
  d.clickUI("btn_gun_meny_3");
  EXPECT_FLOAT_EQ(source->pitch(), 1);
}

TEST_F(ToolButtons, UntouchedButtonsFadeAndATouchBringsThemBack) {
  view().oruzja[0] = content::weapons::kStandInPath;
  show(0);
  auto alphas = [&] {
    std::vector<float> a;
    for (int k = 1; k <= 9; ++k) a.push_back(button(k).RequireComponent<Image>().color.a);
    return a;
  };
  // Still opaque at 3.9 s and faded by 5 s, so the fade falls between the two.
  d.seconds(3.9);
  EXPECT_EQ(alphas(), std::vector<float>(9, 1.f));
  d.seconds(1.1);
  EXPECT_EQ(alphas(), std::vector<float>(9, 0.33f));
  // Touching one button brings back all nine, within one frame.
  d.pressOn("btn_gun_meny_2");
  d.frame();
  EXPECT_EQ(alphas(), std::vector<float>(9, 1.f));
  d.release();
  // The wait starts again with the touch: 3.5 s after release nothing has faded, and by 5.1 s all
  // have.
  d.seconds(3.5);
  EXPECT_EQ(alphas(), std::vector<float>(9, 1.f));
  d.seconds(1.6);
  EXPECT_EQ(alphas(), std::vector<float>(9, 0.33f));
}

}  // namespace

// Each button is captioned with what it works on the weapon in view, and a
// weapon that names nothing of its own gets the bar's captions back.
TEST_F(ToolButtons, EachButtonIsCaptionedWithThePartItWorksOnTheWeaponInView) {
  auto caption = [&](int k) { return button(k).findChild("Caption")->RequireComponent<Text>().text; };
  struct Case {
    int row;
    std::vector<std::pair<int, std::string>> captions;
  };
  // The rows are shown one after another in the same gun view, so a caption left over from the row
  // before would fail: button 5 goes from "GRENADE" to "ROCKET", "SHELL" and then "ROUND". Buttons
  // not listed for a row are not checked.
  const std::vector<Case> cases{
      {.row = 8, .captions = {{1, "FIRE"}, {5, "GRENADE"}, {6, "LAUNCH"}, {7, "BREECH"}}},
      {.row = 5, .captions = {{2, "EJECT"}, {3, "CYLINDER"}}},
      {.row = 10, .captions = {{1, "FIRE"}, {5, "ROCKET"}}},
      {.row = 19, .captions = {{2, "PUMP"}, {4, "GATE"}, {5, "SHELL"}}},
      {.row = 12, .captions = {{2, "BOLT"}}},
      {.row = 0, .captions = {{2, "SLIDE"}, {3, "SAFETY"}, {4, "MAG"}, {5, "ROUND"}, {7, "SILENCER"}}},
  };
  for (const Case& c : cases) {
    showBound(c.row);
    for (const auto& [k, text] : c.captions)
      EXPECT_EQ(caption(k), text) << "row " << c.row << ", button " << k;
    view().btn_menu_back();
    d.frame();
  }
}
