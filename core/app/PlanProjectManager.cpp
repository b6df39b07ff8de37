/*
 * Runs the plan mode: shows and hides the room plan with its editor, camera and panels, and
 * prepares the scene for new or opened projects. Show sets up the screen and then takes one of
 * three ways to a room: the render server's, the template popup's or an immediate one. Choosing a
 * template leads to CreateNewProject, which clears the old room, builds the new one and frames it.
 * Furniture requests pass on to the room editor, and the object menu calls pick what the side
 * panel shows from the editor's current selection.
 */
#include "core/app/PlanProjectManager.h"

#include "content/CatalogLoader.h"
#include "core/app/StartController.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "core/commands/CommandsHandler.h"
#include "core/undo/DestroyedObjectsContainer.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/lighting/LightsManager.h"
#include "materials/MaterialsManager.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "scene/handles/HandlesManager.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/ComplexObjectMenu.h"
#include "ui/panels/ContextMenuManager.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/MenuManager.h"
#include "ui/panels/PlanPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/TemplateSelection.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/toolkit/TipsController.h"
#include "views/GizmoManager.h"
#include "views/RoomCamera.h"
#include "views/ViewsInstaller.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kVrTemplatePath = "ProjectsDat/VR_template.dat";

// Gives an empty name when there is no controller or it has no model, so callers need no null
// checks of their own.
std::string CatalogNameOf(const FurnitureController* fc) {
  return fc && fc->furnitureModel ? fc->furnitureModel->name : std::string();
}

}  // namespace

void PlanProjectManager::OnCreate() {
  MonoSingleton::OnCreate();
  // Searches the scene only when no controller was assigned beforehand.
  if (!roomObjectsPositioningController.Exists())
    roomObjectsPositioningController = engine::World::Current().FindObjectOfType<RoomObjectsPositioningController>();
  // The loader and the quality settings are kept as handles, so OnDestroy unsubscribes from the
  // very objects subscribed to here, and only if they still exist.
  catalogLoader_ = CatalogLoader::Instance();
  if (catalogLoader_.Exists()) catalogLoader_->OnLoaded.Add({this, &PlanProjectManager::ShowMainCatalogAfterLoad});
  graphicQualitySettings_ = GraphicQualitySettings::Instance();
  if (graphicQualitySettings_.Exists())
    graphicQualitySettings_->onUpdateAmbinetOcclustion.Add({this, &PlanProjectManager::UpdateWallsAO});
}

void PlanProjectManager::OnStart() {
  rightPanelTitle = RightPanelTitle::inst();
  descriptionMenu = DescriptionMenu::inst();
  complexObjectMenu = ComplexObjectMenu::inst();
  if (descriptionMenu.Exists() && descriptionMenu->dummySelectedObjetPanel.Exists()) {
    const engine::Handle<PlanProjectManager> self(this);
    // The three callbacks lead to the last complex object, the last simple object and the list of
    // objects. They hold a handle because the panel may outlive this manager.
    descriptionMenu->dummySelectedObjetPanel->SetCallbacks(
        [self] {
          if (self.Exists()) self->ShowLastEditedComplexObjectMenu();
        },
        [self] {
          if (self.Exists()) self->ShowLastEditedSimpeObjectMenu();
        },
        [self] {
          if (self.Exists()) self->ShowObjectsList();
        });
  }
}

void PlanProjectManager::OnDestroy() {
  // The object and method pair must match the one added in OnCreate; a subscription left behind
  // would call into a destroyed manager.
  if (catalogLoader_.Exists()) catalogLoader_->OnLoaded.Remove({this, &PlanProjectManager::ShowMainCatalogAfterLoad});
  if (graphicQualitySettings_.Exists())
    graphicQualitySettings_->onUpdateAmbinetOcclustion.Remove({this, &PlanProjectManager::UpdateWallsAO});
}

