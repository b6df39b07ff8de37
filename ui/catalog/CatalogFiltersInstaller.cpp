/*
 * Builds the filtering widgets of the catalog browser: group tabs and a filter button in the tool
 * row, a filter panel over the list, a catalogs popup and a factories window.
 * InstallCatalogFilters does the assembly, while the helpers before it make the repeated pieces.
 * Widgets are created, stored in the fields of the components that use them, and their buttons
 * hooked to those components, which do the actual filtering. Check boxes and tabs are made as
 * inactive templates under one hidden object. The result reaches the rest of the browser through
 * manager.catalogGroupsFilterManager and menu.filterPanel.
 */
#include "ui/catalog/CatalogFiltersInstaller.h"

#include <memory>
#include <string>

#include "content/FilterFurniture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/catalog/CatalogGroupsFilterManager.h"
#include "ui/catalog/CatalogMenuBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/CatalogWidgets.h"
#include "ui/catalog/CatalogSelectView.h"
#include "ui/catalog/FilterCatalogsController.h"
#include "ui/catalog/FilterCatalogsView.h"
#include "ui/catalog/FilterFurnitureView.h"
#include "ui/catalog/PanelObjectsTabs.h"

namespace DuduverudIzeriv {

using engine::SceneObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

using catalog_widgets::Box;
using catalog_widgets::kInk;
using catalog_widgets::Paint;
using catalog_widgets::Row;

const engine::Color kButton(0.8f, 0.84f, 0.9f, 1);
const engine::Color kField = engine::Color::White();

// The text stretches over its whole parent (anchors 0,0 to 1,1), so a caller positions it by
// passing a box of the wanted size, or the widget itself when the text should cover it.
ui::Text* Label(SceneObject& parent, const std::string& text, int size, ui::TextAnchor anchor) {
  ui::Text* label = catalog_widgets::Label("Text", parent, size, anchor, {0, 0}, {1, 1}, 4);
  label->SetText(text);
  return label;
}

ui::Button* Button(const std::string& name, SceneObject& parent, const std::string& text) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  Paint(o, kButton);
  Label(o, text, 12, ui::TextAnchor::MiddleCenter);
  return o.AddComponent<ui::Button>();
}

// The box is pulled in by 2 on every side, so two fields sharing an anchor edge, such as Min and
// Max at 0.7, end up 4 units apart.
ui::InputField* Field(const std::string& name, SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax) {
  SceneObject& o = Box(name, parent, anchorMin, anchorMax, {2, 2}, {-2, -2});
  Paint(o, kField);
  auto* input = o.AddComponent<ui::InputField>();
  // The input needs a text component of its own to show what is typed, so an empty label is made
  // for it.
  input->textComponent = Label(o, "", 12, ui::TextAnchor::MiddleLeft);
  return input;
}

// A titled range row: the title on the left, the minimum and maximum fields beside it.
void RangeRow(SceneObject& parent, const std::string& title, engine::Handle<ui::InputField>& min,
              engine::Handle<ui::InputField>& max) {
  SceneObject& row = Row(title, parent, 26);
  SceneObject& caption = Box("Title", row, {0, 0}, {0.4f, 1});
  Label(caption, title, 12, ui::TextAnchor::MiddleLeft);
  // min and max are references to the view's own handles, so assigning here wires the view
  // directly. The row is split 40/30/30: at a width of 300 the title gets 120 and each field 90,
  // or 86 after its margins.
  min = Field("Min", row, {0.4f, 0}, {0.7f, 1});
  max = Field("Max", row, {0.7f, 0}, {1, 1});
}

