#include "ui/catalog/CatalogBrowserInstaller.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "smarthome/model/sensors/BaseSensor.h"
#include "smarthome/model/sensors/SensorListeners.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "ui/catalog/AdditionalPartsInstaller.h"
#include "ui/catalog/AlternativesPanel.h"
#include "ui/catalog/CatalogCategoryPanel.h"
#include "ui/catalog/CatalogFiltersInstaller.h"
#include "ui/catalog/CatalogItemView.h"
#include "ui/catalog/CatalogMenu.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/CatalogWidgets.h"
#include "ui/catalog/DragFurnitureItemController.h"
#include "ui/catalog/ComplexObjectElementsPanel.h"
#include "ui/catalog/ElementsPanelsInstaller.h"
#include "ui/catalog/FavoritesManager.h"
#include "ui/catalog/FurnitureInformationForm.h"
#include "ui/catalog/FurnitureSearch.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/catalog/SubcatalogItemView.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/catalog/SubcatalogMenu.h"
#include "ui/toolkit/CursorManager.h"
#include "ui/toolkit/layout/ScrollRectUtil.h"
#include "ui/toolkit/DragItem.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

using engine::SceneObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

using catalog_widgets::Box;
using catalog_widgets::Fill;
using catalog_widgets::Label;
using catalog_widgets::Paint;
using catalog_widgets::ScrollView;

constexpr float kPanelWidth = kCatalogColumnWidth;
constexpr float kPanelMargin = kCatalogColumnMargin;
constexpr float kStripWidth = 75;
constexpr float kTitleHeight = 40;
constexpr float kToolRowHeight = 30;
// The column's foot, kept clear for the saved views' button («Сохранить вид», 36 high and 10 from
// the screen's lower edge): neither the strip nor the lists run under it.
constexpr float kFootHeight = 46;

// The title entry: a title row (name, count, back button) and, for the main list, a search row.
CatalogItemBase& Title(SceneObject& parent, bool withSearch, FurnitureSearch** searchOut) {
  SceneObject& o = Box("Title", parent, {0, 1}, {1, 1}, {0, -kTitleHeight}, {0, 0});
  auto* item = o.AddComponent<CatalogItemBase>();
  item->background = Paint(o, engine::Color(0.85f, 0.88f, 0.92f, 1));
  SceneObject& row = Fill("TitlePanel", o);
  item->titlePanel = &row;
  item->name = Label("Name", row, 15, ui::TextAnchor::MiddleLeft);
  item->amount = Label("Amount", row, 12, ui::TextAnchor::MiddleRight, {0, 0}, {1, 1}, 10);
  SceneObject& back = Box("Back", row, {0, 0}, {0, 1}, {2, 4}, {34, -4});
  Paint(back, engine::Color(0.7f, 0.75f, 0.8f, 1));
  Label("Arrow", back, 16, ui::TextAnchor::MiddleCenter)->SetText("<");
  const engine::Handle<CatalogItemBase> self(item);
  back.AddComponent<ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->Back();
  });
  item->backButton = &back;
  if (withSearch) {
    SceneObject& search = Fill("SearchPanel", o);
    item->searchPanel = &search;
    SceneObject& field = Box("SearchInput", search, {0, 0}, {1, 1}, {6, 5}, {-58, -5});
    Paint(field, engine::Color::White());
    auto* input = field.AddComponent<ui::InputField>();
    input->textComponent = Label("Text", field, 14, ui::TextAnchor::MiddleLeft);
    auto* view = search.AddComponent<FurnitureSearchView>();
    view->search = input;
    view->searchTransform = ui::RectTransform::Of(field);
    SceneObject& searchButton = Box("SearchButton", search, {1, 0}, {1, 1}, {-54, 5}, {-4, -5});
    Paint(searchButton, engine::Color(0.7f, 0.75f, 0.8f, 1));
    Label("Icon", searchButton, 12, ui::TextAnchor::MiddleCenter)->SetText("Найти");
    SceneObject& clear = Box("ClearButton", search, {1, 0}, {1, 1}, {-54, 5}, {-4, -5});
    Paint(clear, engine::Color(0.8f, 0.7f, 0.7f, 1));
    Label("Icon", clear, 14, ui::TextAnchor::MiddleCenter)->SetText("×");
    const engine::Handle<FurnitureSearchView> viewHandle(view);
    clear.AddComponent<ui::Button>()->onClick.AddListener([viewHandle] {
      if (viewHandle.Exists()) viewHandle->ClearSearch();
    });
    view->searchButton = &searchButton;
    view->clearButton = &clear;
    auto* logic = search.AddComponent<FurnitureSearch>();
    logic->furnitureSearchView = view;
    const engine::Handle<FurnitureSearch> logicHandle(logic);
    input->onValueChanged.AddListener([logicHandle](const std::string& text) {
      if (logicHandle.Exists()) logicHandle->Search(text);
    });
    input->onEndEdit.AddListener([logicHandle](const std::string& text) {
      if (logicHandle.Exists()) logicHandle->SetSearchResult(text);
    });
    search.SetActive(false);
    *searchOut = logic;
  }
  return *item;
}

