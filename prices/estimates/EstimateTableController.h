#pragma once
// The editable tables of additional materials and works of a room in the repair estimate:
// EstimateTableRow (one item: name, description, price, amount, units, number, total),
// EstimateTableView (the rows, the total line and the add button) and EstimateTableController
// (binds a view to one list of EstimateCustom; adds rows blank or from the selection popup).
// Every room shows the same two lists. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prices/model/EstimateBase.h"
#include "prices/model/EstimateRoomData.h"

namespace DuduverudIzeriv {

class EstimateTableView;

class EstimateTableRow : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> title, description, price, amount, units;
  engine::Handle<engine::ui::Text> number, totalPrice;
  engine::Handle<engine::ui::Button> deleteButton;
  engine::Handle<EstimateTableView> table;
  std::function<void(int)> onChangeAmount;
  std::function<void(float)> onChangePrice;
  engine::ActionList onDestroy;

  void Init(EstimateTableView* view) { table = view; }
  void SetRow(const std::string& name, const std::string& descriptionText, float priceValue, int amountValue,
              const std::string& unitsText, const std::string& currency, int numberValue, float total);
  // A missing text handler disables its input.
  void SetCallbacks(std::function<void(const std::string&)> onChangeName,
                    std::function<void(const std::string&)> onChangeDescription, std::function<void(int)> amountHandler,
                    std::function<void(const std::string&)> onChangeUnits, std::function<void(float)> priceHandler);
  // Texts that are not numbers change nothing.
  void OnChangeAmount(const std::string& text);
  void OnChangePrice(const std::string& text);
  void OnDeleteRow();
  void SetCost(float value);
  void SetNumber(int value);
  int Number() const { return number_; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  int number_ = 0;
};

class EstimateTableView : public engine::Component {
 public:
  engine::Handle<EstimateTableRow> rowTemplate;
  engine::Handle<engine::ui::RectTransform> rootTransform;
  engine::Handle<engine::ui::Button> button;
  engine::Handle<engine::ui::Text> title;
  engine::Handle<EstimateTableRow> totalRow;

  EstimateTableRow* AddRow();
  void RemoveRow(EstimateTableRow* row);
  void SetTotal(float total);
  void SetTitle(const std::string& text);
  const std::vector<engine::Handle<EstimateTableRow>>& Rows() const { return _rows; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Handle<EstimateTableRow>> _rows;
};

class EstimateTableController : public engine::Component {
 public:
  engine::Handle<EstimateTableView> view;
  EstimateCustomGroup group = EstimateCustomGroup::Walls;
  EstimateLocation loaction;
  EstimateType type = EstimateType::Works;
  float square = 0.0f;
  float wallsSquare = 0.0f;
  float perimeter = 0.0f;

  void Init(EstimateType tableType);
  void Init(EstimateCustomGroup tableGroup, const EstimateLocation& location);
  void Init(const EstimateRoomData& estimateRoomData);
  void InitCatalogs();
  void AddNewRowOrShowSelection();
  void AddNewRowFromSelection();
  void AddNewRow();
  void AddNewRow(EstimateBase& estimate);
  void AddExistingRow(EstimateBase& estimate);
  void RemoveRow(EstimateTableRow* row);
  void SetTitle(const std::string& text);
  void UpdateLayout();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetEditHandlers(EstimateTableRow& row, EstimateBase& item);
  void UpdateTotal();
};

// Makes additional tables from a template, for a group and a place of the plan.
class EstimateCustomManager : public engine::Component {
 public:
  engine::Handle<EstimateTableController> tableTemplate;

  // A shown copy of the template under `root`, set to the group and place; null without a
  // template or root.
  EstimateTableController* CreateTable(engine::ui::RectTransform* root, EstimateCustomGroup group,
                                       const EstimateLocation& location);
  const std::vector<engine::Handle<EstimateTableController>>& Tables() const { return _tables; }

 private:
  std::vector<engine::Handle<EstimateTableController>> _tables;
};

// The values of one row of an additional table.
struct TableRowData {
  std::string title, description;
  float price = 0;
  int amount = 0;
  int number = 0;
  std::string units;
  float totalPrice = 0;
};

// A row of an estimate table filled from an item.
class IEstimateTableRow {
 public:
  virtual ~IEstimateTableRow() = default;
  virtual void SetRow(const EstimateBase& estimateBase) = 0;
  virtual void Init() = 0;
  virtual void SetNumber() = 0;
  virtual void SetIcon() = 0;
  virtual void SetCost() = 0;
};

}  // namespace DuduverudIzeriv
