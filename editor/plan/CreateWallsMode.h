#pragma once
// CreateWallsMode: mode 1, drawing walls on the selected floor, one wall per press-drag-release
// of the left button. A wall starts at the pressed point, at a node or on a wall (split there) and
// ends at the released point, at a node (joined to it) or on a wall (split and joined). Walls and
// splits are recorded as undoable commands. WPoints is the pending start of the gesture.

#include <memory>
#include <optional>

#include "editor/plan/Mode.h"

namespace DuduverudIzeriv {

class CreateWallsMode;
class PlanManager;

class WPoints {
 public:
  explicit WPoints(CreateWallsMode& mode) : mode(&mode) {}

  std::optional<engine::Vector2> point;         // a free start
  std::shared_ptr<PlanArea::Node> node;         // a start at a node; `point` is then unused
  CreateWallsMode* mode;

  std::optional<engine::Vector2> GetActualPoint() const;
  // From the actual start; 0 without one.
  float Distance(const engine::Vector2& p) const;
  void Reset();
  void AddPointOrCheckNode(const engine::Vector2& p);
  std::shared_ptr<PlanArea::Wall> AddPointOrCreateWall(const engine::Vector2& p, PlanArea::PlanFloor* floor);
  engine::Vector2 GetPositionByBindings(const engine::Vector2& p);
  std::shared_ptr<PlanArea::Wall> ProcessNodeClick(const std::shared_ptr<PlanArea::Node>& n);
  void ProcessWallClick(const std::shared_ptr<PlanArea::Wall>& w, const engine::Vector2& p);
  void Draw(PlanManager* manager, const std::optional<engine::Vector2>& end);
};

class CreateWallsMode : public Mode {
 public:
  explicit CreateWallsMode(PlanUIManager& manager) : Mode(manager), wPoints(*this) {}

  WPoints wPoints;
  std::optional<engine::Vector2> lp;  // the snapped end point under the pointer

  void OnEnterMode() override;
  void OnExitMode() override;
  void OnModeUpdate() override;
  void OnModeDraw() override;
  void OnNodePointerDown(NodeUI* node, PointerEventData& eventData) override;
  void OnNodeEmptyDrop(NodeUI* node, PointerEventData& eventData) override;
  void OnWallPointerDown(WallUI* wall, PointerEventData& eventData) override;
  void OnWallEmptyDrop(WallUI* wall, PointerEventData& eventData) override;

  // The free-space part of a frame: a press sets the start, a release draws the wall.
  void FreeSpaceInput(bool pressed, bool released);
  // Raises OnEmptyDrop on every interface element under the screen point (topmost first).
  void RaiseEmptyDrop(const engine::Vector2& screenPosition);
  void TryProcessWallClick(WallUI* wall, const PointerEventData& eventData);
};

}  // namespace DuduverudIzeriv
