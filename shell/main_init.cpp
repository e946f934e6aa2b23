/*
 * Runs a visit to the gun view: builds the weapon for the stored carousel position, lays out its
 * buttons, applies the settings and clears it away again. OnEnable starts the work as routines;
 * Init calls showWeapon, which ends in init_obj_after_settings and LoadDefMaterials, while
 * SetButtons binds the weapon's tools shortly after. The settings step can also be called by name
 * on its own. BackKey closes open panels first and only then leaves through btn_menu_back.
 * Separately, reposParticles places the particle group from a table keyed by screen aspect and
 * camera size.
 */
#include "shell/main_init.h"

#include <array>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/particles.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "services/ads.h"
#include "services/host_names.h"
#include "services/native_ad_control.h"
#include "shell/btn_zoom.h"
#include "shell/game_mode_selection.h"
#include "shell/mirror.h"
#include "shell/object_switch.h"
#include "shell/panel_main_menu2.h"
#include "shell/save_load_global_settings.h"
#include "shell/scroll_snap_rect.h"
#include "shell/shake_rotate.h"
#include "shell/sound_speed.h"
#include "shell/start_init.h"
#include "shell/tool_buttons.h"

namespace {

constexpr const char* kSprites = "scene_gun/Menu_Guns/";
constexpr float kWideAspect = 1.55f;

// A 1920x1080 view has an aspect of 1.78 and gets 5; a 1024x768 view has 1.33 and gets 4.2.
float cameraSizeForScreen() { return screenAspect() >= kWideAspect ? 5.f : 4.2f; }

std::shared_ptr<eng::Sprite> menuSprite(const std::string& name) {
  return eng::Res().load<eng::Sprite>(kSprites + name);
}

// The first active object with the tag that is not on its way out (a weapon
// destroyed this frame is still found until the frame ends).
eng::Object* liveWithTag(std::string_view tag) {
  for (eng::Object* o : eng::FindAllWithTag(tag))
    if (!o->destroyMarked()) return o;
  return nullptr;
}

}  // namespace

eng::Camera& mainCamera() {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) throw eng::MissingReference("no main camera");
  return *cam;
}

double screenAspect() {
  const eng::Camera& cam = mainCamera();
  return static_cast<double>(cam.pixelWidth()) / static_cast<double>(cam.pixelHeight());
}

eng::OpTable main_init::MakeOps() {
  return {{kInitAfterSettings, &main_init::init_obj_after_settings},
          {kReposParticles, &main_init::reposParticles},
          {kSarzerReklama, &main_init::SarzerReklamaMessage},
          {"btn_menu_back", &main_init::btn_menu_back},
          {"BackKey", &main_init::BackKey},
          {kFlashChecks, &main_init::provereZaFlash},
          {"ToggleTips", &main_init::ToggleTips},
          {"ClickZombiFun3", &main_init::ClickZombiFun3},
          {"ShowIntersNative", &main_init::ShowIntersNative},
          {"HideIntersNative", &main_init::HideIntersNative},
          {"HideNativeSettingsPlay", &main_init::HideNativeSettingsPlay},
          {"ShowNativeSettingsPlay", &main_init::ShowNativeSettingsPlay},
          {"eff_no", &main_init::eff_no},
          {"checkMirror", &main_init::checkMirror},
          {"TurnMatButtonsOnOff", &main_init::TurnMatButtonsOnOff},
          {"SwitchChangePart1Mat", &main_init::SwitchChangePart1Mat},
          {"SwitchChangePart2Mat", &main_init::SwitchChangePart2Mat},
          {"SwitchChangePart3Mat", &main_init::SwitchChangePart3Mat},
          {"TurnOffSkinBtns", &main_init::TurnOffSkinBtns},
          {kLoadSkins2, &main_init::LoadMaterials2},
          {kLoadSkins3, &main_init::LoadMaterials3}};
}

eng::OpUses main_init::MakeUses() {
  return {.messages = {{"Scroll snap", ScrollSnapRect::kHousePage3}},
          .delayed = {kFlashChecks, kLoadSkins2, kLoadSkins3}};
}

eng::Object& main_init::holder() { return MasterParent.require("MasterParent"); }

void main_init::Awake() { ShowTipsOnStart = false; }

void main_init::OnEnable() {
  ShowTipsOnStart = false;
  start_init::menuScene = false;
  StartRoutine("Init", Init());
  StartRoutine("HideBanner", HideBanner());
  Invoke(kFlashChecks, 0.15);
}

