#pragma once
// RoomTestGUI: the room editor, one scene instance reached through Singleton. It holds the
// selection (the room object, its furniture component, the selected wall surface), the registry
// of the scene's furniture keyed by the room object's unique name, and the events other
// subsystems listen to. The pointer input (RoomObjectsPositioningController) drives it; the
// panels it touches are reached through IRoomEditorHost (Provider).
//
// Lifecycle: OnCreate registers the instance; OnStart fills the missing camera, plan manager and
// pointer-input references; OnEnable/OnDisable hook the bounds drawing into the render system's
// render-object callback (drawn only for cameras whose culling mask has layer 5, bit 32);
// OnUpdate refreshes the transform panel; OnLateUpdate drops the selection frame when the
// primary button was released. It also hosts the frame-driven tasks of the create and delete
// commands.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureExportData.h"
#include "content/IBundleCallback.h"
#include "core/base/Singleton.h"
#include "editor/BoundsModeConfig.h"
#include "editor/CircleButtons.h"
#include "editor/IComplexObjectElementsPanel.h"
#include "editor/SortFurnituresType.h"
#include "scene/room/SelectionComplexObject.h"
#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "plan/PlanManager.h"
#include "prices/model/AdditionalPartForPrice.h"
#include "scene/RoomManager.h"
#include "scene/room/IRoomObjectsRegistry.h"
#include "scene/room/RoomObject.h"
#include "scene/store/PlanObjectsSaver.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class BoxArea;
class ComplexObject;
class GroupObject;
class PlanRoom;
class RoomArea;
class FurnitureController;
struct FurnitureElement;
class ITransformCommand;
class RotationButton;
class RoomObjectsPositioningController;
namespace Serialization {
struct BoxObjectData;
}

class RoomTestGUI : public Singleton<RoomTestGUI>, public IRoomObjectsRegistry {
 public:
  // The rubber-band frame while it is drawn, in screen pixels (z = 0).
  struct SelectionFrame {
    explicit SelectionFrame(const engine::Vector3& startPoint) : m_vStartPoint(startPoint), m_vEndPoint(startPoint) {}
    engine::Vector3 m_vStartPoint, m_vEndPoint;
    // The closed outline (five points, the first repeated); none while the frame has no size.
    std::vector<engine::Vector2> GetScreenPointsArray() const;
    // The area's room objects inside the frame.
    std::vector<RoomObject*> SelectObjects(RoomArea& area) const;
  };
  // What the bounds drawing of one camera draws.
  struct BoundsDraw {
    engine::Bounds box;
    const engine::Transform* trs = nullptr;
    engine::Color color;
    DrawBoundsMode mode = DrawBoundsMode::GLBounds;
    float alpha = 1;
  };

  /* CONFIGURATION (set on the scene object) */
  DrawBoundsMode boundsMode = DrawBoundsMode::GLBounds;
  // Must hold a record for the mode in force and for _3DLines.
  std::vector<BoundsModeConfig> boundsModeConfigs;
  float rotationSteps = 20;
  // Its callbacks are bound to the turn operations at start.
  engine::Handle<RotationButton> rotationButton;
  engine::Handle<engine::Camera> cam;        // the main camera at start when not set
  engine::Handle<PlanManager> roomManager;   // the first plan manager at start when not set
  std::string fName, wName;
  engine::Handle<engine::SceneObject> aligmentPanel;
  // The alignment panel's own component on `aligmentPanel` (its enabled flag is the user's choice).
  engine::Handle<engine::Component> alignmentPanel;
  // The elements panel of the composite being edited; set through SetComplexObjectElementsPanel.
  engine::Handle<IComplexObjectElementsPanel> complexObjectElementsPanel;
  bool transformPanelWithGizmoHandleOnly = false;
  engine::Handle<RoomObjectsPositioningController> roomObjectsPositioningController;  // found at start
  bool enableEditWalls = false;
  bool enableHandleGizmo = true;
  bool disableObjectsCollision = false;
  bool showContextMenuAtStart = false;
  bool showContextMenuByLeftClick = false;  // forced to true at start
  bool replaceKitchen = false;
  float width = 1, height = 1, length = 1;
  bool walls = false, floor = false;

  /* STATE */
  // True when an object becomes selected, false when the selection is cleared.
  engine::Event<bool> onSelectRoomObject;
  // The selected room object; empty when nothing is selected.
  engine::Handle<RoomObject> CurrentRoomObject;
  // Copied from the pointer input after its step each frame.
  bool moving = false;
  bool underObject = false;
  std::string roomSaveName;
  engine::Handle<FurnitureController> currentFurnitureController;
  // The last selected object that is not a complex object, and its furniture component.
  engine::Handle<RoomObject> currentSimpleRoomObject;
  engine::Handle<FurnitureController> CurrentSimpleFurniturteController;
  std::map<std::string, engine::Handle<FurnitureController>> furnitures;
  std::map<std::string, engine::Handle<FurnitureController>> elements;
  // The complex object whose elements are edited.
  engine::Handle<RoomObject> currentComplexObject;
  engine::Handle<RoomObject> temporaryPlacementRoomObject;
  engine::Quaternion currentRoomObjectRotation;
  // The plan's multi-selection container; empty when none.
  engine::Handle<SelectionComplexObject> CurrentSelectionCO;
  engine::Event<FurnitureController*> onAddRoomObject;
  engine::Event<FurnitureController*> onRemoveRoomObject;
  // After a frame selection and at the start of every registration.
  engine::Event<> onSelectObjectsByFrame;
  engine::Event<> onClearRoomObjects;
  float fRoStartRotationAngle = 0;
  std::unique_ptr<SelectionFrame> m_selectionFrame;

