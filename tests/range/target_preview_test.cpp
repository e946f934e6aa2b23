/*
 * Fires at the real target and compares the preview window with it: the target's size, a mark for
 * each shot and the sight. World lengths are turned into window pixels through the precision
 * camera, so the checks hold for any camera size. The second test looks at what remains once the
 * round is over.
 */
#include "range/target_preview.h"

#include <gtest/gtest.h>

#include "range_kit.h"

using namespace eng;

namespace {

struct Preview : kit::Range {
  TargetPreview& preview() { return range().targetPreview->RequireComponent<TargetPreview>(); }
  glm::vec2 at(const Object& o) { return o.RequireComponent<RectTransform>().anchoredPosition(); }
};

TEST_F(Preview, ShowsTheTargetAsItsCameraFramesItWithEveryShotAndTheSight) {
  play(4, 0);
  fireAt(centre());
  fireAt(off(0.5f));
  d.frame();
  Object& window = *range().targetPreview;
  // An orthographic camera shows twice its orthographicSize from bottom to top, and the window's
  // height stands for that same stretch.
  const float pixelsPerUnit =
      window.RequireComponent<RectTransform>().height() / (2 * range().precisionCamera->orthographicSize);
  Object& target = preview().target->gameObject();
  EXPECT_NEAR(target.RequireComponent<RectTransform>().size().x,
              range().precisionTarget->localScale().x * pixelsPerUnit, 0.5f);
  std::vector<Object*> marks;
  for (Object* c : window.children())
    if (c->name() == "PreviewMark" && c->activeSelf()) marks.push_back(c);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(at(*marks[0]).x, at(target).x, 0.5f) << "the first shot in the middle";
  EXPECT_NEAR(at(*marks[1]).x - at(target).x, 0.5f * targetBounds().extents.x * pixelsPerUnit, 0.5f);
  EXPECT_TRUE(preview().aimPoint->gameObject().activeSelf());
  // Later children are drawn over earlier ones, so the sight has to stay last even after marks are
  // added.
  EXPECT_EQ(window.children().back(), &preview().aimPoint->gameObject()) << "the sight on top of the marks";
}

TEST_F(Preview, KeepsShowingTheRoundsShotsWhenTheTargetIsRaisedAway) {
  play(4, 0);
  // Five shots are all this level gives, so the last one ends the round.
  for (int i = 0; i < 5; ++i) fireAt(centre());
  d.seconds(2);
  // Makes sure the target has really left; otherwise the marks counted below would prove nothing
  // about keeping them.
  ASSERT_EQ(range().precisionTarget->position().y, 150.f);
  d.frame();
  int marks = 0;
  for (Object* c : range().targetPreview->children()) marks += c->name() == "PreviewMark" && c->activeSelf();
  EXPECT_EQ(marks, 5);
  EXPECT_FALSE(preview().aimPoint->gameObject().activeSelf()) << "the gun is down";
}

}  // namespace