// The cover goes on as the view closes, so the next visit starts with its controls blocked until
// showWeapon lifts it.
void main_init::OnDisable() { setActive(Cover, true); }

void main_init::Update() {
  if (eng::Input::keyDown(eng::Key::Back)) BackKey();
}

// ---- showing a weapon ----

eng::Routine main_init::Init() {
  co_await eng::EndOfFrame();
  showWeapon();
  co_await eng::Seconds(0.35);
  // The flag is read only after the wait, so tips asked for in the meantime still appear;
  // otherwise they are hidden here.
  ToggleTips();
}

// The order matters: the old copies go before the new one is made, the mirror flag is set before
// the template is instantiated, the title panel is found before layoutToolButtons uses it, and the
// ambience sources exist before init_obj_after_settings plays them. A missing piece throws and
// leaves the later steps undone.
void main_init::showWeapon() {
  // From here on the controls act, also when a missing piece ends the show early.
  struct Uncover {
    const eng::Ref<eng::Object>& cover;
    ~Uncover() { setActive(cover, false); }
  } uncover{Cover};
  eng::Object& weaponHolder = holder();
  if (weaponHolder.childCount() > 0) eng::Destroy(weaponHolder.child(0));

  // The preference holds a carousel position, not a catalogue row; rowAt translates it. A position
  // out of range is replaced for this show only, and the stored value stays as it is.
  int position = eng::Prefs().getInt("menu_pozicija", 0);
  if (position < 0 || position >= save_load_GlobalSettings::kPositions) {
    eng::Log::error("Stored carousel position " + std::to_string(position) +
                    " is outside 0..27; showing position 0");
    position = 0;
  }
  izabrano_oruzje = catalogue::safeRow(save_load_GlobalSettings::rowAt(position));
  // Zoom ratio and camera size are reset together, so that the zoom of the last weapon does not
  // carry over.
  btn_Zoom::zoom_ratio = 0;
  mainCamera().orthographicSize = cameraSizeForScreen();
  weaponHolder.setLocalPosition({0, 0, -3});
  MasterParentDrag.require("MasterParent_drag").setPosition({0, 0, 1});
  // Has to come before Instantiate: the new weapon is a copy too and would be swept away with the
  // old ones.
  destroyClones();

  // The control sets tilt their weapons through the follower whatever was
  // shown before; the universal trigger still switches it off for its own.
  if (auto* tilt = weaponHolder.GetComponent<shakeRotate>()) tilt->setEnabled(true);
  // The levers read the mirrored view when they are made.
  mirror::mirorBool = SettingsFlags::load()[Flag::kMirror];
  // The cast turns a negative row into a huge number, so this one test covers both ends of the
  // list.
  if (static_cast<size_t>(izabrano_oruzje) >= oruzja.size())
    throw eng::MissingReference("no weapon template for row " + std::to_string(izabrano_oruzje));
  eng::Object* gun =
      eng::Instantiate(oruzja[static_cast<size_t>(izabrano_oruzje)], {0, 0, -1}, glm::quat(1, 0, 0, 0));
  if (!gun) throw eng::MissingReference("weapon template " + oruzja[static_cast<size_t>(izabrano_oruzje)]);
  go_GUN = gun;
  std::string name = gun->name();
  // The object and GunName carry the template's own name, without the mark that Instantiate adds
  // to a copy.
  if (size_t at = name.find(eng::kCopyMark); at != std::string::npos) name.erase(at, eng::kCopyMark.size());
  gun->setName(name);
  GunName = name;
  // Taken before the gun is attached or rescaled. The factors below multiply this x scale for both
  // x and y.
  float s = gun->localScale().x;

  // The holder is at unit scale while the gun is attached; its aspect scale is set afterwards and
  // then acts on the gun as well.
  weaponHolder.setLocalScale({1, 1, 1});
  gun->setParent(&weaponHolder, true);
  const auto& screen = eng::E().screen();
  float a = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  // 16:9 gives a holder scale of 1, and other aspects shift it by their difference. At 2.0 the
  // holder gets 1.22 and the gun 0.8, about 0.98 together for a template scale of 1; at 4:3 they
  // are 0.56 and 1.12, about 0.62 in width. From 1.4 up to 1.79 the gun keeps its template scale.
  weaponHolder.setLocalScale(glm::vec3(a - 1.7777778f + 1.f));
  if (a > 1.79f && a < 2.f)
    gun->setLocalScale({0.87f * s, 0.85f * s, 1});
  else if (a < 1.4f)
    gun->setLocalScale({1.12f * s, 1.13f * s, 1});
  else if (a >= 2.f && a < 2.3f)
    gun->setLocalScale({0.8f * s, 0.8f * s, 1});
  else if (a >= 2.3f)
    gun->setLocalScale({0.69f * s, 0.68f * s, 1});

  panel_gun_meny = eng::Find("panel_gun_menu");
  eng::Object* title = panel_gun_meny.require("panel_gun_menu").findChild("txt_gun_name");
  if (!title) throw eng::MissingReference("txt_gun_name");
  title->RequireComponent<eng::Text>().text = std::string(catalogue::displayName(izabrano_oruzje));

  layoutToolButtons();
  StartRoutine("SetButtons", SetButtons());

  // The sources are made once and reused by later shows. They keep the order of Sound_Effects,
  // because the settings step pairs source and flag by index.
  if (source_Sound_Effects.empty()) {
    for (const auto& clip : Sound_Effects) {
      auto* source = gameObject().AddComponent<eng::AudioSource>();
      source->setClip(clip);
      source->setLoop(true);
      source_Sound_Effects.emplace_back(source);
    }
  }
  init_obj_after_settings();
  LoadDefMaterials();
}

