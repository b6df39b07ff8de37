#include "tests/core/app/PlanModeMenusFixture.h"

namespace plan_mode_menus_test {

TEST_F(PlanModeMenus, LoadProjectPreparesTheSceneAndOpensNothing) {
  auto* held = SceneObject::Create("deleted chair");
  container->AddObjectToContainer(held);
  // The handle can be asked after the object is destroyed whether it still exists; the raw pointer
  // cannot.
  const engine::Handle<SceneObject> heldHandle(held);
  // 3D is set first, so the 2D check below shows that loading switched it back.
  plan->Set3dMode();

  mode->LoadProject();
  world.Step(0.02f);
  EXPECT_EQ(catalogs->shown, 1);
  EXPECT_EQ(editor->clearedObjects, 1);
  EXPECT_EQ(elements->closed, 1);
  EXPECT_EQ(context->hidden, 1);
  EXPECT_EQ(camera->resets, 1);
  EXPECT_TRUE(plan->Is2dMode());
  EXPECT_TRUE(container->objects.empty());
  EXPECT_FALSE(heldHandle.Exists());
  EXPECT_EQ(lights->cleared, 1);
  EXPECT_EQ(description->hidden, 1);
  // Loading stops at a prepared scene: no JSON has gone to the plan and no room was built.
  EXPECT_TRUE(plan->json.empty());
  EXPECT_EQ(plan->created, 0);
}

TEST_F(PlanModeMenus, ShowLeavesWireframeHidesHandlesAndSwitchesTipsOn) {
  auto* tips = SceneObject::Create("tips")->AddComponent<TipsController>();
  materials->_isActive = true;
  mode->Show();
  EXPECT_FALSE(materials->_isActive);
  EXPECT_EQ(handles->hidden, 1);
  EXPECT_EQ(elements->closed, 1);
  EXPECT_EQ(lights->cleared, 1);
  EXPECT_TRUE(tips->ShowRandomTips());

  // A render server stops before the tips.
  tips->SetShowRandomTips(false);
  mode->renderServer = true;
  mode->Show();
  EXPECT_FALSE(tips->ShowRandomTips());
}

TEST_F(PlanModeMenus, NewProjectResetsTheSceneLights) {
  mode->CreateNewProject(2);
  EXPECT_EQ(sceneLights->resets, 1);
  EXPECT_EQ(plan->currentTemplate, 2);
}

TEST_F(PlanModeMenus, CreationStepFollowsCatalogLoadsAndOcclusionUntilDestroyed) {
  loader->OnLoaded.Invoke();
  EXPECT_EQ(catalogs->shown, 1);
  quality->onUpdateAmbinetOcclustion.Invoke(true);
  EXPECT_TRUE(plan->WallsAO());
  quality->onUpdateAmbinetOcclustion.Invoke(false);
  EXPECT_FALSE(plan->WallsAO());

  // The subscriptions must end with the mode. The loader and the quality settings live on, so a
  // handler left behind would raise the catalog count to 2 or turn the walls' occlusion on.
  engine::Object::Destroy(&mode->GetSceneObject());
  world.Step(0.02f);
  loader->OnLoaded.Invoke();
  quality->onUpdateAmbinetOcclustion.Invoke(true);
  EXPECT_EQ(catalogs->shown, 1);
  EXPECT_FALSE(plan->WallsAO());
}

TEST_F(PlanModeMenus, ShowObjectMenuPicksTheFirstMatchingCase) {
  enum class Pick { None, Sofa, Chair };
  struct Case {
    const char* name;
    Pick selected, complexObject;
    bool menuActive;
    Pick menuController, editorPiece, simplePiece;
    // expected
    Pick selectedAfter, complexAfter;
    // How often ShowSettings runs: 1 when an object was picked, 0 when the placeholder is shown
    // instead.
    int settings;
    const char* complexName;  // null: the placeholder stays hidden
    const char* simpleName;
  };
  // The rows follow the order of preference. An existing selection wins, even over an active
  // composite menu that holds the sofa, as in the second row. Next comes the active menu's object,
  // unless the editor's current piece is a different one. In the fifth row the chair is current
  // while the menu holds the sofa, so nothing is selected and the placeholder names both. With
  // nothing at hand it gets two empty names.
  const Case cases[] = {
      {"the selection is the composite object", Pick::Sofa, Pick::Sofa, false, Pick::None, Pick::None, Pick::None,
       Pick::Sofa, Pick::Sofa, 1, nullptr, nullptr},
      {"a simple selection", Pick::Chair, Pick::Sofa, true, Pick::Sofa, Pick::None, Pick::None, Pick::Chair,
       Pick::Sofa, 1, nullptr, nullptr},
      {"active composite menu, nothing else selected", Pick::None, Pick::None, true, Pick::Sofa, Pick::None,
       Pick::None, Pick::Sofa, Pick::Sofa, 1, nullptr, nullptr},
      {"active composite menu, its piece selected", Pick::None, Pick::None, true, Pick::Sofa, Pick::Sofa, Pick::None,
       Pick::Sofa, Pick::Sofa, 1, nullptr, nullptr},
      {"active composite menu, another piece selected", Pick::None, Pick::None, true, Pick::Sofa, Pick::Chair,
       Pick::Chair, Pick::None, Pick::None, 0, "Угловой диван", "Стул"},
      {"nothing at all", Pick::None, Pick::None, false, Pick::None, Pick::None, Pick::None, Pick::None, Pick::None, 0,
       "", ""},
  };
  auto object = [&](Pick p) -> RoomObject* { return p == Pick::Sofa ? sofaObject : p == Pick::Chair ? chairObject : nullptr; };
  auto piece = [&](Pick p) -> FurnitureController* {
    return p == Pick::Sofa ? sofaPiece : p == Pick::Chair ? chairPiece : nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->CurrentRoomObject = object(c.selected);
    editor->currentComplexObject = object(c.complexObject);
    editor->currentFurnitureController = piece(c.editorPiece);
    editor->CurrentSimpleFurniturteController = piece(c.simplePiece);
    complexMenu->active = c.menuActive;
    complexMenu->currentController = piece(c.menuController);
    editor->settingsShown = 0;
    description->placeholderShown = 0;

    mode->ShowObjectMenu();
    EXPECT_EQ(editor->CurrentRoomObject.Get(), object(c.selectedAfter));
    EXPECT_EQ(editor->currentComplexObject.Get(), object(c.complexAfter));
    EXPECT_EQ(editor->settingsShown, c.settings);
    // A null complexName expects no placeholder, while an empty string expects one with empty
    // names.
    EXPECT_EQ(description->placeholderShown, c.complexName ? 1 : 0);
    if (c.complexName) {
      EXPECT_EQ(description->complexName, c.complexName);
      EXPECT_EQ(description->simpleName, c.simpleName);
    }
  }
}

TEST_F(PlanModeMenus, SetActiveObjectMenuHidesOnlyAShownDescription) {
  mode->SetActiveObjectMenu(false);
  EXPECT_EQ(description->hidden, 0);
  description->shown = true;
  mode->SetActiveObjectMenu(false);
  EXPECT_EQ(description->hidden, 1);
  // The argument true goes on to open the menu; with nothing selected that ends at the
  // placeholder.
  mode->SetActiveObjectMenu(true);
  EXPECT_EQ(description->placeholderShown, 1);
}

TEST_F(PlanModeMenus, PlaceholderButtonsReachTheLastEditedObjects) {
  ASSERT_TRUE(placeholder->onSelectComplex && placeholder->onSelectSimpleObject && placeholder->onShowList);
  placeholder->onShowList();
  EXPECT_EQ(panel->lists, 1);

  placeholder->onSelectSimpleObject();  // no simple piece yet: nothing
  EXPECT_EQ(editor->settingsShown, 0);
  editor->CurrentSimpleFurniturteController = chairPiece;
  placeholder->onSelectSimpleObject();
  // The last simple piece becomes the current one and its room object the selection. The button
  // reads the editor's state at the time of the click, as the piece was set after the first click.
  EXPECT_EQ(editor->CurrentRoomObject.Get(), chairObject);
  EXPECT_EQ(editor->currentFurnitureController.Get(), chairPiece);
  EXPECT_EQ(editor->settingsShown, 1);

  placeholder->onSelectComplex();  // the menu has no object: nothing
  EXPECT_EQ(editor->CurrentRoomObject.Get(), chairObject);
  complexMenu->currentController = sofaPiece;
  placeholder->onSelectComplex();
  EXPECT_EQ(editor->CurrentRoomObject.Get(), sofaObject);
  EXPECT_EQ(editor->currentComplexObject.Get(), sofaObject);

  // Without the menus and after the mode is gone the buttons do nothing.
  engine::Object::Destroy(&complexMenu->GetSceneObject());
  world.Step(0.02f);
  placeholder->onSelectComplex();
  engine::Object::Destroy(&mode->GetSceneObject());
  world.Step(0.02f);
  // The placeholder still holds the callback after the mode is destroyed, so calling it must
  // neither throw nor reach the panel; the count is still the 1 from the first click.
  placeholder->onShowList();
  EXPECT_EQ(panel->lists, 1);
}

}  // namespace plan_mode_menus_test
