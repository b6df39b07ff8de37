#include "tests/core/app/OtherModesFixture.h"
#include "ui/panels/CameraBottomPanel.h"

namespace other_modes_test {

// An operation a mode does not offer ends in one of three ways: an exception, a logged warning or
// silence. The groups below pin which mode answers how, so moving an operation from one way to
// another has to move its check too.
TEST_F(OtherModes, UnsupportedOperationsRaiseNotImplemented) {
  auto* room = Add<RoomProjectManager>("room");
  auto* viewer = Add<DirazuvudOzezavoManager>("viewer");
  auto* kitchen = Add<KitchenProjectManager>("kitchen");
  auto* cupboard = Add<CupboardProjectManager>("cupboard");
  auto* ar = Add<ARProjectManager>("ar");
  Furniture item;
  struct Case {
    const char* name;
    // The lambdas capture the local pointers and item by reference, so they may run only while
    // this test body is still active.
    std::function<void()> call;
  };
  const Case cases[] = {
      {"room Show(fur)", [&] { room->Show(&item); }},
      {"room Replace", [&] { room->ReplaceFurniture(&item); }},
      {"viewer Replace", [&] { viewer->ReplaceFurniture(&item); }},
      {"AR Show(fur)", [&] { ar->Show(&item); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(c.call(), NotImplementedException);
  }
  // The wardrobe mode's unoffered operations log a warning and go on.
  {
    testing_support::LogCapture log;
    EXPECT_NO_THROW(cupboard->Show());
    EXPECT_NO_THROW(cupboard->ReplaceFurniture(&item));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "the wardrobe mode opens for an item only"));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "the wardrobe mode replaces no furniture"));
  }
  // So do the kitchen mode's.
  {
    testing_support::LogCapture log;
    EXPECT_NO_THROW(kitchen->Show());
    EXPECT_NO_THROW(kitchen->ReplaceFurniture(&item));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "the kitchen mode opens for an item only"));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "the kitchen mode replaces no furniture"));
  }
  // The empty operations do nothing at all.
  EXPECT_NO_THROW(ar->ReplaceFurniture(&item));
  EXPECT_NO_THROW(cupboard->SelectFurniture(&item, true));
  EXPECT_NO_THROW(ar->SelectFurniture(&item, false));
}

TEST_F(OtherModes, RoomShowBuildsTheRoomAndWiresTheSizePanel) {
  struct Case {
    const char* name;
    // Chooses the fake behind roomManager, and with it the name of the create call, the manager
    // handed to the editor and whether Hide is recorded.
    bool planManager;
    const char* roomName;
    const char* title;
  };
  const Case cases[] = {
      {"plain room without a name", false, "", "Помещение 1"},
      {"plan manager with a name", true, "Кухня-гостиная", "Кухня-гостиная"},
  };
  auto* title = Add<RightPanelTitle>("title");
  auto* saver = Add<ProjectSaver::RoomSaver>("saver");
  auto* projects = Add<ProjectsManager>("projects");
  auto* panel = Add<FakeRoomsPanel>("roomsPanel");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    // Both rows share one scene. Without this reset the saver left by the first row would satisfy
    // the check in the second.
    projects->SetSaver(nullptr);
    RoomManager* roomManager = c.planManager ? static_cast<RoomManager*>(Add<FakePlanManager>("roomManager"))
                                             : Add<FakeRoomManager>("roomManager");
    roomManager->roomName = c.roomName;
    // The sizes reach the panel in tenths: 2.7, 3.5 and 4.2 are recorded as 27, 35 and 42. Of the
    // limits below, the upper ends arrive unscaled as 5, 10 and 12.
    roomManager->height = 2.7f, roomManager->width = 3.5f, roomManager->length = 4.2f;
    roomManager->roomHeightRestriction = {2, 5};
    roomManager->roomWidthRestriction = {1, 10};
    roomManager->roomLengthRestriction = {1, 12};
    SceneObject* start = SceneObject::Create("cameraStart");
    start->GetTransform().SetPosition({7, 1, 0});
    roomManager->cameraPosition = &start->GetTransform();
    auto* mode = Add<RoomProjectManager>("room");
    mode->roomManager = roomManager;
    mode->roomCamera = Add<FakeRoomCamera>("roomCamera");
    mode->roomController = Add<FakeEditor>("editor");
    // Off beforehand, so that the enabled checks after Show prove that it switched them on.
    mode->roomCamera->SetEnabled(false);
    mode->roomController->SetEnabled(false);

    mode->Show();
    const std::string created = c.planManager ? "plan.CreateRoom" : "room.CreateRoom";
    // The room is created before the panel is set up, and the camera moves last; a change of this
    // order fails the comparison.
    EXPECT_EQ(calls, (Calls{created, "panel.Init(27,35,42,5,10,12)", "roomCamera.SetPosition(7)"}));
    EXPECT_EQ(title->GetName(), c.title);
    EXPECT_TRUE(mode->roomController->IsEnabled());
    EXPECT_TRUE(mode->roomCamera->IsEnabled());
    EXPECT_EQ(mode->roomController->roomManager.Get(), c.planManager ? roomManager : nullptr);
    EXPECT_EQ(projects->CurrentSaver(), static_cast<ISaver*>(saver));

    // The panel's callbacks resize the room.
    panel->height(3.0f);
    panel->width(4.0f);
    panel->length(5.0f);
    // The callbacks take room units, not the tenths of Init: 3.0 becomes a height of 3.0.
    EXPECT_FLOAT_EQ(roomManager->height, 3.0f);
    EXPECT_FLOAT_EQ(roomManager->width, 4.0f);
    EXPECT_FLOAT_EQ(roomManager->length, 5.0f);

    calls.clear();
    Furniture chair;
    chair.name = "Стул";
    mode->SelectFurniture(&chair, true);
    mode->Hide();
    Calls expected = {"editor.Create(Стул,1)"};
    if (!c.planManager) expected.push_back("room.HideRoom");  // the plan fake keeps the base HideRoom
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(mode->roomCamera->IsEnabled());
    EXPECT_FALSE(mode->roomController->IsEnabled());
  }
}

