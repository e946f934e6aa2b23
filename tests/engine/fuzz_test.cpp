// Random and mutated inputs from a fixed seed: the PNG decoder and the XML
// reader must answer every one (a picture, a document or an error) and
// never crash. Bounded by the number of inputs; the sanitizer build checks
// memory on the way.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <random>

#include "engine/png_codec.h"
#include "engine/xml.h"

using namespace eng;

namespace {

using Bytes = std::vector<uint8_t>;

// Encodes a picture of random pixels through libpng's simplified API. The first call passes no
// memory and only learns the size needed; the second writes into a buffer of that size.
Bytes writePng(int w, int h, png_uint_32 format, std::mt19937& rng) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(w);
  img.height = static_cast<png_uint_32>(h);
  img.format = format;
  // PNG_IMAGE_SIZE counts bytes, not components, so the 16-bit linear format is filled too: 12 by
  // 4 with four components takes 384 bytes.
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(img));
  for (auto& p : pixels) p = static_cast<uint8_t>(rng());
  png_alloc_size_t size = 0;
  png_image_write_get_memory_size(img, size, 0, pixels.data(), 0, nullptr);
  Bytes out(size);
  png_image_write_to_memory(&img, out.data(), &size, 0, pixels.data(), 0, nullptr);
  // The write has set size to the bytes it really used, so anything beyond them is cut off.
  out.resize(size);
  return out;
}

// Recomputes every chunk's CRC, so that mutations get past the checksums
// into the decoder proper.
void fixCrcs(Bytes& b) {
  // Chunks begin after the 8-byte signature.
  size_t at = 8;
  // A chunk takes at least 12 bytes: 4 of length, 4 of type and 4 of CRC.
  while (at + 12 <= b.size()) {
    uint32_t len = uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
    // Written as a subtraction because at + 12 + len could overflow where size_t is 32 bits; the
    // loop condition keeps the right side from going below zero. A chunk that claims more than is
    // left ends the walk, and the bytes from there on stay as they are.
    if (len > b.size() - at - 12) return;
    // The CRC covers the type and the data but not the length field, hence the start at + 4 and
    // the count len + 4.
    uint32_t crc = static_cast<uint32_t>(crc32(0, b.data() + at + 4, len + 4));
    for (int i = 0; i < 4; ++i) b[at + 8 + len + i] = uint8_t(crc >> (24 - 8 * i));
    at += 12 + len;
  }
}

// Makes one to eight random edits in place, on byte vectors and strings alike, and stops early
// once nothing is left. All choices come from rng, so a fixed seed repeats the same inputs.
template <class Seq>
void mutate(Seq& s, std::mt19937& rng, const std::vector<Seq>& pieces) {
  // An index below n, or 0 for n = 0, where the remainder would be undefined.
  auto pick = [&](size_t n) { return n ? static_cast<size_t>(rng() % n) : 0; };
  int n = 1 + static_cast<int>(rng() % 8);
  for (int k = 0; k < n && !s.empty(); ++k) {
    switch (rng() % 6) {
      case 0:
        s[pick(s.size())] ^= static_cast<typename Seq::value_type>(1u << (rng() % 8));
        break;
      case 1:
        s[pick(s.size())] = static_cast<typename Seq::value_type>(rng());
        break;
      case 2:
        // The new length is below the old one and can be 0, which is why the loop checks for an
        // empty sequence before each edit.
        s.resize(pick(s.size()));
        break;
      case 3: {
        const Seq& p = pieces[pick(pieces.size())];
        // The + 1 lets a piece also land behind the last element.
        s.insert(s.begin() + static_cast<long>(pick(s.size() + 1)), p.begin(), p.end());
        break;
      }
      case 4: {  // repeat a stretch
        // One to 64 elements, cut at the end: with size 10 and a = 7, at most 3.
        size_t a = pick(s.size()), len = std::min<size_t>(pick(64) + 1, s.size() - a);
        // Copied out first, since inserting a container's own range into itself is not allowed:
        // the insert may move the elements being read.
        Seq stretch(s.begin() + static_cast<long>(a), s.begin() + static_cast<long>(a + len));
        s.insert(s.begin() + static_cast<long>(pick(s.size() + 1)), stretch.begin(), stretch.end());
        break;
      }
      default: {  // drop a stretch
        size_t a = pick(s.size()), len = std::min<size_t>(pick(64) + 1, s.size() - a);
        s.erase(s.begin() + static_cast<long>(a), s.begin() + static_cast<long>(a + len));
      }
    }
  }
}

