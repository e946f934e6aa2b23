// The menu's cross-promotion banners: the rotating set on the first-level
// menu's left, the second rotating set across the mini-games panel and the
// day-cached slideshow on the first-level menu's right. Their components
// sit on roots of their own that are never switched off, so that they go on
// while the gun view is shown; their banners are hidden until a picture
// comes. Without the servers' settings there is no banner.
#include "content/scenes.h"
#include "content/ui.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "services/banner.h"
#include "services/banner_downloader.h"
#include "services/promo_links.h"

namespace content {

namespace {

// The file names on the servers: PACKAGE.SIZE.MARKET.
constexpr char kPackage[] = "armsim";
constexpr char kMarket[] = "store";
constexpr char kBoxSize[] = "300x250";
constexpr char kWideSize[] = "728x90";
constexpr int kSecondsAPicture = 5;
// The box banners' places on the first-level menu, in its side columns
// (pinned to the side edges), clear of its buttons at 4:3 as at 2:1: the
// left one between the calendar's button and the settings, the right one
// under the links.
constexpr glm::vec2 kBox{260, 216};
constexpr glm::vec2 kLeftBox{170, 10}, kRightBox{-170, -128};

// A banner: a picture that a tap opens through the set's tap handler.
template <class Picture, class Tap>
eng::Object* banner(const std::string& name, eng::Object* parent, glm::vec2 at, glm::vec2 size) {
  eng::Object* o = eng::CreateObject(name, parent);
  auto* rect = o->AddComponent<eng::RectTransform>();
  rect->setSize(size);
  rect->setAnchoredPosition(at);
  o->AddComponent<Picture>()->color = eng::Color(1);
  o->AddComponent<eng::Button>()->onClick.bind(o->AddComponent<Tap>(), "openHere");
  o->SetActive(false);
  return o;
}

template <class Set>
Set* rotatingSet(const char* name, const char* size, eng::Object* banner) {
  auto* set = eng::CreateObject(name)->AddComponent<Set>();
  set->URL_LOCATIONS = services::promo::bannerServers();
  set->PACKAGE_NAME = kPackage;
  set->SIZE = size;
  set->MARKET_NAME = kMarket;
  set->intervalTime = kSecondsAPicture;
  set->banners.emplace_back(banner);
  return set;
}

}  // namespace

void buildCrossPromotion(eng::Object* firstLevelMenu, eng::Object* miniGames) {
  rotatingSet<BannerDownloader>("CrossPromotion", kBoxSize,
                                ui::pin(banner<eng::Image, banerUrl>("PromoBanner", firstLevelMenu, {}, kBox),
                                        ui::edge::left, kLeftBox));
  rotatingSet<BannerDownloader1>(
      "CrossPromotion1", kWideSize,
      banner<eng::Image, banerUrl1>("PromoBanner1", miniGames, {0, -40}, {728, 120}));

  eng::Object* picture =
      ui::pin(banner<eng::RawImage, _bannerURL>("SlideshowBanner", firstLevelMenu, {}, kBox), ui::edge::right,
              kRightBox);
  auto* show = eng::CreateObject("Slideshow")->AddComponent<_banner>();
  show->URL_LOCATION = services::promo::slideshowServer();
  show->PACKAGE_NAME = kPackage;
  show->SIZE = kBoxSize;
  show->MARKET_NAME = kMarket;
  show->banners.emplace_back(picture);
  show->BANNER = picture->GetComponent<eng::RawImage>();
  show->SlideShowPause = kSecondsAPicture;
}

}  // namespace content
