/*
 * Shows the gun view of the real main scene on the kit's Stage and checks what it makes of the
 * screen size, the stored settings and the carousel position, and how it is left again. Screen
 * size, flags and weapon paths are put in place before show(), because the view reads them and
 * makes the weapon during that call. Tests that click the view's buttons use showBound(), whose
 * extra 0.3 s lets the buttons be bound. The tables over screens and speeds build a fresh Stage
 * for each case, so one case's scene does not reach the next.
 */
#include <gtest/gtest.h>

#include "content/weapons/stand_in.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/ui_graphics.h"
#include "gun_view_kit.h"
#include "services/host_names.h"
#include "shell/btn_zoom.h"
#include "shell/init_script_global_var.h"
#include "shell/mirror.h"
#include "shell/scroll_snap_rect.h"
#include "shell/shake_rotate.h"
#include "shell/start_init.h"
#include "shell/stored_arrays.h"
#include "shell/tool_buttons.h"

using namespace eng;

namespace {

using GunView = kit::GunView;

// Writes the whole row of 20 flags, so a flag left out of `on` is stored as off, whatever was
// stored before. This changes the store alone: a view already shown takes the flags up when it
// gets "init_obj_after_settings". The indices are not checked and must stay below 20.
void storeFlags(std::initializer_list<size_t> on) {
  std::vector<bool> flags(20, false);
  for (size_t f : on) flags[f] = true;
  StoredArrays::writeBools("checkKontrole", flags);
}

// Instantiated objects are told by the "(Clone)" in their names. The weapon the view itself shows
// has a plain name such as "Type99", so it does not count here and an empty list can be expected
// while it is up.
std::vector<std::string> activeClones() {
  std::vector<std::string> out;
  E().forEachActive([&](Object& o) {
    if (o.name().find("(Clone)") != std::string::npos) out.push_back(o.name());
  });
  return out;
}

TEST_F(GunView, ShowsTheChosenRowScaledForA2To1Screen) {
  d.setScreen(2160, 1080);
  // The template is changed before show(), which makes the weapon from it. Three different numbers
  // on the axes tell a rescaled axis from an untouched one; z must come out as 1, not 2.
  d.engine().setTemplateValue("Weapons/Type99", "scale", [](Object& o) { o.setLocalScale({1.5f, 1.7f, 2}); });
  // A value other than 0, so that the check below proves that showing the view resets the zoom.
  btn_Zoom::zoom_ratio = 2;
  show(3);
  ASSERT_NE(weapon(), nullptr);
  EXPECT_EQ(weapon()->name(), "Type99");
  EXPECT_EQ(main_init::GunName, "Type99");
  EXPECT_EQ(view().izabrano_oruzje, 3);
  EXPECT_NEAR(holder().localScale().x, 1.2222222f, 1e-6);
  EXPECT_NEAR(weapon()->localScale().x, 1.2f, 1e-6);
  EXPECT_NEAR(weapon()->localScale().y, 1.2f, 1e-6);
  EXPECT_EQ(weapon()->localScale().z, 1);
  EXPECT_EQ(d.require("txt_gun_name").RequireComponent<Text>().text, "type 99");
  EXPECT_EQ(btn_Zoom::zoom_ratio, 0);
  EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 5);
  EXPECT_EQ(holder().localPosition(), glm::vec3(0, 0, -3));
  EXPECT_EQ(d.errors(), 0u);
}

