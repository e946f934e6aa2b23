// The screen-space UI and the GUI pass.
#include <algorithm>
#include <cmath>

#include "draw/painter.h"
#include "draw/shapes.h"
#include "engine/gui.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

namespace draw {

namespace {

const SDL_Color kButton{70, 78, 92, 235};
const SDL_Color kGuiText{235, 235, 235, 255};
const SDL_Color kTrack{30, 30, 34, 200};
const SDL_Color kAccent{90, 170, 255, 255};

// Two opposite corners are enough to test the whole box, since its sides are parallel to the
// screen's.
bool onScreenScale(const SDL_FRect& b) { return drawable({{b.x, b.y}, {b.x + b.w, b.y + b.h}}); }

// A quarter of the shorter side, up to 12 pixels: a 40 by 20 box gets 5, a 200 by 100 box gets 12.
float cornerFor(const SDL_FRect& b) { return std::min(12.f, 0.25f * std::min(b.w, b.h)); }

HAlign hAlign(eng::TextAlign a) {
  switch (a) {
    case eng::TextAlign::UpperLeft:
    case eng::TextAlign::MiddleLeft:
    case eng::TextAlign::LowerLeft:
      return HAlign::Left;
    case eng::TextAlign::UpperRight:
    case eng::TextAlign::MiddleRight:
    case eng::TextAlign::LowerRight:
      return HAlign::Right;
    // The three centre alignments end here, as does any value not listed.
    default:
      return HAlign::Center;
  }
}

VAlign vAlign(eng::TextAlign a) {
  switch (a) {
    case eng::TextAlign::UpperLeft:
    case eng::TextAlign::UpperCenter:
    case eng::TextAlign::UpperRight:
      return VAlign::Top;
    case eng::TextAlign::LowerLeft:
    case eng::TextAlign::LowerCenter:
    case eng::TextAlign::LowerRight:
      return VAlign::Bottom;
    default:
      return VAlign::Middle;
  }
}

// A button that does not answer shows faded.
float fade(const eng::Object& o) {
  // An object without a button keeps its full alpha; a button fades when it is not interactable or
  // its component is disabled.
  auto* b = o.GetComponent<eng::Button>();
  return b && !(b->interactable && b->enabled()) ? 0.5f : 1.f;
}

eng::Color imageColour(const eng::Image& img) {
  eng::Color c = img.color;
  // Used for images drawn without their picture, where the texture's tint gives the shape its
  // colour.
  if (img.sprite && img.sprite->texture) c *= img.sprite->texture->tint;
  c.a *= fade(img.gameObject());
  return c;
}

// A rectangle of an object's own units in screen pixels (y down), turned
// and scaled with the object.
Outline onScreen(const eng::Object& o, const Outline& local, int height) {
  const glm::mat4& m = o.localToWorld();
  Outline out;
  out.reserve(local.size());
  for (glm::vec2 p : local) {
    glm::vec4 w = m * glm::vec4(p, 0.f, 1.f);
    // World y goes up and screen y goes down: at a height of 600, a point at y 100 lands at 500.
    out.emplace_back(w.x, static_cast<float>(height) - w.y);
  }
  return out;
}

}  // namespace

// An image turns with its object: its rounded rectangle, or its picture, is
// drawn as the turned shape, not as the box around it.
void Painter::paintImage(const eng::Image& img, const eng::RectTransform& rt, float corner) {
  eng::Rect r = rt.rect();
  glm::vec2 lo = r.min, hi = r.max();
  // The fill amount takes from the right side: 0.25 of a width of 200 leaves 50.
  hi.x = lo.x + r.size.x * img.fillAmount();
  SDL_Texture* tex = img.sprite ? picture(img.sprite->texture) : nullptr;
  if (!tex) {
    SDL_Color c = toSdl(imageColour(img));
    // The corner is in the object's own units, since the outline is scaled with the object only
    // afterwards. fill() and stroke() leave out an outline that is not drawable by themselves.
    Outline shape = onScreen(img.gameObject(), roundedOutline(lo, hi, corner), height_);
    fill(frame_, shape, c, &plates_);
    stroke(frame_, shape, edgeOf(c));
    return;
  }
  if (img.preserveAspect) {
    float aspect =
        static_cast<float>(img.sprite->texture->width) / static_cast<float>(img.sprite->texture->height);
    glm::vec2 size = hi - lo;
    // The largest size of the picture's proportions that fits, centred: a 2:1 picture in a 100 by
    // 100 rectangle becomes 100 by 50 and moves up by 25.
    float w = std::min(size.x, size.y * aspect), h = w / aspect;
    lo += (size - glm::vec2(w, h)) * 0.5f;
    hi = lo + glm::vec2(w, h);
  }
  Outline corners = onScreen(img.gameObject(), rectOutline(lo, hi), height_);
  // The vertices go straight to the frame, without the check that fill() makes, so it is made
  // here.
  if (!drawable(corners)) return;
  SDL_Color tint = toSdl(img.color * eng::Color(1, 1, 1, fade(img.gameObject())));
  // The picture's top row is at the rectangle's top edge.
  const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, tint, uv[i]};
  const int index[6] = {0, 1, 2, 0, 2, 3};
  frame_.geometry(tex, v, 4, index, 6, {255, 255, 255, 255});
}

