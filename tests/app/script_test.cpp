/*
 * Feeds short scripts to parseScript and compares what comes back; no command is run and no engine
 * is started. The result is a variant: a Script on success, or a string that names the line and
 * the fault. Good scripts go through parsed(), which unwraps the variant, and bad ones go through
 * the BadScripts table, which compares the whole message. Commands are checked by their index in
 * the script, so a line added in the middle of a script shifts the indexes that follow.
 */
#include <gtest/gtest.h>

#include "app/script.h"

using namespace app;

namespace {

// A fault is added as a non-fatal failure carrying the parser's message, and an empty Script is
// returned. The size assertion in each caller then stops the test before it indexes commands that
// do not exist. ASSERT macros cannot be used here because the function returns a value.
Script parsed(const std::string& text) {
  auto r = parseScript(text);
  if (auto* fault = std::get_if<std::string>(&r)) ADD_FAILURE() << *fault;
  return std::holds_alternative<Script>(r) ? std::get<Script>(r) : Script{};
}

TEST(Scripts, EachCommandIsReadWithItsLineNumber) {
  Script s = parsed(
      "# from the loader\r\n"
      "\n"
      "  wait 1.5\n"
      "frames 10\n"
      "tap btn_Oruzje\n"
      "tap 960 540.5\n"
      "press \"Main Camera\"\n"
      "hold 30\n"
      "release\n"
      "drag rel_button -0.6 0\n"
      "drag 100 200 5 -5 3\n"
      "key back\n"
      "host _LNG SetLanguage local_en\n"
      "screen 1920 1080\n"
      "dump\n"
      "shot out/first.PNG\n"
      "expect text txt_bullets_num 29/30\n");
  ASSERT_EQ(s.commands.size(), 15u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].op, Op::Wait);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  EXPECT_EQ(c[1].frames, 10);
  EXPECT_EQ(c[2].target.name, "btn_Oruzje");
  // A target is either a name or a point. A single word fills the name and leaves the point empty,
  // while the two numbers of the next tap fill the point.
  EXPECT_FALSE(c[2].target.point);
  EXPECT_EQ(*c[3].target.point, glm::vec2(960, 540.5f));
  EXPECT_EQ(c[4].op, Op::Press);
  EXPECT_EQ(c[4].target.name, "Main Camera");
  EXPECT_EQ(c[5].op, Op::Hold);
  EXPECT_EQ(c[6].op, Op::Release);
  EXPECT_EQ(c[7].target.name, "rel_button");
  EXPECT_EQ(c[7].offset, glm::vec2(-0.6f, 0));
  // This drag gives no frame count, so 10 is filled in. The second drag ends in a third number, 3,
  // which replaces that default.
  EXPECT_EQ(c[7].frames, 10);
  EXPECT_EQ(*c[8].target.point, glm::vec2(100, 200));
  EXPECT_EQ(c[8].offset, glm::vec2(5, -5));
  EXPECT_EQ(c[8].frames, 3);
  EXPECT_EQ(c[9].name, "back");
  EXPECT_EQ(c[10].name, "_LNG");
  EXPECT_EQ(c[10].operation, "SetLanguage");
  EXPECT_EQ(c[10].text, "local_en");
  EXPECT_EQ(c[11].size, glm::ivec2(1920, 1080));
  EXPECT_EQ(c[12].op, Op::Dump);
  // The suffix test ignores case, as .PNG is accepted, and the path is kept as it was typed.
  EXPECT_EQ(c[13].name, "out/first.PNG");
  EXPECT_EQ(c[14].op, Op::ExpectText);
  EXPECT_EQ(c[14].name, "txt_bullets_num");
  // The expected text stays a string; the digits and the slash are not read as numbers.
  EXPECT_EQ(c[14].text, "29/30");
  EXPECT_EQ(c[14].line, 17);
}

