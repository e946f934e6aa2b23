/*
 * Pins the byte layout in which flag and integer arrays are kept as Base64 text in the driver's
 * store. A flag array is type byte 2, a four-byte little-endian count and the flags packed eight
 * to a byte. An integer array is type byte 1 and four bytes per value, its length implied by the
 * size. SettingsFlags is then loaded from the `checkKontrole` key that the flag writer fills.
 */
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "shell/settings_flags.h"
#include "shell/stored_arrays.h"

using namespace eng;

namespace {

using Bytes = std::vector<uint8_t>;

TEST(StoredArrays, TwentyFlagsWithOnlyFlag16AreEightBytesInBase64) {
  TestDriver d;
  std::vector<bool> flags(20, false);
  flags[16] = true;
  // 1 type byte, 4 count bytes (0x14 is 20) and 3 bytes for 20 bits make 8. Flag 16 is bit 0 of
  // the third flag byte.
  EXPECT_EQ(StoredArrays::boolBytes(flags), (Bytes{0x02, 0x14, 0, 0, 0, 0, 0, 0x01}));
  ASSERT_TRUE(StoredArrays::writeBools("checkKontrole", flags));
  EXPECT_EQ(d.store().getString("checkKontrole"), "AhQAAAAAAAE=");
  EXPECT_EQ(StoredArrays::readBools("checkKontrole", false, 20), flags);
}

TEST(StoredArrays, TheCarouselOrderIs113BytesOfLittleEndianInts) {
  TestDriver d;
  std::vector<int32_t> order(28);
  for (int i = 0; i < 28; ++i) order[static_cast<size_t>(i)] = i;
  Bytes bytes = StoredArrays::intBytes(order);
  ASSERT_EQ(bytes.size(), 113u);
  // The size is 1 + 28 * 4 = 113. The four zeros after the type byte are the first value, 0, not a
  // count; the value 1 follows, low byte first.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9), (Bytes{0x01, 0, 0, 0, 0, 0x01, 0, 0, 0}));
  StoredArrays::writeInts("vr_Oruzja", order);
  EXPECT_EQ(StoredArrays::readInts("vr_Oruzja", 1, 28), order);
  StoredArrays::writeInts("n", {-2, 70000});
  // -2 checks that the sign survives, 70000 that more than 16 bits do.
  EXPECT_EQ(StoredArrays::readInts("n", 0, 0), (std::vector<int32_t>{-2, 70000}));
}

TEST(StoredArrays, BrokenStoredTextsReadAsEmptyAndLogTheirKey) {
  struct Case {
    const char* what;
    bool bools;
    std::string text;
  };
  const Bytes hugeCount{0x02, 0xff, 0xff, 0xff, 0xff, 0x01};
  for (const Case& c : {
           Case{"bools of 4 bytes", true, base64::encode({0x02, 0x14, 0, 0})},
           Case{"bools of type 1", true, base64::encode({0x01, 0x14, 0, 0, 0, 0, 0, 0x01})},
           Case{"bools claiming four billion flags", true, base64::encode(hugeCount)},
           Case{"ints of 6 bytes", false, base64::encode({0x01, 0, 0, 0, 0, 0x01})},
           Case{"ints of type 2", false, base64::encode({0x02, 0, 0, 0, 0})},
           Case{"ints from an empty text", false, ""},
           Case{"not Base64", true, "@@@@"},
           Case{"not Base64", false, "AhQ"},
           Case{"padding inside", false, "AQ==AAAA"},
       }) {
    TestDriver d;
    d.store().setString("broken_key", c.text);
    // The defaults would give 20 flags or 28 integers, so a size of 0 shows that broken text does
    // not fall back to them as an absent key does.
    size_t got = c.bools ? StoredArrays::readBools("broken_key", true, 20).size()
                         : StoredArrays::readInts("broken_key", 1, 28).size();
    EXPECT_EQ(got, 0u) << c.what;
    EXPECT_EQ(Log::count(LogType::Error), 1u) << c.what;
    EXPECT_TRUE(d.logged("broken_key")) << c.what;
    EXPECT_EQ(d.store().getString("broken_key"), c.text) << c.what << ": the reader rewrote it";
  }
}

TEST(StoredArrays, AReadGivesTheStoredLengthAndAnAbsentKeyTheDefaults) {
  TestDriver d;
  StoredArrays::writeBools("checkKontrole", std::vector<bool>(18, true));
  EXPECT_EQ(StoredArrays::readBools("checkKontrole", false, 20).size(), 18u);
  EXPECT_EQ(StoredArrays::readBools("absent", true, 3), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(StoredArrays::readInts("absent", 1, 28), std::vector<int32_t>(28, 1));
  // A count beyond the stored bytes: the missing flags read false.
  d.store().setString("short", base64::encode({0x02, 0x0a, 0, 0, 0, 0xff}));
  // 0x0a declares ten flags; the single byte 0xff supplies flags 0 to 7, leaving 8 and 9 to be
  // filled.
  EXPECT_EQ(StoredArrays::readBools("short", true, 0),
            (std::vector<bool>{true, true, true, true, true, true, true, true, false, false}));
}

TEST(SettingsFlags, EntriesPastTheStoredArrayReadFalseAndSettingOneGrowsIt) {
  TestDriver d;
  StoredArrays::writeBools("checkKontrole", std::vector<bool>(18, true));
  SettingsFlags flags = SettingsFlags::load();
  EXPECT_TRUE(flags[17]);
  EXPECT_FALSE(flags[18]);
  EXPECT_FALSE(flags[1000]);
  flags.set(19, true);
  // Index 19 needs 20 entries; 18 was never set and is filled with false.
  EXPECT_EQ(flags.size(), 20u);
  EXPECT_FALSE(flags[18]);
  d.store().setString("checkKontrole", "not base64!");
  EXPECT_EQ(SettingsFlags::load().size(), 0u);
  EXPECT_FALSE(SettingsFlags::load()[16]);
}

}  // namespace
