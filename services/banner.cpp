/*
 * Runs a picture slideshow from a per-day cache in the data folder. Start replays the cache when
 * the stored day equals today's; otherwise it chains getTxt, DownloadImg and SaveImg, and
 * getThemAll leads back to DownloadImg until a picture fails, is refused or the last number is
 * passed. With something kept, the chain ends in beginCarousel. Num, maxNum and links carry the
 * progress from routine to routine, while the settings carry the list, the day and the count to
 * later starts. The tap component reads the link through the static newcurrentUrl.
 */
#include "services/banner.h"

#include "engine/date.h"
#include "engine/files.h"
#include "engine/network.h"
#include "engine/png_codec.h"
#include "engine/web.h"
#include "services/promo_links.h"

namespace {

constexpr char kLast[] = "Last";
constexpr char kLinks[] = "Links";
constexpr char kCount[] = "maxNu";
constexpr char kDeleteAll[] = "DELETE";

// Empty parts are kept, so "a||b" gives "a", "" and "b", and positions in the list still match
// picture numbers. An empty string gives one empty part, so the result has at least one element.
std::vector<std::string> split(const std::string& s, char by) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = s.find(by, start);
    parts.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

int today() { return eng::Now().day(); }

}  // namespace

std::string _banner::listAddress() const {
  return URL_LOCATION + "/" + PACKAGE_NAME + "." + SIZE + "." + MARKET_NAME + ".txt";
}

std::string _banner::pictureAddress(int n) const {
  return URL_LOCATION + "/" + PACKAGE_NAME + "." + SIZE + "." + MARKET_NAME + "_" + std::to_string(n) +
         ".png?q=";
}

std::string _banner::fileName(int n) { return "Com" + std::to_string(n) + ".png"; }

void _banner::showBanners(bool on) {
  for (const auto& b : banners)
    if (eng::Object* o = b.get()) o->SetActive(on);
}

void _banner::keepDay(int day) {
  LastUpdate = day;
  eng::Prefs().setInt(kLast, day);
  eng::Prefs().save();
}

void _banner::Start() {
  showBanners(false);
  if (URL_LOCATION.empty()) return;  // no server is set: no banner
  eng::Log::info("URL JE: " + pictureAddress(Num));
  auto& prefs = eng::Prefs();
  curUpdate = today();
  LastUpdate = prefs.getInt(kLast);
  currentUrl = prefs.getString(kLinks);
  eng::Log::warning(std::to_string(curUpdate) + " || " + std::to_string(LastUpdate) + "||" + currentUrl);
  if (DebugOn) {
    StartRoutine("DELETEALL", DELETEALL());
    maxNum = 0;
    return;
  }
  if (LastUpdate == curUpdate) {
    allLinks = currentUrl;
    links = split(allLinks, '|');
    eng::Log::warning("IS UPDATED");
    maxNum = prefs.getInt(kCount);
    beginCarousel();
    return;
  }
  maxNum = 0;
  StartRoutine("getTxt", getTxt());
}

eng::Routine _banner::getTxt() {
  // Awaited, not just started: DELETEALL blanks the stored list, day and count, and would wipe the
  // new values if it were still running when they are written.
  co_await StartRoutine("DELETEALL", DELETEALL());
  const std::string address = listAddress();
  eng::Log::warning(address);
  auto list = eng::E().need<eng::Web>().getText(address);
  co_await list;
  currentUrl = allLinks = list->text();
  eng::Log::info("allLinks " + allLinks);
  links = split(allLinks, '|');
  eng::Prefs().setString(kLinks, allLinks);
  eng::Log::warning(allLinks);
  if (!list->ok()) {
    eng::Log::warning("NO TXT FILE FOUND :" + address);
    maxNum = 0;
    showBanners(false);
    co_return;
  }
  // The whole text must equal the word; a trailing line break would make it an ordinary one-link
  // list. The second DELETEALL also clears the list stored just above, and its day 0 makes the
  // next start ask the server again.
  if (allLinks == kDeleteAll) {
    co_await StartRoutine("DELETEALL", DELETEALL());
    co_return;
  }
  StartRoutine("DownloadImg", DownloadImg());
}

