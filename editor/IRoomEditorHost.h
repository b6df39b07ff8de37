#pragma once
// IRoomEditorHost: what the room editor asks of the layers above it when its selection changes or
// furniture registers: the panels, the scene's furniture list, the project-load status, the
// materials manager and the 2D selection bound. The application's host implements it and hands
// it through Provider<IRoomEditorHost>; every call does nothing by default, so a missing
// collaborator is skipped. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalog/model/FurnitureExportData.h"
#include "catalog/model/Size.h"

#include "editor/CircleButtons.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

struct Furniture;
class ConstructorRoomObject;
class FurnitureController;
class PlanManager;
class RoomObject;

// The tabs of the transform panel.
enum class TransformPanelTab { None = -1, Position = 0, Scale = 1, Rotation = 2 };
enum class TransformUnits { Meters = 0, Degrees = 1 };

// One tab of the transform panel: its three values with their change actions and its unit.
struct TransformPanelAxes {
  engine::Vector3 value;
  std::function<void(float)> x, y, z;
  TransformUnits units = TransformUnits::Meters;
};

// What the transform panel shows for the selection.
struct TransformPanelValues {
  TransformPanelAxes scale;     // the piece's size (width, height, length)
  Size sizeRules;               // the piece's size with its type, variants and locked axes
  engine::Vector3 currentScale;  // the object's scale beside it
  std::function<void(const engine::Vector3&)> size;  // the whole size at once
  TransformPanelAxes position;  // world position
  TransformPanelAxes rotation;  // Euler angles
  // Shown with the position tab selected; otherwise every tab is switched off and `reactivate`
  // (when not None) on again.
  bool showAndSelectPosition = true;
  TransformPanelTab reactivate = TransformPanelTab::None;
  // What choosing a tab does; true when the user clicked the tab (false when it came forward
  // because its values changed under a gizmo).
  std::function<void(bool)> onMove, onScale, onRotation;
};

