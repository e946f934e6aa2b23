/*
 * Runs the whole program in this process on the fixture game and checks what a caller can see: the
 * exit status, the printed texts and the files left in the test's folder. Script cases go through
 * script(), which writes the text to script.txt and hands it to run(); command-line cases call
 * run() directly. The status is 1 when a script or the window fails and 2 when the arguments, or
 * the files they name, are refused. Data stays in the folder until the test ends, so two runs in
 * one test share a store.
 */
#include <cstdlib>

#include "engine/store.h"

#include "run_kit.h"

using kit::ProgramTest;

namespace {

// From the loader to the pistol, one shot, a screenshot.
const char* kFirstShot = R"(# the loader's Continue button opens the main scene
frames 2
tap btn_continue
frames 2
expect text txt_bullets_num 30/30
press trigger
hold 2
release
expect text txt_bullets_num 29/30
shot shot.png
)";

TEST_F(ProgramTest, AScriptFromTheLoaderToAShotPassesAndWritesAPicture) {
  // The bare file name is swapped for a full path in the test's folder. The 8 is the length of
  // "shot.png", and the search passes over the command word before it, which a blank follows.
  kit::Result r =
      script(std::string(kFirstShot).replace(std::string(kFirstShot).find("shot.png"), 8, path("shot.png")));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  auto picture = kit::readPng(path("shot.png"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 1920);
  EXPECT_EQ(picture->height, 1080);
  EXPECT_FALSE(kit::oneColour(*picture));
  EXPECT_FALSE(std::filesystem::exists(path("shot.png.tmp")));
}

struct Failing {
  const char* name;
  const char* script;
  int status;
  const char* says;
};

void PrintTo(const Failing& c, std::ostream* os) { *os << c.name; }

// ProgramTest is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ScriptFaults : public ProgramTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(ScriptFaults, StopTheRunNamingTheLine) {
  kit::Result r = script(GetParam().script);
  EXPECT_EQ(r.status, GetParam().status);
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(path("script.txt")), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Program, ScriptFaults,
    ::testing::Values(
        Failing{"UnknownCommand", "frames 1\n\n# fine so far\njump 3\n", 1, "line 4: unknown command 'jump'"},
        Failing{"MissingObject", "frames 1\ntap nowhere\n", 1, "line 2: no object named 'nowhere'"},
        Failing{"TextMismatch", "tap btn_continue\nframes 1\nexpect text txt_bullets_num 12/30\n", 1,
                "line 3: expect text txt_bullets_num: expected \"12/30\", the game shows \"30/30\""},
        Failing{"EmptyExpectedText", "expect text txt_loading\n", 1,
                "line 1: expect text txt_loading: expected \"\", the game shows \"Loading\""},
        Failing{"MissingObjectToTap", "tap txt_loading_missing\n", 1,
                "line 1: no object named 'txt_loading_missing'"},
        Failing{"NameWithBlanksUnquoted", "tap Main Camera\n", 1,
                "line 1: tap: one object name or an x y point"},
        Failing{"ObjectWithNothingToTap", "tap \"Main Camera\"\n", 1,
                "line 1: 'Main Camera' is neither a UI control nor a collider"},
        Failing{"PointOffTheScreen", "tap 5000 20\n", 1,
                "line 1: the point (5000, 20) is off the 1920 x 1080 screen"},
        Failing{"ReleaseWithoutPress", "release\n", 1, "line 1: release: no finger is down"},
        Failing{"HoldWithoutPress", "hold 3\n", 1, "line 1: hold: no finger is down; press first"},
        Failing{"SecondPress", "press btn_continue\npress btn_continue\n", 1,
                "line 2: a finger is already down; release it first"},
        Failing{"HostAnswerToNobody", "host nobody SetLanguage local_de\n", 1,
                "line 1: no active object named 'nobody'"},
        Failing{"ShotNotPng", "shot picture.jpg\n", 1, "line 1: shot: the file's name must end in .png"},
        Failing{"ShotIntoMissingFolder", "shot missing/folder/a.png\n", 1,
                "line 1: shot: cannot write missing/folder/a.png"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ProgramTest, AFaultInTheScriptsWordsStopsItBeforeTheGameStarts) {
  kit::Result r = script("frames 1\nwait forever\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 2: wait: the seconds must be a number, not 'forever'"), std::string::npos)
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(path("data/settings.db")));  // no engine was made
}

