/*
 * Checks how a RoomArea makes windows and attached objects, and how it reports windows through its
 * add and remove events. The fixture builds one area and lets both events push the window pointers
 * they receive into two lists, which the tests compare with the objects they made or destroyed.
 * The engine world is a fixture member, so each test starts with a scene of its own.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/objects/AttachedRoomObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/WindowObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Placement = RoomObject::ObjectPlacement;
using testing_support::ExpectNear;

class RoomAreaWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    // The order is height 3, length 6, width 4, so the +X wall stands at x = 4 and its middle at z
    // = 3, as the position checks below expect.
    room->Init(3, 6, 4, nullptr, false, 0.15f);
    room->windowAddEvent.Add([this](WindowObject* w) { added.push_back(w); });
    room->windowRemoveEvent.Add([this](WindowObject* w) { removed.push_back(w); });
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = nullptr;
  std::vector<WindowObject*> added, removed;
};

TEST_F(RoomAreaWindow, ANewWindowStandsOnThePlusXWallWithTheAreasThickness) {
  SceneObject* model = SceneObject::Create("Window");
  model->GetTransform().SetPosition(Vector3(7, 7, 7));
  WindowObject* window = room->CreateNewWindowObject(model, 18);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(added, (std::vector<WindowObject*>{window}));
  EXPECT_EQ(window->MainLayer(), 18);
  EXPECT_EQ(window->placement, Placement::Wall);
  EXPECT_FLOAT_EQ(window->WallWidth(), 0.15f);
  EXPECT_TRUE(model->GetTransform().IsChildOf(*window->SkinTrs()));
  // On the wall through (w, h/2, l/2), facing into the room, its centre in the middle of the
  // wall's thickness (less the 1 mm gap).
  EXPECT_NEAR(window->GetTransform().GetLocalPosition().x, 4 + 0.075f - 0.001f, 1e-4f);
  EXPECT_NEAR(window->GetTransform().GetLocalPosition().z, 3, 1e-3f);
  ExpectNear(window->localNormal, Vector3(-1, 0, 0));
  EXPECT_EQ(room->RoomObjects().size(), 1u);

  // The area's thickness is fixed when the area is made.
  room->wallsWidth = 0.3f;
  // A window takes the area's wallsWidth at the moment it is created, so this one gets 0.3 after
  // the change. A null model is accepted as well.
  EXPECT_FLOAT_EQ(room->CreateNewWindowObject(nullptr, 18)->WallWidth(), 0.3f);
  EXPECT_EQ(added.size(), 2u);
}

TEST_F(RoomAreaWindow, ADestroyedWindowIsReportedOnce) {
  WindowObject* window = room->CreateNewWindowObject(nullptr, 18);
  // An ordinary object is destroyed first to show that the remove event concerns windows and not
  // other room objects.
  RoomObject* other = room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, 16);
  engine::Object::DestroyImmediate(&other->GetSceneObject());
  EXPECT_TRUE(removed.empty());
  engine::Object::DestroyImmediate(&window->GetSceneObject());
  // The list holds a pointer to a destroyed window, so it may be compared but not dereferenced.
  EXPECT_EQ(removed, (std::vector<WindowObject*>{window}));
}

TEST_F(RoomAreaWindow, AnAttachedObjectHoldsItsModelWithoutBeingListed) {
  SceneObject* model = SceneObject::Create("Part");
  model->GetTransform().SetPosition(Vector3(2, 3, 4));
  AttachedRoomObject* attached = room->CreateNewAttachedRoomObject(model, Placement::Wall, 18);
  ASSERT_NE(attached, nullptr);
  ASSERT_NE(attached->SkinTrs(), nullptr);
  EXPECT_TRUE(model->GetTransform().IsChildOf(*attached->SkinTrs()));
  EXPECT_TRUE(room->RoomObjects().empty());
  EXPECT_NE(attached->MainLayer(), 18);  // the layer argument is not used
}

}  // namespace
