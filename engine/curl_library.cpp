/*
 * Opens libcurl at run time, looks up the functions of the CurlLibrary table by name and runs
 * curl's global initialisation. The outcome, good or bad, is kept in one static record filled
 * under a once flag, so concurrent first callers wait for a single attempt and a failure is not
 * tried again.
 */
#include "engine/curl_library.h"

#include <dlfcn.h>

#include <mutex>
#include <type_traits>

#include "engine/log.h"

namespace eng {

namespace {

constexpr const char* kLibrary = "libcurl.so.4";

struct Loaded {
  CurlLibrary calls{};
  bool ok = false;
  std::string why;
};

Loaded load() {
  Loaded l;
  void* lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* e = dlerror();
    l.why = "cannot open the network library: " + std::string(e ? e : kLibrary);
    return l;
  }
  std::string missing;
  // Remembers only the first missing name but goes on through the list. The reference parameter
  // gives each cast the exact type of the pointer it fills.
  auto need = [&](const char* name, auto& fn) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
    if (!fn && missing.empty()) missing = name;
  };
  CurlLibrary& c = l.calls;
  need("curl_easy_init", c.easy_init);
  need("curl_easy_setopt", c.easy_setopt);
  need("curl_easy_getinfo", c.easy_getinfo);
  need("curl_easy_strerror", c.easy_strerror);
  need("curl_easy_cleanup", c.easy_cleanup);
  need("curl_multi_init", c.multi_init);
  need("curl_multi_add_handle", c.multi_add_handle);
  need("curl_multi_remove_handle", c.multi_remove_handle);
  need("curl_multi_perform", c.multi_perform);
  need("curl_multi_info_read", c.multi_info_read);
  need("curl_multi_poll", c.multi_poll);
  need("curl_multi_wakeup", c.multi_wakeup);
  need("curl_multi_cleanup", c.multi_cleanup);
  decltype(&curl_global_init) globalInit = nullptr;
  need("curl_global_init", globalInit);
  if (!missing.empty()) {
    l.why = "cannot use the network library: " + std::string(kLibrary) + " has no " + missing;
    return l;  // left open: a library once opened may not be safe to close
  }
  // Must follow the check for missing names, since both globalInit and easy_strerror are called
  // through pointers looked up above.
  if (CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    l.why = "cannot start the network library: " + std::string(c.easy_strerror(code));
    return l;
  }
  l.ok = true;
  return l;
}

}  // namespace

const CurlLibrary* curlLibrary(std::string& why) {
  static std::once_flag opened;
  static Loaded loaded;
  std::call_once(opened, [] {
    loaded = load();
    if (!loaded.ok) Log::error(loaded.why);
  });
  if (!loaded.ok) why = loaded.why;
  return loaded.ok ? &loaded.calls : nullptr;
}

}  // namespace eng