// A catalog list entry: a button over its name and count.
SceneObject& CatalogEntryTemplate(SceneObject& templates, bool subcatalog = false) {
  SceneObject& o = ui::CreateUIObject(subcatalog ? "SubcatalogItem" : "CatalogItem", &templates.GetTransform());
  ui::RectTransform::Of(o)->SetSizeDelta({200, 38});
  auto* layout = o.AddComponent<ui::LayoutElement>();
  layout->minHeight = layout->preferredHeight = 38;
  o.AddComponent<ui::Button>();  // the entry selects itself by it
  auto* item = o.AddComponent<CatalogItemView>();
  item->background = Paint(o, engine::Color(0.93f, 0.94f, 0.96f, 1));
  item->name = Label("Name", o, 14, ui::TextAnchor::MiddleLeft);
  item->amount = Label("Amount", o, 12, ui::TextAnchor::MiddleRight, {0, 0}, {1, 1}, 10);
  SceneObject& icon = Box("Icon", o, {0, 0.5f}, {0, 0.5f}, {8, -15}, {38, 15});
  item->icon = Paint(icon, engine::Color::White(), false);
  item->icon->SetEnabled(false);
  item->spriteLoader = icon.AddComponent<ItemSpriteLoader>();
  // A line of a catalog's sub-catalogs knows the one it shows, by its own name and count.
  if (subcatalog) {
    auto* line = o.AddComponent<SubcatalogItemView>();
    line->title = item->name;
    line->amount = item->amount;
  }
  o.SetActive(false);
  return o;
}

// The pooled look of a card: background, icon, name, size and price.
FurniturePoolItem& CardViewTemplate(SceneObject& templates) {
  SceneObject& o = ui::CreateUIObject("FurniturePoolItem", &templates.GetTransform());
  ui::RectTransform::Of(o)->SetSizeDelta({120, 150});
  auto* view = o.AddComponent<FurniturePoolItem>();
  view->furnitureName = catalog_widgets::CardFace(o, *view, 0.4f, 0.22f, 0);
  view->background = o.GetComponent<ui::Image>();
  // The mark of a composite item, at the top left; the view button at the top right, for items of
  // a subcatalog that lets them be viewed alone.
  SceneObject& mark = Box("ComplexIcon", o, {0, 1}, {0, 1}, {4, -16}, {16, -4});
  view->complexIcon = Paint(mark, engine::Color(0.35f, 0.45f, 0.7f, 1), false);
  view->complexIcon->SetEnabled(false);
  SceneObject& look = Box("ViewButton", o, {1, 1}, {1, 1}, {-40, -22}, {-4, -4});
  Paint(look, engine::Color(0.8f, 0.85f, 0.92f, 1));
  look.AddComponent<ui::Button>();
  Label("Text", look, 10, ui::TextAnchor::MiddleCenter)->SetText("Вид");
  look.SetActive(false);
  view->viewButton = &look;
  o.SetActive(false);
  return *view;
}

