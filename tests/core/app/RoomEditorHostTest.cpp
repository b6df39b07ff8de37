// The room editor's host in the program: it hands itself to the editor, keeps the context menu's
// state per furniture and reports the room camera's drag.
#include <gtest/gtest.h>

#include "core/app/RoomEditorHost.h"
#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "views/RoomCamera.h"

namespace {

using namespace DuduverudIzeriv;

TEST(RoomEditorHost, IsTheEditorsHostWhileItLives) {
  engine::World world;
  engine::SceneObject* go = engine::SceneObject::Create("Managers");
  auto* host = go->AddComponent<RoomEditorHost>();
  EXPECT_EQ(Provider<IRoomEditorHost>::Get(), host);
  engine::Object::DestroyImmediate(go);
  EXPECT_EQ(Provider<IRoomEditorHost>::Get(), nullptr);
}

TEST(RoomEditorHost, TheMenuIsShownForOneFurnitureUntilItIsHidden) {
  engine::World world;
  auto* host = engine::SceneObject::Create("Managers")->AddComponent<RoomEditorHost>();
  auto* chair = engine::SceneObject::Create("chair")->AddComponent<FurnitureController>();
  auto* table = engine::SceneObject::Create("table")->AddComponent<FurnitureController>();
  EXPECT_FALSE(host->IsContextMenuShown());
  host->ShowContextMenu(CircleButtons::Delete | CircleButtons::ARButton, chair);
  EXPECT_TRUE(host->IsContextMenuShown());
  EXPECT_TRUE(host->IsContextMenuShownFor(chair));
  EXPECT_FALSE(host->IsContextMenuShownFor(table));
  EXPECT_EQ(host->ShownButtons(), CircleButtons::Delete | CircleButtons::ARButton);
  host->HideStaticContextMenu();
  EXPECT_FALSE(host->IsContextMenuShownFor(chair));
}

TEST(RoomEditorHost, ReportsTheRoomCamerasDrag) {
  engine::World world;
  auto* host = engine::SceneObject::Create("Managers")->AddComponent<RoomEditorHost>();
  RoomCamera::dragging = true;
  EXPECT_TRUE(host->IsRoomCameraDragging());
  RoomCamera::dragging = false;
  EXPECT_FALSE(host->IsRoomCameraDragging());
}

}  // namespace
