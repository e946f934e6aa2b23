// A process-wide list of what test components noticed, in order.
#pragma once

#include <string>
#include <vector>

namespace testlog {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

// Everything noted since the last take.
inline std::vector<std::string> take() {
  auto j = journal();
  journal().clear();
  return j;
}

}  // namespace testlog
