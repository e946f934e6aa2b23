// Random and mutated inputs from a fixed seed: the stored-array reader and
// the text-table parser answer every one and never read out of range (the
// sanitizer build checks memory on the way).
#include <gtest/gtest.h>

#include <random>

#include "engine/testing/driver.h"
#include "shell/stored_arrays.h"
#include "shell/text_manager.h"

using namespace eng;

namespace {

// The length runs from 0 to maxLen inclusive. The alphabet must not be empty, since its size is
// the divisor.
std::string randomText(std::mt19937& rng, const std::string& alphabet, size_t maxLen) {
  std::string s(rng() % (maxLen + 1), ' ');
  for (char& c : s) c = alphabet[rng() % alphabet.size()];
  return s;
}

TEST(Fuzz, StoredArraysAnswerEveryStoredText) {
  std::mt19937 rng(20261226);
  TestDriver d;
  const std::string b64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    switch (i % 3) {
      case 0:
        text = randomText(rng, b64, 40);
        break;   // mostly not Base64
      case 1: {  // Base64 of random bytes, often with a valid type byte
        std::vector<uint8_t> bytes(rng() % 24);
        for (auto& b : bytes) b = static_cast<uint8_t>(rng());
        // Left to chance, the first byte would seldom be a valid type, and the code behind the
        // type check would hardly be reached.
        if (!bytes.empty() && rng() % 2) bytes[0] = static_cast<uint8_t>(1 + rng() % 2);
        text = base64::encode(bytes);
        break;
      }
      default:
        // The explicit length of 6 keeps the leading zero byte; without it the literal would end
        // there and add nothing.
        text = randomText(rng, b64 + std::string("\0 \n-_%", 6), 16);
    }
    d.store().setString("k", text);
    auto bools = StoredArrays::readBools("k", false, 20);
    auto ints = StoredArrays::readInts("k", 1, 28);
    EXPECT_LE(bools.size(), StoredArrays::kMaxBools);
    if (auto bytes = base64::decode(text)) {
      // Text that decodes must have the length of its padded encoding: one byte, for instance,
      // takes four characters.
      EXPECT_EQ(base64::encode(*bytes).size(), text.size()) << text;
      // An array of integers is type byte 1 followed by four bytes for each value. Nine bytes give
      // two values; eight leave seven after the type, not a multiple of four, and give none.
      EXPECT_EQ(ints.size(), !bytes->empty() && (*bytes)[0] == 1 && (bytes->size() - 1) % 4 == 0
                                 ? (bytes->size() - 1) / 4
                                 : 0);
    } else {
      // Unreadable text yields empty arrays, whatever length the caller passed.
      EXPECT_TRUE(bools.empty() && ints.empty()) << text;
    }
  }
}

// Lengths can be 0, so an empty array has to come back empty too, and the integers span the full
// 32 bits, negative ones included.
TEST(Fuzz, ArraysSurviveTheirWayThroughTheStore) {
  std::mt19937 rng(7);
  TestDriver d;
  for (int i = 0; i < 2000; ++i) {
    std::vector<bool> flags(rng() % 70);
    for (size_t k = 0; k < flags.size(); ++k) flags[k] = rng() % 2;
    std::vector<int32_t> values(rng() % 40);
    for (auto& v : values) v = static_cast<int32_t>(rng());
    StoredArrays::writeBools("b", flags);
    StoredArrays::writeInts("i", values);
    ASSERT_EQ(StoredArrays::readBools("b", true, 5), flags);
    ASSERT_EQ(StoredArrays::readInts("i", 9, 5), values);
  }
}

TEST(Fuzz, TheTextTableParserAnswersEveryText) {
  std::mt19937 rng(99);
  // Fragments of the format, among them unclosed quotes, bare keywords and all three line endings,
  // get deeper into the parser than random letters would.
  const std::vector<std::string> pieces = {"msgid \"", "msgstr \"", "\"",    "\n",         "\r",
                                           "\r\n",     "",          "msgid", "msgstr",     "a",
                                           "Use",      "\\",        " ",     "msgid \"\"", "msgstr \"\""};
  for (int i = 0; i < 4000; ++i) {
    std::string text;
    for (int n = static_cast<int>(rng() % 30); n > 0; --n) text += pieces[rng() % pieces.size()];
    TextTable table = parseTextTable(text);
    for (const auto& [key, value] : table) {
      // Keys and values must stand in the input as they are, so the parser may not join or rewrite
      // text. An empty one passes, as it is found in any text.
      EXPECT_NE(text.find(key), std::string::npos);
      EXPECT_NE(text.find(value), std::string::npos);
    }
  }
}

}  // namespace