TEST_F(ProgramTest, AButtonsTextIsItsLabels) {
  EXPECT_EQ(script("expect text btn_continue Continue\n").status, 0);
  kit::Result r = script("expect text Canvas Loading\nexpect text \"Main Camera\" x\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 2: expect text: 'Main Camera' shows no text"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, AnAnswerFromThePhoneReachesItsObject) {
  kit::Result r = script(
      "tap btn_continue\nframes 1\nhost _LNG SetLanguage local_de\nexpect text txt_language local_de\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(ProgramTest, ThePhoneAnswersLaterAndEveryHostCallIsLoggedOnALine) {
  // The first expect comes right after the tap and still sees local_en, so the answer does not
  // arrive within the call itself; half a second later it is there.
  kit::Result r = script(
      "tap btn_continue\nframes 1\ntap btn_video\nexpect text txt_language local_en\n"
      "wait 0.5\nexpect text txt_language local_video\ndump\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\n  [Log] host: ShowVideo(\"menu\")\n"), std::string::npos) << r.out;
}

TEST_F(ProgramTest, DumpShowsTheSceneItsObjectsTextsAndTheNewLogLines) {
  kit::Result r = script("tap btn_continue\nframes 1\ntap trigger\ndump\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // A child is indented two blanks more than its parent: MasterParent has 2, pistol(Clone) 4 and
  // the parts below it 6. These blanks are part of the match.
  EXPECT_NE(r.out.find("scene 1 \"main\"\nobjects:\n  Main Camera (0, 0, -10)\n  MasterParent (0, 0, -3)\n   "
                       " pistol(Clone) (0, 0, -1)\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("      trigger (0, -0.4, -1.1) drawn\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("      sight (0, 0, -1) rotation (0, 0, 90)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("toggles:\n  tgl_tips off\nsliders:\n  sld_speed 10\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("texts:\n  txt_gun_name \"pistol\"\n  txt_bullets_num \"29/30\"\n"), std::string::npos)
      << r.out;
  size_t first = r.out.find(
      "  [Log] bang\n  sound: GunShot on trigger\n  burst: smoke 5\n"
      "  clip: slide_back on slide\n");
  EXPECT_NE(first, std::string::npos) << r.out;
  // "  [Log] bang" is 12 characters long, so the search goes on just behind the first one.
  EXPECT_EQ(r.out.find("[Log] bang", first + 12), std::string::npos) << "a second dump shows only new lines";
}

TEST_F(ProgramTest, ADragMovesThePartByAWorldOffset) {
  kit::Result r = script("tap btn_continue\nframes 1\ndump\ndrag rel_button -0.6 0\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  size_t before = r.out.find("      rel_button (1.2, 0.6, -1.2) drawn\n");
  EXPECT_NE(before, std::string::npos) << r.out;
  // The search starts at the line from the first dump, where x is 1.2, so this match comes from
  // the second: 1.2 - 0.6 = 0.6.
  EXPECT_NE(r.out.find("      rel_button (0.6, 0.6, -1.2) drawn\n", before), std::string::npos) << r.out;
}

TEST_F(ProgramTest, TheTemplateOptionShowsAnotherWeaponInRowZero) {
  kit::Result r =
      script("tap btn_continue\nframes 1\nexpect text txt_gun_name rifle\n", {"--template", "weapons/rifle"});
  EXPECT_EQ(r.status, 0) << r.err;
  r = script("frames 1\n", {"--template", "weapons/cannon"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no weapon template named 'weapons/cannon'"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, TheStoreIsSavedWhenTheScriptEndsAndReadAtTheNextRun) {
  const char* twoShots = "tap btn_continue\nframes 1\ntap trigger\ntap trigger\n";
  ASSERT_EQ(script(twoShots).status, 0);
  // The store opened here is a temporary and is gone at the end of the statement, before the next
  // run opens the same file.
  EXPECT_EQ(eng::SqliteStore(path("data/settings.db")).getInt("shots"), 2);
  ASSERT_EQ(script(twoShots).status, 0);
  // 2 from the first run plus 2 from this one; a 2 here would mean that the saved count was not
  // read at the start.
  EXPECT_EQ(eng::SqliteStore(path("data/settings.db")).getInt("shots"), 4);
}

TEST_F(ProgramTest, FramesRunsWithoutAWindowAndPrintsTheLog) {
  kit::Result r = run({"--frames", "3"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

TEST_F(ProgramTest, WithoutADisplayTheWindowSaysHowToRunAScript) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
  // The environment belongs to the process, and run() stays in this process, so the program sees
  // the changes above.
  kit::Result r = run({});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("there is no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("armsim --script examples/first_shot.txt"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, AWindowThatCannotOpenSaysHowToRunAScript) {
  ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  // With a driver named, the program gets as far as opening the window and reports that, not a
  // missing display.
  kit::Result r = run({});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("the game's window could not be opened"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--script"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, AScriptThatCannotBeReadIsRefused) {
  kit::Result r = run({"--script", path("none.txt")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "armsim: cannot read the script " + path("none.txt") + ": no such file\n");
  r = run({"--script", dir.string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "armsim: cannot read the script " + dir.string() + ": not a file\n");
  // (1 << 20) + 1 is 1,048,577 bytes, one over the limit. write() gives back the path, so the file
  // exists before run() starts.
  r = run({"--script", write("huge.txt", std::string((1 << 20) + 1, '#'))});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "armsim: the script " + path("huge.txt") + " is over 1 MiB\n");
}

TEST_F(ProgramTest, TheCommandLinesFaultsAreRefusedWithAHint) {
  kit::Result r = run({"--speed", "2"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "armsim: unknown option '--speed'\nTry 'armsim --help'.\n");
  r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("armsim --script FILE"), std::string::npos);
}

TEST_F(ProgramTest, ADataFolderThatIsAFileIsRefused) {
  // run() passes this same path as --data-dir, so the program meets a file where it wants a
  // folder.
  write("data", "not a folder");
  kit::Result r = run({"--frames", "1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("as the data folder: not a folder"), std::string::npos) << r.err;
}

}  // namespace