// A card: an empty placeholder in the grid; its click selects, its press and drag carry it.
SceneObject& CardTemplate(SceneObject& templates) {
  SceneObject& o = ui::CreateUIObject("FurnitureItem", &templates.GetTransform());
  ui::RectTransform::Of(o)->SetSizeDelta({120, 150});
  Paint(o, engine::Color(1, 1, 1, 0.01f));
  o.AddComponent<ui::Button>();  // the card selects itself by it
  o.AddComponent<FurnitureItem>();
  // A card is taken by the hand: dragged into the room.
  o.AddComponent<CursorSetter>()->type = CursorVisualType::Hand;
  // The small information form a delay after the pointer entered the card.
  o.AddComponent<FurnitureInformationController>();
  o.SetActive(false);
  return o;
}

// One labelled row of an information form: its object and its value text.
SceneObject& FormRow(const char* name, SceneObject& form, float top, const char* caption, ui::Text*& value) {
  SceneObject& row = Box(name, form, {0, 1}, {1, 1}, {10, top - 22}, {-10, top});
  Label("Caption", row, 12, ui::TextAnchor::MiddleLeft, {0, 0}, {0.35f, 1})->SetText(caption);
  value = Label("Value", row, 12, ui::TextAnchor::MiddleLeft, {0.35f, 0}, {1, 1});
  return row;
}

// An information form's face: its picture (`iconSide` wide, a texture picture over the sprite), the
// name under it down to `nameTop` and the rows of size, maker, price and description from
// `rowsTop`, 22 apart. Returns the size row's value.
ui::Text* FormFace(SceneObject& o, InformationFormParts& form, float iconSide, int nameSize, float nameTop,
                   float rowsTop) {
  form.informationForm = &o;
  SceneObject& icon = Box("Icon", o, {0.5f, 1}, {0.5f, 1}, {-iconSide / 2, -10 - iconSide}, {iconSide / 2, -10});
  form.furnitureIcon = Paint(icon, engine::Color::White(), false);
  SceneObject& raw = Fill("Texture", icon);
  form.rawImage = raw.AddComponent<ui::RawImage>();
  form.rawImage->SetRaycastTarget(false);
  form.furnitureName = Label("Name", o, nameSize, ui::TextAnchor::MiddleCenter, {0, 1}, {1, 1});
  ui::RectTransform::Of(form.furnitureName->GetSceneObject())->SetOffsetMin({10, nameTop - 26});
  ui::RectTransform::Of(form.furnitureName->GetSceneObject())->SetOffsetMax({-10, nameTop});
  ui::Text* size = nullptr;
  ui::Text* value = nullptr;
  form.sizeGameObj = &FormRow("Size", o, rowsTop, "Размер", size);
  form.factoryGameObj = &FormRow("Factory", o, rowsTop - 22, "Фабрика", value);
  form.factoryFurniture = value;
  form.priceGameObj = &FormRow("Price", o, rowsTop - 44, "Цена", value);
  form.priceFurniture = value;
  // The description may take several lines: its caption and text start at the row's top, the
  // first line level with the lines of the rows above.
  SceneObject& description = FormRow("Description", o, rowsTop - 70, "Описание", value);
  for (ui::Text* text : description.GetComponentsInChildren<ui::Text>(true)) text->alignment = ui::TextAnchor::UpperLeft;
  form.descriptionObj = &description;
  form.descriptionFurniture = value;
  return size;
}

// The small form beside a card: picture, name and the rows.
FurnitureInformationForm& SmallInformationForm(SceneObject& canvas) {
  SceneObject& o = Box("FurnitureInformationForm", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {-130, -130}, {130, 130});
  Paint(o, engine::Color(1, 1, 1, 0.97f), false);
  auto* form = o.AddComponent<FurnitureInformationForm>();
  form->furnituresize = FormFace(o, *form, 100, 14, -114, -144);
  o.SetActive(false);
  return *form;
}

