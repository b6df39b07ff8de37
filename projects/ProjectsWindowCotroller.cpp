/*
 * Decides which panel fills the projects window for a pair of choices, a main tab and a category.
 * A tab click enters through the view, which stores the choice and then raises an event; the
 * controller's handler combines it with the other stored choice and passes both to ShowCell. The
 * method chosen there records the pair, swaps the view's current panel, asks the matching list or
 * controller for content and turns the search controls on or off. Handlers are attached in OnStart
 * and detached in OnDestroy, and hiding the window empties the lists through ClearAllPanels.
 */
#include "projects/ProjectsWindowCotroller.h"

#include "core/base/Provider.h"
#include "engine/scene/World.h"
#include "projects/IProjectsBrowserHost.h"
#include "projects/IRenderLists.h"
#include "projects/PlanAttributesManager.h"
#include "projects/PlanTemplatesController.h"
#include "projects/RoomsListPanel.h"
#include "projects/SearchController.h"
#include "projects/SortingView.h"

namespace DuduverudIzeriv {

/* VIEW */

void ProjectsWindowView::SetActiveCloseButton(bool active) {
  // The close button and the application buttons exclude each other: with active true the close
  // button shows and the application buttons hide, with false it is the other way round. The exit
  // button is turned off in both cases.
  if (closeButton.Exists()) closeButton->SetActive(active);
  if (appButtons.Exists()) {
    appButtons->SetActive(!active);
    if (exitButton.Exists()) exitButton->SetActive(false);
  }
}

void ProjectsWindowView::SetCurrentPanel(engine::SceneObject* panel) {
  // Only the panel remembered here is hidden, so a panel switched on elsewhere stays visible
  // unless HidePanel is called for it. Passing the panel that is already current skips the hiding,
  // so it is not turned off and on again. Null hides the old panel and leaves none current.
  if (currentPanel.Exists() && currentPanel.Get() != panel) currentPanel->SetActive(false);
  currentPanel = panel;
  if (panel) panel->SetActive(true);
}

void ProjectsWindowView::HidePanel(engine::SceneObject* panel) {
  if (panel) panel->SetActive(false);
}

void ProjectsWindowView::SetActiveSearch(bool active) {
  // The search, sort and filter controls switch together. Turning them off also closes an open
  // attribute filter, which would otherwise stay up without its button; turning them on brings
  // back the button but does not open the filter.
  if (searchView.Exists()) searchView->SetViewActive(active);
  for (SortingView* view : {sortingView.Get(), filterView.Get(), filterByCompanyView.Get()})
    if (view) view->SetViewActive(active);
  if (attributesFilterButton.Exists()) attributesFilterButton->SetActive(active);
  if (!active && attributesFilter.Exists()) attributesFilter->Hide();
}

void ProjectsWindowView::SetActiveProjectsTab() {
  if (projectsTab.Exists()) projectsTab->SetActive();
}

void ProjectsWindowView::DecativateOnStartProejctsTabs() {
  for (TabWithIndicator* tab : {templatesProjectsTab.Get(), myProjectsTab.Get(), sharedProjectsTab.Get()})
    if (tab) tab->ResetActiveAtStart();
}

void ProjectsWindowView::SelectTamplatesTab() {
  // The reset comes first because it covers the templates tab too; done later, it would also act
  // on the tab that has just been flagged and selected.
  DecativateOnStartProejctsTabs();
  if (templatesProjectsTab.Exists()) {
    templatesProjectsTab->activeOnStart = true;
    templatesProjectsTab->Select();
  } else {
    // Without a tab object, the category is stored and the event raised directly, so the
    // controller still switches to the templates.
    OnSelectTemplatesProjects();
  }
}

void ProjectsWindowView::SetNewProjectButtonCallback(engine::Delegate<void()> callback) {
  if (createNewProject.Exists()) createNewProject->onClick.AddListener(std::move(callback));
}

void ProjectsWindowView::OnSelectMyProjects() {
  // The category is stored before the event is raised and the main tab is left alone. The
  // controller's handler reads that main tab to find the panel: with Renders current, this leads
  // to the user's own renders.
  CurrentCategoryTab = ProjectsWindowsCategoriesTabs::MyProjects;
  onSelectMyProjects.Invoke();
}

void ProjectsWindowView::OnSelectTemplatesProjects() {
  CurrentCategoryTab = ProjectsWindowsCategoriesTabs::Templates;
  onSelectTemplatesProjects.Invoke();
}

void ProjectsWindowView::OnSelectSharedProjects() {
  CurrentMainTab = ProjectsWindowMainTabs::Panoramas;
  onSelectSharedProjects.Invoke();
}

void ProjectsWindowView::OnSelectProjects() {
  // The counterpart of the category handlers: only the main tab changes, so a user who was looking
  // at templates stays in the templates category.
  CurrentMainTab = ProjectsWindowMainTabs::Projects;
  onSelectProjects.Invoke();
}

void ProjectsWindowView::OnSelectRenders() {
  CurrentMainTab = ProjectsWindowMainTabs::Renders;
  onSelectRenders.Invoke();
}

void ProjectsWindowView::OnSelectPanorams() {
  CurrentMainTab = ProjectsWindowMainTabs::Panoramas;
  onSelectPanorams.Invoke();
}

void ProjectsWindowView::OnSelectBakedPlans() {
  CurrentMainTab = ProjectsWindowMainTabs::BakedPlans;
  onSelectBakedPlans.Invoke();
}

/* RENDERS PANEL */

void RendersProjectsPanel::Show() {
  GetSceneObject().SetActive(true);
  if (IRendersList* list = Provider<IRendersList>::Get()) list->SetContainer(container.Get());
}

void RendersProjectsPanel::OnHideWindow() {
  // Counterpart of Show: the items leave this panel's container, so the list does not go on using
  // a container inside a hidden window.
  if (IRendersList* list = Provider<IRendersList>::Get()) list->SetViewContainer();
}

/* CONTROLLER */

void ProjectsWindowCotroller::OnStart() {
  ProjectsWindowView* v = projectsWindowView.Get();
  // The handlers need the view for their stored tabs, so without one nothing is attached here and
  // the panels can be reached only through direct calls to the Show methods.
  if (v) {
    v->onSelectMyProjects.Add({this, &ProjectsWindowCotroller::OnSelectMyProjectsTab});
    v->onSelectTemplatesProjects.Add({this, &ProjectsWindowCotroller::OnSelectTemplatesTab});
    v->onSelectProjects.Add({this, &ProjectsWindowCotroller::OnSelectProjectTab});
    v->onSelectRenders.Add({this, &ProjectsWindowCotroller::OnSelectRendersTab});
    v->onSelectPanorams.Add({this, &ProjectsWindowCotroller::OnSelectPanoramsTab});
    v->onSelectBakedPlans.Add({this, &ProjectsWindowCotroller::OnSelectBakedPlansTab});
    v->onHide.Add({this, &ProjectsWindowCotroller::ClearAllPanels});
    v->SetNewProjectButtonCallback({this, &ProjectsWindowCotroller::CreateNewProject});
  }
  // The flag records that the handler is attached. OnProjectsLoaded may detach it long before
  // OnDestroy, and both check the flag so that it is removed once.
  if (roomsListPanel.Exists() && !subscribedShown_) {
    roomsListPanel->onProjectsShowen.Add({this, &ProjectsWindowCotroller::OnProjectsLoaded});
    subscribedShown_ = true;
  }
}

void ProjectsWindowCotroller::OnDestroy() {
  // Each Remove must name the same object and method as its Add in OnStart; an event added there
  // needs its line here, or the view could call a destroyed controller.
  if (ProjectsWindowView* v = projectsWindowView.Get()) {
    v->onSelectMyProjects.Remove({this, &ProjectsWindowCotroller::OnSelectMyProjectsTab});
    v->onSelectTemplatesProjects.Remove({this, &ProjectsWindowCotroller::OnSelectTemplatesTab});
    v->onSelectProjects.Remove({this, &ProjectsWindowCotroller::OnSelectProjectTab});
    v->onSelectRenders.Remove({this, &ProjectsWindowCotroller::OnSelectRendersTab});
    v->onSelectPanorams.Remove({this, &ProjectsWindowCotroller::OnSelectPanoramsTab});
    v->onSelectBakedPlans.Remove({this, &ProjectsWindowCotroller::OnSelectBakedPlansTab});
    v->onHide.Remove({this, &ProjectsWindowCotroller::ClearAllPanels});
  }
  if (subscribedShown_ && roomsListPanel.Exists())
    roomsListPanel->onProjectsShowen.Remove({this, &ProjectsWindowCotroller::OnProjectsLoaded});
  subscribedShown_ = false;
}

engine::SceneObject* ProjectsWindowCotroller::RoomsPanelObject() const {
  // Prefers the panel object set on the list and falls back to the object that carries the
  // component. Show, hide and the "already current" comparison all go through this method, so they
  // agree on which object is meant. Null means there is no list.
  if (!roomsListPanel.Exists()) return nullptr;
  return roomsListPanel->panel.Exists() ? roomsListPanel->panel.Get() : &roomsListPanel->GetSceneObject();
}

engine::SceneObject* ProjectsWindowCotroller::TemplatesPanelObject() const {
  if (!planTemplatesView.Exists()) return nullptr;
  return planTemplatesView->panel.Exists() ? planTemplatesView->panel.Get() : &planTemplatesView->GetSceneObject();
}

void ProjectsWindowCotroller::SetCloseButton(bool active) {
  if (projectsWindowView.Exists())
    projectsWindowView->SetActiveCloseButton(active);
  else if (closeButton.Exists())
    closeButton->SetActive(active);
}

void ProjectsWindowCotroller::SetActiveSearch(bool active) {
  if (projectsWindowView.Exists()) projectsWindowView->SetActiveSearch(active);
}

void ProjectsWindowCotroller::SetTabs(ProjectsWindowMainTabs tab, ProjectsWindowsCategoriesTabs category) {
  // Writes the stored tabs without raising an event, so the Show methods can call it from inside a
  // tab handler without setting off another selection.
  if (!projectsWindowView.Exists()) return;
  projectsWindowView->CurrentMainTab = tab;
  projectsWindowView->CurrentCategoryTab = category;
}

void ProjectsWindowCotroller::ShowAsStartWindow() {
  // Must be set before the list is requested: OnProjectsLoaded ignores a count while this is
  // false, so one reported during the call below would be lost.
  windowsStarted = true;
  ShowWindowWithRoomListPanel();
  // Has to follow the call above, which turns the close button on. As the start window it shows
  // the application buttons instead.
  SetCloseButton(false);
  if (projectsWindowView.Exists() && projectsWindowView->continueProjectButton.Exists()) {
    // Without a host, or with an empty last project, there is nothing to continue and the button
    // is hidden.
    const IProjectsBrowserHost* host = Provider<IProjectsBrowserHost>::Get();
    projectsWindowView->continueProjectButton->SetActive(host && !host->LastProject().empty());
  }
}

void ProjectsWindowCotroller::ShowWindowWithRoomListPanel() {
  ShowWindow();
  ShowRoomListPanel();
  SetCloseButton(true);
  if (projectsWindowView.Exists()) projectsWindowView->SetActiveProjectsTab();
}

void ProjectsWindowCotroller::ShowWindowWithPlanTempaltesListPanel() {
  ShowWindow();
  ShowPlanTemplates();
  SetCloseButton(true);
  if (projectsWindowView.Exists()) projectsWindowView->SetActiveProjectsTab();
}

void ProjectsWindowCotroller::ShowProjectsPanel() {
  // Returns to the category that was last stored, but always on the projects main tab. Without a
  // view there is no stored category, and the user's own projects are shown.
  if (projectsWindowView.Exists() &&
      projectsWindowView->CurrentCategoryTab == ProjectsWindowsCategoriesTabs::Templates)
    ShowWindowWithPlanTempaltesListPanel();
  else
    ShowWindowWithRoomListPanel();
}

void ProjectsWindowCotroller::SelectProjectsTab() {
  ShowWindow();
  ShowRoomListPanel();
  SetCloseButton(true);
}

void ProjectsWindowCotroller::ShowWindow() {
  if (view.Exists()) view->SetActive(true);
}

void ProjectsWindowCotroller::CloseWindow() {
  // With the view component on this object, turning it off raises onHide, which runs
  // ClearAllPanels.
  if (view.Exists()) view->SetActive(false);
}

void ProjectsWindowCotroller::CloseWindowOfWorld() {
  engine::World* world = engine::World::CurrentOrNull();
  if (ProjectsWindowCotroller* window = world ? world->FindObjectOfType<ProjectsWindowCotroller>(true) : nullptr)
    window->CloseWindow();
}

void ProjectsWindowCotroller::SelectTamplatesTab() {
  if (projectsWindowView.Exists()) projectsWindowView->SelectTamplatesTab();
}

void ProjectsWindowCotroller::CreateNewProject() {
  if (IProjectsBrowserHost* host = Provider<IProjectsBrowserHost>::Get()) host->CreateNewProject();
}

void ProjectsWindowCotroller::ClearAllPanels() {
  // Runs when the window hides. The render items are handed back to their list's own container
  // first, then the lists are emptied. Own items are cleared only while the list reports its view
  // as shown, template items in either case.
  if (roomsListPanel.Exists()) roomsListPanel->Clear();
  if (RendersProjectsPanel* panel = rendersProjectsPanel.Exists() ? rendersProjectsPanel->GetComponent<RendersProjectsPanel>() : nullptr)
    panel->OnHideWindow();
  if (IRendersList* renders = Provider<IRendersList>::Get()) {
    if (renders->IsViewShowen()) renders->ClearItems();
    renders->ClearTemplatesItems();
  }
  if (IPanoramasList* panoramas = Provider<IPanoramasList>::Get()) {
    if (panoramas->IsViewShowen()) panoramas->ClearItems();
    panoramas->ClearTemplatesItems();
  }
}

void ProjectsWindowCotroller::OnProjectsLoaded(int amount) {
  // Acts on the first count after the start window was shown. A count of 0 moves the user to the
  // templates, while 3 leaves the own projects in place. After that the handler is detached, so a
  // list that becomes empty later does not switch tabs. Counts arriving before the start window
  // leave the handler attached.
  if (!firstLaunch || !windowsStarted) return;
  if (amount == 0) SelectTamplatesTab();
  firstLaunch = false;
  if (subscribedShown_ && roomsListPanel.Exists())
    roomsListPanel->onProjectsShowen.Remove({this, &ProjectsWindowCotroller::OnProjectsLoaded});
  subscribedShown_ = false;
}

/* CELLS */

void ProjectsWindowCotroller::ShowRoomListPanel() {
  SetTabs(ProjectsWindowMainTabs::Projects, ProjectsWindowsCategoriesTabs::MyProjects);
  // SetCurrentPanel hides only the panel it remembers, so the templates panel is hidden explicitly
  // in case it is visible without being current.
  if (projectsWindowView.Exists()) projectsWindowView->HidePanel(TemplatesPanelObject());
  engine::SceneObject* rooms = RoomsPanelObject();
  // Choosing the tab again while its panel is current and active stops here, so the host is not
  // asked to update the projects a second time.
  if (projectsWindowView.Exists() && rooms && projectsWindowView->CurrentPanel() == rooms && rooms->ActiveSelf()) return;
  if (projectsWindowView.Exists()) projectsWindowView->SetCurrentPanel(rooms);
  if (IProjectsBrowserHost* host = Provider<IProjectsBrowserHost>::Get()) host->UpdatePlanProjects();
  SetActiveSearch(true);
}

void ProjectsWindowCotroller::ShowPlanTemplates() {
  SetTabs(ProjectsWindowMainTabs::Projects, ProjectsWindowsCategoriesTabs::Templates);
  if (projectsWindowView.Exists()) {
    projectsWindowView->HidePanel(RoomsPanelObject());
    projectsWindowView->SetCurrentPanel(TemplatesPanelObject());
  }
  if (planTemplatesController.Exists()) planTemplatesController->Show();
  SetActiveSearch(false);
}

void ProjectsWindowCotroller::ShowRenders(ProjectsWindowsCategoriesTabs category) {
  SetTabs(ProjectsWindowMainTabs::Renders, category);
  engine::SceneObject* panelObject = rendersProjectsPanel.Get();
  if (projectsWindowView.Exists()) projectsWindowView->SetCurrentPanel(panelObject);
  // Without a render list the panel is still current, but nothing is requested. Otherwise the
  // category picks the request, and the items then go to the panel's own container if it has the
  // component, or to renderContainer if not.
  if (IRendersList* list = Provider<IRendersList>::Get()) {
    if (category == ProjectsWindowsCategoriesTabs::MyProjects)
      list->GetRenderesList();
    else
      list->GetTemplatesRenderesList();
    if (RendersProjectsPanel* panel = panelObject ? panelObject->GetComponent<RendersProjectsPanel>() : nullptr)
      panel->Show();
    else
      list->SetContainer(renderContainer.Get());
  }
  SetActiveSearch(false);
}

void ProjectsWindowCotroller::ShowPanoramas(ProjectsWindowsCategoriesTabs category) {
  SetTabs(ProjectsWindowMainTabs::Panoramas, category);
  if (projectsWindowView.Exists()) projectsWindowView->SetCurrentPanel(panoramsProjectsPanel.Get());
  // Follows the same steps as ShowRenders, except that the items go straight to panoramaContainer
  // without a panel component in between.
  if (IPanoramasList* list = Provider<IPanoramasList>::Get()) {
    if (category == ProjectsWindowsCategoriesTabs::MyProjects)
      list->GetRenderesList();
    else
      list->GetPanoramasTempaltesList();
    list->SetContainer(panoramaContainer.Get());
  }
  SetActiveSearch(false);
}

void ProjectsWindowCotroller::ShowRendersProjectsPanel() { ShowRenders(ProjectsWindowsCategoriesTabs::MyProjects); }

void ProjectsWindowCotroller::ShowTemplatesRendersPanel() { ShowRenders(ProjectsWindowsCategoriesTabs::Templates); }

void ProjectsWindowCotroller::ShowPanoramasProjectsPanel() { ShowPanoramas(ProjectsWindowsCategoriesTabs::MyProjects); }

void ProjectsWindowCotroller::ShowPanoramasTemplatesPanel() { ShowPanoramas(ProjectsWindowsCategoriesTabs::Templates); }

void ProjectsWindowCotroller::ShowBakedPlans() {
  SetTabs(ProjectsWindowMainTabs::BakedPlans, ProjectsWindowsCategoriesTabs::MyProjects);
  // Both categories of baked plans share this one panel; only the request to the templates
  // controller below differs.
  if (projectsWindowView.Exists()) projectsWindowView->SetCurrentPanel(bakedPlans.Get());
  if (planTemplatesController.Exists()) planTemplatesController->ShowBakedPlans();
  SetActiveSearch(false);
}

void ProjectsWindowCotroller::ShowBakedPlansTemplates() {
  SetTabs(ProjectsWindowMainTabs::BakedPlans, ProjectsWindowsCategoriesTabs::Templates);
  if (projectsWindowView.Exists()) projectsWindowView->SetCurrentPanel(bakedPlans.Get());
  if (planTemplatesController.Exists()) planTemplatesController->ShowTemplateBakedPlans();
  SetActiveSearch(false);
}

void ProjectsWindowCotroller::ShowCell(ProjectsWindowMainTabs tab, ProjectsWindowsCategoriesTabs category) {
  // Four main tabs times two categories give eight cells. For example, Renders with Templates
  // leads to ShowTemplatesRendersPanel. A new main tab needs a case here, since there is no
  // default and an unlisted value would change nothing.
  const bool mine = category == ProjectsWindowsCategoriesTabs::MyProjects;
  switch (tab) {
    case ProjectsWindowMainTabs::Projects: mine ? ShowRoomListPanel() : ShowPlanTemplates(); break;
    case ProjectsWindowMainTabs::Renders: mine ? ShowRendersProjectsPanel() : ShowTemplatesRendersPanel(); break;
    case ProjectsWindowMainTabs::Panoramas: mine ? ShowPanoramasProjectsPanel() : ShowPanoramasTemplatesPanel(); break;
    case ProjectsWindowMainTabs::BakedPlans: mine ? ShowBakedPlans() : ShowBakedPlansTemplates(); break;
  }
}

void ProjectsWindowCotroller::OnSelectMyProjectsTab() {
  if (projectsWindowView.Exists()) ShowCell(projectsWindowView->CurrentMainTab, ProjectsWindowsCategoriesTabs::MyProjects);
}

void ProjectsWindowCotroller::OnSelectTemplatesTab() {
  if (projectsWindowView.Exists()) ShowCell(projectsWindowView->CurrentMainTab, ProjectsWindowsCategoriesTabs::Templates);
}

void ProjectsWindowCotroller::OnSelectProjectTab() {
  if (projectsWindowView.Exists()) ShowCell(ProjectsWindowMainTabs::Projects, projectsWindowView->CurrentCategoryTab);
}

void ProjectsWindowCotroller::OnSelectRendersTab() {
  if (projectsWindowView.Exists()) ShowCell(ProjectsWindowMainTabs::Renders, projectsWindowView->CurrentCategoryTab);
}

void ProjectsWindowCotroller::OnSelectPanoramsTab() {
  if (projectsWindowView.Exists()) ShowCell(ProjectsWindowMainTabs::Panoramas, projectsWindowView->CurrentCategoryTab);
}

void ProjectsWindowCotroller::OnSelectBakedPlansTab() {
  if (projectsWindowView.Exists()) ShowCell(ProjectsWindowMainTabs::BakedPlans, projectsWindowView->CurrentCategoryTab);
}

}  // namespace DuduverudIzeriv
