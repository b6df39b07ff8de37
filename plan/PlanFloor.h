#pragma once
// PlanArea::PlanFloor: one storey of a plan and the registry of its graph: nodes by id, walls,
// rooms and the room objects standing on it. Changes queue walls and nodes; the rebuild step
// (Update, once per frame) rebuilds each queued wall once, then the rooms those walls bound, and
// only then raises the plan's node and room events. A plain object owned by its plan area; its
// scene object "Floor_<index>" hangs under the area and holds the floor's walls.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "plan/InsertionOrderedSet.h"
#include "plan/PlanArea.h"
#include "plan/WallNetwork.h"
#include "prices/model/EstimateRoomData.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class RoomObject;
class PlanWallMono;

namespace Serialization {
struct FloorSchemeData;
struct PlanWallData;
}

class PlanArea::PlanFloor : public std::enable_shared_from_this<PlanArea::PlanFloor>, public IRoomObjectsFloor {
 public:
  using NodePtr = std::shared_ptr<Node>;
  using WallPtr = std::shared_ptr<Wall>;
  using RoomPtr = std::shared_ptr<PlanRoom>;

  // Builds an empty floor of `height` (at least 1 m) with its scene object and floor collider.
  PlanFloor(PlanArea& area, int index, float height);
  ~PlanFloor();
  PlanFloor(const PlanFloor&) = delete;
  PlanFloor& operator=(const PlanFloor&) = delete;

  engine::Handle<PlanArea> parentArea;
  engine::Handle<engine::Transform> trs;
  engine::Bounds bounds;  // floor-local box
  bool roofActive = true;
  bool CeilShadowsEnabled = false;  // rooms registered later take it over
  float m_fConstantCullValue = 1.0f;  // 0..1, the upper limit of every wall's cull value
  InsertionOrderedSet<WallPtr> wallsToCull;  // in front of other walls at the last camera pass
  engine::Handle<engine::BoxCollider> floorCollider;
  InsertionOrderedSet<engine::Handle<RoomObject>> objectsInFloor;

  std::map<std::uint32_t, NodePtr> m_nodesMap;  // ascending id, never 0
  InsertionOrderedSet<WallPtr> walls;
  InsertionOrderedSet<RoomPtr> rooms;
  InsertionOrderedSet<WallPtr> wallsToUpdate;
  InsertionOrderedSet<NodePtr> nodesToUpdate;
  InsertionOrderedSet<RoomPtr> modifiedRooms;
  InsertionOrderedSet<RoomPtr> addedRooms;
  InsertionOrderedSet<RoomPtr> roomsToUpdate;
  std::vector<std::weak_ptr<PlanRoom>> roomsWithoutObjects;  // found, "Room_go" not built yet

  /* EVENTS, raised at the moment of the change; pointers are good for the call only */
  engine::Event<Node*> nodeAddEvent;
  engine::Event<Node*> nodeRemoveEvent;
  engine::Event<Wall*> wallAddEvent;
  engine::Event<Wall*> wallRemoveEvent;
  engine::Event<PlanRoom*> roomAddEvent;
  engine::Event<PlanRoom*> roomRemoveEvent;

  // Tells whether a room object is a ladder; the ladder kind sets it. Unset: nothing is one.
  static inline std::function<bool(const RoomObject&)> s_isLadder;
  // When set, replaces room detection around a node (tests watch where rooms are solved).
  static inline std::function<void(PlanFloor&, Node&)> s_solveRooms;

  /* PROPERTIES */
  bool IsSelected() const { return m_bIsSelected; }
  // Position in the plan's floor list; -1 when no longer listed.
  int Index() const;
  int FloorNumber() const { return Index() + 1; }
  bool RoofActive() const { return roofActive; }
  std::vector<WallPtr> Walls() const { return walls.ToVector(); }
  int WallsCount() const { return static_cast<int>(walls.Size()); }
  // Ascending id.
  std::vector<NodePtr> Nodes() const;
  int NodesCount() const { return static_cast<int>(m_nodesMap.size()); }
  std::vector<RoomPtr> Rooms() const { return rooms.ToVector(); }
  int RoomsCount() const { return static_cast<int>(rooms.Size()); }
  const engine::Bounds& Bounds() const { return bounds; }
  // `bounds` moved by the floor's local position in the plan.
  engine::Bounds GetLocalBoundsToPlan() const;
  engine::Bounds PlanLocalBounds() const { return GetLocalBoundsToPlan(); }
  engine::Vector3 WorldCenter() const;
  // The inner centre of the room nearest to a world point (the first of equally near ones), or the
  // centre of the floor's box at floor level when it has no rooms; new objects go there by default.
  engine::Vector3 GetClosestRoomCenter(const engine::Vector3& worldPos) const;
  float Height() const { return bounds.size().y; }
  float Width() const { return bounds.size().x; }
  float Length() const { return bounds.size().z; }
  // The repair estimate of the floor: one record per room in the floor's order, numbered from 1.
  DuduverudIzeriv::EstimateFloorData EstimateFloor() const;

