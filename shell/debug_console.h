// The on-screen debug console (the last 30 log entries, over the left third
// of the screen, behind a Show/Hide button) and the tips switch.
#pragma once

#include <deque>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"

class UIDebugScript : public eng::Component {
  ENG_COMPONENT(UIDebugScript)
 public:
  static inline std::deque<std::string> myLogQueue;  // shared by every console
  std::string myLog, output, stack;
  bool hidden = true;
  int maxLines = 30;

  void HandleLog(const std::string& message, const std::string& stackTrace, eng::LogType type);
  void hide(bool on) { hidden = on; }

  void OnEnable() override;
  void OnDisable() override;
  void OnGUI() override;
  static eng::OpTable MakeOps() { return {{"hide", &UIDebugScript::hide}}; }

 private:
  int subscription_ = -1;
};

// The player's tips switch, kept in step with the toggle "ShowTips".
class showTips : public eng::Component {
  ENG_COMPONENT(showTips)
 public:
  static inline bool tipsOn = false;
  // Bound to the toggle's change: the switch takes the toggle's state.
  void tipsOffOn();
  void Start() override;
  static eng::OpTable MakeOps() { return {{"tipsOffOn", &showTips::tipsOffOn}}; }

 private:
  eng::Routine setToggleLater();
};
