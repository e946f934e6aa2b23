// The gun view's controller, on "_init": shows the weapon of the chosen
// catalogue row under "MasterParent", lays out and binds the tool buttons,
// applies the settings, loads the weapon's skins, and leads back to the
// carousel. Its statics are what the weapons read.
//
// Showing a weapon, from the enable step (all waits in game time):
//   end of frame   the previous weapon and every "(Clone)" go, the row's
//                  template is made, scaled by the screen's aspect, named;
//                  buttons laid out; settings applied; skins loaded
//   + 0.015 s      materials of skin groups 2 and 3
//   + 0.15 s       tool buttons bound; camera-light check (after the enable)
//   + 0.35 s       tips shown or hidden
//   + 0.5..1.1 s   skin buttons brought in
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "shell/settings_flags.h"
#include "shell/weapon_catalogue.h"

class main_init : public eng::Component {
  ENG_COMPONENT(main_init)
 public:
  // ---- set in the scene ----
  std::vector<std::string> oruzja;                               // the weapon template of each catalogue row
  std::vector<std::shared_ptr<eng::AudioClip>> Sound_Effects;    // the five ambience loops
  std::vector<eng::Ref<eng::AudioSource>> source_Sound_Effects;  // made at the first show
  std::vector<eng::Ref<eng::Object>> Particle_Media_Effect;      // three ambience effects
  eng::Ref<eng::Object> Init1, InitMenu, InitMain, InitMenuMain;
  eng::Ref<eng::Object> PanelMediaMenu, PanelSettings, MasterParent, MasterParentDrag;
  eng::Ref<eng::Object> efekti3, Tips, ZombiePanel, MParentDrag;
  // Over the view's controls, taking their taps, until this visit's weapon
  // is shown: the carousel switches the controls on a few frames early.
  eng::Ref<eng::Object> Cover;

  // ---- skins ----
  std::vector<std::shared_ptr<eng::Texture>> textures;  // index 0: the hidden look
  std::array<eng::Ref<eng::Object>, 3> SwapMatButtons;
  eng::Ref<eng::Object> MatButtonsHolder;
  eng::Ref<eng::Animator> MaterialButtonsAnimator;
  bool hasMaterialSwap = false;
  int m = 0, p = 0, c = 0;  // skin index of groups 1, 2, 3
  eng::Ref<eng::MeshRenderer> MeshGO1;
  std::vector<eng::Ref<eng::Object>> ChangePart2GO, ChangePart3GO;
  std::vector<eng::Ref<eng::MeshRenderer>> MeshGO2, MeshGO3;
  int mr2 = 0, mrgo2 = 0, mr = 0, mrgo = 0;

  // ---- state ----
  int izabrano_oruzje = 0;
  eng::Ref<eng::Object> panel_gun_meny;
  eng::Ref<eng::Object> go_GUN;
  float lastScale = 0;

  // ---- process-wide ----
  static inline bool _unlimitAmmo = false;
  static inline bool ShowTipsOnStart = false;
  static inline const auto& oruzja_podaci = catalogue::oruzja_podaci;
  static inline const auto& oruzja_opis = catalogue::oruzja_opis;
  static inline const auto& oruzja_opis_chinese = catalogue::oruzja_opis_chinese;
  static inline int randomIcon = 0;
  static inline std::string GunName;
  static inline SettingsFlags checkKontrole_b;  // as last applied; empty before the first show

  static constexpr double kLowestTimeScale = 0.05;

  // ---- operations ----
  void init_obj_after_settings();
  void reposParticles();
  static void SarzerReklama();
  void btn_menu_back();
  // The back key's whole path; also the scene's back button.
  void BackKey();
  void provereZaFlash();
  void ToggleTips();
  void ClickZombiFun3();
  void ShowIntersNative();
  void HideIntersNative();
  void HideNativeSettingsPlay() {}
  void ShowNativeSettingsPlay() {}
  void eff_no(int) {}
  void checkMirror();
  void slowdown();

  // Skins.
  void LoadDefMaterials();
  void ChangeSkinAtStart();
  void SwitchChangePart1Mat();
  void SwitchChangePart2Mat();
  void SwitchChangePart3Mat();
  void TurnMatButtonsOnOff();
  void TurnOffSkinBtns();
  void LoadMaterials2();
  void LoadMaterials3();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Operations called by name: scheduled on itself, or sent by other parts.
  // What the weapons send "_init" when they ask for an interstitial.
  static constexpr std::string_view kSarzerReklama = "SarzerReklama";
  static constexpr std::string_view kInitAfterSettings = "init_obj_after_settings",
                                    kReposParticles = "reposParticles", kFlashChecks = "provereZaFlash",
                                    kLoadSkins2 = "LoadMaterials2", kLoadSkins3 = "LoadMaterials3";
  static eng::OpTable MakeOps();
  static eng::OpUses MakeUses();

 private:
  eng::Routine Init();
  void showWeapon();
  eng::Routine HideBanner();
  eng::Routine SetButtons();
  eng::Routine IE_init_obj_after_settings();
  eng::Routine pozoviStranicu3();
  eng::Routine CheckMirror();
  eng::Routine SkinButtonsIn();
  eng::Routine SkinButtonsOut();
  void SarzerReklamaMessage() { SarzerReklama(); }
  void layoutToolButtons();
  void storeSkin();
  void stepGroup(int& index, const std::vector<eng::Ref<eng::MeshRenderer>>& group);
  void collectGroup(const std::vector<eng::Ref<eng::Object>>& objects,
                    std::vector<eng::Ref<eng::MeshRenderer>>& meshes, int& collected, int index);
  std::shared_ptr<eng::Texture> textureAt(int index) const;
  void destroyClones();
  eng::Object& holder();
};

// The main camera's width over height, in double from its pixel sizes, so
// that an aspect of exactly 1.55 compares as 1.55.
double screenAspect();
// The main camera; a missing one is a missing reference.
eng::Camera& mainCamera();
