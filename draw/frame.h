// One picture's drawing on a renderer, kept as it is made and run on the
// renderer at its end. Before it runs, what a later opaque box paints over
// whole (the menu under a panel) is left out; a picture that then comes to
// the same commands as the one run last, on the same textures at the same
// size, is that picture already, and is not drawn again: a screen that
// stands still costs only the making of its commands.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace draw {

class Frame {
 public:
  explicit Frame(SDL_Renderer* r);
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // For making textures and asking the output size; drawing goes through
  // the frame.
  SDL_Renderer* renderer() const { return r_; }

  // The state the drawing below is done in, as on the renderer.
  void color(SDL_Color c) { color_ = c; }
  void blend(SDL_BlendMode mode) { mode_ = mode; }
  SDL_BlendMode blendMode() const { return mode_; }
  void clip(const SDL_Rect* r);

  // The whole picture in the colour, whatever the clip.
  void clear();
  void fillRects(const SDL_FRect* rects, int count);
  // A texture drawn with its colour and alpha set to `mod`; turned, by
  // `angle` degrees clockwise about its centre, as SDL turns.
  void copy(SDL_Texture* t, const SDL_FRect& to, SDL_Color mod);
  void copyTurned(SDL_Texture* t, const SDL_FRect& to, double angle, SDL_Color mod);
  void geometry(SDL_Texture* t, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                SDL_Color mod);
  // A texture no longer wanted: destroyed once the commands that may use it
  // have run.
  void release(SDL_Texture* t);

  // Runs the commands made since the last run and starts the next picture;
  // false when they were the picture already on the renderer and were not
  // run. `always` runs them whatever was run before (the renderer's picture
  // was lost).
  bool run(bool always = false);

 private:
  enum class Op : uint8_t { Clear, FillRects, Copy, CopyTurned, Geometry };
  // Commands are compared byte for byte: each is zeroed before it is set.
  struct Command {
    Op op;
    bool clipped;
    SDL_BlendMode mode;
    SDL_Color color;  // the draw colour
    SDL_Color mod;    // a texture's colour and alpha
    SDL_Rect clip;
    SDL_FRect to;
    double angle;
    SDL_Texture* texture;
    uint32_t from, count, indexFrom, indexCount;  // into the rectangles, or the vertices and indices
  };
  Command& add(Op op);
  // The pixels a command may touch, as x0, y0, x1, y1 (x1, y1 past the end).
  SDL_Rect reach(const Command& c) const;
  void hideCovered(int width, int height);
  void execute() const;
  bool sameAsLast() const;

  SDL_Renderer* r_;
  SDL_Color color_{0, 0, 0, 255};
  SDL_BlendMode mode_ = SDL_BLENDMODE_NONE;
  SDL_Rect clip_{0, 0, 0, 0};
  bool clipped_ = false;
  std::vector<Command> commands_, lastCommands_;
  std::vector<SDL_FRect> rects_, lastRects_;
  std::vector<SDL_Vertex> vertices_, lastVertices_;
  std::vector<int> indices_, lastIndices_;
  int lastWidth_ = -1, lastHeight_ = -1;
  bool ran_ = false;
  std::vector<SDL_Texture*> released_;
  bool texturesGone_ = false;  // since the last run: a new texture may have an old one's address
};

}  // namespace draw
