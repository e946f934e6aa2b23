// Every script command on the fixture game, as a tester writes them: one
// script where it does what it says, one where it stops the run naming the
// line; then the faults that must leave nothing half-done; and a download
// waited for, so that one script gives one run whatever the network's pace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../engine/http_server.h"
#include "app/program.h"
#include "app/script_runner.h"
#include "engine/input.h"
#include "engine/testing/driver.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/web.h"
#include "run_kit.h"

using kit::ProgramTest;

namespace {

// Each script begins in the main scene, on its line 3; "{dir}" in a passing
// script is the test's own folder.
constexpr const char* kToMain = "tap btn_continue\nframes 1\n";

struct Command {
  const char* name;
  const char* passes;  // runs to its end
  const char* fails;   // stops with status 1 ...
  const char* says;    // ... and says this
};

// Names a failing case by its command; GoogleTest would otherwise print the struct's bytes.
void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

// Takes the folder and script() from ProgramTest, itself a ::testing::Test, and adds just the
// parameter, so there is one Test base.
class EveryCommand : public ProgramTest, public ::testing::WithParamInterface<Command> {};

TEST_P(EveryCommand, DoesWhatItSaysOrStopsTheRunNamingTheLine) {
  std::string passes = GetParam().passes;
  // The first {dir}, 5 characters long, is replaced, and in passes alone; a row that names the
  // folder twice would need a loop here.
  if (size_t at = passes.find("{dir}"); at != std::string::npos) passes.replace(at, 5, dir.string());
  kit::Result r = script(std::string(kToMain) + passes);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // This is a new game, but script.txt is overwritten and the data folder is the same: what the
  // first run saved is still there, so fails must not count on an empty store.
  r = script(std::string(kToMain) + GetParam().fails);
  EXPECT_EQ(r.status, 1);
  // The whole error text is compared, so a second message would fail the test too.
  EXPECT_EQ(r.err, "armsim: " + path("script.txt") + ", " + GetParam().says + "\n");
}

// Some rows mark an edge. The answer to btn_video is not there after 29 frames and is there after
// one more. One "bang" cannot serve two 'expect log' lines, as the second looks after the line the
// first found, while 'expect no log' looks at everything since the start. The trigger at (0, -0.4)
// is 0.1 off (0.1, -0.3) on both axes, which passes with the 0.1 given as the last number but not
// with the usual 0.01. 'expect inactive' passes for a name that no object has, and 'expect hidden'
// for an inactive object.
INSTANTIATE_TEST_SUITE_P(
    Script, EveryCommand,
    ::testing::Values(
        Command{"Wait", "tap btn_video\nwait 0.5\nexpect text txt_language local_video\n", "wait 1 2\n",
                "line 3: wait: write it as 'wait SECONDS'"},
        Command{"Frames",
                "tap btn_video\nframes 29\nexpect text txt_language local_en\nframes 1\n"
                "expect text txt_language local_video\n",
                "frames -1\n",
                "line 3: frames: the frame count must be a whole number from 0 to 216000, not '-1'"},
        Command{"Tap", "tap trigger\nexpect text txt_bullets_num 29/30\n", "tap nowhere\n",
                "line 3: no object named 'nowhere'"},
        Command{"Press", "press trigger\nexpect text txt_bullets_num 29/30\n", "press \"Main Camera\"\n",
                "line 3: 'Main Camera' is neither a UI control nor a collider"},
        Command{"Hold", "press trigger\nhold 2\nrelease\n", "hold 2\n",
                "line 3: hold: no finger is down; press first"},
        Command{"Move", "press rel_button\nmove 960 540 5\nrelease\nexpect at rel_button 0.6 0.6\n",
                "move trigger\n", "line 3: move: no finger is down; press first"},
        Command{"Rest", "press rel_button\nmove 960 540\nrest 3\nrelease\n", "rest 3\n",
                "line 3: rest: no finger is down; press first"},
        Command{"Release", "press trigger\nrelease\n", "release\n", "line 3: release: no finger is down"},
        Command{"Finger",
                "press trigger\nfinger 1 press 100 100\nexpect text txt_touches 2\nfinger 1 move 200 200 2\n"
                "finger 1 release\nrelease\nframes 1\nexpect text txt_touches 0\n",
                "finger 1 press 100 100\nfinger 1 press 200 200\n",
                "line 4: finger 1 is already down; release it first"},
        Command{"Drag", "drag rel_button -0.6 0\nexpect at rel_button 0.6 0.6\n",
                "press trigger\ndrag rel_button -0.6 0\n",
                "line 4: a finger is already down; release it first"},
        Command{"Key", "key back\nframes 1\nexpect active btn_continue\n", "key\n",
                "line 3: key: write it as 'key NAME'"},
        Command{"Type",
                "tap fld_name\ntype Rex\nexpect text fld_name Rex\nkey Return\nexpect log named Rex\n",
                "type Rex\n", "line 3: type: no text field is being edited; tap one first"},
        Command{"Accel",
                "accel 0.5 0 -1\nexpect text txt_tilt 0.5 0 -1\naccel 0 0 -1 0\nframes 1\n"
                "expect text txt_tilt 0 0 -1\n",
                "accel 0 0 down\n", "line 3: accel: z must be a number, not 'down'"},
        Command{"Clock",
                "expect text txt_date 2025-01-01\nclock +24\nframes 1\nexpect text txt_date 2025-01-02\n",
                "clock -3\n", "line 3: clock: the clock only moves forward; write it as 'clock +HOURS'"},
        Command{"Phone",
                "phone off\ntap btn_video\nwait 1\nexpect text txt_language local_en\nphone on\n"
                "tap btn_video\nwait 1\nexpect text txt_language local_video\n",
                "phone maybe\n", "line 3: phone: write it as 'phone off|on'"},
        Command{"Answer",
                "tap btn_ad\nexpect text txt_ad \"no ad\"\nanswer IsNativeAdLoaded true\ntap btn_ad\n"
                "expect text txt_ad \"ad ready\"\n",
                "answer IsNativeAdLoaded maybe\n",
                "line 3: answer: the value must be true, false or a whole number, not 'maybe'"},
        Command{"Host", "host _LNG SetLanguage local_de\nexpect text txt_language local_de\n",
                "host nobody SetLanguage local_de\n", "line 3: no active object named 'nobody'"},
        Command{"Screen", "screen 1280 720\nexpect at txt_language 640 -80\n", "screen 1280 0\n",
                "line 3: screen: the height must be a whole number from 1 to 4096, not '0'"},
        Command{"Dump", "dump\n", "dump all\n", "line 3: dump: write it as 'dump'"},
        Command{"Shot", "shot {dir}/shot.png\n", "shot missing/folder/a.png\n",
                "line 3: shot: cannot write missing/folder/a.png: No such file or directory"},
        Command{"ExpectText", "expect text panel_right/caption right\n",
                "expect text txt_bullets_num 12/30\n",
                "line 3: expect text txt_bullets_num: expected \"12/30\", the game shows \"30/30\""},
        Command{"ExpectLog",
                "tap trigger\nexpect log [Log] bang\nexpect log sound: GunShot on trigger\nexpect log burst: "
                "smoke 5\n"
                "expect log clip: slide_back on slide\n",
                "tap trigger\nexpect log bang\nexpect log bang\n",
                "line 5: expect log: no line contains \"bang\" after the line that line 4 found; the last "
                "lines:\n"
                "    sound: GunShot on trigger\n    burst: smoke 5\n    clip: slide_back on slide"},
        Command{
            "ExpectNoLog", "tap trigger\nexpect log bang\nexpect no log [Error]\n",
            "tap trigger\nexpect no log GunShot\n",
            "line 4: expect no log: \"GunShot\" is in the log since the start: sound: GunShot on trigger"},
        Command{"ExpectActive", "expect active panel_right/caption\n", "expect active hint\n",
                "line 3: expect active hint: 'hint' is there but not active"},
        Command{"ExpectInactive", "expect inactive hint\nexpect inactive no_such_thing\n",
                "expect inactive caption\n", "line 3: expect inactive caption: 'caption' is active"},
        Command{"ExpectAt",
                "expect at trigger 0 -0.4\nexpect at btn_ad 1560 740\nexpect at trigger 0.1 -0.3 0.1\n",
                "expect at trigger 1 1\n",
                "line 3: expect at trigger: expected (1, 1) give or take 0.01, it is at (0, -0.4)"},
        Command{"ExpectOn", "tap tgl_tips\nexpect on tgl_tips\n", "expect on tgl_tips\n",
                "line 3: expect on tgl_tips: the toggle is off"},
        Command{"ExpectOff", "expect off tgl_tips\n", "expect off trigger\n",
                "line 3: expect off trigger: 'trigger' is not a toggle"},
        Command{"ExpectShown", "expect shown trigger\npress trigger\nexpect shown flash\n",
                "expect shown flash\n", "line 3: expect shown flash: 'flash' is not drawn"},
        Command{"ExpectHidden", "expect hidden flash\nexpect hidden hint\n", "expect hidden trigger\n",
                "line 3: expect hidden trigger: 'trigger' is drawn"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ProgramTest, APathNamesAChildUnderItsParentAndOneThatNamesNothingSaysWhatIsThere) {
  kit::Result r = script(std::string(kToMain) + "expect text panel_left/caption left\ntap panel_left/hint\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(
      r.err.find("line 4: no object at the path 'panel_left/hint' (there is a 'hint' under 'panel_right')"),
      std::string::npos)
      << r.err;
  r = script(std::string(kToMain) + "expect shown Canvas/nothing/caption\n");
  EXPECT_NE(r.err.find("line 3: no object at the path 'Canvas/nothing/caption' (there is a 'caption' under "
                       "'panel_left')"),
            std::string::npos)
      << r.err;
}

TEST_F(ProgramTest, OneScriptAndOneSeedGiveTheSameRun) {
  const std::string s =
      std::string(kToMain) + "tap trigger\nclock +30\nwait 2\ntap btn_video\nwait 1\ndump\n";
  // The runs share the data folder, so the second starts with the store that the first left; equal
  // outputs also show that nothing printed depends on it.
  kit::Result first = script(s), second = script(s);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  // The game's clock starts on 2025-01-01, and 30 hours later it is the next day, so the date
  // follows the script and not the machine.
  EXPECT_NE(first.out.find("txt_date \"2025-01-02\""), std::string::npos) << first.out;
}

// The runner on the fixture game in this process, to see what a failing
// command left behind.
struct Halfway : ::testing::Test {
  // The order of these members matters: the runner is made from the engine and out, so both stand
  // before it and are destroyed after it.
  eng::TestDriver d{fixture::game().content};
  std::ostringstream out;
  app::ScriptRunner runner{d.engine(), out};
  void SetUp() override { d.load(1); }
  // Gives back the fault, from parsing or from running, or "" when the script ran to its end. The
  // runner and the engine stay the same between calls, so a finger pressed in one script is still
  // down in the next.
  std::string run(const std::string& text) {
    auto parsed = app::parseScript(text);
    if (auto* fault = std::get_if<std::string>(&parsed)) return *fault;
    std::string fault;
    return runner.run(std::get<app::Script>(parsed), fault) ? "" : fault;
  }
};

TEST_F(Halfway, ACommandThatCannotBeDoneChangesNothing) {
  ASSERT_EQ(run("press rel_button\n"), "");
  // The finger pressed above is still down, so the 'move' below fails for its target and not for
  // want of a finger.
  uint64_t frame = d.engine().clock().frameCount;
  EXPECT_EQ(run("move panel_left/hint 5\n"),
            "line 1: no object at the path 'panel_left/hint' (there is a 'hint' "
            "under 'panel_right')");
  EXPECT_EQ(run("type Rex\n"), "line 1: type: no text field is being edited; tap one first");
  EXPECT_EQ(run("finger 2 press nowhere\n"), "line 1: no object named 'nowhere'");
  EXPECT_EQ(d.engine().clock().frameCount, frame) << "no frame ran";
  // One frame is run before looking at the input, so that something a failed command had queued
  // for the next frame would show.
  d.frame();
  // The one touch is the finger from the first script; finger 2 would make it two.
  EXPECT_EQ(d.input().touches().size(), 1u) << "no finger moved, went down or typed";
  EXPECT_EQ(d.input().touches()[0]->delta, glm::vec2(0.f));
  EXPECT_EQ(d.input().typedText(), "");
  EXPECT_EQ(d.require("fld_name").GetComponent<eng::InputField>()->text, "YOUR NAME");
}

// Shows what its download gave, as soon as the download is done.
class Fetch : public eng::Component {
  ENG_COMPONENT(Fetch)
 public:
  // Static, because the scene makes the component itself and the test has no object to set it on.
  // It must be set before the game runs, as Start uses it.
  static inline std::string address;
  void Start() override { StartRoutine(Show()); }

 private:
  eng::Routine Show() {
    auto r = eng::E().need<eng::Web>().getText(address);
    // The routine is suspended here until the request has ended, well or badly. r lives on in the
    // routine, so the result can be read afterwards.
    co_await r;
    // Needs a Text on the same object. Success and failure both end in the label, so a script can
    // tell them apart by the words shown.
    gameObject().GetComponent<eng::Text>()->text = r->ok() ? r->text() : r->error();
  }
};

app::Game fetchingGame() {
  app::Game g;
  g.content = [](eng::Engine& e) {
    e.registerScene(0, "fetch", [] {
      // Set before Fetch is added, so the limit is in place when its Start sends the request.
      eng::E().need<eng::Web>().setTimeout(0.4);
      eng::Object* canvas = eng::CreateObject("Canvas");
      canvas->AddComponent<eng::Canvas>()->fitScreen();
      eng::Object* label = eng::CreateObject("txt_fetched", canvas);
      label->AddComponent<eng::RectTransform>()->setSize({600, 80});
      label->AddComponent<eng::Text>("");
      label->AddComponent<Fetch>();
    });
  };
  return g;
}

// Runs the same short script against two addresses: one serves the file, the other is expected to
// run into the 0.4 s limit that the scene sets.
TEST(ScriptFrames, AFrameWaitsForADownloadUntilItIsDoneOrTimedOut) {
  TestHttpServer server, silent(true);
  server.serve("/LevelInfo50LVLS.xml", {200, "levels"});
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("armsim-script-frames-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The first pair spells out its type, which the second one's bare braces then take.
  for (auto [address, shown] :
       {std::pair<std::string, std::string>{server.url("/LevelInfo50LVLS.xml"), "levels"},
        {silent.url("/LevelInfo50LVLS.xml"), "timed out after 0.4 s"}}) {
    // The script has two frames and no 'wait', so the text can be there only if those frames were
    // held back until the request ended. The stream is a temporary, closed at the end of the
    // statement, so the file is complete before the program reads it.
    std::ofstream(dir / "script.txt") << "frames 2\nexpect text txt_fetched " << shown << "\n";
    Fetch::address = address;
    std::ostringstream out, err;
    int status = app::run({"--script", (dir / "script.txt").string(), "--data-dir", (dir / "data").string()},
                          fetchingGame(), out, err);
    EXPECT_EQ(status, 0) << err.str();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
