#include "prices/estimates/EstimateFurnituresGroups.h"

#include <algorithm>
#include <utility>

#include "catalog/model/registry/FurnitureData.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "prices/ExelManager.h"
#include "prices/estimates/EstimateFurnituresView.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "ui/toolkit/layout/LayoutUpdater.h"

namespace DuduverudIzeriv {

void EstimateFurnituresGroups::Show() {
  GetSceneObject().SetActive(true);
  FillItemsWithExportData();
}

void EstimateFurnituresGroups::Hide() { GetSceneObject().SetActive(false); }

void EstimateFurnituresGroups::InitPool() {
  if (pool.Exists() || !poolItemTemplate.Exists()) return;
  engine::SceneObject* holder = engine::SceneObject::Create("EstimateRowsPool");
  holder->GetTransform().SetParent(&GetTransform(), false);
  auto* made = holder->AddComponent<FurnitureItemDescriptionPool>();
  made->Init(*poolItemTemplate, kPoolSize);
  holder->SetActive(false);
  pool = made;
}

void EstimateFurnituresGroups::FillItemsWithExportData() {
  InitPool();
  ClearTables();
  if (ExelManager* prices = ExelManager::Instance()) prices->UpdatePrice();
  RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!editor) return;
  std::vector<FurnitureExportData> rows = editor->GetFurnitureExportData(true, true, sort_);
  for (int g = static_cast<int>(FurnitureExportDataType::None); g <= static_cast<int>(FurnitureExportDataType::AdditionalPart); ++g) {
    const auto group = static_cast<FurnitureExportDataType>(g);
    // Each row belongs to one group: it moves into its group's list.
    std::vector<FurnitureExportData> ofGroup;
    ofGroup.reserve(static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [group](const FurnitureExportData& row) { return row.type == group; })));
    for (FurnitureExportData& row : rows)
      if (row.type == group) ofGroup.push_back(std::move(row));
    if (!ofGroup.empty()) CreateTable(group, ofGroup);
  }
  // One layout pass over the new tables, so that their rows know where they stand; then the
  // rows in view borrow their views.
  if (engine::ui::RectTransform* holder = root.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*holder);
  for (auto& [group, h] : tables)
    if (EstimateFurnituresView* table = h.Get()) table->TakeViewsInSight();
  if (LayoutUpdater* updater = layoutUpdater.Get()) updater->UpdateLayout();
}

EstimateFurnituresView* EstimateFurnituresGroups::CreateTable(FurnitureExportDataType group,
                                                              const std::vector<FurnitureExportData>& rows) {
  const EstimateFurnituresView* original = tableTemplate.Get();
  engine::ui::RectTransform* parent = root.Get();
  if (!original || !parent) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(original->GetSceneObject(), &parent->GetTransform());
  copy->SetActive(true);
  auto* table = copy->GetComponent<EstimateFurnituresView>();
  table->SetPool(pool.Get(), poolRect.Get());
  table->FillItemsWithExportData(rows);
  tables[group] = table;
  table->SetTitle(FurnitureData::GetEstimateGroupName(group));
  return table;
}

void EstimateFurnituresGroups::ClearTables() {
  for (auto& [group, h] : tables) {
    EstimateFurnituresView* table = h.Get();
    if (!table) continue;
    table->ClearItems();
    engine::Object::Destroy(&table->GetSceneObject());
  }
  tables.clear();
}

}  // namespace DuduverudIzeriv
