#pragma once
// PlanRoom: a room of a floor, the area enclosed by a closed loop of walls. Room detection
// creates, re-outlines and destroys rooms; the floor keeps them and asks them to rebuild. A room
// knows its walls and the loop of their nodes, its areas, bounds, name and label offset, and owns
// its scene object "Room_go" (PlanRoomMono) with the floor and ceiling planes. A room found by
// the search has no scene object yet: it is built when first asked for (RoomMono) or by the
// floor's next rebuild step or late step, whichever comes first, so a plan is drawn, picked and
// saved with every room's planes while a search that finds thousands of rooms builds none. Its identity
// (RoomHash) is the MD5 of its walls' ids, by which it is found again (GetRoom).
// Held by its floor and its walls through shared pointers; it keeps its walls by address, told by
// them when they go (held weakly once it left them). Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "plan/PlanArea.h"
#include "plan/SearchMark.h"
#include "plan/WallNetwork.h"
#include "prices/model/EstimateRoomData.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class PlanRoomMono;
class RoomObject;
namespace Serialization {
struct PlanRoomData;
}
class WallPartMono;

class PlanRoom : public std::enable_shared_from_this<PlanRoom> {
 public:
  using WallPtr = std::shared_ptr<PlanArea::Wall>;
  using NodePtr = std::shared_ptr<PlanArea::Node>;

  PlanRoom() = default;
  virtual ~PlanRoom();
  mutable SearchMark searchMark;  // the room search's scratch
  PlanRoom(const PlanRoom&) = delete;
  PlanRoom& operator=(const PlanRoom&) = delete;

  /* CREATION AND IDENTITY. Throw "PlanArea is null", "Not enough Walls for room" (fewer than 3)
     or "Contour not closed!" */
  static std::shared_ptr<PlanRoom> InstantiateRoom(const std::shared_ptr<PlanArea::PlanFloor>& floor,
                                                   const std::vector<WallPtr>& walls);
  // Makes `room` a room of `walls` on `floor`, as InstantiateRoom does for a new room.
  static void Register(const std::shared_ptr<PlanRoom>& room, const std::shared_ptr<PlanArea::PlanFloor>& floor,
                       const std::vector<WallPtr>& walls);
  // InstantiateRoom for a loop as the room search gives it: its walls in loop order, each with the
  // serial and ends the search saw (`keys`, one per wall), so the walls' serials and ends are not
  // read again. The room is the one InstantiateRoom makes of the same walls.
  // `prepared`, when given, is the loop's PrepareFound, made a room or two ahead.
  struct FoundDigest {
    std::array<std::uint8_t, 16> digest{};
    bool known = false;
  };
  static std::shared_ptr<PlanRoom> InstantiateFound(const std::shared_ptr<PlanArea::PlanFloor>& floor,
                                                    std::span<PlanArea::Wall* const> walls,
                                                    std::span<const PlanWallKey> keys,
                                                    const FoundDigest* prepared = nullptr);
  // The search's look-ahead for InstantiateFound: the digest the loop's room will have, made now,
  // and its place in the rooms' table fetched into the cache while the rooms before it are made.
  static FoundDigest PrepareFound(const WallNetwork& network, std::span<PlanArea::Wall* const> walls,
                                  std::span<const PlanWallKey> keys);
  // A new loop; throws as InstantiateRoom, before anything changes.
  void ReplaceWalls(const std::vector<WallPtr>& walls);
  // The room already lies on exactly this loop: its own live walls round the same loop (listed
  // from any of them, either way round), each still between the nodes it had. A re-solve keeps
  // such a room as it is, its own wall order included.
  bool HoldsLoop(std::span<PlanArea::Wall* const> walls) const;
  // The same with each wall's serial and ends as the room search saw them (`keys`, one per wall):
  // no wall is read.
  bool HoldsLoop(std::span<PlanArea::Wall* const> walls, std::span<const PlanWallKey> keys) const;
  // The walls as stored, in set order, by address only: an entry may be a wall destroyed since,
  // so the addresses are compared, never followed.
  std::size_t StoredWallsCount() const { return wallsSet_.size(); }
  const PlanArea::Wall* StoredWallAt(std::size_t i) const { return wallsSet_[i].address; }
  // The live room of that hash, or null.
  static std::shared_ptr<PlanRoom> GetRoom(const std::string& hash);
  // MD5 of the walls' ids in ascending GUID order, each in its 16-byte form.
  std::array<std::uint8_t, 16> CalculateRoomMD5() const;
  std::string CalculateRoomHash() const;
  // How many of the walls belong to this room.
  int CompareWalls(const std::vector<WallPtr>& walls) const;
  bool IsWallInside(const PlanArea::Wall* wall) const;
  // The side is one of the inner sides (false while they are unknown).
  bool IsWallInside(const WallPartMono* part) const;
  // Leaves the hash map, its walls and its floor and destroys its scene object; idempotent.
  void Destroy();
  // A wall that lists this room among its rooms is being destroyed.
  void OnWallGone(const PlanArea::Wall* wall);
  // A wall is about to drop this room from its rooms: from now on the room holds each of its live
  // walls weakly instead of hearing from them.
  void UntrackWalls();

