#pragma once
// EditNodesMode: mode 0, the fallback mode. One handle (wall, room or node) is selected at a time;
// Delete removes the selected wall or node; a node is dragged with snapping and dropped onto
// another node (they merge) or onto a wall (the wall takes it in); a wall is dragged keeping its
// direction and length. Moves, deletions and merges are recorded as undoable commands.

#include "editor/plan/Mode.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class PlanComponentBaseUI;
class PlanManager;

class EditNodesMode : public Mode {
 public:
  explicit EditNodesMode(PlanUIManager& manager);

  engine::Handle<PlanManager> planManager;
  std::shared_ptr<PlanArea::Node> currentDragNode;
  std::shared_ptr<PlanArea::Wall> currentDragWall;
  engine::Handle<PlanComponentBaseUI> selectedComponent;
  engine::Vector2 n1BeginDragPos, n2BeginDragPos, wallBeginDragOffset;

  WallUI* SelectedWall() const;
  RoomUI* SelectedRoom() const;
  NodeUI* SelectedNode() const;

  void OnEnterMode() override;
  void OnExitMode() override;
  void OnModeUpdate() override;
  void OnModeDraw() override;
  void OnWallClick(WallUI* wall, PointerEventData& eventData) override;
  void OnRoomClick(RoomUI* room, PointerEventData& eventData) override;
  void OnNodeClick(NodeUI* node, PointerEventData& eventData) override;
  void OnNodeBeginDrag(NodeUI* node, PointerEventData& eventData) override;
  void OnNodeDrag(NodeUI* node, PointerEventData& eventData) override;
  void OnNodeDragEnd(NodeUI* node, PointerEventData& eventData) override;
  void OnNodeDrop(NodeUI* node, PointerEventData& eventData) override;
  void OnWallDrop(WallUI* wall, PointerEventData& eventData) override;
  void OnWallDragBegin(WallUI* wall, PointerEventData& eventData) override;
  void OnWallDrag(WallUI* wall, PointerEventData& eventData) override;
  void OnWallDragEnd(WallUI* wall, PointerEventData& eventData) override;

  void SwitchSelectedComponent(PlanComponentBaseUI* component);
  void DragWallByNodeBindings(PlanArea::Wall& wall, const engine::Vector2& delta);
  // Removes the selected wall or node (both recorded); nothing without a selection.
  void DeleteSelected();
  // Delete reaches the plan only when no text field has the keyboard focus.
  static bool TextFieldHasFocus();
};

}  // namespace DuduverudIzeriv
