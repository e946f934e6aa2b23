/*
 * Runs the cached slideshow against a local HTTP server with a calendar the tests control. A start
 * compares the day of the month with the stored one and either shows the pictures on disk or
 * empties the cache, fetches the list of links and then picture after picture. What is kept lives
 * in the files Com1.png and on and in the stored keys Last, maxNu and Links. These outlast a load,
 * so a second start within a test meets what the first one left. The end of each start is
 * recognised by a log line, and the picture on show by its width.
 */
#include <gtest/gtest.h>

#include <string>

#include "../engine/http_server.h"
#include "engine/date.h"
#include "engine/files.h"
#include "engine/network.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/web.h"
#include "services/banner.h"
#include "services_kit.h"

using namespace eng;

namespace {

// Must agree with the location, package, size and market name given to the component in the scene
// below.
constexpr char kStem[] = "/promo/armsim.300x250.store";
// Used both as the component's pause and as the tests' waiting time, so the two can't drift apart.
constexpr float kPause = 3;

// Picture n of the server: noise 150 + n pixels wide, well over 50,000 bytes.
std::vector<uint8_t> picture(int n) { return kit::noisePng(150 + n, 150, static_cast<uint32_t>(n)); }

struct Slideshow : ::testing::Test {
  TestHttpServer server;
  // This and the limit are copied into the component each time the scene is built, so a test
  // changes them before a start and not after it.
  bool debugOn = false;
  int limit = 3;
  TestDriver d{kit::scene([this] {
    Object* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* show = CreateObject("Slideshow")->AddComponent<_banner>();
    show->DebugOn = debugOn;
    show->URL_LOCATION = server.url("/promo");
    show->PACKAGE_NAME = "armsim";
    show->SIZE = "300x250";
    show->MARKET_NAME = "store";
    show->SlideShowPause = kPause;
    show->maximumPicturesAllowed = limit;
    show->UrlMat = std::make_shared<Material>("UrlMat");
    Object* b = CreateObject("SlideBanner", canvas);
    b->AddComponent<RectTransform>()->setSize({300, 250});
    show->BANNER = b->AddComponent<RawImage>();
    b->AddComponent<Button>()->onClick.bind(b->AddComponent<_bannerURL>(), "openHere");
    show->banners.emplace_back(b);
  })};
  FakeNetwork* network = nullptr;

