#include "ui/panels/ScreenFrameUi.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/CameraSettings.h"
#include "ui/panels/JoystickMoveController.h"
#include "ui/panels/NavDrawerPanel.h"
#include "ui/panels/News.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/StateButton.h"
#include "views/FPSModeSwitcher.h"
#include "views/GridManager.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;
namespace ui = engine::ui;

const engine::Color kPanel(1, 1, 1, 0.97f);
const engine::Color kInk(0.12f, 0.12f, 0.14f, 1);
const engine::Color kMark(0.9f, 0.2f, 0.2f, 1);

ui::RectTransform& Place(SceneObject& o, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 at,
                         engine::Vector2 size) {
  auto* rect = ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return *rect;
}

ui::Text& Label(SceneObject& parent, const char* name, const std::string& text, int size, ui::TextAnchor align,
                engine::Vector2 at, engine::Vector2 sizeDelta) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, {0, 1}, {0, 1}, at, sizeDelta);
  auto* label = o.AddComponent<ui::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->alignment = align;
  label->SetColor(kInk);
  label->SetRaycastTarget(false);
  return *label;
}

SceneObject& Mark(SceneObject& parent, engine::Vector2 at) {
  SceneObject& mark = ui::CreateUIObject("Notification", &parent.GetTransform());
  Place(mark, {1, 1}, {0.5f, 0.5f}, at, {10, 10});
  auto* image = mark.AddComponent<ui::Image>();
  image->SetColor(kMark);
  image->SetRaycastTarget(false);
  mark.SetActive(false);
  return mark;
}

// A labelled button named `name`, with a Button.
SceneObject& NamedButton(SceneObject& parent, const char* name, const char* label, engine::Vector2 at,
                         engine::Vector2 anchor) {
  SceneObject& o = CreateLabelledButton(parent, label, at, anchor);
  o.SetName(name);
  o.AddComponent<ui::Button>();
  return o;
}

ui::Button* ButtonNamed(const std::string& name) {
  SceneObject* o = SceneObject::Find(name);
  return o ? o->GetComponent<ui::Button>() : nullptr;
}

/* TOOLBAR */

struct ToolbarEntry {
  const char* name;
  const char* label;
};

TopPanelButtonsManager& BuildToolbar(SceneObject& canvasObject) {
  // The second row, after the light settings' button that starts it.
  float left = 10;
  if (const SceneObject* light = SceneObject::Find("Освещение"))
    if (const auto* r = ui::RectTransform::Of(*light)) left = r->GetAnchoredPosition().x + r->GetSizeDelta().x + 6;
  SceneObject& row = ui::CreateUIObject("TopPanel", &canvasObject.GetTransform());
  Place(row, {0, 1}, {0, 1}, {left, -54}, {0, 36});
  auto* top = canvasObject.AddComponent<TopPanelButtonsManager>();
  top->topPanel = &row;
  static const ToolbarEntry kEntries[] = {
      {"ScreenShot", "Снимок"},          {"WireframeMode", "Каркас"},        {"PriceButton", "Стоимость"},
      {"SubstrateButton", "Фон плана"},  {"CameraButton", "Камеры"},         {"LightSettingsButton", "Свет"},
      {"CurrentProjectButton", "Проект"}, {"CurrentComplexObject", "Комплект"}, {"EnableEditWalls", "Правка стен"},
      {"SensorsButton", "Датчики"},      {"ProjectMenuButton", "Меню проекта"}, {"RulerButton", "Линейка"},
      {"CupboardButton", "Шкаф"}};
  float x = 0;
  for (const ToolbarEntry& e : kEntries) {
    SceneObject& b = NamedButton(row, e.name, e.label, {x, 0}, {0, 1});
    ui::RectTransform::Of(b)->SetPivot({0, 1});
    x += ui::RectTransform::Of(b)->GetSizeDelta().x + 6;
    top->topButtons.emplace_back(&b);
    top->mobileTopButtons.emplace_back(&b);
  }
  top->substrateButtonGO = SceneObject::Find("SubstrateButton");
  // The 3D set until the plan says otherwise.
  top->ShowTopButtons(PlanManager::TopPanelButtons3d());
  return *top;
}

/* SHOW-UP MENU */

ShowupMenuConfigItem Item(const char* id, const char* name, std::function<void()> action = {}) {
  ShowupMenuConfigItem item;
  item.id = id;
  item.name = name;
  if (action) item.clickedEvent->AddListener(std::move(action));
  return item;
}