// The expected holder scale is 1 plus the aspect's distance from 16:9: 1440 x 1080 gives 1 +
// 1.3333 - 1.7778 = 0.5556, and 2160 x 1080 gives 1 + 2 - 1.7778 = 1.2222. The weapon's scale goes
// by bands instead: at 1.55 and at 16:9 it keeps the template's numbers, while at 4:3 it becomes
// 1.68 = 1.5 x 1.12 by 1.695 = 1.5 x 1.13. The camera's size differs from 5 in the 4:3 case alone.
TEST(GunViewAspect, TheHolderAndTheWeaponFollowTheScreensAspect) {
  struct Case {
    int width, height;
    float holderScale;
    glm::vec2 weaponScale;  // of a template scaled (1.5, 1.7, 2)
    float cameraSize;
  };
  for (const Case& c :
       {Case{1920, 1080, 1.f, {1.5f, 1.7f}, 5}, Case{1440, 1080, 0.5555556f, {1.68f, 1.695f}, 4.2f},
        Case{2160, 1080, 1.2222222f, {1.2f, 1.2f}, 5}, Case{1998, 1080, 1.0722222f, {1.305f, 1.275f}, 5},
        Case{2592, 1080, 1.6222222f, {1.035f, 1.02f}, 5}, Case{1550, 1000, 0.7722222f, {1.5f, 1.7f}, 5}}) {
    kit::Stage t;
    t.start();
    t.d.setScreen(c.width, c.height);
    t.d.engine().setTemplateValue("Weapons/Type99", "scale", [](Object& o) {
      o.setLocalScale({1.5f, 1.7f, 2});
    });
    t.show(3);
    const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_NEAR(t.holder().localScale().x, c.holderScale, 1e-5) << at;
    EXPECT_NEAR(t.weapon()->localScale().x, c.weaponScale.x, 1e-5) << at;
    EXPECT_NEAR(t.weapon()->localScale().y, c.weaponScale.y, 1e-5) << at;
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, c.cameraSize) << at;
  }
}

TEST_F(GunView, ShowingAgainLeavesOneWeaponAndNoSpawnedObjects) {
  show(3);
  // One extra object hangs under the weapon and one lies loose in the scene, because the two need
  // separate clearing: removing the old weapon takes its children along but not the loose one.
  Instantiate("Weapons/AK7", {0, 0, 0}, glm::quat(1, 0, 0, 0), weapon());  // something the weapon spawned
  Instantiate("Weapons/Uzi");                                              // and something loose
  EXPECT_EQ(activeClones().size(), 2u);
  // The view has to go off first; switching on an object that is already on would not show it
  // anew.
  root("InitMain")->SetActive(false);
  show(3);
  d.frame();
  EXPECT_EQ(holder().childCount(), 1u);
  EXPECT_EQ(weapon()->name(), "Type99");
  EXPECT_TRUE(activeClones().empty());
}

// The speed is the slider's value over 20, with 0.05 as the least: 10 gives 0.5, 11 gives 0.55,
// and 0 is lifted to 0.05. Without a stored value the speed is 1. Slow motion holds at 0.5 and
// below, so 10 and 11 stand on either side of the limit. The sounds' pitch follows the speed but
// stops at 0.5, so at 0.05 it is still 0.5.
TEST(GunViewSpeed, TheSpeedSliderSetsTheGamesSpeedAndSlowMotion) {
  struct Case {
    const char* what;
    float slider;  // < 0: no stored value
    double scale;
    bool slow;
  };
  for (const Case& c :
       {Case{"half", 10, 0.5, true}, Case{"just not slow", 11, 0.55, false}, Case{"absent", -1, 1, false},
        Case{"full", 20, 1, false}, Case{"lowest step", 1, 0.05, true}, Case{"zero", 0, 0.05, true}}) {
    kit::Stage t;
    t.start();
    if (c.slider >= 0) t.d.store().setFloat("slider", c.slider);
    // Stored as on in all cases, though three of them expect it off: the flag in checkKontrole_b
    // has to be overwritten from the slider.
    storeFlags({Flag::kSlowMotion});  // the stored flag is not what decides
    t.show(0);
    EXPECT_NEAR(Time::timeScale(), c.scale, 1e-6) << c.what;
    EXPECT_EQ(shakeRotate::slowMotion, c.slow) << c.what;
    EXPECT_EQ(main_init::checkKontrole_b[Flag::kSlowMotion], c.slow) << c.what;
    for (AudioSource* s : FindObjectsOfType<AudioSource>())
      EXPECT_FLOAT_EQ(s->pitch(), std::max(static_cast<float>(c.scale), 0.5f)) << c.what;
  }
}

