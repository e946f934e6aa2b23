// The program's window module, opened at the first call that needs it.
#include <dlfcn.h>

#include <filesystem>
#include <mutex>

#include "app/window.h"
#include "engine/log.h"

namespace app {

namespace {

constexpr const char* kModule = "armsim_window.so";

struct Opened {
  const WindowCalls* calls = nullptr;
  std::string why;
};

Opened open() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, only the bare name is left, which dlopen seeks on the library
  // search path, not beside the executable.
  std::filesystem::path module = (ec ? std::filesystem::path() : self.parent_path()) / kModule;
  // RTLD_NOW makes an unresolved symbol fail here instead of in a later call; the handle stays
  // open because the returned table lies inside the module.
  void* lib = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* e = dlerror();
    return {nullptr, "cannot open the window module " + module.string() + ": " + (e ? e : "not found")};
  }
  auto entry = reinterpret_cast<decltype(&armsim_window_calls)>(dlsym(lib, "armsim_window_calls"));
  if (!entry) return {nullptr, "the window module " + module.string() + " has no armsim_window_calls"};
  return {entry(), ""};
}

}  // namespace

const WindowCalls* windowCalls(std::string& why) {
  static std::once_flag opened;
  static Opened module;
  // A failure is kept as well: it is logged once and not retried, and later callers get the same
  // reason.
  std::call_once(opened, [] {
    module = open();
    if (!module.calls) eng::Log::error(module.why);
  });
  if (!module.calls) why = module.why;
  return module.calls;
}

}  // namespace app