void main_init::destroyClones() {
  for (eng::Object* o : eng::E().activeCopies()) eng::Destroy(o);
}

// Stacks the shown buttons from y = -100 downwards, 43 apart, and keeps their x from the scene.
// Hidden ones take no slot: if only buttons 1 and 3 are shown they sit at -100 and -143. The icon
// number is one less than the button number, so button 3 uses "02", or "002" for a weapon tagged
// "flint".
void main_init::layoutToolButtons() {
  eng::Object& panel = panel_gun_meny.require("panel_gun_menu");
  // The previous weapon may still be in the scene during this frame; liveWithTag passes over it,
  // so that its tag cannot choose the new weapon's icons.
  const std::string prefix = liveWithTag("flint") ? "00" : "0";
  float height = -100;
  for (int k = 1; k <= catalogue::kButtons; ++k) {
    eng::Object* b = panel.findChild("btn_gun_meny_" + std::to_string(k));
    if (!b) throw eng::MissingReference("btn_gun_meny_" + std::to_string(k));
    auto& image = b->RequireComponent<eng::Image>();
    if (!catalogue::showsButton(izabrano_oruzje, k)) {
      image.sprite = menuSprite("xx");
      b->SetActive(false);
      continue;
    }
    b->SetActive(true);
    image.sprite = menuSprite(prefix + std::to_string(k - 1));
    auto& rect = b->RequireComponent<eng::RectTransform>();
    rect.setAnchoredPosition({rect.anchoredPosition().x, height});
    height -= 43;
  }
}

eng::Routine main_init::SetButtons() {
  eng::Object& weaponHolder = holder();
  weaponHolder.SetActive(false);
  weaponHolder.SetActive(true);
  co_await eng::Seconds(0.15);
  // The previous weapon is gone once its frame has ended, so after the wait child 0 is the new
  // one. Before the wait it could still be the old one.
  eng::Object* gun = holder().child(0);
  if (!gun) throw eng::MissingReference("no weapon under MasterParent");
  gun->RequireComponent<_toolScript>().bindAll();
}

eng::Routine main_init::HideBanner() {
  if (GameModeSelection::advOnStart) co_return;
  co_await eng::Seconds(0.3);
  GameModeSelection::advOnStart = true;
}

void main_init::ToggleTips() {
  eng::Object& tips = Tips.require("Tips");
  if (!ShowTipsOnStart)
    tips.SetActive(false);
  else if (!tips.activeSelf())
    tips.SetActive(true);
}

// ---- settings ----