TEST_F(GunView, SettingsPickTheBackgroundAmbienceAmmunitionAndMirroredView) {
  // Both backgrounds are on, and the forest's picture is the one expected; the city's shows
  // further down, once its flag stands alone. The two ambience flags pick loops 1 and 4, which can
  // play together.
  storeFlags({Flag::kForest, Flag::kCity, Flag::kAmbience0 + 1, Flag::kAmbience4, Flag::kUnlimitedAmmo,
              Flag::kMirror, Flag::kParticles1});
  show(0);
  auto* backdrop = Camera::main()->gameObject().child(0)->GetComponent<SpriteRenderer>();
  ASSERT_NE(backdrop->sprite(), nullptr);
  EXPECT_EQ(backdrop->sprite()->name, "scene_gun/Menu_Guns/blur");
  const auto& loops = view().source_Sound_Effects;
  ASSERT_EQ(loops.size(), 5u);
  std::vector<bool> playing;
  for (const auto& l : loops) playing.push_back(l->isPlaying());
  EXPECT_EQ(playing, (std::vector<bool>{false, true, false, false, true}));
  EXPECT_FLOAT_EQ(loops[1]->volume(), 0.3f);
  EXPECT_TRUE(main_init::_unlimitAmmo);
  EXPECT_TRUE(mirror::mirorBool);
  std::vector<bool> effects;
  for (const auto& e : view().Particle_Media_Effect) effects.push_back(e->activeSelf());
  EXPECT_EQ(effects, (std::vector<bool>{false, true, false}));

  storeFlags({Flag::kCity});
  // Applies the newly stored flags to the view while it stays open. The backdrop, loops and
  // ammunition change within the message, but the mirrored view needs the frame that follows.
  d.engine().sendMessage(d.find("_init"), "init_obj_after_settings");
  EXPECT_EQ(backdrop->sprite()->name, "scene_gun/Menu_Guns/blur2");
  EXPECT_FALSE(loops[1]->isPlaying());
  EXPECT_FALSE(main_init::_unlimitAmmo);
  EXPECT_TRUE(mirror::mirorBool);  // follows at the end of the frame
  d.frame();
  EXPECT_FALSE(mirror::mirorBool);
  // With neither background flag on, the backdrop loses its sprite instead of keeping the last
  // one.
  storeFlags({});
  d.engine().sendMessage(d.find("_init"), "init_obj_after_settings");
  EXPECT_EQ(backdrop->sprite(), nullptr);
}

// Writes down the mirrored view its part sees when it is made.
struct MirrorProbe : Component {
  ENG_COMPONENT(MirrorProbe)
 public:
  // Static, because the view makes the component and the test holds no pointer to it. The exact
  // match with {true} also requires that Awake ran just once.
  static inline std::vector<bool> seen;
  void Awake() override { seen.push_back(mirror::mirorBool); }
};

