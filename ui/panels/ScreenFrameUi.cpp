#include "ui/panels/ScreenFrameUi.h"

#include <memory>
#include <optional>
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
#include "editor/RoomTestGUI.h"
#include "editor/plan/ModesButtons.h"
#include "editor/tools/HotKeysManager.h"
#include "editor/tools/Ruler.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/MaterialsManager.h"
#include "plan/PlanManager.h"
#include "prices/OrderPanel.h"
#include "prices/orders/OrderForm.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/CompositionLoader.h"
#include "ui/panels/ComplexObjectMenu.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/OptionPanels.h"
#include "ui/panels/QuickStatesList.h"
#include "ui/panels/ScreenLayout.h"
#include "ui/panels/SmallViews.h"
#include "ui/panels/UIConfiguration.h"
#include "views/metrics/MeasuringUi.h"
#include "views/RoomCamera.h"
#include "views/Screenshot.h"
#include "views/ScreenshotController.h"
#include "ui/catalog/CatalogMenu.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/CameraPanelUi.h"
#include "ui/panels/CameraSettings.h"
#include "ui/panels/JoystickMoveController.h"
#include "ui/panels/NavDrawerPanel.h"
#include "ui/panels/News.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/LabelledSlider.h"
#include "ui/toolkit/StateButton.h"
#include "ui/toolkit/ToggleButton.h"
#include "views/FPSModeSwitcher.h"
#include "views/GridManager.h"
#include "views/CharacterKeyboardInput.h"
#include "views/xr/VrViewerModeController.h"
#include "engine/render/Camera.h"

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

void BindToolbarActions(TopPanelButtonsManager& top, SceneObject& canvasObject);
void BuildCollapsePanel(TopPanelButtonsManager& top, SceneObject& row, SceneObject& canvasObject);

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
  // The strip the two rows take across the screen's top, down to the second row's foot: what
  // follows a piece in the room keeps out of it. Nothing is drawn of it.
  SceneObject& band = ui::CreateUIObject("ToolbarRows", &canvasObject.GetTransform());
  auto* bandRect = ui::RectTransform::Of(band);
  bandRect->SetAnchorMin({0, 1});
  bandRect->SetAnchorMax({1, 1});
  bandRect->SetPivot({0.5f, 1});
  bandRect->SetAnchoredPosition({0, 0});
  bandRect->SetSizeDelta({0, 54 + 36});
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
  // Lit once the plan has a background picture (the plan manager says so at each mode switch).
  if (SceneObject* substrate = top->substrateButtonGO.Get()) top->substrateImage = &AddLitFace(*substrate, false, "Picture");
  top->kitchenText = "Кухня";
  // The grid toggle ends the row; it is in none of the sets, the grid manager keeps its state.
  SceneObject& grid = NamedButton(row, "GridToggleButton", "Сетка", {x, 0}, {0, 1});
  ui::RectTransform::Of(grid)->SetPivot({0, 1});
  auto* gridToggle = grid.AddComponent<ToggleButton>();
  gridToggle->target = grid.GetComponent<ui::Image>();
  gridToggle->enabledColor = engine::Color(0.55f, 0.75f, 1.0f, 1);
  gridToggle->disabledColor = engine::Color(1, 1, 1, 1);
  gridToggle->sendEventAtStart = false;
  gridToggle->ignoreGroup = true;
  if (const GridManager* g = GridManager::inst()) gridToggle->isOn = g->IsActive();
  gridToggle->toggleEvent.AddListener([](bool on) {
    if (GridManager* g = GridManager::inst()) g->SetActiveGridByUser(on);
  });
  top->gridButton = gridToggle;
  // It shows the grid's state whoever switched it.
  if (GridManager* g = GridManager::inst()) {
    const engine::Handle<TopPanelButtonsManager> self(top);
    g->onGridActive.Add([self](bool on) {
      if (self.Exists()) self->SetActiveGridButton(on);
    });
  }
  // The baked plan's button at the top centre under the row, shown while a baked plan is on
  // screen; the baked plan gives it its action.
  SceneObject& baked = ui::CreateUIObject("BakedPlanPanel", &canvasObject.GetTransform());
  Place(baked, {0.5f, 1}, {0.5f, 1}, {0, -96}, {280, 36});
  SceneObject& bakedButton = NamedButton(baked, "BakedPlanButton", "Выйти из статичной сцены", {0, 0}, {0.5f, 1});
  ui::RectTransform::Of(bakedButton)->SetPivot({0.5f, 1});
  top->bakedPlanButton = bakedButton.GetComponent<ui::Button>();
  top->bakedPlanPanel = &baked;
  bakedButton.SetActive(false);
  baked.SetActive(false);
  // A constructor opened over the plan (a wardrobe put into a room) ends with these: its changes
  // kept or dropped; the constructor binds them when it opens.
  SceneObject& saves = ui::CreateUIObject("SaveButtons", &canvasObject.GetTransform());
  Place(saves, {0.5f, 1}, {0.5f, 1}, {0, -54}, {300, 36});
  SceneObject& save = NamedButton(saves, "SaveFurnitureButton", "Сохранить", {-4, 0}, {0.5f, 1});
  ui::RectTransform::Of(save)->SetPivot({1, 1});
  SceneObject& dontSave = NamedButton(saves, "DontSaveFurnitureButton", "Не сохранять", {4, 0}, {0.5f, 1});
  ui::RectTransform::Of(dontSave)->SetPivot({0, 1});
  top->saveButtons = &saves;
  top->saveButton = save.GetComponent<ui::Button>();
  top->dontSaveButton = dontSave.GetComponent<ui::Button>();
  saves.SetActive(false);
  BindToolbarActions(*top, canvasObject);
  BuildCollapsePanel(*top, row, canvasObject);
  // The 3D set until the plan says otherwise.
  top->ShowTopButtons(PlanManager::TopPanelButtons3d());
  return *top;
}


