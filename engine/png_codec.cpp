#include "engine/png_codec.h"

#include <png.h>

#include <memory>

namespace eng {

namespace {

void fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
}

// libpng's simplified interface reports every error through the image
// record (it keeps its own longjmp inside), so nothing escapes into our code.
struct PngImage {
  png_image image{};
  PngImage() { image.version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(&image); }
};

}  // namespace

std::shared_ptr<Texture> decodePng(std::span<const uint8_t> bytes, std::string* error,
                                   const PngLimits& limits) {
  if (bytes.empty()) return fail(error, "PNG: no data"), nullptr;
  if (bytes.size() > limits.maxBytes) {
    return fail(error, "PNG: " + std::to_string(bytes.size()) + " bytes, over the limit of " +
                           std::to_string(limits.maxBytes)),
           nullptr;
  }
  PngImage png;
  if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
    return fail(error, std::string("PNG: ") + png.image.message), nullptr;
  }
  const png_uint_32 w = png.image.width, h = png.image.height;
  if (w == 0 || h == 0 || w > static_cast<png_uint_32>(limits.maxWidth) ||
      h > static_cast<png_uint_32>(limits.maxHeight)) {
    return fail(error, "PNG: " + std::to_string(w) + " x " + std::to_string(h) + " is over the limit of " +
                           std::to_string(limits.maxWidth) + " x " + std::to_string(limits.maxHeight)),
           nullptr;
  }
  png.image.format = PNG_FORMAT_RGBA;
  auto tex = std::make_shared<Texture>();
  tex->width = static_cast<int>(w);
  tex->height = static_cast<int>(h);
  tex->rgba.resize(PNG_IMAGE_SIZE(png.image));
  if (!png_image_finish_read(&png.image, nullptr, tex->rgba.data(), 0, nullptr)) {
    return fail(error, std::string("PNG: ") + png.image.message), nullptr;
  }
  return tex;
}

std::vector<uint8_t> encodePng(const Texture& picture, PngEncoding how) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) {
    return {};
  }
  PngImage png;
  png.image.width = static_cast<png_uint_32>(picture.width);
  png.image.height = static_cast<png_uint_32>(picture.height);
  png.image.format = PNG_FORMAT_RGBA;
  if (how == PngEncoding::Fast) png.image.flags |= PNG_IMAGE_FLAG_FAST;
  // Room for the worst case, so that the picture is encoded once (asking
  // libpng for the size first is a whole encoding of its own). The room is
  // not cleared: only the part written is touched, then copied out.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
  std::unique_ptr<uint8_t[]> room(new uint8_t[size]);
  if (!png_image_write_to_memory(&png.image, room.get(), &size, 0, picture.rgba.data(), 0, nullptr))
    return {};
  return std::vector<uint8_t>(room.get(), room.get() + size);
}

std::shared_ptr<Sprite> makePictureSprite(std::shared_ptr<Texture> picture) {
  if (!picture) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->name = picture->name;
  s->rectSize = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
  s->pivot = {0.5f, 0.5f};
  s->pixelsPerUnit = 100.f;
  s->texture = std::move(picture);
  return s;
}

}  // namespace eng
