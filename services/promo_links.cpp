/*
 * Turns texts, links and settings from outside into values the banners can use, or into an empty
 * result when a check fails. A banner text is cut down to a package name, checked, and can then be
 * encoded into a store address. The server settings are read from the environment at each call,
 * whereas the store site is read once, put through the link check and kept.
 */
#include "services/promo_links.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <sstream>

#include "engine/engine.h"

namespace services::promo {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The cast is needed because isalnum is undefined for negative values, which bytes above 0x7F give
// where char is signed.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string setting(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

// Each dot closes a part, and the last part is checked after the loop. "com.foo" ends with parts 2
// and partLength 3 and passes; "com" has one part, "com." ends at length 0 and "a..b" meets its
// second dot at length 0, so these fail.
bool isPackageName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPackageLength) return false;
  int parts = 1;
  size_t partLength = 0;
  for (char c : name) {
    if (c == '.') {
      if (partLength == 0) return false;
      ++parts;
      partLength = 0;
    } else if (isNameChar(c)) {
      ++partLength;
    } else {
      return false;
    }
  }
  return partLength > 0 && parts >= 2;
}

std::optional<std::string> promotedPackage(std::string_view text) {
  const size_t first = text.find('=');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(first + 1);
  // From "x= a.b =y" this leaves "a.b". Without a second "=", find gives npos and substr keeps the
  // whole tail.
  rest = trimmed(rest.substr(0, rest.find('=')));
  if (!isPackageName(rest)) return std::nullopt;
  return std::string(rest);
}

std::string percentEncoded(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += ch;
    } else {
      out += '%';
      // High four bits first, then the low four: a space, 0x20, becomes "%20".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string storePageOf(std::string_view package) {
  const std::string& site = storeSite();
  if (site.empty()) return "";
  return site + "/store/apps/details?id=" + percentEncoded(package);
}

std::optional<std::string> secureLink(std::string_view link) {
  link = trimmed(link);
  constexpr std::string_view kScheme = "https://";
  // Refuses the bare scheme too, which keeps both the loop and the host test below inside the
  // link.
  if (link.size() <= kScheme.size()) return std::nullopt;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(link[i])) != kScheme[i]) return std::nullopt;
  if (link[kScheme.size()] == '/') return std::nullopt;  // no host
  for (char c : link)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;
  return std::string(link);
}

std::vector<std::string> bannerServers() {
  std::vector<std::string> servers;
  std::istringstream in(setting("ARMSIM_BANNER_SERVERS"));
  for (std::string s; in >> s;) servers.push_back(s);
  return servers;
}

std::string slideshowServer() { return std::string(trimmed(setting("ARMSIM_SLIDESHOW_SERVER"))); }

std::string& storeSite() {
  // Trailing slashes go because storePageOf adds its own "/" after the site.
  static std::string site = [] {
    std::string s(trimmed(setting("ARMSIM_STORE_SITE")));
    while (!s.empty() && s.back() == '/') s.pop_back();
    return secureLink(s) ? s : std::string();
  }();
  return site;
}

std::shared_ptr<eng::Texture> decodePicture(std::span<const uint8_t> bytes, std::string* why) {
  return eng::decodePng(bytes, why, kPictureLimits);
}

std::string cacheBreaker() {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, eng::Random::between(0.f, 100.f));
  return ec == std::errc() ? std::string(buf, end) : "0";
}

}  // namespace services::promo
