// The corner gizmo's face: where each axis end lands for a view and which disc a point falls on (the
// nearer of two that overlap).
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "views/CornerGizmoView.h"

namespace {

using DuduverudIzeriv::CornerGizmoView;
using Part = CornerGizmoView::Part;
using engine::Quaternion;
using engine::Vector2;

const CornerGizmoView::AxisEnd& EndOf(const std::vector<CornerGizmoView::AxisEnd>& ends, Part part) {
  for (const auto& end : ends)
    if (end.part == part) return end;
  static const CornerGizmoView::AxisEnd none;
  return none;
}

TEST(CornerGizmoViewTest, EachAxisEndLandsWhereTheViewSeesIt) {
  struct Case {
    std::string view;
    Quaternion rotation;
    Part middle;     // the end that points at the viewer: in the middle, drawn last
    Part right, up;  // the ends to the right and upwards
  };
  const Case cases[] = {
      {"along +z", Quaternion::Identity(), Part::NegativeZ, Part::PositiveX, Part::PositiveY},
      {"along -x (from +x)", Quaternion::LookRotation({-1, 0, 0}), Part::PositiveX, Part::PositiveZ, Part::PositiveY},
      {"along -z (from +z)", Quaternion::LookRotation({0, 0, -1}), Part::PositiveZ, Part::NegativeX, Part::PositiveY},
      {"straight down", Quaternion::Euler(90, 0, 0), Part::PositiveY, Part::PositiveX, Part::PositiveZ},
  };
  constexpr float kSize = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const auto ends = CornerGizmoView::AxisEnds(c.rotation, kSize);
    ASSERT_EQ(ends.size(), 6u);
    EXPECT_EQ(ends.back().part, c.middle) << "the nearest is drawn last";
    EXPECT_LT(EndOf(ends, c.middle).place.Magnitude(), 1e-3f);
    EXPECT_GT(EndOf(ends, c.right).place.x, 0.3f * kSize);
    EXPECT_GT(EndOf(ends, c.up).place.y, 0.3f * kSize);
    for (std::size_t i = 1; i < ends.size(); ++i) EXPECT_GE(ends[i - 1].depth, ends[i].depth) << "farthest first";
    // Every end stays on the round ground with its whole disc.
    for (const auto& end : ends) EXPECT_LE(end.place.Magnitude() + end.radius, kSize / 2 + 1e-3f);
  }
}

TEST(CornerGizmoViewTest, APointFallsOnTheNearerOfTwoDiscsAndOffThemOnNone) {
  const auto ends = CornerGizmoView::AxisEnds(Quaternion::Identity(), 100);
  // Looking along +z, the ends of z both lie in the middle: the near one (-z) takes the point.
  EXPECT_EQ(CornerGizmoView::PartAt(ends, {0, 0}), Part::NegativeZ);
  EXPECT_EQ(CornerGizmoView::PartAt(ends, EndOf(ends, Part::PositiveX).place), Part::PositiveX);
  EXPECT_EQ(CornerGizmoView::PartAt(ends, EndOf(ends, Part::NegativeY).place + Vector2(2, 0)), Part::NegativeY);
  EXPECT_EQ(CornerGizmoView::PartAt(ends, {20, 20}), std::nullopt) << "between the discs";
  EXPECT_EQ(CornerGizmoView::PartAt({}, {0, 0}), std::nullopt);
}

TEST(CornerGizmoViewTest, TheAxesKeepTheirColours) {
  for (Part part : {Part::PositiveX, Part::NegativeX}) EXPECT_GT(CornerGizmoView::AxisColor(part).r, 0.8f);
  for (Part part : {Part::PositiveY, Part::NegativeY}) EXPECT_GT(CornerGizmoView::AxisColor(part).g, 0.6f);
  for (Part part : {Part::PositiveZ, Part::NegativeZ}) EXPECT_GT(CornerGizmoView::AxisColor(part).b, 0.8f);
}

}  // namespace
