/*
 * Builds the projects window entirely in code: it creates the scene objects, adds their
 * components, connects them through handles and listeners, and returns the window's controller.
 * Components without a picture of their own go on the managers object, while everything visible
 * hangs under one window on its own canvas. The order matters, because later parts take pointers
 * to earlier ones: the browser list takes the search and dropdown views, and the controller takes
 * the finished panels. Listeners that act on window parts capture handles and test them, since
 * they outlive the build call. Tile templates sit in an inactive holder, and the window itself is
 * left hidden.
 */
#include "projects/ProjectsWindowBuilder.h"

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "projects/BakedPlanLoader.h"
#include "projects/IProjectsBrowserHost.h"
#include "projects/PlanAttributesManager.h"
#include "projects/PlanAttributesMenuBuilder.h"
#include "projects/PlanTemplates.h"
#include "projects/PlanTemplatesController.h"
#include "projects/ProjectsWindowCotroller.h"
#include "projects/PublicProjectsView.h"
#include "projects/RoomManagerNetController.h"
#include "projects/RoomsListPanel.h"
#include "projects/SearchController.h"
#include "projects/SortingView.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

// The search field and dropdowns start 108 below the top and are 36 high, so they end at 144 and
// the lists clear them by 6.
constexpr float kTopBar = 150;  // the tabs and controls above the lists
constexpr Vector2 kTile{220, 200};

RectTransform* Rect(SceneObject& o) { return RectTransform::Of(o); }

// Stretches the object between two anchors given as fractions of the parent, with the offsets
// measured from those anchors. In a 1000 x 800 parent, anchors {0, 0} and {1, 1} with offsets {20,
// 20} and {-20, -150} give a box of 960 x 630. A positive minimum and a negative maximum therefore
// shrink the box.
SceneObject& Box(SceneObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
                 Vector2 offsetMax) {
  SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  RectTransform* r = Rect(o);
  r->SetAnchorMin(anchorMin);
  r->SetAnchorMax(anchorMax);
  r->SetOffsetMin(offsetMin);
  r->SetOffsetMax(offsetMax);
  return o;
}

// Uses one point as both anchors and as the pivot, so `at` is the distance between the same corner
// of parent and object. With the default top-left corner, down is negative: {20, -108} with size
// {320, 36} covers 20 to 340 across and 108 to 144 below the top.
SceneObject& Fixed(SceneObject& parent, const char* name, Vector2 at, Vector2 size, Vector2 anchor = {0, 1}) {
  SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  RectTransform* r = Rect(o);
  r->SetAnchorMin(anchor);
  r->SetAnchorMax(anchor);
  r->SetPivot(anchor);
  r->SetAnchoredPosition(at);
  r->SetSizeDelta(size);
  return o;
}

engine::ui::Text& Label(SceneObject& parent, const char* name, const std::string& text, int size,
                        engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleLeft) {
  SceneObject& o = Box(parent, name, {0, 0}, {1, 1}, {8, 0}, {-8, 0});
  auto* t = o.AddComponent<engine::ui::Text>();
  t->SetText(text);
  t->fontSize = size;
  t->alignment = anchor;
  t->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  // The text covers its parent, so as a raycast target it would take the presses meant for the
  // button or tile beneath it.
  t->SetRaycastTarget(false);
  return *t;
}

// Adds a new button on every call, so call it once for an object and keep using the button it
// returns.
engine::ui::Button& Clickable(SceneObject& o) { return *o.AddComponent<engine::ui::Button>(); }

// Serves the sorting and both filters alike. The dropdown gets no options here and its caption
// starts empty.
SortingView& Dropdown(SceneObject& parent, const char* name, Vector2 at) {
  SceneObject& o = Fixed(parent, name, at, {220, 36});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.93f, 0.93f, 0.93f, 1));
  auto* dropdown = o.AddComponent<engine::ui::Dropdown>();
  dropdown->captionText = &Label(o, "Label", "", 18);
  auto* view = o.AddComponent<SortingView>();
  view->materialDropdown = dropdown;
  view->canvasGroup = o.AddComponent<engine::ui::CanvasGroup>();
  return *view;
}