  /* PROPERTIES */
  const std::string& RoomName() const { return m_sRoomName; }
  const engine::Vector3& UiOffset() const { return m_vUiOffset; }
  const std::string& RoomHash() const;
  void SetRoomHash(const std::string& hash);
  // The area inside the inner wall sides, m², two decimals; 0 while fewer than three are known.
  float Square() const;
  // The area of the node loop, m², two decimals.
  float NodesSquare() const;
  std::shared_ptr<PlanArea::PlanFloor> ParentFloor() const { return parentFloor_.lock(); }
  // The scene object, built first when the room has none yet; null once destroyed or without a
  // floor.
  PlanRoomMono* RoomMono() const;
  // The scene object when it is built; never builds.
  PlanRoomMono* BuiltRoomMono() const { return roomMono_.Get(); }
  // The room waits for its scene object (found, not yet asked for or stepped).
  bool ObjectPending() const { return objectPending_ && !disposed_; }
  // The live walls, in set order.
  std::vector<WallPtr> Walls() const;
  const std::vector<NodePtr>& PolyNodes() const {
    HoldNodes();
    return polyNodes_;
  }
  // A room the search found keeps its loop's nodes by address until its node list is first asked
  // for; its walls hold those nodes meanwhile, and a wall about to change an end or go tells its
  // rooms first (this), so the list is made while every node is there.
  void HoldNodes() const;
  // The box of the walls' renderers, read from them when first asked after a rebuild.
  const engine::Bounds& WallRenderersBounds() const;
  const engine::Bounds& InnerBounds() const { return m_innerBounds; }
  // World box from floor level to the floor's height around the nodes.
  engine::Bounds NodesBounds() const;
  const engine::Rect& InBoundRect() const { return inboundRect_; }
  // Centre of the inbound rectangle at floor level in world space; zero without floor transform.
  engine::Vector3 WorldInboundCenter() const;
  bool Disposed() const { return disposed_; }

  /* CHANGES that raise the room-modified event of the floor's next rebuild step */
  // Queues the room as modified; always false.
  bool TryModify();
  // False for the current name; otherwise queues the room and stores the name.
  bool SetRoomName(const std::string& value);
  // False when equal to the current offset; otherwise queues the room and stores (x, 0, z).
  bool SetUiOffset(const engine::Vector3& value);

  /* LOOP */
  // The loop's nodes in walking order from the first node of the first wall; throws "Contour not
  // closed!".
  static std::vector<NodePtr> GetPolyNodes(const std::vector<WallPtr>& mainSet);
  // The first wall among n1's walls whose other node is n2.
  static WallPtr GetWallFromNodes(const PlanArea::Node& n1, const PlanArea::Node& n2);
  // The same wall by address.
  static PlanArea::Wall* WallBetween(const PlanArea::Node& n1, const PlanArea::Node& n2);
  std::vector<engine::Vector2> NodesToPolyLine() const;
  // The same into `out` (emptied first), whose room is kept.
  void NodesToPolyLine(std::vector<engine::Vector2>& out) const;
  // The node loop with the inner points of curved walls.
  std::vector<engine::Vector2> NodesToPolyLineIncludeWallsShape() const;
  // The same into `out` (emptied first), whose room is kept.
  void NodesToPolyLineIncludeWallsShape(std::vector<engine::Vector2>& out) const;

  /* REBUILD */
  // The full rebuild of the derived data and the scene object.
  virtual void UpdateFloor();
  void UpdateOnlySquare();
  // The smallest rectangle holding the walls' midpoints, plan coordinates.
  static engine::Rect CalculareInBoundRect(const std::vector<WallPtr>& walls);
  // World box around the nodes, grown by `height` from the lowest corner.
  static engine::Bounds CalculateGlobalBounds(const std::vector<NodePtr>& nodes, const engine::Vector3& height);
  void RecalculateNodesBounds();
  void RecalculateWallsRenderersBounds();
  engine::Vector2 GetSizeByRenderBounds() const;
  engine::Vector2 GetInnerSize() const;

