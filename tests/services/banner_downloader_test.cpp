/*
 * Runs the two banner downloader classes against a local HTTP server, from the text that names a
 * promoted game, through three numbered pictures, to banners that take turns and open a store page
 * when tapped. A test first says what the server answers, then loads the scene, because the sets
 * begin asking as soon as they start. It then runs frames until the downloads are over and reads
 * the result. Pictures are told apart by their width, and taps are checked through the fake
 * network and the recording host.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../engine/http_server.h"
#include "engine/network.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/web.h"
#include "services/banner_downloader.h"
#include "services/host_names.h"
#include "services/promo_links.h"
#include "services_kit.h"

using namespace eng;
using Call = RecordingHost::Call;

namespace {

// The part shared by a set's addresses: the /promo location, then package, size and market name
// joined by dots. It has to agree with the fields bannerSet fills in; the tests add ".txt" or
// "_1.png".
constexpr char kStem[] = "/promo/armsim.300x250.store";

// The two banners of a set, each an image that a tap opens, side by side
// from x on.
template <class Set, class Tap>
Set& bannerSet(const std::string& name, const std::string& server, Object* canvas, float x = -700) {
  auto* set = CreateObject(name)->AddComponent<Set>();
  set->URL_LOCATIONS = {server + "/promo"};
  set->PACKAGE_NAME = "armsim";
  set->SIZE = "300x250";
  set->MARKET_NAME = "store";
  // Seconds between pictures; the test of the turns waits exactly this long for each change.
  set->intervalTime = 2;
  for (int i = 1; i <= 2; ++i) {
    Object* b = CreateObject(name + "_Banner" + std::to_string(i), canvas);
    auto* rect = b->AddComponent<RectTransform>();
    rect->setSize({300, 250});
    // x moves on before it is used: from -700 the banners stand at -380 and -60, from 0 at 320 and
    // 640. With a width of 300 none overlaps another, so a click meets the banner it names.
    rect->setAnchoredPosition({x += 320, 0});
    b->AddComponent<Image>();
    // The tap component is added to the banner itself and bound by the name of its method, so each
    // class of set gets its own kind of tap.
    b->AddComponent<Button>()->onClick.bind(b->AddComponent<Tap>(), "openHere");
    set->banners.emplace_back(b);
  }
  return *set;
}

// The server is declared before the driver because the scene takes its address from it, and
// members are destroyed in reverse order, so it outlives the driver. The second set asks under
// /other, which keeps the requests of the two apart.
struct Banners : ::testing::Test {
  TestHttpServer server;
  TestDriver d{kit::scene([this] {
    Object* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    bannerSet<BannerDownloader, banerUrl>("Promo", server.url(""), canvas);
    bannerSet<BannerDownloader1, banerUrl1>("Promo1", server.url("/other"), canvas, 0);
  })};
  FakeNetwork* network = nullptr;

  void SetUp() override {
    // A fixed store address lets the tap test compare complete links, and the fake network notes
    // what would have been opened.
    services::promo::storeSite() = "https://store.example";
    network = &d.engine().need<Network>().use<FakeNetwork>();
  }
  // The root is empty for the first set and "/other" for the second. Picture i is i * 2 pixels
  // wide, so 1, 2 and 3 measure 2, 4 and 6. A number left out of the list has no picture to give
  // and stands for a failed download.
  void serve(const std::string& root, const std::string& text, std::vector<int> pictures) {
    server.serve(root + kStem + ".txt", {200, text});
    for (int i : pictures)
      server.serve(root + kStem + "_" + std::to_string(i) + ".png", {200, kit::asText(kit::pngOf(i * 2, 4))});
  }
  void start() {
    d.load(0);
    d.frame();
  }
  // The set's three pictures have come (or failed), and the frames after.
  template <class Set = BannerDownloader>
  bool finished(const std::string& name = "Promo") {
    auto* set = d.find(name)->GetComponent<Set>();
    // Waits on the set's own flag, so the other set's progress doesn't matter. The result is false
    // if the flag never rises, which is why callers assert it.
    bool done = kit::settle(d, [set] { return set->didFinishDownload; });
    d.frames(3);
    return done;
  }
  // The text has come and been read.
  bool textRead() {
    // The web is also idle before the first request has gone out, so without the check for a
    // request the wait could end before anything was asked.
    bool done =
        kit::settle(d, [this] { return !server.requests().empty() && d.engine().need<Web>().idle(); });
    d.frames(3);
    return done;
  }
  // The set's objects stay found while its banners are hidden.
  Object& banner(int i, const std::string& set = "Promo") {
    // The two classes are reached through a plain Component pointer, and the same name test picks
    // the type for both casts; they must stay in step. Banners are numbered from 1, hence the i -
    // 1 below.
    Component* c = set == "Promo1" ? static_cast<Component*>(d.find(set)->GetComponent<BannerDownloader1>())
                                   : d.find(set)->GetComponent<BannerDownloader>();
    auto& banners = set == "Promo1" ? static_cast<BannerDownloader1*>(c)->banners
                                    : static_cast<BannerDownloader*>(c)->banners;
    return *banners.at(static_cast<size_t>(i - 1));
  }
  // The width of the picture on show (2 for picture 1, 6 for picture 3), 0 when hidden.
  float shown(int i, const std::string& set = "Promo") {
    Object& b = banner(i, set);
    auto& image = b.RequireComponent<Image>();
    return b.activeSelf() && image.sprite ? image.sprite->rectSize.x : 0.f;
  }
};

TEST_F(Banners, TheBannersWaitForTheThreePicturesThenTakeTurnsOnEveryBanner) {
  serve("", "game=com.example.two", {1, 3});  // picture 2 answers 404
  start();
  EXPECT_EQ(shown(1), 0) << "hidden while the pictures come";
  ASSERT_TRUE(finished());

  auto& set = *d.find("Promo")->GetComponent<BannerDownloader>();
  EXPECT_EQ(set.bannerSprites.size(), 2u);
  // The missing picture counts too: three answers came, two of them with a picture. If failures
  // were not counted, the wait for three would never end.
  EXPECT_EQ(set.downloadCounter, 3);
  const float first = shown(1);
  // Either picture may come first, so the expected order is worked out from the one found:
  // starting with 2, the widths must run 2, 6, 2, 6.
  EXPECT_TRUE(first == 2 || first == 6) << first;
  EXPECT_EQ(shown(2), first) << "every banner shows the same picture";
  EXPECT_TRUE(banner(1).RequireComponent<Image>().preserveAspect);

  std::vector<float> seen{first};
  for (int turn = 0; turn < 3; ++turn) {
    d.seconds(2);
    seen.push_back(shown(1));
    EXPECT_EQ(shown(2), seen.back());
  }
  const float second = first == 2 ? 6 : 2;
  EXPECT_EQ(seen, (std::vector<float>{first, second, first, second}));
  EXPECT_EQ(d.errors(), 0u);
}

// Four addresses must carry four different numbers between 0 and 100. One number shared by two
// addresses would leave fewer than four in the set, and an address asked twice with new numbers
// would leave more.
TEST_F(Banners, EveryAddressAsksWithItsOwnNumber) {
  serve("", "game=com.example.two", {1, 2, 3});
  start();
  ASSERT_TRUE(finished());
  std::set<std::string> paths, numbers;
  for (const std::string& target : server.requests()) {
    // rfind with position 0 tests for a prefix; the second set's targets begin with /other.
    if (target.rfind("/promo/", 0) != 0) continue;  // the other set's
    const size_t q = target.find("?q=");
    ASSERT_NE(q, std::string::npos) << target;
    paths.insert(target.substr(0, q));
    // Skips the three characters of "?q=", leaving the number.
    numbers.insert(target.substr(q + 3));
  }
  EXPECT_EQ(paths, (std::set<std::string>{std::string(kStem) + ".txt", std::string(kStem) + "_1.png",
                                          std::string(kStem) + "_2.png", std::string(kStem) + "_3.png"}));
  EXPECT_EQ(numbers.size(), 4u);
  for (const std::string& n : numbers) {
    const float r = std::stof(n);
    EXPECT_TRUE(r >= 0 && r <= 100) << n;
  }
}

TEST_F(Banners, ATapOpensThePromotedGamesStorePageAndTellsTheHost) {
  // The two texts show what is cut away: the line end after the first name and the second equals
  // sign after the other. The word before the first equals sign may differ.
  serve("", "game=com.example.two\r\n", {1});
  serve("/other", "x=org.example.three=", {2});
  start();
  ASSERT_TRUE(finished());
  ASSERT_TRUE(finished<BannerDownloader1>("Promo1"));
  ASSERT_NE(shown(1), 0);
  EXPECT_TRUE(d.logged("randomLink je  0"));
  EXPECT_TRUE(d.logged("URL_LOCATION je " + server.url("/promo")));

  d.clickUI("Promo_Banner2");
  d.clickUI("Promo1_Banner1");
  // The links are expected in the order of the taps. "Link loc : 0" in the reports below is the
  // index of the location used, and with a single location it can't be anything else.
  EXPECT_EQ(network->opened(),
            (std::vector<std::string>{"https://store.example/store/apps/details?id=com.example.two",
                                      "https://store.example/store/apps/details?id=org.example.three"}));
  EXPECT_EQ(
      d.host().callsOf(host_method::callFlurry_single),
      (std::vector<Call>{{host_method::callFlurry_single, "[ Baner0: com.example.two  Link loc : 0 ] "},
                         {host_method::callFlurry_single, "[ Baner1: org.example.three  Link loc : 0 ] "}}));
  EXPECT_TRUE(d.logged("[ Baner0: com.example.two  Link loc : 0 ] "));
  EXPECT_FALSE(d.logged("[ Baner1:")) << "the second set's taps are not logged";
}

// A text that does not name a package plainly shows nothing, whatever it
// would have made of the store's address.
TEST(BannerTexts, OnlyAPlainPackageNameIsPromoted) {
  // Covers a missing or empty value, characters that would change the meaning of the store link (&
  // ? # /), a space, a name with one part or an empty part, a colon, and a second line. A line end
  // with nothing after it is accepted, as the tap test shows.
  const char* refused[] = {
      "no equals sign here",
      "game=",
      "game=x&y",
      "game=a b",
      "game=com.example/../../evil",
      "game=com.example?id=other",
      "game=com.example#top",
      "game=singleword",
      "game=com..example",
      "game=javascript:alert(1)",
      "game=com.example\nnext=line",
  };
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    // A new server for each text, so the request count below belongs to this text alone.
    TestHttpServer server;
    TestDriver d{kit::scene([&] {
      Object* canvas = CreateObject("Canvas");
      canvas->AddComponent<Canvas>();
      bannerSet<BannerDownloader, banerUrl>("Promo", server.url(""), canvas);
    })};
    server.serve(std::string(kStem) + ".txt", {200, text});
    // Picture 1 is on offer, so an empty sprite list comes from the refused text and not from a
    // missing file.
    server.serve(std::string(kStem) + "_1.png", {200, kit::asText(kit::pngOf(2, 2))});
    d.load(0);
    d.frame();
    ASSERT_TRUE(kit::settle(d, [&] { return !server.requests().empty() && d.engine().need<Web>().idle(); }));
    d.frames(3);
    auto& set = *d.find("Promo")->GetComponent<BannerDownloader>();
    EXPECT_FALSE(set.banners[0]->activeSelf());
    EXPECT_TRUE(set.bannerSprites.empty());
    EXPECT_EQ(server.requests().size(), 1u) << "no picture is even asked for";
    EXPECT_EQ(d.errors(), 0u);
  }
}

// None of the three can be used: one is HTML, one claims 60000 by 60000 pixels, and one claims 300
// by 300 over the data of a 4 by 4 picture. Each still counts as an answer, so the wait ends at 3
// with no error.
TEST_F(Banners, APictureThatIsNoPictureOrLiesAboutItsSizeAddsNothing) {
  server.serve(std::string(kStem) + ".txt", {200, "game=com.example.two"});
  server.serve(std::string(kStem) + "_1.png", {200, "<html>not a picture</html>"});
  server.serve(std::string(kStem) + "_2.png",
               {200, kit::asText(kit::withClaimedSize(kit::pngOf(4, 4), 60000, 60000))});
  server.serve(std::string(kStem) + "_3.png",
               {200, kit::asText(kit::withClaimedSize(kit::pngOf(4, 4), 300, 300))});
  start();
  ASSERT_TRUE(finished());
  auto& set = *d.find("Promo")->GetComponent<BannerDownloader>();
  EXPECT_EQ(set.downloadCounter, 3);
  EXPECT_TRUE(set.bannerSprites.empty());
  EXPECT_EQ(shown(1), 0) << "no picture, no banner";
  EXPECT_EQ(d.errors(), 0u);
}

TEST_F(Banners, ABrokenTextOrNoServerShowsNothing) {
  server.serve(std::string(kStem) + ".txt", {404, "gone"});
  start();
  ASSERT_TRUE(textRead());
  EXPECT_EQ(shown(1), 0);
  EXPECT_EQ(d.find("Promo")->GetComponent<BannerDownloader>()->downloadCounter, 0);

  // A second driver with a set that has no locations at all: it must hide its banner and leave the
  // web idle.
  TestDriver none{kit::scene([] {
    auto* set = CreateObject("Promo")->AddComponent<BannerDownloader>();  // no server set
    Object* b = CreateObject("Banner");
    b->AddComponent<Image>();
    set->banners.emplace_back(b);
  })};
  none.load(0);
  none.frames(3);
  EXPECT_FALSE(none.find("Promo")->GetComponent<BannerDownloader>()->banners[0]->activeSelf());
  EXPECT_TRUE(none.engine().need<Web>().idle());
  EXPECT_EQ(none.errors(), 0u);
}

// Each set counts its own pictures, even two of one class at once.
TEST(BannerSets, TwoSetsOfOneClassDoNotEndEachOthersWaits) {
  TestHttpServer server;
  TestDriver d{kit::scene([&] {
    Object* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    bannerSet<BannerDownloader, banerUrl>("A", server.url(""), canvas);
    bannerSet<BannerDownloader, banerUrl>("B", server.url("/b"), canvas, 0);
  })};
  server.serve(std::string(kStem) + ".txt", {200, "game=com.example.a"});
  for (int i = 1; i <= 3; ++i)
    server.serve(std::string(kStem) + "_" + std::to_string(i) + ".png", {200, kit::asText(kit::pngOf(2, 2))});
  server.serve(std::string("/b") + kStem + ".txt", {200, "game=com.example.b"});
  server.serve(std::string("/b") + kStem + "_1.png", {200, kit::asText(kit::pngOf(2, 2))});
  d.load(0);
  // Looked up by object name, since the class alone wouldn't tell the two sets apart.
  auto& a = *d.find("A")->GetComponent<BannerDownloader>();
  auto& b = *d.find("B")->GetComponent<BannerDownloader>();
  ASSERT_TRUE(kit::settle(d, [&] { return a.didFinishDownload && b.didFinishDownload; }));
  d.frames(3);
  EXPECT_EQ(a.downloadCounter, 3);
  EXPECT_EQ(b.downloadCounter, 3);
  EXPECT_EQ(a.bannerSprites.size(), 3u);
  EXPECT_EQ(b.bannerSprites.size(), 1u);
  EXPECT_TRUE(a.banners[0]->activeSelf());
  EXPECT_TRUE(b.banners[0]->activeSelf());
}

}  // namespace
