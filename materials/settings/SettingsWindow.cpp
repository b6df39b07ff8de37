/*
 * Builds the two settings panels of the right slot in code and wires their controls. Each panel is
 * laid out from the top with a running offset `y` that starts at -kPad and decreases with each
 * row, so the order of the statements is the order on screen. The finished controls are then
 * handed to the components that work with them: GraphicMenu, CommonSettings, the cache folder view
 * and SettingsManager. Click listeners hold handles to their targets and test them, since a button
 * may be clicked after its target has gone.
 */
#include "materials/settings/SettingsWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/PanelRows.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/settings/CacheDataSettings.h"
#include "materials/settings/CommonSettings.h"
#include "materials/settings/GraphicMenu.h"
#include "materials/settings/SettingsManager.h"
#include "materials/textures/TexturesPanelController.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using namespace PanelRows;

// A row that holds its own label and control: as wide as the panel, so that they stand at the
// panel's padding like the rows placed on the panel itself.
void PlaceRow(engine::SceneObject& row, float y, float height) { Place(row, y, height, 0, kWidth); }

// Tests the state in the hierarchy, so a panel that is active itself but stands under an inactive
// parent counts as hidden and gets shown.
void ShowOrHide(engine::SceneObject& panel) {
  if (panel.ActiveInHierarchy())
    TexturesRightSlot::HidePanel(panel);
  else
    TexturesRightSlot::ShowCurrentPanel(panel);
}

// Closing goes through the slot and not through SetActive, the same way ShowOrHide hides a panel.
void AddCloseButton(engine::SceneObject& panel, float y) {
  engine::Handle<engine::SceneObject> self(&panel);
  AddButton(panel, "Закрыть", y).AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (engine::SceneObject* p = self.Get()) TexturesRightSlot::HidePanel(*p);
  });
}

// Builds a field that displays a path: a grey box carrying the InputField, with a child text as
// its content.
engine::ui::InputField& AddPathField(engine::SceneObject& parent, float y) {
  engine::SceneObject& o = engine::ui::CreateUIObject("CurrentPath", &parent.GetTransform());
  Place(o, y, 32);
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.93f, 0.93f, 0.93f, 1));
  engine::SceneObject& caption = engine::ui::CreateUIObject("Text", &o.GetTransform());
  // The anchors stretch the caption over the whole field, and the size delta makes it 12 narrower:
  // in a field 200 wide the text gets 188.
  auto* rect = engine::ui::RectTransform::Of(caption);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({-12, 0});
  auto* text = caption.AddComponent<engine::ui::Text>();
  text->fontSize = 12;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  // The caption lets pointer hits pass, so they reach the field's own box behind it.
  text->SetRaycastTarget(false);
  auto* field = o.AddComponent<engine::ui::InputField>();
  field->textComponent = text;
  // The path is shown here and not typed; changing it goes through the edit button's OnSelectPath.
  field->readOnly = true;
  return *field;
}

