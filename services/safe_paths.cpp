/*
 * Judges names and folders by their text alone, without asking the file system.
 */
#include "services/safe_paths.h"

namespace services {

namespace {

bool hasControl(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace

bool isPlainName(std::string_view name) {
  return !hasControl(name) && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

bool isFolderInside(std::string_view folder, std::string_view root) {
  // An empty root would be a prefix of every folder, so it is refused before the comparison.
  if (root.empty() || hasControl(folder) || folder.find('\\') != std::string_view::npos) return false;
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  while (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
  if (folder.substr(0, root.size()) != root) return false;
  std::string_view rest = folder.substr(root.size());
  if (rest.empty()) return true;
  if (rest.front() != '/') return false;  // "/data2" is not inside "/data"
  rest.remove_prefix(1);
  // Walks the parts below the root: with root "/data", "/data/a/../b" leaves "a/../b", where "a"
  // passes and ".." refuses the folder. An empty part comes from a doubled slash, as in
  // "/data/a//b".
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return true;
}

}  // namespace services