void main_init::init_obj_after_settings() {
  // Reads every flag from the store again, so this step can be repeated after any change in the
  // settings. f refers to the shared static, not to a copy, and the slow-motion flag is
  // overwritten further down from the slider.
  checkKontrole_b = SettingsFlags::load();
  const SettingsFlags& f = checkKontrole_b;
  eng::Camera& cam = mainCamera();
  cam.backgroundColor = eng::Color(0, 0, 0, 1);
  eng::Object* backdrop = cam.gameObject().child(0);
  if (!backdrop) throw eng::MissingReference("the main camera's background child");
  // Forest wins when both flags are set; with neither, the backdrop gets no sprite.
  backdrop->RequireComponent<eng::SpriteRenderer>().setSprite(f[Flag::kForest] ? menuSprite("blur")
                                                              : f[Flag::kCity] ? menuSprite("blur2")
                                                                               : nullptr);

  // Entry i belongs to source i. The first four are offsets from kAmbience0, so those flags have
  // to stay consecutive. Before the first show there are no sources and the loop does nothing.
  const std::array<size_t, 5> loopFlags{Flag::kAmbience0, Flag::kAmbience0 + 1, Flag::kAmbience0 + 2,
                                        Flag::kAmbience0 + 3, Flag::kAmbience4};
  for (size_t i = 0; i < loopFlags.size() && i < source_Sound_Effects.size(); ++i) {
    eng::AudioSource* loop = source_Sound_Effects[i].get();
    if (!loop) continue;
    if (!f[loopFlags[i]]) {
      loop->stop();
      continue;
    }
    loop->play();
    if (i == 1) loop->setVolume(0.3f);
  }

  // The slider is divided by 20 to give the time scale, capped at 1. A value of 10 gives 0.5 and
  // counts as slow motion, 15 gives 0.75 and does not, and 30 is cut to 1. A value of 0 counts as
  // slow and runs at kLowestTimeScale.
  float v = eng::Prefs().getFloat(kSliderKey, kSliderAbsent) / 20.f;
  if (v > 1) {
    shakeRotate::slowMotion = false;
    checkKontrole_b.set(Flag::kSlowMotion, false);
    v = 1;
  }
  // The limit of 0.55 lies at slider value 11: below it is slow motion, 11 itself is not. The flag
  // comes from the slider, whatever the store said.
  bool slow = v < 0.55f;
  shakeRotate::slowMotion = slow;
  checkKontrole_b.set(Flag::kSlowMotion, slow);
  // Never frozen: at a scale of 0 no wait of the gun view would ever end.
  eng::Time::setTimeScale(std::max(static_cast<double>(v), kLowestTimeScale));
  slowdown();

  const std::array<size_t, 3> effectFlags{Flag::kParticles0, Flag::kParticles1, Flag::kParticles2};
  for (size_t i = 0; i < effectFlags.size() && i < Particle_Media_Effect.size(); ++i)
    if (eng::Object* effect = Particle_Media_Effect[i].get())
      effect->SetActive(checkKontrole_b[effectFlags[i]]);
  _unlimitAmmo = checkKontrole_b[Flag::kUnlimitedAmmo];
  StartRoutine("IE_init_obj_after_settings", IE_init_obj_after_settings());
}

eng::Routine main_init::IE_init_obj_after_settings() {
  co_await eng::EndOfFrame();
  // On a first show this repeats what showWeapon has already set for the levers; after a change in
  // the settings it is where the new mirror flag takes effect.
  mirror::mirorBool = checkKontrole_b[Flag::kMirror];
  co_await eng::Seconds(0.2);
  // Catches a time scale that changed during the wait; if it did not change, slowdown returns at
  // once.
  slowdown();
}

// Sound pitch follows the time scale. lastScale starts at 0, below the lowest scale the settings
// step sets, so the first call from there always reaches the sounds.
void main_init::slowdown() {
  double scale = eng::Time::timeScale();
  if (static_cast<float>(scale) == lastScale) return;
  lastScale = static_cast<float>(scale);
  sound_speed::setEveryPitch(scale);
}

// Brings the stored camera-light choice, the menu's copy of it and the marks into line with the
// camera permission. Without permission the stored choice is cleared and saved as well, so a
// permission granted later does not switch the light on by itself.
void main_init::provereZaFlash() {
  auto& prefs = eng::Prefs();
  start_init* menu = start_init::Instance.get();
  int flash = prefs.getInt("FlashUkljucen", 0);
  if (menu) menu->FlashTurnedOn = flash;
  if (start_init::hasCameraPremission) {
    if (flash == 1 && menu) menu->showFlashMarks(true);
    if (flash == 0) {
      if (menu) menu->showFlashMarks(false);
      eng::Log::info("PREMISSION - TURNING FLASH OFF MI");
    }
  } else {
    if (menu) {
      menu->showFlashMarks(false);
      menu->FlashTurnedOn = 0;
    }
    prefs.setInt("FlashUkljucen", 0);
    prefs.save();
  }
  // Leaves the panel switched off whatever state it was in. It comes last, so a missing panel
  // throws only after the light's state is settled.
  eng::Object& settings = PanelSettings.require("the gun view's PanelSettings");
  settings.SetActive(true);
  settings.SetActive(false);
}

