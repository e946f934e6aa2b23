/*
 * Turns world positions into window positions with one scale, measured from the camera's centre.
 * Each LateUpdate places the target's copy, then a copy for each shot mark, then the aim point,
 * and hides the mark images left over. The images in marks_ are made on demand and kept for later
 * frames.
 */
#include "range/target_preview.h"

#include "engine/renderer.h"
#include "engine/ui_rect.h"
#include "range/level_manager_script.h"

namespace {

// A shot's mark is never drawn smaller than this, so that every shot shows.
constexpr float kLeastMark = 8;

}  // namespace

// Grows marks_ until it holds index i.
eng::Image* TargetPreview::markImage(size_t i) {
  while (marks_.size() <= i) {
    eng::Object* o = eng::CreateObject("PreviewMark", &gameObject());
    o->AddComponent<eng::RectTransform>();
    auto* img = o->AddComponent<eng::Image>();
    img->raycastTarget = false;
    marks_.push_back(img);
    // The aim point stays on top of the marks.
    if (eng::Image* a = aimPoint.get())
      a->gameObject().setSiblingIndex(static_cast<int>(gameObject().childCount()) - 1);
  }
  return marks_[i].get();
}

void TargetPreview::LateUpdate() {
  LevelManagerScript* r = LevelManagerScript::Instance.get();
  auto* frame = gameObject().GetComponent<eng::RectTransform>();
  eng::Camera* cam = r ? r->precisionCamera.get() : nullptr;
  eng::Object* t = r ? r->precisionTarget.get() : nullptr;
  if (!frame || !cam || !t || cam->orthographicSize <= 0) return;
  const glm::vec2 eye(cam->gameObject().position());
  // An orthographic camera sees twice its orthographicSize in height: a window 400 high and a size
  // of 2 give 100 pixels a unit, so a mark half a unit right of the camera's centre goes 50 pixels
  // right.
  const float pixelsPerUnit = frame->height() / (2 * cam->orthographicSize);
  auto place = [&](eng::Image* img, const eng::Object& o, const eng::SpriteRenderer* sr, float least = 0) {
    if (!img) return;
    auto* rt = img->gameObject().GetComponent<eng::RectTransform>();
    bool shown = sr && sr->sprite() && o.activeInHierarchy();
    img->gameObject().SetActive(shown);
    if (!shown || !rt) return;
    // The absolute scale keeps a mirrored object's size positive, and the larger of size and least
    // is taken for width and height separately.
    glm::vec2 size = glm::max(sr->sprite()->worldSize() * glm::abs(glm::vec2(o.lossyScale())) * pixelsPerUnit,
                              glm::vec2(least));
    rt->setSize(size);
    rt->setAnchoredPosition((glm::vec2(o.position()) - eye) * pixelsPerUnit);
    img->sprite = sr->sprite();
  };
  place(target.get(), *t, t->GetComponent<eng::SpriteRenderer>());
  size_t shown = 0;
  // The marks are looked for from the third child on; the first two children are passed over.
  for (size_t i = 2; i < t->childCount(); ++i) {
    eng::Object* mark = t->child(i);
    // A mark due to be destroyed can still be among the children. Skipping it before markImage is
    // called keeps the images in use packed at the front, which the hiding loop below relies on.
    if (mark->destroyMarked()) continue;
    eng::Image* img = markImage(shown++);
    place(img, *mark, mark->GetComponent<eng::SpriteRenderer>(), kLeastMark);
  }
  for (size_t i = shown; i < marks_.size(); ++i)
    if (eng::Image* img = marks_[i].get()) img->gameObject().SetActive(false);
  if (eng::Image* a = aimPoint.get()) {
    eng::Object* tip = r->gunBarrel.get();
    a->gameObject().SetActive(tip && tip->activeInHierarchy());
    if (tip)
      if (auto* rt = a->gameObject().GetComponent<eng::RectTransform>())
        rt->setAnchoredPosition((glm::vec2(tip->position()) - eye) * pixelsPerUnit);
  }
}
