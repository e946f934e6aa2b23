// Filled outlines on an SDL renderer: the placeholder shapes the scene's
// parts are drawn as. Outlines are lists of points in any plane, filled by
// how much of each pixel they cover, so that a turned shape keeps straight
// edges on every renderer (the software one places shapes only to whole
// pixels). Strokes need outlines that are convex or star-shaped.
#pragma once

#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "draw/frame.h"
#include "draw/plates.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace draw {

using Outline = std::vector<glm::vec2>;

Outline rectOutline(glm::vec2 lo, glm::vec2 hi);
// Corners rounded by a radius (kept to half the shorter side).
Outline roundedOutline(glm::vec2 lo, glm::vec2 hi, float radius);
// Ends rounded by half the shorter side: a round or a case lying in the box.
Outline capsuleOutline(glm::vec2 lo, glm::vec2 hi);
Outline ellipseOutline(glm::vec2 lo, glm::vec2 hi);
// A burst of spikes filling the box: a muzzle flash.
Outline starOutline(glm::vec2 lo, glm::vec2 hi);
// The shape a part of this kind is drawn as (metal, magazine: a box; grip:
// rounded; round, case: a capsule; flash: a burst; smoke: an ellipse).
Outline partOutline(eng::PartKind kind, glm::vec2 lo, glm::vec2 hi);
// The convex hull of a cloud of points, counter-clockwise.
Outline convexHull(std::vector<glm::vec2> points);

// Floats as the scene keeps them, limited to 0..1 for the screen.
SDL_Color toSdl(const eng::Color& c);
// The same colour a little darker: the edge of a shape.
SDL_Color edgeOf(SDL_Color c);

// Whether every point is a finite number of pixels not too far off the screen.
bool drawable(const Outline& pixels);

// Outlines in the frame's pixels (y down); one that is not drawable is
// left out. A stroke is a pixel wide, inside the outline. Whole pixels of
// large translucent fills go through the plates when they are given.
void fill(Frame& f, const Outline& pixels, SDL_Color c, Plates* plates = nullptr);
void stroke(Frame& f, const Outline& pixels, SDL_Color c);
// A filled box with its edge.
void fillRounded(Frame& f, const SDL_FRect& box, float radius, SDL_Color c, bool edge = true,
                 Plates* plates = nullptr);

}  // namespace draw
