// Wall scheme rows (the chain model, the rows of objects' spans, the elevation of a wall) and the
// edge length line of a wall side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/Canvas.h"
#include "tests/views/MetricsFixture.h"
#include "plan/PlanManager.h"
#include "views/metrics/WallEdgeMetrics.h"
#include "views/metrics/WallSchemeMetrics.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Bounds;
using engine::Vector3;
using Line1D = WallSchemeMetrics::Line1D;

// Row building works on plain intervals; this function reduces a box to its extent along the wall.
// Passing another one would lay the same kind of rows along another axis.
const WallSchemeMetrics::SegmentFunc kAlongZ = [](const Bounds& b) { return std::make_pair(b.min().z, b.max().z); };

// A box spanning z from z0 to z1 and y from y0 to y1.
Bounds Box(float z0, float z1, float y0 = 2, float y1 = 2.5f) {
  // Bounds takes a centre and a full size, hence the halved sums and plain differences. The
  // default heights put a box in the upper half of a 2.7 high wall.
  return Bounds({0, (y0 + y1) / 2, (z0 + z1) / 2}, {0.5f, y1 - y0, z1 - z0});
}

std::vector<float> Points(const Line1D& l) { return l.Points(); }

// A chain holds its two ends and the borders of the spans placed between them, from the highest
// value down. A span goes in when its borders snap to existing points or fall in free space; a
// refused span leaves the chain as it was, which the point list after the first refusal confirms.
TEST(Line1D, SpansMergeWithin1cmAndNeverOverlap) {
  Line1D chain(-2, 2);
  EXPECT_EQ(Points(chain), (std::vector<float>{2, -2}));
  EXPECT_FALSE(chain.TryAddSegment(-2, 0));  // touches the end
  EXPECT_TRUE(chain.TryAddSegment(-1, 0));
  EXPECT_TRUE(chain.TryAddSegment(0.005f, 1));  // starts on 0 (within 0.01)
  EXPECT_EQ(Points(chain), (std::vector<float>{2, 1, 0, -1, -2}));
  EXPECT_FALSE(chain.TryAddSegment(-0.5f, 0.5f));  // inside placed spans
  EXPECT_FALSE(chain.TryAddSegment(-1.004f, 0.008f));  // both ends already there
  float merged = 0;
  // The second argument is always written: with the existing point when one lies within 0.01,
  // otherwise with the value asked about. So 1.01 becomes 1, while 1.5 comes back unchanged with a
  // false result.
  EXPECT_TRUE(chain.IsCanMergeWithPoint(1.01f, merged));
  EXPECT_FLOAT_EQ(merged, 1);
  EXPECT_FALSE(chain.IsCanMergeWithPoint(1.5f, merged));
  EXPECT_FLOAT_EQ(merged, 1.5f);
  const Line1D clone = chain.GetClone();
  EXPECT_TRUE(clone.IsAlmostEquals(chain));
  Line1D shifted(-2, 2);
  // The first span is just 0.004 away from the chain's -1 to 0, which the tolerance would accept.
  // The second starts at 0.3 instead of 0, and that alone must make the chains differ.
  shifted.TryAddSegment(-0.996f, 0.004f), shifted.TryAddSegment(0.3f, 1.004f);
  EXPECT_FALSE(shifted.IsAlmostEquals(chain));  // 0.3 against 0
  // The chain's values go to y and the argument to z, which gives a vertical line. The higher end
  // comes first, as in the point list.
  const std::vector<Vector3> points = Line1D(1, 3).SplitToPointsByY_z(-4);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], Vector3(0, 3, -4));
}