  /* TEARDOWN */
  // Destroys every room, wall and node of the floor (walls without room recalculation).
  void DestroyWalls();
  // Destroys the scene objects of the room objects on the floor.
  void DestroyBoxObjects();
  // Destroys the floor's graph and objects, takes it out of the plan and destroys its scene object.
  void Destroy();

  /* REGISTRY: called by the graph objects themselves */
  // Throws "Fail to add Disposed Node". A node without id gets a free one; a node whose id is taken
  // is not added and the registered node is returned instead. Continue with the returned node.
  NodePtr AddNode(const NodePtr& n);
  void RemoveNode(Node* n);
  NodePtr GetNodeByID(std::uint32_t id) const;
  // One more than the largest id (1 on an empty floor); the lowest free id when that would
  // leave the 32-bit range, 0 when no id is free.
  std::uint32_t GetFreeIdForNode() const;
  // Throws "Fail to add Disposed Wall", or "Fail to add new wall" for a wall already registered.
  void AddWall(const WallPtr& w);
  void RemoveWall(Wall* w);
  WallPtr CreateNewWall(const engine::Vector2& p1, const engine::Vector2& p2);
  // Brings back a wall from its record (undo): null when an end is missing or the two ends are
  // already joined; otherwise the wall reads the record and rooms are solved at both ends.
  WallPtr CreateWallFromData(const Serialization::PlanWallData* pwd);
  void AddRoom(const RoomPtr& r);
  void RemoveRoom(PlanRoom* r);
  RoomPtr CreateNewRoom(const std::vector<WallPtr>& roomWalls);
  bool AddRoomObject(RoomObject* ro) override;
  bool RemoveRoomObject(RoomObject* ro) override;
  bool ContainsRoomObject(const RoomObject* ro) const override;

  /* WALL WIDTHS: rooms' walls only */
  void SetWallsWidth(float width);
  bool IsWallsWidthDifferent() const;

  /* COPY */
  // Replaces this floor's graph by a copy of `other`'s scheme: the same node ids and positions,
  // walls with new ids and everything else of their records, rooms with their names, label
  // offsets and materials. The height stays.
  void CopyWalls(const PlanFloor& other);

  /* RECORDS */
  // Height, nodes in ascending id, walls in wall order, rooms with the positions of their walls;
  // the older node list stays empty.
  Serialization::FloorSchemeData SerializeScheme() const;
  // Loads a scheme on top of what the floor holds (nodes whose ids are registered are shared),
  // then runs the rebuild step at once. Throws std::invalid_argument with the reason before
  // anything changes when the scheme's ids or positions do not hold together.
  void DeserializeScheme(const Serialization::FloorSchemeData& psd);
  // The same for a scheme nobody reads afterwards: its nodes and walls are released once the
  // walls are built, its rooms once the rooms are, before the rooms' objects are made.
  void DeserializeScheme(Serialization::FloorSchemeData&& psd);
  // The rooms' walls, their nodes and the rooms as a scheme of height 0; null without rooms.
  static std::shared_ptr<Serialization::FloorSchemeData> SerializeRooms(const std::vector<RoomPtr>& roomsArr);
  static void SerializeNodes(Serialization::FloorSchemeData& scheme, const std::vector<NodePtr>& nodesArr);
  // Also answers each wall's position in the scheme's walls.
  static std::unordered_map<const Wall*, int> SerializeWalls(Serialization::FloorSchemeData& scheme,
                                                            const std::vector<WallPtr>& wallsArr);
  // A room whose walls are not all in `wallIds` keeps only the known ones.
  static void SerializeRooms(Serialization::FloorSchemeData& scheme, const std::vector<RoomPtr>& roomsArr,
                             const std::unordered_map<const Wall*, int>& wallIds);