  /* SELECTION */
  // Nothing for none; else selects it (not by click) and opens its context menu.
  void SelectRoomObject(RoomObject* obj);
  void OnChangeCurrentSelection(RoomObject* newSelection, bool byClick);
  // Clears the selection and hides the context menu, keeping the transform panel.
  void ResetCurrentSelection();
  // Selects the object as the composite object being edited.
  void SelectComplexObject(RoomObject* ro);

  /* MULTI-SELECTION (RoomTestGUIMultiSelection.cpp) */
  // The plan's multi-selection container, made (inactive) in the current area on first use; none
  // without an area.
  SelectionComplexObject* SelectionCO();
  bool InsideMultiselection(const RoomObject* ro) const;
  // A primary release (no drag) adds the object under the pointer to the multi-selection or
  // removes it; the container is selected while it holds any.
  void ProcessMultiSelectionRoomObjectEvent();
  // A primary drag draws the frame; its release selects what the frame holds.
  void ProcessMultiSelectionFrame();
  void OnResetFrameSelection() { onSelectObjectsByFrame.Invoke(); }
  // Selects the piece and shows its settings; null does nothing.
  void SelectAndShowSettings(FurnitureController* fc);
  bool IsCurrentSelectedGameObjectMoving() const { return moving || underObject; }
  // The editor exists and a selection frame is drawn.
  static bool HasSelectionFrame();
  void SetActiveAlignmentPanel(bool active);
  // The selected wall, floor or ceiling surface.
  FurnitureController* CurrentWall() const { return currentWall_.Get(); }
  void SetCurrentWall(FurnitureController* wall);

  /* REGISTRY */
  void AddToRoomObjects(FurnitureController* fc) override;
  bool HasCurrentRoomObject() const override { return CurrentRoomObject.Exists(); }
  void RemoveFromRoomObjects(FurnitureController* fc);

  /* BOUNDS */
  // What the render callback draws for this camera; none when nothing is to be drawn. A missing
  // colour record for the mode logs an error and draws nothing.
  std::optional<BoundsDraw> BoundsToDraw(const engine::Camera& camera);
  // The render callback: the selection frame and the selection's bounds box.
  void DrawBounds(const engine::Camera& camera);

  /* TEMPORARY PLACEMENT OBJECT */
  RoomObject* CreateTemporaryPlacementRoomObject(float width, float height, float length,
                                                 RoomObject::ObjectPlacement placement);
  void DestroyTemporaryPlacementRoomObject();