// Boxes are placed in the first row that takes them. With -1 to 0.5 placed, 0 to 1 would overlap
// and so opens a second row, where the stretch from 0 to -2 is a single gap. A box touching the
// wall's end adds no points of its own, and without boxes there are no rows at all, so the overall
// length has to be drawn separately.
TEST(WallSchemeRows, OverlapsGoToTheNextRowAndEqualRowsAreKeptOnce) {
  const Line1D wall(-2, 2);
  struct Case {
    const char* name;
    std::vector<Bounds> boxes;
    std::vector<std::vector<float>> rows;
  } cases[] = {
      {"side by side", {Box(-1, 0), Box(0, 1)}, {{2, 1, 0, -1, -2}}},
      {"overlapping", {Box(-1, 0.5f), Box(0, 1)}, {{2, 0.5f, -1, -2}, {2, 1, 0, -2}}},
      {"to the wall end", {Box(1, 2), Box(-1, 0)}, {{2, 0, -1, -2}}},
      {"same span twice", {Box(-1, 0), Box(-1, 0), Box(-1.003f, 0.002f)}, {{2, 0, -1, -2}}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<Line1D> rows = WallSchemeMetrics::CreateLines(c.boxes, wall, kAlongZ);
    ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The counts are asserted before the points are compared, because the inner loop indexes the
      // built row by the expected row's length.
      ASSERT_EQ(rows[i].PointsCount(), static_cast<int>(c.rows[i].size())) << c.name;
      for (std::size_t j = 0; j < c.rows[i].size(); ++j) EXPECT_NEAR(rows[i].Points()[j], c.rows[i][j], 1e-5f) << c.name;
    }
  }
}

// The scheme is a plain member and its lines are scene objects, so they are cleaned in the
// destructor's body, while the base fixture and the wall's scene are still there.
class WallSchemeTest : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  ~WallSchemeTest() override { scheme.CleanMetrics(); }
  // The lines whose both ends are at height y, as (first z, last z).
  std::vector<std::pair<float, float>> AtHeight(float y) const {
    // Both ends must lie at the height asked for, which leaves out the vertical line that shows
    // the wall's height. The pairs keep the drawing direction, so the larger z comes first.
    std::vector<std::pair<float, float>> out;
    for (ArrowMeter* m : scheme.AllMetrics())
      if (std::fabs(m->FirstPoint().y - y) < 1e-4f && std::fabs(m->LastPoint().y - y) < 1e-4f)
        out.emplace_back(m->FirstPoint().z, m->LastPoint().z);
    return out;
  }
  WallSchemeMetrics scheme;
  engine::SceneObject* wall = engine::SceneObject::Create("WallObject");
};

TEST_F(WallSchemeTest, AnEmptyWallShowsTheOverallLengthAboveAndTheHeightAtTheBackEnd) {
  // The wall is 2.7 high and 4 long, centred on z = 0. Lines keep 0.2 clear of it: the length lies
  // at 2.7 + 0.2 = 2.9, and the height stands at -2 - 0.2 = -2.2. Labels use a decimal comma, so
  // 2.7 is written as 2,7.
  scheme.RecalculateMetrics_ForFrame(&wall->GetTransform(), 2.7f, 4, {});
  const std::vector<ArrowMeter*> lines = scheme.AllMetrics();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(AtHeight(2.9f), (std::vector<std::pair<float, float>>{{2, -2}}));
  EXPECT_EQ(lines[0]->MText()->GetText(), "4");
  EXPECT_NEAR(lines[1]->FirstPoint().z, -2.2f, 1e-5f);
  EXPECT_EQ(lines[1]->MText()->GetText(), "2,7");
  EXPECT_EQ(lines[0]->ArrowLine()->GetStartColor(), engine::Color(1, 0, 0, 1));
  EXPECT_FALSE(lines[0]->IsCapLine());
  EXPECT_FLOAT_EQ(lines[0]->LineOffset(), 0);
}

TEST_F(WallSchemeTest, TwoWallCabinetsGiveOneRowAndTheOverallLength02FurtherOut) {
  // The second box starts at 0.004, which snaps to the first one's end at 0. No sliver gap
  // appears, and the row has four pieces: 2 to 1, 1 to 0, 0 to -1 and -1 to -2. The row takes the
  // place at 2.9, so the overall length moves out to 2.9 + 0.2 = 3.1.
  scheme.RecalculateMetrics_ForFrame(&wall->GetTransform(), 2.7f, 4, {Box(-1, 0), Box(0.004f, 1)});
  const auto row = AtHeight(2.9f);
  ASSERT_EQ(row.size(), 4u);  // gap, cabinet, cabinet, gap
  EXPECT_EQ(row[1], std::make_pair(1.0f, 0.0f));
  EXPECT_EQ(AtHeight(3.1f), (std::vector<std::pair<float, float>>{{2, -2}}));
  EXPECT_TRUE(AtHeight(-0.2f).empty());  // nothing in the lower half
  // A rebuild replaces the lines; hiding and cleaning act on all of them.
  scheme.RecalculateMetrics_ForFrame(&wall->GetTransform(), 2.7f, 4, {});
  EXPECT_EQ(scheme.AllMetrics().size(), 2u);
  scheme.SetActiveMetrics(false);
  EXPECT_FALSE(scheme.AllMetrics()[0]->GetSceneObject().ActiveSelf());
  scheme.CleanMetrics();
  EXPECT_TRUE(scheme.AllMetrics().empty());
  // The lines are children of the wall's transform and have to be gone without a world step. Lines
  // left here would pile up under the wall with each rebuild.
  EXPECT_EQ(wall->GetTransform().GetChildCount(), 0u);
}

