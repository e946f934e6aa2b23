// PNG pictures: decoding into RGBA textures (with limits, for files that
// come from outside) and encoding RGBA back into PNG bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace eng {

struct PngLimits {
  size_t maxBytes = 8u << 20;  // the encoded file
  int maxWidth = 4096;
  int maxHeight = 4096;
};

// The picture as 8-bit RGBA, top row first, or null with the reason in
// *error. Damaged, truncated and hostile files fail; they never crash.
std::shared_ptr<Texture> decodePng(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                   const PngLimits& limits = {});

// Small: the library's usual compression. Fast: light compression and no
// row filters, several times faster for a larger file (screenshots).
enum class PngEncoding { Small, Fast };

// PNG bytes of an RGBA texture; empty when it holds no (or inconsistent) pixels.
std::vector<uint8_t> encodePng(const Texture& picture, PngEncoding how = PngEncoding::Small);

// A sprite of the whole picture: pivot at the centre, 100 pixels per unit.
std::shared_ptr<Sprite> makePictureSprite(std::shared_ptr<Texture> picture);

}  // namespace eng