void PlanProjectManager::ShowMainCatalogAfterLoad() {
  if (CatalogMenuManager* catalogs = CatalogMenuManager::inst()) catalogs->ShowMainCatalog();
}

// The walls follow the occlusion setting.
void PlanProjectManager::UpdateWallsAO(bool enableAO) {
  if (planManager.Exists()) planManager->UpdateWallsAO(enableAO);
}

void PlanProjectManager::CloseElementsPanel() {
  if (roomController.Exists() && roomController->complexObjectElementsPanel.Exists())
    roomController->complexObjectElementsPanel->CloseElementsPanelMenu();
}

void PlanProjectManager::ClearCachedLight() {
  if (LightsManager* lights = LightsManager::inst()) lights->ClearCachedLight();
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

// The shared setup comes first, then the choice of how the room is made. It can run many times:
// the setup repeats on every showing, while isFirst limits only the launch check of the branch
// without templates.
void PlanProjectManager::Show() {
  rightPanelTitle = RightPanelTitle::inst();
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) {
    top->ShowAll();
    top->SetActive2dTab();
  }
  SetPlanObjectActive(true);
  SetEditorEnabled(true);
  if (BottomPanelManager* bottom = BottomPanelManager::inst()) bottom->HideCurrentPanel();
  ClearCachedLight();
  if (planManager.Exists()) planManager->Set2dMode();
  SetModesButtonsActive(true);
  SetPlanObjectActive(true);

  // A room without a name, or no plan manager at all, gets the saver's default project name.
  if (rightPanelTitle.Exists()) {
    const std::string name = planManager.Exists() ? planManager->roomName : std::string();
    rightPanelTitle->SetName(name.empty() ? ProjectSaver::RoomSaver::defaultProjectName : name, true);
  }
  if (roomCamera.Exists()) roomCamera->SetEnabled(true);
  // The editor must work on this plan's room, so it is pointed at it again on every showing.
  if (roomController.Exists()) roomController->roomManager = planManager.Get();
  CloseElementsPanel();
  if (MaterialsManager* materials = MaterialsManager::inst()) materials->HideWireframeMode();
  if (descriptionMenu.Exists()) descriptionMenu->Hide();
  if (HandlesManager* handles = HandlesManager::inst()) handles->HideAllHandles();
  if (ProjectSaver::RoomSaver* saver = ProjectSaver::RoomSaver::inst())
    saver->SetCurrent();
  else
    engine::Log::Warning("PlanProjectManager: no room saver in the scene to make current");

  // The render server gets a 3D room at once and leaves here, so no launch check, template choice,
  // tips, object positioning or default panel follows.
  if (renderServer) {
    if (planManager.Exists()) {
      planManager->Set3dMode();
      planManager->CreateRoom();
    }
    isFirst = false;
    return;
  }
  // No room is created in this branch; that waits until a template is picked and CreateNewProject
  // runs.
  if (templateSelection.Exists()) {
    if (startController.Exists()) {
      // Only one launch check at a time: a new Show() replaces a check still waiting.
      StopTask(checkProjectsTask_);
      checkProjectsTask_ = StartTask(startController->CheckProjects());
    } else {
      engine::Log::Error("PlanProjectManager: no start controller for the launch check");
    }
    // Assigned rather than added, so showing the mode repeatedly still leaves one handler and one
    // new project per choice.
    templateSelection->onSelectTemplate = {this, &PlanProjectManager::CreateNewProject};
  } else {
    CreateRoom();
    // Without a template selection the new room is there at once; the launch flow still runs on
    // the first showing, so that the start panel can offer the last project.
    if (isFirst && startController.Exists()) {
      StopTask(checkProjectsTask_);
      checkProjectsTask_ = StartTask(startController->CheckProjects());
    }
  }
  if (TipsController* tips = TipsController::Instance()) tips->SetShowRandomTips(true);
  SetPositioningEnabled(true);
  // The default panel needs a plan area. This is checked after the branches above, because the one
  // without templates has just created the room.
  if (planManager.Exists() && planManager->planArea.Exists())
    if (BottomPanelManager* bottom = BottomPanelManager::inst()) bottom->ShowDefaultPanel();
  // Cleared last, since the launch check above still reads it.
  isFirst = false;
}