ShowupMenuConfigItem Copy(const char* id, const char* name, const char* buttonName) {
  ShowupMenuConfigItem item = Item(id, name);
  if (ui::Button* button = ButtonNamed(buttonName)) {
    item.referenceButton = button;
    item.referenceButtonGO = &button->GetSceneObject();
  }
  return item;
}

ShowupMenuConfigItem Disabled(ShowupMenuConfigItem item) {
  item.disabled = true;
  return item;
}

void AuthorMenus(ShowupMenuConfig& config) {
  std::vector<ShowupMenuConfigGroup>& groups = config.showupMenus;
  auto group = [&groups](const char* title, const char* shortName, const char* description) -> ShowupMenuConfigGroup& {
    ShowupMenuConfigGroup g;
    g.title = title;
    g.shortName = shortName;
    g.description = description;
    groups.push_back(std::move(g));
    return groups.back();
  };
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
  grid.toggleValue = [] {
    const GridManager* g = GridManager::inst();
    return g && g->IsActive();
  };
  grid.toggleCallback = [](bool on) {
    if (GridManager* g = GridManager::inst()) g->SetActiveGridByUser(on);
  };
  settings.items.push_back(std::move(grid));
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
  tools.items.push_back(Copy("RulerItem", "Линейка", "RulerButton"));
  tools.items.push_back(Copy("WireframeItem", "Каркас", "WireframeMode"));
  tools.items.push_back(Copy("PricesItem", "Цены", "Цены"));

  ShowupMenuConfigGroup& common = group("CommonButton", "Общее", "Новости и о программе");
  common.items.push_back(Item("News", "Новости", [] {
    if (NewsManager* news = engine::World::Current().FindObjectOfType<NewsManager>(true)) news->LoadNewsFromServerWithLoader();
  }));
  common.items.push_back(Item("CollapseButton", "Свернуть"));
  common.items.push_back(Item("ExitButton", "Выход"));
}

void BuildShowupMenu(SceneObject& canvasObject, SceneObject& managers) {
  auto* config = managers.AddComponent<ShowupMenuConfig>();
  AuthorMenus(*config);

  SceneObject& panel = ui::CreateUIObject("ShowupMenu", &canvasObject.GetTransform());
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
    const engine::Handle<ShowupMenuButton> self(button);
    o.AddComponent<ui::Button>()->onClick.AddListener([self] {
      if (self.Exists()) self->ShowMenu();
    });
    buttonsManager->buttons.emplace_back(button);
  }
  panel.GetTransform().SetAsLastSibling();
}

/* QUICK BUTTONS */

std::shared_ptr<StateButtonDescription> State(const char* text, std::function<void()> action) {
  auto state = std::make_shared<StateButtonDescription>();
  state->text = text;
  if (action) state->onSelect.AddListener(std::move(action));
  return state;
}

StateButton& QuickStateButton(SceneObject& column, const char* name, float x,
                              std::vector<std::shared_ptr<StateButtonDescription>> states) {
  SceneObject& o = CreateLabelledButton(column, states.front()->text.c_str(), {x, 0}, {1, 0});
  o.SetName(name);
  Place(o, {1, 0}, {1, 0}, {x, 0}, {150, 36});
  auto* button = o.AddComponent<StateButton>();
  button->targetText = o.GetComponentInChildren<ui::Text>(true);
  button->states = std::move(states);
  button->SetVisiualState(0);
  return *button;
}

void BuildQuickButtons(SceneObject& canvasObject) {
  SceneObject& column = ui::CreateUIObject("QuickButtonsPanel", &canvasObject.GetTransform());
  // A row along the bottom edge at the right, under the camera panel.
  Place(column, {1, 0}, {1, 0}, {-10, 16}, {466, 36});
  auto* quick = column.AddComponent<QuickButtonsPanel>();
  quick->m_gridButton = &QuickStateButton(
      column, "GridButton", -316,
      {State("Сетка: видна", [] {
         if (GridManager* g = GridManager::inst()) g->SetActiveGridByUser(true);
       }),
       State("Сетка: скрыта", [] {
         if (GridManager* g = GridManager::inst()) g->SetActiveGridByUser(false);
       })});
  const engine::Handle<QuickButtonsPanel> self(quick);
  auto cull = [self](float height, bool hidden) {
    return [self, height, hidden] {
      if (PlanManager* plan = PlanManager::Inst.Get()) plan->SetCullCameraHeight(height);
      if (self.Exists()) self->OnWallsHidden(hidden);
    };
  };
  const float cut = PlanManager::Inst.Exists() ? PlanManager::Inst->cullCameraHeightHidden : 0.3f;
  quick->m_wallsButton = &QuickStateButton(column, "WallsButton", -158,
                                           {State("Стены: срез", cull(cut, false)),
                                            State("Стены: скрыты", cull(0.0f, true)),
                                            State("Стены: целиком", cull(1.0f, false))});
  quick->m_groundButton = &QuickStateButton(
      column, "GroundButton", 0,
      {State("Земля: видна", [] {
         if (PlanManager* plan = PlanManager::Inst.Get()) plan->SetActiveGround(true);
       }),
       State("Земля: скрыта", [] {
         if (PlanManager* plan = PlanManager::Inst.Get()) plan->SetActiveGround(false);
       })});
  for (StateButton* b : {quick->m_gridButton.Get(), quick->m_wallsButton.Get(), quick->m_groundButton.Get()}) {
    const engine::Handle<StateButton> button(b);
    b->GetSceneObject().AddComponent<ui::Button>()->onClick.AddListener([button] {
      if (button.Exists()) button->NextState();
    });
  }
  quick->SetMainPlanButtons();
}

