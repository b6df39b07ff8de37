/*
 * Checks a room object whose mesh is built from an editable outline of 2D points. A new one starts
 * as a hexagon; points are then added on the nearest edge, and the mesh is rebuilt from the
 * outline with the box fitted to it. Tests give positions in outline coordinates and convert them
 * to world points through the transform that holds the mesh, as the object's own calls expect.
 * Changing the point list directly has no effect on mesh or size until UpdateDynamicMesh() runs.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/RecordCreation.h"
#include "scene/objects/DynamicMeshRoomObject.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::ExpectNear;
using Placement = RoomObject::ObjectPlacement;

class DynamicMeshTest : public ::testing::Test {
 protected:
  DynamicMeshTest() {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 20, 20, nullptr, false, 0.1f);
    mesh = room->CreateNewDynamicMeshRoomObject(1, 1, 1, 16, Placement::Floor);
  }

  // A world point of the mesh plane from outline coordinates.
  Vector3 World(float x, float y) const {
    // Goes through the mesh holder and not the room object, so the points stay right however the
    // holder is turned, moved or scaled inside it.
    return mesh->m_meshFilter.Get()->GetTransform().TransformPoint(Vector3(x, y, 0));
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = nullptr;
  DynamicMeshRoomObject* mesh = nullptr;
};

TEST_F(DynamicMeshTest, AFreshObjectIsAHexagonWhoseMeshTheBoxFits) {
  EXPECT_TRUE(log.Has(engine::LogType::Log, "CreateNewDynamicMeshRoomObject"));
  // Before an area sizes it.
  mesh = SceneObject::Create("Free")->AddComponent<DynamicMeshRoomObject>();
  ASSERT_EQ(mesh->m_list2DPoints.size(), 6u);
  ExpectNear(Vector3(mesh->m_list2DPoints[0].x, mesh->m_list2DPoints[0].y, 0), Vector3(1, 0, 0));
  // Corners lie on a circle of radius 1, 60 degrees apart, so corner 1 is (cos 60, sin 60) = (0.5,
  // 0.866).
  ExpectNear(Vector3(mesh->m_list2DPoints[1].x, mesh->m_list2DPoints[1].y, 0), Vector3(0.5f, std::sqrt(3.0f) / 2, 0));
  ASSERT_TRUE(mesh->m_meshFilter.Exists());
  ASSERT_NE(mesh->m_meshFilter.Get()->GetSharedMesh(), nullptr);
  EXPECT_EQ(mesh->SkinTrs()->GetSceneObject().GetName(), "DynamicMeshGO");
  // The hexagon is 2 across its corners, sqrt(3) across its sides and 1 thick.
  const Vector3 s = mesh->Size();
  EXPECT_NEAR(std::max({s.x, s.y, s.z}), 2, 1e-4f);
  // The largest side and the sum, 2 + 1.732 + 1, are compared instead of single axes, so the check
  // holds whichever way the mesh plane lies in the box.
  EXPECT_NEAR(s.x + s.y + s.z, 3 + std::sqrt(3.0f), 1e-4f);
  EXPECT_EQ(mesh->GetWorldPoints().size(), 6u);
}

// A point added on edge i is inserted at i + 1, between the edge's two corners. Edge 0 thus gives
// index 1, and the closing edge 5, from the last corner back to the first, gives 6, the end of the
// list. By symmetry (0.9, 0) is equally far from both, and the lower edge wins.
TEST_F(DynamicMeshTest, APointGoesIntoTheNearestEdge) {
  struct Case {
    const char* name;
    Vector2 point;
    std::size_t index;
  } cases[] = {
      {"the first edge", Vector2(0.8f, 0.45f), 1},
      {"the closing edge", Vector2(0.8f, -0.45f), 6},
      {"a tie between edges 0 and 5 goes to the earlier", Vector2(0.9f, 0.0f), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the hexagon back, so each case starts from 6 points and not from the previous case's 7.
    mesh->InitStartMesh();
    ASSERT_TRUE(mesh->AddPointOnClosestSegment(World(c.point.x, c.point.y)));
    ASSERT_EQ(mesh->m_list2DPoints.size(), 7u);
    ExpectNear(Vector3(mesh->m_list2DPoints[c.index].x, mesh->m_list2DPoints[c.index].y, 0),
               Vector3(c.point.x, c.point.y, 0), 1e-4f);
  }
}

TEST_F(DynamicMeshTest, PointsOutsideTheBoundsAndShortOutlinesAreRefused) {
  EXPECT_FALSE(mesh->AddPointOnClosestSegment(World(5, 5)));
  EXPECT_EQ(mesh->m_list2DPoints.size(), 6u);
  engine::Mesh* before = mesh->m_meshFilter.Get()->GetSharedMesh();
  // Two points enclose no area. The rebuild then leaves the old mesh in place, and a new point is
  // refused although it lies within that mesh's bounds.
  mesh->m_list2DPoints.resize(2);
  mesh->UpdateDynamicMesh();
  EXPECT_EQ(mesh->m_meshFilter.Get()->GetSharedMesh(), before);
  EXPECT_FALSE(mesh->AddPointOnClosestSegment(World(0.5f, 0)));
}

TEST_F(DynamicMeshTest, TheMeshPlaneRayHitsThroughTheHolder) {
  const engine::Transform& holder = mesh->m_meshFilter.Get()->GetTransform();
  const Vector3 target = World(0.3f, 0.2f);
  Vector3 hit;
  // The ray starts 3 units behind the target and runs along the plane's normal, so it meets the
  // plane at the target itself.
  ASSERT_TRUE(mesh->MeshPlaneRaycast(engine::Ray(target - holder.GetForward() * 3, holder.GetForward()), hit));
  ExpectNear(hit, target, 1e-4f);
  // The holder's right axis lies in the plane, so this ray runs parallel and misses. The output is
  // reset to zero rather than keeping the earlier hit.
  EXPECT_FALSE(mesh->MeshPlaneRaycast(engine::Ray(target - holder.GetForward() * 3, holder.GetRight()), hit));
  ExpectNear(hit, Vector3::Zero());
}

TEST_F(DynamicMeshTest, TheScaleHandleStartsPointEditingAndDeselectionEndsIt) {
  mesh->ShowHandle(HandlesManager::HandleType::Scale, false);
  EXPECT_TRUE(mesh->m_isSelected);
  mesh->ShowHandle(HandlesManager::HandleType::Move, false);
  EXPECT_FALSE(mesh->m_isSelected);
  // Editing is switched on again first; otherwise the deselection would have nothing to end and
  // the check would pass regardless.
  mesh->ShowHandle(HandlesManager::HandleType::Scale, false);
  mesh->OnChangeSelection(false);
  EXPECT_FALSE(mesh->m_isSelected);
}

TEST_F(DynamicMeshTest, TheOutlineComesBackFromTheRecord) {
  mesh->m_list2DPoints = {Vector2(0, 0), Vector2(2, 0), Vector2(2, 1), Vector2(0, 1)};
  // The outline was replaced by hand, so the mesh and the box are rebuilt before writing; the size
  // compared at the end comes from them.
  mesh->UpdateDynamicMesh();
  const Serialization::ObjectData od = mesh->Serialize()->ToObjectData();
  EXPECT_EQ(od.dataType, "DuduverudIzeriv.Serialization.DynamicMeshRoomObjectData");
  auto record = od.ToBoxObjectData();
  ASSERT_NE(record, nullptr);
  // The original stays in the room, so the copy must not claim its id.
  record->objId.clear();
  auto* copy = dynamic_cast<DynamicMeshRoomObject*>(RecordCreation::CreateAndDeserialize(*record, room));
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->m_list2DPoints.size(), 4u);
  // Corner 2 has two different, non-zero coordinates, so swapped or dropped values would show.
  ExpectNear(Vector3(copy->m_list2DPoints[2].x, copy->m_list2DPoints[2].y, 0), Vector3(2, 1, 0));
  ExpectNear(copy->Size(), mesh->Size(), 1e-4f);
  EXPECT_NE(copy->SkinTrs()->GetSceneObject().GetComponent<FurnitureController>(), nullptr);
}

}  // namespace