// Runs the whole showing first, so the editor is enabled and points at this room before the item
// is created.
void PlanProjectManager::Show(const Furniture* fur) {
  Show();
  if (roomController.Exists()) roomController->CreateSimpleOrComplexFurniture(fur, false);
}

// Leaves the 2D view while the plan object is still active, then switches it off. The room camera
// is not touched: a mode with its own camera, such as the kitchen's, rests it itself.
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

// The light way back to the plan: unlike Show, it creates no room, starts no launch check and
// leaves the 2D or 3D view and the current saver as they are.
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

// Resets the scene for a project about to be opened; the project's data is not read here.
void PlanProjectManager::LoadProject() {
  if (CatalogMenuManager* catalogs = CatalogMenuManager::inst()) catalogs->ShowMainCatalog();
  if (roomController.Exists()) roomController->ClearRoomObjects();
  CloseElementsPanel();
  if (ContextMenuManager* context = ContextMenuManager::inst()) context->HideContextMenu();
  if (roomCamera.Exists()) roomCamera->ResetCamera();
  if (planManager.Exists()) planManager->Set2dMode();
  // The undo data goes together with the old objects; otherwise commands recorded in the previous
  // project could still be undone in the new one.
  if (DestroyedObjectsContainer* container = DestroyedObjectsContainer::Instance()) container->Clear();
  if (CommandsHandler* commands = CommandsHandler::Instance()) commands->ClearCommands();
  ClearCachedLight();
  if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->Hide();
  // Only a flag is set, because the opened room is not there to be framed yet.
  frameWhenLoaded = true;
}

// This method clears nothing itself: the current project is cleared in CreateNewProject, once a
// template has been chosen.
void PlanProjectManager::StartNewProject() {
  // The scene's template popup when none was handed (the mode's start then made its room at
  // once): a new project asked for later still offers the templates.
  TemplateSelection* templates = templateSelection.Exists()
                                     ? templateSelection.Get()
                                     : engine::World::Current().FindObjectOfType<TemplateSelection>(true);
  if (!templates) {
    engine::Log::Error("PlanProjectManager: no template selection in the scene");
    return;
  }
  templates->Show();
  templates->onSelectTemplate = {this, &PlanProjectManager::CreateNewProject};
}

// The old room and the light settings are reset before the new room is built, and the framing
// comes last because it needs that room in place. Without a plan manager it stops after the
// resets.
void PlanProjectManager::CreateNewProject(int templateId) {
  if (RightPanelTitle* title = RightPanelTitle::inst()) title->SetName(ProjectSaver::RoomSaver::defaultProjectName, true);
  ClearCurrentProject();
  if (AutoIntensity* lights = AutoIntensity::inst()) lights->ForceResetLightSettings();
  if (!planManager.Exists()) return;
  planManager->SetRoomTemplateAndCreateRoom(templateId);
  // The new room is seen whole, as an opened project is: the camera reset above leaves the view
  // at its default spot, which is not where the template's room lies.
  if (planManager.Exists()) FramePlanView(*planManager.Get());
}

void PlanProjectManager::ClearCurrentProject() {
  if (planManager.Exists()) planManager->ClearRoom();
  if (roomController.Exists()) roomController->ClearRoomObjects();
}

void PlanProjectManager::ShowObjectsList() {
  if (planPanel.Exists()) planPanel->ShowObjectsList();
}

// Hiding affects only the description menu, and only when it is shown; showing picks the right
// menu for the selection.
void PlanProjectManager::SetActiveObjectMenu(bool active) {
  if (active) {
    ShowObjectMenu();
    return;
  }
  if (descriptionMenu.Exists() && descriptionMenu->IsShown()) descriptionMenu->Hide();
}

