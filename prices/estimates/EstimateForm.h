#pragma once
// EstimateForm: the estimate window: the placed furniture grouped into tables, the repair
// estimate, the smart-home equipment (through IEstimateSensorsTable), the constructors and the
// project-wide additional parts, one tab shown at a time; the sorting of the furniture rows, the
// switch that puts every object into the estimate, and the online-order controls and alert line
// of an active shop. Lifecycle: OnStart (fills the sort drop-down), OnEnable (refreshes the open
// tab from the second enabling on), OnUpdate (takes back the missing prices' notices while the
// window is open). Main thread only.

#include <functional>
#include <string>

#include "editor/SortFurnituresType.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "prices/IAdditionalPartsEstimateTab.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class EstimateAdditionalPartsView;
class EstimateConstructorView;
class EstimateFurnituresGroups;

namespace Plan {

class EstimateForm : public PopupPanel, public IAdditionalPartsEstimateTab {
 public:
  // The option texts of the sort drop-down, in the order of SortFurnituresType.
  static const char* const kSortTexts[8];

  engine::Handle<EstimateFurnituresGroups> estimateFurnitures;
  // The repair estimate's view; none until the repair estimate exists.
  engine::Handle<engine::SceneObject> estimateRepairView;
  engine::Handle<EstimateConstructorView> estimateConstructorView;
  engine::Handle<EstimateAdditionalPartsView> estimateAdditionalParts;
  engine::Handle<engine::SceneObject> onlineOrderUI;
  engine::Handle<engine::ui::Toggle> includeIconsInExportTabels;
  engine::Handle<engine::ui::RectTransform> tablesPanel;
  engine::Handle<engine::ui::Text> alertMessage;
  engine::Handle<engine::SceneObject> additionalpartsTab;
  engine::Handle<engine::ui::Dropdown> sortExportDataDropdown;
  engine::Handle<engine::SceneObject> sensorTab;

  /* TABS */
  void ShowEstimateFurnitures();
  void ShowEstiamterepair();
  void ShowSensorsEstimate();
  void ShowConstructorEstimate();
  void ShowAdditionalPartsEstimate();

  // Sets the registry's switch and refills an open furniture tab.
  void EstimateAll(bool estimate);
  void InitIncludeIconsToggle(bool isOn, std::function<void(bool)> callback);

  /* SHOP */
  void SetOnlineOrderUI(bool active);
  void TestOnlineOrderMenu() { SetOnlineOrderUI(true); }
  void SetAlertMessage(const std::string& text);
  void SetActiveAlertMessage(bool active);
  void ShowAlertMessage();
  void HideAlertMessage();

  void SetActiveAdditionalPartsGroup(bool active) override;
  void SetActiveAdditionalPartsView(bool active);

  /* SORTING */
  void OnSelectSorting(int index);
  SortFurnituresType GetSorting() const;
  void FillSortExportDataDropdown();

  bool Inited() const { return _inited; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  // While the window is open, the notices of missing prices give way to it: its lines name what
  // has no price, and the notice's bar would stand over its rows.
  void OnUpdate() override;

 private:
  bool FurnitureTabShown() const;
  void HideSensors();
  void CloseRepair();
  void HideConstructors();
  void HideAdditionalParts();
  bool _inited = false;
  bool opening_ = false;  // the furniture tab opens the window and fills itself afterwards
};

}  // namespace Plan
}  // namespace DuduverudIzeriv
