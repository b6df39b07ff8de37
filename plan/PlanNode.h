#pragma once
// PlanArea::Node: a corner point of one floor's wall network. It keeps its plan position
// (floor-local x, z in metres), its id on the floor and the walls that end at it, and does the
// graph operations at a point: merging two nodes, deleting a node while keeping one wall,
// starting a wall, queueing the rebuild of every wall its position shapes.
// A plain object held by shared pointer; walls own their nodes, a node only sees its walls.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "plan/PlanArea.h"

namespace DuduverudIzeriv {

class PlanArea::Node : public std::enable_shared_from_this<PlanArea::Node> {
 public:
  using NodePtr = std::shared_ptr<Node>;
  using WallPtr = std::shared_ptr<Wall>;

  // Not registered anywhere; the wall that uses it registers it with the floor.
  Node(const engine::Vector2& p, const std::shared_ptr<PlanFloor>& floor);
  // Attached to `wall` at once; throws "Node must be relative to wall" without a wall.
  Node(const engine::Vector2& p, const WallPtr& wall, const std::shared_ptr<PlanFloor>& floor);
  // Leaves the floor's wall network.
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::weak_ptr<PlanFloor> parentFloor;
  std::uint32_t m_iId = 0;  // 0: no id yet
  engine::Vector2 position;  // floor-local metres; setting it queues nothing
  mutable std::uint32_t networkSlot = UINT32_MAX;  // its slot in the floor's WallNetwork, if any

  std::shared_ptr<PlanFloor> ParentFloor() const { return parentFloor.lock(); }
  // The live walls in attachment order.
  std::vector<WallPtr> RelativeWalls() const;
  int WallsCount() const { return static_cast<int>(RelativeWalls().size()); }
  // Calls f(Wall*) for each live wall in attachment order, without copying the list or taking a
  // reference: for walks over many nodes.
  template <class F>
  void ForEachLiveWall(F&& f) const {
    for (std::size_t i = 0; i < relativeWalls.size(); ++i)
      if (!relativeWalls[i].expired()) f(wallAddresses[i]);
  }
  bool Disposed() const { return disposed; }
  std::uint32_t ID() const { return m_iId; }
  const engine::Vector2& Position() const { return position; }
  void SetPosition(const engine::Vector2& p) { position = p; }
  // The floor's transform applied to (x, 0, y); zero without a floor or transform.
  engine::Vector3 WorldPosition() const;
  // Takes the (x, z) of the point in floor space; queues nothing.
  void SetWorldPosition(const engine::Vector3& pos);
  // Only a node without id takes one.
  bool SetID(std::uint32_t id);

  /* WALLS AT THE NODE */
  // Queues nothing; false when the wall was already attached.
  bool AttachWall(const WallPtr& w);
  // Removes the wall, then queues the walls around this node.
  void DetachWall(Wall* w);
  std::vector<WallPtr> OtherWalls(const Wall* s) const;
  // The far nodes of the node's walls, each once; a wall that does not list this node is logged
  // and skipped.
  std::vector<NodePtr> GetRelativeNodes() const;

  /* REBUILD QUEUE */
  // This node's walls (with the node when `bUpdateNode`) and the walls of every neighbour node
  // are queued on the floor; nothing is rebuilt at once.
  void EnqueueRelativeWallsUpdate(bool bUpdateNode = true);

  /* GRAPH OPERATIONS */
  // `b` is merged into `a`, which survives. Throws "Can't merge node with null" or
  // "Fail to merge nodes with different areas".
  static void MergeNodes(const NodePtr& a, const NodePtr& b);
  void MergeWithNode(const NodePtr& other) { MergeNodes(shared_from_this(), other); }
  // Destroys the walls joining a and b; true when that disposed one of them.
  static bool TryCollapseWalls(const NodePtr& a, const NodePtr& b);
  // A new wall from this node to a new node at `p`.
  WallPtr ExpandWall(const engine::Vector2& p);
  // Merges the node into the far end of its first wall. `merge` is the second wall, or none when
  // that wall did not survive the merge. False (nothing changed) for a disposed node or one
  // with fewer than two walls.
  bool DestroyWithSaveWall(WallPtr& merge);
  // Removes the node between its two walls keeping `keep`: `keep` is re-pointed to the far node
  // of the other wall, which is destroyed; both far nodes stay. False (nothing changed) for a
  // disposed node, one without exactly two walls, `keep` not among them, or far nodes that are
  // the same or already joined.
  bool DestroyKeepingWall(const WallPtr& keep);
  // Leaves the floor; the wall list stays as it was. Idempotent.
  void Dispose();

  /* QUERIES forwarded to the floor */
  NodePtr GetClosestNode() const;
  void GetClosestNodesByAxis(NodePtr& xNode, NodePtr& yNode, float& dX, float& dY) const;

 private:
  void EraseWallsWhere(const std::function<bool(const std::weak_ptr<Wall>&)>& drop);
  // The wall list changed: the floor's wall network reads it again before its next search.
  void MarkInNetwork();

  std::vector<std::weak_ptr<Wall>> relativeWalls;  // attachment order, no duplicates
  std::vector<Wall*> wallAddresses;                // the same walls, followed only while live
  bool disposed = false;
};

}  // namespace DuduverudIzeriv
