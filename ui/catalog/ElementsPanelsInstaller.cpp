/*
 * Builds in code the panel that shows the modules of a composite item, and wires its parts
 * together. InstallElementsPanels is the entry: it lays out a title bar and, below it, two
 * alternative bodies, a flat card list and the grouped column. The helpers above it make inactive
 * templates under `templates`, which the panels clone when they are shown. The size filter popup
 * goes on the canvas and its button in the catalog's search row, so both live outside the panel
 * and are reached through handles. Each body and the panel itself are switched off once built, and
 * the result is handed to the menu manager.
 */
#include "ui/catalog/ElementsPanelsInstaller.h"

#include <string>

#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/CatalogWidgets.h"
#include "ui/catalog/ComplexObjectElementsPanel.h"
#include "ui/catalog/ElementItemsPanel.h"
#include "ui/catalog/ElementsGroupPanels.h"
#include "ui/catalog/FilterElements.h"
#include "ui/catalog/FilterElemetsView.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/FurnitureSearch.h"
#include "ui/toolkit/CursorManager.h"
#include "ui/toolkit/layout/HeaderPanel.h"
#include "ui/catalog/IComplexObjectMenu.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/catalog/SelectableItemView.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/toolkit/DropdownWithInput.h"

namespace DuduverudIzeriv {

using engine::SceneObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

using catalog_widgets::Box;
using catalog_widgets::Fill;
using catalog_widgets::Paint;
using catalog_widgets::Row;

// Serves both as the height of the title box and as the top inset of the body, so that the two
// meet without gap or overlap.
constexpr float kTitleHeight = 40;
// Only the bar is built with this height. ElementsGroupPanels measures the bar at run time to find
// how far its column must move down.
constexpr float kBarHeight = 30;
const engine::Color kButton(0.8f, 0.84f, 0.9f, 1);

ui::Text* Label(const std::string& name, SceneObject& parent, int size, ui::TextAnchor anchor,
                Vector2 anchorMin = {0, 0}, Vector2 anchorMax = {1, 1}) {
  return catalog_widgets::Label(name, parent, size, anchor, anchorMin, anchorMax, 4);
}

// The button sits on the painted box itself, so callers can attach a click to the returned button
// and reach the box through its GetSceneObject().
ui::Button& TextButton(const std::string& name, SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 offsetMin, Vector2 offsetMax, const std::string& caption) {
  SceneObject& o = Box(name, parent, anchorMin, anchorMax, offsetMin, offsetMax);
  Paint(o, kButton);
  Label("Text", o, 12, ui::TextAnchor::MiddleCenter)->SetText(caption);
  return *o.AddComponent<ui::Button>();
}

// A vertical scroll view filling `parent`; returns its content.
SceneObject& ScrollView(const std::string& name, SceneObject& parent, SceneObject*& viewport) {
  // The callers need only content and viewport, so the scroll component itself is not passed on.
  ui::ScrollRect* scroll = nullptr;
  return catalog_widgets::ScrollView(name, parent, scroll, viewport);
}

// Two columns of 120 with a gap of 6 take a width of 246; three cards make two rows, 306 high. The
// cell size equals the size of the card and pool view templates, so change all three together.
ui::GridLayoutGroup& CardsGrid(SceneObject& o) {
  auto* grid = o.AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {120, 150};
  grid->spacing = {6, 6};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  return *grid;
}

// The look of a module card: background, icon, name, then its size and price or its widths.
void CardWidgets(SceneObject& o, FurnitureElementParts& parts) {
  parts.title = catalog_widgets::CardFace(o, parts, 0.42f, 0.24f, 4);
  // The size field takes the lowest 0.24 of the card, the same share that is passed to CardFace
  // above. On a card 150 high that is 36, less 4 at each edge, so 28 remain.
  SceneObject& widths = Box("SizeDropdown", o, {0, 0}, {1, 0.24f}, {6, 4}, {-6, -4});
  Paint(widths, engine::Color::White());
  auto* dropdown = widths.AddComponent<ui::Dropdown>();
  dropdown->captionText = Label("Caption", widths, 11, ui::TextAnchor::MiddleLeft);
  parts.sizeDropdown = dropdown;
}

// The look that placeholder cards borrow in the group panels. ElementsGroupPanels::Show makes its
// pool of 20 from this template; the size must match that of the placeholder.
FurnitureElementPoolItem& PoolViewTemplate(SceneObject& templates) {
  SceneObject& o = ui::CreateUIObject("FurnitureElementPoolItem", &templates.GetTransform());
  ui::RectTransform::Of(o)->SetSizeDelta({120, 150});
  auto* view = o.AddComponent<FurnitureElementPoolItem>();
  CardWidgets(o, *view);
  o.SetActive(false);
  return *view;
}

// A module card; `withWidgets`: its own look (the flat list), else a placeholder borrowing one.
FurnitureElementItem& CardTemplate(SceneObject& templates, const std::string& name, bool withWidgets) {
  SceneObject& o = ui::CreateUIObject(name, &templates.GetTransform());
  ui::RectTransform::Of(o)->SetSizeDelta({120, 150});
  // A placeholder has no look of its own, so it gets an almost clear surface that the pointer can
  // hit while no view is on it.
  if (!withWidgets) Paint(o, engine::Color(1, 1, 1, 0.01f));
  o.AddComponent<ui::Button>();  // the card's click
  auto* card = o.AddComponent<FurnitureElementItem>();
  if (withWidgets) {
    CardWidgets(o, *card);
    // Click, drag and hover all belong to the card object, so its own background has to take the
    // pointer.
    if (auto* image = o.GetComponent<ui::Image>()) image->SetRaycastTarget(true);
  }
  // A card is taken by the hand: dragged into the room.
  o.AddComponent<CursorSetter>()->type = CursorVisualType::Hand;
  // The small information form a delay after the pointer entered the card.
  o.AddComponent<FurnitureInformationController>();
  o.SetActive(false);
  return *card;
}

HeightFilterItem& HeightToggleTemplate(SceneObject& templates) {
  SceneObject& o = ui::CreateUIObject("HeightFilterItem", &templates.GetTransform());
  ui::RectTransform::Of(o)->SetSizeDelta({52, 24});
  auto* layout = o.AddComponent<ui::LayoutElement>();
  // Minimum and preferred width are equal, and the rows that hold the toggles do not force their
  // children wider, so each toggle keeps its 52.
  layout->minWidth = layout->preferredWidth = 52;
  Paint(o, kButton);
  auto* toggle = o.AddComponent<ui::Toggle>();
  // A strip along the lower edge, from 1 to 4 above it and 48 wide. As the toggle's graphic it is
  // what tells on from off.
  SceneObject& mark = Box("Mark", o, {0, 0}, {1, 0}, {2, 1}, {-2, 4});
  toggle->graphic = Paint(mark, engine::Color(0.2f, 0.45f, 0.85f, 1), false);
  auto* item = o.AddComponent<HeightFilterItem>();
  item->heightText = Label("Height", o, 11, ui::TextAnchor::MiddleCenter);
  o.SetActive(false);
  return *item;
}

// A section header over `content`: its title and an arrow turned open or closed; `content` may be
// none (the header only turns its arrow).
HeaderPanel& Header(SceneObject& header, SceneObject* content) {
  // The arrow is a bar 3 wide and 12 high, starting 8 from the left edge; the title starts at 22
  // to leave it room, and arrowOffsetPosition repeats that 22.
  auto* panel = header.AddComponent<HeaderPanel>();
  panel->title = Label("Title", header, 13, ui::TextAnchor::MiddleLeft);
  ui::RectTransform::Of(panel->title->GetSceneObject())->SetOffsetMin({22, 0});
  SceneObject& arrow = Box("Arrow", header, {0, 0.5f}, {0, 0.5f}, {8, -6}, {11, 6});
  panel->arrow = Paint(arrow, engine::Color(0.25f, 0.3f, 0.4f, 1), false);
  panel->arrowOffsetPosition = {22, 0};
  panel->durationArrowAnimation = 0.2f;
  if (content) panel->panel = content;
  return *panel;
}

// One group: its header (a click collapses it), the height toggles and the cards' grid.
ElementItemsPanel& GroupPanelTemplate(SceneObject& templates, HeightFilterItem& toggle) {
  // The vertical layout stacks children in the order they are made: header, height toggles, cards.
  // The template is not complete on return: the caller still has to set elementItemTemplate.
  SceneObject& o = ui::CreateUIObject("ElementItemsPanel", &templates.GetTransform());
  auto* column = o.AddComponent<ui::VerticalLayoutGroup>();
  column->childForceExpandHeight = false;
  column->spacing = 2;
  column->padding = {4, 4, 2, 4};
  auto* panel = o.AddComponent<ElementItemsPanel>();
  SceneObject& header = Row("Header", o, 28);
  Paint(header, engine::Color(0.86f, 0.89f, 0.93f, 1));
  SceneObject& heights = Row("HeightFilterPanel", o, 26);
  auto* row = heights.AddComponent<ui::HorizontalLayoutGroup>();
  row->childForceExpandWidth = false;
  row->spacing = 3;
  heights.AddComponent<ui::ToggleGroup>();
  auto* filter = heights.AddComponent<HeightFilterPanel>();
  filter->filterTemplate = &toggle;
  filter->content = ui::RectTransform::Of(heights);
  // The row of toggles starts hidden and takes no place in the column until it is switched on.
  heights.SetActive(false);
  panel->heightFilterPanel = filter;
  SceneObject& cards = ui::CreateUIObject("Items", &o.GetTransform());
  CardsGrid(cards);
  // The grid is the area that receives the cards, and the one CreateElemetsPanel moves by
  // panelYOffset.
  panel->root = ui::RectTransform::Of(cards);
  // Only the grid is given to the header as its content; the toggles' row is not part of what it
  // opens and closes.
  panel->headerPanel = &Header(header, &cards);
  header.AddComponent<ui::Button>();
  o.SetActive(false);
  return *panel;
}

ElementsGroupTitle& GroupTitleTemplate(SceneObject& templates) {
  SceneObject& o = Row("ElementsGroupTitle", templates, 30);
  Paint(o, engine::Color(0.74f, 0.8f, 0.88f, 1));
  // Added before ElementsGroupTitle, whose OnCreate looks for a button once and attaches no click
  // if it finds none.
  o.AddComponent<ui::Button>();  // the title's click shows or hides its groups
  auto* title = o.AddComponent<ElementsGroupTitle>();
  // No content is given, because the groups of a title are separate panels elsewhere in the
  // column; ElementsGroupTitle switches them itself.
  HeaderPanel& header = Header(o, nullptr);
  title->headerPanel = &header;
  // Both components share one text, so SetTitle writes straight into the header's label.
  title->title = header.title;
  title->title->fontSize = 14;
  o.SetActive(false);
  return *title;
}

// Splits a row into caption, input and list at 0.4 and 0.72. In the popup a row is 260 wide, which
// gives 104, about 83 and about 73 before the insets. The caption is also the name of the row
// object. The combo on the row ties the input and the list together.
DropdownWithInput& SizeInput(SceneObject& parent, const std::string& caption) {
  SceneObject& row = Row(caption, parent, 28);
  Label("Caption", row, 12, ui::TextAnchor::MiddleLeft, {0, 0}, {0.4f, 1})->SetText(caption);
  SceneObject& field = Box("Input", row, {0.4f, 0}, {0.72f, 1}, {2, 2}, {-2, -2});
  Paint(field, engine::Color::White());
  auto* input = field.AddComponent<ui::InputField>();
  input->textComponent = Label("Text", field, 12, ui::TextAnchor::MiddleLeft);
  input->SetText("0");
  SceneObject& list = Box("Dropdown", row, {0.72f, 0}, {1, 1}, {2, 2}, {-2, -2});
  Paint(list, kButton);
  auto* dropdown = list.AddComponent<ui::Dropdown>();
  dropdown->captionText = Label("Caption", list, 11, ui::TextAnchor::MiddleLeft);
  auto* combo = row.AddComponent<DropdownWithInput>();
  combo->input = input;
  combo->dropdown = dropdown;
  combo->dropDownLabel = dropdown->captionText;
  return *combo;
}

// The size filter of the modules: six inputs (metres), apply and reset.
FilterElemetsView& SizeFilterPopup(SceneObject& canvasObject, float left) {
  // Hung from the upper left corner of the canvas: 280 wide from `left`, and 280 high from 110 to
  // 390 below the top edge.
  SceneObject& o = Box("FilterElemetsView", canvasObject, {0, 1}, {0, 1}, {left, -390}, {left + 280, -110});
  Paint(o, engine::Color(1, 1, 1, 0.98f));
  auto* view = o.AddComponent<FilterElemetsView>();
  // Leaves 48 below for the buttons and 34 above for the title, so 198 of the 280 remain. Six rows
  // of 28 with five gaps of 2 need 178; a seventh row would need 208 and no longer fit.
  SceneObject& column = Box("Sizes", o, {0, 0}, {1, 1}, {10, 48}, {-10, -34});
  auto* layout = column.AddComponent<ui::VerticalLayoutGroup>();
  layout->childForceExpandHeight = false;
  layout->spacing = 2;
  Label("Title", o, 14, ui::TextAnchor::MiddleLeft, {0, 1}, {1, 1});
  // Found again by its name, so the name here and in the Label call must stay the same.
  auto* title = o.GetTransform().Find("Title");
  ui::RectTransform::Of(title->GetSceneObject())->SetOffsetMin({10, -30});
  ui::RectTransform::Of(title->GetSceneObject())->SetOffsetMax({-10, -4});
  title->GetSceneObject().GetComponent<ui::Text>()->SetText("Размеры, м");
  view->heightMin = &SizeInput(column, "Высота от");
  view->heightMax = &SizeInput(column, "Высота до");
  view->widthMin = &SizeInput(column, "Ширина от");
  view->widthMax = &SizeInput(column, "Ширина до");
  view->lenghtMin = &SizeInput(column, "Глубина от");
  view->lenghtMax = &SizeInput(column, "Глубина до");
  // The clicks hold a handle instead of a reference, so one that comes after the popup was
  // destroyed does nothing.
  const engine::Handle<FilterElemetsView> self(view);
  TextButton("ApplyButton", o, {0, 0}, {0.5f, 0}, {10, 10}, {-4, 40}, "Применить").onClick.AddListener([self] {
    if (self.Exists()) self->ApplySizes();
  });
  TextButton("ResetButton", o, {0.5f, 0}, {1, 0}, {4, 10}, {-10, 40}, "Сбросить").onClick.AddListener([self] {
    if (self.Exists()) self->ResetAllSizes();
  });
  o.SetActive(false);
  return *view;
}

}  // namespace