/* CAMERA PANEL */

void BuildCameraPanel(SceneObject& canvasObject, SceneObject& managers, BottomPanelManager* bottom) {
  // At the bottom right corner, clear of the bottom slot's panels and of the messages above it.
  (void)bottom;
  SceneObject& panel = ui::CreateUIObject("CameraBottomPanel", &canvasObject.GetTransform());
  Place(panel, {1, 0}, {1, 0}, {-10, 60}, {400, 70});
  panel.AddComponent<ui::Image>()->SetColor(kPanel);
  auto* camera = panel.AddComponent<CameraBottomPanel>();
  Label(panel, "Caption", "Шаг перемещения", 14, ui::TextAnchor::MiddleLeft, {12, -6}, {170, 26});
  SceneObject& sliderObject = ui::CreateUIObject("MoveStepSlider", &panel.GetTransform());
  Place(sliderObject, {0, 1}, {0, 1}, {190, -10}, {196, 18});
  sliderObject.AddComponent<ui::Image>()->SetColor(engine::Color(0.82f, 0.84f, 0.88f, 1));
  auto* slider = sliderObject.AddComponent<ui::Slider>();
  SceneObject& reset = NamedButton(panel, "ResetCameraSettings", "Сбросить", {12, 4}, {0, 0});
  ui::RectTransform::Of(reset)->SetSizeDelta({110, 28});

  auto* view = panel.AddComponent<CameraSettingsView>();
  view->moveStepSlider = slider;
  view->resetButton = reset.GetComponent<ui::Button>();
  auto* controller = managers.AddComponent<CameraSettingsController>();
  controller->cameraSettingsView = view;
  camera->_buttons.emplace_back(&reset);
  panel.SetActive(false);
}

/* NEWS */

NewsViewItem* MakeNewsItem(engine::Transform& container) {
  SceneObject& o = ui::CreateUIObject("NewsItem", &container);
  ui::RectTransform::Of(o)->SetSizeDelta({620, 120});
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.96f, 0.97f, 0.99f, 1));
  auto* element = o.AddComponent<ui::LayoutElement>();
  element->preferredHeight = 120;
  element->minHeight = 120;
  auto* item = o.AddComponent<NewsViewItem>();
  item->titleText = &Label(o, "Title", "", 18, ui::TextAnchor::MiddleLeft, {12, -6}, {470, 26});
  item->dateText = &Label(o, "Date", "", 12, ui::TextAnchor::MiddleRight, {480, -6}, {128, 26});
  item->subTitleText = &Label(o, "Subtitle", "", 14, ui::TextAnchor::MiddleLeft, {12, -32}, {596, 22});
  item->newsBodyText = &Label(o, "Body", "", 13, ui::TextAnchor::UpperLeft, {12, -56}, {596, 58});
  item->actualNewsPointer = &Mark(o, {-8, -8});
  SceneObject& link = NamedButton(o, "LinkButton", "Подробнее", {-10, 8}, {1, 0});
  ui::RectTransform::Of(link)->SetPivot({1, 0});
  item->linkButton = link.GetComponent<ui::Button>();
  return item;
}