SceneObject& FormButton(const char* name, SceneObject& form, float left, float right, const char* caption) {
  SceneObject& b = Box(name, form, {0, 0}, {0, 0}, {left, 10}, {right, 44});
  Paint(b, engine::Color(0.3f, 0.5f, 0.85f, 1));
  Label("Text", b, 13, ui::TextAnchor::MiddleCenter)->SetText(caption);
  b.AddComponent<ui::Button>();
  return b;
}

// The big form right of the catalog panel: the rows, an editable price, place and view buttons.
BigFurnitureInformationFormView& BigInformationForm(SceneObject& canvas) {
  SceneObject& o = Box("BigFurnitureInformationForm", canvas, {0, 0.5f}, {0, 0.5f},
                       {kPanelMargin * 2 + kPanelWidth, -180}, {kPanelMargin * 2 + kPanelWidth + 300, 180});
  Paint(o, engine::Color(1, 1, 1, 0.98f));
  auto* form = o.AddComponent<BigFurnitureInformationFormView>();
  form->furnitureSize = FormFace(o, *form, 140, 15, -154, -184);
  form->rawImage->SetEnabled(false);
  SceneObject& field = Box("EditablePrice", *form->priceGameObj.Get(), {0.35f, 0}, {1, 1});
  Paint(field, engine::Color(0.94f, 0.95f, 0.97f, 1));
  auto* input = field.AddComponent<ui::InputField>();
  input->textComponent = Label("Text", field, 12, ui::TextAnchor::MiddleLeft);
  form->editablePrice = input;
  field.SetActive(false);
  form->placeObjectButton = &FormButton("PlaceButton", o, 10, 145, "Поставить");
  form->viewObjectButton = &FormButton("ViewButton", o, 155, 290, "Посмотреть");
  o.SetActive(false);
  return *form;
}

CatalogFurnituresGroupTitle& HeadingTemplate(SceneObject& templates) {
  SceneObject& o = ui::CreateUIObject("GroupTitle", &templates.GetTransform());
  ui::RectTransform::Of(o)->SetSizeDelta({240, 28});
  auto* heading = o.AddComponent<CatalogFurnituresGroupTitle>();
  heading->title = Label("Text", o, 14, ui::TextAnchor::MiddleLeft);
  o.SetActive(false);
  return *heading;
}

CatalogCategoryPanelItem& TabTemplate(SceneObject& templates) {
  SceneObject& o = ui::CreateUIObject("CategoryTab", &templates.GetTransform());
  ui::RectTransform::Of(o)->SetSizeDelta({kStripWidth, 60});
  auto* layout = o.AddComponent<ui::LayoutElement>();
  layout->minHeight = layout->preferredHeight = 60;
  Paint(o, engine::Color(0.8f, 0.84f, 0.9f, 1));
  o.AddComponent<ui::Button>();  // the tab's click
  auto* tab = o.AddComponent<CatalogCategoryPanelItem>();
  SceneObject& icon = Box("Icon", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {-16, -16}, {16, 16});
  tab->icon = icon.AddComponent<ui::RawImage>();
  tab->icon->SetRaycastTarget(false);
  // The title along the tab's foot: a taller tab gives it a 30 high strip there, under the icon.
  tab->title = Label("Title", o, 10, ui::TextAnchor::LowerCenter, {0, 0}, {1, 0}, 2);
  auto* titleRect = ui::RectTransform::Of(tab->title->GetSceneObject());
  titleRect->SetPivot({0.5f, 0});
  titleRect->SetAnchoredPosition({0, 3});
  titleRect->SetSizeDelta({-4, 30});
  o.SetActive(false);
  return *tab;
}