TEST_F(WallSchemeTest, TheLinesFollowTheWallFrame) {
  wall->GetTransform().SetPosition({10, 0, 0});
  wall->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  scheme.RecalculateMetrics_ForFrame(&wall->GetTransform(), 2, 4, {});
  ArrowMeter* length = scheme.AllMetrics()[0];
  // A turn of 90 degrees about y takes the wall's own +z to the world's +x. The first end, at
  // local z = 2, therefore lands at x = 10 + 2 = 12, and its height is 2 + 0.2.
  EXPECT_NEAR(length->FirstPoint().x, 12, 1e-4f);
  EXPECT_NEAR(length->FirstPoint().y, 2.2f, 1e-4f);
}

TEST_F(WallSchemeTest, AMissingWallIsAnError) {
  try {
    // Reaching FAIL means that nothing was thrown. The text is compared whole, so rewording the
    // message breaks this test.
    scheme.RecalculateMetrics_ForAllWall(nullptr, {});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "wall is null");
  }
}

}  // namespace

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;

class WallEdgeTest : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  // The view mode is static, so it is set before a test and put back afterwards; a test that
  // leaves it at 3D would otherwise make later edges start hidden.
  WallEdgeTest() { PlanManager::currentViewMode = PlanViewMode::_2D; }
  ~WallEdgeTest() override { PlanManager::currentViewMode = PlanViewMode::_2D; }
  bool Shown(const WallEdgeMetrics& edge) const { return edge.Meter()->GetSceneObject().ActiveSelf(); }
};

TEST_F(WallEdgeTest, EdgeLengthsShowIn2dAndIn3dOnlyWhenPermanent) {
  WallEdgeMetrics edge(&root->GetTransform(), WallEdgeMetrics::DefaultColor);
  EXPECT_TRUE(Shown(edge));
  EXPECT_FLOAT_EQ(edge.Meter()->LineWidth(), 3);
  // The line is pushed 0.1 out from the edge along the given normal, here z, so that it does not
  // lie on the edge itself. The label shows the distance between the two points.
  edge.RecalculateMetrics({0, 2.7f, 0}, {3.5f, 2.7f, 0}, {0, 0, 1});
  EXPECT_EQ(edge.Meter()->MText()->GetText(), "3,5");
  EXPECT_NEAR(edge.Meter()->GetTransform().GetPosition().z, 0.1f, 1e-5f);
  manager->UpdateMode(MetricsManger::ViewMode::_3D);
  EXPECT_FALSE(Shown(edge));
  edge.SetActiveTemp(true);  // switched off: stays hidden
  EXPECT_FALSE(Shown(edge));
  edge.SetPersistentActive(true);
  EXPECT_TRUE(Shown(edge));
  // Temporary hiding leaves the edge's own switch on, which is how the matching call with true
  // knows to bring the line back. An edge that was switched off stays hidden through the same
  // call, as checked above.
  edge.SetActiveTemp(false);
  EXPECT_FALSE(Shown(edge));
  EXPECT_TRUE(edge.IsActive());
  edge.SetActiveTemp(true);
  EXPECT_TRUE(Shown(edge));
  edge.OnDestroy();
  // The line is hidden first, since a change to 2D would show it again if the manager still
  // reached this edge. Staying hidden proves the release.
  edge.SetPersistentActive(false);
  manager->UpdateMode(MetricsManger::ViewMode::_2D);  // released: the mode no longer reaches it
  EXPECT_FALSE(Shown(edge));
}