// A check box with its label, kept inactive as a template.
FilterToggleItem& CheckBoxTemplate(SceneObject& templates, const std::string& name) {
  SceneObject& o = ui::CreateUIObject(name, &templates.GetTransform());
  ui::RectTransform::Of(o)->SetSizeDelta({200, 24});
  auto* layout = o.AddComponent<ui::LayoutElement>();
  layout->minHeight = layout->preferredHeight = 24;
  auto* item = o.AddComponent<FilterToggleItem>();
  // The almost invisible fill gives the whole row a graphic, where the drawn square covers just
  // its left end.
  Paint(o, engine::Color(1, 1, 1, 0.01f));
  item->toggle = o.AddComponent<ui::Toggle>();
  // Anchored to the middle of the left edge, the offsets give a 16 by 16 square from x 4 to 20.
  // The mark inside is inset by 3, so 10 by 10, and the label starts at 26, 6 units past the
  // square.
  SceneObject& box = Box("Box", o, {0, 0.5f}, {0, 0.5f}, {4, -8}, {20, 8});
  Paint(box, kField, false);
  SceneObject& mark = Box("Mark", box, {0, 0}, {1, 1}, {3, 3}, {-3, -3});
  // The mark is the toggle's graphic, so it is the part that shows the on state; the square around
  // it stays visible.
  item->toggle->graphic = Paint(mark, kInk, false);
  SceneObject& text = Box("Label", o, {0, 0}, {1, 1}, {26, 0}, {0, 0});
  item->label = Label(text, "", 12, ui::TextAnchor::MiddleLeft);
  // Whoever copies the template has to activate the copy, as FactoriesWindow does for its save
  // box.
  o.SetActive(false);
  return *item;
}

// Uses the same 40 percent title column as RangeRow, so dropdowns and range fields line up in the
// panel. No options are added here; the dropdown starts empty.
ui::Dropdown* Choice(SceneObject& parent, const std::string& title) {
  SceneObject& row = Row(title, parent, 26);
  SceneObject& caption = Box("Title", row, {0, 0}, {0.4f, 1});
  Label(caption, title, 12, ui::TextAnchor::MiddleLeft);
  SceneObject& field = Box("Dropdown", row, {0.4f, 0}, {1, 1}, {2, 2}, {-2, -2});
  Paint(field, kField);
  auto* dropdown = field.AddComponent<ui::Dropdown>();
  dropdown->captionText = Label(field, "", 12, ui::TextAnchor::MiddleLeft);
  return dropdown;
}

// A list that grows with its content. Row is given a height of 0, and the layout group with the
// size fitter then supplies the real height from the children.
SceneObject& VerticalList(const std::string& name, SceneObject& parent, float spacing) {
  SceneObject& o = Row(name, parent, 0);
  auto* layout = o.AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = spacing;
  layout->childForceExpandHeight = false;
  o.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  // Relies on Row having put a LayoutElement on the object. Left enabled, its fixed height would
  // compete with the height worked out from the children.
  o.GetComponent<ui::LayoutElement>()->SetEnabled(false);
  return o;
}

// The catalogs popup: one check box per furniture catalog of the loader and, beside them, the
// same catalogs as options; both only bring catalogs in.
CatalogSelectView& CatalogsPopup(SceneObject& canvasObject, SceneObject& templates) {
  SceneObject& popup = Box("CatalogSelectView", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {-220, -180}, {220, 180});
  Paint(popup, engine::Color(0.96f, 0.96f, 0.97f, 1));
  // Switched off before the view is added, so the view's fields are filled in while the popup is
  // still hidden.
  popup.SetActive(false);
  auto* view = popup.AddComponent<CatalogSelectView>();
  view->panel = &popup;
  view->checkbox = &CheckBoxTemplate(templates, "CatalogCheckBox");
  // The left half holds the check boxes and the right half the options. Both stop 44 above the
  // bottom edge, which leaves room for the close button, whose top is at 36.
  SceneObject& boxes = Box("Catalogs", popup, {0, 0}, {0.5f, 1}, {8, 44}, {-4, -8});
  auto* boxesLayout = boxes.AddComponent<ui::VerticalLayoutGroup>();
  boxesLayout->childForceExpandHeight = false;
  view->content = &boxes;
  SceneObject& options = Box("CatalogsOptionPanel", popup, {0.5f, 0}, {1, 1}, {4, 44}, {-8, -8});
  auto* optionsLayout = options.AddComponent<ui::VerticalLayoutGroup>();
  optionsLayout->childForceExpandHeight = false;
  auto* optionPanel = options.AddComponent<CatalogsOptionPanel>();
  optionPanel->radioTemplate = &CheckBoxTemplate(templates, "CatalogOption");
  optionPanel->root = &options;
  SceneObject& close = Box("Close", popup, {1, 0}, {1, 0}, {-108, 8}, {-8, 36});
  Paint(close, kButton);
  Label(close, "Закрыть", 12, ui::TextAnchor::MiddleCenter);
  // The listener keeps a handle instead of the reference, and checks it on each click, so a click
  // after the view is destroyed does nothing.
  const engine::Handle<CatalogSelectView> self(view);
  close.AddComponent<ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->Hide();
  });
  return *view;
}

