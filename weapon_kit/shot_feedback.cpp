/*
 * Runs the per-shot effects behind a barrier, so no C++ exception reaches the firing code.
 */
#include "weapon_kit/shot_feedback.h"

#include <exception>
#include <string>

#include "engine/log.h"
#include "shell/init_script_global_var.h"

namespace mech {

void shotFeedback() {
  try {
    _initScript_globalVar::a_PucajnEfekti();
  } catch (const std::exception& e) {
    eng::Log::warning(std::string("Per-shot feedback failed: ") + e.what() + "; the shot goes on");
  } catch (...) {
    // Thrown values outside std::exception carry no what() to log.
    eng::Log::warning("Per-shot feedback failed; the shot goes on");
  }
}

}  // namespace mech
