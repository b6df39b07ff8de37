// The main screen frame's show-up main menu and its camera menu.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/RoomTestGUI.h"
#include "editor/tools/HotKeysManager.h"
#include "editor/tools/Ruler.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "plan/pipes/PipesCreationUI.h"
#include "ui/panels/NavDrawerPanel.h"
#include "ui/panels/News.h"
#include "ui/panels/OptionPanels.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/ScreenFrameKit.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/SmallViews.h"
#include "ui/panels/OffsetFromRightPanel.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/panels/ShowVrModeButton.h"
#include "ui/toolkit/LabelledButton.h"
#include "views/CharacterKeyboardInput.h"
#include "views/FPSModeSwitcher.h"
#include "views/GridManager.h"
#include "views/metrics/MeasuringUi.h"
#include "views/RoomCamera.h"
#include "views/xr/VrViewerModeController.h"

namespace DuduverudIzeriv::screen_frame {

/* CAMERA MENU */

void BuildCameraMenu(SceneObject& canvasObject, SceneObject& managers, TopPanelButtonsManager& top) {
  // The camera controls at the right, under the top rows: the toolbar shows them in 3D and its
  // sizer keeps them at their place relative to the screen. The menu grows down from its handle.
  SceneObject& controls = ui::CreateUIObject("CameraPanel", &canvasObject.GetTransform());
  // Anchor and pivot both sit at the top right corner, so the offsets count inwards from the
  // screen's edge: 10 in from the right and 250 down. The size is that of the closed menu, 200 by
  // 30.
  Place(controls, {1, 1}, {1, 1}, {-10, -250}, {200, 30});
  top.cameraPanelItems = &controls;
  SceneObject& menu = ui::CreateUIObject("CameraMenu", &controls.GetTransform());
  // Enabled once its parts are set (it subscribes to its handle then).
  menu.SetActive(false);
  // Pivot at the top: when the height changes the upper edge stays put and the menu grows
  // downwards only. The reference is kept because the expand animation below gets this same rect
  // as its panel.
  auto& rect = Place(menu, {1, 1}, {1, 1}, {0, 0}, {200, 30});
  menu.AddComponent<ui::Image>()->SetColor(kPanel);
  // Cuts the children to the menu's rect. The first row starts 34 down, below the closed height of
  // 30, so closed the menu shows its handle alone.
  menu.AddComponent<ui::Mask>();
  SceneObject& handleObject = ui::CreateUIObject("CameraMenuHandle", &menu.GetTransform());
  // Hung from the top left corner and as high as the closed menu, so the handle stays in place
  // while the rect under it grows.
  Place(handleObject, {0, 1}, {0, 1}, {0, 0}, {200, 30});
  // The handle reads as a menu that opens: a button's face, its caption and a mark pointing down.
  auto* handle = handleObject.AddComponent<CameraMenuHandleImage>();
  handle->SetColor(engine::Color(0.95f, 0.95f, 0.95f, 1));
  Label(handleObject, "Caption", "Камера", 14, ui::TextAnchor::MiddleLeft, {10, -2}, {150, 26});
  Label(handleObject, "OpensMark", "▾", 14, ui::TextAnchor::MiddleRight, {160, -2}, {30, 26});
  // The next row's top, counted down from the menu's top: 30 for the handle and a gap of 4. The
  // lambda below holds it by reference and moves it on with each call, so the order of the calls
  // is the order of the rows.
  float y = -34;
  auto row = [&](const char* name, const char* label) -> SceneObject& {
    SceneObject& b = NamedButton(menu, name, label, {10, y}, {0, 1});
    // With the pivot at the top left, y is the row's upper edge and the step of 34 keeps the rows
    // from overlapping.
    ui::RectTransform::Of(b)->SetPivot({0, 1});
    y -= 34;
    return b;
  };
  SceneObject& focus = row("FocusObjectButton", "Показать объект");
  // The editor, the camera and the selected object are looked up at the click and not captured,
  // since the selection changes while the menu lives. With nothing selected the click does
  // nothing.
  focus.GetComponent<ui::Button>()->onClick.AddListener([] {
    RoomTestGUI* editor = RoomTestGUI::inst();
    RoomCamera* camera = RoomCamera::inst();
    if (!editor || !camera || !editor->CurrentRoomObject.Exists()) return;
    camera->LookAtObjectFromaCameraPosition(&editor->CurrentRoomObject->GetSceneObject());
  });
  // Full screen through the graphics settings (the window follows; the quick button and the
  // settings' switch hear of it).
  SceneObject& fullscreen = row("FullscreenButton", "Полный экран");
  fullscreen.GetComponent<ui::Button>()->onClick.AddListener([] { QuickButtonsPanel::SwitchFullscreen(std::nullopt); });
  // The row keeps its place in the column though it starts hidden: y has already moved on, so the
  // VR row stands at -102 whether this one shows or not.
  fullscreen.SetActive(false);
  // The phone VR viewer: entered with a camera standing where the room camera stands, left by the
  // viewer's close button.
  auto* vr = managers.AddComponent<VrViewerModeController>();
  // The main camera and the first-person switcher are taken once, here, so both have to exist
  // before the camera menu is built for the controller to get them.
  vr->mainCamera = engine::Camera::GetMain();
  vr->FPSModeSwitcher = FPSModeSwitcher::inst();
  vr->characterKeyboardInput = engine::World::Current().FindObjectOfType<CharacterKeyboardInput>(true);
  // The button and the controller live on different objects, so the listener holds a handle and
  // checks it. A plain pointer would dangle if the managers' object went first.
  const engine::Handle<VrViewerModeController> vrHandle(vr);
  SceneObject& vrButton = row("VrModeButton", "Режим VR");
  vrButton.GetComponent<ui::Button>()->onClick.AddListener([vrHandle] {
    // Enters the mode only when no XR display is on already; otherwise the click is ignored.
    if (vrHandle.Exists() && !VrViewerModeController::IsXrDisplayOn()) vrHandle->EnableVrViewerMode();
  });
  vrButton.SetActive(false);
  menu.AddComponent<ShowVrModeButton>()->vrModeButton = &vrButton;
  auto* expand = menu.AddComponent<ExpandAnimationPanel>();
  expand->cameraMenuHandleImage = handle;
  expand->panel = &rect;
  expand->closedSize = 30;
  // By now y has gone through three rows: -34, -68, -102 and then -136, so the opened height is
  // 136. The hidden rows count too. A new row has to be made above this line, or the mask would
  // cut it off.
  expand->openedSize = -y;
  // Only the focus button goes into the items; the VR and full screen buttons are handed over in
  // fields of their own, next.
  expand->items.emplace_back(focus.GetComponent<ui::Button>());
  expand->vrButton = &vrButton;
  expand->fullscreenButton = &fullscreen;
  expand->SetEnabledCameraItem(false);
  expand->SetActiveFullscreenButton();
  // A panel of the right slot stands over the menu's place: the menu steps aside to its left
  // while one shows.
  menu.AddComponent<OffsetFromRightPanel>();
  menu.SetActive(true);
}


// Shows the window that carries a T: finds it even while it is inactive, switches it on and brings
// it in front of its siblings. Without such a window in the world the call does nothing.
template <class T>
void ShowWindow() {
  T* component = engine::World::Current().FindObjectOfType<T>(true);
  if (!component) return;
  SceneObject& window = component->GetSceneObject();
  window.SetActive(true);
  window.GetTransform().SetAsLastSibling();
  // The hot keys' list is filled anew at each opening. A window without that controller skips this
  // step.
  if (auto* hotKeys = window.GetComponent<HotKeysController>()) hotKeys->Fill();
}

/* SHOW-UP MENU */

ShowupMenuConfigItem Item(const char* id, const char* name, std::function<void()> action = {}) {
  ShowupMenuConfigItem item;
  item.id = id;
  item.name = name;
  // An empty function is not subscribed, since calling one throws. A row made without an action
  // therefore gets no listener here.
  if (action) item.clickedEvent->AddListener(std::move(action));
  return item;
}

// Makes a row that stands for a button already in the scene, by pointing at it instead of
// repeating its action. The button is looked up by object name while the menus are authored, so it
// has to be built before them; if it isn't found the row is still made, without a reference.
ShowupMenuConfigItem Copy(const char* id, const char* name, const char* buttonName) {
  ShowupMenuConfigItem item = Item(id, name);
  if (ui::Button* button = ButtonNamed(buttonName)) {
    item.referenceButton = button;
    item.referenceButtonGO = &button->GetSceneObject();
  }
  return item;
}

// Takes the row by value and hands it back marked, so it can wrap an Item call in place.
ShowupMenuConfigItem Disabled(ShowupMenuConfigItem item) {
  item.disabled = true;
  return item;
}

void AuthorMenus(ShowupMenuConfig& config) {
  std::vector<ShowupMenuConfigGroup>& groups = config.showupMenus;
  // Appends a group and returns a reference into the vector. The next call may reallocate the
  // vector and leave earlier references dangling, so a group has to be filled completely before
  // the following one is started, as is done below.
  auto group = [&groups](const char* title, const char* shortName, const char* description) -> ShowupMenuConfigGroup& {
    ShowupMenuConfigGroup g;
    g.title = title;
    g.shortName = shortName;
    g.description = description;
    groups.push_back(std::move(g));
    return groups.back();
  };
  // The title works as a key, while the short name is what the frame's button is created with. The
  // toolbar's project menu button opens this group by "FileButton" and compares the shown group's
  // title with it, so renaming it here means renaming it there.
  ShowupMenuConfigGroup& file = group("FileButton", "Файл", "Проект и экспорт");
  file.projectName = true;
  file.items.push_back(Copy("ScreenShotItem", "Снимок экрана", "ScreenShot"));
  file.items.push_back(Item("CompanyButton", "О компании", [] {
    if (NavDrawerPanel* drawer = engine::World::Current().FindObjectOfType<NavDrawerPanel>(true)) drawer->Open();
  }));
  file.items.push_back(Disabled(Item("ChangeCatalogButton", "Сменить каталог")));
  file.items.push_back(Disabled(Item("ExportSceneGTLF", "Экспорт сцены в glTF")));
  file.items.push_back(Disabled(Item("ExportCurrentObjectGTLF", "Экспорт объекта в glTF")));
  file.items.push_back(Item("FbxButton", "Экспорт в FBX"));
  file.items.push_back(Item("CollapseButton", "Свернуть"));
  file.items.push_back(Item("ExitButton", "Выход"));

  ShowupMenuConfigGroup& settings = group("SettingsButton", "Параметры", "Настройки программы");
  settings.items.push_back(Copy("SettingsWindowButton", "Настройки", "Настройки"));
  settings.items.push_back(Copy("GraphicsGuidButton", "Текстуры", "Текстуры"));
  ShowupMenuConfigItem grid = Item("GridSwitch", "Сетка");
  // The state is read from the grid manager each time it is asked for, so the row holds no copy
  // that could go stale when the toolbar's toggle switches the grid. Without a manager it reads as
  // off.
  grid.toggleValue = [] {
    const GridManager* g = GridManager::inst();
    return g && g->IsActive();
  };
  // The same call as the toolbar's grid toggle makes, so both switches drive one state.
  grid.toggleCallback = [](bool on) {
    if (GridManager* g = GridManager::inst()) g->SetActiveGridByUser(on);
  };
  settings.items.push_back(std::move(grid));
  settings.items.push_back(Item("HotKeysButton", "Горячие клавиши", [] { ShowWindow<HotKeysController>(); }));
  settings.items.push_back(Item("ControlButton", "Управление"));

  ShowupMenuConfigGroup& updates = group("UpdateButton", "Обновления", "Обновления содержимого");
  updates.items.push_back(Item("CatalogsUpdate", "Каталоги"));
  updates.items.push_back(Item("BundlesUpdate", "Модели"));
  updates.items.push_back(Item("TexturesUpdate", "Текстуры"));
  updates.items.push_back(Item("PriceUpdate", "Цены"));
  updates.items.push_back(Item("BuildsUpdate", "Версия программы"));

  ShowupMenuConfigGroup& view = group("ViewButton", "Вид", "Вид сцены");
  view.items.push_back(Item("Plan2dButton", "План 2D", [] {
    if (PlanManager* plan = PlanManager::Inst.Get()) plan->Set2dMode();
  }));
  view.items.push_back(Item("View3dButton", "Вид 3D", [] {
    if (PlanManager* plan = PlanManager::Inst.Get()) plan->Set3dMode();
  }));

  ShowupMenuConfigGroup& tools = group("ToolsButton", "Инструменты", "Инструменты плана");
  // Refers to the toolbar's ruler button, whose listener shows the ruler when it is off and hides
  // it when it is on.
  tools.items.push_back(Copy("RulerItem", "Линейка", "RulerButton"));
  tools.items.push_back(Item("MeasuringItem", "Размеры и заметки", [] {
    if (MeasuringToolbar* toolbar = MeasuringToolbar::Find()) toolbar->ShowHide();
  }));
  tools.items.push_back(Item("DrawPipeItem", "Нарисовать трубу", [] {
    if (auto* pipes = engine::World::Current().FindObjectOfType<PipesConstructor::PipesCreationUI>(true))
      pipes->StartCreateMode();
  }));
  tools.items.push_back(Item("SelectPipeItem", "Выбрать трубу", [] {
    if (auto* pipes = engine::World::Current().FindObjectOfType<PipesConstructor::PipesCreationUI>(true))
      pipes->StartSelectionMode();
  }));
  tools.items.push_back(Copy("WireframeItem", "Каркас", "WireframeMode"));
  tools.items.push_back(Copy("PricesItem", "Цены", "Цены"));
  tools.items.push_back(Item("SaveObjectItem", "Сохранить как набор", [] { ShowWindow<SaveObjectPanel>(); }));

  ShowupMenuConfigGroup& common = group("CommonButton", "Общее", "Новости и о программе");
  // The news manager is searched for at the click, so the news window may be built after the
  // menus.
  common.items.push_back(Item("News", "Новости", [] {
    if (NewsManager* news = engine::World::Current().FindObjectOfType<NewsManager>(true)) news->LoadNewsFromServerWithLoader();
  }));
  // These last two ids also stand in the file group, so an id alone does not tell one row from
  // another across the groups.
  common.items.push_back(Item("CollapseButton", "Свернуть"));
  common.items.push_back(Item("ExitButton", "Выход"));
}

void BuildShowupMenu(SceneObject& canvasObject, SceneObject& managers) {
  auto* config = managers.AddComponent<ShowupMenuConfig>();
  // The groups must be complete before the loop below, which makes one button for each group it
  // finds.
  AuthorMenus(*config);

  // The dropped list on a canvas of its own over the panels and windows (the estimate window, the
  // right edge's panels), which would cut it where it reaches over them; under the windows its
  // rows open.
  SceneObject& menuCanvas = ui::CreateUIObject("ShowupMenuCanvas", nullptr);
  // Below the news window's canvas, which sorts at 85, so the news covers the list.
  menuCanvas.AddComponent<ui::Canvas>()->SetSortingOrder(79);
  auto* menuCanvasRect = ui::RectTransform::Of(menuCanvas);
  menuCanvasRect->SetAnchorMin({0, 0});
  menuCanvasRect->SetAnchorMax({1, 1});
  menuCanvasRect->SetSizeDelta({0, 0});
  SceneObject& panel = ui::CreateUIObject("ShowupMenu", &menuCanvas.GetTransform());
  // The height starts at 0 because the fitter below sets it from the rows; only the width of 280
  // is fixed here.
  auto& rect = Place(panel, {0, 1}, {0, 1}, {10, -52}, {280, 0});
  panel.AddComponent<ui::Image>()->SetColor(kPanel);
  auto* layout = panel.AddComponent<ui::VerticalLayoutGroup>();
  layout->padding = {10, 10, 8, 8};
  layout->spacing = 2;
  layout->childForceExpandHeight = false;
  auto* fitter = panel.AddComponent<ui::ContentSizeFitter>();
  fitter->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* menu = panel.AddComponent<ShowupMenu>();
  menu->rectTranform = &rect;
  menu->canvasGroup = panel.AddComponent<ui::CanvasGroup>();
  // Transparent as well as inactive at the start, so that the first showing can fade in from
  // nothing.
  menu->canvasGroup->alpha = 0;
  menu->container = &panel.GetTransform();
  menu->showupDuration = 0.25f;
  panel.SetActive(false);

  auto* buttonsManager = managers.AddComponent<ShowupMenuButtonsManager>();
  auto* manager = managers.AddComponent<ShowupMenuManager>();
  manager->showupMenuConfig = config;
  manager->showupMenu = menu;
  manager->showupMenuButtonsManager = buttonsManager;

  for (const ShowupMenuConfigGroup& g : config->showupMenus) {
    SceneObject& o = CreateLabelledButton(canvasObject, g.shortName.c_str(), {}, {0, 1});
    PlaceInTopLeftRow(o);
    auto* button = o.AddComponent<ShowupMenuButton>();
    button->title = o.GetComponentInChildren<ui::Text>(true);
    button->selectedImage = o.GetComponent<ui::Image>();
    button->notification = &Mark(o, {-4, -4});
    button->showupMenuAnchor = o.AddComponent<ShowupMenuAnchor>();
    button->showupMenuAnchor->rect = ui::RectTransform::Of(o);
    button->InitButton(g.title, g.shortName, g.HaveNotification());
    // The listener goes through a handle, so a click after the menu button's component is gone
    // does nothing.
    const engine::Handle<ShowupMenuButton> self(button);
    // The labelled button comes without a click component, so one is added here, unlike the
    // NamedButton objects, which already carry theirs.
    o.AddComponent<ui::Button>()->onClick.AddListener([self] {
      if (self.Exists()) self->ShowMenu();
    });
    // Registered in the order of the groups, which is also the order in which the buttons were
    // placed in the row.
    buttonsManager->buttons.emplace_back(button);
  }
  panel.GetTransform().SetAsLastSibling();
}


}  // namespace DuduverudIzeriv::screen_frame
