/*
 * Keeps a node's two parallel wall lists in step and carries out merges and removals as sequences
 * of wall re-pointing, wall destruction and node disposal. Walls are held weakly, so each walk
 * first takes shared pointers through RelativeWalls, which also keeps walls alive while they are
 * being destroyed. List changes mark the node in the floor's network. The larger operations then
 * queue rebuilds and ask the floor to recalculate rooms, in that order, once the graph has its new
 * form. With the floor gone, the floor steps are skipped.
 */
#include "plan/PlanNode.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/undo/EntitiesManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanWall.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

PlanArea::Node::Node(const Vector2& p, const std::shared_ptr<PlanFloor>& floor) : parentFloor(floor), position(p) {}

PlanArea::Node::Node(const Vector2& p, const WallPtr& wall, const std::shared_ptr<PlanFloor>& floor)
    : parentFloor(floor), position(p) {
  if (!wall) throw std::logic_error("Node must be relative to wall");
  relativeWalls.push_back(wall);
  wallAddresses.push_back(wall.get());
  if (floor) floor->network.MarkNode(*this);
}

PlanArea::Node::~Node() {
  // No slot means the network holds nothing of this node, so the floor need not be locked.
  if (networkSlot == UINT32_MAX) return;
  if (auto floor = parentFloor.lock()) floor->network.ForgetNode(*this);
}

void PlanArea::Node::MarkInNetwork() {
  if (disposed && networkSlot == UINT32_MAX) return;  // it left the floor's network
  if (auto floor = parentFloor.lock()) floor->network.MarkNode(*this);
}

// Compacts both lists in one pass and keeps attachment order. With walls a, b, c and b dropped, c
// moves from index 2 to index 1 and both lists shrink to 2. ForEachLiveWall pairs them by index,
// so an entry must move in both or in neither.
void PlanArea::Node::EraseWallsWhere(const std::function<bool(const std::weak_ptr<Wall>&)>& drop) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < relativeWalls.size(); ++i) {
    if (drop(relativeWalls[i])) continue;
    if (kept != i) {
      relativeWalls[kept] = std::move(relativeWalls[i]);
      wallAddresses[kept] = wallAddresses[i];
    }
    ++kept;
  }
  relativeWalls.resize(kept);
  wallAddresses.resize(kept);
  MarkInNetwork();
}

std::vector<PlanArea::Node::WallPtr> PlanArea::Node::RelativeWalls() const {
  std::vector<WallPtr> out;
  out.reserve(relativeWalls.size());
  for (const auto& w : relativeWalls)
    if (auto wall = w.lock()) out.push_back(std::move(wall));
  return out;
}

Vector3 PlanArea::Node::WorldPosition() const {
  auto floor = parentFloor.lock();
  engine::Transform* t = floor ? floor->trs.Get() : nullptr;
  if (!t) return Vector3::Zero();
  return t->TransformPoint(Vector3(position.x, 0.0f, position.y));
}

void PlanArea::Node::SetWorldPosition(const Vector3& pos) {
  auto floor = parentFloor.lock();
  engine::Transform* t = floor ? floor->trs.Get() : nullptr;
  // Without a transform the point is taken as already floor-local, while WorldPosition returns
  // zero in that case.
  const Vector3 local = t ? t->InverseTransformPoint(pos) : pos;
  position = Vector2(local.x, local.z);
}

bool PlanArea::Node::SetID(std::uint32_t id) {
  if (m_iId != 0) return false;
  m_iId = id;
  return true;
}

/* WALLS AT THE NODE */

bool PlanArea::Node::AttachWall(const WallPtr& w) {
  // A null or already attached wall leaves the lists and the network mark untouched.
  if (!w) return false;
  for (const auto& existing : relativeWalls)
    if (existing.lock() == w) return false;
  relativeWalls.push_back(w);
  wallAddresses.push_back(w.get());
  MarkInNetwork();
  return true;
}