// The factories window: the company's own factories as boxes, "save" and apply; opened by the
// general filter's factory button once its controller activates it.
void FactoriesWindow(SceneObject& canvasObject, SceneObject& templates, FilterFurnitureView& common) {
  SceneObject& window = Box("FilterCatalogsView", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, -170}, {200, 170});
  Paint(window, engine::Color(0.96f, 0.96f, 0.97f, 1));
  window.SetActive(false);
  auto* view = window.AddComponent<FilterCatalogsView>();
  view->panel = &window;
  // The window keeps a link to the general filter's view but has a FilterFurniture of its own, so
  // its factory list works on separate filter data from the panel's.
  view->commonFilterFurnitureView = &common;
  view->filterFurniture = window.AddComponent<FilterFurniture>();
  SceneObject& caption = Box("Title", window, {0, 1}, {1, 1}, {8, -32}, {-8, -4});
  Label(caption, "Фабрики", 14, ui::TextAnchor::MiddleLeft);
  // Heights are stacked from the bottom: buttons 8 to 36, the save box 42 to 66, then the list
  // from 76 up to 36 below the top. In this 340 high window the list gets 228. Moving one strip
  // means adjusting its neighbours.
  SceneObject& listObject = Box("Factories", window, {0, 0}, {1, 1}, {8, 76}, {-8, -36});
  auto* listLayout = listObject.AddComponent<ui::VerticalLayoutGroup>();
  listLayout->spacing = 2;
  listLayout->childForceExpandHeight = false;
  // The list starts hidden on its own account, so activating the window does not by itself show
  // it. The view that sits on this object is also given it as atributePanel.
  listObject.SetActive(false);
  auto* list = listObject.AddComponent<FilterFurnitureView>();
  list->filter = view->filterFurniture;
  list->atribute = &CheckBoxTemplate(templates, "NativeFactoryCheckBox");
  list->atributePanel = &listObject;
  view->filterFurnitureView = list;
  FilterToggleItem& save = CheckBoxTemplate(templates, "SaveFilter");
  // The copy goes straight into the window and, like its template, starts inactive, hence the
  // SetActive(true) below.
  SceneObject& saveObject = *SceneObject::Instantiate(save.GetSceneObject(), &window.GetTransform());
  saveObject.SetName("SaveFilter");
  saveObject.SetActive(true);
  // Replaces the template's fixed 200 by 24 size with a strip across the window, 8 in from each
  // side and still 24 high.
  auto* saveRect = ui::RectTransform::Of(saveObject);
  saveRect->SetAnchorMin({0, 0});
  saveRect->SetAnchorMax({1, 0});
  saveRect->SetOffsetMin({8, 42});
  saveRect->SetOffsetMax({-8, 66});
  // The item is looked up on the copy because `save` is still the template; wiring save.toggle
  // would tie the view to a box that is never shown.
  if (auto* item = saveObject.GetComponent<FilterToggleItem>()) {
    item->SetLabel("Сохранить выбор");
    view->saveFilter = item->toggle;
  }
  SceneObject& apply = Box("Apply", window, {1, 0}, {1, 0}, {-128, 8}, {-8, 36});
  Paint(apply, kButton);
  Label(apply, "Применить", 12, ui::TextAnchor::MiddleCenter);
  const engine::Handle<FilterCatalogsView> self(view);
  apply.AddComponent<ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->FilterAndClose();
  });
  // Sits left of the apply button, whose left edge is at -128, so ending at -136 leaves a gap of
  // 8.
  SceneObject& close = Box("Close", window, {1, 0}, {1, 0}, {-248, 8}, {-136, 36});
  Paint(close, kButton);
  Label(close, "Закрыть", 12, ui::TextAnchor::MiddleCenter);
  close.AddComponent<ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->Hide();
  });
  // The controller lives on a separate object outside the window, because the window itself starts
  // inactive.
  SceneObject::Create("FilterCatalogsController")->AddComponent<FilterCatalogsController>()->filterCatalogsView = view;
}

}  // namespace