// A scrolling-free grid area under the top bar that holds one list.
SceneObject& ListArea(SceneObject& window, const char* name, SceneObject*& grid) {
  SceneObject& area = Box(window, name, {0, 0}, {1, 1}, {20, 20}, {-20, -kTopBar});
  SceneObject& content = Box(area, "Content", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* layout = content.AddComponent<engine::ui::GridLayoutGroup>();
  layout->cellSize = kTile;
  // With the cell size this gives a step of 236 across and 216 down from one tile to the next.
  layout->spacing = {16, 16};
  grid = &content;
  // Lists start hidden, so nothing shows under the tabs until a panel is made active.
  area.SetActive(false);
  return area;
}

// The tile of the projects browser (its data only) and the pooled view it borrows.
void BuildTileTemplates(SceneObject& holder, RoomsListPanel& list) {
  SceneObject& tile = Fixed(holder, "RoomItem", {0, 0}, kTile);
  // Its centre is what the viewport test looks at.
  Rect(tile)->SetPivot({0.5f, 0.5f});
  tile.AddComponent<RoomItem>();
  tile.SetActive(false);
  list.roomItemPrefab = &tile;

  // Centred on its tile, which gives it its own size when it lends it.
  SceneObject& view = Fixed(holder, "RoomItemView", {0, 0}, kTile, {0.5f, 0.5f});
  auto* pooled = view.AddComponent<RoomItemPool>();
  pooled->background = view.AddComponent<engine::ui::Image>();
  pooled->background->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 1));
  // The lower 44 units are left for the name, which takes the strip from 4 to 40 above the bottom
  // edge. On a 220 x 200 tile the picture is thus 204 x 148, with a gap of 4 between the two.
  SceneObject& icon = Box(view, "Icon", {0, 0}, {1, 1}, {8, 44}, {-8, -8});
  pooled->rawIcon = icon.AddComponent<engine::ui::RawImage>();
  // Presses over the picture have to reach the background image, which shares its object with the
  // select button.
  pooled->rawIcon->SetRaycastTarget(false);
  SceneObject& title = Box(view, "Name", {0, 0}, {1, 0}, {0, 4}, {0, 40});
  pooled->roomName = &Label(title, "Text", "", 18, engine::ui::TextAnchor::MiddleCenter);
  SceneObject& cloud = Fixed(view, "Cloud", {-8, -8}, {28, 20}, {1, 1});
  cloud.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.35f, 0.6f, 0.95f, 1));
  pooled->cloud = &cloud;
  pooled->selectButton = &Clickable(view);
  // Comes after selectButton is assigned; keep this order.
  pooled->BindSelectButton();
  view.SetActive(false);
  list.roomItemPool = &view;
}

// Makes the tile that one templates grid copies its items from; each grid gets its own in the
// shared holder. No button is added, because PlanTemplatesViewItem handles the pointer click
// itself, and the tile's own image is there to receive it.
void BuildTemplateTile(SceneObject& holder, PlanTemplatesView& grid) {
  SceneObject& tile = Fixed(holder, "PlanTemplateItem", {0, 0}, kTile);
  tile.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 1));
  auto* item = tile.AddComponent<PlanTemplatesViewItem>();
  SceneObject& icon = Box(tile, "Icon", {0, 0}, {1, 1}, {8, 44}, {-8, -8});
  item->image = icon.AddComponent<engine::ui::RawImage>();
  item->image->SetRaycastTarget(false);
  SceneObject& title = Box(tile, "Title", {0, 0}, {1, 0}, {0, 4}, {0, 40});
  item->title = &Label(title, "Text", "", 18, engine::ui::TextAnchor::MiddleCenter);
  SceneObject& badge = Fixed(tile, "BakedPlanIcon", {-8, -8}, {28, 20}, {1, 1});
  badge.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.7f, 0.2f, 1));
  badge.SetActive(false);
  item->bakedPlanIcon = &badge;
  // Takes exactly the rectangle of the picture, so it can stand in its place. Both baked-plan
  // marks start hidden, and an ordinary template's tile needs neither.
  SceneObject& noPicture = Box(tile, "BakedPlanText", {0, 0}, {1, 1}, {8, 44}, {-8, -8});
  Label(noPicture, "Text", "Статичная сцена", 16, engine::ui::TextAnchor::MiddleCenter);
  noPicture.SetActive(false);
  item->bakedPlanText = &noPicture;
  tile.SetActive(false);
  grid.planItem = &tile;
}

