#pragma once
// IRoomEditorHost: what the room editor asks of the layers above it when its selection changes or
// furniture registers: the panels, the scene's furniture list, the project-load status, the
// materials manager and the 2D selection bound. The application's host implements it and hands
// it through Provider<IRoomEditorHost>; every call does nothing by default, so a missing
// collaborator is skipped. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/FurnitureExportData.h"

#include "editor/CircleButtons.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

class FurnitureController;
class RoomObject;

class IRoomEditorHost {
 public:
  virtual ~IRoomEditorHost() = default;

  /* PANELS OF THE SELECTION */
  virtual void HideDescriptionMenu() {}
  virtual bool IsDescriptionMenuShown() const { return false; }
  virtual bool HasTransformPanel() const { return false; }
  virtual void HideTransformPanel() {}
  virtual void UpdateTransformPanel(const engine::Vector3& scale, const engine::Vector3& position,
                                    const engine::Vector3& rotation) {
    (void)scale, (void)position, (void)rotation;
  }
  virtual void HideStaticContextMenu() {}
  virtual bool IsContextMenuShown() const { return false; }
  // When the textures panel is open for this object, closes it at once.
  virtual void ForceHideTexturesPanelFor(RoomObject* object) { (void)object; }
  virtual void HideObjectHandleButtons() {}

  /* THE SCENE'S FURNITURE LIST (rows keyed by the room object's unique name) */
  virtual void AddOrUpdateRoomFurniture(const std::string& name, FurnitureController* fc) { (void)name, (void)fc; }
  virtual void RemoveRoomFurniture(const std::string& name) { (void)name; }

  /* PROJECT LOAD STATUS */
  // Counts the object as failed once per name (a fresh GUID for an empty name).
  virtual void OnErrorLoadObject(const std::string& name) { (void)name; }
  virtual void SetLoadedObjectsProgress(int count) { (void)count; }

  /* GROUPS (the group-objects manager) */
  virtual bool RemoveObjectFromGroup(RoomObject* object) { (void)object; return false; }
  virtual void SaveGroupObjectToPlayerPrefs(RoomObject* group) { (void)group; }
  virtual void SaveGroupObjectPresetToFile(RoomObject* group) { (void)group; }

  /* WHAT PAUSES THE ROOM'S POINTER INPUT */
  // The room camera is turned or panned (until shortly after the release).
  virtual bool IsRoomCameraDragging() const { return false; }
  virtual bool IsTextureCopierActive() const { return false; }
  // Walking avatars take the primary press.
  virtual bool IsCharacterActive() const { return false; }

  /* THE CONTEXT MENU */
  // Shows the ring of the selection's buttons; the menu binds each button to the editor's action.
  virtual void ShowContextMenu(CircleButtons buttons, FurnitureController* fc) { (void)buttons, (void)fc; }
  virtual bool IsContextMenuShownFor(FurnitureController* fc) const { (void)fc; return false; }

  /* CREATION */
  // The usage event of a furniture set-up: factory + "/" + subcatalog + "/" + item name.
  virtual void FurnitureSetupLogEvent(const std::string& label) { (void)label; }

  /* DELETE AND CLEAR */
  // The usage event of a deletion: factory + "/" + subcatalog + "/" + item name.
  virtual void FurnitureDeleteLogEvent(const std::string& label) { (void)label; }
  // Closes the module and wardrobe constructors opened in the plan, without saving.
  virtual void CloseConstructorsInPlan() {}
  virtual void ClearRoomFurnitureList() {}
  virtual void UpdateRoomFurnituresPrices() {}

  /* ESTIMATE (the price manager, the project-wide parts and the furniture list sit above) */
  // The titles of the active price router's module records for the item and piece.
  virtual std::vector<std::string> GetNomenclatureTitles(const std::string& itemName, const std::string& guid) {
    (void)itemName, (void)guid;
    return {};
  }
  // The parts of the piece without a price, as one text; empty when none.
  virtual std::string GetNotFoundedItem(const std::string& guid) { (void)guid; return {}; }
  // What a click on the piece's row opens (wardrobe, kit, kitchen or doors estimate); none.
  virtual std::function<void()> EstimateRowAction(FurnitureController* fc) { (void)fc; return {}; }
  // The project-wide parts' rows, numbered on from `lastNumber`; false without their manager.
  virtual bool GetEstimatedAdditionalParts(float& lastNumber, std::vector<FurnitureExportData>& rows) {
    (void)lastNumber, (void)rows;
    return false;
  }
  virtual void UpdatePricecForAdditionalParts() {}
  virtual void UpdateRoomFurniturePrice(const std::string& name) { (void)name; }

  /* CAMERA AND TEXTURES */
  // The room camera's target goes to the point within `seconds` (at once for 0).
  virtual void MoveCameraTargetTo(const engine::Vector3& point, float seconds) { (void)point, (void)seconds; }
  virtual bool IsTexturesPanelOpen() const { return false; }

  /* OTHERS */
  // The catalog drag controllers drop the dragged card and reset its icon.
  virtual void ResetCatalogDragging() {}
  // The dragged card goes back to its place (its object now shows in the scene).
  virtual void ResetDraggedItem() {}
  virtual void OnAddObjectToMaterials(FurnitureController* fc) { (void)fc; }
  // The 2D selection bound follows the selection (none clears it).
  virtual void SetSelectionBound2D(RoomObject* selection) { (void)selection; }
};

}  // namespace DuduverudIzeriv
