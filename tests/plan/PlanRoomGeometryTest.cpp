#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Primitive.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "plan/PlanRoomMono.h"
#include "scene/room/RoomObject.h"
#include "tests/plan/RoomFixture.h"

namespace plan_testing {
namespace {

using engine::Bounds;
using engine::Vector3;

bool Near(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 1e-8f; }

// A 4 × 4 m room found by detection, with its corners at (0, 0) and (4, 4).
class PlanRoomGeometryTest : public RoomFixture {
 protected:
  void SetUp() override {
    walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
    room = floor->Rooms().front();
  }
  // Gives every wall a box the size of its body, as its side meshes will be.
  void GiveWallsBodies() {
    for (const auto& w : walls) {
      engine::SceneObject* body = engine::Primitive::Create(engine::PrimitiveType::Cube);
      engine::Transform& t = body->GetTransform();
      t.SetParent(&w->wallMono->GetSceneObject().GetTransform(), false);
      t.SetLocalPosition(Vector3(0, 1.35f, 0));
      t.SetLocalScale(Vector3(w->Width(), 2.7f, w->Length() + w->Width()));
    }
    Step();
    room->UpdateFloor();
  }
  std::vector<WallPtr> walls;
  RoomPtr room;
};

TEST_F(PlanRoomGeometryTest, AreasRectanglesAndBoundsFollowTheNodes) {
  EXPECT_FLOAT_EQ(room->NodesSquare(), 16.0f);
  EXPECT_FLOAT_EQ(room->Square(), 0.0f);  // no wall sides face the room yet
  const engine::Rect r = room->InBoundRect();
  EXPECT_EQ(r.min(), Vector2(0, 0));
  EXPECT_EQ(r.max(), Vector2(4, 4));
  EXPECT_TRUE(Near(room->WorldInboundCenter(), Vector3(2, 0, 2)));
  const Bounds b = room->NodesBounds();
  EXPECT_TRUE(Near(b.center, Vector3(2, 1.35f, 2)));
  EXPECT_TRUE(Near(b.size(), Vector3(4, 2.7f, 4)));
  walls[1]->N2()->SetPosition(Vector2(6, 4));  // (4, 4) -> (6, 4)
  room->UpdateOnlySquare();
  EXPECT_FLOAT_EQ(room->NodesSquare(), 20.0f);
  EXPECT_TRUE(Near(room->NodesBounds().size(), Vector3(4, 2.7f, 4)));  // bounds wait for the rebuild
  room->UpdateFloor();
  EXPECT_TRUE(Near(room->NodesBounds().size(), Vector3(6, 2.7f, 4)));
}

TEST_F(PlanRoomGeometryTest, PointsAreTestedAgainstTheNodeLoopInFloorSpace) {
  floor->trs->SetLocalPosition(Vector3(10, 3, 0));
  struct Case {
    Vector3 point;
    bool inside;
  };
  const Case cases[] = {
      {Vector3(11, 3, 1), true}, {Vector3(13.9f, 50, 3.9f), true}, {Vector3(1, 3, 1), false},
      {Vector3(15, 3, 2), false}, {Vector3(12, 3, -0.5f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
    EXPECT_EQ(room->IsPointInsideRoom(c.point), c.inside);
  }
}

TEST_F(PlanRoomGeometryTest, RoomObjectsInsideAreCollectedAndBaked) {
  RoomObject* inside = area->CreateNewRoomObject();
  inside->GetSceneObject().GetTransform().SetPosition(Vector3(1, 0.5f, 1));
  engine::Primitive::Create(engine::PrimitiveType::Cube)->GetTransform().SetParent(&inside->GetSceneObject().GetTransform(), false);
  RoomObject* outside = area->CreateNewRoomObject();
  outside->GetSceneObject().GetTransform().SetPosition(Vector3(6, 0.5f, 1));
  RoomObject* above = area->CreateNewRoomObject();
  above->GetSceneObject().GetTransform().SetPosition(Vector3(1, 5, 1));
  EXPECT_EQ(room->CalculateInnerRoomObjects(), std::vector<RoomObject*>{inside});
  EXPECT_TRUE(room->IsRoomObjectInsideRoom(inside));
  EXPECT_FALSE(room->IsRoomObjectInsideRoom(above));
  EXPECT_FALSE(room->IsRoomObjectInsideRoom(nullptr));
  engine::SceneObject* baked = room->BakeToMesh();
  ASSERT_TRUE(baked);
  EXPECT_EQ(baked->GetName(), "BakedRoom");
  std::vector<std::string> children;
  for (std::size_t i = 0; i < baked->GetTransform().GetChildCount(); ++i)
    children.push_back(baked->GetTransform().GetChild(i)->GetSceneObject().GetName());
  EXPECT_EQ(children, (std::vector<std::string>{"BakedRoomWalls", "BakedRoomObjects"}));
}

TEST_F(PlanRoomGeometryTest, BakingWallsTakesTheFloorPlaneButNotTheCeiling) {
  engine::SceneObject* baked = room->BakeToMesh();
  ASSERT_TRUE(baked);
  ASSERT_EQ(baked->GetTransform().GetChildCount(), 1u);
  engine::SceneObject& walls = baked->GetTransform().GetChild(0)->GetSceneObject();
  EXPECT_EQ(walls.GetName(), "BakedRoomWalls");
  std::size_t vertices = 0;
  for (auto* f : walls.GetComponentsInChildren<engine::MeshFilter>(true)) vertices += f->GetSharedMesh()->GetVertexCount();
  EXPECT_EQ(vertices, 4u * 2u * 24u + 8u);  // two box sides per wall and the floor plane's two sheets
  EXPECT_FALSE(room->BakeObjectsToMesh());
}

TEST_F(PlanRoomGeometryTest, ResizingByTheWallBoxScalesItAboutItsCentreAndQueuesTheWalls) {
  GiveWallsBodies();
  const Bounds b = room->WallRenderersBounds();
  EXPECT_TRUE(Near(b.size(), Vector3(4.2f, 2.7f, 4.2f)));
  EXPECT_FALSE(room->SetSizeByBounds(4.2f, 4.2f, false));
  ASSERT_TRUE(room->SetSizeByBoundsX(8.4f, false));
  // Corners lie inside the wall box and scale with it; z keeps its size.
  const std::vector<Vector2> expected{Vector2(-2, 0), Vector2(-2, 4), Vector2(6, 4), Vector2(6, 0)};
  ASSERT_EQ(room->PolyNodes().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE((room->PolyNodes()[i]->position - expected[i]).SqrMagnitude() < 1e-8f) << i;
  for (const auto& w : walls) EXPECT_TRUE(floor->wallsToUpdate.Contains(w));
  EXPECT_FLOAT_EQ(room->NodesSquare(), 16.0f);  // rebuilt by the next step
  Step();
  EXPECT_FLOAT_EQ(room->NodesSquare(), 32.0f);
}

TEST_F(PlanRoomGeometryTest, ResizingAFlatBoxChangesNothing) {
  // Before the first rebuild of its walls the inner box is empty: there is no scale to apply.
  const auto queued = floor->wallsToUpdate.Size();
  EXPECT_FALSE(room->SetSizeByBounds(5, 4, true));
  EXPECT_FALSE(room->SetSizeByBoundsZ(5, true));
  for (const auto& n : room->PolyNodes()) EXPECT_TRUE(std::isfinite(n->position.x) && std::isfinite(n->position.y));
  EXPECT_EQ(room->PolyNodes()[1]->position, Vector2(0, 4));
  EXPECT_EQ(floor->wallsToUpdate.Size(), queued);
}

TEST_F(PlanRoomGeometryTest, TheEstimateNamesTheRoomItsWallsFloorAndCeiling) {
  EXPECT_EQ(room->EstimateRoom().roomName, room->RoomName().empty() ? "Комната" : room->RoomName());
  room->SetRoomName("Гостиная");
  const EstimateRoomData data = room->EstimateRoom();
  EXPECT_EQ(data.roomName, "Гостиная") << "the room's own name, which also keys its wall pictures";
  EXPECT_FLOAT_EQ(data.height, 2.7f);
  std::vector<std::string> names;
  for (const auto& row : data.roomRepair) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Стена 1", "Стена 2", "Стена 3", "Стена 4", "Пол", "Потолок"}));
  EXPECT_FLOAT_EQ(data.roomRepair[0].sizeX, 4.0f);
  EXPECT_FLOAT_EQ(data.roomRepair[0].sizeY, 2.7f);
  EXPECT_FLOAT_EQ(data.roomRepair[0].square, 10.8f);
  EXPECT_FLOAT_EQ(data.wallsSquare, 43.2f);
  EXPECT_FLOAT_EQ(data.roomRepair[4].sizeX, 4.0f);
  EXPECT_FLOAT_EQ(data.roomRepair[4].sizeY, 4.0f);
  EXPECT_FLOAT_EQ(data.totalPrice, 0.0f);
}

TEST_F(PlanRoomGeometryTest, WallWidthsAreReadAndSetForTheWholeRoom) {
  EXPECT_FALSE(room->IsWallsWidthDifferent());
  walls[2]->SetWidth(0.3f);
  EXPECT_TRUE(room->IsWallsWidthDifferent());
  room->SetWallsWidth(0.12f);
  EXPECT_FALSE(room->IsWallsWidthDifferent());
  EXPECT_FLOAT_EQ(room->GetWallsWidth(), 0.12f);
}

}  // namespace
}  // namespace plan_testing
