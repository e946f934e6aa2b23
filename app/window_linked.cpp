// The window's code linked in, as the tests have it.
#include "app/window.h"

namespace app {

const WindowCalls* windowCalls(std::string&) { return &linkedWindowCalls(); }

}  // namespace app