// Creates the controls first, then the GraphicMenu that points at them, and returns the menu with
// its panel hidden. The controls get no change handlers here, apart from the buttons.
GraphicMenu& CreateGraphicMenu(engine::SceneObject& canvas) {
  engine::SceneObject& panel = CreateRightSlotPanel(canvas, "GraphicMenuPanel", kWidth);
  // Filled before the menu exists, so that its creation sees its controls.
  float y = -kPad;
  AddLabel(panel, "Title", "Графика", y);
  y -= 30;
  AddLabel(panel, "QualityTitle", "Качество", y);
  engine::ui::Dropdown& qualities = AddDropdown(panel, "Qualities", y - 26);
  // The list stands 26 below its title, so the step is those 26 plus one ordinary row.
  y -= 26 + kRow;
  // Title and list share a parent object so that GraphicMenu::SetResolutions can hide both at
  // once. Inside it offsets start again at 0: the title at 0, the list at -26, and the height 26 +
  // 32 = 58 covers both. The rows below get fixed offsets, so a hidden row leaves its space empty.
  engine::SceneObject& resolutionLine = engine::ui::CreateUIObject("ResolutionLine", &panel.GetTransform());
  PlaceRow(resolutionLine, y, 26 + 32);
  AddLabel(resolutionLine, "ResolutionTitle", "Разрешение", 0);
  engine::ui::Dropdown& resolutionsList = AddDropdown(resolutionLine, "Resolutions", -26);
  y -= 26 + kRow;
  engine::ui::Slider& probes = AddSlider(panel, "Probes", "Отражения", y, 0, 3, true);
  y -= 28 + kRow;
  // The effects' levels and switches; their controllers and the quality settings bind them.
  engine::ui::Slider& antialiasing = AddSlider(panel, "Antialiasing", "Сглаживание", y, 0, 3, true);
  y -= 28 + kRow;
  engine::ui::Slider& occlusion = AddSlider(panel, "AmbientOcclusion", "Затенение", y, 0, 3, true);
  y -= 28 + kRow;
  engine::ui::Slider& reflections = AddSlider(panel, "ScreenSpaceReflection", "Экранные отражения", y, 0, 3, true);
  y -= 28 + kRow;
  // The rows with their own object are 30 high and follow each other at 34, which leaves 4 between
  // them.
  constexpr float kToggleRow = 34;
  engine::ui::Toggle& shadows = AddToggle(panel, "Тени", y, true, 30);
  y -= kToggleRow;
  engine::ui::Toggle& toneMapping = AddToggle(panel, "Тональная коррекция", y, false, 30);
  y -= kToggleRow;
  engine::ui::Toggle& bloom = AddToggle(panel, "Свечение", y, false, 30);
  y -= kToggleRow;
  engine::ui::Toggle& aberration = AddToggle(panel, "Хроматическая аберрация", y, false, 30);
  y -= kToggleRow;
  engine::SceneObject& fullscreenLine = engine::ui::CreateUIObject("FullscreenLine", &panel.GetTransform());
  PlaceRow(fullscreenLine, y, 30);
  engine::ui::Toggle& fullscreen = AddToggle(fullscreenLine, "Полноэкранный режим", 0, false, 30);
  y -= kToggleRow;
  // Vertical sync and resolution scaling: the graphics settings decide whether these rows show.
  engine::SceneObject& vSyncLine = engine::ui::CreateUIObject("VSyncLine", &panel.GetTransform());
  PlaceRow(vSyncLine, y, 30);
  engine::ui::Toggle& vSync = AddToggle(vSyncLine, "Вертикальная синхронизация", 0, false, 30);
  y -= kToggleRow;
  engine::SceneObject& dpiLine = engine::ui::CreateUIObject("DpiAccelerationLine", &panel.GetTransform());
  PlaceRow(dpiLine, y, 30);
  engine::ui::Toggle& dpiAcceleration = AddToggle(dpiLine, "Адаптивное разрешение", 0, false, 30);
  y -= kToggleRow;
  engine::SceneObject& materialsLine = engine::ui::CreateUIObject("MaterialsQualityLine", &panel.GetTransform());
  PlaceRow(materialsLine, y, 30);
  // The menu knows this toggle as toggleDefaultSkybox, so GraphicMenu::SetDefaultSkybox switches
  // it, while its row is the one SetActiveToggleMaterialsQuality shows or hides. The label speaks
  // of the quality of materials.
  engine::ui::Toggle& defaultSkybox = AddToggle(materialsLine, "Качественные материалы", 0, true, 30);
  y -= kToggleRow + 8;
  AddLabel(panel, "CacheTitle", "Папка данных", y);
  engine::SceneObject& cacheRow = engine::ui::CreateUIObject("CacheData", &panel.GetTransform());
  auto* cacheView = cacheRow.AddComponent<CacheDataSettingsView>();
  cacheView->currentPath = &AddPathField(panel, y - 26);
  engine::SceneObject& edit = AddButton(panel, "Изменить", y - 26 - 36);
  cacheView->folderEditButton = &edit;
  cacheView->folderContainer = &cacheRow;
  // The listener keeps a handle to the view, so a click after the view is gone does nothing.
  edit.AddComponent<engine::ui::Button>()->onClick.AddListener([view = engine::Handle<CacheDataSettingsView>(cacheView)] {
    if (view.Exists()) view->OnSelectPath();
  });
  cacheRow.AddComponent<CacheDataSettingsController>()->cacheDataSettingsView = cacheView;
  y -= 26 + kRow;
  AddCloseButton(panel, y - 6);
  // Stays empty until the menu is enabled and UpdateVersion writes the build version into it.
  engine::ui::Text& version = AddLabel(panel, "BuildVersion", "", y - 6 - 40);

  auto* menu = panel.AddComponent<GraphicMenu>();
  menu->antialisingSlider = &antialiasing;
  menu->ambientOcclusionSlider = &occlusion;
  menu->screenSpaceRefalection = &reflections;
  menu->toggleShadows = &shadows;
  menu->toneMapping = &toneMapping;
  menu->bloom = &bloom;
  menu->lensAberration = &aberration;
  menu->switchFullscreen = &fullscreen;
  menu->fullscreenLine = &fullscreenLine;
  menu->toggleVSync = &vSync;
  menu->vSyncLine = &vSyncLine;
  menu->toggleDpiAcceleration = &dpiAcceleration;
  menu->dpiAccelerationLine = &dpiLine;
  menu->toggleDefaultSkybox = &defaultSkybox;
  menu->materialsQualityLine = &materialsLine;
  menu->buildVersion = &version;
  menu->qualitiesDropdown = &qualities;
  menu->resolutionsDropdown = &resolutionsList;
  menu->resolutionLine = &resolutionLine;
  menu->probesSlider = &probes;
  // The keys must equal the engine's level names exactly, including case and spaces, because
  // GetQualityName compares whole strings: "High" is shown as "Высокое", while a level not listed
  // here appears under its own name.
  menu->rusQualityName = {{"Very Low", "Очень низкое"}, {"Low", "Низкое"},         {"Medium", "Среднее"},
                          {"High", "Высокое"},         {"Very High", "Очень высокое"}, {"Ultra", "Максимальное"}};
  // The panel starts hidden. Opening it enables the menu, whose OnEnable fills the version label;
  // buildVersion is already set by then.
  panel.SetActive(false);
  return *menu;
}

}  // namespace

