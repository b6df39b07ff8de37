// The room editor's host in the program: it hands itself to the editor, keeps the context menu's
// state per furniture and reports the room camera's drag; the side panel's switches it shows.
#include <gtest/gtest.h>

#include "core/app/RoomEditorHost.h"
#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "views/RoomCamera.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/BottomValuePanels.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/EditorPanelsUi.h"
#include "ui/panels/TransformPanel.h"

#include <string>
#include <vector>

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

// The transform panel of the start scene's bottom slot through the host: the tab in use comes
// back for the gizmo-only panel, a tab click tells the editor true, and hiding the selection's
// panel leaves another panel of the slot (a wall's) with its title.
TEST(RoomEditorHost, TheTransformPanelKeepsTheTabInUseAndLeavesOtherPanelsOfTheSlot) {
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::World world;
  world.Step(0.02f);
  engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  engine::SceneObject* managers = engine::SceneObject::Create("Managers");
  BuildEditorPanels(canvas, *managers);
  auto* host = managers->AddComponent<RoomEditorHost>();
  world.Step(0.02f);
  ASSERT_TRUE(host->HasTransformPanel());
  TransformPanel* panel = world.FindObjectOfType<TransformPanel>(true);
  std::vector<std::string> calls;
  TransformPanelValues values;
  values.sizeRules = Size(0.7f, 0.5f, 0.4f);
  values.scale.value = {0.5f, 0.7f, 0.4f};
  values.position.value = {1, 0, 2};
  values.rotation.value = {0, 30, 0};
  values.onMove = [&calls](bool byClick) { calls.push_back(byClick ? "move click" : "move"); };
  values.onRotation = [&calls](bool byClick) { calls.push_back(byClick ? "rotate click" : "rotate"); };
  host->ShowTransformPanel(values);
  EXPECT_EQ(host->ActiveTransformPanelTab(), TransformPanelTab::Position);
  EXPECT_EQ(calls, std::vector<std::string>{"move click"});
  EXPECT_EQ(BottomPanelManager::inst()->TitleText(), "Положение и размер");
  panel->SelectRoatation();
  values.showAndSelectPosition = false;
  values.reactivate = host->ActiveTransformPanelTab();
  ASSERT_EQ(values.reactivate, TransformPanelTab::Rotation);
  host->ShowTransformPanel(values);
  EXPECT_EQ(host->ActiveTransformPanelTab(), TransformPanelTab::Rotation);
  EXPECT_NEAR(panel->rotation->yInput->GetCurrentVal(), 30, 1e-3f);

  // Another panel in the slot: the selection's hide leaves it and its title.
  WallPanel* wall = WallPanel::inst();
  ASSERT_NE(wall, nullptr);
  BottomPanelManager::inst()->ShowCurrentPanel(wall);
  host->HideTransformPanel();
  EXPECT_EQ(BottomPanelManager::inst()->TitleText(), "Стена");
  EXPECT_TRUE(wall->GetSceneObject().ActiveSelf());
}

// The piece's side panel shows each of its switches' state: a mark inside the box while it is on.
TEST(RoomEditorHost, TheSidePanelsSwitchesShowAMarkWhileTheyAreOn) {
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::World world;
  world.Step(0.02f);
  engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  engine::SceneObject* managers = engine::SceneObject::Create("Managers");
  DescriptionMenu& menu = BuildEditorPanels(canvas, *managers);
  const struct {
    const char* what;
    engine::Handle<engine::ui::Toggle>* toggle;
  } switches[] = {{"Закрепить", &menu.dragStatic},
                  {"В смете", &menu.showInEstimate},
                  {"Столешница в цене", &menu.useTabletopInPrice},
                  {"Единая столешница", &menu.useSingleTabletopInPrice}};
  for (const auto& s : switches) {
    SCOPED_TRACE(s.what);
    engine::ui::Toggle* toggle = s.toggle->Get();
    ASSERT_NE(toggle, nullptr);
    const engine::ui::Graphic* mark = toggle->graphic.Get();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->IsEnabled(), toggle->GetIsOn());
    for (bool on : {true, false, true}) {
      toggle->SetIsOnWithoutNotify(on);
      EXPECT_EQ(mark->IsEnabled(), on);
    }
  }
}

}  // namespace