eng::Routine _banner::DownloadImg() {
  auto download = eng::E().need<eng::Web>().getBytes(pictureAddress(Num));
  co_await download;
  if (!download->ok()) {
    // A failed download still marks the day, so later starts today use the cache instead of asking
    // again. With two pictures on the server, picture 3 fails here and the carousel runs with the
    // two already kept.
    keepDay(today());
    eng::Log::info("WWW Error: " + download->error());
    if (maxNum != 0)
      beginCarousel();
    else
      showBanners(false);
    co_return;
  }
  const size_t size = download->bytes().size();
  eng::Log::info(std::to_string(size));
  // 50000 bytes is refused and 50001 goes on. Unlike a failed download, this branch does not write
  // the day.
  if (size <= kSmallestPicture) {
    if (maxNum != 0)
      beginCarousel();
    else
      showBanners(false);
    co_return;
  }
  // A picture that does not decode within its limits is kept as nothing:
  // it takes the empty picture's way.
  std::string why;
  std::shared_ptr<eng::Texture> picture = services::promo::decodePicture(download->bytes(), &why);
  if (!picture)
    eng::Log::warning("The slideshow's picture " + std::to_string(Num) + " does not read: " + why);
  eng::Log::warning(pictureAddress(Num));
  StartRoutine("SaveImg", SaveImg(std::move(picture)));
}

// The picture goes to the data folder as PNG bytes of its own encoding,
// never as the bytes the server sent, and whole or not at all.
eng::Routine _banner::SaveImg(std::shared_ptr<eng::Texture> picture) {
  co_await eng::Seconds(0.1);
  // A null picture becomes zero bytes, so the size test below also handles pictures that did not
  // decode.
  const std::vector<uint8_t> bytes = picture ? eng::encodePng(*picture) : std::vector<uint8_t>{};
  if (bytes.size() < kSmallestEncoding) {
    eng::Log::info("Server error - empty picture" + std::to_string(bytes.size()));
    beginCarousel();
    co_return;
  }
  // With a limit of 3, picture 4 is still downloaded, because getThemAll lets numbers up to 4
  // through; it is dropped here and the carousel starts with three pictures.
  if (Num > maximumPicturesAllowed) {
    eng::Log::info("Max image limit error");
    beginCarousel();
    co_return;
  }
  if (!eng::Files::write(fileName(Num), bytes)) {
    eng::Log::warning("The slideshow could not keep picture " + std::to_string(Num));
    beginCarousel();
    co_return;
  }
  eng::Log::info("SAVE" + eng::E().dataDir() + "/" + fileName(Num));
  // Both counters move only after the file is written, so maxNum never counts a picture that could
  // not be kept, and the stored count matches the files Com1.png to Com3.png after three saves.
  ++Num;
  ++maxNum;
  auto& prefs = eng::Prefs();
  prefs.setInt(kCount, maxNum);
  // The day is marked with the first picture kept, not at the end of the filling. If the filling
  // is cut short, later starts today show what was kept so far.
  if (maxNum == 1) {
    LastUpdate = today();
    prefs.setInt(kLast, LastUpdate);
  }
  prefs.save();
  getThemAll();
}

// The filling stops at picture 4; when it stops there (a limit above 3),
// the slideshow shows what it kept.
void _banner::getThemAll() {
  if (Num > kLastPictureAsked) {
    beginCarousel();
    return;
  }
  eng::Log::info(std::to_string(Num));
  StartRoutine("DownloadImg", DownloadImg());
}

void _banner::beginCarousel() {
  // A second loop would advance currentNum and hide the banners in the middle of the first loop's
  // pause, so a running one is left alone.
  if (!carousel_.running()) carousel_ = StartRoutine("Carousel", Carousel());
}

