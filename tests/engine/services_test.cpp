/*
 * Checks the engine's services: the key-value stores, the bridge to the host, random numbers and
 * the log. The store tests mostly work on a store alone, with SQLite files in a temporary folder;
 * the host tests use either a driver with a recording host or a desktop host ticked by hand. The
 * log is shared by the whole process, so tests that count or search its entries without a driver
 * clear it first.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/testing/driver.h"

using namespace eng;

namespace {

// A folder of this test's own, taken away when the test's process ends.
struct TempFolder {
  // The process id keeps runs that go on at the same time out of each other's folders.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("armsim-store-" + std::to_string(::getpid()));
  ~TempFolder() {
    std::error_code ec;
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the process.
    std::filesystem::remove_all(dir, ec);
  }
};

std::string tempDb(const char* name) {
  // Made at the first call and destroyed at normal exit, so all files of the run share one folder.
  static TempFolder folder;
  std::filesystem::create_directories(folder.dir);
  return (folder.dir / name).string();
}

TEST(Store, TypedReadsWithDefaultsAndAnotherTypeGivesTheDefault) {
  MemoryStore s;
  s.setInt("n", 5);
  s.setFloat("f", 0.5f);
  s.setString("t", "x");
  EXPECT_EQ(s.getInt("n"), 5);
  EXPECT_EQ(s.getInt("missing", 3), 3);
  // The key exists but holds a float: nothing is converted, and the caller's default comes back.
  EXPECT_EQ(s.getInt("f", -1), -1);
  EXPECT_EQ(s.getString("n", "d"), "d");
  EXPECT_FLOAT_EQ(s.getFloat("f"), 0.5f);
  // Values can be read back at once, but reach the persisted set only with save().
  EXPECT_TRUE(s.persisted().empty());
  s.save();
  EXPECT_EQ(s.persisted().size(), 3u);
}

// A store that counts its writes.
struct CountingStore : KeyValueStore {
  int writes = 0;
  // Called by save() when there is something to write; returning true reports success.
  bool persist(const std::map<std::string, StoredValue>&) override {
    ++writes;
    return true;
  }
};

// A save writes only when something changed since the last one: the same
// value again is no change; another value, another type, -0 for 0, a new
// key or a deletion is.
TEST(Store, ASaveWritesOnlyWhatChangedSinceTheLast) {
  struct Case {
    const char* what;
    std::function<void(KeyValueStore&)> change;
    // Whether the save after the change is expected to write.
    bool writes;
  };
  for (const Case& c : {
           Case{"nothing", [](KeyValueStore&) {}, false},
           Case{"the same whole number", [](KeyValueStore& s) { s.setInt("n", 5); }, false},
           Case{"the same number", [](KeyValueStore& s) { s.setFloat("f", 0.f); }, false},
           Case{"the same text", [](KeyValueStore& s) { s.setString("t", "x"); }, false},
           Case{"a missing key deleted", [](KeyValueStore& s) { s.deleteKey("none"); }, false},
           Case{"another whole number", [](KeyValueStore& s) { s.setInt("n", 6); }, true},
           Case{"the number as a whole number", [](KeyValueStore& s) { s.setInt("f", 0); }, true},
           Case{"minus zero", [](KeyValueStore& s) { s.setFloat("f", -0.f); }, true},
           Case{"another text", [](KeyValueStore& s) { s.setString("t", "y"); }, true},
           Case{"a new key", [](KeyValueStore& s) { s.setInt("m", 5); }, true},
           Case{"a key deleted", [](KeyValueStore& s) { s.deleteKey("n"); }, true},
           Case{"a change undone before the save",
                [](KeyValueStore& s) {
                  s.setInt("n", 6);
                  // Back at the saved value, yet still a write: the store goes by whether a value
                  // changed since the save, not by a comparison with what was saved.
                  s.setInt("n", 5);
                },
                true},
       }) {
    SCOPED_TRACE(c.what);
    CountingStore s;
    s.setInt("n", 5);
    s.setFloat("f", 0.f);
    s.setString("t", "x");
    ASSERT_TRUE(s.save());
    // The starting point: one write for the three new keys, so a later count of 2 means the change
    // caused one more.
    ASSERT_EQ(s.writes, 1);
    c.change(s);
    EXPECT_TRUE(s.save());
    EXPECT_EQ(s.writes, c.writes ? 2 : 1);
    // A save with nothing new must not write, whether or not the one before it did.
    EXPECT_TRUE(s.save());
    EXPECT_EQ(s.writes, c.writes ? 2 : 1) << "written once";
  }
}

TEST(Store, SqliteKeepsValuesAcrossCloseAndReopen) {
  std::string path = tempDb("keep.db");
  {
    // The inner block closes the store, so the next one has to read its values from the file.
    SqliteStore s(path);
    s.setInt("ukupno_metaka", 42);
    s.setFloat("slider", 12.5f);
    s.setString("checkKontrole", "AhQAAAAAAAE=");
    EXPECT_TRUE(s.save());
    s.setInt("unsaved", 1);  // persisted by the close, as at quit
  }
  SqliteStore again(path);
  EXPECT_EQ(again.getInt("ukupno_metaka"), 42);
  EXPECT_FLOAT_EQ(again.getFloat("slider"), 12.5f);
  EXPECT_EQ(again.getString("checkKontrole"), "AhQAAAAAAAE=");
  EXPECT_EQ(again.getInt("unsaved"), 1);
  again.deleteKey("slider");
  again.save();
  // Opened while the second store is still open, so the deletion is seen through the file, thanks
  // to the save.
  SqliteStore third(path);
  EXPECT_FALSE(third.hasKey("slider"));
}

TEST(Store, DamagedFileIsSetAsideWithALoggedErrorAndReplacedByAnEmptyStore) {
  Log::clear();
  std::string path = tempDb("damaged.db");
  // The unnamed stream closes at the end of this statement, so the bytes are in the file before
  // the store opens it.
  std::ofstream(path) << "this is not a database, just some bytes that happen to be here";
  SqliteStore s(path);
  EXPECT_FALSE(s.hasKey("anything"));
  EXPECT_EQ(Log::count(LogType::Error), 1u);
  // The damaged bytes are moved under a new name, not deleted, which frees the path for a new
  // database.
  EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
  s.setInt("fresh", 1);
  EXPECT_TRUE(s.save());
  // Shows that the replacement is a real file on disk, not just a store in memory.
  SqliteStore again(path);
  EXPECT_EQ(again.getInt("fresh"), 1);
}

struct Listener : Component {
  ENG_COMPONENT(Listener)
 public:
  std::vector<std::pair<std::string, uint64_t>> got;
  void SetVideoTrue(std::string t) { got.emplace_back(t, Time::frameCount()); }
  static OpTable MakeOps() { return {{"SetVideoTrue", &Listener::SetVideoTrue}}; }
};

TEST(Host, NoArgumentAndEmptyTextAreDifferentCallsAndAnswersArriveNextFrame) {
  TestDriver d(
      [](Engine& e) { e.registerScene(0, "s", [] { CreateObject("Ads")->AddComponent<Listener>(); }); });
  d.load(0);
  HostBridge::call("ShowInterstitial_NoAdmob");
  HostBridge::call("HideBanner", "");
  ASSERT_EQ(d.host().calls().size(), 2u);
  // A call without an argument is recorded as nullopt, one with empty text as an empty string; the
  // two compare unequal.
  EXPECT_EQ(d.host().calls()[0], (RecordingHost::Call{"ShowInterstitial_NoAdmob", std::nullopt}));
  EXPECT_EQ(d.host().calls()[1], (RecordingHost::Call{"HideBanner", std::string("")}));
  EXPECT_NE(d.host().calls()[0], (RecordingHost::Call{"ShowInterstitial_NoAdmob", std::string("")}));

  d.frame();
  // Sent after frame 1 and not delivered on the spot, so the listener notes it in frame 2.
  d.answer("Ads", "SetVideoTrue", "yes");
  auto* l = d.find("Ads")->GetComponent<Listener>();
  EXPECT_TRUE(l->got.empty());
  d.frame();
  ASSERT_EQ(l->got.size(), 1u);
  EXPECT_EQ(l->got[0], (std::pair<std::string, uint64_t>{"yes", 2}));
}

TEST(Host, EditorSkipsCallsAndFailingMethodsThrow) {
  TestDriver d;
  d.host().fail("Vibrate");
  EXPECT_THROW(HostBridge::call("Vibrate", ""), HostError);
  // From here on a call neither throws, though "Vibrate" is still set to fail, nor reaches the
  // host, and a yes-or-no question gets false.
  d.engine().setEditor(true);
  HostBridge::call("Vibrate", "");
  EXPECT_FALSE(HostBridge::callBool("IsNativeAdLoaded"));
  // The one recorded call is the failing one: it is written down even though it throws.
  EXPECT_EQ(d.host().calls().size(), 1u);
}

TEST(Host, DesktopHostLogsEachCallOnOneLineAndAnswersLater) {
  DesktopHost h;
  h.onCall("HaveWW", [](const std::optional<std::string>&) {
    // A reply is a delay in seconds, then the object, the method and the text to send.
    return std::vector<DesktopHost::Reply>{{0.5, {"Ads", "SetVideoTrue", ""}}};
  });
  Log::clear();
  h.call("HaveWW", "");
  EXPECT_TRUE(Log::contains("host: HaveWW(\"\")"));
  // The answer is due after 0.5, so there is nothing yet at 0.4; the next tick brings it.
  h.tick(0.4);
  EXPECT_TRUE(h.takeAnswers().empty());
  h.tick(0.6);
  EXPECT_EQ(h.takeAnswers().size(), 1u);
}

TEST(Host, ADesktopHostSwitchedOffStillLogsAndAnswersValuesButSendsNothing) {
  DesktopHost h;
  h.onCall("ShowVideo", [](const std::optional<std::string>&) {
    return std::vector<DesktopHost::Reply>{{0.5, {"Ads", "VideoEndedGood", ""}}};
  });
  h.setBool("IsNativeAdLoaded", true);
  h.call("ShowVideo", "menu");
  h.setAnswering(false);  // the answer on its way is dropped too
  Log::clear();
  h.call("ShowVideo", "menu");
  EXPECT_TRUE(Log::contains("host: ShowVideo(\"menu\")"));
  EXPECT_TRUE(h.callBool("IsNativeAdLoaded"));
  // Well past the delay of 0.5, so an answer to either call would be there by now.
  h.tick(1);
  EXPECT_TRUE(h.takeAnswers().empty());
  h.setAnswering(true);
  h.call("ShowVideo", "menu");
  h.tick(2);
  // One answer, to the latest call: those asked for while switched off aren't made up for later.
  EXPECT_EQ(h.takeAnswers().size(), 1u);
}

TEST(Random, SeededDrawsRepeatAndStayInTheirBounds) {
  RandomSource a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    int x = a.intInclusive(1, 5);
    EXPECT_EQ(x, b.intInclusive(1, 5));
    EXPECT_GE(x, 1);
    EXPECT_LE(x, 5);
    float f = a.between(3.f, -2.f);  // reversed bounds
    // The result isn't needed, but b must make the same draws as a, or the two would fall out of
    // step and the next comparison would fail.
    b.between(3.f, -2.f);
    EXPECT_GE(f, -2.f);
    EXPECT_LE(f, 3.f);
    // The upper bound is left out here, so 20 is the highest draw, while intInclusive can return
    // both its ends.
    EXPECT_LT(a.intBelow(14, 21), 21);
    b.intBelow(14, 21);
  }
}

TEST(Random, TheShortFormsDrawFromTheEnginesSeededSource) {
  int first;
  float f;
  {
    // The first driver lives only in this block, so the second one starts with an engine and a
    // random source of its own.
    TestDriver a({}, 42);
    first = Random::intInclusive(0, 1000000);
    f = Random::between(0.f, 1.f);
  }
  TestDriver b({}, 42);
  EXPECT_EQ(Random::intInclusive(0, 1000000), first);
  // Repeats only because the draws come in the same order, whole number first; equal seeds give
  // exactly equal floats.
  EXPECT_EQ(Random::between(0.f, 1.f), f);
}

TEST(Log, CallbacksSeeEveryEntry) {
  Log::clear();
  std::vector<std::string> seen;
  int id = Log::subscribe(
      [&](const LogEntry& e) { seen.push_back(std::string(logTypeName(e.type)) + " " + e.message); });
  Log::info("one");
  Log::error("two");
  // The callback holds a reference to a local list, so it has to be taken off before the test
  // returns.
  Log::unsubscribe(id);
  Log::warning("three");
  EXPECT_EQ(seen, (std::vector<std::string>{"Log one", "Error two"}));
  // The third entry came after the callback was removed: the log keeps it, the callback never saw
  // it.
  EXPECT_EQ(Log::entries().size(), 3u);
}

}  // namespace
