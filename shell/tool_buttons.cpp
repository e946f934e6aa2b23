/*
 * Connects the tool buttons of the gun view to the parts of a weapon. _toolScript stores a part in
 * the button's _toolScript_ButtonsReflection, which from then on turns pointer events into
 * messages to that part. Both pick the messages through messagesOf, so what is checked at binding
 * is what is sent later. The panel has to be found in Start before anything is bound.
 * main_panel_gun_menu works apart from this and only dims the buttons.
 */
#include "shell/tool_buttons.h"

#include "engine/input.h"
#include "engine/op_checks.h"
#include "engine/ui_graphics.h"
#include "shell/sound_speed.h"

namespace {

constexpr const char* kButtonPrefix = "btn_gun_meny_";

struct ButtonMessages {
  const char* down;
  eng::Receiver downReceiver;
  const char* up;  // nullptr: nothing on release
  eng::Receiver upReceiver;
};

// The number is what follows the prefix: "btn_gun_meny_2" gives "2" and so the two reload
// messages. A name without the prefix leaves n empty and, like "10", reaches the last line.
ButtonMessages messagesOf(const std::string& button) {
  using eng::Receiver;
  const std::string n =
      button.rfind(kButtonPrefix, 0) == 0 ? button.substr(std::string(kButtonPrefix).size()) : "";
  if (n == "1") return {TouchHandler::kHold, Receiver::Required, TouchHandler::kRelease, Receiver::Optional};
  if (n == "2") return {"ReloadBack", Receiver::Required, "ReloadFwd", Receiver::Required};
  if (n == "3") return {"LockState", Receiver::Required, TouchHandler::kRelease, Receiver::Optional};
  if (n == "4") return {"SarzerF", Receiver::Required, TouchHandler::kRelease, Receiver::Optional};
  if (n == "5") return {"DodajMetak", Receiver::Required, "PrstGore", Receiver::Required};
  if (n == "6") return {"DodajMoon", Receiver::Required, "PrstGore", Receiver::Required};
  if (n == "7") return {"StaviKapislu", Receiver::Required, nullptr, Receiver::Optional};
  if (n == "8") return {"DodajBarut", Receiver::Required, nullptr, Receiver::Optional};
  if (n == "9") return {"GunStock", Receiver::Required, TouchHandler::kRelease, Receiver::Optional};
  return {TouchHandler::kPress, Receiver::Optional, TouchHandler::kRelease, Receiver::Optional};
}

}  // namespace

// ---- _toolScript ----

void _toolScript::Start() { panel_gun_menu = eng::Find("panel_gun_menu"); }

// Replaces whatever part the button had. An empty part is accepted: the receiver check is passed
// over and the button then sends nothing. A panel that lacks the button throws.
void _toolScript::bind(int button, const eng::Ref<eng::Object>& part) {
  eng::Object& panel = panel_gun_menu.require("panel_gun_menu");
  eng::Object* b = panel.findChild(kButtonPrefix + std::to_string(button));
  if (!b)
    throw eng::MissingReference("no tool button " + std::string(kButtonPrefix) + std::to_string(button));
  auto& reflection = b->RequireComponent<_toolScript_ButtonsReflection>();
  reflection.button = part;
  if (eng::Object* label = b->findChild("Caption"))
    if (auto* text = label->GetComponent<eng::Text>()) {
      // Saved once, before the first overwrite. Otherwise a weapon with no caption of its own
      // would get the previous weapon's text back instead of the bar's.
      if (reflection.ownCaption.empty()) reflection.ownCaption = text->text;
      const std::string& mine = captions[static_cast<size_t>(button - 1)];
      text->text = mine.empty() ? reflection.ownCaption : mine;
    }
  // What the button will require of the part is checked now, not at the first touch.
  if (eng::Object* p = part.get()) {
    ButtonMessages m = messagesOf(b->name());
    std::string sender = "Tool button " + b->name();
    auto& checks = eng::E().opChecks();
    if (m.down && m.downReceiver == eng::Receiver::Required)
      checks.checkMessage(sender, *p, eng::opId(m.down));
    if (m.up && m.upReceiver == eng::Receiver::Required) checks.checkMessage(sender, *p, eng::opId(m.up));
  }
}

void _toolScript::bindAll() {
  FIRE(true);
  RELOAD(true);
  LOCK(true);
  CLIP(true);
  AttGrenade(true);
  Silencer(true);
  GunStock(true);
  FrontHandle(true);
  FireGranade(true);
}

// ---- _toolScript_ButtonsReflection ----

void _toolScript_ButtonsReflection::updateSoundSpeed() {
  double scale = eng::Time::timeScale();
  // Compared as float because lastScale is one: a double 0.1 never equals its own float copy, and
  // the pitches would then be set again at each call.
  if (static_cast<float>(scale) == lastScale) return;
  lastScale = static_cast<float>(scale);
  sound_speed::setEveryPitch(scale);
}

void _toolScript_ButtonsReflection::send(const char* op, eng::Receiver r) {
  // No message is given for the release of buttons 7 and 8, and no part before the first binding.
  if (op && button) eng::SendMessage(button.get(), op, {}, r);
}

void _toolScript_ButtonsReflection::OnPointerDown(const eng::PointerEvent&) {
  updateSoundSpeed();
  ButtonMessages m = messagesOf(name());
  send(m.down, m.downReceiver);
}

void _toolScript_ButtonsReflection::OnPointerUp(const eng::PointerEvent&) {
  updateSoundSpeed();
  ButtonMessages m = messagesOf(name());
  send(m.up, m.upReceiver);
}

void _toolScript_ButtonsReflection::Update() {
  // Sliding off the button stops the repeats even with the input still held, and sliding back
  // resumes them.
  if (!isInside || !eng::Input::buttonHeld("Fire1")) return;
  updateSoundSpeed();
  static const eng::OpId hold = eng::opId(TouchHandler::kHold);  // sent every held frame
  if (button && name() == "btn_gun_meny_1")
    eng::E().sendMessage(button.get(), hold, {}, eng::Receiver::Required);
}

// ---- main_panel_gun_menu ----

void main_panel_gun_menu::Start() { StartRoutine(fade()); }

eng::Routine main_panel_gun_menu::fade() {
  while (true) {
    // Tested before the countdown, so the fade is applied once, on the step from 1 to 0, and at 0
    // the loop idles. Starting from 5, the passes see 5, 4, 3, 2 and 1, and the fifth one fades.
    if (cekaj_smanji_alpha == 1) setAlpha(kFadedAlpha);
    if (cekaj_smanji_alpha > 0) --cekaj_smanji_alpha;
    co_await eng::Seconds(1);
  }
}

void main_panel_gun_menu::SET_cekaj_smanji_alpha() {
  cekaj_smanji_alpha = 5;
  setAlpha(1);
}

// Changes only the alpha and keeps the colour. Buttons that are not found or have no Image are
// skipped.
void main_panel_gun_menu::setAlpha(float a) {
  for (int k = 1; k <= 9; ++k)
    if (eng::Object* b = gameObject().findChild(kButtonPrefix + std::to_string(k)))
      if (auto* image = b->GetComponent<eng::Image>()) image->color.a = a;
}