ComplexObjectElementsPanel& InstallElementsPanels(SceneObject& browser, float top, SceneObject& templates,
                                                  SceneObject& canvasObject, SceneObject& catalogMenu,
                                                  SubcatalogItemsPanel& items, FurnitureSearch* search,
                                                  CatalogMenuManager& manager) {
  // `top` is the height kept free at the upper edge of the browser.
  SceneObject& o = Box("ComplexObjectElementsPanel", browser, {0, 0}, {1, 1}, {0, 0}, {0, -top});
  auto* view = o.AddComponent<ComplexObjectElementsPanel>();
  view->catalogMenu = &catalogMenu;
  view->subcatalogPanel = &items;
  // May be null; the filter button further down is then left out.
  view->elementsSearch = search;
  // Its own title: the composite item's name, the count and the back button that closes it.
  {
    SceneObject& t = Box("Title", o, {0, 1}, {1, 1}, {0, -kTitleHeight}, {0, 0});
    CatalogItemBase* title = t.AddComponent<SelectableItemView>();
    title->background = Paint(t, engine::Color(0.85f, 0.88f, 0.92f, 1));
    SceneObject& row = Fill("TitlePanel", t);
    title->titlePanel = &row;
    title->name = Label("Name", row, 15, ui::TextAnchor::MiddleLeft);
    // Keeps the name clear of the back button, which ends at 34. The count is kept clear of the
    // settings button on the right in the same way.
    ui::RectTransform::Of(title->name->GetSceneObject())->SetOffsetMin({40, 0});
    title->amount = Label("Amount", row, 12, ui::TextAnchor::MiddleRight);
    ui::RectTransform::Of(title->amount->GetSceneObject())->SetOffsetMax({-40, 0});
    ui::Button& back = TextButton("Back", row, {0, 0}, {0, 1}, {2, 4}, {34, -4}, "<");
    const engine::Handle<CatalogItemBase> self(title);
    back.onClick.AddListener([self] {
      if (self.Exists()) self->Back();
    });
    title->backButton = &back.GetSceneObject();
    // The composite's settings in the side panel.
    ui::Button& settings = TextButton("ComplexObjectSettingsButton", row, {1, 0}, {1, 1}, {-34, 4}, {-2, -4}, "⚙");
    settings.onClick.AddListener([] {
      // The menu is looked up at each click and not kept, so it may be registered after this panel
      // is built; with none registered the click does nothing.
      if (IComplexObjectMenu* menu = Provider<IComplexObjectMenu>::Get()) menu->ShowComplexObject();
    });
    title->complexObjectSettingsButton = &settings.GetSceneObject();
    // Starts hidden; the title holds it through complexObjectSettingsButton.
    settings.GetSceneObject().SetActive(false);
    view->title = title;
  }
  SceneObject& body = Box("Body", o, {0, 0}, {1, 1}, {0, 0}, {0, -kTitleHeight});

  // The flat list of one group: cards with their own look.
  {
    SceneObject& listObject = Fill("ElementItemsPanel", body);
    auto* list = listObject.AddComponent<ElementItemsPanel>();
    SceneObject* viewport = nullptr;
    // Fills in `viewport`, which is needed below for ViewportRect. Header, toggles and cards are
    // all children of the content, so they scroll together.
    SceneObject& content = ScrollView("Scroll", listObject, viewport);
    auto* column = content.AddComponent<ui::VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->padding = {4, 4, 4, 4};
    SceneObject& header = Row("Header", content, 28);
    SceneObject& heights = Row("HeightFilterPanel", content, 26);
    auto* row = heights.AddComponent<ui::HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    row->spacing = 3;
    heights.AddComponent<ui::ToggleGroup>();
    auto* filter = heights.AddComponent<HeightFilterPanel>();
    filter->filterTemplate = &HeightToggleTemplate(templates);
    filter->content = ui::RectTransform::Of(heights);
    heights.SetActive(false);
    list->heightFilterPanel = filter;
    SceneObject& cards = ui::CreateUIObject("Items", &content.GetTransform());
    CardsGrid(cards);
    list->root = ui::RectTransform::Of(cards);
    list->headerPanel = &Header(header, &cards);
    list->ViewportRect = ui::RectTransform::Of(*viewport);
    // These cards carry their own widgets, so this list is given no view pool, unlike the group
    // panels.
    list->elementItemTemplate = &CardTemplate(templates, "FurnitureElementItem", true);
    listObject.SetActive(false);
    view->itemsPanel = list;
  }

  // The group panels: the collapse and filter bar, then the column of groups.
  {
    SceneObject& groupsObject = Fill("ElementsGroupPanels", body);
    auto* groups = groupsObject.AddComponent<ElementsGroupPanels>();
    SceneObject& bar = Box("FilterPanel", groupsObject, {0, 1}, {1, 1}, {0, -kBarHeight}, {0, 0});
    Paint(bar, engine::Color(0.9f, 0.91f, 0.93f, 1));
    groups->filterPanel = ui::RectTransform::Of(bar);
    const engine::Handle<ElementsGroupPanels> self(groups);
    ui::Button& collapse = TextButton("CollapseButton", bar, {0, 0}, {0.5f, 1}, {2, 2}, {-2, -2}, "Свернуть все");
    // The button reverses the last common state. Groups opened or closed one by one do not change
    // what the next click does.
    collapse.onClick.AddListener([self] {
      if (self.Exists()) self->SwitchCollapse();
    });
    groups->collapseButton = ui::RectTransform::Of(collapse.GetSceneObject());
    // Made on the canvas and not under the group panels, so it is not switched off together with
    // them; ElementsGroupPanels::OnDisable hides it.
    FilterElemetsView& popup = SizeFilterPopup(canvasObject, 346);
    const engine::Handle<FilterElemetsView> popupHandle(&popup);
    // The size filter's button sits in the catalog's search row, beside the input, and shows
    // only while the modules shown have sizes to filter by.
    if (FurnitureSearchView* searchView = search ? search->furnitureSearchView.Get() : nullptr) {
      SceneObject& row = searchView->GetSceneObject();
      // Anchored to the right end of the row: 46 wide, ending 40 before the edge. Each click turns
      // the popup to the opposite of its current state.
      TextButton("FilterButton", row, {1, 0}, {1, 1}, {-86, 5}, {-40, -5}, "Фильтр").onClick.AddListener([popupHandle] {
        if (popupHandle.Exists()) popupHandle->GetSceneObject().SetActive(!popupHandle->GetSceneObject().ActiveSelf());
      });
      // The name must match the one given to TextButton above.
      engine::Transform* made = row.GetTransform().Find("FilterButton");
      searchView->filterButton = &made->GetSceneObject();
      // ElementsGroupPanels::Show switches it on when it finds sizes, and OnDisable switches it
      // off again.
      searchView->filterButton->SetActive(false);
      searchView->InitSearchRectTransform();
      if (ui::RectTransform* field = searchView->searchTransform.Get()) {
        // Narrowed from its right edge.
        const Vector2 low = field->GetOffsetMin(), high = field->GetOffsetMax();
        // A new pivot moves the rectangle, since its anchored position stays. A field from 0 to
        // 200 with a middle pivot would go to 100 to 300 once the pivot is at the left. The edges
        // are therefore read before and written back after. With the pivot at the left, a change
        // of width leaves the left edge in place.
        field->SetPivot({0, 0.5f});
        field->SetOffsetMin(low);
        field->SetOffsetMax(high);
        searchView->SetInputSearchWidth(field->GetSizeDelta().x);
      }
      groups->furnitureSearchView = searchView;
    }
    // Covers the whole panel, the bar included. The room for the bar is made in
    // ElementsGroupPanels::Show, from the bar's measured size.
    SceneObject& area = Fill("Root", groupsObject);
    groups->rootRect = ui::RectTransform::Of(area);
    SceneObject* viewport = nullptr;
    SceneObject& content = ScrollView("Scroll", area, viewport);
    auto* column = content.AddComponent<ui::VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->spacing = 4;
    groups->content = ui::RectTransform::Of(content);
    groups->viewPort = ui::RectTransform::Of(*viewport);
    HeightFilterItem& toggle = HeightToggleTemplate(templates);
    groups->elemetsPanelTemplate = &GroupPanelTemplate(templates, toggle);
    // Completes the group template. Its cards are placeholders that borrow their look from the
    // pool, so a long column does not need a full set of widgets for each card.
    groups->elemetsPanelTemplate->elementItemTemplate = &CardTemplate(templates, "FurnitureElementItem", false);
    groups->elementsGroupTitle = &GroupTitleTemplate(templates);
    groups->furnitureElementPoolItem = &PoolViewTemplate(templates);
    auto* sizes = groupsObject.AddComponent<FilterElements>();
    // The filter and the group panels sit on the same object; OnDisable reaches the popup through
    // this handle.
    sizes->filterElemetsView = &popup;
    groups->filterElements = sizes;
    groupsObject.SetActive(false);
    view->itemsGroups = groups;
    // The popup goes with the group panels.
    const engine::Handle<ElementsGroupPanels> groupsHandle(groups);
    (void)groupsHandle;
  }
  // Switched off last, when all parts are built and wired.
  o.SetActive(false);
  manager.complexObjectElementsPanel = view;
  // The editor is optional: without an instance the panel works through the manager alone.
  if (RoomTestGUI* editor = RoomTestGUI::Instance()) editor->SetComplexObjectElementsPanel(view);
  return *view;
}

}  // namespace DuduverudIzeriv