  /* MOVING, PLACING AND TURNING (RoomTestGUIMoving.cpp) */
  // What a move under the pointer did: moved the selection, refused (no selection, over the UI,
  // drag-static, a gizmo dragged, bare floor with the floor check) or found no surface.
  enum class MoveResult { Moved, Refused, NoHit };
  enum class StickAliginDirection { Left = 0, Right = 1, Up = 2, Down = 3, Forward = 4, Backward = 5 };
  MoveResult MoveCurrentRoomObject(bool checkFloor);
  MoveResult MoveCurrentRoomObject(const engine::Vector3& screenPosition, bool checkFloor);
  void MoveCurrentRoomObjectToMousePosition();
  void MoveCurrentRoomObjectToMousePosition(const engine::Vector2& screenPosition);
  // Places the selection on the surface in front of the camera; true when it landed on another
  // object.
  bool PlaceCurrentRoomObject(const engine::Vector3& worldPosition);
  void PlaceCreatedObject(bool move);
  // A door or a window let go over the plan goes into the wall nearest the point under
  // `screenPosition` on the floor's level (the plan's walls take no ray there); false for another
  // object or without a floor under the camera.
  bool PlaceOpeningAtScreenPoint(RoomObject* ro, const engine::Vector3& screenPosition);
  // A new window or door standing on the floor in its wall is raised so that its bottom stands at
  // its catalog item's sill height (bindDistanceFromFloor); nothing without one.
  void SeatOpeningAtSill(RoomObject* ro, const Furniture& item);
  // Places the object at a placement hit (room space) by the rules of its placement flags.
  void PlaceRO(RoomObject* ro, const RoomManager::PlacementHit& hit);
  // 15 when the object may stand on other objects, else 11.
  static int PlacementMask(const RoomObject& ro);
  void StickAliginCurrentRoomObject(StickAliginDirection direction);
  // Moves the selection by direction × step (world) and records one move command.
  void MoveCurrentRoomObjectByStep(const engine::Vector3& direction, float step);
  // Handle modes (RoomTestGUIHandles.cpp): each does nothing unless `enable` and a selection; the
  // handle is shown large. Moving also hides the context menu and blocks the UI for the frame.
  virtual void EnableCustomMoving(bool enable);
  virtual void EnableCustomMovingGlobale(bool enable);
  virtual void EnableCustomRotation(bool enable);
  virtual void EnableCustomScale(bool enable);
  virtual void EnableAxisScale(bool enable);
  void StickAlignByLeft() { Snap(&RoomObject::StickAlignByCamLeft); }
  void StickAlignByRight() { Snap(&RoomObject::StickAlignByCamRight); }
  void StickAlignByUp() { Snap(&RoomObject::StickAlignByCamUp); }
  void StickAlignByCamDown() { Snap(&RoomObject::StickAlignByCamDown); }
  void StickAlignByForward() { Snap(&RoomObject::StickAlignByCamForward); }
  void StickAlignByBack() { Snap(&RoomObject::StickAlignByCamBack); }
  void StickAlignByDown() { Snap(&RoomObject::StickAlignByDown); }
  // The rotation button's callbacks: one rotate command per turn.
  void StartRotateRoomObject();
  void RotateRoomObject(float val);
  void EndRotateRoomObject();
  void FixedRotateRoomObject(float val);
  // The button value `val` (degrees) in whole steps of 360 / steps, in whole degrees; both
  // roundings take halves to the even neighbour.
  static float RotationStepAngle(float val, float steps);
  void HideCurrentGizmo();
  virtual void OnBeginMovingCurrentRO();
  // Does nothing: the end of a move needs no step of its own.
  virtual void OnEndMovingCurrentRO() {}
  // The rotation button is being turned.
  bool RotationButtonTurning() const;
  // Binds the rotation button's callbacks to the turn operations.
  void BindRotationButton();
  // Keeps the shown context menu beside the centre of the selection's world bounds and the shown
  // handle bar beside the selection.
  virtual void UpdateContextMenuPosition();
  // Where the handle bar goes: above the bounds' top-left corner, or (`below` set) at the top of
  // the bounds for a piece carrying a sensor.
  engine::Vector3 HandleButtonsPoint(bool& below) const;

  /* OPERATIONS IN THE OTHER EDITOR FILES */
  /* SETTINGS PANELS (RoomTestGUIPanels.cpp) */
  // The group the settings panel opened on last: "", "Настройки материалов" or
  // "Дополнительные части".
  std::string settingsGroupName;
  // The panel on its own default group, then filled for the selected piece (when one is).
  virtual void ShowSettings();
  void ShowMaterialSettings();
  void ShowElemetsSettings();
  // Fills the panel for the piece; its delete button deletes the piece through the undo stack.
  // Without a catalog item the kit is selected first.
  void ShowSettings(RoomObject* roomObject, const Furniture* furniture, FurnitureController* fc);
  // The finish settings of a wall, floor or ceiling surface: the related sides of a wall share
  // their materials, a surface selected before is released, this one is selected.
  virtual void ShowSettings(FurnitureController* surface);
  void SelectSinks() { SelectElementsSettings("Мойки"); }
  void SelectOvens() { SelectElementsSettings("Духовые шкафы"); }
  void SelectHobs() { SelectElementsSettings("Варочные панели"); }
  // Switches the group's chosen part (off when one other than "отсутствует" is chosen, else its
  // first part) and opens the panel on that group; nothing without a selected piece.
  void SelectElementsSettings(const std::string& name);
  void HideDescriptionMenu();
  void SelectAndShowSettings(RoomObject* ro);
  // The selection's kit is selected and its material settings opened.
  void SelectComplexObjectAndShowMaterials();
  // The placed kits whose materials can be edited.
  std::vector<FurnitureController*> GetComplexFurnituresWithMaterialsList();
  // A mouse ray from the editor camera meets one of the object's colliders.
  bool RayCastContainsObject(const engine::SceneObject* go) const;
  // The handle shown small when it is another one (and, for scaling, the size may change).
  void UpdateCurrentHandle(HandlesManager::HandleType type, bool force);
  void UpdateCurrentHandleToMove(bool force) { UpdateCurrentHandle(HandlesManager::HandleType::Move, force); }
  void UpdateCurrentHandleToRotate(bool force) { UpdateCurrentHandle(HandlesManager::HandleType::Rotate, force); }
  void UpdateCurrentHandleToScale(bool force) { UpdateCurrentHandle(HandlesManager::HandleType::Scale, force); }
  // Stops the context menu's show or hide animation (the menu stays hidden).
  virtual void StopContextMenuAnimation();
  // Shows the context menu of the selection with ContextMenuButtons(); an empty kit gets none.
  virtual void SetContextMenu();
  // The buttons the selection's context menu offers; none for an empty kit.
  CircleButtons ContextMenuButtons() const;
  // The actions of the ring's buttons and of the static panel's named buttons ("ResetObject",
  // "FocusObject", "EditComplexObjectMaterials"). Each SetContextMenu binds the buttons of its
  // selection; a binding stays until a later call binds that button again.
  std::map<CircleButtons, std::function<void()>> contextMenuActions;
  std::map<std::string, std::function<void()>> staticMenuActions;
  // Runs the action bound to one button (a single flag); false when none is bound.
  bool ClickContextMenuButton(CircleButtons button);
  bool ClickStaticMenuButton(const std::string& name);
  // Binds the buttons of the current selection (SetContextMenu's steps 2 to 19).
  void BindContextMenuActions();
  // The actions the buttons run (their editor parts fill them).
  virtual void DeleteRoomObjectCallback();
  // Opens the constructor of the selection's kind with the room editing switched off: the module
  // constructor for a constructor object, the kitchen mode, the wardrobe constructor; any other
  // kind (and a module item on another object) switches the editing on again. From the 2D plan
  // the plan goes to 3D first.
  virtual void EditCurrentFurniture();
  // The single-furniture view of the selection.
  virtual void ViewCurrentFurniture();
  // The context menu's way to the AR mode, through the host.
  virtual void ShowARMode();
  // Fills the transform panel: size (metres), position (metres) and rotation (degrees) with the
  // piece's change actions, shown on the position tab (or, with transformPanelWithGizmoHandleOnly,
  // on the tab that was active); choosing a tab switches the handle.
  virtual void ShowTransformPanel();
  // SetContextMenu unless there is no selection or the menu is shown for its furniture.
  virtual void ShowContextMenuForCurrentObject();
  // Hide the shown context menu (HideContextManu's argument is not used).
  virtual void HideContextMenuOnly();
  virtual void HideContextManu(bool hideTransformPanel);