// The graphics menu is built first because the SettingsManager on the common panel needs both it
// and its panel. The returned struct only points at components that live on the two panels; it
// does not own them.
SettingsWindows CreateSettingsWindows(engine::SceneObject& canvas) {
  SettingsWindows windows;
  windows.graphicMenu = &CreateGraphicMenu(canvas);
  engine::SceneObject& graphicPanel = windows.graphicMenu->GetSceneObject();

  engine::SceneObject& panel = CreateRightSlotPanel(canvas, "SettingsPanel", kWidth);
  // Made inactive first, so the settings' opening step runs with its controls in place.
  panel.SetActive(false);
  auto* settings = panel.AddComponent<CommonSettings>();
  float y = -kPad;
  AddLabel(panel, "Title", "Настройки", y);
  y -= 30;
  settings->autoSave = &AddToggle(panel, "Автосохранение", y, false);
  y -= kRow;
  settings->cullWalls = &AddToggle(panel, "Срезать стены", y, true);
  y -= kRow;
  settings->hideWalls = &AddToggle(panel, "Скрывать стены", y, false);
  y -= kRow;
  settings->showTips = &AddToggle(panel, "Подсказки", y, false);
  y -= kRow;
  settings->showSceneGizmo = &AddToggle(panel, "Оси сцены", y, false);
  y -= kRow;
  // The label means "do not select walls", so switching this on stands for the opposite of what
  // the field's name suggests.
  settings->wallsSelection = &AddToggle(panel, "Не выделять стены", y, false);
  y -= kRow;
  settings->defaultHandleGizmo = &AddToggle(panel, "Стрелки перемещения", y, true);
  y -= kRow;
  settings->alignmentPanel = &AddToggle(panel, "Выравнивание", y, true);
  y -= kRow;
  settings->objectsCollisions = &AddToggle(panel, "Столкновения объектов", y, true);
  y -= kRow;
  settings->showObjectsSizePermanent = &AddToggle(panel, "Размеры объектов", y, false);
  y -= kRow;
  settings->altRaycastToggle = &AddToggle(panel, "Анимация с Alt", y, false);
  y -= kRow;
  AddLabel(panel, "UnitsTitle", "Единицы", y);
  settings->unitsDropdown = &AddDropdown(panel, "Units", y - 26);
  y -= 26 + kRow;
  AddLabel(panel, "BoundsTitle", "Габариты", y);
  engine::ui::Dropdown& bounds = AddDropdown(panel, "BoundsMetrics", y - 26);
  // The positions match the type numbers of ICommonSettingsHost::SetBoundsMetricsType: "Все" is 0,
  // "Высота" is 3 and "Ширина и длина" is 4. Reordering the texts would break that match.
  bounds.AddOptions({"Все", "Ширина", "Длина", "Высота", "Ширина и длина"});
  settings->boundsMetricsDropdown = &bounds;
  y -= 26 + kRow;
  // The grid list is found under its row by name; "Без сетки" is added at start.
  engine::SceneObject& gridRow = engine::ui::CreateUIObject("GridType", &panel.GetTransform());
  PlaceRow(gridRow, y, 26 + 32);
  AddLabel(gridRow, "GridTitle", "Сетка", 0);
  // These three take the indices 0 to 2 of ICommonSettingsHost::SetGridQuality (lines, simple
  // texture, texture). The entry added at start then lands at 3, the hidden grid, so a further
  // option placed here would shift it.
  AddDropdown(gridRow, "GridTypes", -26).AddOptions({"Линии", "Простая", "Текстурная"});
  y -= 26 + kRow;
  // The settings' parts: these common settings and the graphics menu (no camera part here).
  auto* parts = panel.AddComponent<SettingsManager>();
  parts->menu = windows.graphicMenu;
  parts->graphic = &graphicPanel;
  parts->other = &panel;
  const engine::Handle<SettingsManager> partsHandle(parts);
  // ShowGraphicSettings deactivates this panel, the "other" part, before it opens the graphics
  // one, so the two do not stand in the slot together.
  AddButton(panel, "Графика", y).AddComponent<engine::ui::Button>()->onClick.AddListener([partsHandle] {
    if (partsHandle.Exists()) partsHandle->ShowGraphicSettings();
  });
  y -= kRow;
  AddCloseButton(panel, y);
  // The grid list opens down over the two buttons below it: drawn and hit after them.
  gridRow.GetTransform().SetAsLastSibling();
  windows.common = settings;

  // The top-panel button, beside the textures button.
  engine::SceneObject& button = CreateLabelledButton(canvas, "Настройки", {}, {0, 1});
  PlaceInTopLeftRow(button);
  engine::Handle<engine::SceneObject> self(&panel);
  // The same button opens and closes the panel. While the graphics menu is shown this panel is
  // inactive, so a click brings the common settings back.
  button.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (engine::SceneObject* p = self.Get()) ShowOrHide(*p);
  });
  return windows;
}

}  // namespace DuduverudIzeriv
