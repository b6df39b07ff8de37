#pragma once
// EstimateFurnituresGroups: the furniture tab of the estimate window: the scene's estimate rows
// (every placed object, repriced first) as one table per estimate group in the groups' order,
// titled by the group's name; groups without rows make no table. All tables share one pool of
// pooled line views.

#include <map>
#include <vector>

#include "catalog/model/FurnitureExportData.h"
#include "editor/SortFurnituresType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class EstimateFurnituresView;
class FurnitureItemDescriptionPool;
class FurnitureItemDescriptionPoolItem;
class LayoutUpdater;

class EstimateFurnituresGroups : public engine::Component {
 public:
  static constexpr int kPoolSize = 8;

  engine::Handle<engine::ui::RectTransform> root;
  engine::Handle<EstimateFurnituresView> tableTemplate;
  engine::Handle<LayoutUpdater> layoutUpdater;
  engine::Handle<FurnitureItemDescriptionPoolItem> poolItemTemplate;
  engine::Handle<engine::ui::RectTransform> poolRect;
  engine::Handle<FurnitureItemDescriptionPool> pool;
  std::map<FurnitureExportDataType, engine::Handle<EstimateFurnituresView>> tables;

  SortFurnituresType SortFurnitureExport() const { return sort_; }
  void SortFurnitureExport(SortFurnituresType value) { sort_ = value; }

  void Show();
  void Hide();
  void InitPool();
  void FillItemsWithExportData();
  EstimateFurnituresView* CreateTable(FurnitureExportDataType group, const std::vector<FurnitureExportData>& rows);
  void ClearTables();

 private:
  SortFurnituresType sort_ = SortFurnituresType::None;
};

}  // namespace DuduverudIzeriv