  /* CREATING FROM THE CATALOG (RoomTestGUICreate.cpp) */
  // Clears the selection and runs the create operation of the item's type; `move` makes the new
  // object follow the pointer. A type without an operation, or a failure in it, logs
  // "Furniture erro <type name>\n<reason>"; the set-up usage event is sent in every case.
  virtual void CreateSimpleOrComplexFurniture(const Furniture* furniture, bool move);
  // The placement flags of a catalog placement layer (7 for an unknown value).
  static RoomObject::ObjectPlacement SetPlacementLayer(FurniturePlacementLayer layer);
  static std::string FurnitureTypeName(FurnitureType type);
  // The item is created only at the drop of its card, not while it is dragged.
  bool NotCreateWhileDrag(const Furniture* furniture) const;
  // A failed bundle without a main asset: hides the loader, clears the selection, destroys the
  // object at once and shows "Объект не найден" titled "Ошибка"; false. Otherwise true.
  bool HandleObjectCreationError(const BundleContainer& container, RoomObject* object);
  // The simple create operation: a room object of the item's size and placement, selected and
  // recorded when it is ready (next frame), then placed and registered.
  void CreateFurniture(const Furniture* furniture);
  // A kitchen while exactly one kitchen is registered and `replaceKitchen` is set asks whether to
  // replace it or add the new one; otherwise the complex creation runs.
  void CreateComplexFurniture(const Furniture* furniture);
  // Places a created object: under the pointer when moving; else, unless its smart placement
  // along the camera's view succeeds, in front of the camera and, when it did not land on another
  // object, stuck to a wall in the camera's view direction.
  void PlaceNewObject(RoomObject* ro);
  // The room the view's centre looks at (RoomTestGUIFreeFloor.cpp): the selected floor's room
  // where the camera's centre line meets the floor's level, else the room whose centre is nearest
  // that point; null without rooms.
  std::shared_ptr<PlanRoom> RoomInViewCentre() const;
  // A piece standing on the floor alone is moved to the nearest place of that room's floor where
  // it meets no wall and no other piece, beginning where it stands (at the room's centre when it
  // stands outside that room); false when it was left (it may stand on others, or no place fits).
  bool SetDownOnFreeFloor(RoomObject& piece);
  // The piece made for a card's drag that its drop at the screen point `screenPoint` could not set
  // down (it would stand through another piece there: a chair let go on a bed), so that it still
  // hangs where it was made, off every room's floor: set on the free floor nearest that point, in
  // the room under it (RoomTestGUIFreeFloor.cpp); false when it was left (it stands on a floor, may
  // stand on others, or the point is in no room).
  bool SetHangingDropOnFreeFloor(RoomObject& piece, const engine::Vector3& screenPoint);