// The text is the rest of the line after the fixed words, so the two blanks inside "a reward
// video" survive. Quotes are what keep a leading blank, and they are not part of the result. A
// text left out is empty rather than a fault. A # within the text is ordinary, unlike one that
// starts a line.
TEST(Scripts, TextsKeepTheirBlanksAndAQuotedTextItsEdges) {
  Script s = parsed(
      "host Ads VideoEndedGood a reward  video\n"
      "host Ads NoExitPanelAd\n"
      "expect text txt_name \" Rex\"\n"
      "expect text txt_empty\n"
      "expect text txt_hash #1 # not a comment\n");
  ASSERT_EQ(s.commands.size(), 5u);
  EXPECT_EQ(s.commands[0].text, "a reward  video");
  EXPECT_EQ(s.commands[1].text, "");
  EXPECT_EQ(s.commands[2].text, " Rex");
  EXPECT_EQ(s.commands[3].text, "");
  EXPECT_EQ(s.commands[4].text, "#1 # not a comment");
}

// The finger prefix gives no command of its own: it sets the finger of the press, move or release
// that follows it on the line. That is why 15 lines still make 15 commands.
TEST(Scripts, TheNewerCommandsAreReadWithWhatTheyCarry) {
  Script s = parsed(
      "move 900 500\n"
      "finger 2 move rel_button 4\n"
      "finger 1 press \"Main Camera\"\n"
      "finger 1 release\n"
      "rest 3\n"
      "type \" Old Faithful \"\n"
      "accel 0.5 -1 2 3\n"
      "clock +1.5\n"
      "phone off\n"
      "answer HasCameraaPremission false\n"
      "answer getRotation() -1\n"
      "expect log sound: GunShot on trigger\n"
      "expect no log [Error]\n"
      "expect at Canvas/btn_next 1540 580 2\n"
      "expect hidden flash\n");
  ASSERT_EQ(s.commands.size(), 15u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].op, Op::Move);
  EXPECT_EQ(*c[0].target.point, glm::vec2(900, 500));
  // A move without a count takes 10 frames, as a drag does, and without the prefix the finger is
  // 0.
  EXPECT_EQ(c[0].frames, 10);
  EXPECT_EQ(c[0].finger, 0);
  EXPECT_EQ(c[1].op, Op::Move);
  EXPECT_EQ(c[1].finger, 2);
  EXPECT_EQ(c[1].target.name, "rel_button");
  EXPECT_EQ(c[1].frames, 4);
  EXPECT_EQ(c[2].op, Op::Press);
  EXPECT_EQ(c[2].finger, 1);
  EXPECT_EQ(c[2].target.name, "Main Camera");
  EXPECT_EQ(c[3].op, Op::Release);
  EXPECT_EQ(c[3].finger, 1);
  EXPECT_EQ(c[4].op, Op::Rest);
  EXPECT_EQ(c[5].text, " Old Faithful ");
  // The first three numbers are the axes and the fourth is the frame count, so "0.5 -1 2 3" gives
  // z = 2 and 3 frames.
  EXPECT_EQ(c[6].acceleration, glm::vec3(0.5f, -1, 2));
  EXPECT_EQ(c[6].frames, 3);
  EXPECT_DOUBLE_EQ(c[7].hours, 1.5);
  EXPECT_FALSE(c[8].on);
  EXPECT_EQ(c[9].name, "HasCameraaPremission");
  // Comparing variants also compares which type they hold. An int 0 would not equal false here, so
  // this checks that the word became a bool and, below, that -1 became an int.
  EXPECT_EQ(c[9].value, (std::variant<bool, int>(false)));
  EXPECT_EQ(c[10].value, (std::variant<bool, int>(-1)));
  EXPECT_EQ(c[11].op, Op::ExpectLog);
  EXPECT_EQ(c[11].text, "sound: GunShot on trigger");
  EXPECT_EQ(c[12].op, Op::ExpectNoLog);
  EXPECT_EQ(c[12].text, "[Error]");
  EXPECT_EQ(c[13].name, "Canvas/btn_next");
  // The expected position is carried in offset, the field a drag uses for its movement, and the
  // optional last number becomes the tolerance.
  EXPECT_EQ(c[13].offset, glm::vec2(1540, 580));
  EXPECT_FLOAT_EQ(c[13].tolerance, 2);
  EXPECT_EQ(c[14].op, Op::ExpectHidden);
}

