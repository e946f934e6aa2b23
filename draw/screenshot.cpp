/*
 * Renders the engine's scenes into a picture in memory and writes such a picture to disk as a PNG.
 * capture() wraps its result's own pixel buffer in an SDL surface for Painter to draw on, and
 * savePng() encodes the pixels and puts the file in place by a rename. Both tell of failure by
 * what they return, with the reason in `error` when the caller gave one.
 */
#include "draw/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <SDL.h>

#include "draw/painter.h"
#include "engine/png_codec.h"

namespace draw {

namespace {

bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

std::optional<eng::Texture> capture(eng::Engine& e, std::string* error) {
  int w = e.screen().width, h = e.screen().height;
  eng::Texture picture;
  picture.width = w;
  picture.height = h;
  if (w > 0 && h > 0) picture.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  {
    // The renderer draws straight into the picture's own pixels.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        w > 0 && h > 0
            ? SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)
            : nullptr,
        SDL_FreeSurface);
    if (!surface) {
      fail(error, "no " + std::to_string(w) + " x " + std::to_string(h) + " picture: " + SDL_GetError());
      return std::nullopt;
    }
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!renderer) {
      fail(error, std::string("no software renderer: ") + SDL_GetError());
      return std::nullopt;
    }
    // Declared last and so destroyed first: its textures go while the renderer still exists.
    Painter painter(renderer.get());
    painter.paint(e);
    SDL_RenderPresent(renderer.get());
  }
  // In RGBA32 the alpha is the fourth byte of each pixel: 3, 7, 11 and so on.
  for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;  // a screen has no holes
  return picture;
}

bool savePng(const std::string& path, const eng::Texture& picture, std::string* error) {
  std::vector<uint8_t> bytes = eng::encodePng(picture, eng::PngEncoding::Fast);
  if (bytes.empty()) return fail(error, "the picture could not be encoded");
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return fail(error, "cannot write " + path + ": " + std::strerror(errno));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A write may take fewer bytes than asked, so the loop goes on from `done`; an interrupted
    // call is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Kept now, because close and unlink may set errno themselves.
      int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return fail(error, "cannot write " + path + ": " + std::strerror(err));
    }
    done += static_cast<size_t>(n);
  }
  // Synced before the rename, so that the final name is not given to data still on its way to the
  // disk.
  bool synced = ::fsync(fd) == 0;
  int err = errno;
  // A failed close counts only after a good sync, so the first error is the one reported.
  if (::close(fd) != 0 && synced) synced = false, err = errno;
  if (!synced) {
    ::unlink(temp.c_str());
    return fail(error, "cannot write " + path + ": " + std::strerror(err));
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    err = errno;
    ::unlink(temp.c_str());
    return fail(error, "cannot write " + path + ": " + std::strerror(err));
  }
  return true;
}

}  // namespace draw
