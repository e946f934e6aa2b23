// Arrays kept in the player's store as one text each: the standard Base64
// form of a type byte and a little-endian payload.
//
//   type 1, ints:  01, then each element as 4 bytes; no count (n = (len - 1) / 4)
//   type 2, bools: 02, a 4-byte count, then the flags eight to a byte, bit 0 first
//
// A read of a missing key gives `size` copies of the default; otherwise the
// stored elements, however many there are. A stored text that is not Base64,
// has the wrong type or a broken length logs an error naming the key and
// reads as an empty array; nothing is repaired or rewritten.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base64 {
std::string encode(const std::vector<uint8_t>& bytes);
// Nothing for a text outside the standard alphabet, of a length that is not
// a multiple of 4, or with padding anywhere but at its end.
std::optional<std::vector<uint8_t>> decode(std::string_view text);
}  // namespace base64

namespace StoredArrays {
// The most flags a stored count may claim; a larger count is a broken length.
inline constexpr uint32_t kMaxBools = 1u << 16;

std::vector<uint8_t> boolBytes(const std::vector<bool>& flags);
std::vector<uint8_t> intBytes(const std::vector<int32_t>& values);

std::vector<bool> readBools(const std::string& key, bool def, size_t size);
bool writeBools(const std::string& key, const std::vector<bool>& flags);
std::vector<int32_t> readInts(const std::string& key, int32_t def, size_t size);
bool writeInts(const std::string& key, const std::vector<int32_t>& values);
}  // namespace StoredArrays