void BuildNews(SceneObject& managers) {
  SceneObject& canvasObject = ui::CreateUIObject("NewsCanvas", nullptr);
  canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(85);
  auto* canvasRect = ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  SceneObject& window = ui::CreateUIObject("NewsWindow", &canvasObject.GetTransform());
  Place(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {660, 540});
  window.AddComponent<ui::Image>()->SetColor(kPanel);
  Label(window, "Title", "Новости", 24, ui::TextAnchor::MiddleLeft, {20, -12}, {300, 36});
  SceneObject& close = NamedButton(window, "CloseNewsButton", "Закрыть", {-16, -12}, {1, 1});
  ui::RectTransform::Of(close)->SetPivot({1, 1});

  SceneObject& tabs = ui::CreateUIObject("TabsPanel", &window.GetTransform());
  Place(tabs, {0, 1}, {0, 1}, {20, -56}, {620, 36});
  SceneObject& factoryTab = NamedButton(tabs, "FactoryTab", "Новости фабрики", {0, 0}, {0, 0});
  SceneObject& commonTab = NamedButton(tabs, "CommonTab", "Общие новости", {220, 0}, {0, 0});

  SceneObject& viewport = ui::CreateUIObject("Viewport", &window.GetTransform());
  Place(viewport, {0, 1}, {0, 1}, {20, -100}, {620, 420});
  viewport.AddComponent<ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  viewport.AddComponent<ui::Mask>();
  SceneObject& content = ui::CreateUIObject("Content", &viewport.GetTransform());
  auto& contentRect = Place(content, {0, 1}, {0, 1}, {0, 0}, {620, 0});
  auto* layout = content.AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 8;
  layout->childForceExpandHeight = false;
  content.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = viewport.AddComponent<ui::ScrollRect>();
  scroll->content = &contentRect;
  scroll->horizontal = false;

  auto* view = window.AddComponent<NewsView>();
  view->window = &window;
  view->container = &content.GetTransform();
  view->rootRect = ui::RectTransform::Of(viewport);
  view->tabsPanel = &tabs;
  view->factoryTab = factoryTab.GetComponent<ui::Button>();
  view->commonTab = commonTab.GetComponent<ui::Button>();
  view->factoryNewsUpdatePointer = &Mark(factoryTab, {-4, -4});
  view->commonNewsUpdatePointer = &Mark(commonTab, {-4, -4});
  view->itemFactory = &MakeNewsItem;
  const engine::Handle<NewsView> viewHandle(view);
  close.GetComponent<ui::Button>()->onClick.AddListener([viewHandle] {
    if (viewHandle.Exists()) viewHandle->Hide();
  });

  auto* controller = managers.AddComponent<NewsController>();
  controller->newsView = view;
  controller->onHaveActualNews.Add([](bool has) {
    if (ShowupMenuManager* menu = ShowupMenuManager::Instance()) menu->ShowNewsNotification(has);
  });
  auto* news = managers.AddComponent<NewsManager>();
  news->newsController = controller;
  window.SetActive(false);
}

/* JOYSTICK */

void BuildJoystick(SceneObject& canvasObject) {
  SceneObject& pad = ui::CreateUIObject("JoystickMoveController", &canvasObject.GetTransform());
  Place(pad, {0, 0}, {0.5f, 0.5f}, {440, 130}, {150, 150});
  pad.AddComponent<ui::Image>()->SetColor(engine::Color(0.2f, 0.22f, 0.26f, 0.35f));
  SceneObject& knob = ui::CreateUIObject("Handle", &pad.GetTransform());
  Place(knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56});
  auto* knobImage = knob.AddComponent<ui::Image>();
  knobImage->SetColor(engine::Color(1, 1, 1, 0.85f));
  knobImage->SetRaycastTarget(false);
  auto* joystick = pad.AddComponent<JoystickMoveController>();
  joystick->handleImage = ui::RectTransform::Of(knob);
  joystick->imageExtens = 60;
  // The pad stands on the screen while the user walks in the first-person view.
  if (FPSModeSwitcher* fps = FPSModeSwitcher::inst()) {
    const engine::Handle<SceneObject> padHandle(&pad);
    fps->onFPSMode.Add([padHandle](bool on) {
      if (padHandle.Exists()) padHandle->SetActive(on);
    });
  }
  pad.SetActive(false);
}

}  // namespace

void BuildScreenFrame(SceneObject& managers, BottomPanelManager* bottom) {
  // Over the scene and the catalog column, under every panel and window.
  SceneObject& canvasObject = ui::CreateUIObject("ScreenFrameCanvas", nullptr);
  canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(1);
  auto* canvasRect = ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  BuildToolbar(canvasObject);
  BuildShowupMenu(canvasObject, managers);
  BuildQuickButtons(canvasObject);
  BuildCameraPanel(canvasObject, managers, bottom);
  BuildJoystick(canvasObject);
  BuildNews(managers);
}

}  // namespace DuduverudIzeriv