  /* CREATE TASKS (RoomTestGUICreateTasks.cpp). Each runs on the editor, waits for the item's
     model and ends by itself; several may run at once, and the one that ends last leaves the
     selection. */
  // The model wait: one frame at a time while the bundle is not loaded (or, with `needSkin`, the
  // object has no skin yet) and reports no error, showing "Загружаем <name>" with the percent.
  // Ends early when the object is destroyed or a loaded bundle has no model to give.
  engine::Task WaitForModel(std::shared_ptr<BundleContainer> container, engine::Handle<RoomObject> object,
                            std::string name, bool needSkin);
  engine::Task CreateFurnitureCoroutine(const Furniture* furniture);
  engine::Task CreateComplexFurnitureCoroutine(const Furniture* furniture);
  engine::Task CreateDoorOrWindowCoroutine(const Furniture* furniture);
  engine::Task CreateCompositeGarnitureCoroutine(const Furniture* furniture);
  engine::Task CreateAttachedObjectCoroutine(const FurnitureElement* element);
  void CreateAttachedObject(const FurnitureElement* element);
  void CreateDoorOrWindow(const Furniture* furniture);
  void CreateCompositeGarniture(const Furniture* furniture);
  // Rebuilds a saved group through the group store; none without the store.
  void CreateGroupObject(const Furniture* furniture);
  // A furniture object with the item's model: sizes it like its skin and the item, records,
  // places and registers it, and opens its menu.
  void InitFurniture(RoomObject* object, const Furniture* item, engine::SceneObject* mainAsset);
  void InitComplexFurniture(ComplexObject* object, const Furniture* item, bool updatePosition);
  // An object without a catalog model (primitives and constructor objects).
  void InitCustomRo(RoomObject* object, const Furniture* item);
  // Primitives: a partition on the floor and walls as high as the room manager, a 0.25 m
  // ceiling slab, and one of the shape the item names (a free polygon for "Свободный меш"); each
  // is finished as an object without a catalog model and registered.
  void CreateWallPartition(const Furniture* furniture);
  void CreateRoofPrimitive(const Furniture* furniture);
  void CreateCustomPrimitive(const Furniture* furniture);
  void CreatePrimitive(const Furniture* furniture, RoomObject::ObjectPlacement placement, float height, float length,
                       float width, const std::string& primitiveName);
  // A human figure on the floor: its model's own furniture component with the outline, selected
  // and under the pointer, recorded and not registered.
  void CreateCharacter(const Furniture* furniture);
  engine::Task CreateCharacterCoroutine(engine::Handle<RoomObject> object, const Furniture* furniture,
                                        std::shared_ptr<BundleContainer> container);
  // A ladder with its top overhang, finished like furniture.
  void CreateLadderObject(const Furniture* furniture);
  engine::Task CreateLadderObjectCoroutine(engine::Handle<RoomObject> object, const Furniture* furniture,
                                           std::shared_ptr<BundleContainer> container);
  // An expanding object on every surface with the model as its skin, growing along the axis its
  // shape gives; a model that does not load ends it without a word.
  void CreateExpandRO(const Furniture* furniture);
  engine::Task CreateExpandROCoroutine(const Furniture* furniture);
  // A furniture-module constructor object (0.85 × 0.6 × 0.8 m) on its own copy of the item,
  // opened in the module constructor with only its size metrics, and registered.
  void CreateFMObject(const Furniture* furniture);
  // A free-standing sliding-door set (catalog type DoubleDoor), edited in the side panel's doors section.
  void CreateCDObject(const Furniture* furniture);
  // The first furniture component of the skin (or the object's own) takes the item and the object.
  FurnitureController* TakeSkinFurniture(RoomObject* object, const Furniture* item);
  // The placed modular furniture of that name on the selected floor, or none.
  FurnitureController* FindModularObjectInRoomObjects(const Furniture* furniture) const;
  // Refreshes the selection's metrics at the end of the frame.
  void RefreshMetricsCurrentObjectNexFrame();
  /* ESTIMATE ROWS (RoomTestGUIEstimate.cpp) */
  // The size of a kit's row is the size enclosing its children.
  bool complexSizeByChilds = false;
  // The placed furniture in scene order (or by `sort`), each followed by its children, after the
  // emptied kits were deleted.
  std::vector<FurnitureController*> GetFurnituresWithChilds(bool takeAll, SortFurnituresType sort);
  // The placed pieces that still exist, in scene order (the name-keyed map is for look-ups).
  std::vector<FurnitureController*> Furnitures() const;
  // One row per kind of object (equal full name, description and parent merge; a merged row's
  // total is the sum of its objects' prices), numbered 1, 1.01, 2 …; then the additional-part and
  // project-wide rows.
  std::vector<FurnitureExportData> GetFurnitureExportData(bool takeAll, bool isNeedSensors, SortFurnituresType sort);
  // Merged by group and name, numbered on from `lastNumber` (cut to a whole number first).
  std::vector<FurnitureExportData> GetFurnitureExportDataForAdditionalParts(
      const std::vector<AdditionalPartForEstimate>& additionalParts, float& lastNumber);
  // The factories of the placed items, each once, in first-seen order.
  std::vector<std::string> GetFurnituresCatalogsNames() const;
  // Recomputes the price of every placed piece.
  void UpdateModulesPrice();
  // Refreshes the price of every row of the furniture list, then its total.
  void UpdatePrice();
  // Recomputes only the furniture list's total.
  void UpdatePrices();
  // Refreshes the list row of the piece or of its outermost kit (each piece's price event).
  virtual void UpdateFurniturePrice(FurnitureController* fc);
  // The kit's available elements in the side panel.
  // Lists the kit item's elements (choosing one creates it attached to the kit); an item without
  // visible elements changes nothing.
  virtual void ShowAvailableElementsForComplexObject(const Furniture* furniture);
  // The kitchen options of a kitchen just made (IKitchenOptionsBinder); nothing without one.
  virtual void ShowKitchenOptions(ComplexObject* kitchen, FurnitureController* fc);
  // The side panel's list of the shown piece's children read again (a module just attached).
  virtual void ShowAttachedObjects();
  // The create operation per type; filled on first use.
  std::map<FurnitureType, std::function<void(const Furniture*)>> createMethods;
  /* THE CATALOG DRAG (the drag controllers' events) */
  // Every frame of a card drag outside the UI: creates the item (hidden) on the first such frame,
  // shows it once a placement ray in front of the camera meets an allowed surface, and then keeps
  // it under the pointer.
  void OnDraggingObjectToCreate(const Furniture* furniture);
  // The card was released over the scene: drop-only kinds are created now; else the selection is
  // shown.
  void OnSetObjectToScene(const Furniture* furniture);
  // The end of every drag (after a drop too): shows the selection and opens its created-object menu.
  void OnCancelDraggingObject(const Furniture* furniture);
  /* THE MODULE CARDS' DRAG (a placed set's list of modules) */
  // Every frame of a module card's drag outside the UI: the module is made for its set on the
  // first such frame (what was selected stays where it is), and once its model is in it follows
  // the pointer.
  void OnDraggingModuleToCreate(const FurnitureElement* module);
  // The card was released over the scene: the module made for it is set down there (now, or when
  // its model comes); no surface there: it goes. The drag's end (OnCancelDraggingObject) finishes it.
  void OnSetModuleToScene(const FurnitureElement* module);
  // Unless the primary button is held: the context menu when `showContextMenuAtStart`, the move
  // handle when `enableHandleGizmo`.
  void SetMenuForCreatedObject();
  // The complex creation (also what "Добавить" of the kitchen question runs).
  virtual void StartCreateComplexFurniture(const Furniture* furniture);
  // The kit task, then the kitchen becomes the current complex object and shows its options.
  void CreateKitchen(const Furniture* furniture);
  // Where a kitchen made in the kitchen mode stands: the place of the set it was made from (its
  // local position and its turn about the vertical).
  struct KitchenPlace {
    engine::Vector3 localPosition;
    float yaw = 0;
    // Stood instead with its back against the rooms' wall nearest `localPosition`, facing into
    // the room (for a place in none of the rooms).
    bool againstWall = false;
  };
  // A kitchen saved in the kitchens store under the item's name (or, for older items, at the
  // item's id in its list of names), at `place` when given, else at the room's centre; false
  // when there is none or it does not open.
  bool CreateSavedKitchen(const Furniture* item, const KitchenPlace* place = nullptr);
  /* DELETE, COPY, REPLACE, GROUP, CLEAR (RoomTestGUIOperations.cpp) */
  // Deletes the selection: each member of a multi-selection through the undo stack, a group's
  // members, then the object itself; a kit left with at most one object goes too. With `force`
  // (or without a furniture component or undo stack) it is destroyed at once, unrecorded.
  void DeleteRoomObject(bool force);
  // The same for a given furniture, selected or not; an emptied kit is deleted after it.
  void DeleteRoomObject(FurnitureController* fc, bool force);
  void DeleteComplexObjectWhioutObjects(ComplexObject* co);
  // Force-deletes every kit without objects.
  void ClearEmptyFurnitures();
  // How long (seconds of game time) copy and replace wait for their new object.
  float creationTimeout = 30;
  // Waits until `created` is the selection with its model and furniture; `ready` tells whether it
  // came in time (a warning is logged when not).
  engine::Task WaitForCreation(engine::Handle<RoomObject> created, bool& ready);
  // A new object of the selection's item takes the selection's record (size, materials, presets;
  // not its additional parts) at its own place; the item's size type is restored on every path.
  engine::Task CopyRoomObjectCoroutine(bool updatePosition);
  virtual void CopyRoomObject();
  // A new object of the item takes the selection's position and rotation; the old one is deleted
  // through the undo stack after the new one is placed.
  engine::Task ReplaceObjectCoroutine(const Furniture* furniture);
  virtual void ReplaceObject(const Furniture* furniture);
  // A new group of the multi-selection's objects, selected; none without a room.
  GroupObject* CreateGroupObject();
  void GroupCurrentRoomObjectWhithObjectsInside();
  // Dissolves the selected group: the members stay where they are, nothing is selected.
  virtual void UngroupObject();
  // Empties the editor's lists and raises onClearRoomObjects once; destroys no scene object.
  virtual void ClearRoomObjects();
  // The kit of the scene whose catalog item has that full id, or none.
  static ComplexObject* GetComplexObjectInScene(const std::string& catalogId);
  // Hands the saved groups their way to this editor.
  void RegisterGroupsEditor();
  // Part models that ask for their own room object get it in this editor's room.
  static void RegisterAttachedRoomObjects();

