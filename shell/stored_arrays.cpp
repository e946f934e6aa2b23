/*
 * Turns arrays of ints and flags into Base64 text for the player's store and back. The writers
 * build a byte vector with a leading type byte, encode it and hand it to setString; they don't
 * call save themselves. The readers go the other way: key present, text decodes, length and type
 * fit, then the elements. Each failed check logs and returns an empty array, so callers have to
 * look at the length of what they get before indexing.
 */
#include "shell/stored_arrays.h"

#include <array>

#include "engine/engine.h"

namespace base64 {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet. '=' also gives -1, which is how decode rejects padding in the wrong
// place.
int valueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string encode(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  // Three bytes become four characters, and a short last group is filled with zero bits and '='.
  // The single byte 02 gives the chunk 0x020000, the values 0 and 32, and so "Ag==".
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t chunk = uint32_t(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= uint32_t(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
    out += kAlphabet[(chunk >> 18) & 63];
    out += kAlphabet[(chunk >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two '=' count as padding. In "A===" the third one falls to valueOf, which refuses it.
  size_t pad = 0;
  while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    std::array<int, 4> v{};
    for (size_t k = 0; k < 4; ++k) {
      bool padded = last && k >= 4 - pad;
      v[k] = padded ? 0 : valueOf(text[i + k]);
      if (v[k] < 0) return std::nullopt;
    }
    uint32_t chunk = uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | uint32_t(v[3]);
    // Padding shortens only the last group: one '=' leaves two bytes, two leave one.
    size_t n = last ? 3 - pad : 3;
    for (size_t k = 0; k < n; ++k) out.push_back(static_cast<uint8_t>(chunk >> (16 - 8 * k)));
  }
  return out;
}

}  // namespace base64

namespace StoredArrays {

namespace {
constexpr uint8_t kIntType = 1;
constexpr uint8_t kBoolType = 2;

// Lowest byte first: 300 is stored as 2C 01 00 00.
void putInt(std::vector<uint8_t>& out, uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// Does no bounds check, so the caller must make sure that four bytes exist from at onwards.
// Widening to uint32_t before the shift keeps a high top byte from overflowing a signed int.
uint32_t getInt(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// The stored bytes of a key that is there; nothing (and an error) for a text that is not Base64.
std::optional<std::vector<uint8_t>> storedBytes(const std::string& key) {
  auto bytes = base64::decode(eng::Prefs().getString(key));
  if (!bytes) eng::Log::error("Stored array " + key + " is not valid Base64; read as empty");
  return bytes;
}
}  // namespace

std::vector<uint8_t> boolBytes(const std::vector<bool>& flags) {
  std::vector<uint8_t> out{kBoolType};
  putInt(out, static_cast<uint32_t>(flags.size()));
  // Rounds up to whole bytes and zeroes them, so only set flags need writing. Ten flags take two
  // bytes, 7 in all with the header, and flag 9 is bit 1 of out[6].
  out.resize(5 + (flags.size() + 7) / 8, 0);
  for (size_t k = 0; k < flags.size(); ++k)
    if (flags[k]) out[5 + k / 8] |= static_cast<uint8_t>(1u << (k % 8));
  return out;
}

std::vector<uint8_t> intBytes(const std::vector<int32_t>& values) {
  std::vector<uint8_t> out{kIntType};
  for (int32_t v : values) putInt(out, static_cast<uint32_t>(v));
  return out;
}

std::vector<bool> readBools(const std::string& key, bool def, size_t size) {
  if (!eng::Prefs().hasKey(key)) return std::vector<bool>(size, def);
  auto bytes = storedBytes(key);
  if (!bytes) return {};
  // The type byte and the four count bytes must be there before getInt reads them.
  if (bytes->size() < 5) {
    eng::Log::error("Stored array " + key + " is too short for a boolean array");
    return {};
  }
  if ((*bytes)[0] != kBoolType) {
    eng::Log::error("Stored array " + key + " is not a boolean array");
    return {};
  }
  uint32_t n = getInt(*bytes, 1);
  // Checked before the vector is allocated, so a damaged count can't ask for a huge one.
  if (n > kMaxBools) {
    eng::Log::error("Stored array " + key + " claims " + std::to_string(n) + " flags");
    return {};
  }
  std::vector<bool> out(n, false);
  for (size_t k = 0; k < n; ++k) {
    size_t at = 5 + k / 8;
    if (at >= bytes->size()) break;  // flags beyond the stored bytes read false
    out[k] = ((*bytes)[at] >> (k % 8)) & 1;
  }
  return out;
}

bool writeBools(const std::string& key, const std::vector<bool>& flags) {
  eng::Prefs().setString(key, base64::encode(boolBytes(flags)));
  return true;
}

std::vector<int32_t> readInts(const std::string& key, int32_t def, size_t size) {
  if (!eng::Prefs().hasKey(key)) return std::vector<int32_t>(size, def);
  auto bytes = storedBytes(key);
  if (!bytes) return {};
  // The empty case is tested first because size() - 1 would wrap around on it. A valid length is 1
  // plus a multiple of 4: 9 bytes hold two values, and 1 byte is a valid empty array.
  if (bytes->empty() || (bytes->size() - 1) % 4 != 0) {
    eng::Log::error("Stored array " + key + " has a broken length for an integer array");
    return {};
  }
  if ((*bytes)[0] != kIntType) {
    eng::Log::error("Stored array " + key + " is not of the expected type: integer array");
    return {};
  }
  std::vector<int32_t> out;
  out.reserve((bytes->size() - 1) / 4);
  for (size_t at = 1; at + 4 <= bytes->size(); at += 4)
    out.push_back(static_cast<int32_t>(getInt(*bytes, at)));
  return out;
}

bool writeInts(const std::string& key, const std::vector<int32_t>& values) {
  eng::Prefs().setString(key, base64::encode(intBytes(values)));
  // Always true, as in writeBools, so the result says nothing about whether the store kept the
  // text.
  return true;
}

}  // namespace StoredArrays
