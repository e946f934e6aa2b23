// The gun view half of "main": the world group InitMain (the controller
// "_init", the weapon holder "MasterParent" with its tilt follower and
// recoil clips, the drag holder, the particle effects) and the UI group
// InitMenuMain (the tool-button bar, the round count, the skin bar, the
// gun view's panels). Both are inactive until a weapon is chosen.
#include <array>

#include "content/panel_switch.h"
#include "content/pointer_binding.h"
#include "content/scenes.h"
#include "content/ui.h"
#include "content/weapons/weapons.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/material.h"
#include "engine/particles.h"
#include "engine/text_mesh.h"
#include "shell/btn_zoom.h"
#include "shell/debug_console.h"
#include "shell/device_camera.h"
#include "shell/main_init.h"
#include "shell/shake_rotate.h"
#include "shell/start_init.h"
#include "shell/tool_buttons.h"
#include "shell/view_utilities.h"

namespace content {

namespace {

// Every recoil clip the weapons play on "MasterParent": a short kick of the
// holder about the view axis and back.
const char* const kRecoilClips[] = {
    "recoil",
    "hg_recoil",
    "webley_recoil",
    "LWRC_recoil",
    "m16_recoil",
    "uzi_recoil",
    "glock_recoil",
    "desert_recoil",
    "MK2_recoil",
    "xm8_recoil",
    "ak47_recoil",
    "HK417_recoil",
    "t21_recoil",
    "aa12_recoil",
    "as_recoil_sil_on",
    "as_recoil_sil_off",
    "hekler_recoil",
    "M4Spectre_recoil",
    "mac10_recoil",
    "mp7_recoil",
    "st_recoil_back",
    "M07_recoil",
    "spasrecoil",
    "mg12recoil",
    "mg3recoil",
    "mg4recoil",
    "mg5recoil",
    "mg8recoil",
    "Winchester_recoil",
    "hg_recoil_back",
    "gl_recoil_back",
    "gl_recoil_fwd",
    "be_recoil_back",
    "desert_recoil_back",
    "uzi_recoil_back",
    "uzi_recoil_fwd",
    "mp7_recoil_back",
    "mp7_recoil_fwd",
    "as_recoil_sil_on_back",
    "ak47_recoil_back",
    "ak47_recoil_fwd",
    "he_recoil_back",
    "he_recoil_fwd",
    "t21_recoil_back",
    "t21_recoil_fwd",
    "m16_recoil_back",
    "m16_recoil_fwd",
    "awp_recoil_back",
    "sp_recoil_back",
    "wn_recoil_back",
    "bazooka_recoil",
    "m16_granade_recoil",
    "BeretaRecoil",
    "trzaj_snip",
    "pap_Recoil",
    "m05_Recoil",
    "EZ9_Recoil",
    "PistolRecoil",
};

eng::Object* effect(const std::string& name, eng::Object* parent, bool active) {
  eng::Object* o = eng::CreateObject(name, parent);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->setLooping(true);
  ps->setPlayOnAwake(true);
  ps->setRateOverTime(20);
  o->SetActive(active);
  return o;
}

// What the revolvers find in the view: the holder of their latches' hint
// hands where the weapon stands, the single action's "touch to empty the
// chamber" line, and the rain effects they turn aside as their rods work.
void buildRevolverHints(eng::Object* group) {
  eng::Object* holder = eng::CreateObject("EmptObj", group);
  holder->setPosition({0, 0, -1.5f});
  eng::Object* gateHint = eng::CreateObject("touch_to_empty-chamber", group);
  gateHint->setPosition({0, -2.9f, -4});
  eng::Object* line = eng::CreateObject("Line", gateHint);
  line->AddComponent<eng::TextMesh>("Touch the rod to empty the chamber")->setSize(0.35f);
  line->AddComponent<RenderOrder>(5);
  line->SetActive(false);
  auto* shown = gateHint->AddComponent<eng::Animator>();
  auto hidden = std::make_shared<eng::AnimationClip>("HelpHidden", 0.05f);
  hidden->active("Line", {{0, false}});
  auto flash = std::make_shared<eng::AnimationClip>("HelpEmpty", 2.4f);
  flash->active("Line", {{0, true}, {2.4f, false}});
  shown->addState("HelpHidden", hidden);
  shown->addState("HelpEmpty", flash);
  for (const char* name : {"RainGO", "BureRain"})
    eng::CreateObject(name, group)->AddComponent<eng::ParticleSystem>();
}

void buildWorldGroup(eng::Object* group, main_init& view) {
  eng::Object* holder = eng::CreateObject("MasterParent", group);
  holder->setLocalPosition({0, 0, -3});
  holder->AddComponent<shakeRotate>();
  auto* recoil = holder->AddComponent<eng::Animation>();
  for (const char* name : kRecoilClips) {
    auto clip = std::make_shared<eng::AnimationClip>(name, 0.25f);
    clip->rotation("", {{0, {0, 0, 0}}, {0.06f, {0, 0, 3}}, {0.25f, {0, 0, 0}}});
    recoil->addClip(clip);
  }
  view.MasterParent = holder;
  view.MasterParentDrag = eng::CreateObject("MasterParent_drag", group);
  view.MParentDrag = eng::CreateObject("MParentDrag", group);

  eng::Object* sparks = effect("efekti3", group, true);
  effect("efekti3_glow", sparks, true);
  effect("efekti3_smoke", sparks, true);
  view.efekti3 = sparks;
  for (const char* name : {"MediaEffect_Sparks", "MediaEffect_Smoke", "MediaEffect_Rain"}) {
    eng::Object* media = effect(name, group, false);
    media->AddComponent<particleSize>();
    view.Particle_Media_Effect.emplace_back(media);
  }

  // The light, turned to its yaw each time the view opens.
  eng::Object* rig = eng::CreateObject("LightRig", group);
  rig->AddComponent<okreniSvetlo>();
  eng::CreateObject("SvetloRev", rig);
  // Clouds drifting behind the weapon.
  eng::Object* clouds = eng::CreateObject("Clouds", group);
  clouds->setPosition({0, 3, 8});
  auto* sky = clouds->AddComponent<eng::MeshRenderer>(glm::vec3(20, 4, 0.1f));
  sky->setMaterial(eng::Material("clouds", {0.8f, 0.85f, 0.9f, 0.15f}));
  sky->setPlaceholderColor({0.8f, 0.85f, 0.9f, 0.15f});
  auto* drift = clouds->AddComponent<ScrollUV>();
  drift->uvAnimationRate = {0.02f, 0};
  // The camera background: the phone's camera on a plane behind everything.
  eng::Object* plane = eng::CreateObject("CameraBackground", group);
  plane->setPosition({0, 0, 12});
  auto* feed = plane->AddComponent<eng::MeshRenderer>(glm::vec3(10, 10, 0.01f));
  feed->setMaterial(eng::Material("camera feed"));
  feed->setSortingOrder(-50);
  feed->setEnabled(false);
  plane->AddComponent<DeviceCamera>();

  buildRevolverHints(group);

  eng::Object* tips = eng::CreateObject("Tips", group);
  tips->setPosition({0, -3.6f, -4});
  tips->AddComponent<eng::TextMesh>("Hold the trigger to fire")->setSize(0.4f);
  tips->AddComponent<RenderOrder>(5);
  tips->SetActive(false);
  view.Tips = tips;
}

// What each tool button works, written on it in place of its icon.
constexpr const char* kToolCaptions[9] = {"FIRE", "SLIDE", "SAFETY", "MAG",  "ROUND",
                                          "MOON", "CAP",   "POWDER", "STOCK"};

eng::Object* buildToolBar(eng::Object* ui) {
  // The bar is laid out in half-size units and shown at twice that size, so
  // the column of buttons 43 units apart fills the screen's left edge.
  eng::Object* bar = ui::panel("panel_gun_menu", ui, {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  bar->GetComponent<eng::Image>()->raycastTarget = false;
  auto* barRect = bar->GetComponent<eng::RectTransform>();
  barRect->setAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
  barRect->setSizeDelta({0, 0});
  bar->setLocalScale({2, 2, 1});
  auto* fade = bar->AddComponent<main_panel_gun_menu>();
  ui::label("txt_gun_name", bar, {0, 240}, {450, 30}, "", 20);
  for (int k = 1; k <= 9; ++k) {
    eng::Object* b =
        ui::panel("btn_gun_meny_" + std::to_string(k), bar, {0, 0}, {40, 40}, eng::Color(1, 1, 1, 1));
    auto* rect = b->GetComponent<eng::RectTransform>();
    rect->setAnchors({0, 1}, {0, 1});
    rect->setAnchoredPosition({35, -100.f - 43.f * static_cast<float>(k - 1)});
    ui::label("Caption", b, {0, 0}, {40, 40}, kToolCaptions[k - 1], 7)->raycastTarget = false;
    b->AddComponent<_toolScript_ButtonsReflection>();
    b->AddComponent<PointerDownBinding>()->onDown.bind(fade, "SET_cekaj_smanji_alpha");
  }
  return bar;
}

void buildSkinBar(eng::Object* ui, main_init& view) {
  eng::Object* bar = ui::panel("SkinBar", ui, {820, -200}, {200, 420}, ui::palette::panel);
  eng::Object* holder = ui::panel("MatButtonsHolder", bar, {0, -40}, {180, 320}, eng::Color(0, 0, 0, 0));
  const std::array<const char*, 3> ops{"SwitchChangePart1Mat", "SwitchChangePart2Mat",
                                       "SwitchChangePart3Mat"};
  for (size_t g = 0; g < ops.size(); ++g) {
    auto* b =
        ui::button("btn_skin_" + std::to_string(g + 1), holder, {0, 100.f - 100.f * static_cast<float>(g)},
                   {150, 80}, ui::palette::button, "SKIN " + std::to_string(g + 1));
    b->onClick.bind(&view, ops[g]);
    b->object()->SetActive(false);
    view.SwapMatButtons[g] = b->object();
  }
  view.MatButtonsHolder = holder;
  auto* toggle = ui::button("btn_skins", ui, {820, 60}, {200, 80}, ui::palette::button, "SKINS");
  toggle->onClick.bind(&view, "TurnMatButtonsOnOff");
  auto* anim = toggle->object()->AddComponent<eng::Animator>();
  anim->addState("SkinBtnAnim");
  anim->addState("SkinBtnAnimREV");
  view.MaterialButtonsAnimator = anim;
}

eng::Object* closablePanel(const std::string& name, eng::Object* ui, const std::string& caption) {
  eng::Object* panel = ui::panel(name, ui, {0, 0}, {900, 600}, ui::palette::panel);
  ui::label("Title", panel, {0, 220}, {800, 80}, caption, 36);
  ui::button("btn_close", panel, {400, 250}, {80, 80}, ui::palette::close, "X")
      ->onClick.bind(panel->AddComponent<PanelSwitch>(panel), "Hide");
  panel->SetActive(false);
  return panel;
}

eng::Object* buildUiGroup(main_init& view, start_init& menu, DeviceCamera& background) {
  eng::Object* ui = ui::canvas("InitMenuMain", 10);
  buildToolBar(ui);
  ui::label("txt_bullets_num", ui, {-820, 470}, {240, 60}, "", 36);
  auto* back = ui::button("btn_back", ui, {860, 470}, {140, 80}, ui::palette::close, "BACK");
  back->onClick.bind(&view, "BackKey");
  auto* house = ui::button("btn_house", ui, {860, 360}, {120, 80}, ui::palette::button, "GAMES");
  auto* zoom = ui::button("btn_zoom", ui, {860, 140}, {120, 80}, ui::palette::button, "ZOOM");
  auto* steps = zoom->object()->AddComponent<btn_Zoom>();
  steps->Z0 = eng::makeSolidSprite("zoom_0", {0.8f, 0.8f}, {0.3f, 0.5f, 0.8f, 1});
  steps->Z1 = eng::makeSolidSprite("zoom_1", {0.8f, 0.8f}, {0.4f, 0.6f, 0.9f, 1});
  steps->Z2 = eng::makeSolidSprite("zoom_2", {0.8f, 0.8f}, {0.5f, 0.7f, 1.0f, 1});
  zoom->onClick.bind(steps, "klik_zoom");
  auto* tipsToggle = ui::toggle("ShowTips", ui, {-780, -470}, "TIPS", false);
  tipsToggle->onValueChanged.bind(tipsToggle->object()->AddComponent<showTips>(), "tipsOffOn");
  const std::array<std::tuple<const char*, const char*, const char*>, 3> cameraButtons{
      {{"btn_camera_front", "turnOnFrontCamera", "FRONT"},
       {"btn_camera_rear", "turnOnRearCamera", "REAR"},
       {"btn_camera_off", "turnOFF", "NO CAMERA"}}};
  for (size_t i = 0; i < cameraButtons.size(); ++i) {
    auto [name, op, caption] = cameraButtons[i];
    // Along the bottom edge: the left edge is the tool buttons' column.
    ui::button(name, ui, {-200 + 200 * static_cast<float>(i), -470}, {180, 70}, ui::palette::toggle, caption)
        ->onClick.bind(&background, op);
  }
  buildSkinBar(ui, view);

  eng::Object* settings = buildSettingsPanel("PanelSettingsGun", ui, &menu, &menu.check2);
  view.PanelSettings = settings;
  ui::button("btn_settings", ui, {860, 250}, {120, 80}, ui::palette::button, "SET")
      ->onClick.bind(ui->AddComponent<PanelSwitch>(settings), "Show");
  view.PanelMediaMenu = closablePanel("PanelMediaMenuGun", ui, "MEDIA");
  eng::Object* zombie = closablePanel("ZombiePanelGun", ui, "MORE GAMES");
  ui::button("btn_hide_native", zombie, {0, -200}, {300, 80}, ui::palette::button, "CLOSE AD")
      ->onClick.bind(&view, "HideIntersNative");
  view.ZombiePanel = zombie;
  buildIconScroller(zombie, {0, -20});
  house->onClick.bind(house->object()->AddComponent<PanelSwitch>(zombie), "Show");
  house->onClick.bind(&view, "ClickZombiFun3");
  // Last, so over everything: clear, taking every tap until the weapon is shown.
  eng::Object* cover = ui::panel("GunViewCover", ui, {0, 0}, {0, 0}, eng::Color(0, 0, 0, 0));
  auto* whole = cover->GetComponent<eng::RectTransform>();
  whole->setAnchors({0, 0}, {1, 1});
  whole->setSizeDelta({0, 0});
  view.Cover = cover;
  return ui;
}

std::vector<std::shared_ptr<eng::Texture>> skinTextures() {
  std::vector<std::shared_ptr<eng::Texture>> out;
  const std::array<std::pair<const char*, eng::Color>, 4> looks{{{"skin_plain", {1, 1, 1, 1}},
                                                                 {"skin_woodland", {0.3f, 0.45f, 0.25f, 1}},
                                                                 {"skin_desert", {0.8f, 0.7f, 0.45f, 1}},
                                                                 {"skin_gold", {0.95f, 0.8f, 0.25f, 1}}}};
  for (const auto& [name, tint] : looks) {
    auto t = std::make_shared<eng::Texture>();
    t->name = name;
    t->tint = tint;
    out.push_back(t);
  }
  return out;
}

}  // namespace

main_init* buildGunView(eng::Object* init1, eng::Object* initMenu, start_init& menu) {
  eng::Object* world = eng::CreateObject("InitMain");
  auto* view = eng::CreateObject("_init", world)->AddComponent<main_init>();
  view->Init1 = init1;
  view->InitMenu = initMenu;
  for (int row = 0; row < catalogue::kRows; ++row) view->oruzja.push_back(weapons::templatePath(row));
  auto& audio = eng::E().need<eng::AudioModule>();
  for (const char* loop :
       {"Ambience_Birds", "Ambience_Wind", "Ambience_Rain", "Ambience_City", "Ambience_Night"})
    view->Sound_Effects.push_back(audio.clip(loop));
  view->textures = skinTextures();

  buildWorldGroup(world, *view);
  auto& background = world->findChild("CameraBackground")->RequireComponent<DeviceCamera>();
  eng::Object* ui = buildUiGroup(*view, menu, background);
  view->InitMain = world;
  view->InitMenuMain = ui;
  world->SetActive(false);
  ui->SetActive(false);
  return view;
}

}  // namespace content
