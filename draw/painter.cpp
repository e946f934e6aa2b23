/*
 * Paints the engine's scenes through a Frame and keeps SDL textures for the pictures shown.
 * paint() resets the frame's clip and blend mode, drops textures whose source is gone, has
 * paintAll() record the layers from back to front and then runs the frame. Textures given up while
 * painting go to the frame instead of being destroyed at once, since recorded commands may still
 * use them.
 */
#include "draw/painter.h"

#include <algorithm>

#include "draw/shapes.h"
#include "draw/view.h"

namespace draw {

bool hasPixels(const eng::Texture* t) {
  return t && t->width > 0 && t->height > 0 &&
         t->rgba.size() == static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4;
}

Painter::Painter(SDL_Renderer* r) : r_(r), frame_(r), text_(frame_), plates_(frame_) {}

Painter::~Painter() {
  for (auto& [key, p] : pictures_) SDL_DestroyTexture(p.texture);
}

bool Painter::paint(eng::Engine& e, bool always) {
  SDL_GetRendererOutputSize(r_, &width_, &height_);
  frame_.clip(nullptr);
  frame_.blend(SDL_BLENDMODE_BLEND);
  forgetUnusedPictures();
  paintAll(e);
  return frame_.run(always);
}

void Painter::paintAll(eng::Engine& e) {
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  std::optional<View> view = View::ofMainCamera(w, h);
  clearTo(view ? toSdl(view->background) : SDL_Color{40, 42, 48, 255});
  // Without an active scene the picture is the background alone.
  if (!e.activeScene()) return;
  if (view) paintWorld(*view);
  for (const View& over : View::overMainCamera(w, h)) {
    clearTo(toSdl(over.background));
    paintWorld(over);
  }
  paintCanvases();
  paintGui();
}

SDL_Texture* Painter::picture(const std::shared_ptr<eng::Texture>& t) {
  if (t && !hasPixels(t.get()) && t->drawing) paintDrawing(*t);
  if (!hasPixels(t.get())) return nullptr;
  auto it = pictures_.find(t.get());
  if (it != pictures_.end()) {
    Picture& p = it->second;
    // The key is a bare address, which a later texture may take over; the weak pointer tells the
    // two apart. Another buffer address or size means the pixels were replaced, so the SDL texture
    // is made anew.
    if (p.source.lock() == t && p.pixels == t->rgba.data() && p.bytes == t->rgba.size()) return p.texture;
    frame_.release(p.texture);
    pictures_.erase(it);
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t->rgba.data()), t->width,
                                                      t->height, 32, t->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, s);
  // The surface only borrowed the pixels, and the SDL texture has its own copy by now.
  SDL_FreeSurface(s);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  pictures_[t.get()] = {t, t->rgba.data(), t->rgba.size(), tex};
  return tex;
}

void Painter::forgetUnusedPictures() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (it->second.source.expired()) {
      frame_.release(it->second.texture);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

void Painter::clip(const SDL_Rect* r) { frame_.clip(r); }

void Painter::fillBox(const SDL_FRect& box, float radius, SDL_Color c, bool edge) {
  fillRounded(frame_, box, radius, c, edge, &plates_);
}

void Painter::clearTo(SDL_Color c) {
  frame_.color({c.r, c.g, c.b, 255});
  frame_.clear();
}

}  // namespace draw
