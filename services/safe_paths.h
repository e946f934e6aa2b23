// Checks on names and folders that come from the host before they go into a
// file address: a picture name stays a plain name, and a picture folder
// stays inside the player's data folder.
#pragma once

#include <string_view>

namespace services {

// No path separator, no "..", no control characters.
bool isPlainName(std::string_view name);

// An absolute folder at or below `root`, without "." or ".." parts, empty
// parts or control characters. A trailing "/" is allowed.
bool isFolderInside(std::string_view folder, std::string_view root);

}  // namespace services
