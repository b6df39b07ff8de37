/*
 * Runs the editable tables of additional materials and works, keeping the rows on screen in step
 * with the items held by the shared EstimateCustom. The controller takes or creates an item there,
 * has its view clone a row from the template, and binds the row's cells to that item. An edit goes
 * from the cell through the row's callback into the item, and from there back to the row's cost
 * and the table's total. Deleting goes the same way: the row's onDestroy handler removes the item,
 * then the view drops the row. Handlers hold handles instead of bare pointers to scene objects,
 * since a row or table can be gone when they run.
 */
#include "prices/estimates/EstimateTableController.h"

#include "catalog/model/MaterialTexture.h"
#include "core/utils/UIExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "prices/estimates/CustomMaterialsAndWorksSelection.h"
#include "prices/estimates/EstimateCustom.h"
#include "prices/model/PriceText.h"
#include "ui/toolkit/layout/LayoutUpdater.h"

namespace DuduverudIzeriv {

namespace {

// Fills a cell without raising its change notification, so showing a stored value is not taken for
// an edit.
void SetInput(const engine::Handle<engine::ui::InputField>& field, const std::string& text) {
  if (engine::ui::InputField* f = field.Get()) f->SetTextWithoutNotify(text);
}

void SetText(const engine::Handle<engine::ui::Text>& field, const std::string& text) {
  if (engine::ui::Text* t = field.Get()) t->SetText(text);
}

// An empty handler means the cell may not be edited: it is made read-only and non-interactable
// instead of getting a listener.
void Bind(const engine::Handle<engine::ui::InputField>& field, std::function<void(const std::string&)> handler) {
  engine::ui::InputField* f = field.Get();
  if (!f) return;
  if (!handler) {
    f->readOnly = true;
    f->SetInteractable(false);
    return;
  }
  f->onEndEdit.AddListener(std::move(handler));
}

}  // namespace

/* ROW */

void EstimateTableRow::OnCloned(const engine::CloneMap& map) {
  title = map.Remap(title);
  description = map.Remap(description);
  price = map.Remap(price);
  amount = map.Remap(amount);
  units = map.Remap(units);
  number = map.Remap(number);
  totalPrice = map.Remap(totalPrice);
  deleteButton = map.Remap(deleteButton);
  if (engine::ui::Button* b = deleteButton.Get()) {
    b->onClick.RemoveAllListeners();
    const engine::Handle<EstimateTableRow> self(this);
    b->onClick.AddListener([self] {
      if (self.Exists()) self->OnDeleteRow();
    });
  }
}

// Shows an item's values and does not store them; the item is bound separately by SetCallbacks.
void EstimateTableRow::SetRow(const std::string& name, const std::string& descriptionText, float priceValue,
                              int amountValue, const std::string& unitsText, const std::string& currency, int numberValue,
                              float total) {
  (void)descriptionText;  // the description cell keeps what it shows
  (void)currency;         // not shown
  SetInput(title, name);
  SetInput(price, engine::NumberFormat::ToText(priceValue));
  SetInput(amount, std::to_string(amountValue));
  SetInput(units, unitsText);
  SetNumber(numberValue);
  SetCost(total);
}

// Name, description and units pass their text straight on, while amount and price go through
// OnChangeAmount and OnChangePrice to be parsed first. Listeners are added and not replaced, so
// call this once per row; a second call would leave the earlier text handlers running too.
void EstimateTableRow::SetCallbacks(std::function<void(const std::string&)> onChangeName,
                                    std::function<void(const std::string&)> onChangeDescription,
                                    std::function<void(int)> amountHandler,
                                    std::function<void(const std::string&)> onChangeUnits,
                                    std::function<void(float)> priceHandler) {
  Bind(title, std::move(onChangeName));
  Bind(description, std::move(onChangeDescription));
  Bind(units, std::move(onChangeUnits));
  onChangeAmount = std::move(amountHandler);
  onChangePrice = std::move(priceHandler);
  const engine::Handle<EstimateTableRow> self(this);
  if (engine::ui::InputField* f = amount.Get())
    f->onEndEdit.AddListener([self](const std::string& text) {
      if (self.Exists()) self->OnChangeAmount(text);
    });
  if (engine::ui::InputField* f = price.Get())
    f->onEndEdit.AddListener([self](const std::string& text) {
      if (self.Exists()) self->OnChangePrice(text);
    });
}

// Text that does not parse as an integer is dropped: the item and the totals keep their last
// value, and the cell is not reset here.
void EstimateTableRow::OnChangeAmount(const std::string& text) {
  const std::optional<int> value = ParseIntText(text);
  if (!value || !onChangeAmount) return;
  onChangeAmount(*value);
}

// Parsed as a double and narrowed to float for the handler; unparsable text is ignored as in
// OnChangeAmount.
void EstimateTableRow::OnChangePrice(const std::string& text) {
  double value = 0;
  if (!UIExtensions::TryParseDecimal(text, value) || !onChangePrice) return;
  onChangePrice(static_cast<float>(value));
}

// onDestroy comes first, while the row still exists, so that its handler can remove the item
// behind it. A row without a table has no list to leave and destroys its own object.
void EstimateTableRow::OnDeleteRow() {
  onDestroy.Invoke();
  if (EstimateTableView* view = table.Get())
    view->RemoveRow(this);
  else
    engine::Object::Destroy(&GetSceneObject());
}

void EstimateTableRow::SetCost(float value) { SetText(totalPrice, engine::NumberFormat::ToText(value)); }

void EstimateTableRow::SetNumber(int value) {
  number_ = value;
  SetText(number, std::to_string(value));
}

/* VIEW */

void EstimateTableView::OnCloned(const engine::CloneMap& map) {
  rowTemplate = map.Remap(rowTemplate);
  rootTransform = map.Remap(rootTransform);
  button = map.Remap(button);
  title = map.Remap(title);
  totalRow = map.Remap(totalRow);
  _rows.clear();
}

// Returns null when the template or parent is missing, or when the copy has no row component; in
// the last case the copy is destroyed so that no stray object stays in the table.
EstimateTableRow* EstimateTableView::AddRow() {
  engine::Log::Info("AddRow");
  const EstimateTableRow* templ = rowTemplate.Get();
  engine::ui::RectTransform* parent = rootTransform.Get();
  if (!templ || !parent) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(templ->GetSceneObject(), &parent->GetTransform());
  copy->SetActive(true);
  auto* row = copy->GetComponent<EstimateTableRow>();
  if (!row) {
    engine::Object::Destroy(copy);
    return nullptr;
  }
  row->Init(this);
  // The number is taken before the row joins the list: with two rows present the size is 2 and the
  // new row gets 3.
  row->SetNumber(static_cast<int>(_rows.size()) + 1);
  _rows.emplace_back(row);
  // A new row is to stand above the total, so the total row and then the add button are moved to
  // the end. The order of these two lines gives rows, total, button.
  if (EstimateTableRow* total = totalRow.Get()) total->GetSceneObject().GetTransform().SetAsLastSibling();
  if (engine::ui::Button* add = button.Get()) add->GetSceneObject().GetTransform().SetAsLastSibling();
  return row;
}

// Removes only the visible row; the item behind it is handled by onDestroy, which OnDeleteRow
// invokes. A row that is not in the list is still destroyed.
void EstimateTableView::RemoveRow(EstimateTableRow* row) {
  for (auto it = _rows.begin(); it != _rows.end(); ++it)
    if (it->Get() == row) {
      _rows.erase(it);
      break;
    }
  if (row) engine::Object::Destroy(&row->GetSceneObject());
}

// The total row is an ordinary table row of which only the cost cell is written here.
void EstimateTableView::SetTotal(float total) {
  if (EstimateTableRow* row = totalRow.Get()) row->SetCost(total);
}

void EstimateTableView::SetTitle(const std::string& text) { SetText(title, text); }

/* CONTROLLER */

void EstimateTableController::OnCloned(const engine::CloneMap& map) {
  view = map.Remap(view);
  // The copy's add button adds to the copy.
  EstimateTableView* tableView = view.Get();
  engine::ui::Button* add = tableView ? tableView->button.Get() : nullptr;
  if (!add) return;
  add->onClick.RemoveAllListeners();
  const engine::Handle<EstimateTableController> self(this);
  add->onClick.AddListener([self] {
    if (self.Exists()) self->AddNewRowOrShowSelection();
  });
}

// Adds a row for each item already stored under this type. The view must be set by then, and the
// room's areas as well, because AddExistingRow hands the current areas to every item it shows.
void EstimateTableController::Init(EstimateType tableType) {
  type = tableType;
  EstimateCustom* custom = EstimateCustom::Instance();
  if (!custom) return;
  for (EstimateBase& item : custom->GetCustomEstimates(type).objects) AddExistingRow(item);
}

// Takes the view from the controller's own object, replacing whatever reference was there before.
void EstimateTableController::Init(EstimateCustomGroup tableGroup, const EstimateLocation& location) {
  group = tableGroup;
  loaction = location;
  view = GetComponent<EstimateTableView>();
}

void EstimateTableController::Init(const EstimateRoomData& room) {
  square = room.roomSquare;
  wallsSquare = room.wallsSquare;
  perimeter = room.perimeter;
}

// The selection window is a single shared instance, so it is set up again at each opening: the
// presets must fit this table's type and the choice must come back to this table.
void EstimateTableController::InitCatalogs() {
  CustomMaterialsAndWorksSelection* selection = CustomMaterialsAndWorksSelection::inst();
  EstimateCustom* custom = EstimateCustom::Instance();
  if (!selection || !custom) return;
  const engine::Handle<EstimateTableController> self(this);
  auto onSelected = [self] {
    if (self.Exists()) self->AddNewRowFromSelection();
  };
  if (type == EstimateType::Materials)
    selection->Init("Материалы", true, custom->GetMaterialsPressets(), onSelected);
  else
    selection->Init("Работы", false, custom->GetWorksPressets(), onSelected);
}

void EstimateTableController::AddNewRowOrShowSelection() {
  InitCatalogs();
  if (CustomMaterialsAndWorksSelection* selection = CustomMaterialsAndWorksSelection::inst()) selection->Show();
}

// Runs when the selection window reports a choice. Index -1 means no preset was picked and gives a
// new blank item; otherwise a new item is made from the preset and shown as an existing one.
void EstimateTableController::AddNewRowFromSelection() {
  CustomMaterialsAndWorksSelection* selection = CustomMaterialsAndWorksSelection::inst();
  EstimateCustom* custom = EstimateCustom::Instance();
  if (!selection || !custom) return;
  const std::string category = selection->CategorySelected();
  const float param = selection->ParamSelected();
  const int index = selection->IndexSelected();
  engine::Log::Info("Estimate selection index " + std::to_string(index));
  if (index == -1) {
    AddNewRow();
    return;
  }
  EstimateBase* item = nullptr;
  if (type == EstimateType::Materials) {
    MaterialTexture* texture = custom->GetMaterialPresset(category, index);
    if (!texture) return;
    // The parameter is the row's own: the catalog texture keeps its specification.
    RoomRepair specs = texture->Specs();
    // Only a positive parameter replaces the coefficient; with 0 or less the texture's own koef
    // stays.
    if (param > 0) specs.koef = param;
    item = &custom->CreateNewEstimate(EstimateType::Materials);
    item->SetSaure(wallsSquare, square);
    item->SetFromMaterialTexture(texture, specs);
  } else {
    const EstimateBase* preset = custom->GetWorkPresset(category, index);
    if (!preset) return;
    item = &custom->GetCustomWorks().AddObject(*preset);
    item->SetSaure(wallsSquare, square);
  }
  AddExistingRow(*item);
}

// Creates the item in the shared list first, then a row bound to it.
void EstimateTableController::AddNewRow() {
  EstimateCustom* custom = EstimateCustom::Instance();
  if (!custom) return;
  AddNewRow(custom->CreateNewEstimate(type));
}

// Unlike AddExistingRow this does not write the item's values into the cells, which keep the
// template's content apart from the number.
void EstimateTableController::AddNewRow(EstimateBase& estimate) {
  EstimateTableView* tableView = view.Get();
  EstimateTableRow* row = tableView ? tableView->AddRow() : nullptr;
  if (!row) return;
  SetEditHandlers(*row, estimate);
  UpdateLayout();
  UpdateTotal();
}

void EstimateTableController::AddExistingRow(EstimateBase& estimate) {
  EstimateTableView* tableView = view.Get();
  EstimateTableRow* row = tableView ? tableView->AddRow() : nullptr;
  if (!row) return;
  // The item gets this room's areas before Total() is read for the row.
  estimate.SetSaure(wallsSquare, square);
  row->SetRow(estimate.name, estimate.description, estimate.price, estimate.amount, estimate.units, estimate.currency,
              row->Number(), estimate.Total());
  SetEditHandlers(*row, estimate);
  UpdateTotal();
  UpdateLayout();
}

// Ties one row to one item. The item's address serves as its identity, and every handler looks it
// up again through live() before touching it. The list type is captured by value, so the lookup
// works even after the controller is gone.
void EstimateTableController::SetEditHandlers(EstimateTableRow& row, EstimateBase& item) {
  const engine::Handle<EstimateTableController> self(this);
  const engine::Handle<EstimateTableRow> rowHandle(&row);
  EstimateBase* target = &item;
  const EstimateType listType = type;
  // The lists may have been replaced (another project loaded) while the row still shows: an item
  // no longer in its list is left alone.
  const auto live = [target, listType]() -> EstimateBase* {
    EstimateCustom* custom = EstimateCustom::Instance();
    return custom && custom->Contains(listType, target) ? target : nullptr;
  };
  // The item leaves its list before UpdateTotal runs, so the new total no longer counts it. The
  // deletion does not depend on the controller still existing; only the refresh does.
  row.onDestroy.Add([self, live, listType] {
    EstimateCustom* custom = EstimateCustom::Instance();
    if (EstimateBase* it = live(); it && custom) {
      if (listType == EstimateType::Materials)
        custom->DeleteMaterialItem(it);
      else
        custom->DeleteWorksItem(it);
    }
    if (self.Exists()) {
      self->UpdateTotal();
      self->UpdateLayout();
    }
  });
  row.SetCallbacks(
      [live](const std::string& text) {
        if (EstimateBase* it = live()) it->name = text;
      },
      [live](const std::string& text) {
        if (EstimateBase* it = live()) it->description = text;
      },
      [self, rowHandle, live](int value) {
        // The item is changed first, since both the row's cost and the table's total are computed
        // from it.
        EstimateBase* it = live();
        if (!it) return;
        it->amount = value;
        if (rowHandle.Exists()) rowHandle->SetCost(it->Total());
        if (self.Exists()) self->UpdateTotal();
      },
      [live](const std::string& text) {
        if (EstimateBase* it = live()) it->units = text;
      },
      [self, rowHandle, live](float value) {
        EstimateBase* it = live();
        if (!it) return;
        it->price = value;
        if (rowHandle.Exists()) rowHandle->SetCost(it->Total());
        if (self.Exists()) self->UpdateTotal();
      });
}

// The sum comes from EstimateCustom by type and is not added up from the rows shown here.
void EstimateTableController::UpdateTotal() {
  EstimateTableView* tableView = view.Get();
  EstimateCustom* custom = EstimateCustom::Instance();
  if (tableView && custom) tableView->SetTotal(custom->GetTotalPrice(type));
}

void EstimateTableController::RemoveRow(EstimateTableRow* row) {
  if (EstimateTableView* tableView = view.Get()) tableView->RemoveRow(row);
}

void EstimateTableController::SetTitle(const std::string& text) {
  if (EstimateTableView* tableView = view.Get()) tableView->SetTitle(text);
}

// Walks up from the parent and refreshes only the nearest LayoutUpdater; one on the table's own
// object is not considered, and without any above it nothing happens.
void EstimateTableController::UpdateLayout() {
  for (engine::Transform* t = GetSceneObject().GetTransform().GetParent(); t; t = t->GetParent())
    if (auto* updater = t->GetSceneObject().GetComponent<LayoutUpdater>()) {
      updater->UpdateLayout();
      return;
    }
}

/* TABLES FROM A TEMPLATE */

EstimateTableController* EstimateCustomManager::CreateTable(engine::ui::RectTransform* root, EstimateCustomGroup group,
                                                            const EstimateLocation& location) {
  const EstimateTableController* templ = tableTemplate.Get();
  if (!templ || !root) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(templ->GetSceneObject(), &root->GetTransform());
  copy->SetActive(true);
  auto* table = copy->GetComponent<EstimateTableController>();
  if (!table) return nullptr;
  table->Init(group, location);
  _tables.emplace_back(table);
  return table;
}

}  // namespace DuduverudIzeriv