  void SetUp() override {
    network = &d.engine().need<Network>().use<FakeNetwork>();
    // The seventh is the day the tests expect to find under "Last".
    onDay(2025, 3, 7);
  }
  void onDay(int year, int month, int day) {
    // Noon of the given day. The date must be one that exists, as the result of make is
    // dereferenced directly.
    d.engine().need<Calendar>().setNow(*DateTime::make(year, month, day, 12));
  }
  // Links are separated by "|", and picture n belongs to the nth of them.
  void serveList(const std::string& links) { server.serve(std::string(kStem) + ".txt", {200, links}); }
  void servePicture(int n, const std::vector<uint8_t>& bytes) {
    server.serve(std::string(kStem) + "_" + std::to_string(n) + ".png", {200, kit::asText(bytes)});
  }
  void servePictures(int count) {
    for (int n = 1; n <= count; ++n) servePicture(n, picture(n));
  }
  // A start of the scene, run until the log says so.
  bool startUntil(const std::string& logged) {
    // The log is emptied first, or a line from an earlier start would end the wait at once. Files
    // and stored values are kept on purpose.
    Log::clear();
    d.load(0);
    return kit::settle(d, [&] { return d.logged(logged); });
  }
  _banner& show() { return *d.find("Slideshow")->GetComponent<_banner>(); }
  Object& banner() { return *show().banners[0]; }
  // The picture on show: its width less 150, 0 while hidden.
  int onShow() {
    // A texture 153 pixels wide is picture 3. This relies on the cache keeping the size of what
    // the server sent.
    RawImage* image = show().BANNER.get();
    return banner().activeSelf() && image->texture ? image->texture->width - 150 : 0;
  }
  int stored(const char* key) { return d.store().getInt(key); }
  static size_t logCount(const std::string& text) {
    size_t n = 0;
    // Adds one for each entry that contains the text, however often it occurs within that entry.
    for (const auto& e : Log::entries()) n += e.message.find(text) != std::string::npos;
    return n;
  }
  size_t listRequests() {
    size_t n = 0;
    for (const auto& r : server.requests()) n += r == std::string(kStem) + ".txt";
    return n;
  }
};

TEST_F(Slideshow, ARefreshKeepsThreePicturesReEncodedAndShowsThemInTurn) {
  serveList("https://a.example|https://b.example|https://c.example|https://d.example");
  // The extra text chunk is no part of the pixels. It would still be found in Com1.png if the
  // received bytes were written as they came, and it is gone when the picture is decoded and
  // encoded again.
  servePicture(1, kit::withTextChunk(picture(1), "sent-by-the-server"));
  servePicture(2, picture(2));
  servePicture(3, picture(3));
  servePicture(4, picture(4));
  // This message needs a fourth picture to arrive. Where the server has none, the tests wait for
  // "WWW Error" instead.
  ASSERT_TRUE(startUntil("Max image limit error"));

  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Files::exists("Com" + std::to_string(n) + ".png")) << n;
  EXPECT_FALSE(Files::exists("Com4.png")) << "picture 4 is over the limit";
  EXPECT_EQ(stored("maxNu"), 3);
  EXPECT_EQ(stored("Last"), 7);
  EXPECT_EQ(d.store().getString("Links"),
            "https://a.example|https://b.example|https://c.example|https://d.example");
  // Looks at the saved copy and not just the values in memory.
  EXPECT_TRUE(d.store().persisted().count("Last")) << "saved at once";

  // What reaches the disk is the game's own encoding of the picture.
  auto kept = Files::read("Com1.png");
  ASSERT_TRUE(kept);
  EXPECT_EQ(std::string(kept->begin(), kept->end()).find("sent-by-the-server"), std::string::npos);
  auto decoded = decodePng(*kept);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->rgba, decodePng(picture(1))->rgba);

  ASSERT_TRUE(kit::settle(d, [&] { return onShow() == 1; }));
  EXPECT_EQ(show().UrlMat->mainTexture, show().BANNER->texture);
  std::vector<int> seen{1};
  for (int turn = 0; turn < 3; ++turn) {
    d.seconds(kPause);
    // After the pause the banner may be hidden for some frames while the next picture is read, so
    // the test waits for one to be on show. With three kept, the order is 1, 2, 3 and back to 1.
    ASSERT_TRUE(kit::settle(d, [&] { return onShow() != 0; }));
    seen.push_back(onShow());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Slideshow, ATapOpensOnlyTheSecureLinkOfThePictureOnShow) {
  // One https link, one script link and one file link with a space before it. All three pictures
  // are shown and tapped, and the tap may open just the first link.
  serveList("https://a.example|javascript:alert(1)| file:///etc/passwd");
  servePictures(3);
  ASSERT_TRUE(startUntil("WWW Error"));  // there is no picture 4
  for (const char* expected : {"https://a.example", "", ""}) {
    ASSERT_TRUE(kit::settle(d, [&] { return onShow() != 0; }));
    const size_t before = network->opened().size();
    d.clickUI("SlideBanner");
    EXPECT_EQ(network->opened().size(), before + (*expected ? 1 : 0)) << _banner::newcurrentUrl;
    if (*expected) {
      EXPECT_EQ(network->opened().back(), expected);
    }
    d.seconds(kPause);
  }
  // The scene sets no tag, so this one was given by the slideshow.
  EXPECT_EQ(banner().tag(), "banner");
}

