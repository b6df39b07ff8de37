#include "core/app/PlanProjectManager.h"

#include "core/app/StartController.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/PlanPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/TemplateSelection.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

void PlanProjectManager::OnCreate() {
  MonoSingleton::OnCreate();
  if (!roomObjectsPositioningController.Exists())
    roomObjectsPositioningController = engine::World::Current().FindObjectOfType<RoomObjectsPositioningController>();
}

void PlanProjectManager::OnStart() {
  rightPanelTitle = RightPanelTitle::inst();
  descriptionMenu = DescriptionMenu::inst();
}

void PlanProjectManager::SetEditorEnabled(bool enabled) {
  if (roomController.Exists()) roomController->SetEnabled(enabled);
}

void PlanProjectManager::SetPlanObjectActive(bool active) {
  if (planManager.Exists()) planManager->GetSceneObject().SetActive(active);
}

void PlanProjectManager::SetModesButtonsActive(bool active) {
  if (modesButtons.Exists()) modesButtons->SetActive(active);
}

void PlanProjectManager::SetPositioningEnabled(bool enabled) {
  if (roomObjectsPositioningController.Exists()) roomObjectsPositioningController->SetEnabled(enabled);
}

void PlanProjectManager::Show() {
  rightPanelTitle = RightPanelTitle::inst();
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) {
    top->ShowAll();
    top->SetActive2dTab();
  }
  SetPlanObjectActive(true);
  SetEditorEnabled(true);
  if (BottomPanelManager* bottom = BottomPanelManager::inst()) bottom->HideCurrentPanel();
  if (planManager.Exists()) planManager->Set2dMode();
  SetModesButtonsActive(true);
  SetPlanObjectActive(true);

  if (rightPanelTitle.Exists()) {
    const std::string name = planManager.Exists() ? planManager->roomName : std::string();
    rightPanelTitle->SetName(name.empty() ? ProjectSaver::RoomSaver::defaultProjectName : name, true);
  }
  if (roomCamera.Exists()) roomCamera->SetEnabled(true);
  if (roomController.Exists()) roomController->roomManager = planManager.Get();
  if (descriptionMenu.Exists()) descriptionMenu->Hide();
  if (ProjectSaver::RoomSaver* saver = ProjectSaver::RoomSaver::inst())
    saver->SetCurrent();
  else
    engine::Log::Warning("PlanProjectManager: no room saver in the scene to make current");

  if (renderServer) {
    if (planManager.Exists()) {
      planManager->Set3dMode();
      planManager->CreateRoom();
    }
    isFirst = false;
    return;
  }
  if (templateSelection.Exists()) {
    if (startController.Exists()) {
      // Only one launch check at a time: a new Show() replaces a check still waiting.
      StopTask(checkProjectsTask_);
      checkProjectsTask_ = StartTask(startController->CheckProjects());
    } else {
      engine::Log::Error("PlanProjectManager: no start controller for the launch check");
    }
    templateSelection->onSelectTemplate = {this, &PlanProjectManager::CreateNewProject};
  } else {
    CreateRoom();
  }
  SetPositioningEnabled(true);
  if (planManager.Exists() && planManager->planArea.Exists())
    if (BottomPanelManager* bottom = BottomPanelManager::inst()) bottom->ShowDefaultPanel();
  isFirst = false;
}

void PlanProjectManager::Show(const Furniture* fur) {
  Show();
  if (roomController.Exists()) roomController->CreateSimpleOrComplexFurniture(fur, false);
}

void PlanProjectManager::Hide() {
  if (planManager.Exists()) planManager->Set3dMode();
  SetModesButtonsActive(false);
  SetEditorEnabled(false);
  SetPlanObjectActive(false);
  SetPositioningEnabled(false);
}

void PlanProjectManager::SelectFurniture(const Furniture* fur, bool move) {
  if (roomController.Exists()) roomController->CreateSimpleOrComplexFurniture(fur, move);
}

void PlanProjectManager::ReplaceFurniture(const Furniture* fur) {
  if (roomController.Exists()) roomController->ReplaceObject(fur);
}

void PlanProjectManager::ShowMenu() {
  if (planPanel.Exists()) planPanel->ShowMenu();
}

void PlanProjectManager::SetActive() {
  SetPlanObjectActive(true);
  SetEditorEnabled(true);
  if (BottomPanelManager* bottom = BottomPanelManager::inst()) bottom->HideCurrentPanel();
  SetModesButtonsActive(true);
  if (roomCamera.Exists()) roomCamera->SetEnabled(true);
  SetPositioningEnabled(true);
}

void PlanProjectManager::CreateRoom() {
  if (planManager.Exists()) planManager->CreateRoom();
}

void PlanProjectManager::LoadProject() {
  if (roomController.Exists()) roomController->ClearRoomObjects();
  if (planManager.Exists()) planManager->Set2dMode();
  if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->Hide();
}

void PlanProjectManager::StartNewProject() {
  if (!templateSelection.Exists()) {
    engine::Log::Error("PlanProjectManager: no template selection in the scene");
    return;
  }
  templateSelection->Show();
  templateSelection->onSelectTemplate = {this, &PlanProjectManager::CreateNewProject};
}

void PlanProjectManager::CreateNewProject(int templateId) {
  if (RightPanelTitle* title = RightPanelTitle::inst()) title->SetName(ProjectSaver::RoomSaver::defaultProjectName, true);
  ClearCurrentProject();
  if (planManager.Exists()) planManager->SetRoomTemplateAndCreateRoom(templateId);
}

void PlanProjectManager::ClearCurrentProject() {
  if (planManager.Exists()) planManager->ClearRoom();
  if (roomController.Exists()) roomController->ClearRoomObjects();
}

void PlanProjectManager::ShowObjectsList() {
  if (planPanel.Exists()) planPanel->ShowObjectsList();
}

}  // namespace DuduverudIzeriv
