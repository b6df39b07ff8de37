/*
 * Builds and runs a price window: a title row with search, markup and factory controls above
 * tables of name, price, markup and final price. CreateFurniturePricesView assembles the window
 * once, hidden, with inactive templates for the title row, table, row and cell. Init then clones a
 * title row, turns the price entries into row descriptions and hands them to the TableManager,
 * which does the displaying, filtering and cell updates. Controls report to the title row, which
 * passes search events on to the view and factory or markup choices to the callbacks given to
 * Init. The two sides hold one another through handles that are checked before use, since either
 * can be destroyed first.
 */
#include "prices/FurniturePricesView.h"

#include <charconv>

#include "core/base/Provider.h"
#include "core/utils/UtilsGeometry.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "prices/PriceCategoryView.h"
#include "prices/PriceUi.h"
#include "ui/toolkit/tables/TableCell.h"
#include "ui/toolkit/tables/TableManager.h"
#include "ui/toolkit/tables/TableRow.h"
#include "ui/toolkit/tables/TableView.h"

namespace DuduverudIzeriv {

namespace {

// Prices pass through this one formatter on their way into cells, and ReadNumber must be able to
// parse what it produces, because UpdateMarkup reads prices back from the cell text.
std::string Text(float value) { return engine::NumberFormat::ToText(value); }

// A number in the table's text form (decimal comma or point); nullopt for any other text.
std::optional<float> ReadNumber(std::string text) {
  // The string is taken by value, so swapping commas leaves the caller's text alone.
  // std::from_chars accepts a point whatever the locale, hence "12,5" is read as 12.5.
  for (char& c : text)
    if (c == ',') c = '.';
  if (text.empty()) return std::nullopt;
  float value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be consumed. "1,234.5" becomes "1.234.5", parsing stops at the second
  // point and the result is nullopt, not 1.234; a column heading fails in the same way.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Tolerates a handle with no object behind it, so a title row lacking one of its buttons still
// works.
template <class T>
void SetActive(const engine::Handle<T>& handle, bool active) {
  if (handle.Exists()) handle->SetActive(active);
}

}  // namespace

/* FurniturePricesViewTitle */

void FurniturePricesViewTitle::OnCloned(const engine::CloneMap& map) {
  // In a fresh copy these handles still refer to the template's controls. They are remapped to the
  // copied ones here, before Init attaches listeners; otherwise the visible row would have dead
  // controls and the hidden template live ones.
  searchInputField = map.Remap(searchInputField);
  markupInputField = map.Remap(markupInputField);
  factoryDropdown = map.Remap(factoryDropdown);
  resetFilterButton = map.Remap(resetFilterButton);
  filterButton = map.Remap(filterButton);
}

// Fills the row and wires its controls. It can be run again on the same row, because each listener
// list is emptied before its listener is added. A missing control is skipped without affecting the
// others.
void FurniturePricesViewTitle::Init(float currentMarkup, const std::vector<std::string>& factories,
                                    std::function<void(const std::string&)> onFactoryChanged,
                                    std::function<void(const std::string&)> onMarkupChanged) {
  // Kept as a member because the dropdown listener looks the chosen factory up here long after
  // this call has returned.
  factories_ = factories;
  onFactoryChanged_ = std::move(onFactoryChanged);
  onMarkupChanged_ = std::move(onMarkupChanged);
  // The listeners below belong to the controls and may fire when this row is gone, so they capture
  // a handle and test it instead of holding a raw this.
  engine::Handle<FurniturePricesViewTitle> self(this);
  if (engine::ui::InputField* search = searchInputField.Get()) {
    search->onValueChanged.RemoveAllListeners();
    search->onValueChanged.AddListener([self](const std::string& text) {
      if (self.Exists()) self->OnUpdateText(text);
    });
    search->onEndEdit.RemoveAllListeners();
    search->onEndEdit.AddListener([self](const std::string& text) {
      if (self.Exists()) self->OnEnterText(text);
    });
  }
  if (engine::ui::Button* find = filterButton.Exists() ? filterButton->GetComponent<engine::ui::Button>() : nullptr) {
    find->onClick.RemoveAllListeners();
    find->onClick.AddListener([self] {
      if (!self.Exists()) return;
      // The field is looked up at click time, so the button searches for the text as it stands
      // then. Without a field it reports an empty string, which the view treats as removing the
      // filter.
      const engine::ui::InputField* search = self->searchInputField.Get();
      self->OnEnterText(search ? search->GetText() : std::string());
    });
  }
  if (engine::ui::Button* reset = resetFilterButton.Exists() ? resetFilterButton->GetComponent<engine::ui::Button>() : nullptr) {
    reset->onClick.RemoveAllListeners();
    reset->onClick.AddListener([self] {
      if (self.Exists()) self->OnResetFilter();
    });
  }
  if (engine::ui::InputField* markup = markupInputField.Get()) {
    // Displays the starting markup without raising the field's change event; the markup callback
    // is tied to the end of an edit.
    markup->SetTextWithoutNotify(Text(currentMarkup));
    markup->onEndEdit.RemoveAllListeners();
    markup->onEndEdit.AddListener([self](const std::string& text) {
      if (self.Exists() && self->onMarkupChanged_) self->onMarkupChanged_(text);
    });
  }
  engine::ui::Dropdown* dropdown = factoryDropdown.Get();
  if (!dropdown) return;
  dropdown->options.clear();
  // The "all factories" entry takes option 0, which shifts the factories by one: option 1 is
  // factories_[0] and option 3 is factories_[2]. The listener below depends on this order.
  dropdown->options.push_back({"Все фабрики", nullptr});
  for (const std::string& factory : factories_) dropdown->options.push_back({factory, nullptr});
  dropdown->onValueChanged.RemoveAllListeners();
  dropdown->onValueChanged.AddListener([self](int option) {
    if (!self.Exists()) return;
    // "All factories" is reported as an empty string, so a receiver has to read "" as no
    // restriction.
    if (option == 0) {
      if (self->onFactoryChanged_) self->onFactoryChanged_("");
      return;
    }
    // Guards the index: with two factories, options 1 and 2 are accepted, while 3 or a negative
    // value is ignored.
    if (option < 1 || static_cast<std::size_t>(option) > self->factories_.size()) return;
    self->selectedFactory = self->factories_[static_cast<std::size_t>(option) - 1];
    if (self->onFactoryChanged_) self->onFactoryChanged_(self->selectedFactory);
  });
  // Falls back to option 0 when no factory is remembered or the remembered one is absent from the
  // new list. When a name occurs twice, the first occurrence wins.
  int preselected = 0;
  if (!selectedFactory.empty())
    for (std::size_t i = 0; i < dropdown->options.size(); ++i) {
      engine::Log::Info(dropdown->options[i].text + "/" + selectedFactory);
      if (dropdown->options[i].text == selectedFactory) {
        preselected = static_cast<int>(i);
        break;
      }
    }
  // Set silently: a notification here would call onFactoryChanged_ as if the user had picked a
  // factory, while the row is still being initialised.
  dropdown->SetValueWithoutNotify(preselected);
}

void FurniturePricesViewTitle::SetCallback(std::function<void()> onReset, std::function<void(const std::string&)> onEnter,
                                           std::function<void(const std::string&)> onUpdate) {
  // Replaces the earlier callbacks instead of adding to them. Empty functions are left out, so
  // Invoke never reaches a std::function with no target, which would throw.
  onResetFilter.Clear();
  onEnterText.Clear();
  onUpdateText.Clear();
  if (onReset) onResetFilter.Add(std::move(onReset));
  if (onEnter) onEnterText.Add(std::move(onEnter));
  if (onUpdate) onUpdateText.Add(std::move(onUpdate));
}

void FurniturePricesViewTitle::OnResetFilter() {
  // Cleared silently, so a reset is reported once through onResetFilter and not also as typed text
  // through onUpdateText.
  if (engine::ui::InputField* search = searchInputField.Get()) search->SetTextWithoutNotify("");
  onResetFilter.Invoke();
}

void FurniturePricesViewTitle::OnEnterText(const std::string& text) { onEnterText.Invoke(text); }
void FurniturePricesViewTitle::OnUpdateText(const std::string& text) { onUpdateText.Invoke(text); }

void FurniturePricesViewTitle::SetActiveSearchButton(bool active) {
  // The buttons are exact opposites, one shown and the other hidden. They occupy the same place in
  // the row, so both must change together.
  SetActive(filterButton, active);
  SetActive(resetFilterButton, !active);
}

/* FurniturePricesView */

void FurniturePricesView::OnCreate() {
  // The provider receives a getter, not a pointer: the handle is resolved at each request, so the
  // registration holds no raw address of this view.
  engine::Handle<FurniturePricesView> self(this);
  Provider<IFurniturePricesView>::Set([self]() -> IFurniturePricesView* { return self.Get(); });
}

void FurniturePricesView::OnDestroy() {
  // Withdraws the registration if it still leads to this view. When another view has registered
  // since, its entry is left in place.
  if (Provider<IFurniturePricesView>::Get() == this) Provider<IFurniturePricesView>::Set({});
}

// Prefers the manager wired to this window and falls back to the shared instance. The result may
// be null, so callers test it.
TableManager* FurniturePricesView::Tables() { return tableManager.Exists() ? tableManager.Get() : TableManager::Instance(); }

// Produces a header row followed by a row per price: three prices give four rows, and an empty
// dictionary gives two, the header and a message. Column order is a contract: OnEnterFilter
// searches column 0, while UpdateMarkup reads column 1 and writes column 3. Rows follow the
// unordered_map's iteration order, so they are not sorted.
TableRows FurniturePricesView::InitPriceDescriptionsRows(const std::unordered_map<std::string, float>& pricesDictionary,
                                                         int markup,
                                                         const std::function<float(float, float)>& onPriceWithMarkup) {
  TableRows rows;
  rows.reserve(pricesDictionary.size() + 1);
  auto header = std::make_shared<TableRowDescription>();
  // Header cells get text but no name, unlike the "Price", "Markup" and "FinalPrice" cells below,
  // whose names let an update address a column.
  for (const char* text : {"Наименование", "Цена", "Наценка", "Итоговая цена"}) {
    TableCellDescription cell;
    cell.text = text;
    header->tableCellDescriptions.push_back(std::move(cell));
  }
  rows.push_back(std::move(header));
  const std::string markupText = std::to_string(markup);
  for (const auto& [name, price] : pricesDictionary) {
    auto row = std::make_shared<TableRowDescription>();
    row->tableCellDescriptions.resize(4);
    row->tableCellDescriptions[0].text = name;
    row->tableCellDescriptions[1].name = "Price";
    row->tableCellDescriptions[1].text = Text(price);
    row->tableCellDescriptions[2].name = "Markup";
    row->tableCellDescriptions[2].text = markupText;
    row->tableCellDescriptions[3].name = "FinalPrice";
    // An entry may bring its own pricing function; the plain percentage is the fallback. Both work
    // from the numeric price, not its formatted text.
    const float final = onPriceWithMarkup ? onPriceWithMarkup(price, static_cast<float>(markup))
                                          : UtilsGeometry::AddPercentToValue(price, static_cast<float>(markup));
    row->tableCellDescriptions[3].text = Text(final);
    rows.push_back(std::move(row));
  }
  if (pricesDictionary.empty()) {
    // An empty list says why it is empty.
    auto row = std::make_shared<TableRowDescription>();
    row->tableCellDescriptions.resize(4);
    // Named apart from the price cells, with no text set in the other three columns, so the
    // numeric pass in UpdateMarkup finds nothing to recalculate in this row.
    row->tableCellDescriptions[0].name = "NoPrices";
    row->tableCellDescriptions[0].text = kNoPricesText;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Shows the window with a new set of prices. It can be called repeatedly: the title row is rebuilt
// each time and the tables are handed over afresh. The factory and markup callbacks go to the
// title row, while search events come back to this view.
void FurniturePricesView::Init(const std::vector<ExelCatalog::ExelRouterPriceData>& listExelPrices,
                               std::function<void(const std::string&)> onFactoryChanged,
                               std::function<void(const std::string&)> onMarkupChanged) {
  // An empty list is refused before anything changes, so whatever the window showed stays. This
  // check also makes the front() call below valid.
  if (listExelPrices.empty()) {
    engine::Log::Error("[FurniturePricesView] No price data to show");
    return;
  }
  GetSceneObject().SetActive(true);
  // The old row goes before the new one is cloned, so the title area doesn't hold two rows at
  // once.
  if (FurniturePricesViewTitle* previous = currentTitleItem.Get()) engine::Object::DestroyImmediate(&previous->GetSceneObject());
  currentTitleItem.Reset();
  if (FurniturePricesViewTitle* templ = furniturePricesViewTitle.Get()) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(templ->GetSceneObject(), content.Get());
    // The template is kept inactive and its copy starts out the same way, so it has to be switched
    // on.
    copy->SetActive(true);
    currentTitleItem = copy->GetComponent<FurniturePricesViewTitle>();
  }
  FurniturePricesViewTitle* title = currentTitleItem.Get();
  engine::Handle<FurniturePricesView> self(this);
  // The title row's event names differ from the view's methods: its reset leads to OnResetFilter,
  // a finished search to OnEnterFilter, and each change while typing to OnEnterText. These must be
  // attached before title->OnResetFilter() runs further down.
  if (title)
    title->SetCallback(
        [self] {
          if (self.Exists()) self->OnResetFilter();
        },
        [self](const std::string& text) {
          if (self.Exists()) self->OnEnterFilter(text);
        },
        [self](const std::string& text) {
          if (self.Exists()) self->OnEnterText(text);
        });
  std::vector<std::string> factories;
  // Factory lists are joined in entry order without removing duplicates, so a factory named by two
  // entries appears twice in the dropdown.
  for (const auto& entry : listExelPrices) factories.insert(factories.end(), entry.factories.begin(), entry.factories.end());
  if (title)
    title->Init(static_cast<float>(listExelPrices.front().markup), factories, std::move(onFactoryChanged),
                std::move(onMarkupChanged));
  std::vector<TableRows> tables;
  std::vector<std::string> titles;
  tables.reserve(listExelPrices.size());
  for (std::size_t i = 0; i < listExelPrices.size(); ++i) {
    const auto& entry = listExelPrices[i];
    tables.push_back(InitPriceDescriptionsRows(entry.pricesDictionary, entry.markup, entry.priceWithMarkup));
    // Titles and tables are filled in step, so index i in both refers to the same price entry.
    titles.push_back(TableTitle(i));
  }
  // Starts from a clean search state: empty field, find button shown and the previous filter
  // lifted, all before the new tables are passed on.
  if (title) title->OnResetFilter();
  if (TableManager* manager = Tables()) manager->InitTableByLineDisplay(titles, kViewTitle, tables, kRowRestriction, false);
}

// Applies a new markup to the first table in two passes: first the table's stored cells, then the
// rows currently on display. Final prices are worked out from the price column, which stays
// untouched, so going from 10 to 20 percent does not stack the two.
void FurniturePricesView::UpdateMarkup(float markup) {
  TableManager* manager = Tables();
  if (!manager) return;
  const std::string markupText = std::to_string(static_cast<int>(markup));
  manager->UpdateAllCellInTable(kFirstTable, "Markup", markupText);
  manager->UpdateAllCellInCurrentRows(kFirstTable, "Markup", markupText);
  if (const std::optional<std::vector<std::string>> prices = manager->GetValuesFromCellsInTable(kFirstTable, "Price"))
    for (std::size_t i = 0; i < prices->size(); ++i)
      if (const std::optional<float> price = ReadNumber((*prices)[i]))
        manager->UpdateCellInTable(kFirstTable, static_cast<int>(i), 3, Text(UtilsGeometry::AddPercentToValue(*price, markup)));
  // Covers the rows on display by position. Those whose price cell is not a number, such as a
  // heading or the "no prices" message, keep their last column unchanged.
  for (int i = 0; i < manager->RowsCount(); ++i)
    if (const std::optional<float> value = ReadNumber(manager->GetCellValueInCurrentRows(i, 1)))
      manager->UpdateCellInCurrentRows(i, 3, Text(UtilsGeometry::AddPercentToValue(*value, markup)));
}

// Runs while the user types and does no filtering; it just swaps the find button for the reset
// button. Empty text changes nothing here, as the way back goes through OnEnterFilter or
// OnResetFilter.
void FurniturePricesView::OnEnterText(const std::string& text) {
  if (FurniturePricesViewTitle* title = currentTitleItem.Get(); title && !text.empty()) title->SetActiveSearchButton(false);
}

// Filters by the name column when there is text. Finishing with an empty field counts as a reset:
// the find button returns and the filter is lifted.
void FurniturePricesView::OnEnterFilter(const std::string& text) {
  TableManager* manager = Tables();
  if (!text.empty()) {
    if (manager) manager->FilterCurrentTable(text, 0);
    return;
  }
  if (FurniturePricesViewTitle* title = currentTitleItem.Get()) title->SetActiveSearchButton(true);
  if (manager) manager->HidelFilterCurrentTable();
}

// Leaves the search field alone, since the title row has already emptied it before raising the
// event.
void FurniturePricesView::OnResetFilter() {
  if (FurniturePricesViewTitle* title = currentTitleItem.Get()) title->SetActiveSearchButton(true);
  if (TableManager* manager = Tables()) manager->HidelFilterCurrentTable();
}

void FurniturePricesView::Hide() { GetSceneObject().SetActive(false); }

/* THE WINDOW */

FurniturePricesView& CreateFurniturePricesView(engine::SceneObject& canvas) {
  using namespace price_ui;
  // The title block's height is shared out: the first 40 units hold the heading and the close
  // button, the remaining 50 the search row. The search row therefore ends at kPad + 90, exactly
  // where the viewport begins.
  constexpr float kWidth = 760, kHeight = 560, kTitle = 90;
  engine::SceneObject& window = AddWindow(canvas, "FurniturePricesView", {kWidth, kHeight});
  auto* tables = window.AddComponent<TableManager>();
  // Reserved between heading and close button: the dropdown runs from 500 - kPad to 640 - kPad,
  // and the button starts 10 units later at 650 - kPad. The heading is narrowed by the same
  // constant to 470.
  constexpr float kCategoriesWidth = 140;
  tables->titleText = &AddText(window, "ViewTitle", "", -kPad, kWidth - 150 - kCategoriesWidth);
  const engine::Handle<engine::SceneObject> windowHandle(&window);
  AddButton(window, "Закрыть", {kWidth - kPad - 110, -kPad}, 110, [windowHandle] {
    if (windowHandle.Exists()) windowHandle->SetActive(false);
  });
  // The router's price categories left of «Закрыть», shown only for a router that has them.
  engine::ui::Dropdown& categories =
      AddDropdown(window, "PriceCategories", {kWidth - kPad - 120 - kCategoriesWidth, -kPad}, kCategoriesWidth);
  categories.GetSceneObject().AddComponent<PriceCategoryView>()->categoriesDropdown = &categories;
  categories.GetSceneObject().SetActive(false);
  // The title row's place and its template.
  engine::SceneObject& titleArea = engine::ui::CreateUIObject("TitleRow", &window.GetTransform());
  Place(titleArea, {0, -kPad - 40}, {kWidth, kTitle - 40});
  engine::SceneObject& rowTemplate = engine::ui::CreateUIObject("FurniturePricesViewTitle", &window.GetTransform());
  Place(rowTemplate, {0, 0}, {kWidth, kTitle - 40});
  auto* title = rowTemplate.AddComponent<FurniturePricesViewTitle>();
  title->searchInputField = &AddInput(rowTemplate, "Search", {kPad, -4}, 260);
  // The row binds its controls to itself in Init (a copy's controls start without listeners).
  title->filterButton = &AddButton(rowTemplate, "Найти", {kPad + 270, -4}, 90, [] {});
  // Placed exactly over the find button, because SetActiveSearchButton shows one of the two at a
  // time.
  title->resetFilterButton = &AddButton(rowTemplate, "Сбросить", {kPad + 270, -4}, 90, [] {});
  title->markupInputField = &AddInput(rowTemplate, "Markup", {kPad + 370, -4}, 80);
  // The width takes what is left of the row: from kPad + 460 it extends 290 - 2 * kPad, ending at
  // 750 - kPad.
  title->factoryDropdown = &AddDropdown(rowTemplate, "Factories", {kPad + 460, -4}, kWidth - 470 - 2 * kPad);
  // Hidden because it serves as the source for the copies made in Init and is not itself
  // displayed.
  rowTemplate.SetActive(false);
  // The tables under the title row, from the table template.
  engine::SceneObject& viewport = engine::ui::CreateUIObject("Viewport", &window.GetTransform());
  Place(viewport, {kPad, -kTitle - kPad}, {kWidth - 2 * kPad, kHeight - kTitle - 2 * kPad});
  engine::SceneObject& container = engine::ui::CreateUIObject("Tables", &viewport.GetTransform());
  Place(container, {0, 0}, {kWidth - 2 * kPad, 0});
  auto* column = container.AddComponent<engine::ui::VerticalLayoutGroup>();
  // The column stacks the tables without setting their heights; each table gets its height from
  // its own ContentSizeFitter.
  column->childControlHeight = false;
  column->childForceExpandHeight = false;
  tables->container = &container.GetTransform();
  // The wheel and drags scroll the rows inside the viewport; the rows outside it are not drawn.
  viewport.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0));
  // The transparent image added above gives the mask its shape and gives the pointer something to
  // hit; this flag keeps that image from being drawn.
  viewport.AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
  auto* scrollView = viewport.AddComponent<engine::ui::ScrollRect>();
  scrollView->content = engine::ui::RectTransform::Of(container);
  scrollView->horizontal = false;
  tables->viewport = engine::ui::RectTransform::Of(viewport);
  auto* bar = engine::ui::CreateUIObject("Scroll", &window.GetTransform()).AddComponent<engine::ui::Scrollbar>();
  // For a vertical scroll, 1 is the top and 0 the bottom, so the list opens at its first row.
  bar->SetValueWithoutNotify(1);
  tables->scroll = bar;
  scrollView->SetVerticalScrollbar(bar);
  // Reaching the bottom tells the bar, whose listener brings the next batch of rows.
  const engine::Handle<engine::ui::Scrollbar> barHandle(bar);
  scrollView->onValueChanged.AddListener([barHandle](engine::Vector2 position) {
    engine::ui::Scrollbar* b = barHandle.Get();
    if (!b) return;
    // Set silently so that the explicit Invoke below is the one notification sent from here for a
    // scroll movement.
    b->SetValueWithoutNotify(position.y);
    // Told even when the bar already stood there: the rows added since made the column longer.
    b->onValueChanged.Invoke(position.y);
  });
  // The templates are nested: the table holds a title and a row, and the row holds a cell. Each is
  // linked to its owner's template field and then deactivated, leaving the copying to the table
  // classes.
  engine::SceneObject& viewObject = engine::ui::CreateUIObject("TableTemplate", &window.GetTransform());
  Place(viewObject, {0, 0}, {kWidth - 2 * kPad, 0});
  auto* viewColumn = viewObject.AddComponent<engine::ui::VerticalLayoutGroup>();
  viewColumn->childControlHeight = false;
  viewColumn->childForceExpandHeight = false;
  viewObject.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* tableView = viewObject.AddComponent<TableView>();
  // Each table's own title above its rows.
  engine::SceneObject& tableTitle = engine::ui::CreateUIObject("Title", &viewObject.GetTransform());
  engine::ui::EnsureRectTransform(tableTitle).SetSizeDelta({kWidth - 2 * kPad, 30});
  auto* tableTitleText = tableTitle.AddComponent<engine::ui::Text>();
  tableTitleText->fontSize = 16;
  tableTitleText->fontStyle = engine::ui::FontStyle::Bold;
  tableTitleText->alignment = engine::ui::TextAnchor::MiddleLeft;
  tableTitleText->SetColor(kInk);
  // Text lets the pointer through, so a drag that begins on it still reaches the scroll area
  // behind.
  tableTitleText->SetRaycastTarget(false);
  tableView->_title = tableTitleText;
  // The table object is its own container, so copied rows line up in the same column as the title
  // and count towards the fitted height.
  tableView->_container = &viewObject.GetTransform();
  tableView->_viewportRect = engine::ui::RectTransform::Of(viewport);
  engine::SceneObject& rowObject = engine::ui::CreateUIObject("Row", &viewObject.GetTransform());
  engine::ui::EnsureRectTransform(rowObject).SetSizeDelta({kWidth - 2 * kPad, 30});
  // The cells share the row's width and take its height, which the row grows to its tallest text.
  auto* cells = rowObject.AddComponent<engine::ui::HorizontalLayoutGroup>();
  cells->childControlHeight = true;
  cells->childForceExpandHeight = true;
  auto* row = rowObject.AddComponent<TableRow>();
  engine::SceneObject& cellObject = engine::ui::CreateUIObject("Cell", &rowObject.GetTransform());
  // A quarter of the row, matching the four cells that InitPriceDescriptionsRows puts in each row.
  engine::ui::EnsureRectTransform(cellObject).SetSizeDelta({(kWidth - 2 * kPad) / 4, 30});
  auto* cell = cellObject.AddComponent<TableCell>();
  engine::SceneObject& label = engine::ui::CreateUIObject("Label", &cellObject.GetTransform());
  auto* labelRect = engine::ui::RectTransform::Of(label);
  // Across the cell, centred on its height, as high as its lines: a cell of several lines tells
  // the row the height it needs.
  labelRect->SetAnchorMin({0, 0.5f});
  labelRect->SetAnchorMax({1, 0.5f});
  // With anchors spread across the cell, the width is relative: -6 makes the label six units
  // narrower than the cell. The height of 30 is a starting value that the fitter replaces with the
  // text's own.
  labelRect->SetSizeDelta({-6, 30});
  auto* text = label.AddComponent<engine::ui::Text>();
  label.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  text->fontSize = 14;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(kInk);
  text->SetRaycastTarget(false);
  cell->_text = text;
  // A picture cell: the picture over its ground colour, a square at the cell's left.
  const auto picturePart = [&cellObject](const char* name) {
    engine::SceneObject& part = engine::ui::CreateUIObject(name, &cellObject.GetTransform());
    auto* partRect = engine::ui::RectTransform::Of(part);
    partRect->SetAnchorMin({0, 0.5f});
    partRect->SetAnchorMax({0, 0.5f});
    partRect->SetPivot({0, 0.5f});
    partRect->SetAnchoredPosition({4, 0});
    partRect->SetSizeDelta({26, 26});
    auto* picture = part.AddComponent<engine::ui::RawImage>();
    picture->SetRaycastTarget(false);
    // Both picture parts start hidden, so a plain text cell shows neither.
    part.SetActive(false);
    return picture;
  };
  // Created before the picture because later siblings are drawn on top; swapping these two lines
  // would let the ground colour cover the picture.
  cell->_background = picturePart("Background");
  cell->_rawImage = picturePart("Picture");
  row->_cellTemplate = cell;
  cellObject.SetActive(false);
  tableView->_rowTemplate = row;
  rowObject.SetActive(false);
  viewObject.SetActive(false);
  tables->_tableViewTemplate = tableView;

  // Added once the manager and templates are complete, then pointed at them. With tableManager
  // set, Tables() uses this window's manager instead of the shared instance.
  auto* view = window.AddComponent<FurniturePricesView>();
  view->tableManager = tables;
  view->furniturePricesViewTitle = title;
  view->content = &titleArea.GetTransform();
  // The window stays hidden until Init receives prices and activates it.
  window.SetActive(false);
  return *view;
}

}  // namespace DuduverudIzeriv
