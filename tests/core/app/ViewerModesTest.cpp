/*
 * Checks how the furniture viewer takes over the screen and gives it back, and how it passes items
 * on to the furniture manager. The fakes append each call they receive to one shared list, so the
 * tests compare the exact order across several components. Switches without a recorded call, such
 * as panels and cameras, are read from the objects themselves. The list is cleared between phases
 * so that each comparison covers one action.
 */
#include "tests/core/app/OtherModesFixture.h"

namespace other_modes_test {

class ViewerModes : public OtherModes {
 protected:
  ViewerModes() {
    viewer = Add<DirazuvudOzezavoManager>("viewer");
    viewer->furnitureManager = Add<FakeFurnitureManager>("furnitureManager");
    viewer->furnitureCamera = Add<CameraController>("furnitureCamera");
    viewer->roomCamera = Add<RoomCamera>("roomCamera");
    viewer->descriptionMenu = Add<FakeDescription>("description");
    viewer->topPanel = SceneObject::Create("top");
    viewer->leftPanel = SceneObject::Create("left");
    viewer->rightPanel = SceneObject::Create("right");
    viewer->bottomPanel = SceneObject::Create("bottom");
    viewer->quickButtonsPanel = Add<FakeQuickButtons>("quick");
    viewer->pricePanel = SceneObject::Create("price");
    // This menu and the two fakes below are never assigned to the viewer, yet their calls are
    // expected, so the viewer has to find them on its own.
    menu = Add<FakeFurnitureMenu>("furnitureMenu");
    menu->backToRoomButton = SceneObject::Create("backToRoom");
    Add<FakeTopPanel>("topButtons");
    Add<FakeQuality>("quality");
  }
  // The quick buttons are left out because the viewer switches them through ShowIfActive, which
  // appears in the call list, and not through the object's active flag.
  std::vector<SceneObject*> Panels() const {
    return {viewer->topPanel.Get(), viewer->leftPanel.Get(), viewer->rightPanel.Get(), viewer->bottomPanel.Get(),
            viewer->pricePanel.Get()};
  }

  DirazuvudOzezavoManager* viewer = nullptr;
  FakeFurnitureMenu* menu = nullptr;
};

// Hide does not restore the earlier state: the left and price panels, inactive before Show, come
// back active with the others. The two cameras swap on Show and swap back on Hide.
TEST_F(ViewerModes, HideMakesEveryPanelVisibleWhateverItsStateBefore) {
  viewer->leftPanel->SetActive(false);  // hidden before the viewer opened
  viewer->pricePanel->SetActive(false);
  viewer->Show();
  EXPECT_EQ(calls, (Calls{"menu.ShowFurnitureMenu(1)", "fm.ShowFurniture", "top.Panel(0)", "top.Undo(0)",
                          "quick.ShowIfActive(0)", "top.Camera(0)", "quality.High"}));
  for (SceneObject* panel : Panels()) EXPECT_FALSE(panel->ActiveSelf()) << panel->GetName();
  EXPECT_TRUE(viewer->furnitureManager->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(viewer->furnitureCamera->IsEnabled());
  EXPECT_FALSE(viewer->roomCamera->IsEnabled());
  EXPECT_TRUE(menu->backToRoomButton->ActiveSelf());

  calls.clear();
  viewer->Hide();
  EXPECT_EQ(calls, (Calls{"quality.Reset", "fm.HideFuniture", "menu.ShowFurnitureMenu(0)", "description.Hide",
                          "top.Panel(1)", "top.Undo(1)", "quick.ShowIfActive(1)", "top.Camera(1)"}));
  for (SceneObject* panel : Panels()) EXPECT_TRUE(panel->ActiveSelf()) << panel->GetName();
  EXPECT_FALSE(viewer->furnitureManager->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(viewer->furnitureCamera->IsEnabled());
  EXPECT_TRUE(viewer->roomCamera->IsEnabled());
  EXPECT_FALSE(menu->backToRoomButton->ActiveSelf());

  // Hidden again while already hidden: the quality is not reset a second time.
  calls.clear();
  viewer->Hide();
  // A first Hide begins with quality.Reset. Here the list begins with the manager's hide, which
  // shows that the reset depends on the viewer being open while this later step runs regardless.
  EXPECT_EQ(calls.front(), "fm.HideFuniture");
}

TEST_F(ViewerModes, ItemsAndSceneObjectsGoToTheFurnitureManager) {
  viewer->Show();
  calls.clear();
  Furniture sofa;
  sofa.name = "Диван";
  viewer->SelectFurniture(&sofa, false);
  EXPECT_EQ(calls, (Calls{"fm.Coroutine(Диван)"}));
  // Selecting an item starts a coroutine: its opening record appears at once, and the shown record
  // only after a frame.
  world.Step(0.02f);
  EXPECT_EQ(calls.back(), "fm.Coroutine.shown");

  calls.clear();
  SceneObject* piece = SceneObject::Create("piece");
  viewer->ShowFurniture(piece, &sofa);
  viewer->ShowMenu();
  EXPECT_EQ(calls, (Calls{"fm.ShowFurniture(piece,Диван)", "description.ShowMenu"}));
}

}  // namespace other_modes_test
