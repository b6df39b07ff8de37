#pragma once
// Mode: the base of the plan editor's three edit modes. The manager forwards every pointer event
// of an on-canvas handle to the current mode; every handler and hook is empty here. It also holds
// the snapping of plan points that wall drawing and node editing share: node axes first, then the
// grid. IEmptyDropHandler is what node and wall handles implement to hear the end of a drawn
// wall (raised by the wall-drawing mode on the elements under the released pointer).

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/EventData.h"
#include "plan/PlanArea.h"

namespace DuduverudIzeriv {

class PlanUIManager;
class RoomUI;
class WallUI;
class NodeUI;

class IEmptyDropHandler {
 public:
  virtual ~IEmptyDropHandler() = default;
  virtual void OnEmptyDrop(engine::ui::PointerEventData& eventData) = 0;
};

class Mode {
 public:
  using PointerEventData = engine::ui::PointerEventData;
  using NodePtr = std::shared_ptr<PlanArea::Node>;

  explicit Mode(PlanUIManager& manager) : uiManager(&manager) {}
  virtual ~Mode() = default;
  Mode(const Mode&) = delete;
  Mode& operator=(const Mode&) = delete;

  PlanUIManager* uiManager;
  NodePtr xNode, yNode;  // found by the last snapping query

  PlanArea* Area() const;

  /* LIFECYCLE HOOKS */
  virtual void OnEnterMode() {}
  virtual void OnModeUpdate() {}
  virtual void OnModeDraw() {}  // after the scene is rendered
  virtual void OnExitMode() {}

  /* HANDLE EVENTS */
  virtual void OnRoomClick(RoomUI* room, PointerEventData& eventData) { (void)room, (void)eventData; }
  virtual void OnWallClick(WallUI* wall, PointerEventData& eventData) { (void)wall, (void)eventData; }
  virtual void OnWallDrag(WallUI* wall, PointerEventData& eventData) { (void)wall, (void)eventData; }
  virtual void OnWallDrop(WallUI* wall, PointerEventData& eventData) { (void)wall, (void)eventData; }
  virtual void OnWallDragEnd(WallUI* wall, PointerEventData& eventData) { (void)wall, (void)eventData; }
  virtual void OnWallDragBegin(WallUI* wall, PointerEventData& eventData) { (void)wall, (void)eventData; }
  virtual void OnWallPointerDown(WallUI* wall, PointerEventData& eventData) { (void)wall, (void)eventData; }
  virtual void OnWallEmptyDrop(WallUI* wall, PointerEventData& eventData) { (void)wall, (void)eventData; }
  virtual void OnNodeClick(NodeUI* node, PointerEventData& eventData) { (void)node, (void)eventData; }
  virtual void OnNodeBeginDrag(NodeUI* node, PointerEventData& eventData) { (void)node, (void)eventData; }
  virtual void OnNodeDrag(NodeUI* node, PointerEventData& eventData) { (void)node, (void)eventData; }
  virtual void OnNodeDragEnd(NodeUI* node, PointerEventData& eventData) { (void)node, (void)eventData; }
  virtual void OnNodeDrop(NodeUI* node, PointerEventData& eventData) { (void)node, (void)eventData; }
  virtual void OnNodePointerDown(NodeUI* node, PointerEventData& eventData) { (void)node, (void)eventData; }
  virtual void OnNodeEmptyDrop(NodeUI* node, PointerEventData& eventData) { (void)node, (void)eventData; }

  /* SNAPPING */
  // Grey lines from the point to the two binding nodes, 4 m up in plan space.
  void DrawNodeBindings(const engine::Vector2& from);
  void ResetBindings();
  // p aligned, along x and y separately, with the nearest other node within the distance, else
  // with the grid; p itself while snapping is off. The form without a distance takes the
  // manager's binding distance.
  engine::Vector2 GetPositionByBundings(const engine::Vector2& p, const std::vector<const PlanArea::Node*>& excluded);
  engine::Vector2 GetPositionByBundings(const engine::Vector2& p, const std::vector<const PlanArea::Node*>& excluded,
                                        float distance);
  // The nearest grid line within the distance (the lower one on a tie), else v; v for a zero step.
  float GetBindingByGridInterval(float v, float distance) const;
};

}  // namespace DuduverudIzeriv
