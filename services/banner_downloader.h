// The rotating cross-promotion banners. At its first frame a set draws one
// of its servers, downloads the text that names the promoted game and three
// pictures, then shows the pictures one after another on every banner
// object of the set, each for intervalTime seconds. A tap on a banner opens
// the promoted game's store page and reports it to the host's analytics.
// Nothing is kept: every creation downloads again.
//
// BannerDownloader (with its tap banerUrl) and BannerDownloader1 (with
// banerUrl1) are two sets of one design, each with its own process-wide
// fields: each derives from its own BannerSet<Class>.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace services {

// What tells the two sets apart.
struct BannerSetTraits {
  const char* eventName;  // the tap's analytics text starts "[ " + this + ": "
  bool logsItself;        // logs its draw at the start and its taps
  bool sharedLocation;    // the drawn address is process-wide, not the instance's
};

template <class Self>
class BannerSet : public eng::Component {
 public:
  // ---- scene values ----
  std::vector<std::string> URL_LOCATIONS;  // the servers' base addresses; none: no banner
  std::string PACKAGE_NAME, SIZE, MARKET_NAME;
  std::vector<eng::Ref<eng::Object>> banners;  // each carries an image control
  int intervalTime = 5;                        // seconds a picture stays
  // The pictures, in the order their downloads completed.
  std::vector<std::shared_ptr<eng::Sprite>> bannerSprites;

  // ---- the process ----
  static inline int randomLink = 0;  // the drawn server's index, in the tap's event
  static inline std::string linkToOpen, appToOpen;
  static inline int bannerIndex = 0;  // the picture shown next; carried from creation to creation
  static inline std::string sharedUrlLocation;

  // ---- the instance ----
  // Counted per instance: two sets of a class alive together (a reloaded
  // scene's beside the last one's) would otherwise end each other's waits.
  int downloadCounter = 0;
  bool didFinishDownload = false;
  std::string URL_LOCATION;

  // The address drawn at creation.
  const std::string& location() const;
  // The addresses of the text and of picture i (1 to 3), each with its own "q".
  std::string textAddress() const;
  std::string pictureAddress(int i) const;

  void Start() override;

 private:
  static constexpr int kPictures = 3;
  std::string& drawnLocation();
  std::string stem() const;
  void showBanners(bool on);
  eng::Routine TextRoutine();
  eng::Routine PictureRoutine(int i);
  eng::Routine SwapRoutine();
};

// The tap on a banner of a set: opens the promoted game's store page and
// sends the tap's analytics event (outside the editor).
template <class Set>
class BannerTap : public eng::Component {
 public:
  void openHere();
  static eng::OpTable MakeOps() { return {{"openHere", &BannerTap::openHere}}; }
};

}  // namespace services

class BannerDownloader : public services::BannerSet<BannerDownloader> {
  ENG_COMPONENT(BannerDownloader)
 public:
  static constexpr services::BannerSetTraits kTraits{
      .eventName = "Baner0", .logsItself = true, .sharedLocation = false};
};

class BannerDownloader1 : public services::BannerSet<BannerDownloader1> {
  ENG_COMPONENT(BannerDownloader1)
 public:
  static constexpr services::BannerSetTraits kTraits{
      .eventName = "Baner1", .logsItself = false, .sharedLocation = true};
};

class banerUrl : public services::BannerTap<BannerDownloader> {
  ENG_COMPONENT(banerUrl)
};

class banerUrl1 : public services::BannerTap<BannerDownloader1> {
  ENG_COMPONENT(banerUrl1)
};
