#pragma once
// The repair tab of the estimate window: one block per floor of the plan (EstimateFloorViewItem)
// and in it one block per room (EstimateRoomItemView) with the room's areas, a line per wall,
// floor and ceiling (EstimateRepairItemView), the room's materials summed (EstimateMaterialItem),
// the room's total "Итого" and the two tables of additional materials and works. Each enabling
// rebuilds everything from a fresh EstimateHouse of the current plan. Main thread only.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "prices/model/EstimateBase.h"
#include "prices/model/EstimateRoomData.h"

namespace DuduverudIzeriv {

class EstimateTableController;

class EstimateRepairItemView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> type, textureName, amount, price, description;

  void ViewRepairItem(const std::string& wallName, const RoomRepair& roomRepair);
  void SetInTotalItem(const std::string& totalPrice, const std::string& currency);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class EstimateMaterialItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> description, unitPrice, amount, fullPrice;

  void Set(const RoomRepair& rr);
  void Set(const std::string& descriptionText, const std::string& unitPriceText, const std::string& amountText,
           const std::string& fullPriceText);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

namespace Plan {

class EstimateRoomItemView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> roomName, square, wallsSquare, perimeter, height;
  engine::Handle<EstimateRepairItemView> wallViewItem;     // template of a surface line
  engine::Handle<EstimateMaterialItem> estiamteMaterialItem;  // template of a material line
  engine::Handle<engine::ui::RectTransform> wallsTable, materialsTable;
  engine::Handle<EstimateTableController> customTable;  // template of an additional table
  engine::Handle<engine::ui::RectTransform> rootTransform;
  engine::Handle<EstimateTableController> customMaterialsTable, customWorksTable;

  void AddRoomItems(const EstimateRoomData& estimateRoomData);
  void ViewWallItem(const EstimateRepairItemView* templ, const EstimateWallData& data);
  void CreateMaterialItem(const RoomRepair& rr);
  void InTotatlItem(const EstimateRepairItemView* templ, float totalPrice, const std::string& currency);
  void CreateCustomMaterialsTable();
  void CreateCustomWorksTbale();
  const EstimateRoomData& RoomData() const { return _estimateRoomData; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  EstimateTableController* CreateTable(const std::string& title, EstimateType type);
  EstimateRoomData _estimateRoomData;
};

class EstimateFloorViewItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> floorNumber, roomsAmaunt, totalSquare;
  engine::Handle<EstimateRoomItemView> roomItemView;  // template of a room block
  engine::Handle<engine::SceneObject> floorImageParent;

  void AddFloorItems(const EstimateFloorData& estimateFloorData, bool isNeedFloorScreenshot);
  const std::vector<engine::Handle<EstimateRoomItemView>>& Rooms() const { return rooms_; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Handle<EstimateRoomItemView>> rooms_;
};

}  // namespace Plan

class EstimateRepairView : public engine::Component {
 public:
  engine::Handle<Plan::EstimateFloorViewItem> floorViewItem;  // template of a floor block
  engine::Handle<engine::ui::RectTransform> panel;
  engine::Handle<PlanManager> manager;
  std::vector<engine::Handle<engine::SceneObject>> floors;

  void Show() { GetSceneObject().SetActive(true); }
  void CloseEstimateForm() { GetSceneObject().SetActive(false); }
  // The estimate of the manager's plan; empty without a plan.
  EstimateHouse GetEstimateHouse() const;
  void Fill(const EstimateHouse& house);
  void ClearItems();
  void CreateItem(const EstimateFloorData& data, bool isNeedScreenshot);

 protected:
  void OnStart() override;
  void OnEnable() override;
};

}  // namespace DuduverudIzeriv
