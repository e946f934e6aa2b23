// What the cross-promotion banners take from the maker's download servers,
// and how: the promoted game's package name out of a downloaded text, its
// store page, the links a tap may open, the pictures (bounded, decoded
// with limits) and the settings that name the servers.
//
// Everything a server sends is outside input: a package name is taken only
// as a package name, a link only as an absolute https address, a picture
// only within its limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/png_codec.h"
#include "engine/sprite.h"

namespace services::promo {

inline constexpr size_t kMaxPackageLength = 100;

// Letters, digits and "_" in two or more parts between dots, none empty,
// at most kMaxPackageLength characters in all.
bool isPackageName(std::string_view name);

// The package name a banner text promotes: what follows its first "=" (up
// to a second "=", if any), blanks and line breaks trimmed; nothing when
// the text has no "=" or that is not a package name.
std::optional<std::string> promotedPackage(std::string_view text);

// Every byte but letters, digits and "-._~" as %XX.
std::string percentEncoded(std::string_view s);

// The store page of a package: the store's site + "/store/apps/details?id="
// + the name, encoded; empty while no store site is set.
std::string storePageOf(std::string_view package);

// The link itself when it is an absolute https address (blanks and line
// breaks around it trimmed, none inside it); nothing otherwise.
std::optional<std::string> secureLink(std::string_view link);

// The settings. The servers' base addresses: ARMSIM_BANNER_SERVERS (the
// rotating banners, several between blanks) and ARMSIM_SLIDESHOW_SERVER;
// unset, there is no banner. The store's site: ARMSIM_STORE_SITE (an https
// address such as "https://store.example").
std::vector<std::string> bannerServers();
std::string slideshowServer();
std::string& storeSite();

// Pictures from a promotion server: at most this many bytes and pixels a
// side; anything else is no picture.
inline constexpr size_t kMaxPictureBytes = size_t{4} << 20;
inline constexpr eng::PngLimits kPictureLimits{
    .maxBytes = kMaxPictureBytes, .maxWidth = 2048, .maxHeight = 2048};
std::shared_ptr<eng::Texture> decodePicture(std::span<const uint8_t> bytes, std::string* why = nullptr);

// A fresh number from 0 to 100 in a float's shortest text, for the "q" of
// an address, so that no cache answers the request.
std::string cacheBreaker();

}  // namespace services::promo
