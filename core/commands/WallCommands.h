#pragma once
// The floor plan's commands: moving a node or a wall's two nodes, drawing or deleting a wall,
// splitting a wall with a new node. Positions are plan points; walls are rebuilt in the plan's
// per-frame step after a node moves.

#include <memory>

#include "core/undo/ICommnad.h"
#include "engine/math/Vector2.h"
#include "plan/PlanArea.h"

namespace DuduverudIzeriv {

class MoveNodeCommand : public ICommnad {
 public:
  MoveNodeCommand(const engine::Vector2& prevPosition, const engine::Vector2& newPosition,
                  std::shared_ptr<PlanArea::Node> node);
  void Execute() override;
  void UnExecute() override;

  engine::Vector2 prevPosition, newPosition;
  std::shared_ptr<PlanArea::Node> node;
};

class MoveWallCommand : public ICommnad {
 public:
  // The nodes stand at their new places when the command is recorded.
  MoveWallCommand(const engine::Vector2& n1PrevPosition, const engine::Vector2& n2PrevPosition,
                  const std::shared_ptr<PlanArea::Wall>& wall);
  void Execute() override;
  void UnExecute() override;

  std::shared_ptr<PlanArea::Node> n1, n2;
  engine::Vector2 n1PrevPosition, n2PrevPosition, n1NewPosition, n2NewPosition;
};

class CreateDestroyWallCommandBase : public ICommnad {
 public:
  explicit CreateDestroyWallCommandBase(std::shared_ptr<PlanArea::Wall> wall) : wall(std::move(wall)) {}

  // Replaced by the re-created wall after each restore.
  std::shared_ptr<PlanArea::Wall> wall;

 protected:
  void DestroyWall();
  // A new wall (new id, default width) between the remembered end points; joined to the old end
  // nodes when both survived, nothing when they are already joined.
  void RestoreNewWall();
};

class CreateWallCommand : public CreateDestroyWallCommandBase {
 public:
  using CreateDestroyWallCommandBase::CreateDestroyWallCommandBase;
  void Execute() override;
  void UnExecute() override { DestroyWall(); }
};

class DestroyWallCommand : public CreateDestroyWallCommandBase {
 public:
  using CreateDestroyWallCommandBase::CreateDestroyWallCommandBase;
  void Execute() override { DestroyWall(); }
  void UnExecute() override;
};

class SplitWallCommand : public ICommnad {
 public:
  explicit SplitWallCommand(std::shared_ptr<PlanArea::Node> node) : m_node(std::move(node)) {}
  void Execute() override;
  void UnExecute() override;

  std::shared_ptr<PlanArea::Node> m_node;
  std::shared_ptr<PlanArea::Wall> m_wall;
  engine::Vector2 m_nodePos;
};

}  // namespace DuduverudIzeriv