// The weapon's parts may read mirror::mirorBool in Awake, so the view has to set it before it
// makes the weapon. Setting it later in the same frame would put false in the list.
TEST_F(GunView, TheWeaponsPartsSeeTheMirroredViewWhenTheyAreMade) {
  useProbeWeapon<MirrorProbe>(0, "MirrorProbe");
  storeFlags({Flag::kMirror});
  show(0);
  EXPECT_EQ(MirrorProbe::seen, (std::vector<bool>{true}));
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(GunView, TheBackKeyClosesThePanelsFirstAndThenLeavesForTheMenu) {
  showBound(3);
  // Slowed down on purpose, so that the speed of 1 after leaving shows a reset and not a speed
  // that was never changed.
  Time::setTimeScale(0.5);
  view().ZombiePanel->SetActive(true);
  view().PanelSettings->SetActive(true);
  view().MParentDrag->SetActive(false);
  d.keyDown(Key::Back);
  d.frame();
  // The key goes up and a frame passes, so that the next keyDown is a new press. The first press
  // closes both panels and brings MParentDrag back but stays in the view; the second one leaves.
  d.keyUp(Key::Back);
  d.frame();
  EXPECT_FALSE(view().ZombiePanel->activeSelf());
  EXPECT_FALSE(view().PanelSettings->activeSelf());
  EXPECT_TRUE(view().MParentDrag->activeSelf());
  EXPECT_TRUE(root("InitMain")->activeSelf());

  d.host().clear();
  d.keyDown(Key::Back);
  d.frame();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(root("InitMain")->activeSelf());
  EXPECT_FALSE(root("InitMenuMain")->activeSelf());
  EXPECT_TRUE(root("_init_menu")->activeSelf());
  EXPECT_TRUE(root("InitMenu")->activeSelf());
  EXPECT_EQ(holder().childCount(), 0u);
  EXPECT_EQ(d.host().callsOf(host_method::FlurryCall2),
            (std::vector<RecordingHost::Call>{{host_method::FlurryCall2, "skinComb : ***0_0_0"}}));
  EXPECT_EQ(d.errors(), 0u);
}

// The first click finds a panel open and just closes it; the second finds none and leaves for the
// menu. Both effects are checked without stepping a frame.
TEST_F(GunView, TheScreensBackButtonTakesTheBackKeysPath) {
  showBound(3);
  view().PanelMediaMenu->SetActive(true);
  d.clickUI("btn_back");
  EXPECT_FALSE(view().PanelMediaMenu->activeSelf());
  EXPECT_TRUE(root("InitMain")->activeSelf());
  d.clickUI("btn_back");
  EXPECT_FALSE(root("InitMain")->activeSelf());
  EXPECT_TRUE(root("InitMenu")->activeSelf());
}

TEST_F(GunView, TheWeaponsAdvertisementEntryAsksForTheInterstitialOnly) {
  showBound(3);
  d.host().clear();
  // The entry is reached once by message and once as a static call, and each must ask the host
  // once. The whole call record is compared, so a banner or any other request beside the two would
  // fail the test. std::nullopt stands for a call without an argument, which differs from one with
  // an empty string.
  d.engine().sendMessage(d.find("_init"), "SarzerReklama");
  main_init::SarzerReklama();
  EXPECT_EQ(d.host().calls(),
            (std::vector<RecordingHost::Call>{{host_method::ShowInterstitial_NoAdmob, std::nullopt},
                                              {host_method::ShowInterstitial_NoAdmob, std::nullopt}}));
}

TEST_F(GunView, TheHouseIconOpensItsPanelPagesTheScrollerAndCountsTheClick) {
  showBound(3);
  d.host().clear();
  d.clickUI("btn_house");
  EXPECT_TRUE(view().ZombiePanel->activeSelf());
  d.frame();  // the scroller's first frame
  auto& scroller = d.require("Scroll snap").RequireComponent<ScrollSnapRect>();
  // Moves the scroller off page 0 after the click, so that finding page 0 a moment later shows
  // that the click's paging comes with a delay and wins.
  scroller.SetPage(3);
  d.seconds(0.1);
  EXPECT_EQ(scroller.currentPage(), 0);
  EXPECT_EQ(d.host().callsOf(host_method::callFlurry_single),
            (std::vector<RecordingHost::Call>{{host_method::callFlurry_single, "btn_icon_click 0"}}));
  EXPECT_EQ(d.host().count(host_method::HideBanner), 1u);  // the scroller's enable
}

// The part raises the request in OnEnable, as it is shown. At 60 frames a second, show()'s frame
// and 0.3 s make 19 frames or 0.317 s, just short of a third of a second; the next 0.1 s passes
// it. The weapon at position 2 asks for nothing, so the tips staying hidden there proves that the
// first request does not carry over.
TEST_F(GunView, TheTipsFollowTheWeaponsRequestAFterAThirdOfASecond) {
  struct AsksForTips : Component {
    ENG_COMPONENT(AsksForTips)
   public:
    void OnEnable() override { main_init::ShowTipsOnStart = true; }
  };
  useProbeWeapon<AsksForTips>(1, "TipsProbe");
  show(1);
  d.seconds(0.3);
  EXPECT_FALSE(view().Tips->activeSelf());
  d.seconds(0.1);
  EXPECT_TRUE(view().Tips->activeSelf());
  view().btn_menu_back();
  d.frame();
  show(2);
  d.seconds(0.4);
  EXPECT_FALSE(view().Tips->activeSelf());
}

TEST_F(GunView, AStoredCarouselPositionOutsideTheCarouselShowsPosition0) {
  // Valid positions are 0 to 27: 28 is the first one past the end and -1 the last one before the
  // start. The log is cleared for each value, so each must write its own message.
  for (int bad : {28, -1, 1000}) {
    Log::clear();
    root("InitMain")->SetActive(false);
    show(bad);
    EXPECT_EQ(view().izabrano_oruzje, 0) << bad;
    EXPECT_EQ(weapon()->name(), "Handgun6") << bad;
    EXPECT_TRUE(d.logged("outside 0..27")) << bad;
    d.frame();
  }
}

TEST_F(GunView, TheCameraLightCheckFollowsTheStoredSettingAndThePermission) {
  // A controller made by the test, with two bare objects as its check marks. show() switches off
  // the first root called "_init_menu" that it finds.
  Object* menu = CreateObject("_init_menu");
  auto* controller = menu->AddComponent<start_init>();
  controller->check1 = CreateObject("check1", menu);
  controller->check2 = CreateObject("check2", menu);
  struct Case {
    bool permission;
    int stored;
    bool marks;
    int storedAfter;
  };
  for (const Case& c : {Case{true, 1, true, 1}, Case{true, 0, false, 0}, Case{false, 1, false, 0}}) {
    start_init::hasCameraPremission = c.permission;
    d.store().setInt("FlashUkljucen", c.stored);
    // The marks start out opposite to what the case expects, so that both the wait and the change
    // can be seen. The checks fall about 0.12 s and 0.22 s after showing, on either side of the
    // 0.15 s delay.
    controller->check1->SetActive(!c.marks);
    controller->check2->SetActive(!c.marks);
    root("InitMain")->SetActive(false);
    show(0);
    d.seconds(0.1);
    EXPECT_EQ(controller->check1->activeSelf(), !c.marks);  // not before 0.15 s
    d.seconds(0.1);
    EXPECT_EQ(controller->check1->activeSelf(), c.marks);
    EXPECT_EQ(controller->check2->activeSelf(), c.marks);
    EXPECT_EQ(controller->FlashTurnedOn, c.storedAfter);
    if (!c.permission) {
      // Without the permission the setting is turned off for good: the 0 must be in the persisted
      // data, not just in the controller's field.
      EXPECT_EQ(std::get<int32_t>(d.store().persisted().at("FlashUkljucen")), 0);
    }
  }
  EXPECT_TRUE(d.logged("PREMISSION - TURNING FLASH OFF MI"));
}

}  // namespace

