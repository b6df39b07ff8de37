/*
 * Checks the size, bounds, room limits, identity and saved record of a box object in an area 4
 * wide, 3 high and 5 long. Place() puts an object by its minimum corner, so expected bounds can be
 * read straight from the arguments. The geometry tests then change rotation, scale or position and
 * compare world or area coordinates. The later tests follow the object's id from registration to
 * destruction and copy one object's record into another.
 */
#include <gtest/gtest.h>

#include "core/undo/EntitiesManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "scene/records/BoxObjectData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;
using testing_support::LogCapture;

class BoxObjectGeometry : public ::testing::Test {
 protected:
  BoxObjectGeometry() {
    area = SceneObject::Create("Room")->AddComponent<BoxArea>();
    area->Init(3, 5, 4, nullptr, false, false);
  }

  // An object of the given size whose bottom-left-back corner is at `minCorner` in the area.
  BoxObject* Place(const Vector3& size, const Vector3& minCorner) {
    // The creation call takes height, length, width, that is y, z, x, so the components are
    // reordered here. The transform sits at the box's centre, which is why half the size is added
    // to the corner.
    BoxObject* bo = area->CreateNewBoxObject(size.y, size.z, size.x, nullptr);
    bo->GetTransform().SetLocalPosition(minCorner + size * 0.5f);
    return bo;
  }

  engine::World world;
  BoxArea* area = nullptr;
};

TEST_F(BoxObjectGeometry, WorldSizeFollowsTheRotationAndIsNotSorted) {
  BoxObject* bo = area->CreateNewBoxObject(1, 3, 2, nullptr);  // width 2, height 1, length 3
  ExpectNear(bo->WorldSize(), Vector3(2, 1, 3));
  bo->GetTransform().SetLocalEulerAngles(Vector3(0, 90, 0));
  // Width now runs along z; the x component is the difference of two transformed corners.
  ExpectNear(bo->WorldSize(), Vector3(3, 1, -2));
}

