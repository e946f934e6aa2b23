/*
 * Checks the level-file reader on the built-in file and on files put together here. The helpers
 * level and file build a complete, valid text, and a test replaces just the first pistol level, so
 * a refusal can be traced to that one element. A reading that succeeds has tables; one that fails
 * has none and carries a fault text.
 */
#include "range/level_file.h"

#include <gtest/gtest.h>

#include <string>

#include "content/range/range_parts.h"

using namespace range;

namespace {

// The order of the children matters more than their names, since values are read by position:
// distance at 1, shots at 2, score at 3, timer flag at 4 and time at 5. The child at 0 is filler.
// Values are strings so that malformed ones can be passed in.
std::string level(const char* tag, const std::string& distance, const std::string& shots,
                  const std::string& req, const std::string& timer, const std::string& time) {
  return std::string("<") + tag + "><n>0</n><d>" + distance + "</d><s>" + shots + "</s><r>" + req +
         "</r><t>" + timer + "</t><c>" + time + "</c></" + tag + ">\n";
}

// A whole file: every table full, its first pistol level replaced when
// given, and more pistol levels than the table holds when asked.
std::string file(int extraPistols = 0, const std::string& firstPistol = "") {
  std::string s = "<?xml version=\"1.0\"?>\n<root>\n";
  // Every level differs from its neighbours: pistol level i has distance 5 + i and score 20 + i,
  // and the odd ones have a timer of 30. A value read from the wrong level therefore shows up in
  // the checks.
  for (int i = 0; i < kPistolLevels + extraPistols; ++i)
    s += i == 0 && !firstPistol.empty()
             ? firstPistol
             : level("pistolLevel", std::to_string(5 + i), "5", std::to_string(20 + i),
                     i % 2 ? "True" : "False", i % 2 ? "30" : "0");
  for (int i = 0; i < kRifleLevels; ++i)
    s += level("rifleLevel", std::to_string(25 + 3 * i), "6", "30", "False", "0");
  // Spells the flag in lower case, unlike the other tables, so that both spellings are read.
  for (int i = 0; i < kSniperLevels; ++i)
    s += level("sniperLevel", std::to_string(100 + 30 * i), "3", "18", "false", "0");
  return s + "</root>\n";
}

TEST(LevelFile, TheBuiltInFileGivesEveryTableWithDifficultyRising) {
  LevelFileReading read = readLevelFile(content::range_scene::builtInLevelFile());
  ASSERT_TRUE(read.tables) << read.fault;
  const LevelTables& t = *read.tables;
  ASSERT_EQ(t.pistol.size(), 50u);
  ASSERT_EQ(t.rifle.size(), 50u);
  ASSERT_EQ(t.sniper.size(), 30u);
  for (const auto* table : {&t.pistol, &t.rifle, &t.sniper}) {
    const auto& first = table->front();
    const auto& last = table->back();
    EXPECT_LT(first.targetDistance, last.targetDistance);
    // Compares the average score needed per shot, as the totals also depend on the number of
    // shots.
    EXPECT_LT(first.reqScore / static_cast<float>(first.numberOfAmmo),
              last.reqScore / static_cast<float>(last.numberOfAmmo));
    EXPECT_FALSE(first.useTimer) << "the first levels have no countdown";
    for (const PrecisionLevel& l : *table) {
      EXPECT_EQ(l.breathMultiplier, 1.f);
      // A shot is worth at most 10 here, so a level with 3 shots may ask for no more than 30.
      EXPECT_LE(l.reqScore, 10.f * static_cast<float>(l.numberOfAmmo)) << "every level can be passed";
      EXPECT_LE(l.numberOfAmmo, kResultRows - 2) << "a bonus's two rows fit on the results";
    }
  }
  EXPECT_EQ(t.pistol[0].targetDistance, 5);
  EXPECT_EQ(t.sniper[29].targetDistance, 850);
}

TEST(LevelFile, ReadsByPositionTakesTheFirstFiftyAndIgnoresTheRest) {
  // Gives 51 pistol levels with distances 5 to 55. The last one kept is index 49, at 5 + 49 = 54,
  // and the 51st is dropped without a fault.
  LevelFileReading read = readLevelFile(file(1));
  ASSERT_TRUE(read.tables) << read.fault;
  EXPECT_EQ(read.tables->pistol.size(), 50u);
  EXPECT_EQ(read.tables->pistol[49].targetDistance, 54);
  const PrecisionLevel& second = read.tables->pistol[1];
  EXPECT_EQ(second.numberOfAmmo, 5);
  EXPECT_EQ(second.reqScore, 21.f);
  EXPECT_TRUE(second.useTimer);
  EXPECT_EQ(second.time, 30);
  EXPECT_FALSE(read.tables->sniper[0].useTimer) << "\"false\" in any case";
}

TEST(LevelFile, ACommentIsAChildAndMovesTheValuesAlong) {
  // The comment takes position 1, where the distance is read.
  std::string shifted =
      "<pistolLevel><n>0</n><!-- near --><d>12</d><s>3</s><r>15</r><t>False</t></pistolLevel>\n";
  EXPECT_FALSE(readLevelFile(file(0, shifted)).tables);
  // Here the comment stands in for the filler child at position 0, so the distance and all that
  // follows stay where they are read. The spaces around the flag are accepted as well.
  std::string kept =
      "<pistolLevel><!-- level 1 --><d>12</d><s>3</s><r>15</r><t> False </t><c>0</c></pistolLevel>\n";
  LevelFileReading read = readLevelFile(file(0, kept));
  ASSERT_TRUE(read.tables) << read.fault;
  EXPECT_EQ(read.tables->pistol[0].targetDistance, 12);
  EXPECT_EQ(read.tables->pistol[0].reqScore, 15.f);
}

TEST(LevelFile, AnyFaultLeavesNoTablesAndSaysWhy) {
  // The first field only labels a failed check; the last is a part of the message the reader must
  // give.
  struct Case {
    const char* what;
    std::string text;
    const char* fault;
  };
  // The first two texts fail as a whole: one isn't XML, the other parses but has no levels. The
  // rest are well-formed files with one bad value in the first pistol level. In the last case the
  // element ends after the timer flag, so there is no child at position 5.
  const Case cases[] = {
      {"not XML", "<root><pistolLevel>", "not well-formed XML"},
      {"an HTML page", "<html><body>Sign in to the network</body></html>",
       "0 pistolLevel elements, 50 needed"},
      {"a timer of 1", file(0, level("pistolLevel", "5", "3", "15", "1", "0")), "timer flag \"1\""},
      {"a fractional score", file(0, level("pistolLevel", "5", "3", "45.5", "False", "0")),
       "required score \"45.5\""},
      {"no distance", file(0, level("pistolLevel", "0", "3", "15", "False", "0")), "a distance of 0 m"},
      {"no shots", file(0, level("pistolLevel", "5", "0", "15", "False", "0")), "0 shots"},
      {"more shots than rows", file(0, level("pistolLevel", "5", "13", "15", "False", "0")), "13 shots"},
      {"a huge count", file(0, level("pistolLevel", "5", "99999999999", "15", "False", "0")), "shot count"},
      {"a negative score", file(0, level("pistolLevel", "5", "3", "-1", "False", "0")),
       "a required score of -1"},
      {"a negative time", file(0, level("pistolLevel", "5", "3", "15", "True", "-4")), "a time of -4 s"},
      {"a missing value", file(0, "<pistolLevel><n/><d>5</d><s>3</s><r>15</r><t>True</t></pistolLevel>"),
       "no time"},
  };
  for (const Case& c : cases) {
    LevelFileReading read = readLevelFile(c.text);
    EXPECT_FALSE(read.tables) << c.what;
    // Searches for the excerpt instead of comparing whole texts, so the message may say more, such
    // as which level is at fault.
    EXPECT_NE(read.fault.find(c.fault), std::string::npos) << c.what << ": " << read.fault;
  }
}

}  // namespace