/* SMALL WIDGETS */

ui::InputField& Input(SceneObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size,
                      engine::Vector2 anchor = {0, 1}) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, anchor, anchor, at, size);
  // A white field in a grey frame, so that it reads as a place to type on any panel.
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.62f, 0.64f, 0.68f, 1));
  SceneObject& field = ui::CreateUIObject("Field", &o.GetTransform());
  auto* fieldRect = ui::RectTransform::Of(field);
  fieldRect->SetAnchorMin({0, 0});
  fieldRect->SetAnchorMax({1, 1});
  fieldRect->SetSizeDelta({-2, -2});
  auto* fieldImage = field.AddComponent<ui::Image>();
  fieldImage->SetColor(engine::Color(1, 1, 1, 1));
  fieldImage->SetRaycastTarget(false);
  SceneObject& textObject = ui::CreateUIObject("Text", &o.GetTransform());
  auto* textRect = ui::RectTransform::Of(textObject);
  textRect->SetAnchorMin({0, 0});
  textRect->SetAnchorMax({1, 1});
  textRect->SetSizeDelta({-12, 0});
  auto* text = textObject.AddComponent<ui::Text>();
  text->fontSize = 14;
  text->alignment = ui::TextAnchor::MiddleLeft;
  text->SetColor(kInk);
  text->SetRaycastTarget(false);
  auto* input = o.AddComponent<ui::InputField>();
  input->textComponent = text;
  return *input;
}

