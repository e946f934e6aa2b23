/*
 * Keeps an image's fill within 0 to 1 and sizes its rectangle from the sprite.
 */
#include "engine/ui_graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_rect.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

// NaN becomes 0 first, because std::clamp would hand it back.
void Image::setFillAmount(float f) { fill_ = std::isnan(f) ? 0.f : std::clamp(f, 0.f, 1.f); }

void Image::setNativeSize() {
  if (!sprite) return;
  if (auto* rt = rectTransform()) rt->setSize(sprite->rectSize);
}

}  // namespace eng
