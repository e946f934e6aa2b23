// The day-cached slideshow banner. At most once per day of the month it
// empties its cache, downloads a link list (links between "|", or exactly
// "DELETE") and pictures 1, 2, 3 ... from the maker's server, and keeps each
// picture of more than 50,000 bytes, decoded and encoded again, as
// "Com" + N + ".png" in the player's data folder; the list and the day go
// into the settings. Every other start of that day shows the kept pictures
// at once. The pictures show one after another on the banner objects, each
// for SlideShowPause seconds; a tap (_bannerURL) opens the link of the
// picture on show, when it is an absolute https address.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/material.h"
#include "engine/sprite.h"
#include "engine/ui_graphics.h"

class _banner : public eng::Component {
  ENG_COMPONENT(_banner)
 public:
  // ---- scene values ----
  bool DebugOn = false;      // empty the cache at every start and show nothing
  std::string URL_LOCATION;  // the server's base address; empty: no banner
  std::string PACKAGE_NAME, SIZE, MARKET_NAME;
  std::vector<eng::Ref<eng::Object>> banners;  // shown while a picture is on show
  std::shared_ptr<eng::Material> UrlMat;       // each of these three receives the picture
  eng::Ref<eng::RawImage> BANNER, BANNER2;
  float SlideShowPause = 5;
  int maximumPicturesAllowed = 3;  // the highest picture number kept

  // ---- state ----
  int Num = 1;         // the next picture to download and keep
  int maxNum = 0;      // pictures in the cache
  int currentNum = 1;  // the picture shown next
  int LastUpdate = 0;  // the day of the month of the last refresh
  int curUpdate = 0;   // today's
  std::string allLinks;
  std::vector<std::string> links;
  int num = 0;  // the deletion's counter and end
  bool finished = false;

  static inline std::string currentUrl;     // the link list as kept or downloaded
  static inline std::string newcurrentUrl;  // the link of the picture on show

  // A picture of this many bytes or fewer counts as absent; an encoding
  // under kSmallestEncoding bytes is an empty picture.
  static constexpr size_t kSmallestPicture = 50000;
  static constexpr size_t kSmallestEncoding = 512;
  static constexpr int kLastPictureAsked = 4;

  std::string pictureAddress(int n) const;  // on the server
  static std::string fileName(int n);       // in the data folder

  void Start() override;
  static eng::OpTable MakeOps();

 private:
  void showBanners(bool on);
  void beginCarousel();
  void keepDay(int day);
  eng::Routine getTxt();
  eng::Routine DownloadImg();
  eng::Routine SaveImg(std::shared_ptr<eng::Texture> picture);
  void getThemAll();
  eng::Routine Carousel();
  eng::Routine DELETEALL();
  std::string listAddress() const;

  eng::RoutineHandle carousel_;
};

// The tap on the slideshow.
class _bannerURL : public eng::Component {
  ENG_COMPONENT(_bannerURL)
 public:
  void openHere();
  void Start() override;
  static eng::OpTable MakeOps() { return {{"openHere", &_bannerURL::openHere}}; }
};
