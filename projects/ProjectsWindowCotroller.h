#pragma once
// ProjectsWindowView: the projects window's tabs, buttons and its search, sort and filter controls;
// ProjectsWindowCotroller: which panel fills the window for the chosen main tab and category (own
// projects or templates, renders, panoramas, baked plans). The window is also the start window.
// Lifecycle: view OnEnable (onShow), OnDisable (onHide); controller OnStart (tab events, projects-shown event, new
// project button, hide event), OnDestroy.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "ui/toolkit/TabWithIndicator.h"

namespace DuduverudIzeriv {

class PlanAttributesFilter;
class PlanTemplatesController;
class PlanTemplatesView;
class RoomsListPanel;
class SearchView;
class SortingView;

enum class ProjectsWindowMainTabs { Projects = 0, Renders = 1, Panoramas = 2, BakedPlans = 3 };
enum class ProjectsWindowsCategoriesTabs { MyProjects = 0, Templates = 1 };

class ProjectsWindowView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> closeButton;
  engine::Handle<TabWithIndicator> projectsTab, rendersTab, panoramsTab, bakedPlansTab, myProjectsTab,
      templatesProjectsTab, sharedProjectsTab;
  engine::Handle<engine::ui::Button> createNewProject;
  engine::Handle<engine::SceneObject> appButtons, exitButton;
  // Among the application buttons: continues the last project (shown only when there is one).
  engine::Handle<engine::SceneObject> continueProjectButton;
  engine::Handle<SearchView> searchView;
  engine::Handle<SortingView> sortingView, filterView, filterByCompanyView;
  // The plan-attribute filter of the projects list and its button; they go with the search.
  engine::Handle<engine::SceneObject> attributesFilterButton;
  engine::Handle<PlanAttributesFilter> attributesFilter;
  engine::Handle<engine::SceneObject> currentPanel;
  engine::Event<> onSelectMyProjects, onSelectTemplatesProjects, onSelectSharedProjects, onSelectProjects,
      onSelectRenders, onSelectPanorams, onSelectBakedPlans, onShow, onHide;
  ProjectsWindowMainTabs CurrentMainTab = ProjectsWindowMainTabs::Projects;
  ProjectsWindowsCategoriesTabs CurrentCategoryTab = ProjectsWindowsCategoriesTabs::MyProjects;

  void SetActiveCloseButton(bool active);
  void SetCurrentPanel(engine::SceneObject* panel);
  void HidePanel(engine::SceneObject* panel);
  engine::SceneObject* CurrentPanel() const { return currentPanel.Get(); }
  void SetActiveSearch(bool active);
  void SetActiveProjectsTab();
  void ShowProjectsTab() { SetActiveProjectsTab(); }
  void SelectTamplatesTab();
  void DecativateOnStartProejctsTabs();
  void SetNewProjectButtonCallback(engine::Delegate<void()> callback);
  void Show() { GetSceneObject().SetActive(true); }
  void Close() { GetSceneObject().SetActive(false); }

  /* TAB BUTTONS */
  void OnSelectMyProjects();
  void OnSelectTemplatesProjects();
  void OnSelectSharedProjects();
  void OnSelectProjects();
  void OnSelectRenders();
  void OnSelectPanorams();
  void OnSelectBakedPlans();

 protected:
  void OnEnable() override { onShow.Invoke(); }
  void OnDisable() override { onHide.Invoke(); }
};

// The renders tab's panel: while shown it holds the items of the render list (IRendersList) in its
// container; they go back to the list when the window hides.
class RendersProjectsPanel : public engine::Component {
 public:
  engine::Handle<engine::Transform> container;

  // Shows the panel and moves the render items into its container.
  void Show();
  void Hide() { GetSceneObject().SetActive(false); }
  // Moves the render items back into the render list's own container.
  void OnHideWindow();
};

class PanoramsProjectsPanel : public engine::Component {};

class ProjectsWindowCotroller : public engine::Component {
 public:
  // The window's object (shown and hidden as a whole) and, on it, its view.
  engine::Handle<engine::SceneObject> view;
  engine::Handle<engine::SceneObject> closeButton;  // used when there is no view component
  engine::Handle<ProjectsWindowView> projectsWindowView;
  engine::Handle<RoomsListPanel> roomsListPanel;
  engine::Handle<engine::SceneObject> rendersProjectsPanel, panoramsProjectsPanel;
  engine::Handle<PlanTemplatesView> planTemplatesView;
  engine::Handle<PlanTemplatesController> planTemplatesController;
  engine::Handle<engine::SceneObject> bakedPlans;
  // Where the render and panorama lists' items are shown in the window (IRendersList, IPanoramasList).
  engine::Handle<engine::Transform> renderContainer, panoramaContainer;
  bool windowsStarted = false;
  bool firstLaunch = true;

  bool IsViewShowen() const { return view.Exists() && view->ActiveInHierarchy(); }
  virtual void ShowAsStartWindow();
  void ShowWindowWithRoomListPanel();
  void ShowWindowWithPlanTempaltesListPanel();
  virtual void ShowProjectsPanel();
  void SelectProjectsTab();
  void ShowWindow();
  virtual void CloseWindow();
  // Closes the projects window of the current world, if it has one.
  static void CloseWindowOfWorld();
  void SelectTamplatesTab();
  void CreateNewProject();
  void ClearAllPanels();
  void OnProjectsLoaded(int amount);

  /* CELLS */
  void ShowRoomListPanel();
  void ShowPlanTemplates();
  void ShowRendersProjectsPanel();
  void ShowTemplatesRendersPanel();
  void ShowPanoramasProjectsPanel();
  void ShowPanoramasTemplatesPanel();
  void ShowBakedPlans();
  void ShowBakedPlansTemplates();

  /* TAB HANDLERS */
  void OnSelectMyProjectsTab();
  void OnSelectTemplatesTab();
  void OnSelectProjectTab();
  void OnSelectRendersTab();
  void OnSelectPanoramsTab();
  void OnSelectBakedPlansTab();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowCell(ProjectsWindowMainTabs tab, ProjectsWindowsCategoriesTabs category);
  void SetTabs(ProjectsWindowMainTabs tab, ProjectsWindowsCategoriesTabs category);
  void SetCloseButton(bool active);
  void SetActiveSearch(bool active);
  engine::SceneObject* RoomsPanelObject() const;
  engine::SceneObject* TemplatesPanelObject() const;
  void ShowRenders(ProjectsWindowsCategoriesTabs category);
  void ShowPanoramas(ProjectsWindowsCategoriesTabs category);
  bool subscribedShown_ = false;
};

}  // namespace DuduverudIzeriv
