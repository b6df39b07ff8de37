/*
 * Turns the project's additional parts into table rows and keeps a row current when its amount
 * buttons are used. FillItemsWithExportData builds the rows and gives each a pair of actions made
 * by AmountAction. An action changes the amount in the parts manager, reads the part back and
 * sends the updated record to the table. The manager therefore holds the real amounts, and the
 * rows are copies of them.
 */
#include "prices/estimates/EstimateAdditionalPartsView.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/FurnitureExportData.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/AdditionalPartsCatalogManager.h"
#include "prices/estimates/EstimateFurnituresView.h"

namespace DuduverudIzeriv {

namespace {

// Used for both the first fill and later updates, so the two take the same values from the part.
void CopyPart(const GloballAdditionalPart& part, FurnitureExportData& row) {
  row.price = part.GetPrice();
  row.totalPrice = part.fullPrice;
  row.amount = part.amount;
}

// The row's amount action: changes the part, then writes its price, total and amount into the
// row and that row of the table.
std::function<void()> AmountAction(std::shared_ptr<FurnitureExportData> row, engine::Handle<EstimateFurnituresView> table,
                                   std::string group, std::string name, bool add) {
  // Captures the group and name instead of a part pointer and looks the part up on each call, so
  // the action does not depend on the part staying at one address.
  return [row, table, group, name, add] {
    AdditionalPartsCatalogManager* parts = AdditionalPartsCatalogManager::Instance();
    if (!parts) return;
    if (add)
      parts->AddAmount(group, name, 1);
    else
      parts->ReduceAmount(group, name, 1);
    const GloballAdditionalPart* part = parts->GetPart(group, name);
    if (!part) return;
    CopyPart(*part, *row);
    if (EstimateFurnituresView* view = table.Get()) view->UpdateItem(*row);
  };
}

}  // namespace

// Activated before filling, so the tab is visible even when filling throws.
void EstimateAdditionalPartsView::Show() {
  GetSceneObject().SetActive(true);
  try {
    FillItemsWithExportData();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("[EstimateAdditionalPartsView] ") + e.what());
  }
}

void EstimateAdditionalPartsView::Hide() { GetSceneObject().SetActive(false); }

void EstimateAdditionalPartsView::FillItemsWithExportData() {
  AdditionalPartsCatalogManager* parts = AdditionalPartsCatalogManager::Instance();
  if (!parts) return;
  const std::vector<GloballAdditionalPart*> all = parts->GetGloballAdditionalParts();
  if (all.empty()) return;
  std::vector<FurnitureExportData> rows;
  rows.reserve(all.size());
  float number = 0;
  for (const GloballAdditionalPart* part : all) {
    auto row = std::make_shared<FurnitureExportData>();
    // Incremented before use, so the first row is number 1.
    row->number = ++number;
    row->fullName = part->name;
    row->fullDescription = part->groupName;
    row->factory = part->factory;
    row->units = "";
    CopyPart(*part, *row);
    // The shown row carries the actions; the shared one only the values (no cycle of owners).
    FurnitureExportData shown = *row;
    // Both actions share one record: from amount 2, add writes 3 into it and a following reduce
    // writes 2 back.
    shown.SetAddAmountCallback(AmountAction(row, table, part->groupName, part->name, true));
    shown.SetReduceAmountCallback(AmountAction(row, table, part->groupName, part->name, false));
    rows.push_back(std::move(shown));
  }
  if (EstimateFurnituresView* view = table.Get()) view->FillCatatlogItemsWithExportData(rows);
}

}  // namespace DuduverudIzeriv