TEST_F(OtherModes, KitchenShowsTheSetOfTheItemInAStandardRoom) {
  auto* mode = Add<KitchenProjectManager>("kitchen");
  mode->kitchenManager = Add<KitchenManager>("kitchenManager");
  mode->kitchenManager->GetSceneObject().SetActive(false);
  mode->kitchenController = Add<FakeKitchenController>("kitchenController");
  mode->kitchenController->SetEnabled(false);
  mode->furnitureCamera = Add<CameraController>("camera");
  Add<FakeFurnitureMenu>("furnitureMenu");
  Furniture set;
  set.name = "Кухня";

  mode->Show(&set);
  // Nothing here sets a size, so 2.5, 4.0 and 3.0 are the mode's own standard room. The menu is
  // dealt with before the kitchen is created.
  EXPECT_EQ(calls, (Calls{"menu.ShowFurnitureMenu(0)", "kitchen.CreateKitchen(Кухня,2.5,4.0,3.0)"}));
  EXPECT_TRUE(mode->kitchenManager->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(mode->kitchenController->IsEnabled());
  EXPECT_TRUE(mode->furnitureCamera->IsEnabled());

  mode->Hide();
  EXPECT_FALSE(mode->kitchenManager->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(mode->kitchenController->IsEnabled());
  EXPECT_FALSE(mode->furnitureCamera->IsEnabled());
}

// The room view's camera panel and quick buttons are put away while the kitchen is shown and come
// back as they were.
TEST_F(OtherModes, KitchenPutsTheRoomViewsPanelsAsideWhileShown) {
  auto* mode = Add<KitchenProjectManager>("kitchen");
  mode->kitchenManager = Add<KitchenManager>("kitchenManager");
  mode->kitchenController = Add<FakeKitchenController>("kitchenController");
  auto* camera = Add<CameraBottomPanel>("cameraPanel");
  auto* quick = Add<FakeQuickButtons>("quickButtons");
  world.Step(0.02f);
  // One panel starts shown and the other hidden, so a Hide that simply showed both would be
  // caught.
  quick->GetSceneObject().SetActive(false);
  Furniture set;
  mode->Show(&set);
  // By the second Show the camera panel is already hidden. If that state were remembered in place
  // of the first, Hide would leave the panel hidden and the check below would fail.
  mode->Show(&set);
  EXPECT_FALSE(camera->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(quick->GetSceneObject().ActiveSelf());
  mode->Hide();
  EXPECT_TRUE(camera->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(quick->GetSceneObject().ActiveSelf());
}

}  // namespace other_modes_test
