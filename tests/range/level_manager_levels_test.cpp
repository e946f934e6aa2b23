/*
 * Covers where the level tables come from and how the level list shows them. A file is fetched
 * when the range is entered, and the built-in one takes its place if the download fails or its
 * content is rejected; the tables then live in static members of LevelManagerScript. Because they
 * are static, the server, timeout and size cap have to be set before entering. The second half
 * fills the list for different cards and checks rows, best scores and the total sent to the host.
 */
#include <gtest/gtest.h>

#include "../engine/http_server.h"
#include "content/range/range_parts.h"
#include "range_kit.h"

using namespace eng;

namespace {

constexpr const char* kPath = "/upload/kestrune/LevelInfo50LVLS.xml";

// The built-in file with its first pistol level at 6 m instead of 5.
std::string serverFile() {
  // The first match is the first level's distance, and both strings are 12 characters long, so
  // nothing else in the file moves.
  std::string s = content::range_scene::builtInLevelFile();
  size_t at = s.find("<distance>5<");
  s.replace(at, 12, "<distance>6<");
  return s;
}

// A range that reads its levels from a local server. The address is set before entering, since
// entering starts the download.
struct Download : ::testing::Test, kit::RangeStage {
  void enterWith(TestHttpServer& server) {
    LevelManagerScript::levelServer = server.url("");
    enter();
  }
  bool read() {
    return kit::settle(d, [] { return LevelManagerScript::xmlParsed; });
  }
  int firstDistance() { return LevelManagerScript::pistolLevels.at(0).targetDistance; }
};

TEST_F(Download, AGoodFileFromTheServerFillsTheTables) {
  TestHttpServer server;
  server.serve(kPath, {200, serverFile()});
  enterWith(server);
  ASSERT_TRUE(read());
  EXPECT_EQ(firstDistance(), 6);
  EXPECT_EQ(LevelManagerScript::sniperLevels.size(), 30u);
  EXPECT_EQ(d.errors(), 0u);
}

// A server that answers something else than a sound level file, or does not
// answer in time, leaves the player with the built-in levels.
TEST(DownloadFallback, AnythingButAGoodFileGivesTheBuiltInLevels) {
  struct Case {
    const char* what;
    TestHttpServer::Reply reply;
    const char* logged;
  };
  // Each case fails at a different step: parsing, counting the levels, the HTTP status and the
  // size. The last one sends a sound file, so the cap alone can be what turns it down.
  const Case cases[] = {
      {"malformed", {200, "<levels><pistolLevel><d>5</d>"}, "Level file rejected: not well-formed XML"},
      {"a portal's page", {200, "<html><body>Log in</body></html>"}, "Level file rejected: 0 pistolLevel"},
      {"missing", {404, "gone"}, "could not be downloaded (HTTP error 404)"},
      {"over the cap", {200, serverFile()}, "could not be downloaded (body over the size cap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::RangeStage t;
    TestHttpServer server;
    server.serve(kPath, c.reply);
    // The flag is static and still set from the case before. Without this the wait below would end
    // at once, on old tables.
    LevelManagerScript::xmlParsed = false;
    // 4096 bytes is too little for the level file; the other cases get 1 MiB, so the cap plays no
    // part in them.
    LevelManagerScript::levelFileMaxBytes = std::string(c.what) == "over the cap" ? 4096 : size_t{1} << 20;
    LevelManagerScript::levelServer = server.url("");
    t.enter();
    ASSERT_TRUE(kit::settle(t.d, [] { return LevelManagerScript::xmlParsed; }));
    EXPECT_EQ(LevelManagerScript::pistolLevels.at(0).targetDistance, 5) << "the built-in first level";
    EXPECT_TRUE(t.d.logged(c.logged));
  }
}

TEST_F(Download, AServerThatNeverAnswersTimesOutToTheBuiltInLevels) {
  TestHttpServer silent(true);
  // Short, so the test need not sit out the normal timeout, and set before entering for the same
  // reason as the address.
  LevelManagerScript::levelFileTimeout = 0.3;
  enterWith(silent);
  // Meanwhile there are no levels: a card only clicks.
  chooseCard(0);
  EXPECT_FALSE(shows(range().selectPrecisionLevels));
  EXPECT_TRUE(shows(range().chooseWeaponMenu));
  EXPECT_TRUE(d.logged("levels are not read yet"));
  ASSERT_TRUE(read());
  EXPECT_EQ(firstDistance(), 5);
  EXPECT_TRUE(d.logged("timed out"));
  tap("Card0");
  EXPECT_TRUE(shows(range().selectPrecisionLevels));
}

TEST_F(Download, ASecondVisitDownloadsAgainButKeepsTheFirstTables) {
  TestHttpServer server;
  server.serve(kPath, {200, serverFile()});
  enterWith(server);
  ASSERT_TRUE(read());
  std::string changed = serverFile();
  changed.replace(changed.find("<distance>6<"), 12, "<distance>9<");
  server.serve(kPath, {200, changed});
  d.engine().loadSceneNow(content::kRangeScene);
  // The wait is on the text of the second file, as xmlParsed is already true from the first visit.
  // It proves that the download arrived and was still not put into the tables.
  ASSERT_TRUE(kit::settle(d, [&] { return LevelManagerScript::xmlString == changed; }));
  EXPECT_EQ(firstDistance(), 6) << "the first complete reading of the process wins";
}

TEST_F(Download, WithoutAServerTheBuiltInLevelsAreThereAtOnce) {
  enter();
  EXPECT_TRUE(LevelManagerScript::xmlParsed);
  EXPECT_TRUE(LevelManagerScript::xmlString == content::range_scene::builtInLevelFile());
}

struct LevelList : kit::Range {
  Object& row(int n) { return *range().distanceDisplays[static_cast<size_t>(n)]->gameObject().parent(); }
  // A row counts as open when its button reacts and its fourth child is hidden, so a row showing
  // one sign without the other fails.
  bool open(int n) {
    return row(n).RequireComponent<Button>().interactable && !row(n).child(3)->activeSelf();
  }
  std::string best(int n) { return range().bestScoreDisplay[static_cast<size_t>(n)]->text; }
};

TEST_F(LevelList, ShowsTheCardsOpenedLevelsDistancesAndBestScores) {
  // Opens the second row; the first is open without it.
  openLevel(4, 1);
  d.store().setFloat("bestScoreGun4level1", 7.5f);
  chooseCard(4);
  ASSERT_TRUE(shows(range().selectPrecisionLevels));
  EXPECT_FALSE(shows(range().chooseWeaponMenu));
  EXPECT_TRUE(open(0));
  EXPECT_EQ(best(0), "") << "no best yet, and never \"0.00\"";
  EXPECT_TRUE(open(1));
  EXPECT_EQ(best(1), "7.50");
  // Every remaining row of the fifty has to be closed, so unlocking one level must not open those
  // after it.
  for (int n = 2; n < 50; ++n) EXPECT_FALSE(open(n)) << n;
  EXPECT_EQ(range().distanceDisplays[0]->text, "5 METERS");
  EXPECT_EQ(range().distanceDisplays[49]->text, "97 METERS");
  EXPECT_TRUE(row(49).activeSelf());
}

TEST_F(LevelList, ASniperCardListsThirtyLevelsAndAPistolFiftyAgain) {
  chooseCard(1);
  auto* content = row(0).parent()->GetComponent<RectTransform>();
  EXPECT_EQ(content->size(), glm::vec2(868, 941));
  EXPECT_TRUE(row(29).activeSelf());
  EXPECT_FALSE(row(30).activeSelf());
  EXPECT_EQ(range().distanceDisplays[29]->text, "850 METERS");
  // The same rows are used again for the next card, so the twenty hidden for the sniper must come
  // back and the content must regain its height.
  tap("btn_back_levels");
  chooseCard(2);
  EXPECT_EQ(content->size(), glm::vec2(868, 1565));
  EXPECT_TRUE(row(49).activeSelf());
}

TEST_F(LevelList, FillingItSendsTheWholeRangesTotalToBoardOne) {
  // A sniper card's best and a pistol card's best beyond the sniper's 30.
  d.store().setFloat("bestScoreGun1level5", 2.5f);
  d.store().setFloat("bestScoreGun0level40", 1.25f);
  d.host().clear();
  // The total goes out in hundredths with the board after the underscore: 2.5 + 1.25 = 3.75
  // becomes 375_1. The pistol's level 40 counts although the sniper's list ends at 30 rows.
  chooseCard(1);
  EXPECT_EQ(d.host().callsOf(host_method::AddScore),
            (std::vector<RecordingHost::Call>{{"AddScore", "375_1"}}));
}

}  // namespace
