/*
 * Gathers log entries into a bounded queue and shows them on screen, and keeps a static tips
 * switch in step with its toggle. The console listens only while enabled. Each entry rebuilds the
 * joined text, so drawing does not walk the queue.
 */
#include "shell/debug_console.h"

#include "engine/gui.h"
#include "engine/ui_controls.h"

// ---- UIDebugScript ----

void UIDebugScript::OnEnable() {
  // An id of 0 or more means a live subscription; a second one would queue each entry twice.
  if (subscription_ >= 0) return;
  subscription_ =
      eng::Log::subscribe([this](const eng::LogEntry& e) { HandleLog(e.message, e.trace, e.type); });
}

void UIDebugScript::OnDisable() {
  if (subscription_ < 0) return;
  // The callback captures `this`, so it must not outlive the component.
  eng::Log::unsubscribe(subscription_);
  subscription_ = -1;
}

void UIDebugScript::HandleLog(const std::string& message, const std::string& stackTrace, eng::LogType type) {
  output = message;
  stack = stackTrace;
  myLogQueue.push_back("\n [" + std::string(eng::logTypeName(type)) + "] : " + message);
  // An exception takes two places, message and trace, so a limit of 30 holds 15 exceptions.
  if (type == eng::LogType::Exception) myLogQueue.push_back("\n" + stackTrace);
  while (myLogQueue.size() > static_cast<size_t>(maxLines)) myLogQueue.pop_front();
  myLog.clear();
  for (const auto& entry : myLogQueue) myLog += entry;
}

void UIDebugScript::OnGUI() {
  const auto& screen = eng::E().screen();
  eng::GuiRect toggle{static_cast<float>(screen.width / 2), 25, 80, 20};
  if (hidden) {
    if (eng::Gui::button(toggle, "Show")) hidden = false;
    return;
  }
  if (eng::Gui::button(toggle, "Hide")) hidden = true;
  eng::Gui::textArea({0, 0, static_cast<float>(screen.width / 3), static_cast<float>(screen.height)},
                     myLog + " ");
}

// ---- showTips ----

void showTips::Start() {
  tipsOn = false;
  StartRoutine(setToggleLater());
}

eng::Routine showTips::setToggleLater() {
  co_await eng::Seconds(1);
  eng::Object* o = eng::Find("ShowTips");
  if (!o) throw eng::MissingReference("no toggle ShowTips");
  o->RequireComponent<eng::Toggle>().setIsOn(tipsOn);
}

void showTips::tipsOffOn() {
  eng::Object* o = eng::Find("ShowTips");
  eng::Toggle* toggle = o ? o->GetComponent<eng::Toggle>() : nullptr;
  // With no toggle to read, each call flips the switch instead.
  tipsOn = toggle ? toggle->isOn() : !tipsOn;
}