TEST_F(BoxObjectGeometry, SetScaleTakesOffWhatTheExpandPointsAdd) {
  struct Case {
    const char* name;
    float width;
    float expected;
  } cases[] = {
      {"a side larger than the widening", 1.0f, 0.6f},
      {"a side smaller than the widening", 0.3f, 0.0f},
      {"a negative side keeps its sign", -1.0f, -0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxObject* bo = area->CreateNewBoxObject(1, 1, 1, nullptr);
    // The collider spans x -0.5..0.5; a point at 0.9 widens the box by 0.4.
    bo->BoundExpandPoints().push_back(Vector3(0.9f, 0, 0));
    // The widening of 0.4 is taken from the size of the side: 1.0 gives 0.6, 0.3 stops at 0
    // instead of turning negative, and -1.0 gives -0.6. Height has no such point and stays at 2.
    bo->SetScale(2, 3, c.width);
    EXPECT_NEAR(bo->Size().x, c.expected, 1e-5f);
    EXPECT_FLOAT_EQ(bo->Size().y, 2.0f - 0.0f);
  }
  EXPECT_FLOAT_EQ(BoxObject::ModDiff(0, 0.2f), 0.0f);
}

TEST_F(BoxObjectGeometry, StickToBoundsRestsOneMillimetreFromTheFaces) {
  struct Case {
    const char* name;
    Vector3 minCorner;
    Vector3 expectedMove;
  } cases[] = {
      {"close to the floor: down to 1 mm above it", {1, 0.05f, 1}, {0, -0.049f, 0}},
      {"far from the floor: stays", {1, 0.2f, 1}, {0, 0, 0}},
      {"through the ceiling: down by the overshoot and 1 mm", {1, 2.3f, 1}, {0, -0.301f, 0}},
      {"near the right wall: 1 mm from it", {2.95f, 1, 2}, {0.049f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxObject* bo = Place({1, 1, 1}, c.minCorner);
    const Vector3 before = bo->GetTransform().GetPosition();
    // The 0.1 is the distance within which a face attracts. A bottom at 0.05 is inside it and
    // drops to 0.001, while one at 0.2 is not. A top at 3.3 is past the ceiling at 3, so it comes
    // down to 2.999.
    bo->StickToBounds(0.1f);
    ExpectNear(bo->GetTransform().GetPosition() - before, c.expectedMove, 1e-4f);
    // Removed at once, before the next case places its own object in the same area.
    engine::Object::DestroyImmediate(&bo->GetSceneObject());
  }
  // Touching both side walls within the offset: the left rule wins.
  area->SetSize(3, 5, 1.1f);
  // In a room 1.1 wide the object spans 0.05 to 1.05, leaving 0.05 on both sides, so either wall
  // could attract it.
  BoxObject* wide = Place({1, 1, 1}, {0.05f, 1, 2});
  wide->StickToBounds(0.1f);
  EXPECT_NEAR(wide->WorldBoundsMin().x, 0.001f, 1e-4f);
}

TEST_F(BoxObjectGeometry, StickToBoundsNeedsAnArea) {
  BoxObject* loose = SceneObject::Create("loose")->AddComponent<BoxObject>();
  loose->GetTransform().SetPosition(Vector3(0, -5, 0));
  // The object lies well below zero, but with no area there is no floor to lift it to, so the call
  // must return without a move.
  loose->StickToBounds(0.1f);
  EXPECT_EQ(loose->GetTransform().GetPosition(), Vector3(0, -5, 0));
  EXPECT_FALSE(loose->CheckPenetrationToOtherObject(Vector3::Zero()));
}

TEST_F(BoxObjectGeometry, BoundsCornersAndAreaSpace) {
  area->GetTransform().SetPosition(Vector3(10, 0, 0));
  BoxObject* bo = Place({2, 1, 1}, {1, 0, 1});
  ExpectNear(bo->WorldBoundsMin(), Vector3(11, 0, 1));
  ExpectNear(bo->WorldBoundMax(), Vector3(13, 1, 2));
  ExpectNear(bo->WorldBoundsTop(), Vector3(12, 1, 1.5f));
  // The corner names read as a plan seen from above: right and left are the x sides, bottom is the
  // smaller z and up the larger z. The y value is the middle of the height, not the floor.
  ExpectNear(bo->WorldBoundsRightBottomCorner(), Vector3(13, 0.5f, 1));
  ExpectNear(bo->WorldBoundsLeftUpCorner(), Vector3(11, 0.5f, 2));
  // The same box in the area's own space: the area's offset of 10 on x drops out, so 11 to 13
  // becomes 1 to 3.
  const engine::Bounds local = bo->RoomLocalBounds();
  ExpectNear(local.min(), Vector3(1, 0, 1));
  ExpectNear(local.max(), Vector3(3, 1, 2));
  bo->SetWPos(Vector3(20, 2, 2));
  ExpectNear(bo->WPos(), Vector3(20, 2, 2));
  bo->SetLPos(Vector3(1, 1, 1));
  ExpectNear(bo->LPos(), Vector3(1, 1, 1));
}

TEST_F(BoxObjectGeometry, ReservedIdInUseFallsBackToANewId) {
  LogCapture log;
  BoxObject* first = area->CreateNewBoxObject(1, 1, 1, nullptr);
  const std::string taken = EntitiesExtensions::ToStringN(first->ObjectID());
  area->in_sReservedGuid = taken;
  // Creation takes the reserved id, finds it registered to the first object and makes a fresh one.
  // The reserved value is used up even so; otherwise the next object would try the same id again.
  BoxObject* second = area->CreateNewBoxObject(1, 1, 1, nullptr);
  EXPECT_NE(second->ObjectID(), first->ObjectID());
  EXPECT_FALSE(second->ObjectID().IsEmpty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Parsed Guid already exist, try to register new Guid"));
  EXPECT_TRUE(area->in_sReservedGuid.empty());
  // Already registered: nothing changes.
  EXPECT_FALSE(second->SetOrCreateEntityID(""));
}

TEST_F(BoxObjectGeometry, RecordOfTheBoxPart) {
  BoxObject* bo = Place({1, 2, 3}, {0, 0, 0});
  bo->url = "bundles/chair";
  bo->SetUserID("u-1");
  SceneObject* model = SceneObject::Create("Chair(Clone)(Clone)");
  // Must come before Serialize(), since the record's skin name is taken from the attached model's
  // name.
  bo->AttachSkinGO(model);
  auto record = bo->Serialize();
  EXPECT_EQ(record->skinName, "Chair(Clone)");  // only the first suffix goes
  EXPECT_EQ(record->URL, "bundles/chair");
  EXPECT_EQ(record->usrId, "u-1");
  EXPECT_EQ(record->objId, EntitiesExtensions::ToStringN(bo->ObjectID()));
  EXPECT_EQ(record->layer, BoxObject::kDefaultLayer);
  ExpectNear(record->boxScale, Vector3(1, 2, 3));

  // A restore keeps a user id the object already has, and remembers the record.
  BoxObject* other = area->CreateNewBoxObject(1, 1, 1, nullptr);
  other->SetUserID("mine");
  record->boxScale = Vector3(4, 5, 6);
  // The size and url come from the record, but the record's "u-1" must not replace "mine".
  other->Deserialize(*record);
  EXPECT_EQ(other->UserID(), "mine");
  EXPECT_TRUE(other->IsSerialized());
  ExpectNear(other->Size(), Vector3(4, 5, 6));
  EXPECT_EQ(other->url, "bundles/chair");
  EXPECT_FALSE(bo->Serialize_BoxObject(nullptr));
  EXPECT_FALSE(bo->Deserialize_BoxObject(nullptr));
}

TEST_F(BoxObjectGeometry, DestroyLeavesTheRegistryAndTheArea) {
  BoxObject* bo = area->CreateNewBoxObject(1, 1, 1, nullptr);
  const engine::Guid id = bo->ObjectID();
  // Without this check the later one would also pass for an object that had never been registered.
  ASSERT_TRUE(EntitiesManager::ContainsID(id));
  EXPECT_TRUE(bo->DestroyObject());
  EXPECT_FALSE(EntitiesManager::ContainsID(id));
  EXPECT_TRUE(area->BoxObjects().empty());
}

}  // namespace
