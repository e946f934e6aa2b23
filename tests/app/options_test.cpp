/*
 * Feeds argument lists to parseOptions and checks the variant it gives back: a string with the
 * reason when the list is refused, otherwise an Options. Refusals sit in a table and are compared
 * word for word, so a changed message needs its row changed too. Accepted lists are taken apart
 * with std::get, which throws and so fails the test if a reason came back instead.
 */
#include <gtest/gtest.h>

#include "app/options.h"

using namespace app;

namespace {

struct Refused {
  std::vector<std::string> args;
  const char* says;
};

// GoogleTest finds this through the type's namespace and prints the arguments of a failing row
// with it.
void PrintTo(const Refused& c, std::ostream* os) {
  for (const auto& a : c.args) *os << a << " ";
}

class RefusedOptions : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedOptions, SayWhy) {
  auto parsed = parseOptions(GetParam().args);
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_EQ(std::get<std::string>(parsed), GetParam().says);
}

// A number is checked to its last character: '12x' and '1e3' begin with digits and are still
// refused.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedOptions,
    ::testing::Values(
        Refused{{"--fly"}, "unknown option '--fly'"}, Refused{{"game.txt"}, "unknown option 'game.txt'"},
        Refused{{"--script"}, "--script needs a value"}, Refused{{"--script", ""}, "--script needs a file"},
        Refused{{"--seed", "-1"}, "--seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
        Refused{{"--seed", "12x"}, "--seed takes a whole number from 0 to 18446744073709551615, not '12x'"},
        Refused{{"--frames", "-5"}, "--frames takes a whole number from 0 to 10000000, not '-5'"},
        Refused{{"--frames", "1e3"}, "--frames takes a whole number from 0 to 10000000, not '1e3'"},
        Refused{{"--frames", "1", "--frames", "2"}, "--frames is given twice"},
        Refused{{"--script", "a.txt", "--frames", "2"}, "--script and --frames do not go together"},
        Refused{{"--data-dir", ""}, "--data-dir needs a folder"},
        Refused{{"--template", ""}, "--template needs a name"},
        Refused{{"--mute", "--mute"}, "--mute is given twice"},
        Refused{{"--mute=yes"}, "unknown option '--mute=yes'"}));

TEST(Options, NothingOpensTheWindowWithTheDefaults) {
  Options o = std::get<Options>(parseOptions({}));
  EXPECT_EQ(o.mode, Mode::Window);
  EXPECT_EQ(o.seed, 1u);
  EXPECT_EQ(o.dataDir, "");
  EXPECT_EQ(o.templateName, "");
  EXPECT_FALSE(o.mute);
}

TEST(Options, EveryValueIsTaken) {
  // The seed is 2^64 - 1, the largest that 64 bits hold, so a signed or narrower type on the way
  // would show.
  Options o = std::get<Options>(parseOptions({"--script", "s.txt", "--data-dir", "/tmp/x", "--seed",
                                              "18446744073709551615", "--template", "weapons/sp"}));
  EXPECT_EQ(o.mode, Mode::Script);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(o.templateName, "weapons/sp");
  EXPECT_EQ(std::get<Options>(parseOptions({"--frames", "600"})).frames, 600);
  Options muted = std::get<Options>(parseOptions({"--mute", "--seed", "3"}));
  EXPECT_TRUE(muted.mute);
  EXPECT_EQ(muted.seed, 3u);
}

TEST(Options, HelpWinsOverEverythingElse) {
  // The bad value stands before --help, so parsing must not give up at the first fault it meets.
  EXPECT_EQ(std::get<Options>(parseOptions({"--frames", "x", "--help"})).mode, Mode::Help);
  EXPECT_EQ(std::get<Options>(parseOptions({"-h"})).mode, Mode::Help);
}

}  // namespace