// The alternatives panel in the right slot's place, over the settings panel while it is current:
// a title, a close button and a scrolling column of entries.
AlternativesPanel& BuildAlternativesPanel(SceneObject& templates) {
  SceneObject& o = catalog_widgets::RightEdgePanel("AlternativesPanelCanvas", "AlternativesPanel");
  Paint(o, engine::Color(0.96f, 0.96f, 0.97f, 1));
  auto* panel = o.AddComponent<AlternativesPanel>();
  Label("Title", o, 16, ui::TextAnchor::MiddleLeft, {0, 1}, {1, 1});
  auto* title = o.GetTransform().Find("Title");
  ui::RectTransform::Of(title->GetSceneObject())->SetOffsetMin({14, -40});
  ui::RectTransform::Of(title->GetSceneObject())->SetOffsetMax({-50, -6});
  title->GetSceneObject().GetComponent<ui::Text>()->SetText("Похожие товары");
  SceneObject& close = Box("CloseButton", o, {1, 1}, {1, 1}, {-40, -38}, {-8, -6});
  Paint(close, engine::Color(0.8f, 0.7f, 0.7f, 1));
  Label("Icon", close, 14, ui::TextAnchor::MiddleCenter)->SetText("×");
  // A device item is offered for a furniture when its device model (the one named like it) has at
  // most one shown parameter and is of a kind the furniture's activator can be driven by. The
  // catalog's items are plain furniture records; the models come from the devices' catalog.
  panel->supportsSensor = [](const Furniture& sensor, IActivator& activator) {
    const SensorsModelManager* models = SensorsModelManager::Instance();
    if (!models) return false;
    const std::vector<SensorModel::SensorType> kinds = activator.GetSupportedSensorType();
    for (SensorModel::BaseSensor* model : models->GetSensors({sensor.name}))
      if (model && model->GetSensorParamsAmount() <= 1 && model->IsSupportSensorType(kinds)) return true;
    return false;
  };
  const engine::Handle<AlternativesPanel> self(panel);
  close.AddComponent<ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->HideOnClick();
  });
  SceneObject& body = Box("Body", o, {0, 0}, {1, 1}, {8, 8}, {-8, -46});
  ui::ScrollRect* scroll = nullptr;
  SceneObject* viewport = nullptr;
  SceneObject& entries = ScrollView("Scroll", body, scroll, viewport);
  auto* layout = entries.AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 4;
  panel->content = &entries.GetTransform();

  SceneObject& entry = ui::CreateUIObject("AlternativeItem", &templates.GetTransform());
  ui::RectTransform::Of(entry)->SetSizeDelta({300, 64});
  auto* entryLayout = entry.AddComponent<ui::LayoutElement>();
  entryLayout->minHeight = entryLayout->preferredHeight = 64;
  Paint(entry, engine::Color(0.9f, 0.92f, 0.95f, 1));
  auto* item = entry.AddComponent<AlternativeItem>();
  SceneObject& icon = Box("Icon", entry, {0, 0.5f}, {0, 0.5f}, {6, -28}, {62, 28});
  item->image = Paint(icon, engine::Color::White(), false);
  item->itemSpriteLoader = icon.AddComponent<ItemSpriteLoader>();
  item->title = Label("Title", entry, 13, ui::TextAnchor::MiddleLeft);
  ui::RectTransform::Of(item->title->GetSceneObject())->SetOffsetMin({70, 0});
  entry.SetActive(false);
  panel->alternativeItem = item;
  o.SetActive(false);
  return *panel;
}

}  // namespace

