// Wall culling by the camera and the fixed cut of a floor: which walls are lowered, to what, and
// that the direction index finds exactly what the pass over every pair finds.

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/UtilsGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {
namespace {

using engine::Vector3;

// The cull value the wall object shows: the kept fraction of the height, 1 when uncut.
float CullOf(const WallPtr& wall) {
  const engine::Material* m = wall->wallMono->PositivePart()->MR()->GetSharedMaterial();
  if (m->GetVector("_SectionPlane").y == 0.0f) return 1.0f;
  return m->GetFloat("_ClipOffset") / wall->Height();
}

// The plain pass over every pair, in wall order.
std::vector<Wall*> EveryPair(const std::vector<WallPtr>& walls, const Vector2& c) {
  std::vector<char> culled(walls.size(), 0);
  std::vector<Wall*> out;
  for (std::size_t w = 0; w < walls.size(); ++w) {
    if (culled[w]) continue;
    const Vector2 a = walls[w]->N1()->Position(), b = walls[w]->N2()->Position();
    for (std::size_t v = 0; v < walls.size(); ++v) {
      if (v == w || culled[v]) continue;
      const Vector2 p = walls[v]->N1()->Position(), q = walls[v]->N2()->Position();
      if (UtilsGeometry::LineSegmentsIntersectionNotOn(p, q, a, c) ||
          UtilsGeometry::LineSegmentsIntersectionNotOn(p, q, b, c) || UtilsGeometry::IsPointInsideTriangle(p, a, b, c) ||
          UtilsGeometry::IsPointInsideTriangle(q, a, b, c)) {
        culled[v] = 1;
        out.push_back(walls[v].get());
      }
    }
  }
  return out;
}

std::vector<Wall*> Culled(const PlanArea::PlanFloor& f) {
  std::vector<Wall*> out;
  for (const auto& w : f.wallsToCull) out.push_back(w.get());
  return out;
}

using WallCulling = PlanFixture;

TEST_F(WallCulling, OfTwoParallelWallsTheOneNearerTheCameraIsLowered) {
  auto far = floor->CreateNewWall(Vector2(0, 4), Vector2(4, 4));
  auto near = floor->CreateNewWall(Vector2(0, 2), Vector2(4, 2));
  Step();
  floor->UpdateWallsCullByCamera(Vector3(2, 5, -3), 0.3f);
  EXPECT_EQ(Culled(*floor), std::vector<Wall*>{near.get()});
  EXPECT_NEAR(CullOf(near), 0.3f, 1e-5f);
  EXPECT_FLOAT_EQ(CullOf(far), 1.0f);
  // The camera moves between them: both go back up.
  floor->UpdateWallsCullByCamera(Vector3(2, 5, 3), 0.3f);
  EXPECT_TRUE(floor->wallsToCull.Empty());
  EXPECT_FLOAT_EQ(CullOf(near), 1.0f);
}

TEST_F(WallCulling, AWallMeetingTheSightLineOnlyAtASharedNodeStays) {
  // The sight line to the corner ends on the node both walls share.
  auto walls = Chain({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4)});
  Step();
  floor->UpdateWallsCullByCamera(Vector3(6, 5, -2), 0.3f);
  EXPECT_TRUE(floor->wallsToCull.Empty());
}

TEST_F(WallCulling, TheFixedCutBoundsEveryWall) {
  auto far = floor->CreateNewWall(Vector2(0, 4), Vector2(4, 4));
  auto near = floor->CreateNewWall(Vector2(0, 2), Vector2(4, 2));
  Step();
  floor->SetConstantCullValue(0.5f);
  EXPECT_NEAR(CullOf(far), 0.5f, 1e-5f);
  floor->UpdateWallsCullByCamera(Vector3(2, 5, -3), 0.3f);
  EXPECT_NEAR(CullOf(near), 0.3f, 1e-5f);
  EXPECT_NEAR(CullOf(far), 0.5f, 1e-5f);
  floor->UpdateWallsCullByCamera(Vector3(2, 5, -3), 0.8f);
  EXPECT_NEAR(CullOf(near), 0.5f, 1e-5f);  // the cut wins over a higher cull height
  floor->SetConstantCullValue(7.0f);
  EXPECT_FLOAT_EQ(floor->ConstantCullValue(), 1.0f);
  floor->UpdateWallsCullByCamera(Vector3(2, 5, -3), 0.3f);
  EXPECT_FLOAT_EQ(CullOf(far), 1.0f);
  area->AddNewFloor(2.7f)->SetConstantCullValue(0.2f);
  area->ResetWallsCull();
  EXPECT_FLOAT_EQ(area->GetFloorAt(1)->ConstantCullValue(), 1.0f);
}

TEST_F(WallCulling, TheDirectionIndexFindsWhatEveryPairFinds) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coord(-10.0f, 10.0f);
  for (int i = 0; i < 70; ++i) floor->CreateNewWall(Vector2(coord(random), coord(random)), Vector2(coord(random), coord(random)));
  auto chain = Chain({Vector2(-3, -3), Vector2(3, -3), Vector2(3, 3), Vector2(-3, 3)});
  Step();
  const auto walls = floor->Walls();
  std::vector<Vector2> cameras{Vector2(0, 0), Vector2(-3, -3), Vector2(0, -3), Vector2(3, 0.0001f), Vector2(40, -25),
                               Vector2(0, 60)};
  for (int i = 0; i < 40; ++i) cameras.emplace_back(coord(random) * 1.5f, coord(random) * 1.5f);
  std::size_t total = 0;
  for (const Vector2& c : cameras) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    floor->UpdateWallsCullByCamera(Vector3(c.x, 3, c.y), 0.3f);
    EXPECT_EQ(Culled(*floor), EveryPair(walls, c));
    total += floor->wallsToCull.Size();
  }
  EXPECT_GT(total, cameras.size() * 5);  // the cases do cull
}

}  // namespace
}  // namespace plan_testing