  /* SCENE-WIDE SWITCHES, SELECTION BY NAME, KITS (RoomTestGUISettings.cpp) */
  // Clears the selected surface; on: the alert that finish editing is on, off: its toast.
  void EnableEditWalls(bool enable);
  // New objects take the switch; every registered object gets it now.
  void SetEnableObjectsCollisions(bool enable);
  void DisableObjectsCollisions() { SetEnableObjectsCollisions(false); }
  // Releases the selected surface unless the textures panel is open.
  void HideWall();
  // The furniture of that unique name (or, failing that, the element) is selected, its sizes
  // shown, its menu built and the camera's target moved to it within 0.5 s.
  void SelectRoomObjectByName(const std::string& name);
  void SelectRoomObhectAndFocus(RoomObject* ro);
  virtual void FocusCurrentRoomObject();
  // An emptied current kit is unregistered and destroyed.
  void ResetCurrentComplexObject();
  void OnCloseElementsPanel();
  // The elements panel in use; its close event runs OnCloseElementsPanel (none clears it).
  void SetComplexObjectElementsPanel(IComplexObjectElementsPanel* panel);
  void CloseCurrentComplexObject();
  void AlignObjectsInCurrentComplexObject();
  // Every module is detached, attached again and placed anew; bounds next frame.
  void AlignObjectsInComplexObject(ComplexObject* co);
  // The area new objects go into: the room of PlacementManager().
  virtual BoxArea* CurrentArea() const;
  // The room manager whose room new objects go into and whose surfaces the pointer and the camera
  // place the selection on: the plan manager here, the kitchen room's manager in the kitchen mode.
  virtual RoomManager* PlacementManager() const;
  bool MovesNewObject() const { return moveCreatedObjectToMousePosition; }
  bool moveCreatedObjectToMousePosition = false;
  // Replaces the current kit (or the given one) by the kit item: each module takes the matching
  // element of the new kit (a module without one goes), the kit is rebuilt from its record with
  // the new model and selected, and the whole change is one undoable command. A kit item whose
  // name is already placed shows "Данная кухня уже присутствует в проекте!" and changes nothing.
  virtual void ReplaceComplexObject(const Furniture* furniture);
  virtual void ReplaceComplexObject(const Furniture* furniture, ComplexObject* kit);
  engine::Task ReplaceComplexObjectCoroutine(const Furniture* furniture, engine::Handle<RoomObject> kit);
  // What SaveRoom did: the name saved under (empty when nothing was to be saved) and whether the
  // store took the project.
  struct SavedRoom {
    std::string name;
    bool saved = false;
  };
  // Saves the open project under the title's shown name with a 256 by 256 icon. Nothing is saved
  // (an empty name) without a room, with the editor disabled or without a title.
  virtual SavedRoom SaveRoom(bool isAutoSave);
  // Closes the wardrobe constructor opened in the plan (saving it when `save`) and places the
  // wardrobe back from its record at the edited one's place plus half its size.
  virtual void EndEditCupboard(bool save);
  // Module editing in the plan has ended: the room editing is on again.
  virtual void EndEditFurnitureModule();