CatalogMenuManager& InstallCatalogBrowser(StartScene&) {
  SceneObject& canvasObject = ui::CreateUIObject("CatalogCanvas", nullptr);
  auto* canvas = canvasObject.AddComponent<ui::Canvas>();
  // Behind the other panels' canvases: the windows that open over the left side stay in front.
  canvas->SetSortingOrder(-1);
  SceneObject& templates = ui::CreateUIObject("CatalogTemplates", &canvasObject.GetTransform());
  templates.SetActive(false);

  // The left panel, below the top bar's buttons and clear of the screen's edges: the strip on its
  // left edge, the list and the cards beside it.
  SceneObject& left = Box("CatalogPanel", canvasObject, {0, 0}, {0, 1}, {kPanelMargin, kPanelMargin},
                          {kPanelMargin + kPanelWidth, -kTopBarHeight});
  Paint(left, engine::Color(0.95f, 0.95f, 0.96f, 1));

  SceneObject& stripObject = Box("CatalogCategoryPanel", left, {0, 0}, {0, 1}, {0, kFootHeight}, {kStripWidth, 0});
  auto* strip = stripObject.AddComponent<CatalogCategoryPanel>();
  // It widens and narrows from its left edge, the panel's.
  if (ui::RectTransform* rect = ui::RectTransform::Of(stripObject)) {
    rect->SetPivot({0, 0.5f});
    rect->SetOffsetMin({0, kFootHeight});
    rect->SetOffsetMax({kStripWidth, 0});
  }
  ui::ScrollRect* stripScroll = nullptr;
  SceneObject* stripViewport = nullptr;
  SceneObject& tabs = ScrollView("Tabs", stripObject, stripScroll, stripViewport);
  strip->scrollRect = stripScroll;
  strip->container = ui::RectTransform::Of(tabs);
  strip->verticalLayoutGroup = tabs.AddComponent<ui::VerticalLayoutGroup>();
  strip->entryTemplate = &TabTemplate(templates);
  strip->rectTranform = ui::RectTransform::Of(stripObject);
  stripObject.AddComponent<CatalogCategoryData>();

  SceneObject& browser = Box("Browser", left, {0, 0}, {1, 1}, {kStripWidth, kFootHeight}, {0, 0});
  browser.AddComponent<CategoryStripNeighbour>()->strip = strip;

  // The main list's title with the search row stays on top; the list below it comes and goes.
  FurnitureSearch* search = nullptr;
  CatalogItemBase& mainTitle = Title(browser, true, &search);
  // Under it the tool row (groups tabs and the filter button), then the list.
  SceneObject& toolRow = Box("CatalogToolRow", browser, {0, 1}, {1, 1}, {0, -kTitleHeight - kToolRowHeight}, {0, -kTitleHeight});
  SceneObject& menuObject = Box("CatalogMenu", browser, {0, 0}, {1, 1}, {0, 0}, {0, -kTitleHeight - kToolRowHeight});
  auto* menu = menuObject.AddComponent<CatalogMenu>();
  menu->title = &mainTitle;
  ui::ScrollRect* listScroll = nullptr;
  SceneObject* listViewport = nullptr;
  SceneObject& entries = ScrollView("Scroll", menuObject, listScroll, listViewport);
  auto* entriesLayout = entries.AddComponent<ui::VerticalLayoutGroup>();
  entriesLayout->spacing = 2;
  menu->rootObject = &menuObject;
  menu->panel = ui::RectTransform::Of(entries);
  menu->scroll = listScroll;
  menu->catalogItem = &CatalogEntryTemplate(templates);
  menu->subcatalogItem = &CatalogEntryTemplate(templates, true);

  // The cards, under the search row and the tool row (its filter sorts the cards too).
  SceneObject& itemsObject =
      Box("SubcatalogItemsPanel", browser, {0, 0}, {1, 1}, {0, 0}, {0, -kTitleHeight - kToolRowHeight});
  auto* items = itemsObject.AddComponent<SubcatalogItemsPanel>();
  itemsObject.AddComponent<SubcatalogMenu>();
  items->title = &Title(itemsObject, false, nullptr);
  SceneObject& cardsArea = Box("Cards", itemsObject, {0, 0}, {1, 1}, {0, 0}, {0, -kTitleHeight});
  ui::ScrollRect* cardsScroll = nullptr;
  SceneObject* cardsViewport = nullptr;
  SceneObject& cards = ScrollView("Scroll", cardsArea, cardsScroll, cardsViewport);
  // A card dragged out of the list freezes the list until it is let go.
  cards.AddComponent<ScrollRectUtil>()->scrollRect = cardsScroll;
  auto* grid = cards.AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {120, 150};
  grid->spacing = {6, 6};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  items->rootPanel = ui::RectTransform::Of(*cardsViewport);
  items->furnitureContentPanel = ui::RectTransform::Of(cards);
  items->furnitureItemTemplate = &CardTemplate(templates);
  items->furniturePoolItem = &CardViewTemplate(templates);
  items->groupTitleTemplate = &HeadingTemplate(templates);
  itemsObject.SetActive(false);

  // The drag icon over everything, and the drag controllers.
  SceneObject& iconObject = Box("DragItem", canvasObject, {0, 0}, {0, 0}, {-40, -40}, {40, 40});
  auto* dragIcon = iconObject.AddComponent<DragItem>();
  dragIcon->image = Paint(iconObject, engine::Color::White(), false);
  SceneObject& rawIcon = Fill("Texture", iconObject);
  dragIcon->rawImage = rawIcon.AddComponent<ui::RawImage>();
  dragIcon->rawImage->SetRaycastTarget(false);
  dragIcon->SetEnabled(false);
  SceneObject& drags = *SceneObject::Create("DragItemController");
  auto* furnitureDrag = drags.AddComponent<DragFurnitureItemController>();
  furnitureDrag->canvas = canvas;
  furnitureDrag->furIcon = dragIcon;
  auto* elementDrag = drags.AddComponent<DragElementItemController>();
  elementDrag->canvas = canvas;
  elementDrag->furIcon = dragIcon;

  BuildAlternativesPanel(templates);
  BuildAdditionalPartsPanel();

  // The information forms over the cards.
  FurnitureInformationForm& smallForm = SmallInformationForm(canvasObject);
  BigFurnitureInformationFormView& bigForm = BigInformationForm(canvasObject);
  auto* forms = SceneObject::Create("FurnitureInformationFormManager")->AddComponent<FurnitureInformationFormManager>();
  forms->furnitureInformationForm = &smallForm.GetSceneObject();
  forms->bigFurnitureInformationForm = &bigForm.GetSceneObject();
  forms->furnitureItemsPanel = ui::RectTransform::Of(left);
  forms->canvas = ui::RectTransform::Of(canvasObject);
  forms->catalogMenu = menu;

  SceneObject& managerObject = *SceneObject::Create("CatalogMenuManager");
  managerObject.AddComponent<FavoritesManager>();
  auto* manager = managerObject.AddComponent<CatalogMenuManager>();
  manager->mainCatalog = menu;
  manager->itemsPanel = items;
  manager->catalogCategoryPanel = strip;
  manager->catalogCategoryData = stripObject.GetComponent<CatalogCategoryData>();
  manager->catalogsCategoryPanelStatus = CatalogsCategoryPanelStatus::Enabled;
  InstallCatalogFilters(toolRow, menuObject, canvasObject, *menu, *manager);
  manager->toolRow = &toolRow;
  manager->catalogPanel = &left;
  toolRow.SetActive(false);
  // The modules of the composite item being edited, in the catalog's place.
  SceneObject& elements = InstallElementsPanels(browser, kTitleHeight, templates, canvasObject, menuObject, *items,
                                                search, *manager)
                              .GetSceneObject();
  // The cards panel comes over the tool row, the modules over both.
  itemsObject.GetTransform().SetAsLastSibling();
  elements.GetTransform().SetAsLastSibling();
  smallForm.GetSceneObject().GetTransform().SetAsLastSibling();
  bigForm.GetSceneObject().GetTransform().SetAsLastSibling();
  iconObject.GetTransform().SetAsLastSibling();
  if (search) {
    search->subcatalogItemsPanel = items;
    search->catalogManger = manager;
  }
  return *manager;
}

}  // namespace DuduverudIzeriv
