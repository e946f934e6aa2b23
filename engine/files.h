// Files in the player's data folder (Engine::dataDir()).
//
// Names are relative to that folder, with "/" between folders. A name that
// would leave it (absolute, with a ".." part, with a NUL byte) or that is
// empty where a file is meant is refused with a logged error. Writes are
// atomic: the bytes go to a temporary file beside the target, which then
// replaces it, so a reader never sees half a file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::Files {

// The full path of a name in the data folder, or nothing (and a logged
// error) when the name is refused.
std::optional<std::string> resolve(std::string_view name);

bool makeFolder(std::string_view name);  // with its parents; true if it already exists
bool exists(std::string_view name);      // a file or a folder
bool write(std::string_view name, std::span<const uint8_t> bytes);  // makes missing folders
bool write(std::string_view name, std::string_view text);
std::optional<std::vector<uint8_t>> read(std::string_view name);
bool remove(std::string_view name);  // a file; false if there was none

}  // namespace eng::Files
