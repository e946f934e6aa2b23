/*
 * Runs the web requests against a small local HTTP server and local files. A transfer is worked on
 * by another thread while the game's frames go on, and its outcome shows in the request when a
 * frame is stepped, so tests start requests, step frames with finish() and then read status, error
 * and bytes. Time-out and size cap are set on Web before the request they are meant for.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/png_codec.h"
#include "engine/testing/driver.h"
#include "engine/web.h"
#include "http_server.h"

using namespace eng;
using namespace std::chrono_literals;

namespace {

// Transfers take real time: frames are stepped with short sleeps, at most
// maxFrames of them.
bool finish(TestDriver& d, const WebRequest& r, int maxFrames = 1000) {
  // The loop has to step frames, since sleeping alone would not make done() true. With 1000 frames
  // it gives up after five seconds or a little more.
  for (int i = 0; i < maxFrames && !r.done(); ++i) {
    std::this_thread::sleep_for(5ms);
    d.frame();
  }
  return r.done();
}

// The six pixels all differ, and alpha runs from 100 to 105, so swapped rows or channels or a lost
// alpha would show in the comparison.
Texture smallPicture() {
  Texture t;
  t.width = 3;
  t.height = 2;
  for (int i = 0; i < 6; ++i)
    t.rgba.insert(t.rgba.end(), {uint8_t(40 * i), 200, uint8_t(255 - i), uint8_t(100 + i)});
  return t;
}

// Copies by range, so zero bytes inside a PNG do not cut the string short.
std::string asText(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

TEST(Web, GetsATextADecodedPictureAndAnErrorFor404FromAServer) {
  TestHttpServer server;
  // The text starts with a UTF-8 byte order mark, which text() must leave out.
  server.serve("/info.txt", {200, "\xEF\xBB\xBFpackage=com.example.game"});
  server.serve("/banner_1.png", {200, asText(encodePng(smallPicture()))});
  TestDriver d;
  Web& web = d.engine().need<Web>();
  auto text = web.getText(server.url("/info.txt?q=42.5"));
  auto picture = web.getPicture(server.url("/banner_1.png?q="));
  auto missing = web.getText(server.url("/gone.txt"));
  // All three requests are under way before the first is waited for.
  for (auto* r : {text.get(), picture.get(), missing.get()}) ASSERT_TRUE(finish(d, *r)) << r->url();

  EXPECT_EQ(text->error(), "");
  EXPECT_EQ(text->status(), 200);
  EXPECT_EQ(text->text(), "package=com.example.game");

  ASSERT_TRUE(picture->ok()) << picture->error();
  ASSERT_TRUE(picture->picture());
  EXPECT_EQ(picture->picture()->width, 3);
  EXPECT_EQ(picture->picture()->height, 2);
  EXPECT_EQ(picture->picture()->rgba, smallPicture().rgba);

  EXPECT_FALSE(missing->ok());
  EXPECT_EQ(missing->status(), 404);
  EXPECT_NE(missing->error().find("404"), std::string::npos) << missing->error();
}

// Asks for its url from Start() and notes the frame in which the routine goes on. The url has to
// be set before the first frame, as Start() reads it.
struct Waiter : Component {
  ENG_COMPONENT(Waiter)
 public:
  std::string url;
  std::string got;
  uint64_t frame = 0;
  void Start() override { StartRoutine(Fetch()); }
  Routine Fetch() {
    auto r = E().need<Web>().getText(url);
    co_await r;
    got = r->text();
    frame = Time::frameCount();
  }
};

TEST(Web, DoneChangesOnlyBetweenFramesAndAWaitingRoutineResumesInThatFrame) {
  TestHttpServer server;
  server.serve("/LevelInfo.xml", {200, "<levels/>"});
  TestDriver d([&](Engine& e) {
    e.registerScene(0, "range", [&] {
      CreateObject("levels")->AddComponent<Waiter>()->url = server.url("/LevelInfo.xml");
    });
  });
  d.load(0);
  d.frame();  // Start: the request goes out
  Web& web = d.engine().need<Web>();
  auto* w = d.find("levels")->GetComponent<Waiter>();
  // Sleeps without stepping a frame, so the transfer ends while the game stands still and the
  // routine must not have gone on yet.
  for (int i = 0; i < 1000 && !web.idle(); ++i) std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(web.idle());
  EXPECT_EQ(w->got, "");  // finished on the worker, not yet taken
  d.frame();
  EXPECT_EQ(w->got, "<levels/>");
  // Frame 1 ran Start() and sent the request; frame 2 took the answer and resumed the routine.
  EXPECT_EQ(w->frame, 2u);
}

TEST(Web, ASilentServerEndsInTheTimeOut) {
  TestHttpServer silent(true);
  TestDriver d;
  Web& web = d.engine().need<Web>();
  EXPECT_EQ(web.timeout(), 15.0);
  web.setTimeout(0.3);
  auto r = web.getText(silent.url("/LevelInfo.xml"));
  ASSERT_TRUE(finish(d, *r));
  EXPECT_EQ(r->error(), "timed out after 0.3 s");
  EXPECT_TRUE(r->bytes().empty());
}

TEST(Web, ABodyOverTheSizeCapIsAnError) {
  struct Case {
    size_t size;
    bool sendLength;
    bool ok;
  };
  TestHttpServer server;
  TestDriver d;
  Web& web = d.engine().need<Web>();
  EXPECT_EQ(web.maxBytes(), 8u << 20);
  web.setMaxBytes(1000);
  // The cap itself is still allowed: 1000 bytes pass and 1001 fail. The 50000 bytes come without
  // an announced length, so they can be found too long only by counting what arrives. A body over
  // the cap leaves no bytes behind.
  for (Case c : {Case{1000, true, true}, Case{1000, false, true}, Case{1001, true, false},
                 Case{50000, false, false}}) {
    std::string path = "/" + std::to_string(c.size) + (c.sendLength ? "L" : "C");
    server.serve(path, {200, std::string(c.size, 'x'), c.sendLength});
    auto r = web.getBytes(server.url(path));
    ASSERT_TRUE(finish(d, *r)) << path;
    EXPECT_EQ(r->ok(), c.ok) << path << ": " << r->error();
    EXPECT_EQ(r->bytes().size(), c.ok ? c.size : 0u) << path;
    EXPECT_EQ(r->error(), c.ok ? "" : "body over the size cap of 1000 bytes") << path;
  }
}

TEST(Web, ABodyThatIsNotAPictureFailsThePictureRequestButKeepsItsBytes) {
  TestHttpServer server;
  server.serve("/banner_2.png", {200, "<html>maintenance</html>"});
  TestDriver d;
  auto r = d.engine().need<Web>().getPicture(server.url("/banner_2.png"));
  ASSERT_TRUE(finish(d, *r));
  // rfind() from position 0 finds the words only at the very start, so this asks whether the error
  // begins with them.
  EXPECT_EQ(r->error().rfind("not a picture", 0), 0u) << r->error();
  EXPECT_FALSE(r->picture());
  EXPECT_EQ(r->text(), "<html>maintenance</html>");
}

TEST(Web, FileAddressesWithOneThreeAndFourSlashesReadTheSameFile) {
  TestDriver d;
  auto dir = std::filesystem::path(d.engine().dataDir()) / "User Icon";
  std::filesystem::create_directories(dir);
  std::string path = (dir / "Com#1.png").string();  // a blank and a '#' are part of the name
  std::ofstream(path, std::ios::binary) << asText(encodePng(smallPicture()));
  Web& web = d.engine().need<Web>();
  // The path begins with a slash of its own, which makes one, three and four slashes.
  for (std::string url : {"file:" + path, "file://" + path, "file:///" + path}) {
    auto r = web.getPicture(url);
    ASSERT_TRUE(finish(d, *r)) << url;
    ASSERT_TRUE(r->ok()) << url << ": " << r->error();
    // No HTTP exchange took place, so the status stays 0 even on success.
    EXPECT_EQ(r->status(), 0);
    EXPECT_EQ(r->picture()->rgba, smallPicture().rgba) << url;
  }
  auto missing = web.getBytes("file:///" + path + ".nothing");
  ASSERT_TRUE(finish(d, *missing));
  EXPECT_FALSE(missing->ok());
  EXPECT_NE(missing->error(), "");
}

// Opens a FIFO's other end after a few seconds, so that a reader stuck on
// it would come free and the test fail instead of hanging.
class FifoRescue {
 public:
  explicit FifoRescue(std::string path)
      : thread_([this, path] {
          // Waits up to 300 x 10 ms, about three seconds, but stops early once the test is over.
          for (int i = 0; i < 300 && !over_; ++i) std::this_thread::sleep_for(10ms);
          // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody reads it, so
          // this thread cannot get stuck itself.
          if (int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
        }) {}
  ~FifoRescue() {
    // Set before the join, which would otherwise last out the whole wait.
    over_ = true;
    thread_.join();
  }

 private:
  // Declared before the thread, because members are built in this order and the thread reads the
  // flag as soon as it runs.
  std::atomic<bool> over_{false};
  std::thread thread_;
};

TEST(Web, FileAddressesReadOnlyRegularFilesWithinTheCapAndNeverWait) {
  TestHttpServer server;
  server.serve("/after.txt", {200, "next"});
  // The process id keeps test runs going on at the same time out of each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("armsim-web-local-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "mainImageNativeAd.png").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  FifoRescue rescue(fifo);
  std::ofstream((dir / "fits.txt").string()) << std::string(1000, 'x');
  std::ofstream((dir / "long.txt").string()) << std::string(1001, 'x');
  struct Case {
    std::string path, error;
  };
  {
    // The driver lives in a block of its own, so that the engine shuts down with a FIFO request
    // pending while the rescue thread and the directory still exist.
    TestDriver d;
    Web& web = d.engine().need<Web>();
    web.setMaxBytes(1000);
    for (const Case& c : {Case{fifo, "cannot read " + fifo + ": not a regular file"},
                          Case{dir.string(), "cannot read " + dir.string() + ": not a regular file"},
                          Case{"/dev/zero", "cannot read /dev/zero: not a regular file"},
                          Case{(dir / "long.txt").string(), "body over the size cap of 1000 bytes"},
                          Case{(dir / "none.png").string(),
                               "cannot read " + (dir / "none.png").string() + ": No such file or directory"},
                          Case{(dir / "fits.txt").string(), ""}}) {
      auto r = web.getPicture("file://" + c.path);
      auto after = web.getText(server.url("/after.txt"));  // never held up behind it
      // 200 frames take about a second. A reader stuck on the FIFO, the first case, thus fails
      // here before the rescue frees it after about three.
      ASSERT_TRUE(finish(d, *r, 200)) << c.path;
      ASSERT_TRUE(finish(d, *after, 200)) << c.path;
      // An empty expected error stands for a file that was read in full. Its 1000 letters are no
      // picture, so the error must still begin with the 13 characters "not a picture".
      EXPECT_EQ(r->error().substr(0, c.error.empty() ? 13 : std::string::npos),
                c.error.empty() ? "not a picture" : c.error);
      EXPECT_EQ(r->bytes().size(), c.error.empty() ? 1000u : 0u) << c.path;
      EXPECT_EQ(after->text(), "next");
    }
    web.getPicture("file://" + fifo);  // still waiting when the game quits
  }
  std::filesystem::remove_all(dir);
}

TEST(Web, OnlyHttpHttpsAndFileAddressesAreRead) {
  TestHttpServer server;
  // A redirect from HTTP to a file address, which must not be followed.
  server.serve("/moved", {302, "", true, "file:///etc/hostname"});
  TestDriver d;
  Web& web = d.engine().need<Web>();
  for (std::string url : {std::string("ftp://127.0.0.1/x.txt"), std::string("javascript:alert(1)"),
                          std::string(""), std::string("gopher://127.0.0.1/"), std::string("nonsense"),
                          server.url("/x\n.txt"), server.url("/moved")}) {
    auto r = web.getText(url);
    // Even an address that is refused outright reports it through a later frame, so callers can
    // treat all requests alike.
    EXPECT_FALSE(r->done());
    ASSERT_TRUE(finish(d, *r)) << url;
    EXPECT_FALSE(r->ok()) << url;
    EXPECT_NE(r->error(), "") << url;
    EXPECT_TRUE(r->bytes().empty()) << url;
  }
}

}  // namespace
