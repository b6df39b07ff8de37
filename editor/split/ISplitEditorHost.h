#pragma once
// ISplitEditorHost: what the split room editor asks of the layers above it: the room camera and
// the scene gizmo, the panels of the main screen (the ring of context buttons, the handle
// buttons, the settings, transform and kit-elements panels), the scene's furniture list, the
// project-load status, the materials manager and the constructors. The application's host
// implements it and hands it through Provider<ISplitEditorHost>; every call does nothing by
// default, so a missing collaborator is skipped. Main thread only.

#include <functional>
#include <vector>

#include "editor/CircleButtons.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class Furniture;
class FurnitureController;
class PlanManager;
class RoomObject;

namespace RoomConstructor::UIWork {

class ISplitEditorHost {
 public:
  virtual ~ISplitEditorHost() = default;

  /* THE ROOM CAMERA AND THE SCENE GIZMO */
  // The room camera is turned or panned (until shortly after the release).
  virtual bool IsRoomCameraDragging() const { return false; }
  virtual bool IsTransformGizmoDragging() const { return false; }
  virtual bool IsSceneGizmoHovered() const { return false; }
  virtual void MoveCameraTargetToObject(const engine::Vector3& position, float maxMoveTime) { (void)position, (void)maxMoveTime; }
  virtual void SetRoomCameraEnabled(bool enabled) { (void)enabled; }
  virtual bool IsMainCameraOrthographic() const { return false; }
  virtual void Set3dMode() {}

  /* THE RING OF CONTEXT BUTTONS AND THE HANDLE BUTTONS */
  virtual bool HasContextRing() const { return false; }
  virtual bool IsContextMenuShown() const { return false; }
  // Shows the ring; each button calls back the split editor's binding of its flag.
  virtual void ShowContextMenu(CircleButtons buttons, FurnitureController* fc) { (void)buttons, (void)fc; }
  virtual void HideContextMenu() {}
  virtual void SetContextMenuPosition(const engine::Vector3& world) { (void)world; }
  virtual bool IsHandleButtonsShown() const { return false; }
  virtual void ShowHandleButtons() {}
  virtual void HideHandleButtons() {}
  virtual void SetHandleButtonsPosition(const engine::Vector3& world) { (void)world; }
  virtual void HideTexturesPanel() {}
  virtual bool IsTexturesPanelOpen() const { return false; }
  virtual void HideAlternativesPanel() {}

  /* THE SETTINGS PANEL */
  virtual bool IsDescriptionMenuShown() const { return false; }
  virtual void HideDescriptionMenu() {}
  // Fills the panel for an object; `destroy` is the panel's delete action.
  virtual void ShowObjectSettings(RoomObject* ro, const Furniture* item, FurnitureController* fc,
                                  std::function<void()> destroy) {
    (void)ro, (void)item, (void)fc, (void)destroy;
  }
  // Fills the panel for a wall, floor or ceiling surface (its size section hidden).
  virtual void ShowSurfaceSettings(FurnitureController* surface) { (void)surface; }

  /* THE TRANSFORM PANEL */
  virtual bool HasTransformPanel() const { return false; }
  virtual void UpdateTransformPanel(const engine::Vector3& scale, const engine::Vector3& position,
                                    const engine::Vector3& rotation) {
    (void)scale, (void)position, (void)rotation;
  }
  // Fills it from the furniture and the object and shows it with the position tab selected.
  virtual void ShowTransformPanel(FurnitureController* fc, RoomObject* ro) { (void)fc, (void)ro; }
  virtual void HideTransformPanel() {}

  /* THE KIT ELEMENTS PANEL */
  // Lists the kit item's elements; choosing one calls `choose` with it.
  virtual void ShowComplexObjectElements(const Furniture* kit, std::function<void(const Furniture*)> choose) {
    (void)kit, (void)choose;
  }
  virtual void CloseElementsPanel() {}

  /* THE SCENE'S FURNITURE LIST, LOAD STATUS, MATERIALS */
  virtual void SetRoomsFurnitures(const std::vector<FurnitureController*>& furnitures) { (void)furnitures; }
  virtual void ClearRoomsFurnitures() {}
  virtual void OnErrorLoadObject(const std::string& name) { (void)name; }
  virtual void SetLoadedObjectsProgress(int count) { (void)count; }
  virtual void OnAddObjectToMaterials(FurnitureController* fc) { (void)fc; }

  /* THE CONSTRUCTORS AND VIEWS */
  // Opens the kitchen constructor; it calls `closed` when the kitchen closes.
  virtual void ShowKitchenManager(const Furniture* item, std::function<void()> closed) { (void)item, (void)closed; }
  virtual void ShowInPlanCupboard(const Furniture* item, engine::SceneObject* go, const engine::Vector3& position,
                                  PlanManager* plan) {
    (void)item, (void)go, (void)position, (void)plan;
  }
  // Closes the wardrobe constructor opened in the plan; the wardrobe's item and its position.
  virtual const Furniture* HideCupboardInPlan(bool save, engine::Vector3& position) {
    (void)save, (void)position;
    return nullptr;
  }
  virtual void ShowFurniture(engine::SceneObject* go, const Furniture* item) { (void)go, (void)item; }
};

}  // namespace RoomConstructor::UIWork
}  // namespace DuduverudIzeriv
