/*
 * Clamps the content's vertical anchored position between 0 and its overhang, leaving x alone.
 */
#include "range/scroll_limits.h"

#include <algorithm>

#include "engine/ui_rect.h"

void ScrollLimits::LateUpdate() {
  auto* view = gameObject().GetComponent<eng::ScrollRect>();
  auto* frame = gameObject().GetComponent<eng::RectTransform>();
  eng::RectTransform* content = view ? view->content.get() : nullptr;
  if (!content || !frame) return;
  // Content of 900 in a view of 600 may move 300; shorter content gets 0.
  const float reach = std::max(0.f, content->height() - frame->height());
  glm::vec2 at = content->anchoredPosition();
  const float y = std::clamp(at.y, 0.f, reach);
  if (y != at.y) content->setAnchoredPosition({at.x, y});
}
