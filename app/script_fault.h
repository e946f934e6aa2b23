// What the script runner's files share: the fault that stops a run at its
// line, and numbers written as its dumps and messages write them.
#pragma once

#include <cstdio>
#include <string>

namespace app {

struct ScriptFault {
  std::string what;
};

// At most three decimals and no trailing zeros: "0.6", "-10", "1920".
inline std::string shortNumber(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace app