// The door count and materials a new free-standing sliding-door set starts with (materials not
// owned; none: the set's standard ones).
struct SlidingDoorsStart {
  int doorsCount = 2;
  engine::Material* doorsSegmentMaterial = nullptr;
  engine::Material* doorsMaterial = nullptr;
  engine::Material* frameMaterial = nullptr;
};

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
  // Fills and shows the transform panel.
  virtual void ShowTransformPanel(const TransformPanelValues& values) { (void)values; }
  virtual TransformPanelTab ActiveTransformPanelTab() const { return TransformPanelTab::None; }
  virtual void HideStaticContextMenu() {}
  virtual bool IsContextMenuShown() const { return false; }
  // When the textures panel is open for this object, closes it at once.
  virtual void ForceHideTexturesPanelFor(RoomObject* object) { (void)object; }
  virtual void HideObjectHandleButtons() {}
  // Shows the bar of handle buttons beside a world point (above it, or below with `below`); its
  // buttons start the move, rotate, scale and axis-scale handles.
  virtual void ShowObjectHandleButtons(const engine::Vector3& world, bool below, std::function<void()> move,
                                       std::function<void()> rotate, std::function<void()> scale,
                                       std::function<void()> axisScale) {
    (void)world, (void)below, (void)move, (void)rotate, (void)scale, (void)axisScale;
  }
  virtual bool IsObjectHandleButtonsShown() const { return false; }
  // Moves the shown bar beside a world point, above it or below with `below`.
  virtual void SetObjectHandleButtonsPosition(const engine::Vector3& world, bool below) { (void)world, (void)below; }

  /* THE SETTINGS PANEL (the right-hand description menu) */
  // The group the panel opens on; "" is its own default.
  virtual void SetSettingsGroupName(const std::string& group) { (void)group; }
  // Fills the panel for the piece and shows it; `destroy` is the action of its delete button.
  virtual void ShowObjectSettings(const Furniture* item, FurnitureController* fc, std::function<void()> destroy) {
    (void)item, (void)fc, (void)destroy;
  }
  // The align button and the close-kit button.
  virtual void ShowAlliginButton(bool show) { (void)show; }
  // The panel's list of the shown piece's children (and its way up to the set it is in), read
  // again: a piece attached after the panel was filled.
  virtual void ShowAttachedObjects() {}
  // The side panel's sliding-door controller: what a new set starts with, and its doors section
  // bound to the set of `object` and the object's own catalog item.
  virtual SlidingDoorsStart SlidingDoorsDefaults() const { return {}; }
  virtual void ShowDoorsPanel(ConstructorRoomObject* object, const Furniture* item) { (void)object, (void)item; }
  // Hides the estimate and static toggles (a floor's panel).
  virtual void HideStaticToggles() {}
  virtual void SelectAdditionalPartsGroup(const std::string& group) { (void)group; }
  // Fills the panel for a wall, floor or ceiling surface from its catalog item, presets and
  // materials (the caller selects the surface afterwards).
  virtual void ShowSurfaceSettings(FurnitureController* surface) { (void)surface; }
  // The wall section: `toggle` shows or hides the wall's additional panel (and the settings panel
  // goes when it is switched off); the size fields act on that panel.
  virtual void ShowAdditionalWallPanel(std::function<void(bool)> toggle, bool active, std::function<void(float)> sizeX,
                                       std::function<void(float)> sizeY, std::function<void(float)> sizeZ) {
    (void)toggle, (void)active, (void)sizeX, (void)sizeY, (void)sizeZ;
  }
  // The kit menu remembers the kit's furniture.
  virtual void SetCurrentComplexObjectMenu(FurnitureController* kit) { (void)kit; }
  // The kit the kit menu remembers (the current one, else the one before); null when none.
  virtual FurnitureController* CurrentComplexObjectMenuKit() { return nullptr; }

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
  // The actions the menu's buttons run from now on: the ring's by their flag (FreeMovement stands
  // for the positioning button, StickAlignLeft and StickAlignRight for the align pair) and the
  // fixed panel's by name ("ResetObject", "FocusObject", "EditComplexObjectMaterials").
  virtual void SetContextMenuActions(const std::map<CircleButtons, std::function<void()>>& buttons,
                                     const std::map<std::string, std::function<void()>>& named) {
    (void)buttons, (void)named;
  }
  // The moving menu: hidden with its animation, at once, moved beside a world point, its running
  // animation stopped (and left hidden). Each does nothing while no menu was shown.
  virtual void HideContextMenu() {}
  virtual void ForceHideContextMenu() {}
  virtual void SetContextMenuPosition(const engine::Vector3& world) { (void)world; }
  virtual void StopContextMenuTween() {}
  // The ring exists in the scene (the editor's menu steps are skipped without it).
  virtual bool HasContextRing() const { return false; }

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
  // Recomputes only the furniture list's total (rows keep their prices).
  virtual void UpdateRoomFurnituresTotal() {}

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

  /* HAND-OVER TO THE CONSTRUCTORS AND VIEWS */
  virtual void SetActiveRoomCamera(bool active) { (void)active; }
  // The kitchen mode with the kitchen's item.
  virtual void ShowKitchenManager(const Furniture* item) { (void)item; }
  // The wardrobe constructor on the wardrobe's object, its left lower corner given.
  virtual void ShowInPlanCupboard(const Furniture* item, engine::SceneObject* go, const engine::Vector3& corner,
                                  PlanManager* plan) {
    (void)item, (void)go, (void)corner, (void)plan;
  }
  // Closes the wardrobe constructor (saving when `save`): the edited item (none when nothing was
  // edited) and the edited wardrobe's position.
  virtual const Furniture* HideCupboardInPlan(bool save, engine::Vector3& position) {
    (void)save, (void)position;
    return nullptr;
  }
  // The module constructor on a constructor object with its furniture.
  virtual void ShowInPlanModuleFurniture(const Furniture* item, ConstructorRoomObject* object, FurnitureController* fc) {
    (void)item, (void)object, (void)fc;
  }
  // The single-furniture view of the object.
  virtual void ShowFurniture(engine::SceneObject* go, const Furniture* item) { (void)go, (void)item; }
  // The AR mode for the editor's current room object.
  virtual void ShowArMode() {}
  // The wardrobe store's record under the name; empty when there is none.
  virtual std::string CupboardRecord(const std::string& name) { (void)name; return {}; }

  /* SENSORS (the smart-home planner) */
  // A sensor view of that name for the furniture on the transform, registered among the sensors.
  virtual void CreateSensor(const std::string& name, engine::Transform* attachedTo, FurnitureController* fc) {
    (void)name, (void)attachedTo, (void)fc;
  }
  // False when the object has no furniture or the item is a sensor hub; otherwise a sensor of the
  // item's name is made on the object and attached to it.
  virtual bool AttachSensorItemToRoomObject(RoomObject* ro, const Furniture* sensor, bool createSensor3dModel) {
    (void)ro, (void)sensor, (void)createSensor3dModel;
    return false;
  }
  // Links a made sensor (its furniture) to the room object and its furniture.
  virtual void LinkSensorToRoomObject(FurnitureController* fc, RoomObject* ro, FurnitureController* sensor) {
    (void)fc, (void)ro, (void)sensor;
  }
  // A light activator on the sensor's furniture object.
  virtual void AddLightActivator(engine::SceneObject* go) { (void)go; }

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