TEST_F(Slideshow, ASingleLinkServesEveryPictureAndAMissingLinkOpensNothing) {
  serveList("https://one.example");
  servePictures(2);
  server.serve(std::string(kStem) + "_3.png", {404, "none"});
  ASSERT_TRUE(startUntil("WWW Error"));
  for (int turn = 0; turn < 2; ++turn) {
    ASSERT_TRUE(kit::settle(d, [&] { return onShow() != 0; }));
    d.clickUI("SlideBanner");
    d.seconds(kPause);
  }
  EXPECT_EQ(network->opened(), (std::vector<std::string>{"https://one.example", "https://one.example"}));

  // Two links for three pictures: the third has none of its own.
  Log::clear();
  // No day of the month is 0, so the next start takes the cache as out of date and downloads
  // again.
  d.store().setInt("Last", 0);
  serveList("https://a.example|https://b.example");
  servePictures(3);
  ASSERT_TRUE(startUntil("WWW Error"));
  // Picture 3 comes up after two pauses, about 6 s, so this wait is given its own limit.
  ASSERT_TRUE(kit::settle(
      d, [&] { return onShow() == 3; }, 2000));
  const size_t before = network->opened().size();
  d.clickUI("SlideBanner");
  // One link alone serves all pictures, but with two links for three pictures the third doesn't
  // borrow from the others.
  EXPECT_EQ(network->opened().size(), before) << "the third picture has no link";
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Slideshow, TheSameDayOfTheMonthShowsTheCacheWithoutADownload) {
  serveList("https://a.example|https://b.example");
  servePictures(2);
  server.serve(std::string(kStem) + "_3.png", {404, "none"});
  ASSERT_TRUE(startUntil("WWW Error"));
  const size_t asked = server.requests().size();

  // The stored day is the number 7 without its month, so the 7th of April counts as already
  // updated. The two pictures come from disk, and maxNum is 2 as stored by the first start.
  onDay(2025, 4, 7);  // a month on, the same day of the month
  ASSERT_TRUE(startUntil("IS UPDATED"));
  ASSERT_TRUE(kit::settle(d, [&] { return onShow() == 1; }));
  EXPECT_EQ(server.requests().size(), asked) << "nothing downloaded";
  EXPECT_EQ(show().maxNum, 2);
}

TEST_F(Slideshow, ADayWithoutTheListEmptiesTheCacheAndTriesAgainAtTheNextStart) {
  serveList("https://a.example|https://b.example");
  servePictures(2);
  server.serve(std::string(kStem) + "_3.png", {404, "none"});
  ASSERT_TRUE(startUntil("WWW Error"));
  ASSERT_TRUE(Files::exists("Com2.png"));

  onDay(2025, 3, 8);
  server.serve(std::string(kStem) + ".txt", {404, "gone"});
  ASSERT_TRUE(startUntil("NO TXT FILE FOUND :"));
  EXPECT_FALSE(Files::exists("Com1.png"));
  EXPECT_FALSE(Files::exists("Com2.png"));
  // Storing 0 and not 8 is what makes the second start on the same day ask for the list again, as
  // the request count below confirms.
  EXPECT_EQ(stored("Last"), 0);
  EXPECT_EQ(stored("maxNu"), 0);
  d.seconds(kPause);
  EXPECT_EQ(onShow(), 0) << "nothing shown";

  const size_t lists = listRequests();
  ASSERT_TRUE(startUntil("NO TXT FILE FOUND :"));
  EXPECT_EQ(listRequests(), lists + 1) << "the next start asks again";
}

