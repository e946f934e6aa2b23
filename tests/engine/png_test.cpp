/*
 * Checks the PNG encoder and decoder by round trips and by feeding the decoder broken or oversized
 * input. Generated pictures are encoded, and some of the resulting bytes are then cut, altered or
 * given a new header. A refusal must come back as an empty result with a message, which the tests
 * search for a telling part.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/png_codec.h"

using namespace eng;

namespace {

Texture picture(int w, int h) {
  Texture t;
  t.width = w;
  t.height = h;
  // The values wrap around at 256, so neighbouring pixels differ. Alpha alternates between 128 and
  // 255, so the colours of half-transparent pixels have to survive as well.
  for (int i = 0; i < w * h; ++i)
    t.rgba.insert(t.rgba.end(),
                  {uint8_t(i * 7), uint8_t(255 - i), uint8_t(i * 3), uint8_t(i % 2 ? 255 : 128)});
  return t;
}

// Overwrites four bytes in place, highest first; the vector must already reach past at + 3.
void putBigEndian(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (24 - 8 * i));
}

// The header chunk sits at byte 8: length, "IHDR", width, height, ..., CRC.
std::vector<uint8_t> claimingSize(uint32_t w, uint32_t h) {
  // Starts from a real 2 x 2 picture and changes nothing but the header, so a huge size can be
  // claimed without making that many pixels.
  std::vector<uint8_t> b = encodePng(picture(2, 2));
  putBigEndian(b, 16, w);
  putBigEndian(b, 20, h);
  // The checksum covers the chunk's type and its 13 data bytes, 17 bytes from offset 12. It is
  // worked out again so that the claimed size is what gets refused, not a wrong checksum.
  putBigEndian(b, 29, static_cast<uint32_t>(crc32(0, b.data() + 12, 17)));
  return b;
}

TEST(Png, EncodedPixelsDecodeToTheSamePictureSmallOrFast) {
  for (Texture original : {picture(5, 3), picture(640, 360)}) {
    for (PngEncoding how : {PngEncoding::Small, PngEncoding::Fast}) {
      std::vector<uint8_t> bytes = encodePng(original, how);
      ASSERT_GT(bytes.size(), 8u);
      std::string error;
      auto back = decodePng(bytes, &error);
      ASSERT_TRUE(back) << error;
      EXPECT_EQ(back->width, original.width);
      EXPECT_EQ(back->height, original.height);
      EXPECT_EQ(back->rgba, original.rgba);
    }
  }
}

TEST(Png, DamagedTruncatedForgedAndOversizedFilesAreRefusedWithAnError) {
  std::vector<uint8_t> good = encodePng(picture(8, 8));
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  // The signature and the header chunk's length and type are right, but only 3 of the announced 13
  // data bytes follow.
  std::vector<uint8_t> forged = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0,
                                 0,    13,  'I', 'H', 'D',  'R',  1,    2,    3};
  std::vector<uint8_t> damaged = good;
  // The last 12 bytes, the closing IEND chunk, are left as they were, so the file still ends
  // properly.
  for (size_t i = 40; i < damaged.size() - 12; ++i) damaged[i] ^= 0x5a;  // the compressed pixels
  std::vector<uint8_t> notPng(good.size(), 'x');
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* says;
  };
  for (const Case& c :
       {Case{"empty", {}, "no data"}, Case{"truncated", truncated, "PNG"}, Case{"forged", forged, "PNG"},
        Case{"damaged", damaged, "PNG"}, Case{"not a PNG", notPng, "PNG"},
        Case{"100000 x 100000", claimingSize(100000, 100000), "over the limit of 4096 x 4096"},
        Case{"4097 wide", claimingSize(4097, 1), "over the limit"},
        Case{"4097 high", claimingSize(1, 4097), "over the limit"}}) {
    std::string error;
    EXPECT_FALSE(decodePng(c.bytes, &error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
  }
}

// The limits are inclusive: exactly the file's size and 20 x 10 pass, and one less in any of the
// three is refused.
TEST(Png, LimitsOnInputBytesAndSidesAreSettings) {
  std::vector<uint8_t> bytes = encodePng(picture(20, 10));
  std::string error;
  EXPECT_FALSE(decodePng(bytes, &error, PngLimits{bytes.size() - 1, 4096, 4096}));
  EXPECT_NE(error.find("over the limit of " + std::to_string(bytes.size() - 1)), std::string::npos) << error;
  EXPECT_TRUE(decodePng(bytes, &error, PngLimits{bytes.size(), 20, 10}));
  EXPECT_FALSE(decodePng(bytes, &error, PngLimits{bytes.size(), 19, 10}));
  EXPECT_FALSE(decodePng(bytes, &error, PngLimits{bytes.size(), 20, 9}));
}

TEST(Png, APictureWithoutConsistentPixelsEncodesToNothing) {
  Texture none;
  Texture shortOfPixels = picture(4, 4);
  // One byte short of the 64 that 4 x 4 pixels need is enough for the encoder to return nothing.
  shortOfPixels.rgba.pop_back();
  EXPECT_TRUE(encodePng(none).empty());
  EXPECT_TRUE(encodePng(shortOfPixels).empty());
}

TEST(Png, APictureSpriteIsTheWholePictureCentredAtAHundredPixelsAUnit) {
  auto s = makePictureSprite(std::make_shared<Texture>(picture(300, 150)));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rectSize, glm::vec2(300, 150));
  EXPECT_EQ(s->pivot, glm::vec2(0.5f, 0.5f));
  // 300 x 150 pixels at 100 to a unit make 3 x 1.5 units.
  EXPECT_EQ(s->worldSize(), glm::vec2(3.f, 1.5f));
  EXPECT_EQ(s->texture->width, 300);
  EXPECT_FALSE(makePictureSprite(nullptr));
}

}  // namespace