  /* INNER WALL SIDES: the sides facing into the room, found at each rebuild */
  // The live inner sides, in ring order.
  std::vector<WallPartMono*> WallParts() const;
  bool WallPartsKnown() const {
    ResolveWallParts();
    return wallPartsKnown_;
  }
  // The side of the loop's last wall that faces inside, with the ring of sides joined to it;
  // empty when no side faces inside.
  static std::vector<WallPartMono*> GetInnerWallParts(const std::vector<NodePtr>& nodes);
  // The doubled signed area of the inner sides' corners at the nodes; 0 with fewer than three.
  float CalculateInnerDoubleSquare(const std::vector<NodePtr>& nodes) const;
  // The box around the inner sides' top corners; unchanged while none are known.
  void RecalculateInnerBoundsByWallParts();
  // Sum of the inner sides' lengths (without openings when asked), two decimals.
  float GetPerimeterByWallParts(bool excludeWallObjects) const;
  float GetWallPartsSquare(bool excludeWallObjects) const;

  /* QUESTIONS */
  // Even-odd test of the point's floor-plane position against the node loop.
  bool IsPointInsideRoom(const engine::Vector3& worldPoint) const;
  bool IsRoomObjectInsideRoom(const RoomObject* ro) const;
  // The area's room objects standing inside the room.
  std::vector<RoomObject*> CalculateInnerRoomObjects() const;
  // The width of the last wall.
  float GetWallsWidth() const;
  bool IsWallsWidthDifferent() const;
  void SetWallsWidth(float width);

  /* SIZE. Moves the nodes so that the chosen box (inner sides or wall renderers) measures x by z
     on the world axes, about its centre; false when it already does. Walls are queued only. */
  bool SetSizeByBounds(float x, float z, bool inner);
  bool SetSizeByBoundsX(float x, bool inner);
  bool SetSizeByBoundsZ(float z, bool inner);

  /* RECORDS */
  // Name, label offset and the first materials of the floor and ceiling planes (defaults without
  // the scene component); `wallIds` is left to the scheme.
  Serialization::PlanRoomData Serialize() const;
  // Name, label offset, and each written plane material; null does nothing.
  void Deserialize(const Serialization::PlanRoomData* data);

  /* ESTIMATE AND BAKING */
  // Rows "Стена 1", "Стена 2", … in wall order, then "Пол" and "Потолок".
  EstimateRoomData EstimateRoom() const;
  // "BakedRoom" holding "BakedRoomWalls" and "BakedRoomObjects"; null when both are empty.
  engine::SceneObject* BakeToMesh() const;
  engine::SceneObject* BakeObjectsToMesh() const;
  engine::SceneObject* BakeWallsToMesh() const;

 private:
  void StoreLoop(const std::vector<WallPtr>& walls, std::vector<NodePtr> nodes);
  // The same for a loop the search gave, with the serials and ends it saw.
  void StoreFoundLoop(std::span<PlanArea::Wall* const> walls, std::span<const PlanWallKey> keys,
                      std::span<const PlanArea::Node* const> nodes);
  // The node loop by place, whether held yet or not.
  std::size_t NodeCount() const { return nodesHeld_ ? polyNodes_.size() : foundNodeCount_; }
  const PlanArea::Node* NodeAt(std::size_t i) const { return nodesHeld_ ? polyNodes_[i].get() : foundNodes_[i]; }
  // The node-once check and the address index of the walls just stored.
  void IndexStoredLoop();
  // What Register does once the loop is stored: the walls' room sets, the hash, the first rebuild
  // and the floor's sets.
  static void FinishRegister(const std::shared_ptr<PlanRoom>& room, const std::shared_ptr<PlanArea::PlanFloor>& floor);
  // A new room record, from the rooms' own pool of blocks.
  static std::shared_ptr<PlanRoom> NewRoom();
  // The doubled signed area of the node loop (at least three nodes).
  float NodesDoubleSquare() const;
  // CalculareInBoundRect of the live walls, with no list made.
  engine::Rect LiveWallsInBoundRect() const;
  // The inner sides and the inner area, found now.
  void FindWallParts() const;
  // FindWallParts when the first rebuild left them to first use.
  void ResolveWallParts() const;
  // Builds "Room_go" with both planes as the last rebuild left the room.
  PlanRoomMono* BuildObject();
  void EnterHashMap();
  void LeaveHashMap();
  void QueueModified();
  const engine::Bounds& ChosenBounds(bool inner);