TEST_F(WallEdgeTest, ANewEdgeIn3dStartsHidden) {
  // The mode must be set before the edge is built: a new edge takes its first state from this
  // static, and no mode change is sent afterwards.
  PlanManager::currentViewMode = PlanViewMode::_3D;
  WallEdgeMetrics edge(&root->GetTransform(), WallEdgeMetrics::DefaultColor);
  EXPECT_FALSE(Shown(edge));
  EXPECT_FALSE(edge.IsActive());
}

TEST_F(WallEdgeTest, TheLengthIsWrittenInTheRoomIn3dOnly) {
  WallEdgeMetrics edge(&root->GetTransform(), WallEdgeMetrics::DefaultColor);
  const auto labelCanvas = [&]() { return edge.Meter()->MText()->GetSceneObject().GetComponent<engine::ui::Canvas>(); };
  ASSERT_NE(labelCanvas(), nullptr) << "the label has a canvas of its own";
  EXPECT_TRUE(labelCanvas()->IsWorldSpace());
  EXPECT_FALSE(labelCanvas()->IsEnabled()) << "the plan view writes the walls' lengths itself";
  // The canvas has its own switch, separate from the line's. An edge that is not permanent is
  // hidden in 3D, yet its label's canvas is enabled there, ready for when the line is shown.
  manager->UpdateMode(MetricsManger::ViewMode::_3D);
  EXPECT_TRUE(labelCanvas()->IsEnabled()) << "in 3D the figure stands beside its line";
  manager->UpdateMode(MetricsManger::ViewMode::_2D);
  EXPECT_FALSE(labelCanvas()->IsEnabled());
}

}  // namespace

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;

class WallSideRowsTest : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  ~WallSideRowsTest() override { scheme.CleanMetrics(); }
  WallSchemeMetrics scheme;
  engine::SceneObject* wall = engine::SceneObject::Create("WallObject");
  // The cabinet stands on the floor, 0.8 high, and spans z from -0.5 to 0.5. On a wall of length 4
  // that gives gaps of 1.5 on both sides of it.
  const std::vector<engine::Bounds> cabinet{engine::Bounds({0, 0.4f, 0}, {0.6f, 0.8f, 1})};
};

TEST_F(WallSideRowsTest, PlanRowsLieBesideTheWallOnTheSidesFace) {
  struct Case {
    float sign, x;
  } cases[] = {{1, -0.2f}, {-1, 0.2f}};
  for (const Case& c : cases) {
    // In the plan the rows keep the wall's height and spread sideways: the objects' row lies 0.2
    // from the wall's middle and the overall length at twice that. The x of the rows has the
    // opposite sign to the side's.
    scheme.RecalculateMetrics_ForSide(&wall->GetTransform(), 2.7f, 0.2f, 4, c.sign, cabinet, false);
    const std::vector<ArrowMeter*> lines = scheme.AllMetrics();
    ASSERT_EQ(lines.size(), 4u) << c.sign;  // gap, cabinet, gap; the side's length
    EXPECT_NEAR(lines[0]->FirstPoint().x, c.x, 1e-5f) << c.sign;
    EXPECT_NEAR(lines[0]->FirstPoint().y, 2.7f, 1e-5f);
    EXPECT_NEAR(lines[3]->FirstPoint().x, 2 * c.x, 1e-5f) << c.sign;
    EXPECT_EQ(lines[3]->MText()->GetText(), "4");
  }
}

TEST_F(WallSideRowsTest, In3dRowsStandOnTopOfTheSidesFace) {
  // In 3D the rows keep one x, half the 0.2 thickness from the middle, and stack upwards instead:
  // 2.7 + 0.2 = 2.9 for the objects and 3.1 for the overall length.
  scheme.RecalculateMetrics_ForSide(&wall->GetTransform(), 2.7f, 0.2f, 4, -1, cabinet, true);
  const std::vector<ArrowMeter*> lines = scheme.AllMetrics();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NEAR(lines[0]->FirstPoint().x, -0.1f, 1e-5f);
  EXPECT_NEAR(lines[0]->FirstPoint().y, 2.9f, 1e-5f);
  EXPECT_NEAR(lines[3]->FirstPoint().y, 3.1f, 1e-5f);
  // A missing side or object set keeps the lines.
  scheme.RecalculateMetrics_ForUp3D(nullptr, nullptr);
  EXPECT_EQ(scheme.AllMetrics().size(), 4u);
}

}  // namespace