// The area is what gets shown and hidden, while its inner content object carries the layout, so
// `panel` and `rect` must point to different objects.
PlanTemplatesView& TemplatesGrid(SceneObject& window, const char* name, SceneObject& holder) {
  SceneObject* content = nullptr;
  SceneObject& area = ListArea(window, name, content);
  auto* grid = area.AddComponent<PlanTemplatesView>();
  grid->panel = &area;
  grid->rect = &content->GetTransform();
  grid->rootPanel = &window;
  BuildTemplateTile(holder, *grid);
  return *grid;
}

// The public projects' panel: the page buttons over a grid of the page's projects.
SceneObject& BuildPublicProjectsPanel(SceneObject& window) {
  SceneObject& area = Box(window, "PublicProjectsPanel", {0, 0}, {1, 1}, {20, 20}, {-20, -kTopBar});
  auto* view = area.AddComponent<PublicProjectsView>();
  SceneObject& pagesRow = Fixed(area, "Pages", {0, 0}, {600, 36});
  view->pagesContainer = &pagesRow.GetTransform();
  // The page buttons take the top 36 units and the list starts at 52, which leaves a gap of 16,
  // the same as the spacing between cells.
  SceneObject& list = Box(area, "Projects", {0, 0}, {1, 1}, {0, 0}, {0, -52});
  auto* layout = list.AddComponent<engine::ui::GridLayoutGroup>();
  layout->cellSize = {220, 72};
  layout->spacing = {16, 16};
  view->projectsContainer = &list.GetTransform();
  // Placed at the top edge of the list, where the first project would otherwise be.
  SceneObject& empty = Fixed(area, "Empty", {0, -52}, {600, 32});
  view->emptyText = &Label(empty, "Text", PublicProjectsView::kEmptyText, 18);
  empty.SetActive(false);
  auto* controller = area.AddComponent<PublicProjectsViewController>();
  controller->view = view;
  area.SetActive(false);
  return area;
}

}  // namespace

