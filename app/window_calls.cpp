/*
 * Keeps one static table of the window's functions, reached from C++ or through the unmangled
 * entry point.
 */
#include "app/desktop.h"
#include "app/window.h"
#include "draw/screenshot.h"

namespace app {

const WindowCalls& linkedWindowCalls() {
  static const WindowCalls calls{&runWindow, &draw::capture, &draw::savePng};
  return calls;
}

}  // namespace app

extern "C" const app::WindowCalls* armsim_window_calls() { return &app::linkedWindowCalls(); }
