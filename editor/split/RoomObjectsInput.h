#pragma once
// RoomObjectsInput: the split room editor's pointer and key input. RoomObjectsUI runs
// ProcessInput every frame (this component has no frame callback): a release chooses the object
// under the pointer (an object standing on the selection included), a release on the selection
// toggles its context menu, a press on the selection followed by a move drags it with one
// undoable move, Ctrl-clicks add to or remove from the plan's multi-selection container, and the
// keys Delete, Space, T and R delete, focus and snap the selection. A click on a bare wall, floor
// or ceiling selects that surface. All keys and buttons are read through CustomInput.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class FurnitureController;
class ITransformCommand;
class RoomObject;
class SelectionComplexObject;

namespace RoomConstructor::UIWork {

class RoomObjectsCreator;
class RoomObjectsPlacer;
class RoomObjectsUI;

class RoomObjectsInput : public engine::Component {
 public:
  static constexpr float kRayLength = 10000;

  bool showContextMenuByLeftClick = false;
  bool useRightClickToShowContextMenu = false;
  bool enableEditWalls = false;

  engine::Handle<RoomObjectsUI> roUI;
  engine::Handle<RoomObjectsPlacer> roPlacer;
  engine::Handle<RoomObjectsCreator> roCreator;

  bool Moving() const { return moving; }
  bool Window() const { return window; }
  bool UnderObject() const { return underObject; }
  void SetWindow(bool value) { window = value; }
  void SetUnderObject(bool value) { underObject = value; }
  bool IsCurrentSelectedGameObjectMoving() const { return moving || underObject; }
  RoomObject* CurrentRaycastObject() const { return currentRaycastObject.Get(); }
  FurnitureController* CurrentWall() const { return currentWall.Get(); }

  void ProcessInput();
  void ProcessClickEvent();
  void ProcessRightCLickEvent();
  void ProcessMultiSelectionRoomObjectEvent();

  // The furniture component among the parents of the hit on surfaces, plinths and objects.
  FurnitureController* GetObjectByRaycast() const;
  // The furniture component of the surface or plinth hit itself.
  FurnitureController* GetWallsByRaycast() const;
  bool RayCastContainsObject(const engine::SceneObject* go) const;

  virtual void StartSelectWalls(bool haveRaycastObject);
  virtual void EndSelectWalls();
  void HideWall();

  // The plan's multi-selection container, or null when the room manager is no plan manager or
  // its plan area has none.
  SelectionComplexObject* MultiSelectionContainer() const;

 protected:
  void OnCreate() override;
  void FindSiblings();
  // Siblings added after this component are found here.
  void OnStart() override;

 private:
  int SurfaceMask() const;
  bool moving = false;
  bool window = false;
  bool underObject = false;
  std::shared_ptr<ITransformCommand> currenMoveCommand;
  engine::Handle<RoomObject> currentRaycastObject;
  engine::Handle<FurnitureController> currentWall;
};

}  // namespace RoomConstructor::UIWork
}  // namespace DuduverudIzeriv
