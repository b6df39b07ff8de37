#pragma once
// RoomEditorHost: the room editor's way to the panels and services above it (IRoomEditorHost):
// the side panel, the context menu of the selection, the saved-groups store, the room camera's
// drag state, the usage statistics and the catalog drag; the rest of the interface does nothing
// until its collaborator exists. Lifecycle: OnCreate hands itself to Provider<IRoomEditorHost>,
// OnDestroy takes it back.

#include "editor/IRoomEditorHost.h"
#include "prices/estimates/RoomFurnituresListView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class TransformPanel;

// Collaborators not built yet keep the interface's do-nothing defaults.
class RoomEditorHost : public engine::Component, public IRoomEditorHost {
 public:
  void HideDescriptionMenu() override;
  bool IsDescriptionMenuShown() const override;
  // The side panel of the selection (DescriptionMenu); a lamp's settings also show its light panel.
  void ShowObjectSettings(const Furniture* item, FurnitureController* fc, std::function<void()> destroy) override;
  void ShowAttachedObjects() override;
  void SetSettingsGroupName(const std::string& group) override;
  void SelectAdditionalPartsGroup(const std::string& group) override;
  void ShowSurfaceSettings(FurnitureController* surface) override;
  void ShowAlliginButton(bool show) override;
  SlidingDoorsStart SlidingDoorsDefaults() const override;
  void ShowDoorsPanel(ConstructorRoomObject* object, const Furniture* item) override;
  void HideStaticToggles() override;
  // The transform panel of the bottom slot (TransformPanel): the size tab by the item's size rules
  // in the display units, position in metres, rotation in degrees; refreshed each frame.
  bool HasTransformPanel() const override;
  void ShowTransformPanel(const TransformPanelValues& values) override;
  void UpdateTransformPanel(const engine::Vector3& scale, const engine::Vector3& position,
                            const engine::Vector3& rotation) override;
  void HideTransformPanel() override;
  TransformPanelTab ActiveTransformPanelTab() const override;
  // The context menu of the selection through ContextMenuManager (the ring or the list menu and
  // the fixed panel); without a manager in the scene the host only keeps what is shown and for
  // which furniture.
  void HideStaticContextMenu() override;
  bool IsContextMenuShown() const override;
  void ShowContextMenu(CircleButtons buttons, FurnitureController* fc) override;
  bool IsContextMenuShownFor(FurnitureController* fc) const override;
  // Binds the ring's slots to the actions of their flags and the fixed panel's named items.
  void SetContextMenuActions(const std::map<CircleButtons, std::function<void()>>& buttons,
                             const std::map<std::string, std::function<void()>>& named) override;
  void HideContextMenu() override;
  void ForceHideContextMenu() override;
  void SetContextMenuPosition(const engine::Vector3& world) override;
  void StopContextMenuTween() override;
  bool HasContextRing() const override;
  // The ring's bar of handle buttons (CustomHandleButtons), bound to the given handle actions.
  void ShowObjectHandleButtons(const engine::Vector3& world, bool below, std::function<void()> move,
                               std::function<void()> rotate, std::function<void()> scale,
                               std::function<void()> axisScale) override;
  bool IsObjectHandleButtonsShown() const override;
  void SetObjectHandleButtonsPosition(const engine::Vector3& world, bool below) override;
  void HideObjectHandleButtons() override;
  CircleButtons ShownButtons() const { return shownButtons_; }
  // ComplexObjectMenu remembers the kit being edited.
  void SetCurrentComplexObjectMenu(FurnitureController* kit) override;
  FurnitureController* CurrentComplexObjectMenuKit() override;

  bool RemoveObjectFromGroup(RoomObject* object) override;
  void SaveGroupObjectToPlayerPrefs(RoomObject* group) override;
  // Passes to GroupObjectsManager::SaveGroupObjectPresetToFile, which stores nothing yet.
  void SaveGroupObjectPresetToFile(RoomObject* group) override;

  bool IsRoomCameraDragging() const override;
  bool IsCharacterActive() const override;
  void MoveCameraTargetTo(const engine::Vector3& point, float seconds) override;
  void FurnitureSetupLogEvent(const std::string& label) override;
  void ResetCatalogDragging() override;
  void ResetDraggedItem() override;

  // The room camera, the kitchen mode, the wardrobe constructor and the single-furniture view.
  void SetActiveRoomCamera(bool active) override;
  void ShowKitchenManager(const Furniture* item) override;
  void ShowInPlanCupboard(const Furniture* item, engine::SceneObject* go, const engine::Vector3& corner,
                          PlanManager* plan) override;
  const Furniture* HideCupboardInPlan(bool save, engine::Vector3& position) override;
  // From the wardrobes store ("Cupboards").
  std::string CupboardRecord(const std::string& name) override;
  // The module constructor (ModuleDirazuvudOzezavoManager) on the object's furniture module.
  void ShowInPlanModuleFurniture(const Furniture* item, ConstructorRoomObject* object, FurnitureController* fc) override;
  void ShowFurniture(engine::SceneObject* go, const Furniture* item) override;
  // The mode switcher's AR mode (ProjectManager::ShowARMode).
  void ShowArMode() override;

  // The scene's furniture list (rows keyed by the room object's unique name) with its total.
  engine::Handle<RoomFurnituresListView> roomFurnituresListView;
  void AddOrUpdateRoomFurniture(const std::string& name, FurnitureController* fc) override;
  void RemoveRoomFurniture(const std::string& name) override;
  void ClearRoomFurnitureList() override;
  void UpdateRoomFurnituresPrices() override;
  void UpdateRoomFurniturePrice(const std::string& name) override;
  void UpdateRoomFurnituresTotal() override;

  // The estimate lines' descriptions from the price manager's active router and reports.
  std::vector<std::string> GetNomenclatureTitles(const std::string& itemName, const std::string& guid) override;
  std::string GetNotFoundedItem(const std::string& guid) override;
  // A complex piece's row opens the table of its parts.
  std::function<void()> EstimateRowAction(FurnitureController* fc) override;
  // The project-wide additional parts of the estimate.
  bool GetEstimatedAdditionalParts(float& lastNumber, std::vector<FurnitureExportData>& rows) override;
  void UpdatePricecForAdditionalParts() override;

  // The project-loading bar counts the arrived and the failed models.
  void OnErrorLoadObject(const std::string& name) override;
  void SetLoadedObjectsProgress(int count) override;
  // The device's badge over the object, from the smart-home badge manager.
  void CreateSensor(const std::string& name, engine::Transform* attachedTo, FurnitureController* fc) override;
  // The device made for the piece (`sensor`, its own controller) drives the piece (`fc` on `ro`).
  void LinkSensorToRoomObject(FurnitureController* fc, RoomObject* ro, FurnitureController* sensor) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  TransformPanel* FindTransformPanel() const;

  mutable engine::Handle<TransformPanel> transformPanel_;
  bool contextMenuShown_ = false;
  CircleButtons shownButtons_ = CircleButtons::None;
  engine::Handle<FurnitureController> shownFor_;
};

}  // namespace DuduverudIzeriv
