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
  if (ExelManager* prices = ExelManager::Instance()) prices->UpdatePrice();
  RoomTestGUI* editor = RoomTestGUI::Instance();
  if (!editor) {
    ClearTables();
    return;
  }
  std::vector<FurnitureExportData> rows = editor->GetFurnitureExportData(true, true, sort_);
  // Each row belongs to one group: it moves into its group's list, the groups in their order.
  std::vector<std::pair<FurnitureExportDataType, std::vector<FurnitureExportData>>> groups;
  for (int g = static_cast<int>(FurnitureExportDataType::None); g <= static_cast<int>(FurnitureExportDataType::AdditionalPart); ++g) {
    const auto group = static_cast<FurnitureExportDataType>(g);
    const auto count = std::count_if(rows.begin(), rows.end(), [group](const FurnitureExportData& row) { return row.type == group; });
    if (count == 0) continue;
    std::vector<FurnitureExportData>& ofGroup = groups.emplace_back(group, std::vector<FurnitureExportData>()).second;
    ofGroup.reserve(static_cast<std::size_t>(count));
    for (FurnitureExportData& row : rows)
      if (row.type == group) ofGroup.push_back(std::move(row));
  }
  // The same groups as shown: each table is refilled in place, its lines given the new rows.
  // Otherwise the tables are made anew, in the groups' order.
  bool same = groups.size() == tables.size();
  for (std::size_t i = 0; same && i < groups.size(); ++i) {
    const auto found = tables.find(groups[i].first);
    same = found != tables.end() && found->second.Exists();
  }
  if (same) {
    for (auto& [group, ofGroup] : groups) {
      EstimateFurnituresView* table = tables[group].Get();
      table->SetPool(pool.Get(), poolRect.Get());
      table->FillItemsWithExportData(ofGroup);
    }
  } else {
    ClearTables();
    for (auto& [group, ofGroup] : groups) CreateTable(group, ofGroup);
  }
  // One layout pass over the new tables, so that their rows know where they stand; then the
  // rows in view borrow their views.
  engine::ui::RectTransform* holder = root.Get();
  if (holder) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*holder);
  // A line whose description needs more lines than a line's height holds grows to show it whole;
  // measured at the width the layout gave the lines, and laid out once more when one grew.
  if (const FurnitureItemDescriptionPoolItem* view = poolItemTemplate.Get(); view && view->description.Exists()) {
    bool grew = false;
    for (auto& [group, h] : tables)
      if (EstimateFurnituresView* table = h.Get()) grew = table->FitLinesToDescriptions(*view->description) || grew;
    if (grew && holder) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*holder);
  }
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
    // Out of the layout at once: the new tables are laid out before the end of the frame.
    table->GetSceneObject().SetActive(false);
    engine::Object::Destroy(&table->GetSceneObject());
  }
  tables.clear();
}

}  // namespace DuduverudIzeriv