  /* CULLING AND CEILINGS */
  // Walls standing between the camera and another wall get min(fMinCullValue, constant), the
  // others min(1, constant); a culled wall drops out of the pass. Walls are paired only when
  // their directions seen from the camera overlap, so a plan seen from outside costs far less
  // than every pair.
  void UpdateWallsCullByCamera(const engine::Vector3& camPos, float fMinCullValue);
  // Every live wall with a wall object gets `cullValue`.
  static void UpdateWallsCull(const std::vector<WallPtr>& walls, float cullValue);
  float ConstantCullValue() const { return m_fConstantCullValue; }
  // Clamped to 0..1; every wall takes it at once.
  void SetConstantCullValue(float value);
  // False when the ceilings already are in that state; otherwise every room's ceiling plane
  // follows and, when they come back, the ladders recompute their cut-outs.
  bool SetActiveRoomsCeilings(bool active);
  void SetActiveCeilShadows(bool active);
  // Every ladder on the floor recomputes its cut-out.
  void UpdateBooleanLadders();
  // Every room's probe is switched, baked at `resolution` and given the intensity, in this order.
  void UpdateRoomProbes(bool enableReflectionProbe, int resolution, bool boxProjection, float intencity);
  void DisableRoomProbes();
  // Baked again at 128 with box projection.
  void RebakeRoomProbes();

  /* QUEUES AND ROOM RE-SOLVING */
  // Queues every given wall (disposed ones too) and, when given, the moved node.
  void AddWallsToUpdate(const std::vector<WallPtr>& queued, const NodePtr& movedNode);
  void EnqueueAllWallsUpdate();
  void AddModifiedRoom(const RoomPtr& room);
  void RcalculateRooms(Node& n);
  void OnAfterNodeMerge(Node& n);
  // Re-solves from the first live end of a wall that bounded a room.
  void OnAfterWallDispose(Wall& w);
  // Every wall reachable from `n` through shared nodes; throws "Node is null" for no node.
  static InsertionOrderedSet<WallPtr> GetContourWalls(const Node* n);

  // The rebuild step: queued walls, then their rooms, then the node, room-added and
  // room-modified events, then the scene objects of rooms found since; a failing element is
  // logged and the queues are emptied anyway.
  void Update();
  // Builds the scene object of every room found since the last call that has none yet.
  void BuildRoomObjects();

  /* QUERIES, in the floor plane (floor-local x, z); ties go to the lowest id or first met */
  NodePtr GetClosestNode(const engine::Vector2& lp) const { return GetClosestNodeExclude(lp, nullptr); }
  NodePtr GetClosestNodeExclude(const engine::Vector2& lp, const Node* excluded) const;
  // With no candidate both nodes are null and both distances the largest finite float.
  void GetClosestNodesByAxis(const engine::Vector2& lp, NodePtr& xNode, NodePtr& yNode, float& dX, float& dY) const {
    GetClosestNodesByAxisExclude(lp, xNode, yNode, dX, dY, {});
  }
  void GetClosestNodesByAxisExclude(const engine::Vector2& lp, NodePtr& xNode, NodePtr& yNode, float& dX, float& dY,
                                    const std::vector<const Node*>& excluded) const;
  WallPtr GetClosestWall(const engine::Vector3& worldPoint) const;
  // The closest wall's scene component (IRoomObjectsFloor).
  IWallObjectHost* GetClosestWallHost(const engine::Vector3& worldPoint) const override;
  // The point's floor-local height lies within the floor's box, both ends included.
  bool ContainsPoint(const engine::Vector3& worldPoint) const;
  // Free space from the object's area-local bounds to each face of the floor's box in the plan.
  BoxArea::WallDistances GetWallDistances(const RoomObject& ro) const override;
  engine::Transform* FloorTransform() const override { return trs.Get(); }
  float FloorHeight() const override { return Height(); }

  /* HEIGHT AND ACTIVATION */
  // False when about equal to the height or the scene object is gone; queues every wall.
  bool SetHeight(float value);
  void RefreshAreaScale() { RefreshAreaScale(Height()); }
  void RefreshAreaScale(float height);
  bool SetSelected(bool value);
  void SetActive(bool active);
  void SetActiveMeshCollidersOnWalls(bool active);
  // Room objects on the floor move up by `delta` with it.
  void OnAfterUpdateFloorPosition(float delta);

 private:
  bool m_bIsSelected = false;
  // Builds the scheme; `release` (the scheme itself or null) loses each list once it is built.
  void BuildScheme(const Serialization::FloorSchemeData& scheme, Serialization::FloorSchemeData* release);

 public:
  // The compact copy of the walls and nodes the room search walks. Last, so it goes first when the
  // floor goes.
  WallNetwork network;
};

}  // namespace DuduverudIzeriv
