// A room found by the search gets its scene object "Room_go" with the floor and ceiling planes on
// first use: when a caller asks for it, or by the floor's next rebuild or late step. Whichever
// comes first, the room, its areas, its record and its estimate are those of a room drawn at once.

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/JsonUtility.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "plan/PlanRoomMono.h"
#include "plan/boolean/BooleanSurface.h"
#include "plan/PlanSchemeData.h"
#include "tests/plan/RoomFixture.h"

namespace plan_testing {
namespace {

using RoomPtr = std::shared_ptr<PlanRoom>;

class RoomObjectOnFirstUse : public RoomFixture {
 protected:
  // The floor's children named "Room_go".
  int RoomObjectsUnderFloor() const {
    int count = 0;
    engine::Transform* t = floor->trs.Get();
    for (std::size_t i = 0; t && i < t->GetChildCount(); ++i)
      if (t->GetChild(i)->GetSceneObject().GetName() == "Room_go") ++count;
    return count;
  }
  RoomPtr FoundRoom(float x, float z) {
    Ring({Vector2(0, 0), Vector2(x, 0), Vector2(x, z), Vector2(0, z)});
    EXPECT_EQ(floor->RoomsCount(), 1);
    return floor->RoomsCount() == 1 ? floor->Rooms().front() : nullptr;
  }
  static std::string Text(PlanArea& plan) { return engine::JsonUtility::ToJson(*plan.Serialize()); }
  PlanArea* NewPlan() {
    auto* other = engine::SceneObject::Create("Plan2")->AddComponent<PlanArea>();
    other->Init(2.7f, 10.0f, 10.0f, 9);
    return other;
  }
};

TEST_F(RoomObjectOnFirstUse, AFoundRoomBuildsItsPlanesWhenFirstAskedFor) {
  const RoomPtr room = FoundRoom(4, 3);
  ASSERT_TRUE(room);
  EXPECT_TRUE(room->ObjectPending());
  EXPECT_EQ(room->BuiltRoomMono(), nullptr);
  EXPECT_EQ(RoomObjectsUnderFloor(), 0);

  PlanRoomMono* mono = room->RoomMono();
  ASSERT_NE(mono, nullptr);
  EXPECT_FALSE(room->ObjectPending());
  EXPECT_EQ(room->RoomMono(), mono);  // built once
  EXPECT_EQ(RoomObjectsUnderFloor(), 1);
  EXPECT_EQ(mono->Room(), room);
  for (PlanRoomMono::RoomPlane* plane : {&mono->Floor(), &mono->Ceil()}) {
    ASSERT_TRUE(plane->GO());
    ASSERT_TRUE(plane->OwnMesh());
    EXPECT_EQ(plane->Collider()->GetSharedMesh(), plane->OwnMesh());
    EXPECT_EQ(plane->BS()->originalMesh.Get(), plane->OwnMesh());
    ASSERT_NE(plane->FirstMaterial(), nullptr);
    // The plane's mesh covers the room's outline (plane-local x, y are the plan's x, z).
    const engine::Vector3 size = plane->OwnMesh()->GetBounds().size();
    EXPECT_NEAR(size.x, 4.0f, 1e-3f);
    EXPECT_NEAR(size.y, 3.0f, 1e-3f);
  }
  EXPECT_EQ(mono->Floor().GO()->GetName(), "Пол");
  EXPECT_EQ(mono->Ceil().GO()->GetName(), "Потолок");
  EXPECT_NEAR(mono->Ceil().GO()->GetTransform().GetLocalPosition().z, -floor->Height(), 1e-4f);
  EXPECT_EQ(mono->Ceil().GO()->ActiveSelf(), floor->RoofActive());
}

TEST_F(RoomObjectOnFirstUse, TheNextStepBuildsEveryFoundRoomAndADestroyedOneNever) {
  const RoomPtr kept = FoundRoom(4, 3);
  auto other = Ring({Vector2(6, 0), Vector2(8, 0), Vector2(8, 2), Vector2(6, 2)});
  ASSERT_EQ(floor->RoomsCount(), 2);
  const RoomPtr gone = floor->Rooms().back();
  ASSERT_NE(gone, kept);
  gone->Destroy();
  EXPECT_FALSE(gone->ObjectPending());
  EXPECT_EQ(gone->RoomMono(), nullptr);
  Step();
  EXPECT_NE(kept->BuiltRoomMono(), nullptr);
  EXPECT_FALSE(kept->ObjectPending());
  EXPECT_EQ(gone->BuiltRoomMono(), nullptr);
  EXPECT_EQ(RoomObjectsUnderFloor(), 1);
}

TEST_F(RoomObjectOnFirstUse, AreasInnerSidesAndTheEstimateOfARoomWithoutItsObject) {
  const RoomPtr room = FoundRoom(4, 3);
  ASSERT_TRUE(room && room->ObjectPending());
  EXPECT_FLOAT_EQ(room->NodesSquare(), 12.0f);
  const auto parts = room->WallParts();  // found when first asked for
  EXPECT_EQ(parts.size(), 4u);
  for (WallPartMono* part : parts) EXPECT_TRUE(room->IsWallInside(part));
  EXPECT_TRUE(room->ObjectPending());  // none of these needs the planes
  Step();
  EXPECT_FLOAT_EQ(room->NodesSquare(), 12.0f);
  EXPECT_GT(room->Square(), 0.0f);
  EXPECT_LT(room->Square(), 12.0f);  // inside the walls' inner sides
  EXPECT_GT(room->GetPerimeterByWallParts(false), 0.0f);
  EXPECT_EQ(room->WallParts().size(), 4u);
  // The estimate reads the planes' surfaces, built for it when needed.
  Ring({Vector2(6, 0), Vector2(9, 0), Vector2(9, 2), Vector2(6, 2)});
  ASSERT_EQ(floor->RoomsCount(), 2);
  const RoomPtr fresh = floor->Rooms().back();
  ASSERT_TRUE(fresh->ObjectPending());
  const EstimateRoomData estimate = fresh->EstimateRoom();
  ASSERT_EQ(estimate.roomRepair.size(), 6u);
  EXPECT_EQ(estimate.roomRepair[4].name, "Пол");
  EXPECT_EQ(estimate.roomRepair[5].name, "Потолок");
  EXPECT_FALSE(fresh->ObjectPending());
}

// A room built at once (asked for as it is found) and one built by the next step are the same
// room: record, planes and areas; a plan saved and opened again writes the same record.
TEST_F(RoomObjectOnFirstUse, ARoomBuiltByTheStepIsTheRoomBuiltAtOnceAndReopensTheSame) {
  const RoomPtr atOnce = FoundRoom(4, 3);
  ASSERT_TRUE(atOnce && atOnce->RoomMono());
  Ring({Vector2(6, 0), Vector2(10, 0), Vector2(10, 3), Vector2(6, 3)});
  ASSERT_EQ(floor->RoomsCount(), 2);
  const RoomPtr later = floor->Rooms().back();
  ASSERT_TRUE(later->ObjectPending());
  Step();
  ASSERT_NE(later->BuiltRoomMono(), nullptr);
  const auto record = [](const PlanRoom& r) { return engine::JsonUtility::ToJson(r.Serialize()); };
  EXPECT_EQ(record(*later), record(*atOnce));
  EXPECT_FLOAT_EQ(later->Square(), atOnce->Square());
  EXPECT_FLOAT_EQ(later->NodesSquare(), atOnce->NodesSquare());
  for (bool isFloor : {true, false}) {
    PlanRoomMono::RoomPlane& a = isFloor ? atOnce->RoomMono()->Floor() : atOnce->RoomMono()->Ceil();
    PlanRoomMono::RoomPlane& b = isFloor ? later->RoomMono()->Floor() : later->RoomMono()->Ceil();
    ASSERT_TRUE(a.OwnMesh() && b.OwnMesh());
    EXPECT_EQ(a.OwnMesh()->GetVertices().size(), b.OwnMesh()->GetVertices().size());
    EXPECT_EQ(a.OwnMesh()->GetTriangles(), b.OwnMesh()->GetTriangles());
    EXPECT_EQ(a.GO()->GetTransform().GetLocalPosition(), b.GO()->GetTransform().GetLocalPosition());
    EXPECT_EQ(a.GO()->ActiveSelf(), b.GO()->ActiveSelf());
  }
  const std::string drawn = Text(*area);
  PlanArea* other = NewPlan();
  other->Deserialize(engine::JsonUtility::FromJson<Serialization::PlanAreaData>(drawn));
  ASSERT_EQ(other->FirstFloor()->RoomsCount(), 2);
  EXPECT_NE(other->FirstFloor()->Rooms().front()->BuiltRoomMono(), nullptr);  // an open draws its rooms at once
  Step();
  // The second plan's walls take new ids beside the first plan's own; everything else, the
  // materials' emission records whole, is written again as it was.
  const auto withoutWallIds = [](const std::string& text) {
    return std::regex_replace(text, std::regex("\"sId\":\"[0-9a-f]*\""), "\"sId\":\"\"");
  };
  const std::string reopened = withoutWallIds(Text(*other)), drawnAgain = withoutWallIds(Text(*area));
  EXPECT_EQ(reopened, drawnAgain);
}

}  // namespace
}  // namespace plan_testing