TEST(Scripts, TheHelpNamesEveryCommand) {
  // The leading newline lets the first help line match the same pattern as the others. Each form
  // must start a line after two blanks and be followed by a blank, so "press TARGET" cannot be
  // satisfied by the "finger K press TARGET" line. The list is written by hand, so a new command
  // is checked only once its form is added.
  std::string help = "\n" + scriptCommandsHelp();
  for (const char* form : {"wait SECONDS",
                           "frames N",
                           "tap TARGET",
                           "press TARGET",
                           "hold N",
                           "move TARGET [N]",
                           "rest N",
                           "release",
                           "finger K press TARGET",
                           "drag TARGET DX DY [N]",
                           "key NAME",
                           "type TEXT",
                           "accel X Y Z [N]",
                           "clock +H",
                           "phone off|on",
                           "answer QUERY VALUE",
                           "host OBJECT OP [TEXT]",
                           "screen W H",
                           "dump",
                           "shot FILE.png",
                           "expect text NAME TEXT",
                           "expect log TEXT",
                           "expect no log TEXT",
                           "expect active NAME",
                           "expect inactive NAME",
                           "expect at NAME X Y [TOL]",
                           "expect on NAME",
                           "expect off NAME",
                           "expect shown NAME",
                           "expect hidden NAME"})
    EXPECT_NE(help.find("\n  " + std::string(form) + " "), std::string::npos) << form;
}

TEST(Scripts, AnEmptyScriptHasNoCommands) {
  EXPECT_TRUE(parsed("").commands.empty());
  // The three bytes are the UTF-8 byte order mark. It has to be skipped for the # to count as the
  // start of the line.
  EXPECT_TRUE(parsed("\xEF\xBB\xBF# only a comment\n\n").commands.empty());
}

// One refused script. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores, as GoogleTest requires. The last field is the complete message,
// line number included.
struct Bad {
  const char* name;
  const char* script;
  const char* says;
};

// GoogleTest finds this by argument lookup and prints the case's name; otherwise it would dump the
// raw bytes of the three pointers.
void PrintTo(const Bad& c, std::ostream* os) { *os << c.name; }

class BadScripts : public ::testing::TestWithParam<Bad> {};

TEST_P(BadScripts, AreRefusedNamingTheLine) {
  auto r = parseScript(GetParam().script);
  // Stops here if the script was accepted, since std::get on the wrong alternative would throw.
  ASSERT_TRUE(std::holds_alternative<std::string>(r));
  EXPECT_EQ(std::get<std::string>(r), GetParam().says);
}

