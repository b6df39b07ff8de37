/*
 * Exercises partitions, room objects built from one primitive shape, inside a bare RoomArea. A
 * partition keeps several parts in step: the shown mesh, an inner collider, a surface that holes
 * are cut from and a furniture controller. The tests change the shape, size, tags or holes through
 * the partition and then look at those parts directly. The last test sends a partition through its
 * record and back. gtest builds a new fixture for each test, so the world, the room and the log
 * are not shared between them.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "plan/boolean/BooleanSurface.h"
#include "scene/RecordCreation.h"
#include "scene/RoomManager.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;
using Placement = RoomObject::ObjectPlacement;

// The world is a member, so it already exists when the constructor body creates the room in it.
// The room pointer does not own anything; the fixture never deletes it.
class PartitionTest : public ::testing::Test {
 protected:
  PartitionTest() {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 6, 6, nullptr, false, 0.1f);
  }

  // The first number is the height: 2, 1, 1 comes out as the size (1, 2, 1). The 18 is the layer
  // that MainLayer() gives back.
  PartitionRoomObject* Partition(ExtendedPrimitiveType type) {
    return room->CreateNewPartitionRoomObject(2, 1, 1, type, 18, Placement::Floor);
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = nullptr;
};

TEST_F(PartitionTest, ANewPartitionHasItsShapeAnInnerColliderOfItsSizeAndACutSurface) {
  PartitionRoomObject* p = Partition(ExtendedPrimitiveType::Cube);
  EXPECT_EQ(p->PrimitiveShapeType(), 3);
  EXPECT_EQ(p->MainLayer(), 18);
  ASSERT_TRUE(p->innerCollider.Exists());
  EXPECT_EQ(p->innerCollider.Get()->GetSceneObject().GetName(), "Inner_Collider");
  ExpectNear(p->innerCollider.Get()->GetSize(), Vector3(1, 2, 1));
  // A resize has to reach the inner collider too, or it would keep the size the partition was
  // created with.
  p->SetScale(Vector3(3, 2.5f, 0.2f));
  ExpectNear(p->innerCollider.Get()->GetSize(), Vector3(3, 2.5f, 0.2f));
  ASSERT_TRUE(p->m_primitiveBoolSurface.Exists());
  // Compared by pointer: the surface refers to the shared cached mesh itself, so holes must go
  // into another mesh and not into this one.
  EXPECT_EQ(p->m_primitiveBoolSurface.Get()->originalMesh.Get(),
            PrimitiveHelper::GetCachedPrimitiveMesh(ExtendedPrimitiveType::Cube));
}

TEST_F(PartitionTest, SetPrimitiveChangesOnlyToAnotherShapeWithAMesh) {
  PartitionRoomObject* p = Partition(ExtendedPrimitiveType::Cube);
  // The current shape and None are both refused with false, and the shape number stays at 3.
  EXPECT_FALSE(p->SetPrimitive(ExtendedPrimitiveType::Cube));
  EXPECT_FALSE(p->SetPrimitive(ExtendedPrimitiveType::None));
  EXPECT_EQ(p->PrimitiveShapeType(), 3);
  EXPECT_TRUE(p->SetPrimitiveTest());
  EXPECT_EQ(p->PrimitiveShapeType(), static_cast<int>(ExtendedPrimitiveType::Pyramid));
  engine::Mesh* pyramid = PrimitiveHelper::GetCachedPrimitiveMesh(ExtendedPrimitiveType::Pyramid);
  // The shown mesh and the mesh that holes are cut from are held separately and must change
  // together. Otherwise the next hole would be cut out of the old cube.
  EXPECT_EQ(p->SkinTrs()->GetSceneObject().GetComponentInChildren<engine::MeshFilter>()->GetSharedMesh(), pyramid);
  EXPECT_EQ(p->m_primitiveBoolSurface.Get()->originalMesh.Get(), pyramid);
}

TEST_F(PartitionTest, TheInnerColliderTakesThePlacementTags) {
  PartitionRoomObject* p = Partition(ExtendedPrimitiveType::Cube);
  // The reference is taken once, before the tags change, so the checks also show that the collider
  // object is retagged in place and not replaced.
  const SceneObject& inner = p->innerCollider.Get()->GetSceneObject();
  p->SetLikeWall();
  EXPECT_EQ(inner.GetTag(), "wall");
  p->SetLikeFloor();
  EXPECT_EQ(inner.GetTag(), "floor");
  p->SetLikeRoof();
  EXPECT_EQ(inner.GetTag(), "roof");
  p->SetUntagged();
  EXPECT_EQ(inner.GetTag(), "Untagged");
  p->OnChangeSelection(true);
  EXPECT_EQ(inner.GetLayer(), 0);
}

TEST_F(PartitionTest, HoleShapesFollowThePrimitive) {
  // A result of -100 means that there is no shape to cut with; ApplyBooleanOperator refuses that
  // number in the next test. 2 and 3 are cut as themselves, while 6, 8 and an incoming -100 fall
  // back to 3, the cube.
  struct Case {
    int shape, cut;
  } cases[] = {{0, -100}, {1, -100}, {2, 2}, {3, 3}, {6, 3}, {8, 3}, {-100, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(PartitionRoomObject::GetPrimitiveTypeForCut(c.shape), c.cut);
  }
}

TEST_F(PartitionTest, AHoleIsCutThroughAndATinyOneRemovesAllHoles) {
  PartitionRoomObject* p = Partition(ExtendedPrimitiveType::Cube);
  // With sides of 1, a hole size reads as a fraction of the partition: 0.5 is half its width and
  // 1.5 is wider than the whole.
  p->SetScale(Vector3(1, 1, 1));
  Boolean::BooleanSurface* surface = p->m_primitiveBoolSurface.Get();
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(p->ApplyBooleanOperatorTest());
  EXPECT_FALSE(surface->IsOriginalMesh());
  // A hole adds inner walls, so the cut mesh has more vertices than the cube it came from.
  EXPECT_GT(surface->SharedMesh()->GetVertices().size(), surface->originalMesh.Get()->GetVertices().size());
  EXPECT_EQ(world.FindObjectsOfType<engine::MeshFilter>().size(), 1u);  // the brush is gone

  // The tiny size returns false but still has an effect: the hole cut above is dropped and the
  // surface goes back to its original mesh.
  EXPECT_FALSE(p->ApplyBooleanOperator(0.00005f, engine::Quaternion::Identity()));
  EXPECT_TRUE(surface->IsOriginalMesh());
  EXPECT_FALSE(p->ApplyBooleanOperator(-100, 0.5f, engine::Quaternion::Identity()));
  EXPECT_TRUE(surface->IsOriginalMesh());
  // 1.5 is cut as 1: as wide as the object, which leaves nothing of a cube but its caps.
  EXPECT_TRUE(p->ApplyBooleanOperator(1.5f, engine::Quaternion::Identity()));
}

TEST_F(PartitionTest, SphereAndCapsulePartitionsTakeNoHole) {
  for (ExtendedPrimitiveType t : {ExtendedPrimitiveType::Sphere, ExtendedPrimitiveType::Capsule}) {
    PartitionRoomObject* p = Partition(t);
    EXPECT_FALSE(p->ApplyBooleanOperator(0.5f, engine::Quaternion::Identity()));
    // A refusal leaves the original mesh in use, so the caller can go by the false result without
    // having to undo anything.
    EXPECT_TRUE(p->m_primitiveBoolSurface.Get()->IsOriginalMesh());
  }
}

TEST_F(PartitionTest, ARestoredPartitionGetsItsShapeBackBeforeItsFurnitureComponent) {
  PartitionRoomObject* p = Partition(ExtendedPrimitiveType::Torus);
  p->SetScale(Vector3(2, 1, 0.5f));
  const Serialization::ObjectData od = p->Serialize()->ToObjectData();
  EXPECT_EQ(od.dataType, "DuduverudIzeriv.Serialization.PartitionRoomObjectData");
  EXPECT_NE(od.jsonData.find("\"currentPrimitive\":7"), std::string::npos);
  auto record = od.ToBoxObjectData();
  ASSERT_NE(record, nullptr);
  // The first partition is still alive and holds this id, so the record must give it up before it
  // can create a second object.
  record->objId.clear();
  auto* copy = dynamic_cast<PartitionRoomObject*>(RecordCreation::CreateAndDeserialize(*record, room));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->PrimitiveShapeType(), 7);
  ExpectNear(copy->Size(), Vector3(2, 1, 0.5f));
  FurnitureController* fc = copy->SkinTrs()->GetSceneObject().GetComponent<FurnitureController>();
  ASSERT_NE(fc, nullptr);
  // The controller has to sit on the restored skin object, and the partition's own handle must
  // point to that same component and not to another one.
  EXPECT_EQ(copy->furnitureController.Get(), fc);
}

}  // namespace