eng::Routine _banner::Carousel() {
  for (;;) {
    // Wraps after the last kept picture: with maxNum 3, number 4 becomes 1. With nothing kept it
    // stays at 1, the load below fails, and the loop tries again after each pause with the banners
    // hidden.
    if (currentNum > maxNum) currentNum = 1;
    const std::string address = "file:///" + eng::E().dataDir() + "/" + fileName(currentNum);
    eng::Log::info("PUTANJA_" + address);
    auto load = eng::E().need<eng::Web>().getPicture(address);
    co_await load;
    eng::Log::info(std::to_string(links.size()));
    // Splitting a text without "|" gives one part, and then the whole text serves as the link of
    // each picture. With "a|b", picture 1 takes "a" and picture 2 takes "b".
    if (links.size() < 2) {
      eng::Log::info("links_0");
      newcurrentUrl = currentUrl;
    } else {
      eng::Log::info("Curent_url");
      // A picture beyond the list has no link of its own: a tap opens nothing.
      const size_t i = static_cast<size_t>(currentNum - 1);
      newcurrentUrl = i < links.size() ? links[i] : "";
    }
    eng::Log::info(newcurrentUrl);
    if (!load->ok()) {
      eng::Log::info("WWW Error: " + load->error());
      // A file that does not load sends the show back to picture 1, so a gap in the numbers hides
      // the pictures after it.
      currentNum = 1;
    } else {
      showBanners(true);
      if (UrlMat) UrlMat->mainTexture = load->picture();
      for (eng::RawImage* image : {BANNER.get(), BANNER2.get()})
        if (image) image->texture = load->picture();
      ++currentNum;
      eng::Log::info("error_null");
      eng::Log::info(std::to_string(currentNum));
    }
    co_await eng::Seconds(SlideShowPause);
    showBanners(false);
    eng::Log::info("Next picture");
  }
}

// Deletes Com1.png, Com2.png ... up to the first that is missing, then
// forgets the list, the day and the count.
eng::Routine _banner::DELETEALL() {
  showBanners(false);
  // num and finished are members, so two deletions running at once would share them; getTxt awaits
  // each of its own for that reason to hold.
  num = 1;
  finished = false;
  while (!finished) {
    auto probe = eng::E().need<eng::Web>().getBytes("file:" + eng::E().dataDir() + "/" + fileName(num));
    co_await probe;
    if (!probe->ok()) {
      finished = true;
      eng::Log::warning("DELLETED ALL " + probe->error());
    } else if (!eng::Files::remove(fileName(num))) {
      finished = true;  // a file that stays would be found again for ever
      eng::Log::warning("The slideshow could not delete " + fileName(num));
    } else {
      ++num;
    }
  }
  auto& prefs = eng::Prefs();
  currentUrl = " ";
  prefs.setString(kLinks, currentUrl);
  // No day of the month is 0, so the next start cannot take the emptied cache for today's.
  LastUpdate = 0;
  prefs.setInt(kLast, 0);
  maxNum = 0;
  prefs.setInt(kCount, 0);
  prefs.save();
  eng::Log::warning("DELLETEDALL");
}

eng::OpTable _banner::MakeOps() {
  return {{"getTxt", &_banner::getTxt},
          {"DownloadImg", &_banner::DownloadImg},
          {"Carousel", &_banner::Carousel},
          {"DELETEALL", &_banner::DELETEALL}};
}

void _bannerURL::Start() { gameObject().setTag("banner"); }

// Only an absolute https link is opened; any other (a blank, another
// scheme, none for this picture) does nothing.
void _bannerURL::openHere() {
  // The link is read at the moment of the tap from the static that Carousel sets before it shows a
  // picture, so this component needs no reference to the slideshow.
  if (auto link = services::promo::secureLink(_banner::newcurrentUrl))
    eng::E().need<eng::Network>().openUrl(*link);
  eng::Log::warning(_banner::newcurrentUrl);
}