// ---- leaving ----

void main_init::BackKey() {
  bool closedZombie = false;
  if (eng::Object* z = ZombiePanel.get(); z && z->activeInHierarchy()) {
    z->SetActive(false);
    if (eng::Object* drag = MParentDrag.get()) drag->SetActive(true);
    closedZombie = true;
  }
  if (eng::Object* media = PanelMediaMenu.get(); media && media->activeInHierarchy()) {
    media->SetActive(false);
    return;
  }
  if (eng::Object* settings = PanelSettings.get(); settings && settings->activeInHierarchy()) {
    settings->SetActive(false);
    if (eng::Object* drag = MasterParentDrag.get()) drag->SetActive(true);
    return;
  }
  if (closedZombie) return;
  btn_menu_back();
  if (start_init* menu = start_init::Instance.get())
    if (eng::Object* carousel = menu->PanelMenu2.get()) carousel->SetActive(true);
  if (Panel_Main_Menu2* carousel = Panel_Main_Menu2::Instance.get()) carousel->sakri_Menu1();
}

void main_init::btn_menu_back() {
  // The settings may have left the game in slow motion; the menu has to run at normal speed again.
  eng::Time::setTimeScale(1);
  ShowTipsOnStart = false;
  if (eng::Object& weaponHolder = holder(); weaponHolder.childCount() > 0)
    eng::Destroy(weaponHolder.child(0));
  mainCamera().orthographicSize = cameraSizeForScreen();
  destroyClones();
  for (auto* group : {Init1.get(), InitMenu.get()})
    if (group) group->SetActive(true);
  for (auto* group : {InitMain.get(), InitMenuMain.get()})
    if (group) group->SetActive(false);
  // Reports the skin indices of groups 1, 2 and 3 in that order; 1, 0 and 2 are sent as "1_0_2".
  Ads::FlurryStackedEvent("skinComb : ",
                          std::to_string(m) + "_" + std::to_string(p) + "_" + std::to_string(c));
}

// ---- particles and advertisements ----

namespace {

// How a row compares the camera's orthographic size with its own.
enum class SizeTest { Above, Exactly, Below };
// One placement of the particle group: start sizes for up to three emitters, an x for the mirrored
// and the normal view, and a shared y. resetScale also puts the group back to unit scale.
struct SizeRow {
  SizeTest test;
  float size;
  std::array<float, 3> startSizes;
  float xMirrored, xNormal, y;
  bool resetScale;
};
// Each end says whether it belongs to the band, so neighbours can share a limit: 1.87 falls in the
// band that starts at 1.7, and 2.0 in the last one.
struct AspectBand {
  double lo, hi;
  bool loIncluded, hiIncluded;
  std::array<SizeRow, 3> rows;
  bool holds(double a) const { return (loIncluded ? a >= lo : a > lo) && (hiIncluded ? a <= hi : a < hi); }
};

// Tested top to bottom; the first band that holds acts, and inside it the
// first size row that holds.
const std::array<AspectBand, 5> kParticleBands{{
    {1.7,
     1.87,
     true,
     true,
     {{{SizeTest::Above, 4.8f, {1.3f, 0.37f, 1.3f}, 6.51f, -6.51f, 4.37f, true},
       {SizeTest::Exactly, 4.f, {1.1f, 0.3f, 0.8f}, 5.225f, -5.225f, 3.5f, true},
       {SizeTest::Below, 2.2f, {0.5f, 0.15f, 0.5f}, 2.61f, -2.61f, 1.74f, false}}}},
    {1.57,
     1.69,
     true,
     false,
     {{{SizeTest::Above, 4.f, {1.1f, 0.33f, 1.1f}, 5.9f, -5.9f, 4.45f, true},
       {SizeTest::Exactly, 4.f, {1.f, 0.26f, 1.f}, 4.72f, -4.72f, 3.57f, false},
       {SizeTest::Below, 2.2f, {0.5f, 0.14f, 0.5f}, 2.36f, -2.36f, 1.787f, false}}}},
    {1.3,
     1.55,
     true,
     false,
     {{{SizeTest::Above, 3.8f, {0.8f, 0.25f, 0.8f}, 4.119f, -4.119f, 3.705f, true},
       {SizeTest::Exactly, 3.f, {0.5f, 0.17f, 0.5f}, 2.947f, -2.947f, 2.71f, false},
       {SizeTest::Below, 1.9f, {0.4f, 0.1f, 0.4f}, 1.578f, -1.578f, 1.446f, false}}}},
    {1.87,
     2.0,
     false,
     false,
     {{{SizeTest::Above, 4.8f, {1.f, 0.3f, 1.3f}, 7.4f, -7.4f, 4.3f, true},
       {SizeTest::Exactly, 4.f, {1.f, 0.25f, 0.8f}, 5.92f, -5.92f, 3.5f, true},
       {SizeTest::Below, 2.2f, {0.5f, 0.12f, 0.5f}, 2.94f, -2.94f, 1.74f, false}}}},
    {2.0,
     1e9,
     true,
     false,
     {{{SizeTest::Above, 4.8f, {1.f, 0.3f, 2.f}, 7.753f, -7.75f, 4.18f, true},
       {SizeTest::Exactly, 4.f, {1.f, 0.25f, 0.8f}, 6.21f, -6.21f, 3.38f, true},
       {SizeTest::Below, 2.2f, {0.55f, 0.12f, 0.5f}, 3.1f, -3.1f, 1.7f, false}}}},
}};

bool sizeHolds(const SizeRow& r, float size) {
  switch (r.test) {
    case SizeTest::Above:
      return size > r.size;
    case SizeTest::Exactly:
      // Plain float equality: a size of 4 matches a row for 4, while 3.99 does not.
      return size == r.size;
    case SizeTest::Below:
      return size < r.size;
  }
  return false;
}

// The first active transforms under the group, depth first, the group first.
void firstActive(eng::Object& o, std::vector<eng::Object*>& out, size_t n) {
  // An inactive object ends its whole branch, even if children below it are switched on
  // themselves.
  if (out.size() >= n || !o.activeInHierarchy()) return;
  out.push_back(&o);
  for (eng::Object* c : o.children()) firstActive(*c, out, n);
}

}  // namespace

