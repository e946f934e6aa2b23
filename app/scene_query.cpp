/*
 * Finds scene objects by name or by a slash path, and tells whether what they carry is drawn. A
 * path is cut into parts and matched from an object up through its parents, so the search never
 * walks down the tree. nothingNamed runs lookUp again on the last part alone to explain a path
 * that failed.
 */
#include "app/scene_query.h"

#include <vector>

#include "engine/renderer.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

namespace app {

namespace {

// A text without a slash, even an empty one, gives one part, so the list is never empty and back()
// may be used on it. The parts are views into path.
std::vector<std::string_view> parts(std::string_view path) {
  std::vector<std::string_view> out;
  for (size_t from = 0;;) {
    size_t to = path.find('/', from);
    out.push_back(path.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
    if (to == std::string_view::npos) return out;
    from = to + 1;
  }
}

bool named(const eng::Object& o, const std::vector<std::string_view>& path) {
  const eng::Object* at = &o;
  for (size_t i = path.size(); i-- > 0; at = at->parent())
    if (!at || at->name() != path[i]) return false;
  return true;
}

}  // namespace

eng::Object* lookUp(const eng::Engine& e, std::string_view nameOrPath) {
  std::vector<std::string_view> path = parts(nameOrPath);
  eng::Object* inactive = nullptr;
  eng::Object* active = nullptr;
  e.forEachObject([&](eng::Object& o) {
    // The walk cannot be stopped from here, so testing active first keeps the first match.
    if (active || o.destroyMarked() || !named(o, path)) return;
    if (o.activeInHierarchy())
      active = &o;
    else if (!inactive)
      inactive = &o;
  });
  return active ? active : inactive;
}

std::string nothingNamed(const eng::Engine& e, std::string_view nameOrPath) {
  std::vector<std::string_view> path = parts(nameOrPath);
  if (path.size() == 1) return "no object named '" + std::string(nameOrPath) + "'";
  std::string said = "no object at the path '" + std::string(nameOrPath) + "'";
  if (eng::Object* last = lookUp(e, path.back())) {
    said += " (there is a '" + std::string(path.back()) + "'";
    said += last->parent() ? " under '" + last->parent()->name() + "')" : " at the top)";
  }
  return said;
}

std::optional<bool> drawn(const eng::Object& o) {
  std::optional<bool> seen;
  // value_or(false) turns 'carries none' into a real answer at the first renderer; one visible
  // renderer is then enough.
  for (auto* r : o.GetComponents<eng::Renderer>()) seen = seen.value_or(false) || r->visible();
  for (auto* g : o.GetComponents<eng::Graphic>()) {
    auto* canvas = o.GetComponentInParent<eng::Canvas>();
    seen = seen.value_or(false) || (g->isActiveAndEnabled() && canvas && canvas->enabled());
  }
  return seen;
}

}  // namespace app
