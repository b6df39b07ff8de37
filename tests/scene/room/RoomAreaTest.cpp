/*
 * Checks how a room area creates and lists its objects, places its corners, hides ceiling pieces,
 * restores objects from records and picks those inside a drawn frame. The tests share a fixture
 * with one room and no walls or models of their own, and objects are made through the area's
 * creation methods. The frame test also sets up a camera, since selection depends on where objects
 * appear on the screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Placement = RoomObject::ObjectPlacement;
using testing_support::ExpectNear;
using testing_support::LogCapture;

class RoomAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    // Height 3, length 6 along z and width 4 along x, as the corner positions below show.
    room->Init(3, 6, 4, nullptr, false, 0.15f);
  }

  engine::World world;
  LogCapture log;
  RoomArea* room = nullptr;
};

TEST_F(RoomAreaTest, CreationSetsSizeLayerAndPlacementAndListsTheObject) {
  RoomObject* ro = room->CreateNewRoomObject(1, 2, 0.5f, nullptr, Placement::Wall, 18);
  // The arguments are height, length and width, while Size gives x, y, z: (1, 2, 0.5) becomes
  // (0.5, 1, 2).
  ExpectNear(ro->Size(), Vector3(0.5f, 1, 2));
  EXPECT_EQ(ro->MainLayer(), 18);
  EXPECT_EQ(ro->placement, Placement::Wall);
  EXPECT_TRUE(ro->furnitureController.Exists());
  // An instantiated object knows its area but is not put on the area's list, unlike a created one,
  // so it is missing from the expected list below.
  RoomObject* loose = room->InstantiateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16);
  ComplexObject* co = room->CreateNewComplexObject(20);
  room->CreateNewBoxObject(1, 1, 1, nullptr);  // not a room object
  EXPECT_EQ(room->RoomObjects(), (std::vector<RoomObject*>{ro, co}));
  EXPECT_EQ(co->MainLayer(), 20);
  EXPECT_EQ(loose->ParentArea(), room);
  EXPECT_FLOAT_EQ(room->wallsWidth, 0.15f);
  EXPECT_FALSE(room->IsTempZone());
}

TEST_F(RoomAreaTest, CornersLieOnTheFloor) {
  struct Case {
    RoomArea::Corner corner;
    Vector3 expected;
  } cases[] = {
      {RoomArea::Corner::ForwardLeft, Vector3(0, 0, 6)},  {RoomArea::Corner::ForwardRight, Vector3(4, 0, 6)},
      {RoomArea::Corner::BackLeft, Vector3(0, 0, 0)},     {RoomArea::Corner::BackRight, Vector3(4, 0, 0)},
      {RoomArea::Corner::Center, Vector3(2, 1.5f, 3)},    {static_cast<RoomArea::Corner>(9), Vector3(2, 1.5f, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.corner));
    ExpectNear(room->GetCornerPosition(c.corner), c.expected);
  }
}

TEST_F(RoomAreaTest, OnlyCeilingObjectsAreHiddenAndShown) {
  RoomObject* lamp = room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Roof, 16);
  RoomObject* chair = room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16);
  room->SetActiveRoofObjects(false);
  EXPECT_FALSE(lamp->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(chair->GetSceneObject().ActiveSelf());
  room->SetActiveRoofObjects(true);
  EXPECT_TRUE(lamp->GetSceneObject().ActiveSelf());
}

TEST_F(RoomAreaTest, RecordsRestoreRoomObjectsThroughTheRoomsOwnCreation) {
  RoomObject* ro = room->CreateNewRoomObject(1, 2, 3, nullptr, Placement::Wall, 19);
  ro->url = "bundles/shelf";
  const auto record = room->Serialize();
  ASSERT_NE(std::dynamic_pointer_cast<Serialization::RoomAreaData>(record), nullptr);
  const std::string json = engine::JsonUtility::ToJson(*record);

  auto* fresh = SceneObject::Create("Fresh")->AddComponent<RoomArea>();
  fresh->Init(3, 6, 4, nullptr, false, 0.15f);
  // The originals go before the record is read, so the restored objects do not share the scene
  // with the ones they were saved from.
  room->DestroyBoxObjects();
  ASSERT_TRUE(fresh->Deserialize(engine::JsonUtility::FromJson<Serialization::RoomAreaData>(json)));
  const std::vector<RoomObject*> objects = fresh->RoomObjects();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]->MainLayer(), 19);
  EXPECT_EQ(objects[0]->placement, Placement::Wall);
  // Made with height 1, length 2 and width 3, so the size comes back as (3, 1, 2) only if each
  // side is restored to its own axis.
  ExpectNear(objects[0]->Size(), Vector3(3, 1, 2));
  EXPECT_TRUE(objects[0]->furnitureController.Exists());
}

TEST_F(RoomAreaTest, FrameSelectionFindsObjectsInsideTheDrawnRectangle) {
  // A frame without points and one with three points both select nothing.
  EXPECT_TRUE(room->GetInFrameObjects({}).empty());
  EXPECT_TRUE(room->GetInFrameObjects({Vector2(0, 0), Vector2(1, 1), Vector2(2, 2)}).empty());

  engine::Camera::SetScreenSize(800, 600);
  SceneObject* cam = SceneObject::Create("Main Camera");
  // The tag marks this camera as the main one.
  cam->SetTag(engine::kMainCameraTag);
  cam->AddComponent<engine::Camera>();
  cam->GetTransform().SetPosition(Vector3(2, 1.5f, -10));  // looking along +z at the room

  RoomObject* ahead = room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16);
  // Straight ahead of the camera, so it lands at the middle of the 800 by 600 screen, (400, 300),
  // which is also the middle of the frame drawn below.
  ahead->GetTransform().SetPosition(Vector3(2, 1.5f, 3));
  RoomObject* aside = room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16);
  // 58 units to the side at a depth of 13, far outside the frame.
  aside->GetTransform().SetPosition(Vector3(60, 1.5f, 3));
  ComplexObject* co = room->CreateNewComplexObject(16);
  co->GetTransform().SetPosition(Vector3(-80, 0, 0));
  // Not on the area's own list, so it can be found only through the complex object it is attached
  // to. The complex object itself stands far to the left and must not be selected.
  RoomObject* member = room->InstantiateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16);
  member->GetTransform().SetPosition(Vector3(2.2f, 1.5f, 4));
  co->AttachRoomObject(member, true);

  const std::vector<Vector2> frame = {Vector2(300, 200), Vector2(300, 400), Vector2(500, 400), Vector2(500, 200)};
  const std::vector<RoomObject*> found = room->GetInFrameObjects(frame);
  EXPECT_EQ(found.size(), 2u);
  EXPECT_NE(std::find(found.begin(), found.end(), ahead), found.end());
  EXPECT_NE(std::find(found.begin(), found.end(), member), found.end());
}

}  // namespace
