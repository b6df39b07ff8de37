/*
 * Checks the geometry and bookkeeping of a box area: its size limits, the objects it creates and
 * lists, and the distances and segments between its faces and an object inside. The area has its
 * minimum corner at the origin, with width along x, height along y and length along z, and the
 * expected numbers follow from that. Segments come either from the bounds alone or from raycasts
 * against colliders in the fixture's world.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Bounds;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

class BoxAreaTest : public ::testing::Test {
 protected:
  BoxArea* MakeArea(bool temp = false) {
    auto* area = SceneObject::Create("Room")->AddComponent<BoxArea>();
    // Height 3, length 5 and width 4 give bounds of size (4, 3, 5) centred at (2, 1.5, 2.5).
    area->Init(3, 5, 4, nullptr, false, temp);
    return area;
  }

  engine::World world;
};

TEST_F(BoxAreaTest, SizeHasAMinimumAndTheMinimumCornerAtTheOrigin) {
  BoxArea* area = MakeArea();
  // The arguments are height, length, width. Height 0.05 and width -1 are both raised to 0.1 while
  // length 3 stays, so the size reads (0.1, 0.1, 3).
  area->SetSize(0.05f, 3, -1);
  ExpectNear(area->Bounds().size(), Vector3(0.1f, 0.1f, 3));
  ExpectNear(area->Bounds().min(), Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(area->Height(), 0.1f);
  EXPECT_FLOAT_EQ(area->Length(), 3);
  area->SetBoundsHeight(0);  // accepted: a flat area
  EXPECT_FLOAT_EQ(area->Height(), 0);
  EXPECT_FLOAT_EQ(area->Length(), 3);
}

TEST_F(BoxAreaTest, ObjectsAreNamedByTheListLengthAndLeaveItWhenDestroyed) {
  BoxArea* area = MakeArea();
  BoxObject* first = area->CreateNewBoxObject(1, 1, 1, nullptr);
  BoxObject* second = area->CreateNewBoxObject(1, 2, 1, nullptr);
  EXPECT_EQ(first->GetSceneObject().GetName(), "BoxObject_0");
  EXPECT_EQ(second->GetSceneObject().GetName(), "BoxObject_1");
  EXPECT_EQ(second->ParentArea(), area);
  EXPECT_EQ(second->GetTransform().GetParent(), &area->GetTransform());
  ExpectNear(second->GetTransform().GetLocalPosition(), area->Bounds().center);
  // The object has to leave the area's list during this call, since the size is read right after
  // it with no world step between.
  engine::Object::DestroyImmediate(&first->GetSceneObject());
  ASSERT_EQ(area->BoxObjects().size(), 1u);
  // Names follow the current length, so they repeat.
  EXPECT_EQ(area->CreateNewBoxObject(1, 1, 1, nullptr)->GetSceneObject().GetName(), "BoxObject_1");
  area->DestroyBoxObjects();
  EXPECT_TRUE(area->BoxObjects().empty());
}

TEST_F(BoxAreaTest, TemporaryAreaGivesNoIdsAndDiscardsTheReservedOne) {
  BoxArea* area = MakeArea(true);
  area->in_sReservedGuid = "0123456789abcdef0123456789abcdef";
  // Creation empties the reserved id even though the object does not take it, so it cannot pass to
  // a later object.
  BoxObject* bo = area->CreateNewBoxObject(1, 1, 1, nullptr);
  EXPECT_TRUE(bo->ObjectID().IsEmpty());
  EXPECT_TRUE(area->in_sReservedGuid.empty());
}

TEST_F(BoxAreaTest, ReferenceTransformDefaultsToTheOwnOne) {
  SceneObject* manager = SceneObject::Create("Manager");
  auto* area = SceneObject::Create("AreaHolder")->AddComponent<BoxArea>();
  // The area sits on a different object from the manager, so a parent equal to the manager's
  // transform can only come from this argument. With null, as in MakeArea, objects hang under the
  // area itself.
  area->Init(3, 5, 4, &manager->GetTransform(), true, false);
  EXPECT_EQ(area->Trs(), &manager->GetTransform());
  BoxObject* bo = area->CreateNewBoxObject(1, 1, 1, nullptr);
  EXPECT_EQ(bo->GetTransform().GetParent(), &manager->GetTransform());
}

TEST_F(BoxAreaTest, DistancesToTheFaces) {
  const Bounds room(Vector3(2, 1.5f, 2.5f), Vector3(4, 3, 5));
  const Bounds inner(Vector3(0.3f, 1, 1), Vector3(1, 1, 1));  // crosses the left face by 0.2
  // Each distance runs from an object face to the room face on the same side. The object spans x
  // from -0.2 to 0.8, so left is -0.2 and right is 4 - 0.8 = 3.2; a negative value means the
  // object sticks out and is not clamped.
  const BoxArea::WallDistances d = BoxArea::GetInBoundDistances(inner, room);
  EXPECT_NEAR(d.left, -0.2f, 1e-5f);
  EXPECT_NEAR(d.right, 3.2f, 1e-5f);
  EXPECT_NEAR(d.top, 1.5f, 1e-5f);
  EXPECT_NEAR(d.bottom, 0.5f, 1e-5f);
  EXPECT_NEAR(d.forward, 3.5f, 1e-5f);
  EXPECT_NEAR(d.back, 0.5f, 1e-5f);
  // This one takes the room first and measures from a point: top is 3 - 1 = 2 and forward is 5 - 1
  // = 4.
  const BoxArea::WallDistances p = BoxArea::GetWallDistances(room, Vector3(1, 1, 1));
  EXPECT_FLOAT_EQ(p.top, 2);
  EXPECT_FLOAT_EQ(p.left, 1);
  EXPECT_FLOAT_EQ(p.forward, 4);
}

TEST_F(BoxAreaTest, SegmentsFromTheFacesAndTheirChoiceByDirection) {
  BoxArea* area = MakeArea();
  // p1 lies on the room's face and p2 on the object's near face, both through the object's centre.
  // The object spans 0.5 to 1.5 on each axis, so right runs from x = 4 to 1.5, a length of 2.5.
  const BoxArea::WallSegments s = area->GetWallSegments(Bounds(Vector3(1, 1, 1), Vector3(1, 1, 1)));
  ExpectNear(s.top.p1, Vector3(1, 3, 1));
  ExpectNear(s.top.p2, Vector3(1, 1.5f, 1));
  ExpectNear(s.left.p1, Vector3(0, 1, 1));
  ExpectNear(s.left.p2, Vector3(0.5f, 1, 1));
  EXPECT_FLOAT_EQ(s.right.Distance(), 2.5f);

  // Directions point from the face to the object, so "down" finds the top segment.
  EXPECT_EQ(s.GetClosestSegment(Vector3::Down()).p1, s.top.p1);
  BoxArea::Segment found;
  EXPECT_TRUE(s.TryGetClosestSegment(Vector3::Right(), found));
  EXPECT_EQ(found.p1, s.left.p1);
  // 85° away from every segment: nothing scores above 0.1, though something scores above -1.
  BoxArea::WallSegments up;
  for (int i = 0; i < 6; ++i) up[i] = BoxArea::Segment(Vector3::Zero(), Vector3::Up());
  const float rad = 85.0f * 0.017453292f;
  // The score against Up is cos 85°, about 0.087, just under the 0.1 that TryGetClosestSegment
  // asks for.
  const Vector3 tilted(std::sin(rad), std::cos(rad), 0);
  EXPECT_FALSE(up.TryGetClosestSegment(tilted, found));
  // found still held the left segment from the successful search, so a failed one has to overwrite
  // it with an inactive segment.
  EXPECT_FALSE(found.isActive);
  EXPECT_TRUE(up.GetClosestSegment(tilted).isActive);

  BoxArea::WallSegments single;
  single.forward = BoxArea::Segment(Vector3::Zero(), Vector3::Forward());
  // Gives unset segments a direction without activating them, so a caller can read Direction() on
  // a side that has no segment.
  single.FixInactiveSegments();
  // Valid indexes are 0 to 5, one for each face; the next one throws instead of reading past them.
  EXPECT_THROW(single[6], std::out_of_range);
  EXPECT_FALSE(single.top.isActive);
  ExpectNear(single.top.Direction(), Vector3::Up());
}

TEST_F(BoxAreaTest, SegmentsByRaycastFallBackToTheFloorAndCeiling) {
  BoxArea* area = MakeArea();
  SceneObject* shelf = SceneObject::Create("shelf");
  shelf->GetTransform().SetPosition(Vector3(1, 2.5f, 1));
  // Centred at y = 2.5 and 0.1 thick, the shelf has its underside at 2.45, directly above the
  // object's centre. No world step follows, so the query has to see the collider as just placed.
  shelf->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 0.1f, 1));
  const Bounds objectBounds(Vector3(1, 1, 1), Vector3(1, 1, 1));
  // With a layer mask, p2 is the far end where the ray lands, not the point on the object as in
  // the bounds-only overload.
  const BoxArea::WallSegments s = area->GetWallSegments(objectBounds, engine::Physics::kAllLayers);
  ExpectNear(s.top.p2, Vector3(1, 2.45f, 1), 1e-4f);     // hit the shelf
  ExpectNear(s.bottom.p2, Vector3(1, 0, 1), 1e-4f);      // no hit: the floor
  EXPECT_FALSE(s.right.isActive);                        // no hit sideways: inactive
}

}  // namespace
