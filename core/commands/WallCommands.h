#pragma once
// The floor plan's commands: moving a node or a wall's two nodes, drawing or deleting a wall,
// splitting a wall with a new node, removing a node between its walls, and a wall's width,
// anchors and length set from the wall panel. Positions are plan points; walls are rebuilt in the plan's
// per-frame step after a node moves.

#include <memory>
#include <vector>

#include "core/undo/ICommnad.h"
#include "engine/math/Vector2.h"
#include "plan/PlanArea.h"
#include "plan/PlanWall.h"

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

// Removes a node keeping its walls: it is merged into the far node of its first wall. Undo puts
// a node back at the old place, joined to that far node by a wall of the first wall's width, and
// moves the other walls back onto it (a wall the merge dropped as a double stays dropped). When
// the far node had no other wall, the merge took only the first wall and that far node; undo
// draws that wall again.
class RemoveNodeCommand : public ICommnad {
 public:
  explicit RemoveNodeCommand(std::shared_ptr<PlanArea::Node> node) : m_node(std::move(node)) {}
  // Removes the node now; false (nothing changed) for a node that cannot be removed.
  bool Apply();
  void Execute() override;
  void UnExecute() override;

  std::shared_ptr<PlanArea::Node> m_node;

 private:
  // A far node without other walls went with the first wall; the node itself stayed.
  bool m_farRemoved = false;
  engine::Vector2 m_farPosition;
  engine::Vector2 m_position;
  float m_width = 0;
  std::shared_ptr<PlanArea::Node> m_far;
  std::vector<std::shared_ptr<PlanArea::Wall>> m_moved;
};

// A wall's width, node anchor, length anchor and end positions before a change and after it.
class ChangeWallCommand : public ICommnad {
 public:
  // Takes the state before the change.
  explicit ChangeWallCommand(const std::shared_ptr<PlanArea::Wall>& wall);
  // Takes the state after the change; false when nothing changed.
  bool TakeAfter();
  void Execute() override { Apply(m_after); }
  void UnExecute() override { Apply(m_before); }

  struct State {
    float width = 0;
    WallNodeAnchor nodeAnchor = WallNodeAnchor::Center;
    WallLengthAnchor lengthAnchor = WallLengthAnchor::Center;
    engine::Vector2 n1, n2;
  };
  std::shared_ptr<PlanArea::Wall> wall;

 private:
  State Take() const;
  void Apply(const State& state);
  State m_before, m_after;
};

}  // namespace DuduverudIzeriv
