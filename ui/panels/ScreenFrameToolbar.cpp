// The main screen frame's top toolbar: its buttons in the second row, their actions, the collapse
// panel of the buttons that do not fit.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/plan/ModesButtons.h"
#include "editor/tools/Ruler.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/MaterialsManager.h"
#include "plan/PlanManager.h"
#include "scene/room/ComplexObject.h"
#include "ui/panels/ComplexObjectMenu.h"
#include "ui/panels/MetricsControlPanel.h"
#include "ui/panels/OptionPanels.h"
#include "ui/panels/ScreenFrameKit.h"
#include "ui/panels/ScreenLayout.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/toolkit/ToggleButton.h"
#include "views/GridManager.h"
#include "views/Screenshot.h"
#include "views/ScreenshotController.h"

namespace DuduverudIzeriv::screen_frame {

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
  // The sizes' panel's toggle follows the grid's (in none of the sets either).
  BuildMetricsControlPanel(row, {x + ui::RectTransform::Of(grid)->GetSizeDelta().x + 6, 0});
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
  // The plan settings' toggle: lit while the project's menu drops under it (the toolbar's manager
  // puts it off once the menu closed another way).
  if (SceneObject* projectMenu = SceneObject::Find("ProjectMenuButton")) {
    auto* toggle = projectMenu->AddComponent<ToggleButton>();
    toggle->target = projectMenu->GetComponent<ui::Image>();
    toggle->enabledColor = engine::Color(0.55f, 0.75f, 1.0f, 1);
    toggle->disabledColor = engine::Color(1, 1, 1, 1);
    toggle->sendEventAtStart = false;
    toggle->ignoreGroup = true;
    toggle->toggleEvent.AddListener([](bool on) {
      ShowupMenu* menu = ShowupMenu::Instance();
      const bool projectMenuShown = menu && menu->IsShowen() && menu->CurrentMenuGroupTitle() == "FileButton";
      if (on != projectMenuShown) OpenMenuUnder("FileButton", "ProjectMenuButton");
    });
    top.planSettings = toggle;
  }
  top.priceButton = SceneObject::Find("PriceButton");
  top.complexObjectButton = SceneObject::Find("CurrentComplexObject");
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
  if (SceneObject* metrics = SceneObject::Find("MetricsButton")) rowButtons.emplace_back(metrics);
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


}  // namespace DuduverudIzeriv::screen_frame
