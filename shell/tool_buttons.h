// The gun view's tool-button bar: nine buttons "btn_gun_meny_1" to
// "btn_gun_meny_9" under "panel_gun_menu". Each forwards the press, hold and
// release of the pointer on it to the part of the weapon bound to it, as
// messages named after the part's receiving operation:
//
//   button  bound to          pointer down            pointer up
//   1       scrFIRE           hold (required), and    release (optional)
//                             again each held frame
//   2       scrRELOAD         "ReloadBack"            "ReloadFwd"
//   3       scrLOCK           "LockState"             release (optional)
//   4       scrCLIP           "SarzerF"               release (optional)
//   5       scrAttGrenade     "DodajMetak"            "PrstGore"
//   6       scrSilencer       "DodajMoon"             "PrstGore"
//   7       scrGunStock       "StaviKapislu"          nothing
//   8       scrFrontHandle    "DodajBarut"            nothing
//   9       scrFireGranade    "GunStock"              release (optional)
//   other name                press (optional)        release (optional)
//
// Messages not marked optional require a receiver; binding a button to a
// part that lists none of them logs an error at once. The press, hold and
// release handlers are the part's collider touch steps, under the names the
// engine calls them by.
#pragma once

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/ui_events.h"

namespace TouchHandler {
inline constexpr const char* kPress = "OnTouchDown";
inline constexpr const char* kHold = "OnTouchOver";
inline constexpr const char* kRelease = "OnTouchUp";
}  // namespace TouchHandler

// On the root of every weapon template: which part answers which button.
class _toolScript : public eng::Component {
  ENG_COMPONENT(_toolScript)
 public:
  eng::Ref<eng::Object> panel_gun_menu;  // found when created
  eng::Ref<eng::Object> scrFIRE, scrRELOAD, scrLOCK, scrCLIP, scrAttGrenade, scrFireGranade, scrSilencer,
      scrGunStock, scrFrontHandle;
  // What this weapon's part on button k is called, written on the button's
  // "Caption" when it is bound (index k - 1); empty keeps the button's own.
  std::array<std::string, 9> captions;
  void caption(int button, std::string text) {
    captions.at(static_cast<size_t>(button - 1)) = std::move(text);
  }

  // Each binds one button (its number in the table above) to its field.
  void FIRE(bool) { bind(1, scrFIRE); }
  void RELOAD(bool) { bind(2, scrRELOAD); }
  void LOCK(bool) { bind(3, scrLOCK); }
  void CLIP(bool) { bind(4, scrCLIP); }
  void AttGrenade(bool) { bind(5, scrAttGrenade); }
  void Silencer(bool) { bind(6, scrSilencer); }
  void GunStock(bool) { bind(7, scrGunStock); }
  void FrontHandle(bool) { bind(8, scrFrontHandle); }
  void FireGranade(bool) { bind(9, scrFireGranade); }
  // All nine, in button order.
  void bindAll();

  void Start() override;

  static eng::OpTable MakeOps() {
    return {{"FIRE", &_toolScript::FIRE},
            {"RELOAD", &_toolScript::RELOAD},
            {"LOCK", &_toolScript::LOCK},
            {"CLIP", &_toolScript::CLIP},
            {"AttGrenade", &_toolScript::AttGrenade},
            {"Silencer", &_toolScript::Silencer},
            {"GunStock", &_toolScript::GunStock},
            {"FrontHandle", &_toolScript::FrontHandle},
            {"FireGranade", &_toolScript::FireGranade}};
  }

 private:
  void bind(int button, const eng::Ref<eng::Object>& part);
};

// On each tool button: forwards its pointer to the bound part.
class _toolScript_ButtonsReflection : public eng::Component,
                                      public eng::HoverHandler,
                                      public eng::PressHandler {
  ENG_COMPONENT(_toolScript_ButtonsReflection)
 public:
  float lastScale = 0;
  eng::Ref<eng::Object> button;  // the bound part; empty until bound
  std::string ownCaption;        // the caption the bar gave the button
  bool isInside = false;

  void OnPointerEnter(const eng::PointerEvent&) override { isInside = true; }
  void OnPointerExit(const eng::PointerEvent&) override { isInside = false; }
  void OnPointerDown(const eng::PointerEvent&) override;
  void OnPointerUp(const eng::PointerEvent&) override;
  void Update() override;

 private:
  void updateSoundSpeed();
  void send(const char* op, eng::Receiver r);
};

// On "panel_gun_menu": fades the buttons when they are left untouched.
class main_panel_gun_menu : public eng::Component {
  ENG_COMPONENT(main_panel_gun_menu)
 public:
  static constexpr float kFadedAlpha = 0.33f;
  int cekaj_smanji_alpha = 5;  // seconds left before the fade

  // A touch on a button: full alpha again, and five seconds to the fade.
  void SET_cekaj_smanji_alpha();

  void Start() override;
  static eng::OpTable MakeOps() {
    return {{"SET_cekaj_smanji_alpha", &main_panel_gun_menu::SET_cekaj_smanji_alpha}};
  }

 private:
  eng::Routine fade();
  void setAlpha(float a);
};