TEST_F(Slideshow, DeleteOnTheServerOrDebugOnEmptiesTheCache) {
  serveList("https://a.example");
  servePictures(1);
  server.serve(std::string(kStem) + "_2.png", {404, "none"});
  ASSERT_TRUE(startUntil("WWW Error"));
  ASSERT_TRUE(Files::exists("Com1.png"));

  onDay(2025, 3, 9);
  serveList("DELETE");
  Log::clear();
  d.load(0);
  // The first line comes from the new day and the second from the list's DELETE. Waiting with
  // startUntil would stop at the first, before the list had been read.
  ASSERT_TRUE(kit::settle(d, [&] { return logCount("DELLETEDALL") == 2; })) << "before the list and for it";
  EXPECT_FALSE(Files::exists("Com1.png"));
  EXPECT_EQ(d.store().getString("Links"), " ");
  EXPECT_EQ(stored("maxNu"), 0);

  // With DebugOn every start empties the cache and shows nothing.
  ASSERT_TRUE(Files::write("Com1.png", picture(1)));
  // With day 9 stored, a file on disk and a count of 1, a normal start would show this picture
  // from the cache. DebugOn has to override that.
  d.store().setInt("Last", 9);
  d.store().setInt("maxNu", 1);
  debugOn = true;
  ASSERT_TRUE(startUntil("DELLETEDALL"));
  EXPECT_FALSE(Files::exists("Com1.png"));
  EXPECT_EQ(stored("Last"), 0);
  d.seconds(kPause);
  EXPECT_EQ(onShow(), 0);
}

// A list that arrives counts as an update even if no picture follows: the day is stored with a
// count of 0. A missing list, by contrast, leaves the day at 0.
TEST_F(Slideshow, AServerWithoutPictureOneKeepsNothingButTheDay) {
  serveList("https://a.example");
  server.serve(std::string(kStem) + "_1.png", {404, "none"});
  ASSERT_TRUE(startUntil("WWW Error"));
  EXPECT_EQ(stored("Last"), 7);
  EXPECT_EQ(stored("maxNu"), 0);
  d.seconds(kPause);
  EXPECT_EQ(onShow(), 0);
  EXPECT_FALSE(Files::exists("Com1.png"));
}

// Pictures that are too small, are no pictures or lie about their size end
// the filling; what is kept so far shows.
TEST_F(Slideshow, APictureThatDoesNotReadEndsTheFillingWithNothingWritten) {
  struct Case {
    const char* what;
    // The bytes served as picture 2; picture 1 is good in all cases, so one picture must remain on
    // show.
    std::vector<uint8_t> second;
    const char* logged;
  };
  // The first is a proper picture that is too small. The second has 60000 bytes, so its size
  // doesn't give it away and it must fail when read. The last two keep picture 2's data and change
  // just the size claimed in the header.
  const Case cases[] = {
      {"small", kit::pngOf(20, 20), "Next picture"},
      {"not a picture", std::vector<uint8_t>(60000, 'x'), "Server error - empty picture0"},
      {"a header that lies", kit::withClaimedSize(picture(2), 300, 300), "Server error - empty picture0"},
      {"too big a header", kit::withClaimedSize(picture(2), 40000, 40000), "Server error - empty picture0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With the files gone and the day at 0, each case refills the cache from the start. Otherwise
    // the second case would find day 7 stored and show the old picture without asking the server.
    Files::remove("Com1.png");
    Files::remove("Com2.png");
    d.store().setInt("Last", 0);
    serveList("https://a.example");
    servePicture(1, picture(1));
    servePicture(2, c.second);
    ASSERT_TRUE(startUntil(c.logged));
    ASSERT_TRUE(kit::settle(d, [&] { return onShow() == 1; }));
    EXPECT_TRUE(Files::exists("Com1.png"));
    EXPECT_FALSE(Files::exists("Com2.png"));
    EXPECT_EQ(stored("maxNu"), 1);
  }
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Slideshow, AHigherLimitShowsWhatItKeptWhenTheFillingStopsAtPictureFour) {
  // Set before the start, because the scene copies it into the component when it is built. With
  // room for five and five served, filling still ends with four kept, and those must be shown.
  limit = 5;
  serveList("https://a.example");
  servePictures(5);
  ASSERT_TRUE(startUntil("PUTANJA_"));
  EXPECT_EQ(stored("maxNu"), 4);
  EXPECT_FALSE(Files::exists("Com5.png")) << "picture 5 is never asked for";
  ASSERT_TRUE(kit::settle(d, [&] { return onShow() == 1; }));
}

}  // namespace
