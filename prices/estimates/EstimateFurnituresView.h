#pragma once
// EstimateFurnituresView: one table of estimate lines with its title and, for estimate rows and
// catalog listings, a total line "Итого" (half the height of a line). Rows of a table with a pool
// borrow pooled views only while in view; refilled with estimate rows, such a table gives its row
// lines the new rows in their order instead of copying the template again.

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

  // Rows with a total of the rows without a parent, in the last row's currency. Lines no longer
  // needed (and the old total line) leave the layout at once and are destroyed.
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
  // Each line at least as tall as its description needs at the width its view shows it at
  // (`column`: a row view's description, its font and its share of the line), never lower than it
  // is; to be called once the lines are laid out. True when a line grew.
  bool FitLinesToDescriptions(const engine::ui::Text& column);
  void ClearItems();
  void Show();
  void Hide();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // `reuse`: a line of this table recycled for the row; null makes a new one.
  FurnitureItemDescription* AddRow(const FurnitureExportData& row, FurnitureItemDescription* reuse = nullptr);
  FurnitureItemDescription* Line(const engine::SceneObject* lineTemplate);
  // Empties `items`: the pooled row lines made from the current template are recycled and handed
  // back in their order, every other line removed.
  std::vector<FurnitureItemDescription*> TakeRowLines();
  // Out of the layout at once (a destroyed object stays until the end of the frame), then destroyed.
  static void RemoveLine(FurnitureItemDescription& line);
  // The lines are laid out again at the end of the frame.
  void RelayOut();
  // A hidden text of `column`'s font that measures the descriptions.
  engine::ui::Text& DescriptionMeasure(const engine::ui::Text& column);
  engine::Handle<engine::ui::Text> descriptionMeasure_;

  engine::Handle<engine::SceneObject> rowLinesTemplate_;  // the template the pooled row lines were copied from
};

}  // namespace DuduverudIzeriv
