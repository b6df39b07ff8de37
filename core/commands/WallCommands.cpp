/*
 * Undoes and redoes edits of the plan's graph of nodes and walls. Commands share ownership of the
 * nodes and walls they touch, so a disposed one can still be asked for its ends and position.
 * Rebuilding makes new objects, and the command then swaps its own pointer to the new one, so that
 * the next undo or redo acts on what is in the plan.
 */
#include "core/commands/WallCommands.h"

#include <algorithm>

#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"

namespace DuduverudIzeriv {

namespace {

// A disposed node is skipped; the other one still moves.
void TrySetPos(const std::shared_ptr<PlanArea::Node>& node, const engine::Vector2& position) {
  // Only the position changes at once; the walls are queued, after the move, for their update.
  if (!node || node->Disposed()) return;
  for (const auto& wall : node->RelativeWalls()) wall->TryModify();
  node->position = position;
  node->EnqueueRelativeWallsUpdate();
}

}  // namespace

MoveNodeCommand::MoveNodeCommand(const engine::Vector2& prev, const engine::Vector2& next,
                                 std::shared_ptr<PlanArea::Node> n)
    : prevPosition(prev), newPosition(next), node(std::move(n)) {}
void MoveNodeCommand::Execute() { TrySetPos(node, newPosition); }
void MoveNodeCommand::UnExecute() { TrySetPos(node, prevPosition); }

MoveWallCommand::MoveWallCommand(const engine::Vector2& n1Prev, const engine::Vector2& n2Prev,
                                 const std::shared_ptr<PlanArea::Wall>& wall)
    : n1PrevPosition(n1Prev), n2PrevPosition(n2Prev) {
  if (!wall) return;
  n1 = wall->N1();
  n2 = wall->N2();
  // Read once here, so later moves of the nodes do not change what redo restores.
  if (n1) n1NewPosition = n1->position;
  if (n2) n2NewPosition = n2->position;
}
void MoveWallCommand::Execute() {
  TrySetPos(n1, n1NewPosition);
  TrySetPos(n2, n2NewPosition);
}
void MoveWallCommand::UnExecute() {
  TrySetPos(n1, n1PrevPosition);
  TrySetPos(n2, n2PrevPosition);
}

// The pointer is kept after the destruction because RestoreNewWall reads the end nodes from it.
void CreateDestroyWallCommandBase::DestroyWall() {
  if (wall && !wall->Disposed()) wall->Destroy();
}

void CreateDestroyWallCommandBase::RestoreNewWall() {
  if (!wall || !wall->N1() || !wall->N2()) return;
  const auto n1 = wall->N1();
  const auto n2 = wall->N2();
  std::shared_ptr<PlanArea::Wall> restored;
  if (n1->Disposed() || n2->Disposed()) {
    auto floor = wall->ParentFloor();
    if (!floor) return;
    restored = floor->CreateNewWall(n1->position, n2->position);
  } else {
    // Ends that are already joined get no second wall.
    const auto joined = n1->GetRelativeNodes();
    if (std::find(joined.begin(), joined.end(), n2) != joined.end()) return;
    // ExpandWall ends the wall on a node of its own at n2's place; merging that node with n2
    // connects the wall to the existing graph.
    restored = n1->ExpandWall(n2->position);
    if (!restored) return;
    n2->MergeWithNode(restored->N2());
  }
  if (restored) wall = restored;
}

void CreateWallCommand::Execute() {
  if (wall && wall->Disposed()) RestoreNewWall();
}

void DestroyWallCommand::UnExecute() {
  if (wall && wall->Disposed()) RestoreNewWall();
}

void SplitWallCommand::UnExecute() {
  if (!m_node) return;
  // Saved before the node goes, for redo. A node at (1, 0) on a wall from (0, 0) to (4, 0) leaves
  // one wall after undo, and Execute splits it at (1, 0) again.
  m_nodePos = m_node->position;
  // The split wall runs into the node and was attached to it first; it stretches back over the
  // second part, so it keeps its id, sides and far end whatever the ends carry.
  const auto walls = m_node->RelativeWalls();
  if (!walls.empty() && walls[0]->N2() == m_node && m_node->DestroyKeepingWall(walls[0])) {
    m_wall = walls[0];
    return;
  }
  std::shared_ptr<PlanArea::Wall> merged;
  m_node->DestroyWithSaveWall(merged);
  m_wall = merged;
}

void SplitWallCommand::Execute() {
  // m_wall is set by UnExecute, so before the first undo this returns.
  if (!m_wall || m_wall->Disposed()) return;
  std::shared_ptr<PlanArea::Wall> second;  // not kept
  m_node = m_wall->Split(m_nodePos, second);
}

bool RemoveNodeCommand::Apply() {
  if (!m_node || m_node->Disposed()) return false;
  const auto walls = m_node->RelativeWalls();
  if (walls.size() < 2) return false;
  // Everything undo needs is read before the merge, which can dispose either node.
  m_position = m_node->position;
  m_width = walls[0]->Width();
  m_far = walls[0]->GetOtherNode(m_node.get());
  if (m_far) m_farPosition = m_far->position;
  std::shared_ptr<PlanArea::Wall> merged;
  if (!m_node->DestroyWithSaveWall(merged)) return false;
  m_farRemoved = m_far && m_far->Disposed() && !m_node->Disposed();
  m_moved.clear();
  // Starts at 1 because undo redraws the first wall itself. For a node joined to A, B and C in
  // that order, A is the far node and the walls to B and C are listed once they end at A.
  for (std::size_t i = 1; i < walls.size(); ++i)
    if (!walls[i]->Disposed() && m_far && (walls[i]->N1() == m_far || walls[i]->N2() == m_far))
      m_moved.push_back(walls[i]);
  return true;
}

void RemoveNodeCommand::Execute() {
  if (!m_farRemoved) {
    Apply();
    return;
  }
  if (m_node && m_far && !m_node->Disposed() && !m_far->Disposed()) PlanArea::Node::TryCollapseWalls(m_node, m_far);
}

void RemoveNodeCommand::UnExecute() {
  if (m_farRemoved) {
    if (!m_node || m_node->Disposed()) return;
    if (const auto wall = m_node->ExpandWall(m_farPosition)) {
      wall->SetWidth(m_width);
      m_far = wall->N2();
    }
    return;
  }
  if (!m_far || m_far->Disposed()) return;
  const auto first = m_far->ExpandWall(m_position);
  if (!first) return;
  first->SetWidth(m_width);
  const auto restored = first->N2();
  for (const auto& w : m_moved) {
    // A wall already running between the far node and the restored one is skipped: swapping its
    // end would leave both ends on the same node.
    if (w->Disposed() || (w->N1() != m_far && w->N2() != m_far) || w->GetOtherNode(m_far.get()) == restored) continue;
    w->TryModify();
    restored->AttachWall(w);
    w->SwapNode(m_far.get(), restored);
    m_far->DetachWall(w.get());
  }
  restored->EnqueueRelativeWallsUpdate(true);
  m_far->EnqueueRelativeWallsUpdate(true);
  if (auto floor = restored->ParentFloor()) {
    // Rooms are recalculated only after the walls are back on their nodes.
    floor->RcalculateRooms(*restored);
    if (!m_far->Disposed()) floor->RcalculateRooms(*m_far);
  }
  // The removed node is not revived, so redo must work on its replacement.
  m_node = restored;
}

ChangeWallCommand::ChangeWallCommand(const std::shared_ptr<PlanArea::Wall>& w) : wall(w) { m_before = m_after = Take(); }

ChangeWallCommand::State ChangeWallCommand::Take() const {
  State s;
  if (!wall) return s;
  s.width = wall->Width();
  s.nodeAnchor = wall->NodeAnchor();
  s.lengthAnchor = wall->lengthAnchor;
  if (wall->N1()) s.n1 = wall->N1()->position;
  if (wall->N2()) s.n2 = wall->N2()->position;
  return s;
}

bool ChangeWallCommand::TakeAfter() {
  m_after = Take();
  // Ends closer than 1e-6 count as unmoved: a shift of 1e-7 squares to 1e-14 and is ignored, one
  // of 0.001 squares to 1e-6 and is a change. Width and anchors are compared exactly.
  const auto same = [](const State& a, const State& b) {
    return a.width == b.width && a.nodeAnchor == b.nodeAnchor && a.lengthAnchor == b.lengthAnchor &&
           (a.n1 - b.n1).SqrMagnitude() < 1e-12f && (a.n2 - b.n2).SqrMagnitude() < 1e-12f;
  };
  return !same(m_before, m_after);
}

void ChangeWallCommand::Apply(const State& state) {
  if (!wall || wall->Disposed()) return;
  wall->TryModify();
  wall->SetWidth(state.width);
  wall->SetNodeAnchor(state.nodeAnchor);
  wall->lengthAnchor = state.lengthAnchor;
  // The ends are set last, so the stored positions win over whatever the width and anchor setters
  // did to them.
  TrySetPos(wall->N1(), state.n1);
  TrySetPos(wall->N2(), state.n2);
}

}  // namespace DuduverudIzeriv