void PlanArea::Node::DetachWall(Wall* w) {
  // Expired entries go along with `w`.
  EraseWallsWhere([w](const std::weak_ptr<Wall>& existing) {
    auto wall = existing.lock();
    return !wall || wall.get() == w;
  });
  // Queued after the removal, so neither `w` nor a neighbour reached only through it is queued
  // from here.
  EnqueueRelativeWallsUpdate(true);
}

std::vector<PlanArea::Node::WallPtr> PlanArea::Node::OtherWalls(const Wall* s) const {
  auto out = RelativeWalls();
  std::erase_if(out, [s](const WallPtr& w) { return w.get() == s; });
  return out;
}

std::vector<PlanArea::Node::NodePtr> PlanArea::Node::GetRelativeNodes() const {
  std::vector<NodePtr> out;
  for (const auto& wall : RelativeWalls()) {
    NodePtr other = wall->GetOtherNode(this);
    if (!other) {
      engine::Log::Error("Wall " + EntitiesExtensions::ToStringN(wall->ObjectID()) + " has null node");
      continue;
    }
    if (std::find(out.begin(), out.end(), other) == out.end()) out.push_back(std::move(other));
  }
  return out;
}

/* REBUILD QUEUE */

void PlanArea::Node::EnqueueRelativeWallsUpdate(bool bUpdateNode) {
  auto floor = parentFloor.lock();
  if (!floor) return;
  // shared_from_this needs the node to be held by a shared pointer already, so this can't be
  // called from a constructor.
  floor->AddWallsToUpdate(RelativeWalls(), bUpdateNode ? shared_from_this() : nullptr);
  for (const auto& near : GetRelativeNodes()) floor->AddWallsToUpdate(near->RelativeWalls(), nullptr);
}

/* GRAPH OPERATIONS */

void PlanArea::Node::MergeNodes(const NodePtr& a, const NodePtr& b) {
  // Copies: either argument may be a wall's end, which the merge re-points.
  const NodePtr A = a;
  const NodePtr B = b;
  // Two nulls also count as equal and return here, before the null check can throw.
  if (A == B) return;
  if (!A || !B) throw std::logic_error("Can't merge node with null");
  if (A->parentFloor.lock() != B->parentFloor.lock()) throw std::logic_error("Fail to merge nodes with different areas");

  // Walls between A and B go first, since re-pointing them would give a wall with both ends at A.
  // If that disposes either node, there is nothing left to merge.
  if (TryCollapseWalls(A, B)) return;

  // Read after the collapse, so B itself is no longer among A's neighbours. Example: with walls
  // A-C, B-C and B-D, C is in `near`, so B-C is destroyed and B-D becomes A-D.
  const auto near = A->GetRelativeNodes();
  std::vector<std::pair<NodePtr, WallPtr>> farOfB;
  for (const auto& wall : B->RelativeWalls()) farOfB.emplace_back(wall->GetOtherNode(B.get()), wall);
  // Such a wall would become a second wall between A and a node A is already joined to.
  for (const auto& [far, wall] : farOfB)
    if (far && std::find(near.begin(), near.end(), far) != near.end()) wall->Destroy(false);

  // A fresh snapshot, because the destruction above may have changed B's list and SwapNode
  // re-points walls during the loop.
  for (const auto& wall : B->RelativeWalls()) {
    if (wall->Disposed()) continue;
    A->AttachWall(wall);
    wall->SwapNode(B.get(), A);
  }
  B->Dispose();
  A->EnqueueRelativeWallsUpdate(true);
  if (auto floor = A->parentFloor.lock()) floor->RcalculateRooms(*A);
}

