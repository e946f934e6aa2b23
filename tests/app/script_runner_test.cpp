// A script's frames come far faster than real time; a download it starts is
// waited for, so one script gives one run whatever the network's pace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../engine/http_server.h"
#include "app/program.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/web.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Shows what its download gave, as soon as the download is done.
class Fetch : public Component {
  ENG_COMPONENT(Fetch)
 public:
  static inline std::string address;
  void Start() override { StartRoutine(Show()); }

 private:
  Routine Show() {
    auto r = E().need<Web>().getText(address);
    co_await r;
    gameObject().GetComponent<Text>()->text = r->ok() ? r->text() : r->error();
  }
};

app::Game fetchingGame() {
  app::Game g;
  g.content = [](Engine& e) {
    e.registerScene(0, "fetch", [] {
      E().need<Web>().setTimeout(0.4);
      Object* canvas = CreateObject("Canvas");
      canvas->AddComponent<Canvas>()->fitScreen();
      Object* label = CreateObject("txt_fetched", canvas);
      label->AddComponent<RectTransform>()->setSize({600, 80});
      label->AddComponent<Text>("");
      label->AddComponent<Fetch>();
    });
  };
  return g;
}

TEST(ScriptFrames, AFrameWaitsForADownloadUntilItIsDoneOrTimedOut) {
  TestHttpServer server, silent(true);
  server.serve("/LevelInfo50LVLS.xml", {200, "levels"});
  fs::path dir = fs::temp_directory_path() / ("armsim-script-frames-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (auto [address, shown] :
       {std::pair<std::string, std::string>{server.url("/LevelInfo50LVLS.xml"), "levels"},
        {silent.url("/LevelInfo50LVLS.xml"), "timed out after 0.4 s"}}) {
    std::ofstream(dir / "script.txt") << "frames 2\nexpect text txt_fetched " << shown << "\n";
    Fetch::address = address;
    std::ostringstream out, err;
    int status = app::run({"--script", (dir / "script.txt").string(), "--data-dir", (dir / "data").string()},
                          fetchingGame(), out, err);
    EXPECT_EQ(status, 0) << err.str();
  }
  fs::remove_all(dir);
}

}  // namespace
