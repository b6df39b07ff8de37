#pragma once
// PlanProjectManager: the floor-plan mode. Shows and hides the plan's objects, camera, editor and
// panels, starts the launch flow when shown and creates new projects from plan templates.
// Lifecycle: OnCreate (registration, positioning controller, catalog and occlusion subscriptions),
// OnStart (title, menus, placeholder panel actions), OnDestroy (unsubscribes).

#include "core/base/IProjectManager.h"
#include "core/base/MonoSingleton.h"
#include "core/projects/IPlanProject.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class PlanManager;
class RoomCamera;
class RoomTestGUI;
class RoomObjectsPositioningController;
class PlanPanel;
class TemplateSelection;
class StartController;
class RightPanelTitle;
class DescriptionMenu;
class ComplexObjectMenu;
class CatalogLoader;
class GraphicQualitySettings;

class PlanProjectManager : public MonoSingleton<PlanProjectManager>, public IProjectManager, public IPlanProject {
 public:
  engine::Handle<PlanManager> planManager;
  engine::Handle<RoomCamera> roomCamera;
  engine::Handle<engine::SceneObject> modesButtons;  // the 2D/3D view buttons
  engine::Handle<RoomTestGUI> roomController;
  engine::Handle<RoomObjectsPositioningController> roomObjectsPositioningController;
  engine::Handle<PlanPanel> planPanel;
  engine::Handle<TemplateSelection> templateSelection;  // absent: the plan starts without the launch flow
  engine::Handle<StartController> startController;
  bool renderServer = false;  // serve a render server: no launch flow, a 3D room at once

  /* IProjectManager */
  void Show() override;
  void Show(const Furniture* fur) override;
  void Hide() override;
  void SelectFurniture(const Furniture* fur, bool move) override;
  void ReplaceFurniture(const Furniture* fur) override;
  void ShowMenu() override;
  void SetActive() override;

  void CreateRoom();
  // Prepares the scene before a project is opened: main catalog shown, editor's objects, held
  // deleted objects and commands cleared, menus closed, camera reset, plan in 2D. Opens nothing.
  void LoadProject() override;
  // Set by an open of a project, taken by the first load that completes after it: only an open
  // frames the view, not the loads that undo or a constructor's close make.
  bool frameWhenLoaded = false;
  // Shows the template selection; the chosen template goes to CreateNewProject.
  void StartNewProject() override;
  PlanManager* ModePlanManager() const override { return planManager.Get(); }
  // Title "Помещение 1" (editable), a cleared scene and a plan built from `templateId`.
  void CreateNewProject(int templateId);
  void ClearCurrentProject();
  void ShowObjectsList();
  // True shows the selected object's menu; false hides the description menu.
  void SetActiveObjectMenu(bool active);
  // The selected object's settings, else the active composite object's, else the placeholder
  // panel with the names of the last composite and simple objects.
  void ShowObjectMenu();
  void ShowLastEditedComplexObjectMenu();
  void ShowLastEditedSimpeObjectMenu();
  void StartVR() { LoadProjectDataPath(); }
  // Opens the packed project "ProjectsDat/VR_template.dat" of the read-only data folder with the
  // main 2D canvas and the scene gizmo hidden, post effects off, quality level 2, dynamic occlusion on.
  void LoadProjectDataPath();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowMainCatalogAfterLoad();
  void UpdateWallsAO(bool enableAO);
  void CloseElementsPanel();
  void ClearCachedLight();
  void SetEditorEnabled(bool enabled);
  void SetPlanObjectActive(bool active);
  void SetModesButtonsActive(bool active);
  void SetPositioningEnabled(bool enabled);

  bool isFirst = true;
  engine::Handle<RightPanelTitle> rightPanelTitle;
  engine::Handle<DescriptionMenu> descriptionMenu;
  engine::Handle<ComplexObjectMenu> complexObjectMenu;
  engine::Handle<CatalogLoader> catalogLoader_;
  engine::Handle<GraphicQualitySettings> graphicQualitySettings_;
  engine::TaskHandle checkProjectsTask_;
};

}  // namespace DuduverudIzeriv
