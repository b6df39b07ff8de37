#pragma once
// PlanUIManager: the hub of the 2D plan editor. It sits on the plan's interface canvas and is
// shown only while the plan is seen in 2D. It keeps the three edit modes (0 edit nodes, 1 draw
// walls, 2 trace the substrate) and the current one, one on-canvas handle per node, wall, room and
// window of the selected floor (made and destroyed as the floor raises its add and remove events),
// the shared widgets of the modes (the drawn wall's length label, the substrate's two-point scale
// widget, the curved wall's control point) and the snapping settings.
// Lifecycle: OnCreate (layers, widgets, modes, plan subscriptions), OnUpdate (the current mode's
// step, queued wall handles, a canvas move), OnEnable/OnDisable (the draw hook; leaving the mode),
// OnDestroy (unsubscribes).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "plan/InsertionOrderedSet.h"
#include "plan/IWallHatching.h"
#include "plan/PlanArea.h"

namespace engine {
class Object;
class SceneObject;
class Texture2D;
namespace ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class Mode;
class NodeUI;
class WallUI;
class RoomUI;
class WindowUI;
class WallSizeUI;
class SubstrateSegmentUI;
class WallBezierControlUI;
class ModesButtons;
class PlanManager;
class PlanRoom;
class PlanWallMono;
class WindowObject;

class PlanUIManager : public engine::Component, public IWallHatching {
 public:
  static constexpr int kEditNodesMode = 0;
  static constexpr int kCreateWallsMode = 1;
  static constexpr int kSubstrateMode = 2;

  /* SETTINGS */
  engine::Handle<PlanManager> manager;  // found in the scene when empty
  engine::Handle<engine::ui::Canvas> canvas;  // the nearest canvas above when empty
  engine::Handle<engine::Texture2D> defaultSubstrate;
  engine::Handle<engine::SceneObject> nodeUiPrefab, wallUiPrefab, roomsUiPrefab, windowUiPrefab;
  engine::Handle<engine::SceneObject> wallSizePrefab, substratePrefab, wallBezierControlPrefab;
  engine::Handle<engine::SceneObject> substrateLoadButton;
  bool enableBindings = true;
  float bindingDistance = 0.2f;     // metres
  float gridBindingInterval = 1.0f;  // metres; 0 switches grid snapping off
  bool drawGUI = false;
  engine::Handle<ModesButtons> modesButtons;
  engine::Handle<engine::SceneObject> createNodePoint;

  /* EVENTS */
  engine::Event<int> switchModeEvent;
  engine::Event<PlanArea::Wall*> onUpdateSize;
  // A room handle was made (the rooms panel refreshes its list).
  engine::Event<PlanRoom*> onRoomUICreated;

  // The current mode, one slot for the whole program: a handle's event always reaches the mode
  // current at that moment. Null before the first switch.
  static Mode* CurrentMode() { return s_currentMode; }

  /* STATE */
  PlanArea::PlanFloor* CurrentFloor() const { return currentFloor_.lock().get(); }
  PlanArea* Area() const;
  PlanManager* Manager() const { return manager.Get(); }
  WallSizeUI* SizeUI() const { return sizeUI_.Get(); }
  SubstrateSegmentUI* SubstrateUI() const { return substrateUI_.Get(); }
  WallBezierControlUI* WallBezierControl() const { return bezierControl_.Get(); }
  engine::ui::RectTransform* CanvasTrs() const { return canvasTrs_.Get(); }
  engine::ui::Canvas* Canvas() const { return canvas.Get(); }
  Mode* ModeAt(int index) const;
  int CurrentModeIndex() const;
  bool UpdateWallsUI() const { return updateWallsUI_; }
  engine::SceneObject* NodesParent() const { return nodesParent_.Get(); }
  engine::SceneObject* WallsParent() const { return wallsParent_.Get(); }
  engine::SceneObject* RoomsParent() const { return roomsParent_.Get(); }
  engine::SceneObject* SubstrateParent() const { return substrateParent_.Get(); }
  const std::unordered_map<const PlanArea::Node*, engine::Handle<NodeUI>>& NodesUiMap() const { return nodesUiMap_; }
  const std::unordered_map<const PlanArea::Wall*, engine::Handle<WallUI>>& WallsUiMap() const { return wallsUiMap_; }
  const std::unordered_map<const PlanRoom*, engine::Handle<RoomUI>>& RoomsUiMap() const { return roomsUiMap_; }
  const std::unordered_map<const WindowObject*, engine::Handle<WindowUI>>& WindowsUiMap() const {
    return windowsUiMap_;
  }