// A window with a title and a close button, hidden, on `canvasObject`.
SceneObject& Window(SceneObject& canvasObject, const char* name, const char* title, engine::Vector2 size) {
  SceneObject& window = ui::CreateUIObject(name, &canvasObject.GetTransform());
  Place(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  window.AddComponent<ui::Image>()->SetColor(kPanel);
  Label(window, "Title", title, 20, ui::TextAnchor::MiddleLeft, {16, -10}, {size.x - 140, 32});
  SceneObject& close = NamedButton(window, "CloseButton", "Закрыть", {-12, -10}, {1, 1});
  ui::RectTransform::Of(close)->SetPivot({1, 1});
  const engine::Handle<SceneObject> handle(&window);
  close.GetComponent<ui::Button>()->onClick.AddListener([handle] {
    if (handle.Exists()) handle->SetActive(false);
  });
  window.SetActive(false);
  return window;
}

void OnClick(const char* name, std::function<void()> action) {
  if (ui::Button* button = ButtonNamed(name)) button->onClick.AddListener(std::move(action));
}

void ClickButton(const char* name) {
  if (ui::Button* button = ButtonNamed(name)) button->onClick.Invoke();
}

void ToggleObject(const char* name) {
  if (SceneObject* o = SceneObject::Find(name)) o->SetActive(!o->ActiveSelf());
}

void OpenMenuUnder(const char* title, const char* buttonName) {
  ShowupMenuManager* menu = ShowupMenuManager::Instance();
  SceneObject* button = SceneObject::Find(buttonName);
  if (!menu || !button) return;
  engine::Vector3 corners[4];
  ui::RectTransform::Of(*button)->GetWorldCorners(corners);
  menu->ShowMenu(title, corners[0], false);
}

/* TOOLBAR ACTIONS */

// The toolbar's buttons run the managers' switches (the project menu's one is bound by the modes).
void BindToolbarActions(TopPanelButtonsManager& top, SceneObject& canvasObject) {
  if (SceneObject* shot = SceneObject::Find("ScreenShot")) {
    auto* controller = shot->AddComponent<ScreenshotController>();
    controller->alwaysShowPanel = false;
    controller->screenshotMaker = Screenshot::inst();
    const engine::Handle<ScreenshotController> handle(controller);
    shot->GetComponent<ui::Button>()->onClick.AddListener([handle] {
      if (handle.Exists()) handle->OnClickScreenshotButton();
    });
  }
  OnClick("WireframeMode", [] {
    MaterialsManager* materials = MaterialsManager::inst();
    if (!materials) return;
    if (materials->IsWireframeModelActive())
      materials->HideWireframeMode();
    else
      materials->ShowWireframeMode(true, true);
  });
  OnClick("PriceButton", [] { ClickButton("Смета"); });
  OnClick("SubstrateButton", [] {
    if (PlanManager* plan = PlanManager::Inst.Get()) plan->ShowHideSubstrate();
  });
  OnClick("CameraButton", [] { ToggleObject("CameraPositionView"); });
  OnClick("LightSettingsButton", [] { ClickButton("Освещение"); });
  OnClick("CurrentComplexObject", [] {
    if (ComplexObjectMenu* menu = ComplexObjectMenu::inst()) menu->ShowComplexObject();
  });
  OnClick("EnableEditWalls", [] {
    if (ModesButtons* modes = engine::World::Current().FindObjectOfType<ModesButtons>(true))
      modes->GetSceneObject().SetActive(!modes->GetSceneObject().ActiveSelf());
  });
  OnClick("ProjectMenuButton", [] { OpenMenuUnder("FileButton", "ProjectMenuButton"); });
  // The smart-home planner binds its button to the sensors panel; the company's flag offers it.
  top.smartHomeButton = SceneObject::Find("SensorsButton");

  // The ruler: a press on a surface and a drag measure; the button switches it on and off.
  SceneObject& host = ui::CreateUIObject("Ruler", &canvasObject.GetTransform());
  auto* hostRect = ui::RectTransform::Of(host);
  hostRect->SetAnchorMin({0, 0});
  hostRect->SetAnchorMax({1, 1});
  hostRect->SetSizeDelta({0, 0});
  SceneObject& group = ui::CreateUIObject("RulerGO", &host.GetTransform());
  auto marker = [&group](const char* name, engine::Vector2 size) {
    SceneObject& o = ui::CreateUIObject(name, &group.GetTransform());
    Place(o, {0, 0}, {0.5f, 0.5f}, {0, 0}, size);
    auto* image = o.AddComponent<ui::Image>();
    image->SetColor(engine::Color(0.95f, 0.35f, 0.1f, 1));
    image->SetRaycastTarget(false);
    return ui::RectTransform::Of(o);
  };
  auto* ruler = host.AddComponent<Ruler>();
  ruler->rulerGO = &group;
  ruler->point1 = marker("Point1", {12, 12});
  ruler->point2 = marker("Point2", {12, 12});
  ruler->line = marker("Line", {3, 10});
  ruler->text = &Label(group, "Distance", "", 16, ui::TextAnchor::MiddleCenter, {0, 0}, {120, 24});
  group.SetActive(false);
  ruler->SetEnabled(false);
  const engine::Handle<Ruler> rulerHandle(ruler);
  OnClick("RulerButton", [rulerHandle] {
    if (!rulerHandle.Exists()) return;
    if (rulerHandle->IsEnabled())
      rulerHandle->Hide();
    else
      rulerHandle->Show();
  });
}

/* COLLAPSE PANEL */

SceneObject& ItemButtonTemplate(SceneObject& parent) {
  SceneObject& o = NamedButton(parent, "ItemButton", "", {0, 0}, {0, 1});
  Place(o, {0, 1}, {0, 1}, {0, 0}, {220, 34});
  auto* item = o.AddComponent<InnerPanelItemButton>();
  item->button = o.GetComponent<ui::Button>();
  item->text = o.GetComponentInChildren<ui::Text>(true);
  o.AddComponent<ui::LayoutElement>()->preferredHeight = 34;
  o.SetActive(false);
  return o;
}

SceneObject& ItemSwitchTemplate(SceneObject& parent) {
  SceneObject& o = ui::CreateUIObject("ItemSwitch", &parent.GetTransform());
  Place(o, {0, 1}, {0, 1}, {0, 0}, {220, 34});
  o.AddComponent<ui::Image>()->SetColor(engine::Color(0.95f, 0.96f, 0.98f, 1));
  auto* toggle = o.AddComponent<ui::Toggle>();
  SceneObject& check = ui::CreateUIObject("Check", &o.GetTransform());
  Place(check, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {16, 16});
  auto* checkImage = check.AddComponent<ui::Image>();
  checkImage->SetColor(engine::Color(0.25f, 0.55f, 1, 1));
  checkImage->SetRaycastTarget(false);
  toggle->graphic = checkImage;
  auto* item = o.AddComponent<InnerPanelItemSwitch>();
  item->toggle = toggle;
  item->text = &Label(o, "Text", "", 14, ui::TextAnchor::MiddleLeft, {10, -4}, {170, 26});
  o.AddComponent<ui::LayoutElement>()->preferredHeight = 34;
  o.SetActive(false);
  return o;
}

void BuildCollapsePanel(TopPanelButtonsManager& top, SceneObject& row, SceneObject& canvasObject) {
  float x = 0;
  std::vector<engine::Handle<SceneObject>> rowButtons = top.topButtons;
  if (top.gridButton.Exists()) rowButtons.emplace_back(&top.gridButton->GetSceneObject());
  for (const auto& b : rowButtons)
    if (b.Exists()) {
      const auto* r = ui::RectTransform::Of(*b);
      x = std::max(x, r->GetAnchoredPosition().x + r->GetSizeDelta().x + 6);
    }
  SceneObject& collapse = NamedButton(row, "CollapseButton", "Ещё", {x, 0}, {0, 1});
  ui::RectTransform::Of(collapse)->SetPivot({0, 1});
  collapse.SetActive(false);
  top.collapseButton = &collapse;

  SceneObject& host = ui::CreateUIObject("CollapsPanel", &canvasObject.GetTransform());
  Place(host, {0, 1}, {0, 1}, {0, 0}, {0, 0});
  SceneObject& panelObject = ui::CreateUIObject("InnerPanel", &host.GetTransform());
  auto& panelRect = Place(panelObject, {0, 1}, {0, 1}, {0, 0}, {240, 0});
  panelObject.AddComponent<ui::Image>()->SetColor(kPanel);
  auto* layout = panelObject.AddComponent<ui::VerticalLayoutGroup>();
  layout->padding = {10, 10, 8, 8};
  layout->spacing = 2;
  layout->childForceExpandHeight = false;
  layout->childControlHeight = false;
  auto* inner = host.AddComponent<InnerPanel>();
  inner->panel = &panelRect;
  inner->contentPanel = &panelObject;
  inner->verticalLayout = layout;
  inner->canvasGroup = panelObject.AddComponent<ui::CanvasGroup>();
  inner->canvasGroup->alpha = 0;
  inner->itemButton = &ItemButtonTemplate(host);
  inner->itemSwitch = &ItemSwitchTemplate(host);
  inner->openedSize = {240, 0};
  inner->closedSize = {240, 0};
  // It opens under the collapse button.
  const auto* rowRect = ui::RectTransform::Of(row);
  inner->anchoredPosition = {rowRect->GetAnchoredPosition().x + x, rowRect->GetAnchoredPosition().y - 40};
  panelObject.SetActive(false);

  auto* collaps = host.AddComponent<CollapsPanel>();
  collaps->innerPanel = inner;
  collaps->takeScreenshot = [] {
    if (Screenshot* shot = Screenshot::inst()) shot->SaveScreen();
  };
  // The toolbar's own actions, gathered under the one button on a phone.
  struct Entry {
    const char* name;
    const char* text;
    const char* button;
  };
  static const Entry kEntries[] = {{"ScreenShotOption", "Снимок экрана", "ScreenShot"},
                                   {"LightOption", "Освещение", "LightSettingsButton"},
                                   {"CamerasOption", "Камеры", "CameraButton"},
                                   {"RulerOption", "Линейка", "RulerButton"}};
  for (const Entry& e : kEntries) {
    InnerPanelOption option;
    option.name = e.name;
    option.text = e.text;
    const std::string button = e.button;
    option.action = [button] { ClickButton(button.c_str()); };
    collaps->innerPanelOptions.push_back(std::move(option));
  }
  top.collapsPanel = collaps;
  const engine::Handle<CollapsPanel> handle(collaps);
  // The legacy switches take the grid's state when the panel is first opened.
  auto legacy = std::make_shared<bool>(false);
  collapse.GetComponent<ui::Button>()->onClick.AddListener([handle, legacy] {
    if (!handle.Exists()) return;
    if (!*legacy) handle->InitPanelButtonsLegacy();
    *legacy = true;
    handle->ShowPanel();
  });
}

/* LAYOUTS */

void BuildLayouts(SceneObject& canvasObject, SceneObject& managers, TopPanelButtonsManager& top) {
  // The old layout's order number stands in the order panel, on a row of its own above its
  // "Закрыть", which moves one row down (the panel's total is the old layout's price); the new
  // layout's pair stands in its profile panel, under the company's logo.
  OrderPanel* orderPanel = engine::World::Current().FindObjectOfType<OrderPanel>(true);
  ui::InputField* oldNumber = nullptr;
  if (orderPanel) {
    SceneObject& panel = orderPanel->GetSceneObject();
    constexpr float kRowStep = 40;
    float y = -10;
    ui::RectTransform* close = nullptr;
    for (std::size_t i = 0; i < panel.GetTransform().GetChildCount(); ++i) {
      SceneObject& child = panel.GetTransform().GetChild(i)->GetSceneObject();
      const ui::Text* caption = child.GetComponentInChildren<ui::Text>(true);
      if (child.GetComponent<ui::Button>() && caption && caption->GetText() == "Закрыть") {
        close = ui::RectTransform::Of(child);
        y = close->GetAnchoredPosition().y;
      }
    }
    const float width = ui::RectTransform::Of(panel)->GetSizeDelta().x;
    Label(panel, "OrderNumberCaption", "Заказ №", 14, ui::TextAnchor::MiddleLeft, {10, y - 4}, {70, 28});
    oldNumber = &Input(panel, "OrderNumberInput", {84, y - 2}, {width - 94, 32});
    if (close) {
      close->SetAnchoredPosition(close->GetAnchoredPosition() + engine::Vector2(0, -kRowStep));
      ui::RectTransform* panelRect = ui::RectTransform::Of(panel);
      panelRect->SetSizeDelta(panelRect->GetSizeDelta() + engine::Vector2(0, kRowStep));
    }
  }

  SceneObject& profile = ui::CreateUIObject("NewUserProfilePanel", &canvasObject.GetTransform());
  Place(profile, {1, 1}, {1, 1}, {-10, -182}, {330, 36});
  profile.AddComponent<ui::Image>()->SetColor(kPanel);
  Label(profile, "Caption", "Заказ №", 14, ui::TextAnchor::MiddleLeft, {8, -5}, {70, 26});
  ui::InputField& newNumber = Input(profile, "NewOrderNumberInput", {78, -4}, {110, 28});
  ui::Text& newPrice = Label(profile, "NewPriceText", "", 14, ui::TextAnchor::MiddleRight, {194, -5}, {128, 26});
  profile.SetActive(false);

  auto* sizes = top.GetSceneObject().AddComponent<TopPanelChangerSize>();
  // The sizes of a phone; a larger screen keeps the frame as built (no "mobile" entry).
  if (RightPanelScale::IsPhoneScreen(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi()) &&
      engine::Screen::Dpi() > 0) {
    UISizeConfiguration config;
    UISizeConfigEntity mobile;
    mobile.name = "mobile";
    config.uiSizeConfigEntities.push_back(mobile);
    sizes->uISizeConfiguration = config;
  } else {
    sizes->uISizeConfiguration = UISizeConfiguration{};
  }
  if (top.topPanel.Exists()) sizes->topPanel = ui::RectTransform::Of(*top.topPanel);
  if (top.cameraPanelItems.Exists()) sizes->cameraPanel = ui::RectTransform::Of(*top.cameraPanelItems);
  if (DescriptionMenu* side = engine::World::Current().FindObjectOfType<DescriptionMenu>(true)) {
    auto* scale = side->GetSceneObject().AddComponent<RightPanelScale>();
    scale->canvasRectTransform = ui::RectTransform::Of(canvasObject);
  }

  auto* config = managers.AddComponent<UIConfiguration>();
  config->topPanelButtonsManager = &top;
  config->quickButtonsPanel = QuickButtonsPanel::Instance();
  config->showupMenu = ShowupMenu::Instance();
  config->topPanelChangerSize = sizes;
  config->oldOrderNumber = oldNumber;
  if (orderPanel) config->oldPriceText = orderPanel->priceText;
  config->orderNumber = &newNumber;
  config->priceText = &newPrice;
  config->newUSerProfilePanel = &profile;
  if (orderPanel) config->oldPricePanel = &orderPanel->GetSceneObject();
  config->orderForm = engine::World::Current().FindObjectOfType<OrderForm>(true);
  config->orderPanel = orderPanel;
  config->modesButtons = engine::World::Current().FindObjectOfType<ModesButtons>(true);
  // The old layout until the company's configuration says otherwise.
  config->SetOldUIActive();
}

/* THE CATALOG COLUMN */

// The column's two presets: with the category strip the browser stands beside it (as built);
// without, the browser and its cards take the strip's width.
void BuildLeftPanelPresets(SceneObject& managers) {
  SceneObject* column = SceneObject::Find("CatalogPanel");
  engine::Transform* browser = column ? column->GetTransform().Find("Browser") : nullptr;
  engine::Transform* strip = column ? column->GetTransform().Find("CatalogCategoryPanel") : nullptr;
  CatalogMenuManager* catalogs = engine::World::Current().FindObjectOfType<CatalogMenuManager>(true);
  if (!browser || !strip || !catalogs) return;
  auto* sizes = managers.AddComponent<UILeftPanelSizeManager>();
  sizes->leftPanel = ui::RectTransform::Of(browser->GetSceneObject());
  if (SubcatalogItemsPanel* cards = engine::World::Current().FindObjectOfType<SubcatalogItemsPanel>(true))
    if (cards->furnitureContentPanel.Exists())
      sizes->furnitureElementsGroup = cards->furnitureContentPanel->GetSceneObject().GetComponent<ui::GridLayoutGroup>();
  UILeftPanelSizeConfigEntity with;
  with.name = "WithCategories";
  with.leftPanelSizeType = LeftPanelSizeType::WithCategories;
  sizes->uiLeftPanelSizeConfig.uILeftPanelSizeConfigEntity.push_back(with);
  sizes->typeToSave = LeftPanelSizeType::WithCategories;
  sizes->SaveCurrentSizeSettings();
  UILeftPanelSizeConfigEntity without = sizes->uiLeftPanelSizeConfig.uILeftPanelSizeConfigEntity.front();
  without.name = "WhithoutCategories";
  without.leftPanelSizeType = LeftPanelSizeType::WhithoutCategories;
  const float stripWidth = ui::RectTransform::Of(strip->GetSceneObject())->GetSizeDelta().x;
  without.leftPanelOffsetPosition -= stripWidth / 2;
  without.leftPanelWidth += stripWidth;
  without.furnitureItemWidth += stripWidth / 2;
  sizes->uiLeftPanelSizeConfig.uILeftPanelSizeConfigEntity.push_back(without);
  // Beside the strip the list is narrower and its names take two lines: its catalog rows are
  // taller while the strip is on (rows made from then on; a shown list is rebuilt on each visit).
  if (CatalogMenu* list = engine::World::Current().FindObjectOfType<CatalogMenu>(true))
    if (list->catalogItem.Exists())
      if (auto* row = list->catalogItem->GetComponent<ui::LayoutElement>()) {
        SceneObject& host = ui::CreateUIObject("CatalogRowsHeight", &strip->GetTransform());
        host.SetActive(false);
        auto* taller = host.AddComponent<IncrementCatalogElements>();
        taller->item = row;
        taller->itemHeight = 46;
        host.SetActive(true);
      }
  const engine::Handle<UILeftPanelSizeManager> handle(sizes);
  catalogs->onCategoryPanelStatus = [handle](bool shown, bool withTitle) {
    if (!handle.Exists()) return;
    if (shown)
      handle->SetSizeWithCatalogCategoriesPanel(withTitle);
    else
      handle->SetSizeWithoutCatalogCategoriesPanel();
  };
}

/* CAMERA MENU */

void BuildCameraMenu(SceneObject& canvasObject, SceneObject& managers, TopPanelButtonsManager& top) {
  // The camera controls at the right, under the top rows: the toolbar shows them in 3D and its
  // sizer keeps them at their place relative to the screen. The menu grows down from its handle.
  SceneObject& controls = ui::CreateUIObject("CameraPanel", &canvasObject.GetTransform());
  Place(controls, {1, 1}, {1, 1}, {-10, -250}, {200, 30});
  top.cameraPanelItems = &controls;
  SceneObject& menu = ui::CreateUIObject("CameraMenu", &controls.GetTransform());
  // Enabled once its parts are set (it subscribes to its handle then).
  menu.SetActive(false);
  auto& rect = Place(menu, {1, 1}, {1, 1}, {0, 0}, {200, 30});
  menu.AddComponent<ui::Image>()->SetColor(kPanel);
  menu.AddComponent<ui::Mask>();
  SceneObject& handleObject = ui::CreateUIObject("CameraMenuHandle", &menu.GetTransform());
  Place(handleObject, {0, 1}, {0, 1}, {0, 0}, {200, 30});
  // The handle reads as a menu that opens: a button's face, its caption and a mark pointing down.
  auto* handle = handleObject.AddComponent<CameraMenuHandleImage>();
  handle->SetColor(engine::Color(0.95f, 0.95f, 0.95f, 1));
  Label(handleObject, "Caption", "Камера", 14, ui::TextAnchor::MiddleLeft, {10, -2}, {150, 26});
  Label(handleObject, "OpensMark", "▾", 14, ui::TextAnchor::MiddleRight, {160, -2}, {30, 26});
  float y = -34;
  auto row = [&](const char* name, const char* label) -> SceneObject& {
    SceneObject& b = NamedButton(menu, name, label, {10, y}, {0, 1});
    ui::RectTransform::Of(b)->SetPivot({0, 1});
    y -= 34;
    return b;
  };
  SceneObject& focus = row("FocusObjectButton", "Показать объект");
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
  fullscreen.SetActive(false);
  // The phone VR viewer: entered with a camera standing where the room camera stands, left by the
  // viewer's close button.
  auto* vr = managers.AddComponent<VrViewerModeController>();
  vr->mainCamera = engine::Camera::GetMain();
  vr->FPSModeSwitcher = FPSModeSwitcher::inst();
  vr->characterKeyboardInput = engine::World::Current().FindObjectOfType<CharacterKeyboardInput>(true);
  const engine::Handle<VrViewerModeController> vrHandle(vr);
  SceneObject& vrButton = row("VrModeButton", "Режим VR");
  vrButton.GetComponent<ui::Button>()->onClick.AddListener([vrHandle] {
    if (vrHandle.Exists() && !VrViewerModeController::IsXrDisplayOn()) vrHandle->EnableVrViewerMode();
  });
  vrButton.SetActive(false);
  auto* expand = menu.AddComponent<ExpandAnimationPanel>();
  expand->cameraMenuHandleImage = handle;
  expand->panel = &rect;
  expand->closedSize = 30;
  expand->openedSize = -y;
  expand->items.emplace_back(focus.GetComponent<ui::Button>());
  expand->vrButton = &vrButton;
  expand->fullscreenButton = &fullscreen;
  expand->SetEnabledCameraItem(false);
  expand->SetActiveFullscreenButton();
  menu.SetActive(true);
}

/* COMPOSITIONS, KITS, HOT KEYS */

void BuildCompositionPanel(SceneObject& canvasObject) {
  SceneObject& panel = ui::CreateUIObject("CompositionLoaderPanel", &canvasObject.GetTransform());
  Place(panel, {0.5f, 0}, {0.5f, 0}, {0, 200}, {520, 44});
  panel.AddComponent<ui::Image>()->SetColor(kPanel);
  auto* composition = panel.AddComponent<CompositionLoaderPanel>();
  SceneObject& dropdownObject = ui::CreateUIObject("CompositionsDropdown", &panel.GetTransform());
  Place(dropdownObject, {0, 1}, {0, 1}, {8, -6}, {180, 32});
  dropdownObject.AddComponent<ui::Image>()->SetColor(engine::Color(0.95f, 0.96f, 0.98f, 1));
  auto* dropdown = dropdownObject.AddComponent<ui::Dropdown>();
  dropdown->captionText = &Label(dropdownObject, "Caption", "", 14, ui::TextAnchor::MiddleLeft, {8, -3}, {164, 26});
  composition->compositionsDropdown = dropdown;
  const engine::Handle<CompositionLoaderPanel> handle(composition);
  auto button = [&](const char* name, const char* label, float x, void (CompositionLoaderPanel::*action)()) {
    SceneObject& b = NamedButton(panel, name, label, {x, -6}, {0, 1});
    ui::RectTransform::Of(b)->SetPivot({0, 1});
    b.GetComponent<ui::Button>()->onClick.AddListener([handle, action] {
      if (handle.Exists()) (handle.Get()->*action)();
    });
    return b.GetComponent<ui::Button>();
  };
  composition->selectComposition = button("SelectComposition", "Применить", 196, &CompositionLoaderPanel::OnSelectComposition);
  composition->saveCompositionToPlayerPrefs =
      button("SaveComposition", "Сохранить", 300, &CompositionLoaderPanel::OnSaveCompositionToPlayerPrefs);
  composition->deleteComposition = button("DeleteComposition", "Удалить", 404, &CompositionLoaderPanel::OnDeleteComposition);
  composition->saveCompositionToFile =
      button("SaveCompositionToFile", "В файл", 404, &CompositionLoaderPanel::OnSaveCompositionToFile);
  panel.SetActive(false);
  // The panel follows the selection: a kit offers its compositions.
  if (RoomTestGUI* editor = RoomTestGUI::inst())
    editor->onSelectRoomObject.Add([handle](bool) {
      if (!handle.Exists()) return;
      RoomTestGUI* e = RoomTestGUI::inst();
      RoomObject* selected = e ? e->CurrentRoomObject.Get() : nullptr;
      auto* kit = dynamic_cast<ComplexObject*>(selected);
      handle->SetCompositionLoader(kit ? kit->GetCompositionLoader() : nullptr);
    });
}

void BuildHotKeysWindow(SceneObject& canvasObject) {
  SceneObject& window = Window(canvasObject, "HotKeysWindow", "Горячие клавиши", {520, 560});
  SceneObject& list = ui::CreateUIObject("HotKeysList", &window.GetTransform());
  Place(list, {0, 1}, {0, 1}, {16, -52}, {488, 0});
  auto* layout = list.AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 2;
  layout->childForceExpandHeight = false;
  layout->childControlHeight = false;
  list.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  SceneObject& templ = ui::CreateUIObject("HotKeyItem", &window.GetTransform());
  Place(templ, {0, 1}, {0, 1}, {0, 0}, {488, 30});
  templ.AddComponent<ui::LayoutElement>()->preferredHeight = 30;
  auto* item = templ.AddComponent<HotKeyItem>();
  item->_title = &Label(templ, "Title", "", 14, ui::TextAnchor::MiddleLeft, {0, -2}, {140, 26});
  item->_description = &Label(templ, "Description", "", 14, ui::TextAnchor::MiddleLeft, {146, -2}, {340, 26});
  templ.SetActive(false);
  auto* panel = window.AddComponent<HotKeysPanel>();
  panel->_hotKeyItemPrefab = &templ;
  panel->_container = &list;
  auto* controller = window.AddComponent<HotKeysController>();
  controller->hotKeysPanel = panel;
  controller->hotKeysManager = engine::World::Current().FindObjectOfType<HotKeysManager>(true);
}

void BuildSaveObjectWindow(SceneObject& canvasObject) {
  SceneObject& window = Window(canvasObject, "SaveObjectPanel", "Сохранить как набор", {420, 150});
  Label(window, "Caption", "Название", 14, ui::TextAnchor::MiddleLeft, {16, -56}, {90, 28});
  ui::InputField& name = Input(window, "ObjectNameInput", {110, -56}, {290, 30});
  auto* save = window.AddComponent<SaveObjectPanel>();
  save->inputName = &name;
  SceneObject& button = NamedButton(window, "SaveObjectButton", "Сохранить", {-16, 14}, {1, 0});
  ui::RectTransform::Of(button)->SetPivot({1, 0});
  const engine::Handle<SaveObjectPanel> handle(save);
  button.GetComponent<ui::Button>()->onClick.AddListener([handle] {
    if (!handle.Exists()) return;
    if (!handle->OnSaveCurrentComplexObject()) {
      engine::ui::DialogManager::ShowToast("Выберите объект, чтобы сохранить его");
      return;
    }
    handle->GetSceneObject().SetActive(false);
  });
}

// Shows the (inactive) window that carries a component of type T, over the others.
template <class T>
void ShowWindow() {
  T* component = engine::World::Current().FindObjectOfType<T>(true);
  if (!component) return;
  SceneObject& window = component->GetSceneObject();
  window.SetActive(true);
  window.GetTransform().SetAsLastSibling();
  if (auto* hotKeys = window.GetComponent<HotKeysController>()) hotKeys->Fill();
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
  tools.items.push_back(Copy("RulerItem", "Линейка", "RulerButton"));
  tools.items.push_back(Item("MeasuringItem", "Размеры и заметки", [] {
    if (MeasuringToolbar* toolbar = MeasuringToolbar::Find()) toolbar->ShowHide();
  }));
  tools.items.push_back(Copy("WireframeItem", "Каркас", "WireframeMode"));
  tools.items.push_back(Copy("PricesItem", "Цены", "Цены"));
  tools.items.push_back(Item("SaveObjectItem", "Сохранить как набор", [] { ShowWindow<SaveObjectPanel>(); }));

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

  // The dropped list on a canvas of its own over the panels and windows (the estimate window, the
  // right edge's panels), which would cut it where it reaches over them; under the windows its
  // rows open.
  SceneObject& menuCanvas = ui::CreateUIObject("ShowupMenuCanvas", nullptr);
  menuCanvas.AddComponent<ui::Canvas>()->SetSortingOrder(79);
  auto* menuCanvasRect = ui::RectTransform::Of(menuCanvas);
  menuCanvasRect->SetAnchorMin({0, 0});
  menuCanvasRect->SetAnchorMax({1, 1});
  menuCanvasRect->SetSizeDelta({0, 0});
  SceneObject& panel = ui::CreateUIObject("ShowupMenu", &menuCanvas.GetTransform());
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
  AttachStatesList(*button);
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
  auto fullscreen = [](bool on) {
    return [on] { QuickButtonsPanel::SwitchFullscreen(on); };
  };
  // The first-person walk; the button follows the mode however it is entered or left.
  quick->m_cameraButton = &QuickStateButton(column, "FirstPersonButton", 0,
                                            {State("От первого лица", [] {
                                               if (FPSModeSwitcher* fps = FPSModeSwitcher::inst()) fps->DisableFPSMode();
                                             }),
                                             State("Выйти из прогулки", [] {
                                               if (FPSModeSwitcher* fps = FPSModeSwitcher::inst()) fps->EnableFPSMode();
                                             })});
  // Shown by the reduced edition's set (the camera menu offers full screen otherwise).
  quick->m_fullscreenButton = &QuickStateButton(column, "FullscreenQuickButton", -474,
                                                {State("Окно", fullscreen(false)), State("Полный экран", fullscreen(true))});
  // Each state button steps on its own click (a right click lists its states).
  quick->SetMainPlanButtons();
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
  item->subTitleText = &Label(o, "Subtitle", "", 14, ui::TextAnchor::MiddleLeft, {12, -32}, {480, 22});
  item->newsBodyText = &Label(o, "Body", "", 13, ui::TextAnchor::UpperLeft, {12, -56}, {480, 58});
  SceneObject& picture = ui::CreateUIObject("Picture", &o.GetTransform());
  Place(picture, {1, 1}, {1, 1}, {-12, -34}, {100, 46});
  picture.AddComponent<ui::RawImage>()->SetRaycastTarget(false);
  picture.SetActive(false);
  item->rawImage = &picture;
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
  TopPanelButtonsManager& top = BuildToolbar(canvasObject);
  BuildShowupMenu(canvasObject, managers);
  BuildQuickButtons(canvasObject);
  (void)bottom;
  BuildCameraPanel(canvasObject, managers);
  BuildCameraMenu(canvasObject, managers, top);
  BuildJoystick(canvasObject);
  BuildCompositionPanel(canvasObject);
  BuildLayouts(canvasObject, managers, top);
  BuildLeftPanelPresets(managers);
  BuildNews(managers);

  // The windows of the menus' items, over the panels.
  SceneObject& windows = ui::CreateUIObject("FrameWindowsCanvas", nullptr);
  windows.AddComponent<ui::Canvas>()->SetSortingOrder(80);
  auto* windowsRect = ui::RectTransform::Of(windows);
  windowsRect->SetAnchorMin({0, 0});
  windowsRect->SetAnchorMax({1, 1});
  windowsRect->SetSizeDelta({0, 0});
  BuildHotKeysWindow(windows);
  BuildSaveObjectWindow(windows);
}

}  // namespace DuduverudIzeriv
