// The services' requests to the host. The engine's bridge skips them in the
// editor. Advertising, analytics and the leaderboard are optional services:
// a request that fails on the host side is logged and the game goes on, and
// a question that fails answers no.
#pragma once

#include <string>

namespace services {

void request(const std::string& method);                          // no argument
void request(const std::string& method, const std::string& arg);  // one text
bool ask(const std::string& method);                              // false in the editor and on failure

}  // namespace services