ProjectsWindowCotroller& BuildProjectsWindow(SceneObject& managers) {
  auto* templates = managers.AddComponent<PlanTemplates>();
  managers.AddComponent<BakedPlanLoader>();
  auto* attributes = managers.AddComponent<PlanAttributesManager>();
  // The provider is given a function rather than a pointer, so the manager is looked up when that
  // function runs and not fixed at build time.
  Provider<IPlanAttributesFile>::Set([]() -> IPlanAttributesFile* { return PlanAttributesManager::Instance(); });
  (void)attributes;

  SceneObject& canvasObject = engine::ui::CreateUIObject("ProjectsWindowCanvas", nullptr);
  // Canvases with a lower sorting order are drawn beneath this window.
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(11);
  SceneObject& window = Box(canvasObject, "ProjectsWindow", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  window.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.9f, 0.91f, 0.93f, 1));
  auto* view = window.AddComponent<ProjectsWindowView>();
  // Templates of tiles and views, kept inactive off the lists.
  SceneObject& holder = Fixed(window, "Templates", {0, 0}, kTile);
  holder.SetActive(false);

  // The main tabs and the categories.
  const engine::Handle<ProjectsWindowView> viewHandle(view);
  // The helper captures by reference because it is used only during this call. The listener inside
  // it lives on with the button, so it copies the view's handle and the pointer to the member
  // function it calls.
  auto tab = [&](const char* label, Vector2 at, void (ProjectsWindowView::*select)()) {
    SceneObject& button = CreateLabelledButton(window, label, at, {0, 1});
    // The pivot has to match the anchor corner, or `at` would not give the position of the
    // button's top-left corner.
    Rect(button)->SetPivot({0, 1});
    Clickable(button).onClick.AddListener([viewHandle, select] {
      if (viewHandle.Exists()) (viewHandle.Get()->*select)();
    });
  };
  // The row at -16 picks the kind of content, and the row at -64 picks which projects to list.
  tab("Проекты", {20, -16}, &ProjectsWindowView::OnSelectProjects);
  tab("Рендеры", {150, -16}, &ProjectsWindowView::OnSelectRenders);
  tab("Панорамы", {280, -16}, &ProjectsWindowView::OnSelectPanorams);
  tab("Статичные сцены", {420, -16}, &ProjectsWindowView::OnSelectBakedPlans);
  tab("Мои проекты", {20, -64}, &ProjectsWindowView::OnSelectMyProjects);
  tab("Шаблоны", {170, -64}, &ProjectsWindowView::OnSelectTemplatesProjects);
  tab("Общие проекты", {300, -64}, &ProjectsWindowView::OnSelectSharedProjects);

  // Measured from the right edge: the close button starts 20 in and this one 180 in, which leaves
  // 160 units between their right edges.
  SceneObject& newProject = CreateLabelledButton(window, "Новый проект", {-180, -16}, {1, 1});
  Rect(newProject)->SetPivot({1, 1});
  view->createNewProject = &Clickable(newProject);
  SceneObject& close = CreateLabelledButton(window, "Закрыть", {-20, -16}, {1, 1});
  Rect(close)->SetPivot({1, 1});
  view->closeButton = &close;
  // In place of the close button while the window is the start window: continue the last project.
  SceneObject& appButtons = Fixed(window, "AppButtons", {-20, -16}, {160, 44}, {1, 1});
  SceneObject& resume = CreateLabelledButton(appButtons, "Продолжить", {0, 0}, {1, 1});
  Rect(resume)->SetPivot({1, 1});
  // The host and the last project are looked up at the press, so a host registered after the build
  // still works. With no host or an empty last project the press does nothing.
  Clickable(resume).onClick.AddListener([] {
    IProjectsBrowserHost* host = Provider<IProjectsBrowserHost>::Get();
    if (!host) return;
    const std::string last = host->LastProject();
    if (!last.empty()) host->LoadProject(last);
  });
  appButtons.SetActive(false);
  view->appButtons = &appButtons;
  view->continueProjectButton = &resume;

  // Search, sorting and the two filters.
  SceneObject& search = Fixed(window, "Search", {20, -108}, {320, 36});
  search.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* input = search.AddComponent<engine::ui::InputField>();
  input->textComponent = &Label(search, "Text", "", 18);
  engine::ui::Text& hint = Label(search, "Placeholder", "Поиск", 18);
  hint.SetColor(engine::Color(0.6f, 0.6f, 0.6f, 1));
  input->placeholder = &hint;
  auto* searchView = search.AddComponent<SearchView>();
  searchView->searchInput = input;
  searchView->canvasGroup = search.AddComponent<engine::ui::CanvasGroup>();
  // The clear button and the search icon share the right end of the field; at first only the icon
  // is visible.
  SceneObject& clear = CreateLabelledButton(search, "Очистить", {-2, 0}, {1, 0.5f});
  Rect(clear)->SetPivot({1, 0.5f});
  clear.SetActive(false);
  searchView->clearButton = &clear;
  SceneObject& glass = Fixed(search, "SearchIcon", {-8, 0}, {24, 24}, {1, 0.5f});
  glass.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.6f, 0.6f, 0.6f, 1));
  searchView->searchIcon = &glass;
  view->searchView = searchView;
  // Each dropdown is 220 wide and the next starts 240 further on, so the gaps are 20: 360, 600,
  // 840, then the attributes button at 1080. The search field ends at 340, which keeps the same
  // gap.
  view->sortingView = &Dropdown(window, "Sorting", {360, -108});
  view->filterView = &Dropdown(window, "Filter", {600, -108});
  view->filterByCompanyView = &Dropdown(window, "CompanyFilter", {840, -108});

  // The projects browser.
  SceneObject* roomsGrid = nullptr;
  SceneObject& roomsArea = ListArea(window, "RoomsListPanel", roomsGrid);
  auto* list = roomsArea.AddComponent<RoomsListPanel>();
  list->panel = &roomsArea;
  list->rootPanel = &window;
  list->root = &roomsGrid->GetTransform();
  list->rootConteiner = Rect(roomsArea);
  // The instance is read once, so the net controller has to exist before this function is called
  // for the list to receive it.
  list->roomManagerNetController = RoomManagerNetController::Instance();
  // These are copied from the window's view, so the dropdowns must already be built at this point.
  list->sortingView = view->sortingView;
  list->filterView = view->filterView;
  list->companyFilterView = view->filterByCompanyView;
  auto* searcher = roomsArea.AddComponent<SearchController>();
  searcher->searchView = searchView;
  list->searchController = searcher;
  const engine::Handle<SearchController> searchHandle(searcher);
  input->onValueChanged.AddListener([searchHandle](const std::string& text) {
    if (searchHandle.Exists()) searchHandle->Search(text);
  });
  const engine::Handle<SearchView> searchViewHandle(searchView);
  // The two handles are tested separately, so the field is still emptied when the search
  // controller is gone, and the search is still cleared when the view is.
  Clickable(clear).onClick.AddListener([searchHandle, searchViewHandle] {
    if (searchViewHandle.Exists()) searchViewHandle->ClearInput();
    if (searchHandle.Exists()) searchHandle->ClearSerach();
  });
  // Fills in the list's tile prefab and pooled view while its area is still inactive, before the
  // list can be shown.
  BuildTileTemplates(holder, *list);

  // The attribute filter over the projects list, opened by its button beside the dropdowns.
  PlanAttributesFilter& attributesFilter = BuildPlanAttributesFilter(window, holder);
  attributesFilter.roomsListPanel = list;
  SceneObject& attributesButton = CreateLabelledButton(window, "Атрибуты", {1080, -108}, {0, 1});
  Rect(attributesButton)->SetPivot({0, 1});
  const engine::Handle<PlanAttributesFilter> filterHandle(&attributesFilter);
  Clickable(attributesButton).onClick.AddListener([filterHandle] {
    if (!filterHandle.Exists()) return;
    // The filter's own active flag decides, so there is no second flag here that could disagree
    // with it when the filter is closed in some other way.
    if (filterHandle->GetSceneObject().ActiveSelf())
      filterHandle->Hide();
    else
      filterHandle->Show();
  });
  view->attributesFilterButton = &attributesButton;
  view->attributesFilter = &attributesFilter;

  // The templates and baked-plans grids, the renders and panoramas panels.
  PlanTemplatesView& templatesGrid = TemplatesGrid(window, "PlanTemplatesView", holder);
  PlanTemplatesView& bakedGrid = TemplatesGrid(window, "BakedPlansView", holder);
  auto* templatesController = managers.AddComponent<PlanTemplatesController>();
  templatesController->planTemplates = templates;
  templatesController->planTemplatesView = &templatesGrid;
  templatesController->bakedPlansView = &bakedGrid;
  // The renders and panoramas panels show the items of the render service's lists in a grid.
  SceneObject* rendersGrid = nullptr;
  SceneObject& renders = ListArea(window, "RendersProjectsPanel", rendersGrid);
  auto* rendersPanel = renders.AddComponent<RendersProjectsPanel>();
  rendersPanel->container = &rendersGrid->GetTransform();
  SceneObject* panoramasGrid = nullptr;
  SceneObject& panoramas = ListArea(window, "PanoramsProjectsPanel", panoramasGrid);
  panoramas.AddComponent<PanoramsProjectsPanel>();

  // The public projects of all users, page by page, shown by the shared-projects tab.
  SceneObject& publicArea = BuildPublicProjectsPanel(window);
  view->onSelectSharedProjects.Add([viewHandle, publicHandle = engine::Handle<SceneObject>(&publicArea)] {
    ProjectsWindowView* v = viewHandle.Get();
    if (!v) return;
    // The search field is wired to the projects browser and not to the public list, so it is
    // switched off before this panel becomes the current one.
    v->SetActiveSearch(false);
    v->SetCurrentPanel(publicHandle.Get());
  });

  // Added after the panels because it takes all of them. Its `view` is the window object itself,
  // while projectsWindowView is the component on that object.
  auto* controller = managers.AddComponent<ProjectsWindowCotroller>();
  controller->view = &window;
  controller->projectsWindowView = view;
  controller->roomsListPanel = list;
  controller->rendersProjectsPanel = &renders;
  controller->panoramsProjectsPanel = &panoramas;
  controller->planTemplatesView = &templatesGrid;
  controller->planTemplatesController = templatesController;
  controller->bakedPlans = &bakedGrid.GetSceneObject();
  controller->renderContainer = &rendersGrid->GetTransform();
  controller->panoramaContainer = &panoramasGrid->GetTransform();
  const engine::Handle<ProjectsWindowCotroller> controllerHandle(controller);
  // Connected only now, since the controller did not exist yet when the close button was made.
  Clickable(close).onClick.AddListener([controllerHandle] {
    if (controllerHandle.Exists()) controllerHandle->CloseWindow();
  });
  // Only the window is switched off. Its canvas stays active, so activating the window object
  // alone is enough to show it.
  window.SetActive(false);
  return *controller;
}

}  // namespace DuduverudIzeriv