  using Digest = std::array<std::uint8_t, 16>;
  // The live rooms by the digest their hash spells: one open-addressing array, no text or node
  // kept per entry.
  class RoomsByDigest;
  static RoomsByDigest& RoomsMap();
  // The MD5 of the walls' ids as CalculateRoomMD5 gives it, from the walls at hand.
  static Digest WallsDigest(std::span<const WallPtr> walls);
  static Digest WallsDigest(std::span<PlanArea::Wall* const> walls);
  // The same for a loop the search gave, each wall's id as the network read it.
  static Digest FoundWallsDigest(const WallNetwork& network, std::span<PlanArea::Wall* const> walls,
                                 std::span<const PlanWallKey> keys);
  template <class WallList>
  static Digest DigestOfWalls(const WallList& walls);
  static std::string HexOf(const Digest& digest);
  // The walls' digest becomes the hash.
  void SetDigest(const Digest& digest);
  // False for a text that is not 32 hex digits.
  static bool DigestOf(const std::string& hash, Digest& digest);


  std::weak_ptr<PlanArea::PlanFloor> parentFloor_;
  engine::Handle<PlanRoomMono> roomMono_;
  bool objectPending_ = false;  // found, "Room_go" not built yet
  // A wall as stored: its address, serial and nodes then. While the wall lists this room among
  // its rooms (`wallsTracked_`) it says when it goes (`gone`), so no weak pointer is made for it;
  // once the room left its walls (destroyed) each wall still live is held weakly instead.
  struct StoredWall {
    const PlanArea::Wall* address;
    PlanWallKey key;
    bool gone = false;
    std::weak_ptr<PlanArea::Wall> wall;
  };
  // The stored wall when it is still live, else null.
  PlanArea::Wall* LiveWall(const StoredWall& w) const {
    if (wallsTracked_) return w.gone ? nullptr : const_cast<PlanArea::Wall*>(w.address);
    return w.wall.expired() ? nullptr : const_cast<PlanArea::Wall*>(w.address);
  }
  bool wallsTracked_ = false;
  // A room's list of walls in the rooms' blocks by its size (up to sixteen walls), from the heap
  // beyond.
  struct WallListAllocator {
    using value_type = StoredWall;
    template <class U>
    struct rebind {
      using other = WallListAllocator;
    };
    StoredWall* allocate(std::size_t n);
    void deallocate(StoredWall* p, std::size_t n);
    bool operator==(const WallListAllocator&) const { return true; }
  };
  std::vector<StoredWall, WallListAllocator> wallsSet_;  // set order
  std::vector<const PlanArea::Wall*> wallIndex_;    // by address, ascending; kept beyond kFewWalls only
  static constexpr std::size_t kFewWalls = 16;      // up to this many are searched in turn
  // The wall is one of the stored ones (by address).
  bool HasWall(const PlanArea::Wall* wall) const;
  bool loopVisitsNodesOnce_ = false;                             // no node of the loop twice
  mutable std::vector<NodePtr> polyNodes_;  // made from foundNodes_ when first asked for
  std::array<const PlanArea::Node*, 16> foundNodes_{};
  std::uint8_t foundNodeCount_ = 0;
  mutable bool nodesHeld_ = true;
  mutable std::vector<engine::Handle<WallPartMono>> wallParts_;
  mutable std::unordered_set<engine::ObjectId> wallPartIds_;  // the same sides, for IsWallInside
  mutable bool wallPartsKnown_ = false;
  mutable bool wallPartsPending_ = false;  // left by the first rebuild to first use
  float nodesSquare_ = 0.0f;
  mutable float innerSquare_ = 0.0f;
  engine::Rect inboundRect_;
  engine::Vector3 localBoundCenter_;
  engine::Vector3 boundSize_;
  mutable engine::Bounds m_wallRendsBounds;
  mutable bool wallRendsBoundsKnown_ = false;  // false: read from the walls when asked
  engine::Bounds m_innerBounds;
  std::string m_sRoomName;
  engine::Vector3 m_vUiOffset;
  // The hash as its digest (`digestKnown_` false for a text that spells none), and as text,
  // written from the digest when first asked for.
  Digest digest_{};
  bool digestKnown_ = false;
  mutable std::string roomHash_;
  mutable bool hashTextPending_ = false;
  bool disposed_ = false;
};

}  // namespace DuduverudIzeriv