void InstallCatalogFilters(SceneObject& row, SceneObject& listArea, SceneObject& canvasObject, CatalogMenuBase& menu,
                           CatalogMenuManager& manager) {
  // One inactive parent for the templates keeps them out of sight whatever their own state, while
  // they stay part of the canvas hierarchy.
  SceneObject& templates = ui::CreateUIObject("CatalogFilterTemplates", &canvasObject.GetTransform());
  templates.SetActive(false);

  // The groups tabs on the left of the row, shown once two groups have catalogs.
  SceneObject& tabsObject = Box("CatalogGroupsTabs", row, {0, 0}, {1, 1}, {0, 0}, {-70, 0});
  // The tabs' box ends 70 short of the row's right edge. The filter button takes the strip from
  // -68 to -2, so the two do not overlap.
  auto* tabsLayout = tabsObject.AddComponent<ui::HorizontalLayoutGroup>();
  tabsLayout->spacing = 2;
  auto* tabs = tabsObject.AddComponent<PanelObjectsTabs>();
  {
    // The template for one tab: a painted toggle with a centred title. It is handed to the tab
    // row, which makes the real tabs from the titles FillGroups passes to it.
    SceneObject& t = ui::CreateUIObject("GroupTab", &templates.GetTransform());
    Paint(t, kButton);
    auto* tab = t.AddComponent<PanelObjectsTab>();
    tab->toggle = t.AddComponent<ui::Toggle>();
    SceneObject& text = Box("Title", t, {0, 0}, {1, 1});
    tab->title = Label(text, "", 11, ui::TextAnchor::MiddleCenter);
    t.SetActive(false);
    tabs->tabTemplate = tab;
  }
  tabsObject.SetActive(false);
  SceneObject& groupsObject = *SceneObject::Create("CatalogGroupsFilter");
  // The order of the groups below matters: a position in this list is the index that SelectGroup
  // reports and that ShowCatalogsFilteredByGroup receives. The active flags start false and are
  // worked out later by InitGroupsByCatalogs from the loaded catalogs.
  auto* groups = groupsObject.AddComponent<CatalogGroupsFilter>();
  // The estimate groups of furniture, appliances and plumbing.
  groups->groupFilters = {{"Мебель", nullptr, {1}, false}, {"Техника", nullptr, {2}, false}, {"Сантехника", nullptr, {3}, false}};
  auto* controller = groupsObject.AddComponent<CatalogGroupsFilterController>();
  controller->m_panelObjectsTabs = tabs;
  controller->m_groupsFilter = groups;
  auto* groupsManager = groupsObject.AddComponent<CatalogGroupsFilterManager>();
  groupsManager->m_catalogGroupsFilter = groups;
  groupsManager->m_catalogGroupsFilterController = controller;
  groupsManager->m_catalogMenuManager = &manager;
  // The menu manager gets the groups manager here, which gives it a way to call InitCatalogsGroups
  // with its catalogs.
  manager.catalogGroupsFilterManager = groupsManager;

  // The filter panel over the list, opened by the row's button and hidden whenever a list shows.
  SceneObject& panelObject = Box("FilterFurniturePanel", listArea, {0, 0}, {1, 1});
  Paint(panelObject, engine::Color(0.96f, 0.96f, 0.97f, 1));
  auto* layout = panelObject.AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 4;
  layout->childForceExpandHeight = false;
  layout->padding = {6, 6, 6, 6};
  // Hidden before the filter and its view are added, so the limits, fields and lists below are all
  // set before the panel is first opened.
  panelObject.SetActive(false);
  auto* filter = panelObject.AddComponent<FilterFurniture>();
  filter->price = FilterParam(0, 100000000);
  filter->height = FilterParam(0, 100);
  filter->width = FilterParam(0, 100);
  filter->length = FilterParam(0, 100);
  auto* view = panelObject.AddComponent<FilterFurnitureView>();
  view->filter = filter;
  // Rows appear in the order they are created, since the vertical layout follows child order;
  // inserting a row here moves those after it down.
  RangeRow(panelObject, "Цена", view->priceMin, view->priceMax);
  RangeRow(panelObject, "Высота", view->heightMin, view->heightMax);
  RangeRow(panelObject, "Ширина", view->widthMin, view->widthMax);
  RangeRow(panelObject, "Глубина", view->legthMin, view->legthMax);
  view->catalogsSorting = Choice(panelObject, "Каталоги");
  view->furnituresSorting = Choice(panelObject, "Мебель");
  view->atribute = &CheckBoxTemplate(templates, "FactoryCheckBox");
  view->atributePanel = &VerticalList("Factories", panelObject, 2);
  SceneObject& buttons = Row("Buttons", panelObject, 30);
  auto* buttonsLayout = buttons.AddComponent<ui::HorizontalLayoutGroup>();
  buttonsLayout->spacing = 6;
  ui::Button* apply = Button("Apply", buttons, "Применить");
  SceneObject& catalogsHolder = ui::CreateUIObject("CatalogsButton", &buttons.GetTransform());
  // The holder is inactive while the button inside it is not, so the catalogs button shows as soon
  // as the holder is activated. The holder also takes the slot in the horizontal layout.
  catalogsHolder.SetActive(false);
  SceneObject& catalogsButton = Box("Button", catalogsHolder, {0, 0}, {1, 1});
  Paint(catalogsButton, kButton);
  Label(catalogsButton, "Каталоги", 12, ui::TextAnchor::MiddleCenter);
  view->showFactoryCatalogsButton = catalogsButton.AddComponent<ui::Button>();
  const engine::Handle<FilterFurnitureView> viewHandle(view);
  const engine::Handle<FilterFurniture> filterHandle(filter);
  // The ranges and attributes, then the chosen factories within the price range.
  apply->onClick.AddListener([viewHandle, filterHandle] {
    if (viewHandle.Exists()) viewHandle->ConfirmFilter();
    if (filterHandle.Exists()) filterHandle->FilterPriceAndFactory();
  });
  CatalogSelectView& popup = CatalogsPopup(canvasObject, templates);
  const engine::Handle<CatalogSelectView> popupHandle(&popup);
  // The popup is shown first and its option panel after it. The option panel is searched for with
  // inactive objects included, so it is found whatever its state.
  view->InitFactoryCatalogsButton([popupHandle] {
    CatalogSelectView* p = popupHandle.Get();
    if (!p) return;
    p->Show();
    if (auto* options = p->GetComponentInChildren<CatalogsOptionPanel>(true)) options->Show();
    // These names must match the ones given to the boxes in CatalogsPopup. A list whose name is
    // not found is skipped without notice and is not marked for a new layout.
    for (const char* list : {"Catalogs", "CatalogsOptionPanel"})
      if (engine::Transform* t = p->GetTransform().Find(list))
        ui::LayoutRebuilder::MarkLayoutForRebuild(*ui::RectTransform::Of(t->GetSceneObject()));
  });
  FactoriesWindow(canvasObject, templates, *view);
  // Gives the menu the panel object itself, so that it can hide it without knowing the filter
  // components.
  menu.filterPanel = &panelObject;

  SceneObject& filterButton = Box("FilterButton", row, {1, 0}, {1, 1}, {-68, 2}, {-2, -2});
  Paint(filterButton, kButton);
  Label(filterButton, "Фильтр", 12, ui::TextAnchor::MiddleCenter);
  // The button only toggles the panel's active state; entered values are not applied until the
  // apply button is pressed.
  const engine::Handle<SceneObject> panelHandle(&panelObject);
  filterButton.AddComponent<ui::Button>()->onClick.AddListener([panelHandle] {
    SceneObject* p = panelHandle.Get();
    if (!p) return;
    p->SetActive(!p->ActiveSelf());
    // Its rows and the factory boxes made on showing are laid out at the end of the frame.
    if (p->ActiveSelf()) ui::LayoutRebuilder::MarkLayoutForRebuild(*ui::RectTransform::Of(*p));
  });
}

}  // namespace DuduverudIzeriv
