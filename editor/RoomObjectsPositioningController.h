#pragma once
// RoomObjectsPositioningController: the pointer input of the room scene. This part holds the
// picking: rays from the editor camera through the pointer (at most 10000 units) filtered by layer
// masks, the walk through overlapping objects on repeated releases, and the menu that lists
// overlapping objects or a group's members. The owning room object of a hit is the first
// RoomObject on the hit's transform or its parents. Picks run only in frames with a press, a long
// press or a release. The per-frame input (RoomObjectsPositioningInput.cpp) turns presses,
// long presses, double clicks and drags into selection, surface selection and one undoable drag.
//
// Lifecycle: OnStart fills the missing camera and plan manager and forces the context menu after a
// click on; OnUpdate computes the click delays, runs ProcessInput and copies `moving` and
// `underObject` into the editor.

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "editor/ObjectsToSelectMenuBase.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "plan/PlanManager.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class AttachedRoomObject;
class FurnitureController;
class ITransformCommand;
class RoomObject;

class RoomObjectsPositioningController : public engine::Component {
 public:
  static constexpr float kRayLength = 10000;
  // An object whose bounds' size vector is longer (metres) is picked by its rendered triangles.
  static constexpr float kLargeObjectSize = 2.3f;
  // How far the triangle pick through a large object reaches.
  static constexpr float kInsideReach = 100;

  engine::Handle<engine::Camera> cam;        // the main camera at start when not set
  engine::Handle<PlanManager> roomManager;   // the first plan manager at start when not set
  engine::Handle<ObjectsToSelectMenuBase> objectsToSelectMenu;
  // Touch stand-in for holding Ctrl: clicks add to the multi-selection while set.
  static inline bool multiSelectionMode = false;
  void SwitchMultiselectionMode() { multiSelectionMode = !multiSelectionMode; }
  void ResetMultiselectionMode() { multiSelectionMode = false; }

  // The selection is being dragged / the pointer is over it (the editor copies them each frame).
  bool moving = false;
  bool underObject = false;

  /* POINTER INPUT SETTINGS */
  bool showContextMenuByLeftClick = true;  // forced to true at start
  bool useRightClickForWalls = false;      // a secondary release may select a surface
  bool selectByLeftDown = false;           // select at the press instead of at the release
  bool lockLeftButtonSelection = false;    // primary presses, releases, long presses and double clicks are ignored
  float longClickThreshold = 0.15f;        // seconds
  float doubleClickThreshold = 0.25f;      // seconds
  float longClickResetThreshold = 0.5f;    // pixels in one frame that cancel a pending long press
  float dragThresHold = 0.2f;              // pixels in one frame that count as a drag
  bool disableSelectWall = false;          // a plain click selects a surface only in the 2D view

  /* POINTER INPUT STATE */
  static constexpr float kNoHold = std::numeric_limits<float>::max();
  bool thresholdDraging = false;
  bool draging = false, rotating = false, scaling = false, holding = false;
  float clickDelay = 0.25f;
  float lastClick = -1000;
  float holdDelay = 0.15f;
  float lastHold = kNoHold;
  bool emptyObject = false;
  // The last primary press landed on a UI element (a badge, a handle, a panel): its drag is the
  // element's own and never moves the selection.
  bool pressOverUI = false;
  bool dragBeforeUp = false;
  bool dragBeforeUpWithThreshold = false;
  bool doubleClickBeforeUp = false;
  bool sameObject = false;
  engine::Handle<RoomObject> roomObjectInside;
  engine::Handle<RoomObject> raycastObject;
  engine::Handle<FurnitureController> wallOrFloorInside;
  // The undo commands of the drag in progress; completed at the release.
  std::shared_ptr<ITransformCommand> currenMoveCommand;
  std::shared_ptr<ITransformCommand> currentRotateCommand;

  // A primary press on a piece that a drag then takes away from where it was pressed selects the
  // piece and drags it; a press that stays is a click (the selection comes at the release).
  static constexpr float kPieceDragStart = 4;  // pixels from the press
  engine::Handle<RoomObject> pressedPiece;       // the piece not yet selected under the last press
  engine::Vector3 pressPoint;                    // where that press was

  bool Moving() const { return moving; }
  // A primary press at the pointer now would be the editor's to drag a piece with: a piece that
  // moves lies under it (a large one with its own triangles), and no Ctrl, Alt, lock, catalog
  // drag, gizmo or interface element takes the press first. The view leaves such a press alone.
  bool PressDragsPieceAtPointer() const;
  void OnBeginMoving();
  void OnEndMoving();
  bool IsCurrentSelectedGameObjectMoving() const { return moving || underObject; }
  void EnableSelectByLeftDown(bool enable) { selectByLeftDown = enable; }
  void LockSelectByLeftClick(bool lock) { lockLeftButtonSelection = lock; }
  // The selected wall, floor or ceiling surface (kept by the editor).
  FurnitureController* CurrentWall() const;
  // Setting none while a surface is selected tells it that it is deselected first.
  void SetCurrentWall(FurnitureController* wall);