// Neighbouring cases mark where one fault ends and another begins: 1e9 is a number outside the
// range, while nan is no number at all. Frame counts may be 0 for frames and hold but start at 1
// for drag and move. "tap 10" is half a point, not an object named 10. The control character case
// splits its literal because b is a hex digit: "\x01b" would be one escape of value 0x1b and the b
// would be lost.
INSTANTIATE_TEST_SUITE_P(
    Scripts, BadScripts,
    ::testing::Values(
        Bad{"Unknown", "wait 1\n\nfire\n", "line 3: unknown command 'fire'"},
        Bad{"CaseMatters", "Wait 1\n", "line 1: unknown command 'Wait'"},
        Bad{"WaitWithoutSeconds", "wait\n", "line 1: wait: write it as 'wait SECONDS'"},
        Bad{"WaitNegative", "wait -1\n", "line 1: wait: the seconds must be from 0 to 3600"},
        Bad{"WaitNotANumber", "wait nan\n", "line 1: wait: the seconds must be a number, not 'nan'"},
        Bad{"WaitTooLong", "wait 1e9\n", "line 1: wait: the seconds must be from 0 to 3600"},
        Bad{"FramesFraction", "frames 2.5\n",
            "line 1: frames: the frame count must be a whole number from 0 to 216000, not '2.5'"},
        Bad{"HoldTooLong", "hold 999999999\n",
            "line 1: hold: the frame count must be a whole number from 0 to 216000, not '999999999'"},
        Bad{"TapNothing", "tap\n", "line 1: tap: name an object or give an x y screen point"},
        Bad{"TapHalfAPoint", "tap 10\n", "line 1: tap: a screen point needs x and y"},
        Bad{"TapTwoNames", "tap a b\n",
            "line 1: tap: one object name or an x y point (put a name with blanks in quotes)"},
        Bad{"OpenQuote", "tap \"Main Camera\n", "line 1: a quote is not closed"},
        Bad{"ReleaseWithWords", "release now\n", "line 1: release: write it as 'release'"},
        Bad{"DragWithoutOffset", "drag rel_button -0.6\n",
            "line 1: drag: write it as 'drag TARGET DX DY [N]'"},
        Bad{"DragNoFrames", "drag rel_button -0.6 0 0\n",
            "line 1: drag: the frame count must be a whole number from 1 to 216000, not '0'"},
        Bad{"HostWithoutOperation", "host _LNG\n", "line 1: host: write it as 'host OBJECT OP [TEXT]'"},
        Bad{"ScreenTooLarge", "screen 100000 1080\n",
            "line 1: screen: the width must be a whole number from 1 to 4096, not '100000'"},
        Bad{"ScreenZero", "screen 1920 0\n",
            "line 1: screen: the height must be a whole number from 1 to 4096, not '0'"},
        Bad{"ShotNotPng", "shot a.bmp\n", "line 1: shot: the file's name must end in .png"},
        Bad{"ShotOnlyASuffix", "shot .png\n", "line 1: shot: the file's name must end in .png"},
        Bad{"ExpectOtherThanText", "expect scene main\n",
            "line 1: expect: write it as 'expect text|log|no log|active|inactive|at|on|off|shown|hidden "
            "...'"},
        Bad{"AccelNotANumber", "accel 0 zero -1\n", "line 1: accel: y must be a number, not 'zero'"},
        Bad{"AccelTooFew", "accel 0 0\n", "line 1: accel: write it as 'accel X Y Z [N]'"},
        Bad{"ClockBackwards", "clock -3\n",
            "line 1: clock: the clock only moves forward; write it as 'clock +HOURS'"},
        Bad{"ClockPlusMinus", "clock +-3\n", "line 1: clock: the hours must be a number, not '+-3'"},
        Bad{"ClockTooFar", "clock +200000\n", "line 1: clock: the hours must be from 0 to 100000"},
        Bad{"TypeNothing", "type\n", "line 1: type: write it as 'type TEXT'"},
        Bad{"FingerTooMany", "finger 10 press a\n",
            "line 1: finger: the finger must be a whole number from 0 to 9, not '10'"},
        Bad{"FingerHolds", "finger 1 hold 3\n", "line 1: finger: write it as 'finger K press TARGET'"},
        Bad{"MoveNoFrames", "move a 0\n",
            "line 1: move: the frame count must be a whole number from 1 to 216000, not '0'"},
        Bad{"PhoneLoud", "phone loud\n", "line 1: phone: write it as 'phone off|on'"},
        Bad{"AnswerWithoutValue", "answer IsNativeAdLoaded\n",
            "line 1: answer: write it as 'answer QUERY VALUE'"},
        Bad{"ExpectLogNothing", "expect log\n", "line 1: expect log: write it as 'expect log TEXT'"},
        Bad{"ExpectActiveTwoNames", "expect active a b\n",
            "line 1: expect active: write it as 'expect active NAME'"},
        Bad{"PathWithAGap", "expect shown Canvas//btn\n",
            "line 1: expect shown: the path 'Canvas//btn' has an empty part"},
        Bad{"PathEndingInASlash", "tap Canvas/\n", "line 1: tap: the path 'Canvas/' has an empty part"},
        Bad{"ExpectAtNegativeTolerance", "expect at a 1 2 -1\n",
            "line 1: expect at: the tolerance must not be below 0"},
        Bad{"ControlCharacter",
            "tap a\x01"
            "b\n",
            "line 1: a control character in the line"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
