// Walls with their metrics: each side's edge line through the factory, its face switches, the
// chains of a side and of a room, one face per wall in 3D, and hiding that empties the chains.
#include <gtest/gtest.h>

#include "plan/PlanRoomMono.h"
#include "plan/PlanRoom.h"
#include "tests/views/MeasuredPlanFixture.h"
#include "views/metrics/WallSchemeMetrics.h"

namespace measured_plan {
namespace {

class WallMetrics : public MeasuredPlan {
 protected:
  void SetUp() override {
    ring = Ring({Vector2(-2, 2), Vector2(2, 2), Vector2(2, -2), Vector2(-2, -2)});
    Step();
    wall = ring.front()->wallMono.Get();
  }
  std::vector<WallPtr> ring;
  PlanWallMono* wall = nullptr;
};

TEST_F(WallMetrics, EverySideOwnsAnEdgeLineOfItsLengthAndEveryWallItsChains) {
  WallPartMono* side = wall->PositivePart();
  WallEdgeMetrics* edge = Edge(side);
  ASSERT_NE(edge, nullptr);
  ASSERT_NE(wall->SchemeMetrics(), nullptr);
  ArrowMeter* line = edge->Meter();
  EXPECT_NEAR(line->Direction().Magnitude(), side->Length(), 1e-3f);
  EXPECT_TRUE(line->GetSceneObject().ActiveSelf());  // 2D view
  EXPECT_EQ(line->GetTransform().GetParent(), &wall->GetTransform());

  // The face switch of the side: inner for the positive side.
  side->InnerMetricksEnabled = false;
  side->UpdateMetrics();
  EXPECT_FALSE(line->GetSceneObject().ActiveSelf());
  side->OuterMetricksEnabled = false;  // the other face's switch changes nothing here
  side->InnerMetricksEnabled = true;
  side->UpdateMetrics();
  EXPECT_FALSE(edge->IsActive());  // switched off by the hide; placing keeps it off
  controller->SetActiveWallsMetrics(true);
  EXPECT_TRUE(edge->IsActive());
  EXPECT_TRUE(line->GetSceneObject().ActiveSelf());

  // Temporary hiding brings back only switched-on lines.
  controller->SetActiveWallsMetricsTemp(false);
  EXPECT_FALSE(line->GetSceneObject().ActiveSelf());
  controller->SetActiveWallsMetricsTemp(true);
  EXPECT_TRUE(line->GetSceneObject().ActiveSelf());

  // A side that goes takes its line with it.
  const engine::Handle<ArrowMeter> kept(line);
  engine::Object::DestroyImmediate(&side->GetSceneObject());
  Step();
  EXPECT_FALSE(kept.Exists());
}

TEST_F(WallMetrics, InThe3dViewOnlyOneFaceOfAWallShowsItsLength) {
  struct Case {
    PlanViewMode mode;
    bool positiveShown;
  } cases[] = {{PlanViewMode::_3D, false}, {PlanViewMode::_2D, true}};
  for (const Case& c : cases) {
    PlanManager::currentViewMode = c.mode;
    controller->ShowAllMetrics(true, false, false);
    for (WallPtr& w : ring) {
      EXPECT_EQ(Edge(w->wallMono->PositivePart())->PersistentActive(), c.positiveShown);
      EXPECT_TRUE(Edge(w->wallMono->NegativePart())->PersistentActive());
      EXPECT_TRUE(Edge(w->wallMono->NegativePart())->Meter()->GetSceneObject().ActiveSelf());
    }
  }
}

TEST_F(WallMetrics, SideChainsTakeTheObjectsAtTheFaceAndHidingAllRemovesEveryChain) {
  // Which side faces the room depends on the ring's direction: take the one whose face an
  // object inside touches.
  WallPartMono* inner = nullptr;
  RoomObject* cabinet = nullptr;
  for (WallPartMono* side : wall->Parts()) {
    const Vector3 face = wall->GetTransform().TransformPoint(Vector3(side->Sign() * (wall->WallWidth() / 2 + 0.3f), 0, 0));
    if (face.z < 2) inner = side, cabinet = Cabinet("cabinet", face, {0.6f, 0.9f, 0.6f}, &priced);
  }
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->ObjectsAtFace(false), (std::vector<BoxObject*>{cabinet}));
  EXPECT_TRUE(inner->GetOtherSidePart()->ObjectsAtFace(false).empty());
  inner->RecalculateMetrics_ForUp2D();
  // The row with gap, cabinet, gap and the overall length.
  EXPECT_EQ(wall->SchemeMetrics()->MetricsCount(), 4);

  cabinet->furnitureController->furnitureModel = &free;
  EXPECT_TRUE(inner->ObjectsAtFace(true).empty());  // 3D takes estimate items only
  PlanManager::currentViewMode = PlanViewMode::_3D;
  controller->UpdateRomms3dMetrics();
  EXPECT_GE(wall->SchemeMetrics()->MetricsCount(), 1);
  controller->UpdateRoomsMetrics(true, true);
  controller->UpdateLookRoomsMetrics(camera);
  controller->ShowAllMetrics(false, false, true);
  for (WallPtr& w : ring) EXPECT_EQ(w->wallMono->SchemeMetrics()->MetricsCount(), 0);
}

TEST_F(WallMetrics, WithoutAMetricsFactoryWallsHaveNoMetricsAndTheSwitchesStillRun) {
  Provider<IWallMetricsFactory>::Set({});
  const WallPtr bare = floor->CreateNewWall(Vector2(-4, 4), Vector2(-3, 4));
  Step();
  EXPECT_EQ(bare->wallMono->SchemeMetrics(), nullptr);
  EXPECT_EQ(bare->wallMono->PositivePart()->EdgeMetrics(), nullptr);
  bare->wallMono->PositivePart()->UpdateMetrics();
  bare->wallMono->PositivePart()->RecalculateMetrics_ForUp3D();
  controller->ShowAllMetrics(true, true, true);
  controller->ShowAllMetrics(false, false, true);
}

}  // namespace
}  // namespace measured_plan