  /* SAVING OBJECTS AND WARDROBES (RoomTestGUISaving.cpp) */
  // The store of single saved objects, made on first use.
  static PlanObjectsPlayerPrefsSaver& ObjectsSaver();
  // The selection as a kit (an empty name: its item's name) or as a kitchen (its item's name),
  // with a 256 × 256 icon of the main camera; false when nothing was stored.
  bool SaveComplexObject(const std::string& name);
  bool SaveKitchen();
  // The room camera, this editor and its pointer input on or off (off also hides the alignment
  // and transform panels).
  void SetActiveRoomManager(bool active);
  // A saved wardrobe (loadFromJson) or a new one for the constructor.
  void CreateCupboard(const Furniture* furniture);
  // False when the wardrobe store has no readable record under the item's saved name (or name).
  bool CreateSavedCupboard(const Furniture* furniture);
  // A 1.9 × 0.6 × 1.6 wardrobe "TempGO" placed and handed to the constructor.
  void CreateEmptyCupboard(const Furniture* furniture);

  /* SENSORS (RoomTestGUISaving.cpp) */
  // Creates the sensor item like a piece of furniture, then its sensor view on the new object (a
  // light among its parts gets a light activator); "No sensor created <name>" is logged when the
  // creation yields no furniture.
  void CreateSensor(const Furniture* furniture);
  engine::Task CreateSensorCoroutine(const Furniture* furniture);
  // The sensor is made and linked to the object selected now, which is selected again.
  void AttachSensorToCurrentObject(const Furniture* furniture);
  // False without a selection; else whether the smart-home planner attached a sensor of the item.
  bool CheckAndAttachSensorToCurrentObject(const Furniture* furniture);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void OnSelectRoomObject(bool sameObject);
  void ShowSettingsOnGroup(const std::string& group);
  bool SaveCurrentObject(std::string name, SavedObjectCategory category);
  // Items made for wardrobes that came back from their constructor.
  std::vector<std::shared_ptr<Furniture>> returnedCupboards_;
  // The placed wardrobe handed to its constructor, as it stood, and the area it stood in: what the
  // undo of the kept edit brings back.
  std::shared_ptr<Serialization::BoxObjectData> editedCupboardBefore_;
  engine::Handle<BoxArea> editedCupboardArea_;
  static bool IsFloorSurface(const FurnitureController& fc);
  void Snap(bool (RoomObject::*snap)());
  engine::Vector3 PointerPosition() const;
  std::shared_ptr<ITransformCommand> rotationCommand_;
  // The object the last simple creation made, and the one made for the card being dragged.
  engine::Handle<RoomObject> lastCreated_;
  // The items of the module objects made here, each edited apart from the catalog.
  std::vector<std::unique_ptr<Furniture>> moduleItems_;
  engine::Handle<RoomObject> draggedCreation_;
  // The card's drag was let go over the scene (set in the drop, read by the end of the drag that
  // follows it); a piece made for a drag that ends otherwise goes away with it.
  bool dragDropped_ = false;
  // A piece let go before it was set up (its model came or not), and the screen point it was let
  // go at: its setting up sets it down there, wherever the pointer is by then. Forgotten when the
  // selection goes to another object.
  engine::Handle<RoomObject> droppedCreation_;
  engine::Vector3 dropPoint_;
  // A kit made for the card's drag whose model came while it was still dragged (hidden): its
  // create task sets it up once the drag has ended, where it was let go; the drop leaves it to it.
  engine::Handle<RoomObject> kitAwaitingDrop_;
  // A catalog piece made for the card's drag whose model came while it was still dragged, and its
  // setting up: done once, when the drag ends (OnCancelDraggingObject), where it was let go; its
  // create task waits for that. Taken away with the piece when the drag takes it.
  engine::Handle<RoomObject> pieceAwaitingDrop_;
  std::function<void()> setUpPieceAtDrop_;
  // Sets the piece awaiting the drop up now, if there is one.
  void SetUpPieceAwaitingDrop();
  // Casts the placement ray at the screen point and sets the selection down where it meets a
  // surface (NoHit: it met none). Unlike MoveCurrentRoomObject, the pointer may be anywhere.
  MoveResult PlaceCurrentRoomObjectAtScreenPoint(const engine::Vector3& screenPosition, bool checkFloor);
  // The piece made for the card's drag let go at `screenPosition`: placed there as above, and, when
  // that place refused it while it had none yet, set on the free floor nearest the point.
  MoveResult DropCreatedObjectAtScreenPoint(const engine::Vector3& screenPosition);
  // SetDownOnFreeFloor in the room `room`.
  bool SetDownOnFreeFloorOf(RoomObject& piece, const std::shared_ptr<PlanRoom>& room);
  // The piece made for the card's drag is taken away (the drag ended with no surface for it).
  void DiscardDraggedCreation();
  // Set while the drag of a card made only at the drop takes the selection off the piece selected
  // before: the card's drag goes on, so the drop makes its item.
  bool keepCatalogDrag_ = false;
  // A module card's drag has had its module made (once per drag); set while that module's
  // creation starts, so the attached-object task leaves its placing to the drag.
  bool moduleDragMade_ = false;
  bool moduleCreatedForDrag_ = false;
  // The placed kitchen set handed to the kitchen mode, hidden meanwhile: the kitchen the mode
  // places takes its spot in the room; when the mode places none, it comes back as it was.
  engine::Handle<RoomObject> kitchenInEdit_;
  void TakeBackKitchenInEdit();
  // The opening let go over the plan before its model arrived, and where it was let go.
  engine::Handle<RoomObject> droppedOpening_;
  engine::Vector3 openingDropPoint_;
  void DrawSelectionFrame() const;

  engine::Handle<FurnitureController> currentWall_;
  class GroupsEditor;
  std::shared_ptr<GroupsEditor> groupsEditor_;
  std::vector<engine::Handle<ComplexObject>> kitsAwaitingComposition_;
  engine::Subscription renderSubscription_;
  engine::Subscription elementsPanelClose_;
  // The catalog drag's events while the editor is enabled.
  engine::Subscription dragSubscriptions_[6];
  // The plan's 2D view puts its own panel into the bottom slot in place of the selection's
  // transform panel; once the view is back in 3D the panel shows again for the piece still
  // selected. The view last seen by this editor's frames (none before its first frame and after
  // it is disabled).
  std::optional<bool> viewSeenFlat_;
  void ShowTransformPanelBackFromThePlan();
};

}  // namespace DuduverudIzeriv