bool PlanArea::Node::TryCollapseWalls(const NodePtr& a, const NodePtr& b) {
  const NodePtr A = a;
  const NodePtr B = b;
  if (!A || !B) return false;
  const auto wallsOfB = B->RelativeWalls();
  std::vector<WallPtr> joining;
  for (const auto& wall : A->RelativeWalls())
    if (std::find(wallsOfB.begin(), wallsOfB.end(), wall) != wallsOfB.end()) joining.push_back(wall);
  for (const auto& wall : joining) wall->Destroy(false);
  // Also true when a node was disposed before the call, even if no wall joined the two.
  return A->Disposed() || B->Disposed();
}

PlanArea::Node::WallPtr PlanArea::Node::ExpandWall(const Vector2& p) {
  return Wall::Create(shared_from_this(), p, parentFloor.lock());
}

bool PlanArea::Node::DestroyWithSaveWall(WallPtr& merge) {
  merge.reset();
  if (disposed) return false;
  // These shared pointers keep both walls alive through the merge, so own[1] can still be asked
  // whether it was disposed.
  const auto own = RelativeWalls();
  if (own.size() < 2) return false;
  auto self = shared_from_this();  // the merge may drop the last wall's reference to this node
  // With walls F-this and this-G, the first is destroyed and the second becomes F-G.
  MergeNodes(own[0]->GetOtherNode(this), self);
  // The kept wall is gone when its far node was already joined to the first wall's far node.
  if (!own[1]->Disposed()) merge = own[1];
  return true;
}

bool PlanArea::Node::DestroyKeepingWall(const WallPtr& keep) {
  if (disposed || !keep) return false;
  const auto own = RelativeWalls();
  if (own.size() != 2 || (own[0] != keep && own[1] != keep)) return false;
  const WallPtr drop = own[0] == keep ? own[1] : own[0];
  const NodePtr near = keep->GetOtherNode(this);
  const NodePtr far = drop->GetOtherNode(this);
  // If both walls led to the same node, `keep` would end up with that node at both ends. All
  // checks come before the first change, so a refusal leaves the graph as it was.
  if (!near || !far || near == far) return false;
  const auto joined = near->GetRelativeNodes();
  if (std::find(joined.begin(), joined.end(), far) != joined.end()) return false;

  auto self = shared_from_this();  // `keep` drops its reference to this node
  // With `keep` as N-this and `drop` as this-F, `keep` becomes N-F. It joins F before `drop` is
  // destroyed, so F is never left without a wall and disposed.
  far->AttachWall(keep);
  keep->SwapNode(this, far);
  EraseWallsWhere([&keep](const std::weak_ptr<Wall>& w) { return w.lock() == keep; });
  // Its last wall gone, this node is disposed; `far` still carries `keep`.
  drop->Destroy(false);
  far->EnqueueRelativeWallsUpdate(true);
  if (auto floor = far->parentFloor.lock()) floor->RcalculateRooms(*far);
  return true;
}

void PlanArea::Node::Dispose() {
  if (disposed) return;
  // Set before the floor is called, so a nested Dispose returns at once.
  disposed = true;
  if (auto floor = parentFloor.lock()) {
    // The room search's copy lets it go too (a wall still ending here would bring it back).
    floor->network.ForgetNode(*this);
    floor->RemoveNode(this);
  }
}

/* QUERIES */

PlanArea::Node::NodePtr PlanArea::Node::GetClosestNode() const {
  auto floor = parentFloor.lock();
  // The node excludes itself, as it would otherwise be its own closest match at distance zero.
  return floor ? floor->GetClosestNodeExclude(position, this) : nullptr;
}

void PlanArea::Node::GetClosestNodesByAxis(NodePtr& xNode, NodePtr& yNode, float& dX, float& dY) const {
  if (auto floor = parentFloor.lock()) {
    floor->GetClosestNodesByAxisExclude(position, xNode, yNode, dX, dY, {this});
    return;
  }
  xNode.reset();
  yNode.reset();
  // The largest float makes a caller's "closer than" test fail when there is no floor.
  dX = dY = std::numeric_limits<float>::max();
}

}  // namespace DuduverudIzeriv