TEST(Fuzz, ThePngDecoderAnswersEveryMutatedOrRandomInput) {
  std::mt19937 rng(20261226);
  // Braced initializers are evaluated left to right, so each picture gets the same random pixels
  // in every run.
  std::vector<Bytes> seeds = {writePng(1, 1, PNG_FORMAT_RGBA, rng),
                              writePng(16, 9, PNG_FORMAT_RGB, rng),
                              writePng(7, 33, PNG_FORMAT_GRAY, rng),
                              writePng(5, 5, PNG_FORMAT_GA, rng),
                              writePng(12, 4, PNG_FORMAT_LINEAR_RGB_ALPHA, rng),
                              writePng(64, 64, PNG_FORMAT_RGBA, rng)};
  std::vector<Bytes> pieces = {{0xff, 0xff, 0xff, 0xff}, {0x7f, 0xff, 0xff, 0xff}, {0, 0, 0, 0},
                               {'I', 'D', 'A', 'T'},     {'I', 'E', 'N', 'D'},     {'t', 'R', 'N', 'S'},
                               {'P', 'L', 'T', 'E'},     {'z', 'T', 'X', 't'},     {0x78, 0x9c}};
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  PngLimits limits{1u << 20, 256, 256};
  int decoded = 0;
  for (int i = 0; i < 4000; ++i) {
    Bytes input;
    // Of every 16 inputs, number 7 is random behind a signature and number 15 is random from its
    // first byte; the rest are mutated pictures.
    if (i % 8 == 7) {  // random bytes, half of them behind a PNG signature
      input.resize(rng() % 512);
      for (auto& b : input) b = static_cast<uint8_t>(rng());
      if (i % 16 == 7) input.insert(input.begin(), signature.begin(), signature.end());
    } else {
      input = seeds[rng() % seeds.size()];
      mutate(input, rng, pieces);
      // Odd rounds get valid checksums so that the damage reaches the decoder behind them; even
      // ones keep whatever CRC errors the mutation caused.
      if (i % 2) fixCrcs(input);
    }
    std::string error;
    auto tex = decodePng(input, &error, limits);
    if (tex) {
      ++decoded;
      ASSERT_TRUE(tex->width > 0 && tex->width <= 256 && tex->height > 0 && tex->height <= 256) << i;
      // Four bytes a pixel, whatever format the picture was stored in.
      ASSERT_EQ(tex->rgba.size(), size_t(tex->width) * size_t(tex->height) * 4) << i;
    } else {
      ASSERT_FALSE(error.empty()) << i;
    }
  }
  EXPECT_GT(decoded, 0);  // some mutations leave a readable picture
}

// Visits at most `budget` nodes below the document's elements of these names.
void walk(const XmlDocument& doc, size_t budget) {
  std::vector<XmlNode> todo;
  for (const char* name : {"levels", "pistolLevel", "a"}) {
    for (XmlNode n : doc.elementsByName(name)) todo.push_back(n);
  }
  // Nothing marks a node as seen, so one queued twice is walked twice; the budget is what bounds
  // the work.
  while (!todo.empty() && budget-- > 0) {
    XmlNode n = todo.back();
    todo.pop_back();
    (void)n.kind();
    (void)n.name();
    (void)n.innerText();
    size_t count = n.childCount();
    // Goes one past the last child on purpose: child(count) must give a node that is not valid.
    for (size_t i = 0; i <= count; ++i) {
      XmlNode c = n.child(i);
      // A failed ASSERT leaves only this function; the calling test goes on with its next input.
      ASSERT_EQ(c.valid(), i < count);
      if (c) todo.push_back(c);
    }
  }
}

TEST(Fuzz, TheXmlReaderAnswersEveryMutatedOrRandomInput) {
  std::mt19937 rng(6101);
  std::vector<std::string> seeds = {
      "<?xml version=\"1.0\"?>\n<levels>\n  <pistolLevel>\n    <!-- 1 -->\n    <d>10</d>\n    <s>5</s>\n"
      "    <r>40</r>\n    <t>True</t>\n    <sec>30</sec>\n  </pistolLevel>\n  "
      "<rifleLevel><![CDATA[x]]></rifleLevel>\n"
      "</levels>\n",
      "<a b=\"1\" c='2'><a>x&amp;y&#65;&#x42;</a><?pi data?><a/></a>",
      "<!DOCTYPE a [<!ENTITY e \"v\">]><a>&e;</a>"};
  // The NUL is built with a count because a "\0" literal would become an empty string. "\xff" and
  // a lone "\xc3" are not valid UTF-8.
  std::vector<std::string> pieces = {
      "<", ">", "</", "/>", "<!--", "-->",  "<![CDATA[",          "]]>",  "<?",   "?>", "&", "&#x",
      ";", "=", "\"", "'",  "<a>",  "</a>", std::string(1, '\0'), "\xff", "\xc3", " "};
  const std::string alphabet = "<>/!?-[]&;#=\"' \nabxCDATA01";
  int parsed = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string input;
    if (i % 8 == 7) {
      input.resize(rng() % 256);
      // Drawn from markup characters, since evenly random bytes would seldom form anything like a
      // tag.
      for (auto& c : input) c = alphabet[rng() % alphabet.size()];
    } else {
      input = seeds[rng() % seeds.size()];
      mutate(input, rng, pieces);
    }
    XmlDocument doc;
    if (doc.parse(input)) {
      ++parsed;
      walk(doc, 10000);
    } else {
      ASSERT_FALSE(doc.error().empty()) << i;
      // A failed parse must not leave a partial document behind: no element can be found in it.
      ASSERT_TRUE(doc.elementsByName("a").empty()) << i;
    }
  }
  EXPECT_GT(parsed, 0);
}

}  // namespace
