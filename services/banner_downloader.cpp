/*
 * Downloads and rotates the cross-promotion banners, and handles their taps. Start draws a server
 * and starts TextRoutine, which sets the promoted game, runs the picture downloads side by side,
 * waits until all have finished and then hands over to SwapRoutine. BannerTap has no pointer to
 * its set: it reads the static link, package and server index that the set class left behind.
 */
#include "services/banner_downloader.h"

#include "engine/network.h"
#include "engine/png_codec.h"
#include "engine/ui_graphics.h"
#include "engine/web.h"
#include "services/host_names.h"
#include "services/host_road.h"
#include "services/promo_links.h"

namespace services {

// Self::kTraits picks the storage at compile time: BannerDownloader writes its own member,
// BannerDownloader1 the static shared by its instances. location() must make the same choice, or
// the addresses would be built from a string that was not drawn.
template <class Self>
std::string& BannerSet<Self>::drawnLocation() {
  if constexpr (Self::kTraits.sharedLocation)
    return sharedUrlLocation;
  else
    return URL_LOCATION;
}

template <class Self>
const std::string& BannerSet<Self>::location() const {
  if constexpr (Self::kTraits.sharedLocation)
    return sharedUrlLocation;
  else
    return URL_LOCATION;
}

template <class Self>
std::string BannerSet<Self>::stem() const {
  return location() + "/" + PACKAGE_NAME + "." + SIZE + "." + MARKET_NAME;
}

template <class Self>
std::string BannerSet<Self>::textAddress() const {
  return stem() + ".txt?q=" + promo::cacheBreaker();
}

template <class Self>
std::string BannerSet<Self>::pictureAddress(int i) const {
  return stem() + "_" + std::to_string(i) + ".png?q=" + promo::cacheBreaker();
}

template <class Self>
void BannerSet<Self>::showBanners(bool on) {
  for (const auto& b : banners)
    if (eng::Object* o = b.get()) o->SetActive(on);
}

template <class Self>
void BannerSet<Self>::Start() {
  downloadCounter = 0;
  // Must come before the draw, which needs at least one server: with three, the index has to be 0,
  // 1 or 2.
  if (URL_LOCATIONS.empty()) {
    showBanners(false);  // no server is set: no banner
    return;
  }
  randomLink = eng::Random::intBelow(0, static_cast<int>(URL_LOCATIONS.size()));
  drawnLocation() = URL_LOCATIONS[static_cast<size_t>(randomLink)];
  if constexpr (Self::kTraits.logsItself) {
    eng::Log::info("randomLink je  " + std::to_string(randomLink));
    eng::Log::info("URL_LOCATION je " + location());
  }
  StartRoutine("TextRoutine", TextRoutine());
}

template <class Self>
eng::Routine BannerSet<Self>::TextRoutine() {
  showBanners(false);
  didFinishDownload = false;
  auto text = eng::E().need<eng::Web>().getText(textAddress());
  co_await text;
  if (!text->ok()) co_return;
  const auto package = promo::promotedPackage(text->text());
  if (!package) {
    eng::Log::warning(std::string(Self::StaticTypeName()) + ": the banner text names no package; no banner");
    co_return;
  }
  // Set before any banner can be shown, so a tap on a visible banner finds its target. If the text
  // fails or names no package, the statics keep their earlier values and the banners stay hidden.
  appToOpen = *package;
  linkToOpen = promo::storePageOf(*package);
  for (int i = 1; i <= kPictures; ++i) StartRoutine(PictureRoutine(i));
  // If picture 1 fails and 3 arrives before 2, the counter still reaches 3 and bannerSprites holds
  // 3, then 2. If all three fail, the list is empty and SwapRoutine is not started.
  co_await eng::Until([this] { return didFinishDownload; });
  if (!bannerSprites.empty()) StartRoutine("SwapRoutine", SwapRoutine());
}

// A picture that fails, is too big or does not decode counts as finished
// and adds nothing.
template <class Self>
eng::Routine BannerSet<Self>::PictureRoutine(int i) {
  auto download = eng::E().need<eng::Web>().getBytes(pictureAddress(i));
  co_await download;
  if (download->ok()) {
    std::string why;
    if (auto picture = promo::decodePicture(download->bytes(), &why))
      bannerSprites.push_back(eng::makePictureSprite(std::move(picture)));
    else
      eng::Log::warning(std::string(Self::StaticTypeName()) + ": banner picture " + std::to_string(i) +
                        " refused: " + why);
  }
  // Stands outside the success branch on purpose of the count: a failure that was not counted
  // would leave TextRoutine waiting for ever.
  if (++downloadCounter == kPictures) didFinishDownload = true;
}

// Every banner shows the same picture, each picture for intervalTime.
template <class Self>
eng::Routine BannerSet<Self>::SwapRoutine() {
  for (;;) {
    const int count = static_cast<int>(bannerSprites.size());
    // The index is static and may come from a set with more pictures: 2 left over from three
    // pictures becomes 0 when only two arrived.
    if (bannerIndex >= count) bannerIndex = 0;
    for (const auto& b : banners) {
      eng::Object* o = b.get();
      if (!o) continue;
      if (auto* image = o->GetComponent<eng::Image>()) {
        image->sprite = bannerSprites[static_cast<size_t>(bannerIndex)];
        image->preserveAspect = true;
      }
      o->SetActive(true);
    }
    // Advanced before the pause, so the static already names the next picture if the set goes away
    // while this one is showing.
    if (++bannerIndex >= count) bannerIndex = 0;
    co_await eng::Seconds(intervalTime);
    showBanners(false);
  }
}

template <class Set>
void BannerTap<Set>::openHere() {
  if (!Set::linkToOpen.empty())
    eng::E().need<eng::Network>().openUrl(Set::linkToOpen);
  else
    eng::Log::warning("No store page to open: ARMSIM_STORE_SITE is not set or no game is promoted");
  // The event is sent whether or not a page was opened. For package "a.b" from server 1, the first
  // set sends "[ Baner0: a.b  Link loc : 1 ] ".
  const std::string event = std::string("[ ") + Set::kTraits.eventName + ": " + Set::appToOpen +
                            "  Link loc : " + std::to_string(Set::randomLink) + " ] ";
  if constexpr (Set::kTraits.logsItself) eng::Log::info(event);
  request(host_method::callFlurry_single, event);
}

// The template bodies live in this source file, so other files can link only to the classes
// instantiated here; a further set needs its own two lines.
template class BannerSet<BannerDownloader>;
template class BannerSet<BannerDownloader1>;
template class BannerTap<BannerDownloader>;
template class BannerTap<BannerDownloader1>;

}  // namespace services