  /* MODES */
  // Clamps the index to 0..2; when the mode really changes raises switchModeEvent and shows the
  // wall and node layers in every mode but 2.
  void SwitchMode(int id);
  // False when the mode is already current. The hooks' exceptions are logged.
  bool SwitchMode(Mode* mode);
  bool IsCurrentModeWallCreating() const;
  bool IsCurrentModeSubstrate() const;
  void SetActiveModesButtons(bool active);

  /* HANDLES */
  void SetupUIforFloor(PlanArea::PlanFloor* floor);
  // Nodes, windows, rooms, then the queued walls.
  void UpdateUIPosition();
  void OnUpdateWallSize(PlanArea::Wall* wall) { onUpdateSize.Invoke(wall); }
  void AddWallsToUpdate(const std::vector<std::shared_ptr<PlanArea::Wall>>& walls);
  WallUI* GetWallUI(const PlanArea::Wall* wall) const;
  // The wall's 2D element takes the hatching pattern (handed as the plan's IWallHatching).
  bool SelectHatching(const PlanArea::Wall& wall, int index) override;
  NodeUI* GetNodeUI(const PlanArea::Node* node) const;
  void ShowCreateNodePoint(bool show);
  void EnableInteraction(bool enable);
  void SetActiveUI(bool active);
  void ShowUI() { SetActiveUI(true); }
  void HideUI() { SetActiveUI(false); }
  void SetActiveWallsUI(bool active);
  void SetActiveRoomsUI(bool active);
  void SetActiveNodesUI(bool active);
  void OnClearSubstrate();
  // Opens the wall surface's settings through the room editor; nothing without a wall.
  void OnShowWallSettings(PlanWallMono* wall);
  void SetBindingInterval(float interval) { gridBindingInterval = interval; }
  void EnableUpdateWallsUI() { updateWallsUI_ = true; }
  void DisableUpdateWallsUI() { updateWallsUI_ = false; }
  // Re-lays out the queued wall handles and empties the queue.
  void WallsUpdate();
  // The two debug lines of the immediate-mode overlay; empty without a floor or with it off.
  std::vector<std::string> DebugLines() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnAreaChanged(PlanArea* area);
  void OnDeserializeEnd();
  void DisposeFloorEvents();
  void Clear();
  void CreateExistedObjects(PlanArea::PlanFloor& floor);
  void OnNodeCreate(PlanArea::Node* node);
  void OnNodeRemove(PlanArea::Node* node);
  void OnWallCreate(PlanArea::Wall* wall);
  void OnWallRemove(PlanArea::Wall* wall);
  void OnRoomCreate(PlanRoom* room);
  void OnRoomRemove(PlanRoom* room);
  void OnWindowCreate(WindowObject* window);
  void OnWindowRemove(WindowObject* window);
  void OnSwitchMode(int id);
  void UpdateCurrentMode();
  void CanvasUpdate();
  void LayOutNodesWindowsRooms();
  engine::SceneObject* CreateLayer(const char* name);
  engine::SceneObject* CopyTemplate(const engine::Handle<engine::SceneObject>& prefab, engine::SceneObject* parent);

  static inline Mode* s_currentMode = nullptr;

  std::vector<std::unique_ptr<Mode>> modesList_;
  std::weak_ptr<PlanArea::PlanFloor> currentFloor_;
  engine::Handle<PlanArea> boundArea_;  // whose window events are followed
  engine::Handle<WallSizeUI> sizeUI_;
  engine::Handle<SubstrateSegmentUI> substrateUI_;
  engine::Handle<WallBezierControlUI> bezierControl_;
  engine::Handle<engine::SceneObject> nodesParent_, wallsParent_, roomsParent_, substrateParent_;
  engine::Handle<engine::ui::RectTransform> canvasTrs_;
  engine::Vector2 canvasPos_;
  bool updateWallsUI_ = false;
  bool relayoutPending_ = false;
  std::unordered_map<const PlanArea::Node*, engine::Handle<NodeUI>> nodesUiMap_;
  std::unordered_map<const PlanArea::Wall*, engine::Handle<WallUI>> wallsUiMap_;
  std::unordered_map<const PlanRoom*, engine::Handle<RoomUI>> roomsUiMap_;
  std::unordered_map<const WindowObject*, engine::Handle<WindowUI>> windowsUiMap_;
  std::vector<std::weak_ptr<PlanArea::Wall>> wallsToUpdate_;
  engine::Subscription floorSelected_, areaChanged_, deserializeEnd_, render_;
  std::vector<engine::Subscription> floorEvents_;
};

}  // namespace DuduverudIzeriv
