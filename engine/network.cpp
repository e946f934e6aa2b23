/*
 * Opens web addresses outside the program. openUrl passes the address through browserAddress,
 * which returns a web address to open or nothing, and gives the result to the launcher,
 * spawnDetached unless the constructor got another. Store addresses are turned into web ones with
 * the store page, a setting shared by the whole process.
 */
#include "engine/network.h"

#include <cstdlib>

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace eng {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only s is lowered, so the prefix must be given in lower case.
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

// An app's package name: two or more dot-separated parts of letters,
// digits and '_'.
bool isPackageName(std::string_view id) {
  if (id.empty() || id.size() > 255) return false;
  size_t parts = 1, partLength = 0;
  for (char c : id) {
    if (c == '.') {
      if (partLength == 0) return false;
      ++parts;
      partLength = 0;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      ++partLength;
    } else {
      return false;
    }
  }
  // "a.b" passes; "a" has a single part, and "a." ends in an empty one.
  return partLength > 0 && parts >= 2;
}

}  // namespace

namespace {
std::string& storePage() {
  // The environment is read once, on first use; later changes come only through
  // setStoreDetailsPage.
  static std::string page = [] {
    const char* env = std::getenv("ARMSIM_STORE_PAGE");
    return std::string(env ? env : "");
  }();
  return page;
}
}  // namespace

const std::string& DesktopNetwork::storeDetailsPage() { return storePage(); }

void DesktopNetwork::setStoreDetailsPage(std::string page) { storePage() = std::move(page); }

DesktopNetwork::DesktopNetwork(Launcher launch)
    : launch_(launch ? std::move(launch) : Launcher(spawnDetached)) {}

std::optional<std::string> DesktopNetwork::browserAddress(std::string_view url) {
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
      return std::nullopt;  // blanks and control characters
  }
  for (std::string_view scheme : {"https://", "http://"}) {
    if (startsWithNoCase(url, scheme) && url.size() > scheme.size() && url[scheme.size()] != '/') {
      return std::string(url);
    }
  }
  constexpr std::string_view store = "market://details?id=";
  const std::string& page = storeDetailsPage();
  bool webPage = startsWithNoCase(page, "https://") || startsWithNoCase(page, "http://");
  if (webPage && startsWithNoCase(url, store) && isPackageName(url.substr(store.size()))) {
    // The id is appended as it is, so the page must end right where the id belongs, as in "?id=".
    return page + std::string(url.substr(store.size()));
  }
  return std::nullopt;
}

bool DesktopNetwork::openUrl(const std::string& url) {
  auto address = browserAddress(url);
  if (!address) {
    Log::error("Not opening '" + url + "': only http, https and store addresses are opened" +
               (storeDetailsPage().empty() ? " (store addresses need ARMSIM_STORE_PAGE)" : ""));
    return false;
  }
  return launch_({"xdg-open", *address});
}

bool spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // These pointers borrow argv's strings, which outlive the spawn call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // Looks the program up in PATH and returns the error number itself, hence strerror(rc) below.
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    Log::error("Cannot start " + argv[0] + ": " + std::strerror(rc));
    return false;
  }
  // Reap it when it ends, without holding up the frame.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  // True means the program started, not that it succeeded; its exit status is dropped.
  return true;
}

}  // namespace eng
