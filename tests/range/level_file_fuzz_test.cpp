// The level-file reader on random changes of the built-in file and on
// random bytes, from a fixed seed and a bounded number of inputs: every
// input gives sound tables or a fault, never a crash (the sanitizer build
// checks memory on the way).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "content/range/range_parts.h"
#include "range/level_file.h"

using namespace range;

namespace {

// A reading has either tables or a reason, and this checks whichever it got. The ASSERT checks
// leave only this function, so the calling test goes on to its next input.
void expectSound(const LevelFileReading& read) {
  if (!read.tables) {
    EXPECT_FALSE(read.fault.empty());
    return;
  }
  for (const auto* table : {&read.tables->pistol, &read.tables->rifle, &read.tables->sniper})
    for (const PrecisionLevel& l : *table) {
      // These are the limits the reader promises for every level it lets through, whatever the
      // text looked like.
      ASSERT_GT(l.targetDistance, 0);
      ASSERT_GE(l.numberOfAmmo, 1);
      ASSERT_LE(l.numberOfAmmo, kResultRows);
      ASSERT_GE(l.reqScore, 0.f);
      ASSERT_GE(l.time, 0);
    }
  EXPECT_EQ(read.tables->pistol.size(), 50u);
  EXPECT_EQ(read.tables->rifle.size(), 50u);
  EXPECT_EQ(read.tables->sniper.size(), 30u);
}

std::string mutated(std::string s, std::mt19937& rng) {
  // Pieces that random bytes would rarely form: markup that opens or closes in the wrong place,
  // flag words, a number too big for 32 bits, and a byte that is never valid in UTF-8.
  static const char* pieces[] = {"<",
                                 ">",
                                 "</",
                                 "/>",
                                 "<!--",
                                 "-->",
                                 "True",
                                 "False",
                                 "-",
                                 "0",
                                 "99999999999",
                                 "<pistolLevel>",
                                 "</sniperLevel>",
                                 "&amp;",
                                 "<![CDATA[",
                                 "]]>",
                                 "\xff",
                                 " "};
  // Gives an index below n, or 0 for an empty range, where the remainder would be undefined.
  auto pick = [&](size_t n) { return n ? static_cast<size_t>(rng() % n) : 0; };
  int edits = 1 + static_cast<int>(rng() % 6);
  // A cut at position 0 can empty the text, and then there is no position left to edit.
  for (int k = 0; k < edits && !s.empty(); ++k) {
    size_t at = pick(s.size());
    switch (rng() % 5) {
      case 0:
        s[at] = static_cast<char>(rng());
        break;
      case 1:
        s.insert(at, pieces[pick(std::size(pieces))]);
        break;
      case 2:
        // Removes 1 to 80 bytes; erase stops at the end of the text by itself.
        s.erase(at, pick(80) + 1);
        break;
      case 3:
        // substr makes a copy first, so the text can be inserted into itself.
        s.insert(at, s.substr(pick(s.size()), pick(200)));
        break;
      default:
        s.resize(at);
    }
  }
  return s;
}

TEST(LevelFileFuzz, ChangedFilesAndRandomBytesAreReadOrRefusedNeverCrash) {
  // The standard fixes this generator's sequence, so a seed repeats the same draws.
  std::mt19937 rng(20260318);
  const std::string original = content::range_scene::builtInLevelFile();
  int read = 0;
  for (int i = 0; i < 1500; ++i) {
    LevelFileReading r = readLevelFile(mutated(original, rng));
    expectSound(r);
    read += r.tables.has_value();
  }
  EXPECT_GT(read, 0) << "some changes leave the file sound (inside comments, say)";
  for (int i = 0; i < 300; ++i) {
    // Lengths run from 0 to 1999, so an empty input can come up too.
    std::string bytes(rng() % 2000, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    expectSound(readLevelFile(bytes));
  }
}

}  // namespace