  // Scales the long-press and double-click times with the frame time (reference 0.014 s).
  void CalculateClickDelay();
  // The per-frame dispatch: rotation button, pauses, multi-selection or the click processing.
  void ProcessInput();
  void ProcessClickEvent2();
  // Releases the selected surface; the second form only when it is `fc` (the side panel hid it).
  void ResetCurrentWall();
  void ResetCurrentWall(FurnitureController* fc);
  // The application lost (false) or regained focus: a loss clears the click memory.
  void OnApplicationFocus(bool focus);

  /* GESTURE TESTS (pointer buttons through the UI gate) */
  // The pixels the single pointer moved this frame.
  static float DragDelta();
  bool OnDragRoomObjectTreshold(float threshold);
  bool OnHolding();
  bool OnRotating();
  bool OnScaling();
  bool ProcessDoubleClickEvent();

  // The objects the overlap menu lists; the walk's "reference passed" mark.
  std::vector<engine::Handle<RoomObject>> currentMultiSelection;
  bool currentRoomObjectRaycasted = false;

  /* MASKS */
  int GetAllLayersMask() const;              // objects, constructing, Default, area bound, Plinth, ComplexObject
  int GetAllLayersMaskWhioutDefault() const;  // objects, constructing, area bound, Plinth
  int GetAllObjectsMask() const;             // objects, Default, Plinth
  int GetAllObjectsMaskWhioutDefault() const;  // objects, Plinth
  int PickMask() const;                      // objects, constructing, Default, ComplexObject
  int ObjectMask() const;                    // objects, constructing
  int SurfaceMask() const;                   // area bound, Plinth

  /* PICKS (through the pointer) */
  engine::Ray PointerRay() const;
  engine::SceneObject* GetObjectByRaycast(int mask) const;
  RoomObject* GetRoomObjectByRaycast(int mask, bool showMetrics) const;
  RoomObject* GetRoomObjectByRaycast(bool showMetrics) const { return GetRoomObjectByRaycast(ObjectMask(), showMetrics); }
  FurnitureController* GetWallObjectByRaycast() const;
  FurnitureController* GetWallsByRaycast() const;
  // The main pick: nearest hit, the selection's own parts, then the walk through overlaps on release.
  RoomObject* GetInsideRoomObjectByRaycast(int mask, bool showMetrics, bool buttonUp);
  // All hits of the mask; with several and no group selected, lists their owners (widest first)
  // and on release opens the overlap menu; otherwise hides it.
  std::vector<engine::RaycastHit> GetRoomObjectsHits(const engine::Ray& ray, int mask, bool buttonUp);
  AttachedRoomObject* RaycastAttachedRoomObject() const;
  bool RayCastContainsObject(const engine::SceneObject* object) const;
  // The room object is a window standing in the wall part that `wall` carries.
  static bool WindowBelongToWall(const engine::SceneObject* wall, RoomObject* window);

  /* THE OVERLAP MENU */
  void ShowMenuObjectsSelection(const engine::Vector3& position);
  void HidMenuObjectsSelection();
  void OnSelectFromMultiObjects(RoomObject* object);
  // The group form: ungroup, remove one, save to the store, save to a file.
  void ShowObjectsMultiSelections(const engine::Vector3& position, const std::vector<engine::Handle<RoomObject>>& objects,
                                  std::function<void()> ungroup, std::function<bool(RoomObject*)> removeOne,
                                  std::function<void()> saveToStore, std::function<void()> saveToFile);

  // The first RoomObject on the transform of the hit or its parents; null for none.
  static RoomObject* OwnerOf(const engine::RaycastHit& hit);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetMoving(bool value);
  void ClearClickMemory();
  // The large-object pick of a press (renderer-precise ray through the object, then everything).
  void PickInsideLargeObject(RoomObject* ro, bool hold);
  void SelectByClick(RoomObject* ro);
  void OnRelease(bool leftUp, bool rightUp, bool nearestIsWall, bool doubleClick, bool hold);

  int Layer(const char* name) const;
  int ManagerLayerMask(bool objects, bool constructing, bool areaBound) const;
  RoomObject* EditorSelection() const;
};

}  // namespace DuduverudIzeriv