void Painter::paintCanvases() {
  std::vector<eng::Canvas*> canvases;
  for (eng::Canvas* c : eng::FindObjectsOfType<eng::Canvas>()) {
    const eng::Object* up = c->gameObject().parent();
    if (!c->enabled() || (up && up->GetComponentInParent<eng::Canvas>()))
      continue;  // drawn with the outer one
    canvases.push_back(c);
  }
  // Lower sorting orders are painted first and so lie underneath; canvases of equal order go by
  // the order they woke in.
  std::stable_sort(canvases.begin(), canvases.end(), [](eng::Canvas* a, eng::Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->wakeOrder() < b->wakeOrder();
  });
  for (eng::Canvas* c : canvases) paintUi(c->gameObject(), nullptr);
  clip(nullptr);
}

void Painter::paintUi(const eng::Object& o, const SDL_Rect* within) {
  // Paints an object's own components in their order, then its children over them. An inactive
  // object hides everything below it, while one without a RectTransform paints nothing itself but
  // still has its children visited.
  if (!o.activeInHierarchy()) return;
  SDL_FRect box{0, 0, 0, 0};
  auto* rt = o.GetComponent<eng::RectTransform>();
  if (rt) {
    eng::Rect r = rt->screenRect();
    // The top edge on the screen comes from the rectangle's upper y: at a height of 600, a
    // rectangle from 100 to 150 starts at y 450.
    box = {r.min.x, static_cast<float>(height_) - r.max().y, r.size.x, r.size.y};
  }
  float scale = o.lossyScale().y;
  bool drawn = false;  // the object has a graphic of its own
  for (size_t i = 0; rt && onScreenScale(box) && i < o.componentCount(); ++i) {
    eng::Component* c = o.componentAt(i);
    if (!c->enabled()) continue;
    if (auto* img = dynamic_cast<eng::Image*>(c)) {
      drawn = true;
      // The corner is chosen in pixels but paintImage() wants the object's units: 12 pixels at a
      // scale of 2 are 6 units. The lower limit avoids dividing by zero.
      paintImage(*img, *rt, cornerFor(box) / std::max(scale, 1e-6f));
    } else if (auto* raw = dynamic_cast<eng::RawImage*>(c)) {
      drawn = true;
      if (SDL_Texture* tex = picture(raw->texture)) {
        frame_.copy(tex, box, toSdl(raw->color));
      } else {
        eng::Color col = raw->color * (raw->texture ? raw->texture->tint : eng::Color(1.f));
        fillBox(box, 0, toSdl(col));
      }
    } else if (auto* t = dynamic_cast<eng::Text*>(c)) {
      drawn = true;
      text_.draw(t->text, static_cast<float>(t->fontSize) * scale, box, hAlign(t->alignment),
                 vAlign(t->alignment), toSdl(t->color), true, o.eulerAngles().z);
    } else if (auto* toggle = dynamic_cast<eng::Toggle*>(c)) {
      // A square at the left, centred in height: in a 100 by 20 box it is 20 wide, and the mark
      // inside is 10 wide, 5 in from each side.
      float side = std::min(box.h, 0.8f * box.w);
      SDL_FRect check{box.x, box.y + (box.h - side) / 2, side, side};
      fillBox(check, 0.2f * side, kTrack);
      if (toggle->isOn()) {
        SDL_FRect mark{check.x + side * 0.25f, check.y + side * 0.25f, side * 0.5f, side * 0.5f};
        fillBox(mark, 0.1f * side, kAccent, false);
      }
    } else if (auto* slider = dynamic_cast<eng::Slider*>(c)) {
      float span = slider->maxValue() - slider->minValue();
      // An empty or reversed range puts the knob at the left end instead of dividing by zero. In a
      // range of 0 to 10, a value of 2.5 gives 0.25.
      float at = span > 0 ? std::clamp((slider->value() - slider->minValue()) / span, 0.f, 1.f) : 0.f;
      float th = std::max(4.f, box.h * 0.25f);
      SDL_FRect track{box.x, box.y + (box.h - th) / 2, box.w, th};
      fillBox(track, th / 2, kTrack, false);
      fillBox({track.x, track.y, track.w * at, th}, th / 2, kAccent, false);
      // In a box 20 high the track is 5 thick and the knob 16 wide. The knob is centred on the end
      // of the filled part, so at either end half of it reaches past the track.
      float knob = std::max(th * 2, box.h * 0.8f);
      fillBox({box.x + box.w * at - knob / 2, box.y + (box.h - knob) / 2, knob, knob}, knob / 2,
              SDL_Color{235, 235, 240, 255});
    } else if (auto* field = dynamic_cast<eng::InputField*>(c)) {
      // When there is a Text on the field or below it, that Text is painted as a component of its
      // own, and drawing the string here as well would show it twice.
      if (!o.GetComponentInChildren<eng::Text>()) {
        SDL_FRect inner{box.x + 6, box.y, box.w - 12, box.h};
        text_.draw(field->text, 0.5f * box.h, inner, HAlign::Left, VAlign::Middle, kGuiText, false);
      }
      if (field->isFocused())  // the field the keyboard types into
        stroke(frame_, roundedOutline({box.x, box.y}, {box.x + box.w, box.y + box.h}, cornerFor(box)),
               kAccent);
    }
  }
  // Decided only after the loop, when it is known that no enabled graphic stood for the button.
  if (!drawn && rt && o.GetComponent<eng::Button>()) {
    SDL_Color c = kButton;
    c.a = static_cast<uint8_t>(c.a * fade(o));
    fillBox(box, cornerFor(box), c);
  }

  // A scroll view shows its content only inside its own rectangle.
  SDL_Rect narrowed;
  const SDL_Rect* inner = within;
  if (rt && o.GetComponent<eng::ScrollRect>()) {
    SDL_Rect mine{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                  static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
    if (!within)
      narrowed = mine;
    else if (!SDL_IntersectRect(within, &mine, &narrowed))
      narrowed = {0, 0, 0, 0};
    inner = &narrowed;
  }
  for (eng::Object* child : o.children()) {
    // Set again before each child, as the one before may have left a narrower clip from a scroll
    // view inside it.
    clip(inner);
    paintUi(*child, inner);
  }
}

void Painter::paintGui() {
  auto* gui = eng::E().module<eng::GuiModule>();
  if (!gui) return;
  // Calls are painted in the order they are listed, later ones on top. Their rectangles are used
  // as they come, with y already going down.
  for (const auto& call : gui->calls()) {
    SDL_FRect b{call.rect.x, call.rect.y, call.rect.width, call.rect.height};
    if (call.kind == eng::GuiModule::Kind::Button) {
      fillBox(b, cornerFor(b), call.pressed ? kAccent : kButton);
      // The text is 0.6 of the button's height, between 8 and 18 pixels: a height of 20 gives 12,
      // one of 40 gives 18.
      text_.draw(call.text, std::clamp(b.h * 0.6f, 8.f, 18.f), b, HAlign::Center, VAlign::Middle, kGuiText,
                 false);
    } else {
      fillBox(b, 4, SDL_Color{0, 0, 0, 170}, false);
      SDL_Rect inside{static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w),
                      static_cast<int>(b.h)};
      // Text that overflows is cut at the box's edge; the clip is lifted afterwards so that it
      // does not cut the next call.
      clip(&inside);
      SDL_FRect pad{b.x + 6, b.y + 4, b.w - 12, b.h - 8};
      text_.draw(call.text, 13, pad, HAlign::Left, VAlign::Top, kGuiText);
      clip(nullptr);
    }
  }
}

}  // namespace draw