void main_init::reposParticles() {
  eng::Object& group = efekti3.require("efekti3");
  double aspect = screenAspect();
  float size = mainCamera().orthographicSize;
  for (const AspectBand& band : kParticleBands) {
    if (!band.holds(aspect)) continue;
    for (const SizeRow& row : band.rows) {
      if (!sizeHolds(row, size)) continue;
      std::vector<eng::Object*> emitters;
      // Three at most, because startSizes has three entries. Index 0 is the group itself; an
      // inactive group gives an empty list, and then only its position and perhaps its scale
      // change.
      firstActive(group, emitters, 3);
      for (size_t i = 0; i < emitters.size(); ++i)
        if (auto* ps = emitters[i]->GetComponent<eng::ParticleSystem>()) ps->setStartSize(row.startSizes[i]);
      group.setPosition({mirror::mirorBool ? row.xMirrored : row.xNormal, row.y, 0});
      if (row.resetScale) group.setLocalScale({1, 1, 1});
      return;
    }
    return;
  }
}

// The weapons call this in the middle of their own steps: a failing request
// is logged and never cuts a step short.
void main_init::SarzerReklama() {
  try {
    Ads::ShowInterstitial_NoAdmob();
  } catch (const std::exception& e) {
    eng::Log::warning(std::string("SarzerReklama: the interstitial request failed: ") + e.what());
  } catch (...) {
    eng::Log::warning("SarzerReklama: the interstitial request failed");
  }
}

void main_init::ShowIntersNative() { NativeADControl::ShowInterstitialNativeAD(); }

void main_init::HideIntersNative() { NativeADControl::HideInterstitialNativeAD(); }

void main_init::ClickZombiFun3() {
  ShowIntersNative();
  StartRoutine("pozoviStranicu3", pozoviStranicu3());
  eng::HostBridge::call(host_method::callFlurry_single, "btn_icon_click " + std::to_string(randomIcon));
}

// The wait puts the page change after the advertisement request and the report made by the same
// tap. It runs in game time, so at the lowest time scale 0.1 s lasts 2 s.
eng::Routine main_init::pozoviStranicu3() {
  co_await eng::Seconds(0.1);
  eng::SendMessage("Scroll snap", ScrollSnapRect::kHousePage3);
}

void main_init::checkMirror() { StartRoutine("CheckMirror", CheckMirror()); }

eng::Routine main_init::CheckMirror() { co_await eng::EndOfFrame(); }
