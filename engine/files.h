// Files in the player's data folder (Engine::dataDir()).
//
// Names are relative to that folder, with "/" between folders. A name that
// would leave it (absolute, with a ".." part, with a NUL byte) or that is
// empty where a file is meant is refused with a logged error. Writes are
// atomic: the bytes go to a temporary file beside the target, which then
// replaces it, so a reader never sees half a file. Reads take only regular
// files, of at most kMaxReadBytes, as downloads do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::Files {

// The most a read takes; also the size cap of downloads unless set.
inline constexpr size_t kMaxReadBytes = 8u << 20;  // 8 MiB

// The full path of a name in the data folder, or nothing (and a logged
// error) when the name is refused.
std::optional<std::string> resolve(std::string_view name);

bool makeFolder(std::string_view name);  // with its parents; true if it already exists
bool exists(std::string_view name);      // a file or a folder
bool write(std::string_view name, std::span<const uint8_t> bytes);  // makes missing folders
bool write(std::string_view name, std::string_view text);
// Nothing when the file is missing or refused (logged: not a regular file,
// over the cap).
std::optional<std::vector<uint8_t>> read(std::string_view name);
bool remove(std::string_view name);  // a file; false if there was none

// Reads a file by its full path: only a regular file (a FIFO, a device or a
// folder is refused at once, never waited on) of at most maxBytes. The
// bytes, or nothing with the reason in `why`: the system's words, "not a
// regular file" or "over the size cap of N bytes".
std::optional<std::vector<uint8_t>> readLocal(const std::string& path, size_t maxBytes, std::string& why);
bool overCap(const std::string& why);  // the reason readLocal gave is the size cap

}  // namespace eng::Files
