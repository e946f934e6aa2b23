/*
 * Passes host calls through one guard that turns a standard exception into a logged warning, so
 * callers need no error handling of their own.
 */
#include "services/host_road.h"

#include <exception>

#include "engine/engine.h"

namespace services {

namespace {

template <class F>
bool guarded(const std::string& method, F&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    eng::Log::warning("Host call " + method + " failed: " + e.what());
    return false;
  }
}

}  // namespace

void request(const std::string& method) {
  guarded(method, [&] { eng::HostBridge::call(method); });
}

void request(const std::string& method, const std::string& arg) {
  guarded(method, [&] { eng::HostBridge::call(method, arg); });
}

bool ask(const std::string& method) {
  bool answer = false;
  // The answer is assigned after the bridge returns, so a call that throws leaves it false.
  guarded(method, [&] { answer = eng::HostBridge::callBool(method); });
  return answer;
}

}  // namespace services
