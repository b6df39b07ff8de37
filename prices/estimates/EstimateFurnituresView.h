#pragma once
// EstimateFurnituresView: one table of estimate lines with its title and, for estimate rows and
// catalog listings, a total line "Итого" (half the height of a line). Rows of a table with a pool
// borrow pooled views only while in view.

#include <string>
#include <vector>

#include "catalog/model/FurnitureExportData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prices/model/Money.h"

namespace DuduverudIzeriv {

class FurnitureItemDescription;
class FurnitureItemDescriptionPool;

class EstimateFurnituresView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::SceneObject> furnitureDescriptionTemplate;        // total line of a catalog listing
  engine::Handle<engine::SceneObject> furnitureExportDescriptionTemplate;  // row of an unpooled table, total line
  engine::Handle<engine::SceneObject> furnitureExportDescriptionPoolTemplate;  // row of a pooled table
  engine::Handle<engine::ui::RectTransform> root;
  std::vector<engine::Handle<FurnitureItemDescription>> items;
  engine::Handle<FurnitureItemDescriptionPool> pool;
  engine::Handle<engine::ui::RectTransform> poolRootTransform;

  // Rows with a total of the rows without a parent, in the last row's currency.
  void FillItemsWithExportData(const std::vector<FurnitureExportData>& rows);
  // The rows of the whole scene.
  void FillItemsWithExportData();
  // Rows with amount buttons, without a total line.
  void FillCatatlogItemsWithExportData(const std::vector<FurnitureExportData>& rows);
  void FillItemsWithFurnitureControllers();
  void Addresult(Money totalPrice, const std::string& currency, const engine::SceneObject* lineTemplate);
  // The line whose number text is the row's number's text; nothing when none.
  void UpdateItem(const FurnitureExportData& row);
  FurnitureItemDescription* GetByNumber(float number) const;
  void SetTitle(const std::string& text);
  void SetPool(FurnitureItemDescriptionPool* viewPool, engine::ui::RectTransform* rootTransform);
  // Rows of a pooled table are given the pool as they are made and take their views here, once
  // the table is laid out: only those then in view borrow one.
  void TakeViewsInSight();
  void ClearItems();
  void Show();
  void Hide();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  FurnitureItemDescription* AddRow(const FurnitureExportData& row);
  FurnitureItemDescription* Line(const engine::SceneObject* lineTemplate);
  // The lines are laid out again at the end of the frame.
  void RelayOut();
};

}  // namespace DuduverudIzeriv