// Tries three sources in turn: the editor's current room object, then the object of an active
// complex menu, and finally the description menu with the names of the last edited objects. The
// first one that works ends the search.
void PlanProjectManager::ShowObjectMenu() {
  RoomTestGUI* editor = roomController.Get();
  if (editor && editor->CurrentRoomObject.Exists()) {
    RoomObject* ro = editor->CurrentRoomObject.Get();
    // The same room object can be the current complex one, and then it must be selected as such to
    // get the complex object's settings.
    if (editor->currentComplexObject == editor->CurrentRoomObject)
      editor->SelectComplexObject(ro);
    else
      editor->SelectRoomObject(ro);
    editor->ShowSettings();
    return;
  }
  ComplexObjectMenu* complex = complexObjectMenu.Get();
  // The complex menu counts only if it belongs to the editor's current furniture, or if neither
  // furniture nor a wall is selected. With a wall selected and no furniture, for example, an
  // active complex menu holding some object is passed over and the names below are shown.
  if (editor && complex && complex->IsComplexObjectActive() &&
      (complex->currentController == editor->currentFurnitureController ||
       (!editor->currentFurnitureController.Exists() && !editor->CurrentWall()))) {
    const FurnitureController* active = complex->GetCurrentActiveObject();
    // A controller without a room object yields null here, and the search goes on to the names.
    if (RoomObject* ro = active ? active->roomObject.As<RoomObject>().Get() : nullptr) {
      editor->SelectComplexObject(ro);
      editor->ShowSettings();
      return;
    }
  }
  if (!descriptionMenu.Exists()) return;
  // Either name may be empty, for instance when no simple object has been edited yet.
  const std::string lastComplex = CatalogNameOf(complex ? complex->GetCurrentActiveObject() : nullptr);
  const std::string lastSimple = CatalogNameOf(editor ? editor->CurrentSimpleFurniturteController.Get() : nullptr);
  descriptionMenu->ShowCurrentFurniture(lastComplex, lastSimple);
}

// Does nothing when the complex menu has no active object or that object is not linked to a room
// object.
void PlanProjectManager::ShowLastEditedComplexObjectMenu() {
  if (!complexObjectMenu.Exists() || !roomController.Exists()) return;
  const FurnitureController* active = complexObjectMenu->GetCurrentActiveObject();
  if (RoomObject* ro = active ? active->roomObject.As<RoomObject>().Get() : nullptr) roomController->SelectComplexObject(ro);
}

void PlanProjectManager::ShowLastEditedSimpeObjectMenu() {
  if (roomController.Exists())
    roomController->SelectAndShowSettings(roomController->CurrentSimpleFurniturteController.Get());
}

// The file is read first, so a missing or broken template leaves the scene and the canvas as they are.
void PlanProjectManager::LoadProjectDataPath() {
  const std::string path = (engine::Paths::StreamingAssetsPath() / kVrTemplatePath).string();
  std::string json;
  // An empty file counts as a failure too, just like one that cannot be read.
  if (!FileJsonSaver::LoadFromFile(path, json) || json.empty()) {
    engine::Log::Error("PlanProjectManager: cannot open the VR project " + path);
    return;
  }
  if (MenuManager* menu = MenuManager::inst()) menu->SetActive2dCanvas(false);
  if (ProjectsManager* projects = ProjectsManager::inst())
    projects->LoadProjectFromJson(json);
  else
    engine::Log::Error("PlanProjectManager: no projects front to open the VR project");
  // The post effects are switched off as a group first and dynamic occlusion is enabled last, so
  // the blanket switch does not have the final say over it.
  if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance()) {
    quality->EnableAllPostEffects(false);
    quality->SetQualityLevel(2);
    quality->SetEnabledDynamicOcclusion(true);
  }
  if (GizmoManager* gizmo = GizmoManager::inst()) gizmo->SetActiveSceneGizmo(false);
}

}  // namespace DuduverudIzeriv