namespace {

TEST_F(GunView, AStandInCountsItsShotsInPlaceOfTheLastWeaponsRounds) {
  showBound(15);  // a modular pistol shows its rounds
  auto count = [&] { return d.require("txt_bullets_num").RequireComponent<Text>().text; };
  EXPECT_NE(count().find('/'), std::string::npos);
  view().btn_menu_back();
  d.frame();
  // Position 0 leads to row 0 through the identity order, so replacing this path decides which
  // weapon the next showBound() makes. The modular pistol's "/" text must give way to "0 SHOTS"
  // before any shot is fired.
  view().oruzja[0] = content::weapons::kStandInPath;
  showBound(0);
  EXPECT_EQ(count(), "0 SHOTS");
  d.pressOn("trigger");
  // Held for three frames, yet one shot is counted: a pull counts once however long it lasts.
  d.frames(3);
  d.release();
  d.frame();
  EXPECT_EQ(count(), "1 SHOT");
}

TEST_F(GunView, TheGunViewsSettingsPanelReappliesTheSettingsWhenItCloses) {
  view().oruzja[0] = content::weapons::kStandInPath;
  show(0);
  // Stored after the view has read its settings. Had the panel's forced close reapplied them, the
  // speed would now be 16 / 20 = 0.8 instead of 1.
  d.store().setFloat("slider", 16);
  d.seconds(0.3);
  EXPECT_EQ(Time::timeScale(), 1);  // its forced open and close, before its first frame, sent nothing
  Object& panel = *view().PanelSettings;
  panel.SetActive(true);
  d.frame();  // its first frame: only "_init" is active
  d.require("Slider").RequireComponent<Slider>().setValue(10);
  // Closing the panel reapplies the settings at once: 10 / 20 gives 0.5, which is also slow
  // motion, with no frame in between.
  panel.SetActive(false);
  EXPECT_EQ(Time::timeScale(), 0.5);
  EXPECT_TRUE(shakeRotate::slowMotion);
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace

namespace {

// The aspect picks a band and the camera's size a row within it; where either finds no match, the
// group keeps its position, scale and sizes. Mirroring moves the group to the other side, but x is
// not an exact negation: at 2160 x 1080 and size 5 it is -7.75 plain and 7.753 mirrored.
TEST(ParticlePlacement, TheGroupIsPlacedAndSizedByTheScreensAspectAndTheCameraSize) {
  struct Case {
    int width, height;
    float cameraSize;
    bool mirrored;
    std::array<float, 3> sizes;  // T0, T1, T2; all 9 when nothing happens
    float x, y;
    bool scaleReset;
  };
  const std::array<float, 3> untouched{9, 9, 9};
  for (const Case& c : {
           Case{1920, 1080, 5, false, {1.3f, 0.37f, 1.3f}, -6.51f, 4.37f, true},
           Case{1920, 1080, 4, true, {1.1f, 0.3f, 0.8f}, 5.225f, 3.5f, true},
           Case{1920, 1080, 2, false, {0.5f, 0.15f, 0.5f}, -2.61f, 1.74f, false},
           Case{1600, 1000, 5, false, {1.1f, 0.33f, 1.1f}, -5.9f, 4.45f, true},
           Case{1600, 1000, 4, false, {1, 0.26f, 1}, -4.72f, 3.57f, false},
           Case{1600, 1000, 2, true, {0.5f, 0.14f, 0.5f}, 2.36f, 1.787f, false},
           Case{1440, 1080, 4.2f, false, {0.8f, 0.25f, 0.8f}, -4.119f, 3.705f, true},
           Case{1440, 1080, 3, false, {0.5f, 0.17f, 0.5f}, -2.947f, 2.71f, false},
           Case{1440, 1080, 1.6f, false, {0.4f, 0.1f, 0.4f}, -1.578f, 1.446f, false},
           Case{1900, 1000, 5, false, {1, 0.3f, 1.3f}, -7.4f, 4.3f, true},
           Case{1900, 1000, 4, false, {1, 0.25f, 0.8f}, -5.92f, 3.5f, true},
           Case{1900, 1000, 2, false, {0.5f, 0.12f, 0.5f}, -2.94f, 1.74f, false},
           Case{2160, 1080, 5, false, {1, 0.3f, 2}, -7.75f, 4.18f, true},
           Case{2160, 1080, 5, true, {1, 0.3f, 2}, 7.753f, 4.18f, true},
           Case{2160, 1080, 4, false, {1, 0.25f, 0.8f}, -6.21f, 3.38f, true},
           Case{2160, 1080, 2, false, {0.55f, 0.12f, 0.5f}, -3.1f, 1.7f, false},
           Case{1920, 1080, 3, false, untouched, 0, 0, false},  // no size row of the band holds
           Case{1200, 1000, 5, false, untouched, 0, 0, false},  // below 1.3
           Case{1560, 1000, 5, false, untouched, 0, 0, false},  // 1.56, between the bands
           Case{1695, 1000, 5, false, untouched, 0, 0, false},  // 1.695, between the bands
       }) {
    kit::Stage t;
    t.start();
    t.d.setScreen(c.width, c.height);
    t.show(0);
    // Set after show(), which chooses the camera's size and the mirrored view itself and would
    // overwrite both.
    Camera::main()->orthographicSize = c.cameraSize;
    mirror::mirorBool = c.mirrored;
    Object& group = *t.view().efekti3;
    group.setPosition({0, 0, 0});
    // A scale of 2 tells the rows that reset the group's scale to 1 from those that leave it
    // alone. Likewise 9 is a start size that no row sets.
    group.setLocalScale({2, 2, 2});
    std::vector<ParticleSystem*> emitters{group.GetComponent<ParticleSystem>(),
                                          group.child(0)->GetComponent<ParticleSystem>(),
                                          group.child(1)->GetComponent<ParticleSystem>()};
    for (auto* e : emitters) e->setStartSize(9);
    SendMessage("_init", "reposParticles");
    const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height) + " size " +
                           std::to_string(c.cameraSize) + (c.mirrored ? " mirrored" : "");
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(emitters[i]->startSize(), c.sizes[i]) << at << " T" << i;
    EXPECT_FLOAT_EQ(group.position().x, c.x) << at;
    EXPECT_FLOAT_EQ(group.position().y, c.y) << at;
    EXPECT_FLOAT_EQ(group.localScale().x, c.scaleReset ? 1 : 2) << at;
  }
}

TEST(ParticlePlacement, AGroupWithFewerEmittersGetsWhatItHas) {
  kit::Stage t;
  t.start();
  t.show(0);
  Object& group = *t.view().efekti3;
  // With both children off, the group's own emitter is the one left. It still gets the first size,
  // 1.3 as in the 1920 x 1080 row of size 5, and the sizes without an emitter are dropped without
  // an error.
  group.child(0)->SetActive(false);
  group.child(1)->SetActive(false);
  SendMessage("_init", "reposParticles");
  EXPECT_FLOAT_EQ(group.GetComponent<ParticleSystem>()->startSize(), 1.3f);
  EXPECT_EQ(t.d.errors(), 0u);
}

// A later launch: the settings panel loads its flags only when the gun view
// opens and closes it, .15 s after it is shown.
TEST(GunViewFeedback, AShotBeforeTheSettingsPanelHasItsFlagsIsOnlyCounted) {
  kit::Stage t;
  t.d.host().setBool(host_method::HasCameraaPremission, true);
  t.d.store().setInt("FlashUkljucen", 1);
  storeFlags({Flag::kVibrate});
  t.start();
  t.d.seconds(1.1);
  ASSERT_EQ(start_init::Instance->FlashTurnedOn, 1);
  // Makes sure that the flags are still unloaded, since otherwise the first shot would not test
  // the early case.
  ASSERT_FALSE(save_load_GlobalSettings::checkKontrole_b.has_value());
  t.view().oruzja[0] = content::weapons::kStandInPath;  // a trigger that fires at every pull
  t.show(0);
  // The total is static and its start is not assumed, so the shots are counted as differences from
  // it.
  const int before = _initScript_globalVar::ukupno_metaka;
  auto shoot = [&] {
    t.d.pressOn("trigger");
    t.d.frame();
    t.d.release();
    t.d.frame();
  };
  // Comes one frame after show(), well before the panel's 0.15 s. The shot adds to the total but
  // causes no vibration or flash; the same pull 0.2 s later causes one of each.
  shoot();
  EXPECT_EQ(_initScript_globalVar::ukupno_metaka, before + 1);
  EXPECT_EQ(t.d.host().count(host_method::Vibrate), 0u);
  EXPECT_EQ(t.d.host().count(host_method::Flash), 0u);
  t.d.seconds(0.2);
  shoot();
  EXPECT_EQ(_initScript_globalVar::ukupno_metaka, before + 2);
  EXPECT_EQ(t.d.host().count(host_method::Vibrate), 1u);
  EXPECT_EQ(t.d.host().count(host_method::Flash), 1u);
}

}  // namespace
