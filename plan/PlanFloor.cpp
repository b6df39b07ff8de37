/*
 * Registers the nodes, walls and rooms of one storey, raises the floor's own events on the spot
 * and leaves the heavier work to queues that Update empties. Changes to the graph come in through
 * the add and remove methods, and room detection is handed on through RcalculateRooms. Teardown
 * and the rebuild step call out over copies of the sets, because the called objects may change the
 * registry meanwhile. Several methods use shared_from_this, so a floor must already be held by a
 * shared_ptr when they run. The plan and the scene object are reached through handles that may
 * have emptied, and the code tests them before use.
 */
#include "plan/PlanFloor.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanContour.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallData.h"
#include "plan/PlanWallMono.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

namespace {

// How far the floor's box reaches past the plan's outermost nodes: beyond a wall's outer face and
// the floor placement's stick offset.
constexpr float kNodesMargin = 0.5f;

// Rethrows the stored exception to get its type back, which is the only way to reach what()
// through an exception_ptr. The pointer must not be null; the callers here pass
// std::current_exception() from inside a catch block.
std::string ExceptionText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

// The index only goes into the scene object's name; Index() looks up the real position later, so
// the two can differ once floors are removed.
PlanArea::PlanFloor::PlanFloor(PlanArea& area, int index, float height) : parentArea(&area) {
  engine::SceneObject* go = engine::SceneObject::Create("Floor_" + std::to_string(index));
  go->GetTransform().SetParent(&area.GetSceneObject().GetTransform(), false);
  trs = &go->GetTransform();

  engine::SceneObject* slab = engine::Primitive::Create(engine::PrimitiveType::Cube);
  slab->SetLayer(area.areaBoundLayer);
  slab->SetTag("floor");
  slab->GetTransform().SetParent(trs.Get(), false);
  if (auto* renderer = slab->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
  // The collider becomes a trigger, so it reports overlaps without blocking bodies. Without a box
  // collider floorCollider stays empty and RefreshAreaScale sizes the box alone.
  if (auto* collider = slab->GetComponent<engine::BoxCollider>()) {
    collider->SetTrigger(true);
    floorCollider = collider;
  }
  // Comes last because it reads the plan through parentArea and stretches the slab through
  // floorCollider; run earlier, it would leave the slab at its default size.
  RefreshAreaScale(height);
}

PlanArea::PlanFloor::~PlanFloor() = default;

/* PROPERTIES */

int PlanArea::PlanFloor::Index() const {
  // The position is searched by identity on each call instead of being stored, so it stays right
  // when floors are added or removed before this one.
  PlanArea* area = parentArea.Get();
  if (!area) return -1;
  const auto& list = area->floorsList;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// Returns a copy that shares ownership, so a caller can dispose or unregister nodes while looping
// over it.
std::vector<PlanArea::PlanFloor::NodePtr> PlanArea::PlanFloor::Nodes() const {
  std::vector<NodePtr> out;
  out.reserve(m_nodesMap.size());
  for (const auto& [id, node] : m_nodesMap) out.push_back(node);
  return out;
}

// Moves the box into plan space, then widens it in x and z only. With a box of 0 to 10 in x and
// nodes at -2 and 9, the margin gives -2.5 and 9.5, so the result runs from -2.5 to 10: the box
// grows where nodes need it and never shrinks.
engine::Bounds PlanArea::PlanFloor::GetLocalBoundsToPlan() const {
  engine::Bounds b = bounds;
  engine::Transform* t = trs.Get();
  if (t) b.center += t->GetLocalPosition();
  // The plan's walls may reach past the area's box (a new project's room stands about the plan's
  // origin, where the box starts): the box takes in every node with a margin beyond the walls'
  // outer faces, so a piece let go in a room, or beside a wall, is not pushed across the room
  // to the box's corner, and no side of the box runs along a wall.
  if (m_nodesMap.empty()) return b;
  engine::Bounds nodes;
  bool first = true;
  for (const auto& [id, node] : m_nodesMap) {
    if (!node) continue;
    Vector3 p(node->Position().x, 0.0f, node->Position().y);
    if (t) p += t->GetLocalPosition();
    // The first node starts a box of zero size at its own position. Encapsulating into a default
    // box instead would pull the origin in.
    if (first) nodes = engine::Bounds(p, Vector3::Zero());
    nodes.Encapsulate(p);
    first = false;
  }
  // Reached with entries in the map but no live node among them; the unwidened box is the answer
  // then.
  if (first) return b;
  const Vector3 lo = Vector3::Min(b.min(), nodes.min() - Vector3(kNodesMargin, 0.0f, kNodesMargin));
  const Vector3 hi = Vector3::Max(b.max(), nodes.max() + Vector3(kNodesMargin, 0.0f, kNodesMargin));
  // The height range is taken from the floor's own box, since the nodes carry only a flat
  // position.
  b.SetMinMax(Vector3(lo.x, b.min().y, lo.z), Vector3(hi.x, b.max().y, hi.z));
  return b;
}

Vector3 PlanArea::PlanFloor::WorldCenter() const {
  engine::Transform* t = trs.Get();
  return t ? t->TransformPoint(bounds.center) : bounds.center;
}

// The found flag lets the first room through whatever its distance, and the strict comparison
// keeps the earlier room on a tie. Both the argument and the result are in world space, though the
// fallback is worked out floor-local and then transformed.
Vector3 PlanArea::PlanFloor::GetClosestRoomCenter(const Vector3& worldPos) const {
  bool found = false;
  Vector3 best;
  float nearest = 0;
  for (const RoomPtr& room : rooms) {
    if (!room) continue;
    const Vector3 c = room->WorldInboundCenter();
    const float d = Vector3::Distance(c, worldPos);
    if (!found || d < nearest) {
      found = true;
      best = c;
      nearest = d;
    }
  }
  if (found) return best;
  const Vector3 base(bounds.center.x, bounds.min().y, bounds.center.z);
  engine::Transform* t = trs.Get();
  return t ? t->TransformPoint(base) : base;
}

/* TEARDOWN */

void PlanArea::PlanFloor::DestroyWalls() {
  // Rooms go before the walls that bound them, and walls before the nodes they end in. Each loop
  // runs over a copy, so an element that unregisters itself does not upset the iteration.
  for (const auto& room : rooms.ToVector()) room->Destroy();
  for (const auto& wall : walls.ToVector()) wall->Destroy(false);
  for (const auto& node : Nodes()) node->Dispose();
  // Drops whatever is still registered after the loops. Clearing the containers directly raises no
  // remove events.
  m_nodesMap.clear();
  walls.Clear();
  rooms.Clear();
}

void PlanArea::PlanFloor::DestroyBoxObjects() {
  for (const auto& ro : objectsInFloor.ToVector())
    if (RoomObject* object = ro.Get()) engine::Object::DestroyImmediate(&object->GetSceneObject());
  objectsInFloor.Clear();
}

// An emptied trs marks a floor whose scene object is gone, so a second call returns at once.
void PlanArea::PlanFloor::Destroy() {
  engine::Transform* t = trs.Get();
  if (!t) return;
  auto self = shared_from_this();  // the plan drops its reference on the way
  DestroyWalls();
  DestroyBoxObjects();
  if (PlanArea* area = parentArea.Get()) area->RemoveFloor(this);
  // The handle is read again because the steps above may already have destroyed the scene object.
  if ((t = trs.Get())) engine::Object::DestroyImmediate(&t->GetSceneObject());
}

/* REGISTRY */

PlanArea::PlanFloor::NodePtr PlanArea::PlanFloor::AddNode(const NodePtr& n) {
  if (!n) return nullptr;
  if (n->Disposed()) throw std::logic_error("Fail to add Disposed Node");
  if (n->ID() == 0) {
    // The id must be set before the insertion, as it is the map's key.
    n->SetID(GetFreeIdForNode());
  } else if (auto it = m_nodesMap.find(n->ID()); it != m_nodesMap.end()) {
    return it->second;
  }
  // The node is in the map before the event goes out, so a subscriber can already find it by its
  // id.
  m_nodesMap.emplace(n->ID(), n);
  nodeAddEvent.Invoke(n.get());
  return n;
}

void PlanArea::PlanFloor::RemoveNode(Node* n) {
  if (!n) return;
  auto it = m_nodesMap.find(n->ID());
  // Another node registered under the same id stays.
  if (it == m_nodesMap.end() || it->second.get() != n) return;
  // Holds the node until the subscribers have run; the map may have had the last reference.
  auto keep = it->second;
  m_nodesMap.erase(it);
  nodeRemoveEvent.Invoke(n);
}

PlanArea::PlanFloor::NodePtr PlanArea::PlanFloor::GetNodeByID(std::uint32_t id) const {
  auto it = m_nodesMap.find(id);
  return it == m_nodesMap.end() ? nullptr : it->second;
}

// Ids come in ascending order, so the first loop ends one past the largest: 1, 2, 5 gives 6,
// leaving the gap at 3 alone. Gaps are used only when that value no longer fits.
std::uint32_t PlanArea::PlanFloor::GetFreeIdForNode() const {
  constexpr std::uint64_t kMaxId = std::numeric_limits<std::uint32_t>::max();
  // 64-bit, so a floor holding the largest id never hands out 0.
  std::uint64_t candidate = 1;
  for (const auto& [id, node] : m_nodesMap) {
    if (id < candidate) break;
    candidate = std::uint64_t{id} + 1;
  }
  if (candidate <= kMaxId) return static_cast<std::uint32_t>(candidate);
  // Looks for the first gap by counting along with the ids: with 1, 2 and 4294967295 registered,
  // the third id differs from the expected 3, so 3 is returned.
  std::uint64_t expected = 1;
  for (const auto& [id, node] : m_nodesMap) {
    if (id != expected) return static_cast<std::uint32_t>(expected);
    ++expected;
  }
  return expected <= kMaxId ? static_cast<std::uint32_t>(expected) : 0;
}

// Unlike AddNode and AddRoom, a duplicate is an error here and not quietly accepted. The event is
// raised only after the wall has been registered.
void PlanArea::PlanFloor::AddWall(const WallPtr& w) {
  if (!w) return;
  if (w->Disposed()) throw std::logic_error("Fail to add Disposed Wall");
  if (!walls.Add(w)) throw std::logic_error("Fail to add new wall");
  wallAddEvent.Invoke(w.get());
}

void PlanArea::PlanFloor::RemoveWall(Wall* w) {
  if (!w) return;
  // Keeps the wall alive through the removal and its event. The wall must be owned by a
  // shared_ptr, otherwise shared_from_this throws.
  auto keep = w->shared_from_this();
  // The room search's copy lets it go too (a node still listing it would bring it back).
  network.ForgetWall(*w);
  // The event is raised only if the wall was registered, so a repeated removal stays silent.
  if (walls.Remove(keep)) wallRemoveEvent.Invoke(w);
}

PlanArea::PlanFloor::WallPtr PlanArea::PlanFloor::CreateNewWall(const Vector2& p1, const Vector2& p2) {
  return Wall::Create(p1, p2, shared_from_this());
}

PlanArea::PlanFloor::WallPtr PlanArea::PlanFloor::CreateWallFromData(const Serialization::PlanWallData* pwd) {
  if (!pwd || pwd->n1 == pwd->n2) return nullptr;
  auto self = shared_from_this();
  NodePtr n1 = pwd->TryGetNode(0, self);
  NodePtr n2 = pwd->TryGetNode(1, self);
  if (!n1 || !n2) return nullptr;
  // The neighbours are checked from both ends, so a link known to only one of them is enough to
  // refuse a second wall between the same two nodes.
  const auto near1 = n1->GetRelativeNodes();
  const auto near2 = n2->GetRelativeNodes();
  if (std::find(near1.begin(), near1.end(), n2) != near1.end() ||
      std::find(near2.begin(), near2.end(), n1) != near2.end())
    return nullptr;
  WallPtr wall = Wall::Create(n1, n2, self, pwd->sId);
  // The record is read before the rooms are solved, so the solver meets the wall in its restored
  // state.
  wall->Deserialize(pwd);
  RcalculateRooms(*wall->N1());
  RcalculateRooms(*wall->N2());
  return wall;
}

void PlanArea::PlanFloor::AddRoom(const RoomPtr& r) {
  // A room already registered is ignored: it raises no second event and is not queued again.
  if (!r || !rooms.Add(r)) return;
  // A room built later takes the ceiling shadows over when it is built.
  if (PlanRoomMono* mono = r->BuiltRoomMono()) mono->SetEnableCeilShadows(CeilShadowsEnabled);
  else if (r->ObjectPending()) roomsWithoutObjects.push_back(r);
  // The floor's own event fires now, while addedRooms holds the room back until Update raises the
  // plan's onRoomAdded, after the walls and room floors have been rebuilt.
  roomAddEvent.Invoke(r.get());
  addedRooms.Add(r);
}

void PlanArea::PlanFloor::RemoveRoom(PlanRoom* r) {
  if (!r) return;
  auto keep = r->shared_from_this();
  // The room may remain in addedRooms or modifiedRooms; Update checks the registry before it
  // raises their events.
  if (rooms.Remove(keep)) roomRemoveEvent.Invoke(r);
}

PlanArea::PlanFloor::RoomPtr PlanArea::PlanFloor::CreateNewRoom(const std::vector<WallPtr>& roomWalls) {
  return PlanRoom::InstantiateRoom(shared_from_this(), roomWalls);
}

bool PlanArea::PlanFloor::AddRoomObject(RoomObject* ro) {
  if (!ro) return false;
  return objectsInFloor.Add(engine::Handle<RoomObject>(ro));
}

bool PlanArea::PlanFloor::RemoveRoomObject(RoomObject* ro) {
  if (!ro) return false;
  return objectsInFloor.Remove(engine::Handle<RoomObject>(ro));
}

bool PlanArea::PlanFloor::ContainsRoomObject(const RoomObject* ro) const {
  // The const_cast serves only to form a handle for the lookup; the object is not changed.
  return ro && objectsInFloor.Contains(engine::Handle<RoomObject>(const_cast<RoomObject*>(ro)));
}

/* QUEUES AND ROOM RE-SOLVING */

void PlanArea::PlanFloor::AddWallsToUpdate(const std::vector<WallPtr>& queued, const NodePtr& movedNode) {
  // The queue is a set, so a wall touched many times between two rebuild steps is still rebuilt
  // once.
  for (const auto& wall : queued)
    if (wall) wallsToUpdate.Add(wall);
  if (movedNode) nodesToUpdate.Add(movedNode);
}

void PlanArea::PlanFloor::EnqueueAllWallsUpdate() { AddWallsToUpdate(walls.ToVector(), nullptr); }

void PlanArea::PlanFloor::AddModifiedRoom(const RoomPtr& room) {
  // Only rooms still in use are queued; one disposed later is filtered out in Update.
  if (room && !room->Disposed()) modifiedRooms.Add(room);
}

void PlanArea::PlanFloor::RcalculateRooms(Node& n) {
  if (s_solveRooms) {
    s_solveRooms(*this, n);
    return;
  }
  Contour::SolveRoomsAt(*this, n);
}

void PlanArea::PlanFloor::OnAfterNodeMerge(Node& n) { RcalculateRooms(n); }

// Walls that bounded no room cannot change one, so nothing is solved for them. The second end is
// tried only when the first is missing or disposed, and with neither left nothing happens.
void PlanArea::PlanFloor::OnAfterWallDispose(Wall& w) {
  if (!w.InRoom()) return;
  if (w.N1() && !w.N1()->Disposed())
    RcalculateRooms(*w.N1());
  else if (w.N2() && !w.N2()->Disposed())
    RcalculateRooms(*w.N2());
}

// For a triangle of walls a (1-2), b (2-3) and c (3-1) walked from node 1, a leads to node 2, b to
// node 3 and c back to node 1, whose walls are all known by then; the result is a, b, c.
InsertionOrderedSet<PlanArea::PlanFloor::WallPtr> PlanArea::PlanFloor::GetContourWalls(const Node* n) {
  if (!n) throw std::logic_error("Node is null");
  InsertionOrderedSet<WallPtr> out;
  // Depth first: a wall met for the first time is followed to its far node at once, and the walk
  // comes back to the rest of the node's walls afterwards. An explicit stack of nodes with their
  // next wall, so a chain of any length needs no call depth.
  struct Frame {
    const Node* node;
    std::vector<WallPtr> walls;
    std::size_t next = 0;
  };
  std::vector<Frame> stack;
  stack.push_back({n, n->RelativeWalls()});
  while (!stack.empty()) {
    Frame& top = stack.back();
    // All walls of this node have been tried, so the walk returns to the node it came from.
    if (top.next == top.walls.size()) {
      stack.pop_back();
      continue;
    }
    const WallPtr wall = top.walls[top.next++];
    // The result set also serves as the visited mark. Without this test a closed loop of walls
    // would be walked forever.
    if (!out.Add(wall)) continue;
    if (NodePtr other = wall->GetOtherNode(top.node)) {
      std::vector<WallPtr> walls = other->RelativeWalls();
      stack.push_back({other.get(), std::move(walls)});  // `top` is not used past this point
    }
  }
  return out;
}

/* REBUILD STEP */

void PlanArea::PlanFloor::Update() {
  auto self = shared_from_this();  // a subscriber may destroy the floor
  // The name is read up front because a subscriber may destroy the scene object before the later
  // log calls need it.
  const std::string context = trs.Exists() ? trs->GetSceneObject().GetName() : "Floor";

  roomsToUpdate.Clear();
  // Parent rooms are gathered before the walls are rebuilt and the queue is emptied. Disposed
  // walls count too, so rooms they still name get their floors refreshed; a room with several
  // queued walls is entered once.
  for (const auto& wall : wallsToUpdate)
    for (const auto& room : wall->ParentRooms())
      if (!room->Disposed()) roomsToUpdate.Add(room);

  if (!wallsToUpdate.Empty()) {
    for (const auto& wall : wallsToUpdate.ToVector()) {
      if (wall->Disposed()) continue;
      // Each element has its own try block, so one failure is logged and the rest are still
      // rebuilt.
      try {
        wall->Update();
      } catch (...) {
        engine::Log::Exception(std::current_exception(), context);
      }
    }
    wallsToUpdate.Clear();
  }

  // Runs after the whole wall pass, so a room's floor is made from walls that are all up to date.
  for (const auto& room : roomsToUpdate.ToVector()) {
    try {
      room->UpdateFloor();
    } catch (...) {
      engine::Log::Exception(std::current_exception(), context);
    }
  }

  PlanArea* area = parentArea.Get();
  for (const auto& node : nodesToUpdate.ToVector()) {
    // The plan is looked up again on each turn, since a subscriber may have destroyed it during
    // the previous call.
    if (!(area = parentArea.Get())) break;
    try {
      area->onNodeUpdated.Invoke(node.get(), this);
    } catch (...) {
      engine::Log::Error(ExceptionText(std::current_exception()));
    }
  }
  nodesToUpdate.Clear();

  for (const auto& room : addedRooms.ToVector()) {
    // A room that was registered and removed again before this step raises no onRoomAdded.
    if (!(area = parentArea.Get()) || room->Disposed() || !rooms.Contains(room)) continue;
    try {
      area->onRoomAdded.Invoke(this, room.get());
    } catch (...) {
      engine::Log::Error(ExceptionText(std::current_exception()));
    }
  }
  addedRooms.Clear();

  // Follows the added rooms, so a room that is both new and modified is announced as added first.
  for (const auto& room : modifiedRooms.ToVector()) {
    if (!(area = parentArea.Get()) || room->Disposed() || !rooms.Contains(room)) continue;
    try {
      area->onRoomModified.Invoke(room.get());
    } catch (...) {
      engine::Log::Error(ExceptionText(std::current_exception()));
    }
  }
  modifiedRooms.Clear();
  roomsToUpdate.Clear();
  // Also handles rooms that the subscribers above have just registered, in the same step.
  BuildRoomObjects();
}

void PlanArea::PlanFloor::BuildRoomObjects() {
  if (roomsWithoutObjects.empty()) return;
  auto self = shared_from_this();
  const std::string context = trs.Exists() ? trs->GetSceneObject().GetName() : "Floor";
  // The list is moved out first, so a room registered while objects are being built lands in the
  // fresh list and waits for the next call instead of growing the vector under the loop.
  const auto pending = std::move(roomsWithoutObjects);
  roomsWithoutObjects.clear();
  for (const auto& weak : pending) {
    const auto room = weak.lock();
    // The list holds weak references, so a room that died meanwhile is skipped, as is one whose
    // object has been built in another way.
    if (!room || !room->ObjectPending()) continue;
    try {
      // Called for its effect, the building of the object; the result is not needed.
      room->RoomMono();
    } catch (...) {
      engine::Log::Exception(std::current_exception(), context);
    }
  }
}

/* QUERIES */

PlanArea::PlanFloor::NodePtr PlanArea::PlanFloor::GetClosestNodeExclude(const Vector2& lp, const Node* excluded) const {
  NodePtr best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& [id, node] : m_nodesMap) {
    if (node.get() == excluded) continue;
    const float d = Vector2::Distance(lp, node->position);
    // The test on best accepts the first candidate at whatever distance; the strict comparison
    // then keeps the lower id on a tie, as the map is in ascending order.
    if (!best || d < bestDistance) {
      best = node;
      bestDistance = d;
    }
  }
  return best;
}

// The axes are searched independently, so the two results may be different nodes. For the point
// (3, 3) with nodes at (3.1, 9) and (8, 2.8), xNode is the first with dX 0.1 and yNode the second
// with dY 0.2.
void PlanArea::PlanFloor::GetClosestNodesByAxisExclude(const Vector2& lp, NodePtr& xNode, NodePtr& yNode, float& dX,
                                                        float& dY, const std::vector<const Node*>& excluded) const {
  xNode.reset();
  yNode.reset();
  dX = dY = std::numeric_limits<float>::max();
  for (const auto& [id, node] : m_nodesMap) {
    if (std::find(excluded.begin(), excluded.end(), node.get()) != excluded.end()) continue;
    const float ddx = engine::Mathf::Abs(lp.x - node->position.x);
    const float ddy = engine::Mathf::Abs(lp.y - node->position.y);
    if (!xNode || ddx < dX) {
      xNode = node;
      dX = ddx;
    }
    if (!yNode || ddy < dY) {
      yNode = node;
      dY = ddy;
    }
  }
}

PlanArea::PlanFloor::WallPtr PlanArea::PlanFloor::GetClosestWall(const Vector3& worldPoint) const {
  const engine::Transform* t = trs.Get();
  // Walls lie in the floor's own x, z plane, so the world point is brought into it and its height
  // dropped.
  const Vector3 local = t ? t->InverseTransformPoint(worldPoint) : worldPoint;
  const Vector2 lp(local.x, local.z);
  WallPtr best;
  float bestSqr = std::numeric_limits<float>::infinity();
  for (const auto& wall : walls) {
    // Squared lengths order the walls just as distances do and save a square root for each wall.
    const float d = (wall->GetClosestPoint(lp) - lp).SqrMagnitude();
    if (!best || d < bestSqr) {
      best = wall;
      bestSqr = d;
    }
  }
  return best;
}

IWallObjectHost* PlanArea::PlanFloor::GetClosestWallHost(const Vector3& worldPoint) const {
  const WallPtr wall = GetClosestWall(worldPoint);
  return wall ? wall->wallMono.Get() : nullptr;
}

bool PlanArea::PlanFloor::ContainsPoint(const Vector3& worldPoint) const {
  // Only the height is tested; a point far outside the walls still counts if it lies at this
  // storey's level.
  const engine::Transform* t = trs.Get();
  const float y = (t ? t->InverseTransformPoint(worldPoint) : worldPoint).y;
  return y >= bounds.min().y && y <= bounds.max().y;
}

BoxArea::WallDistances PlanArea::PlanFloor::GetWallDistances(const RoomObject& ro) const {
  // Measures against the widened box, so an object in a room beyond the plan's own box is not
  // given negative space on that account.
  return BoxArea::GetInBoundDistances(ro.RoomLocalBounds(), GetLocalBoundsToPlan());
}

/* HEIGHT AND ACTIVATION */

bool PlanArea::PlanFloor::SetHeight(float value) {
  if (engine::Mathf::Approximately(value, Height()) || !trs.Exists()) return false;
  // The box is resized first because Height() reads it, and the plan must meet the new value when
  // it places its floors and sets its own height below.
  RefreshAreaScale(value);
  EnqueueAllWallsUpdate();
  if (PlanArea* area = parentArea.Get()) {
    area->RefreshFloorsPositions();
    area->SetBoundsHeight(area->GetFloorsHeights());
    area->RaiseFloorModified(this, Index(), FloorModifyAction::HeightChanged);
  }
  return true;
}

// The footprint comes from the plan and only the height from the argument. A height of 3 puts the
// centre at 1.5, so the box runs from 0 to 3 and its bottom stays at floor level; values below 1
// are raised to 1.
void PlanArea::PlanFloor::RefreshAreaScale(float height) {
  const float h = std::max(height, 1.0f);
  PlanArea* area = parentArea.Get();
  const engine::Bounds plan = area ? area->Bounds() : engine::Bounds();
  const Vector3 size = plan.size();
  bounds = engine::Bounds(Vector3(plan.center.x, h * 0.5f, plan.center.z), Vector3(size.x, h, size.z));
  if (engine::BoxCollider* collider = floorCollider.Get()) {
    engine::Transform& ct = collider->GetSceneObject().GetTransform();
    // With a thickness of 0.001 and its centre at -0.0005, the slab's top face lies exactly at
    // floor level, height 0.
    ct.SetLocalPosition(Vector3(plan.center.x, -0.0005f, plan.center.z));
    ct.SetLocalScale(Vector3(size.x, 0.001f, size.z));
  }
}

// Selecting also activates the floor, but deselecting does not hide it; that takes a separate
// SetActive(false).
bool PlanArea::PlanFloor::SetSelected(bool value) {
  if (m_bIsSelected == value) return false;
  m_bIsSelected = value;
  if (value) SetActive(true);
  return true;
}

void PlanArea::PlanFloor::SetActive(bool active) {
  engine::Transform* t = trs.Get();
  if (!t) return;
  // Room objects are switched through their own list, so they follow the floor even where they do
  // not hang under its scene object.
  for (const auto& ro : objectsInFloor)
    if (RoomObject* object = ro.Get()) object->GetSceneObject().SetActive(active);
  t->GetSceneObject().SetActive(active);
  if (active) {
    SetActiveRoomsCeilings(true);
    // Called separately because SetActiveRoomsCeilings does nothing when the ceilings are already
    // on, and the cut-outs have to be recomputed in that case too.
    UpdateBooleanLadders();
  }
}

void PlanArea::PlanFloor::SetActiveMeshCollidersOnWalls(bool active) {
  for (const auto& wall : walls)
    if (PlanWallMono* mono = wall->wallMono.Get()) mono->SetActiveMeshColliders(active);
}

// The shift is relative and adds up, so it must be applied exactly once for each move of the
// floor. A negative delta lowers the objects.
void PlanArea::PlanFloor::OnAfterUpdateFloorPosition(float delta) {
  for (const auto& ro : objectsInFloor) {
    RoomObject* object = ro.Get();
    if (!object) continue;
    engine::Transform& t = object->GetSceneObject().GetTransform();
    t.SetLocalPosition(t.GetLocalPosition() + Vector3(0.0f, delta, 0.0f));
  }
}

EstimateFloorData PlanArea::PlanFloor::EstimateFloor() const {
  EstimateFloorData data;
  // Gives 0 for a floor the plan no longer lists, as Index() is -1 then.
  data.floorNumber = FloorNumber();
  for (const RoomPtr& room : Rooms()) {
    if (!room) continue;
    data.roomData.push_back(room->EstimateRoom());
    // Adds the area from the record just appended, so the total matches the sum of the listed
    // rooms.
    data.totalSquare += data.roomData.back().roomSquare;
  }
  return data;
}

}  // namespace DuduverudIzeriv
